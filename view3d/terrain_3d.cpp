/*
 * Connects the 3D drawing, the built elements and the plants' ground pieces to the terrain model.
 * Two stateless adapter objects and two captureless lambdas forward the calls to tTeren, and
 * InstalujSluzbyTerenu3D hands them over. Every height lookup goes through VyskaModelu, so all
 * callers share one rule for points off the terrain.
 */
#include "view3d/terrain_3d.h"

#include "canvas/drawing_target.h"
#include "document/project_command_services.h"
#include "elements/built/built_services.h"
#include "elements/plants/ground_3d.h"
#include "terrain/terrain_model.h"
#include "view3d/project_3d_drawing.h"

namespace {

/// The height of the terrain at a plan point, the search starting at
/// aLastTroj; false off its triangles.
bool VyskaModelu(tTeren& aTeren, double x, double y, int32_t& aLastTroj, double& aVyska) {
    aTeren.ZajistiSerazeni();
    // Starts as an error, so a lookup that leaves the flag alone counts as a miss. On a miss
    // aVyska keeps the caller's value.
    bool chyba = true;
    const double z = aTeren.ZjistiVysku(x, y, &aLastTroj, true, chyba);
    if (chyba) return false;
    aVyska = z;
    return true;
}

class tTeren3DModelu : public iTeren3D {
public:
    tTeren* TerenSPrvky(tObjektQv* aTeren) const override {
        auto* t = dynamic_cast<tTeren*>(aTeren);
        // Null, an object of another type and a terrain without elements all give nullptr.
        return t && t->Prvky.Count() > 0 ? t : nullptr;
    }
    void PripravKresleni(tTeren* aTeren) const override {
        aTeren->ZjistiMeze();
        aTeren->PripravPaletuTerenu(aTeren->BarvyListy, nullptr, aTeren->TexturaTerenu, &aTeren->GradientVysek,
                                    &aTeren->GradientVykopu);
        aTeren->SpocitejSousedy();
        aTeren->ZajistiSerazeni();
    }
    bool Zobraz_GL(tTeren* aTeren, tPlatno& Kde, tPreruseniKresleni* aPreruseni) const override {
        aTeren->HandlePreruseni = aPreruseni;
        return aTeren->Zobraz_GL(Kde, aPreruseni);
    }
    bool ZobrazitPrvkyVykresu(const tTeren* aTeren) const override { return aTeren->Zobrazit3D.ZobrazitPrvkyVykresu; }
    double ZjistiVysku(const tTeren* aTeren, double x, double y) const override {
        // Each call searches afresh, with no triangle remembered. A point off the terrain returns
        // 0, which the caller cannot tell from a true height of 0.
        int32_t posledni = -1;
        double z = 0;
        return VyskaModelu(*const_cast<tTeren*>(aTeren), x, y, posledni, z) ? z : 0;
    }
};

class tTerenStavebModelu : public iTerenStaveb {
public:
    bool ZjistiVysku(tTeren& aTeren, double x, double y, int32_t& aLastTroj, double& aVyska) const override {
        // The caller keeps aLastTroj between calls, so the next point's search can start from the
        // last triangle.
        return VyskaModelu(aTeren, x, y, aLastTroj, aVyska);
    }
    double MinZ(tTeren& aTeren) const override { return TerenyPrikazu().NejnizsiVyskaTerenu(&aTeren); }
    void PridejPlochuNaTeren_GL(tTeren& aTeren, tPlatno& Kde, const tmglDynAxyz_D& aObrys) const override {
        aTeren.PridejPlochuNaTeren_GL(Kde, aObrys, 0);
    }
};

const tTeren3DModelu gTeren3DModelu;
const tTerenStavebModelu gTerenStaveb;

}  // namespace

void InstalujSluzbyTerenu3D() {
    InstalujTeren3D(&gTeren3DModelu);
    InstalujTerenStaveb(&gTerenStaveb);
    TerenPlochy3D().ZjistiVysku = [](tPlatno& Kde, double x, double y, double& aVyska) {
        int32_t posledni = -1;
        // Without a current terrain the answer is false and aVyska stays untouched.
        return Kde.AktTeren && VyskaModelu(*Kde.AktTeren, x, y, posledni, aVyska);
    };
    TerenPlochy3D().PridejPlochuNaTeren_GL = [](tPlatno& Kde, const tmglDynAxyz_D& aObrys, double aVyska) {
        if (Kde.AktTeren) Kde.AktTeren->PridejPlochuNaTeren_GL(Kde, aObrys, aVyska);
    };
}
