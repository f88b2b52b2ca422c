// A language module next to the program file ("quv.SK"): its translations
// read and used (finding the modules looks at the folder, not at the bytes).
#include "fuzz_support.h"
#include "shell/language_switch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    WriteFuzzFile(QStringLiteral("bin/quv.SK"), data, size);
    const QString program = FuzzFolder() + QStringLiteral("bin/quv");
    RunReader([&] {
        const auto preklady = NactiPreklady(program, QStringLiteral("SK"));
        PrelozText(preklady, QStringLiteral("&Soubor"));
        PrelozText(preklady, QStringLiteral("Otevřít"));
    });
    return 0;
}
