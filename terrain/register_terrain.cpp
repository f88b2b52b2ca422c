/*
 * Connects terrains with the rest of the program: a creator for each terrain class goes to the
 * element factory, and one object for each of three interfaces serves the commands, the draping
 * and the plan drawing. Callers mostly pass plain element pointers, which are cast here, and one
 * of another kind gets a neutral answer instead of an error. Height and slope queries and the
 * draping bring the sorted triangles up to date themselves. The service objects live for the whole
 * run, and only the one for commands keeps state, the last triangle found.
 */
#include "terrain/register_terrain.h"

#include <memory>
#include <unordered_set>

#include "canvas/polyline_draping.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/project_command_services.h"
#include "document/project_drawing.h"
#include "canvas/drawing_target.h"
#include "terrain/terrain_cut_fill.h"
#include "terrain/terrain_drawing.h"
#include "terrain/terrain_model.h"

namespace {

// Each instantiation is a plain function of one signature, so its address can be registered for an
// element code.
template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}

// Gives null for null and for an element of another class, which is why the callers test the
// result.
tTeren* JakoTeren(tObjektQv* p) { return dynamic_cast<tTeren*>(p); }

/// Heights, slopes, entry modes and whole-terrain transforms for the commands.
class tTerenyPrikazu : public iTerenyPrikazu {
public:
    // The 0 for an element that is not a terrain is also a possible entry mode, so the result does
    // not tell the two apart.
    int ZadavaniTerenu(tObjektQv* aTeren) override {
        tTeren* t = JakoTeren(aTeren);
        return t ? int(t->Zadavani) : 0;
    }
    // The range is tested before the cast to the enumeration; a number outside 0 to 3 leaves the
    // mode as it was.
    void NastavZadavaniTerenu(tObjektQv* aTeren, int aZadavat) override {
        if (tTeren* t = JakoTeren(aTeren); t && aZadavat >= 0 && aZadavat <= 3) t->Zadavani = tZadavaniTerenu(aZadavat);
    }
    bool NastavVyhlazeniUsecky(tObjektQv* aPrvek, bool aVyhladit) override {
        auto* u = dynamic_cast<tUseckaTerenu*>(aPrvek);
        if (!u) return false;
        u->Vyhladit = aVyhladit;
        return true;
    }
    bool ZjistiVyskuTerenu(tObjektQv* aTeren, double x, double y, double& aVyska) override {
        tTeren* t = JakoTeren(aTeren);
        if (!t) return false;
        t->ZajistiSerazeni();
        // Starts as an error, so only a query that clears the flag counts as answered. aVyska is
        // written even when the result is false; for an element that is not a terrain it stays
        // untouched.
        bool chyba = true;
        aVyska = t->ZjistiVysku(x, y, &fPosledni, true, chyba);
        return !chyba;
    }
    // Works like the height query, but the triangle to start from is the caller's, so a series of
    // slope queries does not disturb fPosledni.
    bool ZjistiSklonTerenu(tObjektQv* aTeren, double x, double y, int32_t& LastTroj, double& aSklon) override {
        tTeren* t = JakoTeren(aTeren);
        if (!t) return false;
        t->ZajistiSerazeni();
        bool chyba = true;
        aSklon = t->ZjistiSklon(x, y, &LastTroj, true, chyba);
        return !chyba;
    }
    double NejnizsiVyskaTerenu(tObjektQv* aTeren) override {
        tTeren* t = JakoTeren(aTeren);
        if (!t) return 0;
        // MinZ is read only after the limits are brought up to date.
        t->ZjistiMeze();
        return t->MinZ;
    }
    void PosunCelyTeren0(tObjektQv* aTeren, double dx, double dy) override {
        if (tTeren* t = JakoTeren(aTeren)) t->PosunCelyTeren0(dx, dy);
    }
    void OtocCelyTeren0(tObjektQv* aTeren, double aStredX, double aStredY, double aUhel) override {
        if (tTeren* t = JakoTeren(aTeren)) t->OtocCelyTeren0(aStredX, aStredY, aUhel);
    }
    void ZmenaVelikostiCelyTeren0(tObjektQv* aTeren, double aKoeficient) override {
        if (tTeren* t = JakoTeren(aTeren)) t->ZmenaVelikostiCelyTeren0(aKoeficient);
    }
    // Finds the edges that must go with deleted points and are not on the list themselves. The
    // result holds borrowed pointers; nothing is deleted here.
    std::vector<tObjektQv*> PrvkyMazaneS(const tPrvky& aMazane) override {
        // Triangles are not kept: they close again from the edges.
        std::vector<tObjektQv*> r;
        std::unordered_set<const tObjektQv*> mazane;
        // The whole list goes into the set before any edge is looked up, so an edge deleted anyway
        // is not returned, wherever it stands in the list. The same set stops repeats: with A and
        // B deleted, edge AB is reported through A, and its second insertion through B fails.
        for (const tObjektQv* p : aMazane) mazane.insert(p);
        for (tObjektQv* p : aMazane)
            if (const tBodTerenu* b = JakoBodTerenu(p))
                if (tPrvky* seznam = b->Rodic())
                    for (int32_t id : b->SeznamHran)
                        if (tUseckaTerenu* u = JakoUseckuTerenu(seznam->NajdiPrvek(id)); u && mazane.insert(u).second)
                            r.push_back(u);
        return r;
    }

private:
    /// The triangle that answered the last height query: successive queries
    /// along a line mostly stay in it.
    int32_t fPosledni = -1;
};

/// The sorted triangles as the draping walks them.
class tTrojuhelnikyDraping : public iTrojuhelnikyTerenu {
public:
    void TrojuhelnikySerazene(tTeren& aTeren, const std::function<void(const tBod troj[3])>& f) override {
        aTeren.ZajistiSerazeni();
        for (tTrojuhelnikTerenu* t : aTeren.TrojuhelnikySerazene.Polozky) {
            // A triangle without all three corners has no outline to give, so it is passed over.
            if (!t || !t->Bodyp[0] || !t->Bodyp[1] || !t->Bodyp[2]) continue;
            const tBod troj[3] = {
                {t->Bodyp[0]->X, t->Bodyp[0]->Y}, {t->Bodyp[1]->X, t->Bodyp[1]->Y}, {t->Bodyp[2]->X, t->Bodyp[2]->Y}};
            // troj is a local array, so the receiver may use it only during the call.
            f(troj);
        }
    }
};

/// The terrains as the plan and the terrain windows draw them.
class tTerenyKresleni : public iTerenyKresleni {
public:
    tTeren* Teren(tObjektQv* Prvek) const override { return JakoTeren(Prvek); }
    tPrvky* PrvkyTerenu(tTeren* Ter) const override { return Ter ? &Ter->Prvky : nullptr; }
    // Each part of the picture takes one kind of element: edges, triangles with their contours, or
    // points. The result says whether the element was drawn, so a false means it does not belong
    // to this part.
    bool ZobrazVPudoryse(tPlatno& Kde, tObjektQv* Prvek, tCastiObrazu Cast) const override {
        switch (Cast) {
            case tCastiObrazu::coTerenTrojuhelniky:
                if (auto* u = dynamic_cast<tUseckaTerenu*>(Prvek)) {
                    ZobrazUseckuVPudoryse(Kde, *u);
                    return true;
                }
                return false;
            case tCastiObrazu::coTerenVrstevnice:
                if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(Prvek)) {
                    ZobrazTrojuhelnikVPudoryse(Kde, *t);
                    return true;
                }
                return false;
            case tCastiObrazu::coTerenBody:
                if (auto* b = dynamic_cast<tBodTerenu*>(Prvek)) {
                    ZobrazBodVPudoryse(Kde, *b);
                    return true;
                }
                return false;
            default: return false;
        }
    }
    void PripravKresleniTerenu(tPlatno& Kde, tProjekt& Projekt, tTeren* Ter) const override {
        if (!Ter) return;
        Ter->ZjistiMeze();
        const bool vykopy = PripravVykopy(Projekt, *Ter);
        // The height palette is prepared even when cut and fill is shown; only the gradient handed
        // to the canvas depends on vykopy.
        Ter->PripravPaletuTerenu(Ter->BarvyListy, nullptr, Ter->TexturaTerenu, &Ter->GradientVysek,
                                 &Ter->GradientVykopu);
        Kde.PripravKresleniGradientu(vykopy ? Ter->GradientVykopu : Ter->GradientVysek);
    }
    bool PrvkyPodTerenem(tTeren* Ter, bool& Prevod, TAlphaColor& Tmava, TAlphaColor& Svetla) const override {
        // On a false the three output values stay as the caller had them.
        if (!Ter || !Ter->Zobrazit2D.ZobrazitPrvkyVykresu) return false;
        Prevod = Ter->PrvkyPrevadetBarvy;
        Tmava = Ter->PrvkyBarvaNejtmavsiBgra;
        Svetla = Ter->PrvkyBarvaNejsvetlejsiBgra;
        return true;
    }
    void KresliVykopy(tPlatno& Kde, tProjekt& Projekt, tTeren* Ter, tKontrolaPreruseni& Kontrola) const override {
        if (!Ter || !PripravVykopy(Projekt, *Ter)) return;
        // Phase 0 of all wedges is finished before phase 1 begins, so what phase 1 draws is not
        // covered by the phase 0 of a neighbouring wedge. An interruption ends both loops.
        for (int faze = 0; faze < 2; ++faze)
            for (const auto& k : Ter->Vykopy->Kliny()) {
                k->ZOBRAZ(Kde, *Ter, faze);
                if (Kontrola.Pocitej()) return;
            }
    }

private:
    /// With cut and fill shown in plan: the comparison brought up to date and
    /// its colours prepared; false when it is off or has nothing to compare.
    static bool PripravVykopy(tProjekt& Projekt, tTeren& Ter) {
        if (!Ter.Zobrazit2D.ZobrazitVykopy) return false;
        // Made at the first use and kept by the terrain, so later drawings only bring it up to
        // date.
        if (!Ter.Vykopy) Ter.Vykopy = std::make_unique<tTerenVykopy>(&Ter);
        Ter.Vykopy->Priprav(&Projekt);
        if (Ter.Vykopy->fChyba) return false;
        // The range of height changes is set first, since the palette for cut and fill is prepared
        // after it.
        Ter.VykopNastavMinMaxZ(Ter.Vykopy->fZmenaMin, Ter.Vykopy->fZmenaMax);
        Ter.PripravPaletuVykopu();
        return true;
    }
};

// They are installed by address, so they must outlive every use of the services.
tTerenyPrikazu gTerenyPrikazu;
tTerenyKresleni gTerenyKresleni;
tTrojuhelnikyDraping gTrojuhelniky;

}  // namespace

void InstalujPrvkyTerenu() {
    RegisterElementFactory(kKodTeren, &Vytvor<tTeren>);
    RegisterElementFactory(kKodBodTerenu, &Vytvor<tBodTerenu>);
    RegisterElementFactory(kKodUseckaTerenu, &Vytvor<tUseckaTerenu>);
    RegisterElementFactory(kKodTrojuhelnikTerenu, &Vytvor<tTrojuhelnikTerenu>);
    InstalujTerenyPrikazu(&gTerenyPrikazu);
    InstalujTrojuhelnikyTerenu(&gTrojuhelniky);
    InstalujTerenyKresleni(&gTerenyKresleni);
}
