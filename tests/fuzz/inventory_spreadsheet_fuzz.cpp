// The inventory's sheet import: an ".xlsx" workbook or an ".ods" spreadsheet
// (zips of XML parts) or an old ".xls" one (a compound file), read and its
// rows taken.
#include "fuzz_support.h"
#include "geodata/spreadsheet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QString soubor = WriteFuzzFile(QStringLiteral("inventura.xlsx"), data, size);
    RunReader([&] {
        tExcelImport x(soubor);
        x.Pripoj();
        QStringList radek;
        for (int r = 1; r <= std::min(x.PocetRadku(), 50); ++r) x.NactiHodnoty(r, std::min(x.PocetSloupcu(), 64), &radek);
    });
    return 0;
}
