#pragma once
// The water of the garden plan: a pool (a closed outline with a rim band and
// a water surface inside it, lying on the ground), a pond (an area whose
// surface is water and into which streams run) and a fountain (a basin of
// walls with a flat rim on top and the water set below the rim).
#include <memory>

#include "document/polyline_element.h"
#include "elements/built/area_base.h"

class tMaterial;

inline constexpr uint16_t kKodKasna = 10;
inline constexpr uint16_t kKodBazen = 34;

class tBazen : public tLomenice {
public:
    explicit tBazen(tProjektZaklad* pr = nullptr);
    ~tBazen() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Loading() override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    double SirkaOkraje = 0.3;
    std::unique_ptr<tMaterial> MaterialOkraje;
    std::unique_ptr<tMaterial> MaterialPlochy;
};

class tKasna : public tLomenice {
public:
    explicit tKasna(tProjektZaklad* pr = nullptr);
    ~tKasna() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    double Vyska = 0.8;        ///< the basin walls above the base
    double SirkaOkraje = 0.3;  ///< wall thickness, the rim's width on top
    double OdKraje = 0.2;      ///< the water surface below the rim top
    std::unique_ptr<tMaterial> MaterialSten;
    std::unique_ptr<tMaterial> MaterialHladiny;
};

class tJezirko : public tPlocha0 {
public:
    explicit tJezirko(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    int16_t DejKategorii() const override { return 19; }
    /// Streams only; paths do not run into ponds.
    bool SmiPripojit(tObjektQv* Prvek) const override;
};

/// The plan outline of a pool, fountain or sandpit: line 0 in the line
/// style of the element kind, then (aVnitrni) the line again offset inward by
/// the rim width, and the vertices when selected. aHruba walks curves at the
/// coarse precision while the element is selected.
void KresliObrysSOkrajem(tLomenice& e, tPlatno& Kde, double ax, double ay, double au, int16_t aDruh, double aOkraj,
                         bool aVnitrni, bool aHruba);
/// The flat form of a pool or a sandpit in the ground pass: the water or sand
/// inside the rim and the rim band between the outline and the inner ring,
/// laid on the active terrain or flat. aStdHodnota: the outer edge's height
/// (a pool lifts it to 0.005, a sandpit keeps the buffer's default 0);
/// aTexturaOkraje gives the rim ground texture coordinates too.
void KresliPlochuSOkrajem_GL(tPlatno& Kde, const tLomenice& e, double aOkraj, const tMaterial& aPlocha,
                             const tMaterial& aOkrajMat, double aStdHodnota, bool aTexturaOkraje);
/// The basin of a fountain or a sandpit through the shared wall builder:
/// outer walls up to aVyskaSten, the rim of width aOkraj, the inner band
/// down to the surface at aVyskaPlochy, and the surface (heights above the
/// base aZaklad, which the caller adds).
void KresliNadrz_GL(tPlatno& Kde, const tLomenice& e, double aVyskaPlochy, double aVyskaSten, double aOkraj,
                    const tMaterial& aSteny, const tMaterial& aPlocha, double aZaklad);
