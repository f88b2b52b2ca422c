/*
 * Declares the climbing frame element, whose sizes and colour feed the 3D drawing and the stream.
 */
#pragma once
// The climbing frame: three parallel arches joined by rungs, in one BGRA colour.
#include <cstdint>

#include "core/colour_conversions.h"
#include "document/plan_element.h"
#include "document/terrain_height_cache.h"

inline constexpr uint16_t kKodProlezacka = 15;

class tProlezacka : public tPrvekPudorysu {
public:
    explicit tProlezacka(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    // Span of an arch: its feet stand half of this to either side of the centre.
    double Sirka = 3.0;
    // Distance between the two outer arches, and so the length of a rung.
    double Delka = 1.5;
    // Height of the arch at its middle.
    double Vyska = 1.6;
    TAlphaColor BarvaBgra;
    // Holds the lowest ground height and the lookup state of the last 3D drawing; neither saved
    // nor copied.
    tTrCache Tr;
};
