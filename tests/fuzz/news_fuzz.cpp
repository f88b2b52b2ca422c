// "Novinky.txt" (the changes between versions) and "QUV.VER" (the version
// whose news the user saw).
#include "fuzz_support.h"
#include "shell/news.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    RunReader([&] { TextNovinek(bajty, 0, true); });
    RunReader([&] { TextNovinek(bajty, 610, false); });
    RunReader([&] { PrectiVidenouVerzi(WriteFuzzFile(QStringLiteral("QUV.VER"), data, size)); });
    return 0;
}
