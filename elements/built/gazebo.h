#pragma once
// The gazebo: a garden pavilion on a closed outline, round posts at its
// points with an optional low wall between them, a floor, windows and
// openings on its walls and a hipped roof over an overhang.
#include <memory>

#include "document/polyline_element.h"

class tMaterial;
class tObjektyNaZdi;

inline constexpr uint16_t kKodAltan = 25;

class tAltan : public tLomenice {
public:
    explicit tAltan(tProjektZaklad* pr = nullptr);
    ~tAltan() override;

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

    double Vyska = 2.5;    ///< the posts and the roof's base above the element's base
    double VyskaSten = 1;  ///< the walls between the posts; 0 or less: none
    std::unique_ptr<tMaterial> MaterialSten;
    std::unique_ptr<tMaterial> MaterialStrechy;
    std::unique_ptr<tMaterial> MaterialPodlahy;
    double PresahStrechy = 0.3;
    std::unique_ptr<tObjektyNaZdi> ObjektyNaZdi;
};
