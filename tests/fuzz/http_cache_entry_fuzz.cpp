// "HTP" entry files of the HTTP download cache ("Http-c"): whatever lies at
// an entry's place is read as an entry or a miss.
#include "fuzz_support.h"
#include "net/cache/http_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("entry.dat"), data, size);
    RunReader([&] {
        QString url;
        QStringList hlavicka;
        QByteArray vystup;
        tHttpCache::NactiPolozkuCache(soubor, url, &hlavicka, &vystup);
    });
    return 0;
}
