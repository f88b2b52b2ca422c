#pragma once
// The pergola: a frame of round posts at the points of a closed outline
// carrying beams along its edges and a flat, see-through roof of slats.
#include "document/polyline_element.h"

inline constexpr uint16_t kKodPergola = 26;

class tPergola : public tLomenice {
public:
    explicit tPergola(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    double Vyska = 2.5;  ///< the beams' underside above the base
    uint8_t BarvaStrechy = 8;
    uint8_t BarvaKonstrukce = 8;
};

/// The closed outline drawn in the plan as the outline elements draw it:
/// fine curves, coarse while selected, then the vertex markers when selected.
void KresliObrysPrvku(tLomenice& e, tPlatno& Kde, double ax, double ay, double au, int16_t aDruh);
