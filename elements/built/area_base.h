#pragma once
// The base of the closed ground areas that paths and streams run into:
// paved areas and ponds. An area keeps the path ends joined to it, cuts its
// boundary into pieces that leave out the mouth of every joined path (the
// boundary line stops where a path comes in), and tells each joined path
// where its edges meet the boundary so that the path's outline runs on up to it.
#include <memory>
#include <vector>

#include "document/polyline_element.h"
#include "elements/built/path_base.h"


class tPlocha0 : public tLomenice {
public:
    explicit tPlocha0(tProjektZaklad* pr = nullptr);
    /// For a read: without the default outline, which Get replaces.
    tPlocha0(tProjektZaklad*, tKeCteni k) : tLomenice(k) {}
    ~tPlocha0() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Loading() override { PROPOCTI(); }
    void Assign(const tObjektQv* source) override;
    /// Drops every join, then joins again every visible path end that qualifies.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PrecislujPodle(const tPrecislovaniId& aMapa) override;
    /// The pieces' vertices are small square markers.
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void VratitVychoziTvar() override;
    /// The pieces (the whole boundary while selected or without joins), hatched.
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// Area and perimeter of the boundary with chords across the mouths.
    double SpocitejPlochu() override;
    bool ZapornaPlocha() override;
    double SpocitejDelku(bool ProstaDelka) override;
    void PripravBBox2D() override { PripravBBoxZCar2D(true); }
    bool BBox2DBezPripravy(tBoundingBox& aRamec) const override { return BBoxZCar2D(aRamec); }
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
    /// The user texture of the surface material, for the project file being written.
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    // added virtual operations
    /// Element-kind index of the area's default line style.
    virtual int16_t DejKategorii() const = 0;
    /// May this element join the area? True only for path elements.
    virtual bool SmiPripojit(tObjektQv* Prvek) const = 0;

    /// The nearest crossing of the boundary with the ray from I through E,
    /// beyond E (absolute points); the boundary segment and the parameter on it.
    bool PRUSECIKSPLOCHOU(const tVrchol& E, const tVrchol& I, tVrchol& prusecik, int32_t& poradi,
                          double& PoziceNaUsecce) const;
    /// Joins end kon of the path whose id is cislo.
    void PRIPOJCESTU(int32_t cislo, uint8_t kon, tKomunikace0* co, bool propocist);
    /// Removes that join; the path's end is free afterwards in any case.
    void ODPOJCESTU(int32_t cislo, uint8_t kon, tKomunikace0* co, bool propocist);
    /// Rebuilds the boundary pieces and the order of the joins.
    void PROPOCTI();
    /// Where the edges of the joined path end meet the boundary (absolute):
    /// (lx, ly) the edge on the left looking out of the path into the area.
    bool JEKOMUNIKACEPRODLOUZENA(int32_t cislo, uint8_t kon, double& lx, double& ly, double& px,
                                 double& py) const;

    std::vector<tPripojeniCesty> Cesty;
    double Dosah = 5;
    tCastPrvku<tMaterial> Material;
    tCastPrvku<tSrafovaniVPudoryseObj> Srafovani;

private:
    /// The crossing in the area's own coordinates.
    bool PrusecikLokalne(const tVrchol& E, const tVrchol& I, tBod& p, int32_t& poradi, double& t) const;
    /// The path element of the owner list with that id, nullptr when none.
    tKomunikace0* NajdiCestu(int32_t cislo) const;
    void VychoziTvar();
};
