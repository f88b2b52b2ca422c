/*
 * Declares the carousel element, whose public fields feed both drawings and the stream.
 */
#pragma once
// The carousel: a polygonal or round platform on a column with spokes.
#include <cstdint>

#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

inline constexpr uint16_t kKodKolotoc = 13;

class tKolotoc : public tPrvekPudorysu {
public:
    explicit tKolotoc(tProjektZaklad* pr = nullptr) : tPrvekPudorysu(pr) {}

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    // Diameter across the platform's outer corners; column thickness and ring width are fractions
    // of it.
    double Prumer = 3.0;
    double vyska = 0.5;
    // Palette index of the 3D platform; column and spokes have a fixed colour.
    uint8_t barva = 7;
    int16_t PocetStran = 6;  ///< below 3 the platform is round
    // Ground lookup state for Zobraz_GL; neither saved nor copied by Assign.
    tTrCache Tr;
};
