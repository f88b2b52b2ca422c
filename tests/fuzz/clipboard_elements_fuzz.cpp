// The element payload of the clipboard (another running copy of the program
// or anything that puts bytes under its format), pasted into a project and
// drawn as the pasted elements are.
#include <memory>

#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_clipboard.h"
#include "fuzz_support.h"
#include "platform/clipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    Clipboard().SetBytes(ClipboardFormat(QString::fromUtf8(kFormatSchrankyPrvky)),
                         QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    auto p = std::make_unique<tProjekt>();
    bool vlozeno = false;
    RunReader([&] {
        p->SchrankaProjektu().PasteFromClipboard(nullptr);
        vlozeno = true;
    });
    if (vlozeno) RunReader([&] { DrawEveryElement(*p); });
    return 0;
}
