// A ".prj" file opened, then every element drawn once on a painter target
// and on the hit-test canvas: the readers take values that only the
// drawing meets.
#include <memory>

#include "core/stream.h"
#include "document/project.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    auto p = std::make_unique<tProjekt>();
    p->NazevSouboru = FuzzFolder() + QStringLiteral("Fuzz.prj");
    p->Loading = true;
    bool otevren = false;
    RunReader([&] {
        tMemoryStream s(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        p->Get(s, false);
        otevren = true;
    });
    p->Loading = false;
    if (otevren) RunReader([&] { DrawEveryElement(*p); });
    return 0;
}
