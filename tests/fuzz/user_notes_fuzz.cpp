// "Poznamky.dat": the user's notes about plants.
#include "fuzz_support.h"
#include "plantdb/user_notes.h"

// Loads the input as a notes file, then looks up each note by its own three-part key, so the
// search meets keys from the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("Poznamky.dat"), data, size);
    RunReader([&] {
        tVlastniUdajeORostlinach n;
        n.Nacti(soubor);
        for (int i = 0; i < n.Count(); ++i) n.GetItem(n.Item(i).Skupina, n.Item(i).Cislo, n.Item(i).Zadal);
    });
    return 0;
}
