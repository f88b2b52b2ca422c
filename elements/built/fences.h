#pragma once
// Palisades and fences, drawn as a polyline in the plan: a palisade is a row
// of round stakes touching each other, their height changing from the start
// to the end; a fence has round posts and panels between them, each straight
// run divided into equal panels as close as possible to a preferred width.
// Both stand on the terrain of a 3D view.
#include <QString>
#include <memory>
#include <vector>

#include "document/polyline_element.h"
#include "elements/built/built_services.h"

class tMaterial;

inline constexpr uint16_t kKodPlot = 20;
inline constexpr uint16_t kKodPalisada = 31;

class tPalisada : public tLomenice {
public:
    explicit tPalisada(tProjektZaklad* pr = nullptr);
    ~tPalisada() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    /// Counts the stakes again after every change but the start of one and a deletion.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Loading() override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    /// trunc(length / Prumer) + 1; 1 for a diameter that gives no count.
    int32_t SpoctiPocet();
    /// The stake centres along the line in element coordinates (the line at
    /// (0, 0) turned by Uhel), as the 3D view places them.
    std::vector<tBod> PoziceKulu();

    double Vyska1 = 1.2;
    double Vyska2 = 1.2;
    bool VyskyNadTerenem = true;
    double Prumer = 0.1;
    std::unique_ptr<tMaterial> Material;
    int32_t Pocet = 1;
    tTrCache Tr;
};

class tPlot : public tLomenice {
public:
    explicit tPlot(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;

    /// The panels (start, end) in absolute plan coordinates, as the 3D view
    /// divides the line; the last entry is the closing post (start = end).
    std::vector<std::pair<tBod, tBod>> Pole();

    double Vyska = 1.2;
    double SirkaPole = 2.5;
    uint8_t Barva = 4;
    uint8_t MaterialPole = 0;  ///< 0 vertical slats, 1 mesh, 2 solid, 3 horizontal slats
    double PrumerSloupku = 0.06;
    double PoleOdSloupku = 0.01;
    double PrevyseniSloupku = 0.05;
    uint8_t BarvaSloupku = 8;
};

/// The built-in see-through texture of a panel infill (0 vertical slats, 1
/// mesh, 3 horizontal slats) made current with texturing on; false for a
/// solid infill, which takes none.
bool NastavVyplnPole(tPlatno& Kde, uint8_t aTyp, double aMeritko);
