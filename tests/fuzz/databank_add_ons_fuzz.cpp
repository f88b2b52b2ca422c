// The add-on files of the base folder read into a small bank: "Dreviny2.dat"
// (plants to add, offered and taken) and "Dreviny3.dat" (drawing numbers).
#include "fuzz_support.h"
#include "plantdb/databank_add_ons.h"
#include "support/plant_bank_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    static const QByteArray banka = TestBankBytes({TestPlant(1, 0, "Acer campestre", "javor babyka"),
                                                   TestPlant(2, 0, "Aster novi-belgii", "hvězdnice", 10)});
    const QString zaklad = FuzzFolder() + QStringLiteral("base");
    WriteFuzzFile(QStringLiteral("base/Dreviny2.dat"), data, size);
    WriteFuzzFile(QStringLiteral("base/Dreviny3.dat"), data, size);
    RunReader([&] {
        // the bank afresh: the add-ons write into it
        const QString soubor = WriteFuzzFile(QStringLiteral("bank/Dreviny.dat"),
                                             reinterpret_cast<const uint8_t*>(banka.constData()), size_t(banka.size()));
        tDreviny d(soubor);
        RunReader([&] { NabidniDreviny2(d, zaklad); });
        CislaKreseb3(d, zaklad, {});
    });
    return 0;
}
