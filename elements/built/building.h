#pragma once
// A building: a closed outline of walls of one height with a floor, a flat
// or hipped roof (optionally over an overhang with a visible edge), plan
// hatching and the windows and doors on its walls, which cut openings into
// them.
#include <memory>

#include "document/polyline_element.h"

class tMaterial;
class tSrafovaniVPudoryseObj;
class tObjektyNaZdi;

inline constexpr uint16_t kKodStavba = 5;

class tStavba : public tLomenice {
public:
    explicit tStavba(tProjektZaklad* pr = nullptr);
    ~tStavba() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;
    void PoObraceniObrysu() override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
    void PripravBBox2D() override { PripravBBoxZCar2D(true); }
    bool BBox2DBezPripravy(tBoundingBox& aRamec) const override { return BBoxZCar2D(aRamec); }

    double Vyska = 2.5;
    double SklonStrechy = 35;
    uint8_t TypStrechy = 2;  ///< 0 flat, 1 pitched, 2 pitched with an overhang
    std::unique_ptr<tMaterial> MaterialSten;
    std::unique_ptr<tMaterial> MaterialStrechy;
    std::unique_ptr<tMaterial> MaterialPodbiti;
    std::unique_ptr<tMaterial> MaterialPodlahy;
    double PresahStrechy = 0.5;
    double TloustkaStrechy = 0.05;
    std::unique_ptr<tObjektyNaZdi> ObjektyNaZdi;
    std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;
};

/// The floor inside line 0 of an outline element at the base level, moved up
/// by aPosunY: laid on the view's terrain when aNaTerenu, else a flat face.
void KresliPodlahu_GL(tPlatno& Kde, const tLomenice& Prvek, const tMaterial& Material, double aZaklad, bool aNaTerenu,
                      double aPosunY);
