#pragma once
// The parasol: a shallow pyramid canopy with a valance, a pole and a round
// or square base.
#include <memory>
#include <vector>

#include "core/shared_types.h"
#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

class tMaterial;

inline constexpr uint16_t kKodSlunecnik = 44;

class tSlunecnik : public tPrvekPudorysu {
public:
    explicit tSlunecnik(tProjektZaklad* pr = nullptr);
    ~tSlunecnik() override;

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

    /// The canopy's corners about (cx, cy) with the extra angle; empty below 3 sides, at most 100.
    std::vector<tBod> DejStrechu(double cx, double cy, double au) const;
    /// The rise of the canopy's apex above its rim.
    double DejVzestup() const;
    /// How far the valance's lower corners move in from the canopy corners.
    double DejOdsazeniVolanu() const;

    double Vyska = 2.0;
    double Prumer = 3.0;
    double SklonStrechy = 20;
    int16_t PocetStran = 8;
    double VyskaVolanu = 0.15;
    std::unique_ptr<tMaterial> MaterialSlunecniku;
    double PrumerSloupku = 0.05;
    std::unique_ptr<tMaterial> MaterialSloupku;
    double VyskaPodstavce = 0.06;
    double PrumerPodstavce = 0.6;
    bool KulatyPodstavec = false;
    std::unique_ptr<tMaterial> MaterialPodstavce;
    tTrCache Tr;
};
