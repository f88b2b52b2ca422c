// The project's searches and selection commands: the one Select that keeps
// the element flag, the selection list and the main window in step, and the
// selections by visibility, working layer, plant, hatching and kind.
#include <algorithm>
#include <unordered_set>

#include "core/program_collation.h"
#include "document/area_hatching.h"
#include "document/element_types.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_settings.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "platform/user_interaction.h"

// ---- open windows ----

void tProjekt::PrihlasOkno(iOknoProjektu* aOkno) {
    // A window is entered once, so a repeated registration does not make it redraw twice. Null is
    // ignored.
    if (aOkno && std::find(fOtevrenaOkna.begin(), fOtevrenaOkna.end(), aOkno) == fOtevrenaOkna.end())
        fOtevrenaOkna.push_back(aOkno);
}

void tProjekt::OdhlasOkno(iOknoProjektu* aOkno) { std::erase(fOtevrenaOkna, aOkno); }

void tProjekt::VyvolejPrekresleniVsech(tCastiObrazu aOd) {
    for (iOknoProjektu* o : fOtevrenaOkna) o->VyvolejPrekresleniZmeny(aOd);
}

// With aPrepocitat each window recomputes its canvas; without it a redraw from the empty area up
// is requested.
void tProjekt::PrekresliVsechny(bool aPrepocitat) {
    for (iOknoProjektu* o : fOtevrenaOkna) {
        if (aPrepocitat) o->PrepocitejPlatno();
        else o->VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    }
}

tStavOknaUndo tProjekt::StavPudorysu() {
    tStavOknaUndo s;
    s.Prvky = &VsechnyPrvky;
    return s;
}

// The state an undo backup is tied to. Without a window it falls back to the plan's own list, the
// same list PrvkyOkna returns in that case.
tStavOknaUndo tProjekt::StavOkna(iOknoProjektu* aOkno) {
    if (!aOkno) return StavPudorysu();
    tStavOknaUndo s;
    s.Info = aOkno->Info();
    s.NazevZobrazeneho = aOkno->NazevZobrazeneho();
    s.Prvky = aOkno->Prvky();
    return s;
}

tPrvky* tProjekt::PrvkyOkna(iOknoProjektu* aOkno) { return aOkno ? aOkno->Prvky() : &VsechnyPrvky; }

// ---- searches ----

bool tProjekt::NajdiNejblizsi(double ax, double ay, double limit, int OdPrvku, bool MusiBytViditelny,
                              const tViditelnostVrstev* ViditelnostVrstev, bool MusiBytNezamceny, int& index,
                              tPrvky* Prvky, double& distance, tObjektQv* NajitDalsiVPoradiPoPrvku) {
    if (!Prvky) return false;
    return Prvky->NajdiNejblizsi(ax, ay, limit, OdPrvku, MusiBytViditelny, ViditelnostVrstev, MusiBytNezamceny,
                                 this, index, distance, NajitDalsiVPoradiPoPrvku);
}

void tProjekt::NajdiPrvkyVOblasti(tPrvky* Prvky, double x1, double y1, double x2, double y2, bool MusiBytViditelny,
                                  const tViditelnostVrstev* ViditelnostVrstev, bool MusiBytNezamceny,
                                  bool VybratCastecneObsazene, tPrvky* Nalezene) {
    if (!Prvky) return;
    Prvky->NajdiPrvkyVOblasti(x1, y1, x2, y2, MusiBytViditelny, ViditelnostVrstev, MusiBytNezamceny, this,
                              VybratCastecneObsazene, Nalezene);
}

// ---- selection ----

void tProjekt::Select(tObjektQv* Prvek, iOknoProjektu* okno, bool aSelect) {
    // An element already in the wanted state ends the call, with no redraw and no refresh.
    if (!Prvek || Prvek->Sel == aSelect) return;
    // Taken before the list changes, because ObnovPoVyberu compares the counts before and after.
    const int puvodne = Vyber.Count();
    // The active point is switched off while the element is still selected; BodCara and BodBod say
    // which point it is.
    if (!aSelect && okno && BodPrvek == Prvek) Prvek->AktivujBod(BodCara, BodBod, okno->ZaznamOkna(), false);
    Prvek->Select(okno ? okno->Platno() : nullptr, aSelect);
    if (okno) {
        okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
        // In mode 2 other windows with the same ident are redrawn too, provided the element really
        // took the new state. Windows sharing this window's canvas are left out.
        if (Prvek->Sel == aSelect && OknoPrikazu().PrekreslovaniOken2D() == 2) {
            const int32_t ident = okno->Info().fIdent;
            for (iOknoProjektu* o : fOtevrenaOkna)
                if (o != okno && o->Platno() != okno->Platno() && o->Info().fIdent == ident)
                    o->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
        }
    }
    if (aSelect) {
        // The flag and the list can differ, so the list is searched before adding; a duplicate
        // entry would survive a single Remove.
        if (Vyber.IndexOf(Prvek) < 0) Vyber.Add(Prvek, false);
    } else {
        Vyber.Remove(Prvek);
    }
    ObnovPoVyberu(puvodne);
}

void tProjekt::SelectVyber(const tPrvky* Vyber2, iOknoProjektu* AktOkno, bool a) {
    if (!Vyber2) return;
    // The list may be the selection itself: walk a copy.
    const std::vector<tObjektQv*> prvky(Vyber2->begin(), Vyber2->end());
    for (tObjektQv* p : prvky) Select(p, AktOkno, a);
}

void tProjekt::Deselect(iOknoProjektu* AktOkno) {
    // One pass over the window's list that looks at the flag only, then one
    // redraw and one refresh: unselecting 100,000 elements one Select at a
    // time would search the selection list for each of them.
    tPrvky* prvky = PrvkyOkna(AktOkno);
    tPlatno* platno = AktOkno ? AktOkno->Platno() : nullptr;
    bool zmena = false;
    if (prvky)
        for (tObjektQv* p : *prvky) {
            if (!p || !p->Sel) continue;
            if (AktOkno && BodPrvek == p) p->AktivujBod(BodCara, BodBod, AktOkno->ZaznamOkna(), false);
            p->Select(platno, false);
            zmena = true;
        }
    // The selection may hold elements that are not in this window's list. Emptying it then still
    // calls for a redraw and a refresh, even though no flag changed in the loop.
    const bool bylVyber = Vyber.Count() > 0;
    Vyber.Clear();
    // Reset even when nothing was selected, hence its place before the early return.
    VynutitTypAkce = tTypAkce::aNic;
    if (!zmena && !bylVyber) return;
    if (AktOkno) AktOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    OknoPrikazu().ObnovStatus(this);
    OknoPrikazu().UpravMenu(this);
}

namespace {

/// Selects every element of the list that passes the filter, in one pass:
/// the flag says which are new, a set of the selection's members keeps the
/// list free of duplicates; one redraw and one refresh at the end.
template <class F>
void VyberPodle(tProjekt& P, iOknoProjektu* okno, const std::vector<tObjektQv*>& prvky, F&& vyhovuje) {
    // Filled from the selection as it stands, so an element listed there with its flag off gets
    // the flag back but no second entry.
    std::unordered_set<const tObjektQv*> uzVybrane(P.Vyber.begin(), P.Vyber.end());
    tPlatno* platno = okno ? okno->Platno() : nullptr;
    const int puvodne = P.Vyber.Count();
    bool zmena = false;
    for (tObjektQv* p : prvky) {
        // The filter runs before the flag is tested, so it also sees elements that are already
        // selected. Select_PodleKategorie relies on this to know whether anything matched.
        if (!p || !vyhovuje(p) || p->Sel) continue;
        p->Select(platno, true);
        zmena = true;
        if (uzVybrane.insert(p).second) P.Vyber.Add(p, false);
    }
    if (zmena) P.PoHromadnemVyberu(okno, puvodne);
}

template <class F>
void VyberPodle(tProjekt& P, iOknoProjektu* okno, tPrvky* prvky, F&& vyhovuje) {
    // Passes a copy of the list to the overload above; a null list selects nothing.
    if (prvky) VyberPodle(P, okno, std::vector<tObjektQv*>(prvky->begin(), prvky->end()), vyhovuje);
}

}  // namespace

// The closing step for code that sets flags and fills Vyber itself, with one redraw and one
// refresh. The caller passes the count from before its changes.
void tProjekt::PoHromadnemVyberu(iOknoProjektu* okno, int aPuvodniPocet) {
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    ObnovPoVyberu(aPuvodniPocet);
}

// The menu is updated when the selection moves between none, one and several: 0 to 1, 1 to 2 or 5
// to 1. Going from 3 to 5, or keeping the count, refreshes just the layer display.
void tProjekt::ObnovPoVyberu(int aPuvodniPocet) {
    OknoPrikazu().ObnovStatus(this);
    const int nove = Vyber.Count();
    if (nove == aPuvodniPocet || (aPuvodniPocet > 1 && nove > 1)) {
        OknoPrikazu().UkazVrstvy(this);
    } else {
        OknoPrikazu().UpravMenu(this);
    }
}

// Adds a whole list to the selection in one pass, without the search of Vyber that Select makes
// for each element.
void tProjekt::SelectHromadne(const std::vector<tObjektQv*>& aPrvky, iOknoProjektu* okno) {
    VyberPodle(*this, okno, aPrvky, [](tObjektQv*) { return true; });
}

// Adds to the present selection rather than replacing it. Locked elements are left out.
void tProjekt::Select_Viditelne(iOknoProjektu* AktOkno) {
    const tViditelnostVrstev* vv = AktOkno ? AktOkno->ViditelneVrstvy() : nullptr;
    VyberPodle(*this, AktOkno, PrvkyOkna(AktOkno),
               [&](tObjektQv* p) { return p->JeViditelny(this, vv) && !p->JeZamceny(this); });
}

// Unlike the selection of visible elements, this tests the layer and the lock but not visibility.
void tProjekt::Select_PracovniVrstvu(iOknoProjektu* AktOkno) {
    VyberPodle(*this, AktOkno, PrvkyOkna(AktOkno),
               [&](tObjektQv* p) { return p->Vrstva == fPracovniVrstva && !p->JeZamceny(this); });
}

void tProjekt::Select_StejneRostliny(iOknoProjektu* AktOkno) {
    if (!AktOkno) return;
    // The plant numbers are collected before Deselect empties Vyber. Elements without a plant give
    // a negative number, which is not stored, so they cannot match later. If no selected element
    // has a plant, the result is an empty selection.
    std::unordered_set<int> rostliny;
    for (tObjektQv* p : Vyber) {
        const int r = p->DejRostlinu();
        if (r >= 0) rostliny.insert(r);
    }
    Deselect(AktOkno);
    const tViditelnostVrstev* vv = AktOkno->ViditelneVrstvy();
    VyberPodle(*this, AktOkno, AktOkno->Prvky(), [&](tObjektQv* p) {
        return p->JeViditelny(this, vv) && !p->JeZamceny(this) && rostliny.count(p->DejRostlinu()) > 0;
    });
}

void tProjekt::Select_StejneSrafovane(iOknoProjektu* AktOkno) {
    if (!AktOkno || Vyber.Count() == 0) return;
    // The first selected element is the pattern. If it has no hatching the call ends before
    // Deselect, and the selection stays.
    const tSrafovaniVPudoryseObj* vzor = Vyber[0]->DejSrafovani();
    if (!vzor) return;
    // The first element is unselected below: keep a copy of its hatching.
    tSrafovaniVPudoryseObj kopie;
    kopie.Assign(vzor);
    Deselect(AktOkno);
    const tViditelnostVrstev* vv = AktOkno->ViditelneVrstvy();
    VyberPodle(*this, AktOkno, AktOkno->Prvky(), [&](tObjektQv* p) {
        if (!p->JeViditelny(this, vv) || p->JeZamceny(this)) return false;
        const tSrafovaniVPudoryseObj* s = p->DejSrafovani();
        // Elements match when their hatching does not differ from the copy; those without hatching
        // are passed over.
        return s && !s->JeOdlisne(&kopie);
    });
}

// Counts the kinds present in the window, lets the user choose among them in a dialog and adds the
// matching elements to the selection.
void tProjekt::Select_PodleKategorie(iOknoProjektu* AktOkno) {
    if (!AktOkno || !AktOkno->Prvky()) return;
    tPrvky& prvky = *AktOkno->Prvky();
    const tViditelnostVrstev* vv = AktOkno->ViditelneVrstvy();
    tVyberKategorieVstup vstup;
    // A choice of layers is offered in the plan and print layout windows; elsewhere the layers
    // returned by the dialog are ignored.
    vstup.VolbaVrstev =
        AktOkno->TypOkna() == tTypOkna::toPudorys || AktOkno->TypOkna() == tTypOkna::toRozvrzeniTisku;
    vstup.ViditelneVrstvy = vv;
    tSeznamKategoriiPrvku pocty;
    prvky.DejSeznamKategoriiPrvku(&pocty, this, true, vv, true);
    // Each row carries its kind code beside the text, since sorting by name breaks the original
    // order and the dialog's answer is read by code.
    for (const auto& [kod, pocet] : pocty)
        vstup.Radky.append({QStringLiteral("%1 (%2)").arg(ElementKindDisplayName(int16_t(kod))).arg(pocet), kod});
    // Kinds whose names compare equal keep their relative order.
    std::stable_sort(vstup.Radky.begin(), vstup.Radky.end(),
                     [](const auto& a, const auto& b) { return CompareTextProgram(a.first, b.first) < 0; });
    // Kinds already in the selection start ticked, counting just visible and unlocked elements.
    for (tObjektQv* p : Vyber)
        if (p->JeViditelny(this, vv) && !p->JeZamceny(this)) vstup.Zaskrtnute.insert(p->WhoAmI(nullptr, this));

    tVyberKategorieVysledek vysledek;
    // Cancelling returns before anything is selected, so the selection stays as it was.
    if (!DialogyPrikazu().VyberKategorie(*this, vstup, vysledek)) return;
    bool nasel = false;
    VyberPodle(*this, AktOkno, &prvky, [&](tObjektQv* p) {
        // An empty set of layers means no restriction, not that nothing matches.
        if (vstup.VolbaVrstev && !vysledek.Vrstvy.empty() && vysledek.Vrstvy.count(p->Vrstva) == 0) return false;
        if (p->JeZamceny(this) || !p->JeViditelny(this, vv)) return false;
        if (vysledek.Kody.count(p->WhoAmI(nullptr, this)) == 0) return false;
        // Set for any match, even one selected before, so the warning below appears only when no
        // element fits the choice.
        nasel = true;
        return true;
    });
    if (!nasel) ShowWarning(QStringLiteral("Žádný prvek nebyl nalezen."));
}
