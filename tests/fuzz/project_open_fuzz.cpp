// A ".prj" file opened as the main window opens it, then saved again.
#include <memory>

#include "core/stream.h"
#include "document/project.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    auto p = std::make_unique<tProjekt>();
    p->NazevSouboru = FuzzFolder() + QStringLiteral("Fuzz.prj");
    p->ZadalNazevSouboru = true;
    p->Loading = true;
    RunReader([&] {
        tMemoryStream s(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        p->Get(s, false);
        p->Loading = false;
        tMemoryStream ulozeno;
        p->Put(ulozeno);
    });
    return 0;
}
