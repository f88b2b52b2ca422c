// A ".prj" file opened as the main window opens it (from the file, a window
// at a time: here windows of a page, so that records cross their edges;
// mapped, or read where the input's size is odd), then saved again. Its
// element list of any size is read by two threads where two processors are
// there, as a large plan's list is.
#include <memory>

#include "core/mapped_file_stream.h"
#include "core/stream.h"
#include "document/element_list_second_reader.h"
#include "document/project.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    static const bool dvaCtenari = (tDruhyCtenarSeznamu::Povol(true, 1), true);
    (void)dvaCtenari;
    auto p = std::make_unique<tProjekt>();
    p->NazevSouboru = FuzzFolder() + QStringLiteral("Fuzz.prj");
    p->ZadalNazevSouboru = true;
    p->Loading = true;
    const QString soubor = WriteFuzzFile(QStringLiteral("Otevreny.prj"), data, size);
    RunReader([&] {
        tMappedFileStream s(soubor, size % 2 == 0, 4096);
        p->Get(s, false);
        p->Loading = false;
        tMemoryStream ulozeno;
        p->Put(ulozeno);
    });
    return 0;
}
