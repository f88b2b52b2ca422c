// The national plant names file of a language ("Dreviny-CS.dat").
#include <QFileInfo>

#include "fuzz_support.h"
#include "plantdb/national_names.h"

// Writes the input under the file name that SouborNarodnichUdaju gives for Czech, so that Otevri
// on the same folder meets these bytes, then asks for one record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString slozka = FuzzFolder() + QStringLiteral("names");
    WriteFuzzFile(QStringLiteral("names/") + QFileInfo(SouborNarodnichUdaju(slozka, quvCestina)).fileName(), data,
                  size);
    RunReader([&] {
        tNarodniUdaje u;
        u.Otevri(quvCestina, slozka);
        u.DejUdajeP(1, 0);
    });
    return 0;
}
