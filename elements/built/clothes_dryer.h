#pragma once
// The rotary clothes dryer: a post, four rising arms, optional struts and
// lines stretched between the arms in nested rectangles.
#include <memory>

#include "core/colour_conversions.h"
#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

class tMaterial;

inline constexpr uint16_t kKodSusak = 40;

class tSusak : public tPrvekPudorysu {
public:
    explicit tSusak(tProjektZaklad* pr = nullptr);
    ~tSusak() override;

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

    /// The arms' geometry: rise from the hub to the arm ends, the arm length
    /// and the height s above the hub where the struts start.
    struct tRamena {
        double Stoupani, Delka, Vzpery;
    };
    tRamena DejRamena() const;

    double Vyska = 1.9;
    double VyskaSloupku = 1.3;
    double VyskaVzper = 0.4;
    double Sirka = 1.8;
    double Delka = 1.8;
    double PrumerSloupku = 0.05;
    int16_t PocetDratu = 9;
    std::unique_ptr<tMaterial> Material;
    TAlphaColor BarvaDratuBgra;
    tTrCache Tr;
};
