// The tree model files: a definition "MO1" and a computed tree "MC0" (its
// header, then the individual's nodes), each read the way the tree model
// cache reads it.
#include <QFile>
#include <cstring>

#include "core/stream.h"
#include "fuzz_support.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/tree_model_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Modely01/model.mo1"), data, size);
    RunReader([&] {
        tModelStromuDefinice d;
        d.NactiZeSouboru(soubor);
        d.Hash();
        d.ObsahSouboru();
    });
    RunReader([&] {
        tMemoryStream m(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        char hlavicka[10] = {};
        if (m.ReadSome(hlavicka, 10) < 10 || std::memcmp(hlavicka, "MC0\x1A", 4) != 0) return;
        tModelStromuJedinec j;
        j.Get(m);
        tMemoryStream zpet;
        j.Put(zpet);
    });
    return 0;
}
