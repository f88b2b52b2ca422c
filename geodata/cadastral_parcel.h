#pragma once
// The cadastral parcel of the plan: a closed outline (by default a 2 m
// square) placed at the parcel's definition point; its record is the
// polyline's.
#include "document/polyline_element.h"

inline constexpr uint16_t kKodRuianParcela = 53;

class tRuianParcela : public tLomenice {
public:
    explicit tRuianParcela(tProjektZaklad* pr = nullptr);

    /// One closed line of four vertices (−1, −1), (−1, 1), (1, 1), (1, −1).
    void VratitVychoziTvar() override;
    void Assign(const tObjektQv* source) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno&) override {}

    QString CisloPozemku;
    bool Zobrazit2D = true;
    bool Zobrazit3D = false;
    int32_t LastTroj = 0;
};

/// Registers the element kinds of the geodata subsystem with the factory.
void InstalujPrvkyGeodat();
