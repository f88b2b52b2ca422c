#pragma once
// The seesaw: two seats at the ends of a beam on a central pivot.
#include <cstdint>

#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

inline constexpr uint16_t kKodHoupacka = 14;

class tHoupacka : public tPrvekPudorysu {
public:
    explicit tHoupacka(tProjektZaklad* pr = nullptr) : tPrvekPudorysu(pr) {}

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    double Delka = 3.0;
    uint8_t Barva = 4;
    tTrCache Tr;
};

/// The seesaw's length as stored: the colour rides in the lowest bits of
/// the length's mantissa, tagged, so that the record keeps its layout and a
/// length of an older file (untagged) reads with the default colour 4.
double DelkaSBarvou(double aDelka, uint8_t aBarva);
/// The colour carried by a stored length (4 when it carries none) and the length.
uint8_t BarvaZDelky(double aUlozena);
