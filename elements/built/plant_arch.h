#pragma once
// The plant arch: a garden arch of thin tubes for climbing plants, placed by
// a point, an angle and a rectangular footprint. A front and a back arch of
// two legs joined by a circular arc (a straight bar when the rise is 0, a
// sag when it is negative), optional inner arches between them and
// crossbars joining front and back along the legs and the arc.
#include <array>
#include <memory>

#include "core/shared_types.h"
#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

class tMaterial;

inline constexpr uint16_t kKodObloukProRostliny = 61;

class tObloukProRostliny : public tPrvekPudorysu {
public:
    explicit tObloukProRostliny(tProjektZaklad* pr = nullptr);
    ~tObloukProRostliny() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    void PripravObalku() override;

    /// The footprint's corners about (cx, cy) turned by Uhel + au: front left,
    /// back left, back right, front right.
    std::array<tBod, 4> DejRohy(double cx, double cy, double au) const;

    double Sirka = 1.2;
    double Hloubka = 0.4;
    double VyskaStran = 1.8;
    double VyskaOblouku = 0.6;
    double PrumerKrajnichTrubek = 0.015;
    double PrumerVnitrnichTrubek = 0.008;
    double PrumerVodorovnychPricek = 0.005;
    int32_t PocetVnitrnichTrubek = 0;
    double VyskaSpodniPricky = 0.2;
    double VzdalenostPricek = 0.4;
    std::unique_ptr<tMaterial> MaterialKrajnichTrubek;
    std::unique_ptr<tMaterial> MaterialVnitrnichTrubek;
    std::unique_ptr<tMaterial> MaterialPricek;
    tTrCache Tr;
};

/// The arc of a plant arch's top, shared by the plan and the 3D drawing.
struct tGeometrieOblouku {
    bool Rovny = true;      ///< straight top
    bool Prohnuty = false;  ///< the arc sags
    double h = 0;           ///< the rise limited to +-Sirka / 2
    double r = 0, Alfa = 0, Delka = 0, Theta0 = 0;
    double Stred = 0;  ///< the arc centre's height

    /// The arc of the rise v over the width and legs; straight when |aTestRise| <= 0.001.
    static tGeometrieOblouku Spocitej(double aSirka, double aVyskaStran, double aVyska, double aTestRise);
    /// The height of the arc point at angle theta.
    double VyskaV(double theta) const;
};
