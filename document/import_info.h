#pragma once
// The state handed to every element reader of the oldest project format.
#include <QString>
#include <QStringList>
#include <cstdint>

class tProjektZaklad;

struct tImportInfo {
    int32_t ZoomF = 1;            ///< the old drawing's zoom factor
    /// ZoomF / 100 as a fixed-point value in 1/10000 (the old currency type):
    /// an old integer coordinate v is v * mul / 10000 metres.
    int64_t mul = 100;
    uint16_t OpeningVer = 0;      ///< the old file's version
    int16_t sx = 0, sy = 0;
    uint8_t typ = 0;
    QStringList TextyPopisovehoPole;
    bool DispHraniceA4 = false, PrintCross = false, PrintFrame = false;
    int32_t si = 0;               ///< byte length of the element record being read
    tProjektZaklad* Projekt = nullptr;
    int32_t HlavniMer = 0;        ///< the old main scale denominator

    /// An old integer coordinate in metres.
    double Souradnice(int32_t v) const { return double(v) * double(mul) / 10000.0; }
};
