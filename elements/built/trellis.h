#pragma once
// Trellises and plot boundaries. A trellis is a climbing frame of one height
// along a line: in the plan a line with small posts, in 3D a textured panel
// between thin round posts that follows the terrain. A plot boundary is the
// named closed outline of a plot with an optional hatching and its own
// colours for the screen and for printing; in 3D it is part of the ground.
#include <QString>
#include <memory>

#include "document/polyline_element.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

inline constexpr uint16_t kKodTrelaz = 27;
inline constexpr uint16_t kKodHranice = 28;

class tTrelaz : public tLomenice {
public:
    explicit tTrelaz(tProjektZaklad* pr = nullptr);
    ~tTrelaz() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    double Vyska = 2;
    std::unique_ptr<tMaterial> Material;
};

class tHranice : public tLomenice {
public:
    explicit tHranice(tProjektZaklad* pr = nullptr);
    ~tHranice() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }

    QString Jmeno;
    TAlphaColor BarvaMonitorBgra = 0;
    TAlphaColor BarvaTiskarnaBgra = 0;
    std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;
};
