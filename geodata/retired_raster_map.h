#pragma once
// The attached raster map of older project files: read so that the rest of
// the file can be read, then removed by the repair pass after loading.
#include "document/element_list.h"
#include "document/element_root.h"

enum class tTypPripojeneMapy : uint8_t { tMapa_PCX = 0 };

class tPripojenaMapa : public tObjektQv {
public:
    explicit tPripojenaMapa(tProjektZaklad* pr = nullptr);
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Zobraz(tPlatno&, double, double, double) override {}
    double HowFar(double, double) override { return 1e20; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return 4; }
    /// Always reported as removed.
    void Oprav(bool& Opravil, bool& Odstranil) override;

    double Hodnota1 = 0, Hodnota2 = 0;
    double Sirka = 0, Vyska = 0;
    QString Soubor, Komentar;
    double Meritko = 200, Zoom = 100;
    uint16_t xDPI = 100, yDPI = 100;
    int32_t xTotal = 0, yTotal = 0;
    uint8_t BituNaPixel = 0;
    bool Zobrazit = false, Inverze = true;
    uint32_t BarvaBgra;
    bool CernaPruhledna = true;
    tTypPripojeneMapy Typ = tTypPripojeneMapy::tMapa_PCX;
};
