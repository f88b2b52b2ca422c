#pragma once
// The sandpit: a closed outline with a rim of a given width and height and
// the sand set a little below the rim; with no rim height it lies flat on
// the ground.
#include <memory>

#include "document/polyline_element.h"

class tMaterial;

inline constexpr uint16_t kKodPiskoviste = 6;

class tPiskoviste : public tLomenice {
public:
    explicit tPiskoviste(tProjektZaklad* pr = nullptr);
    ~tPiskoviste() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    double SirkaOkraje = 0.3;
    double Vyska = 0.2;    ///< the rim above the base; 0: level with the ground
    double OdKraje = 0.1;  ///< the sand below the rim top
    std::unique_ptr<tMaterial> MaterialOkraje;
    std::unique_ptr<tMaterial> MaterialPlochy;
};
