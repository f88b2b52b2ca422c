// Commands that change properties of the selected elements without a
// dialog of their own: the layer chosen in the main window's layer box,
// the hatching direction, terrain edges and entry mode, the move to the GPS
// position, and deleting. Those that open a dialog or ask are command units
// in document/commands/.
#include <QScopeGuard>
#include <cmath>
#include <vector>

#include "core/plane_geometry.h"
#include "document/area_hatching.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_settings.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "platform/user_interaction.h"

// Removes the elements of v from the window's list and the selection, then destroys them. It
// records no undo step itself, so a caller that wants one makes its backup first, as ZrusPrvky
// does. A null v does nothing; null entries in v are skipped.
void tProjekt::Delete(iOknoProjektu* okno, tPrvky* v) {
    if (!v) return;
    // The list may be the selection itself: work on a copy, and take the
    // elements out of the lists in one pass each rather than one search per
    // element.
    tVyber mazane(this, nullptr, nullptr);
    for (int i = v->Count() - 1; i >= 0; --i)
        if ((*v)[i]) mazane.Add((*v)[i], false);
    {
        const tPrvky::tHromadnaZmena mazani(PrvkyOkna(okno));
        // what the notices take with them (a point its edges) leaves the
        // selection too: looked up there rather than searched for
        const tPrvky::tHromadnaZmena vybranych(&Vyber);
        // The deletion notice goes out while the elements are still in their lists. BodPrvek is
        // cleared here because the object it points to is destroyed below.
        for (tObjektQv* p : mazane) {
            p->Changed(tTypZmeny::chMazani, 0, 0);
            if (BodPrvek == p) BodPrvek = nullptr;
        }
    }
    if (tPrvky* prvky = PrvkyOkna(okno)) prvky->RemoveItemsInList(&mazane);
    Vyber.RemoveItemsInList(&mazane);
    // When v is the selection itself, the line above has already emptied it of these elements; any
    // other list needs its own pass.
    if (v != &Vyber) v->RemoveItemsInList(&mazane);
    // Freeing comes last, once the window's list, the selection and v no longer hold these
    // pointers.
    mazane.FreeObjectsAndClear();
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    OknoPrikazu().ObnovStatus(this);
    OknoPrikazu().UpravMenu(this);
}

// Deletes with an undo step. The backup must come before Delete, which destroys the objects.
void tProjekt::ZrusPrvky(iOknoProjektu* aOkno, tPrvky* v) {
    if (!v || v->Count() == 0) return;
    const std::vector<tObjektQv*> s = TerenyPrikazu().PrvkyMazaneS(*v);
    if (s.empty()) {
        UndoProjektu().Backup(StavOkna(aOkno), v, nullptr, false);
    } else {
        // Elements that go together with the deleted ones belong in the same undo step, so the
        // backup takes both groups. Delete below still gets v alone.
        tVyber zaloha(this, nullptr, nullptr);
        for (tObjektQv* p : *v) zaloha.Add(p, false);
        for (tObjektQv* p : s) zaloha.Add(p, false);
        UndoProjektu().Backup(StavOkna(aOkno), &zaloha, nullptr, false);
    }
    Delete(aOkno, v);
}

// With nothing selected the choice sets the working layer, and an index outside Vrstvy leaves it
// as it was. With a selection the choice moves the selected elements instead and the working layer
// stays.
void tProjekt::VrstvaVybrana(iOknoProjektu* aOkno, int VybranaVrstva) {
    if (Vyber.Count() == 0) {
        if (VybranaVrstva >= 0 && VybranaVrstva < Vrstvy.Count()) fPracovniVrstva = int16_t(VybranaVrstva);
        PrekresliVsechny();
        return;
    }
    if (VybranaVrstva >= 0) PresunVyberDoVrstvy(aOkno, VybranaVrstva, false);
}

void tProjekt::PresunVyberDoVrstvy(iOknoProjektu* aOkno, int aVrstva, bool aPrekreslit) {
    if (aVrstva < 0 || Vyber.Count() == 0) return;
    BackupVyberu(aOkno);
    // Selected objects that are not tPrvekPudorysu keep their layer and get no notice.
    for (tObjektQv* p : Vyber)
        if (dynamic_cast<tPrvekPudorysu*>(p)) {
            p->Vrstva = int16_t(aVrstva);
            p->Changed(tTypZmeny::chVlastnosti, 0, 0);
        }
    // Elements moved to a hidden layer must not stay selected. Select removes from Vyber, hence
    // the walk over a copy. Deselect resets flags just in the window's own list, so the elements
    // are unselected one by one before it empties the selection.
    if (!VrstvaViditelna(aVrstva)) {
        const std::vector<tObjektQv*> vybrane(Vyber.begin(), Vyber.end());
        for (tObjektQv* p : vybrane)
            if (dynamic_cast<tPrvekPudorysu*>(p)) Select(p, aOkno, false);
        Deselect(aOkno);
        aPrekreslit = true;
    }
    if (aPrekreslit) PrekresliVsechny();
    ObnovStatus();
    SetZmeneno(true);
}

// Turns the hatching to the nearest of several candidate directions, or to the next candidate when
// it already lies on one. With no active point the candidates are 90° and 0°: from 30° it goes to
// 0°, then to 90°, then back to 0°.
void tProjekt::ZmenOtoceniSraf(iOknoProjektu* okno) {
    tObjektQv* p = BodPrvek ? BodPrvek : (Vyber.Count() > 0 ? Vyber[0] : nullptr);
    if (!p) return;
    tSrafovaniVPudoryseObj* s = p->DejSrafovani();
    if (!s) return;
    std::vector<double> kandidati;
    // Equal directions are entered once. With 90°, 90°, 0° the step from the first 90° would land
    // on the second, and the hatching would never leave it.
    auto pridej = [&](double u) {
        for (double k : kandidati)
            if (std::abs(k - u) < 1e-9) return;
        kandidati.push_back(u);
    };
    if (BodPrvek == p && BodCara >= 0 && BodCara < p->DejPocetCar()) {
        const int32_t n = p->DejPocetBodu(BodCara);
        if (BodBod >= 0 && BodBod < n) {
            const bool uzavrena = p->DejTypCary(BodCara) & tTypCaryBit::Uzavrena;
            const tBod a = p->DejAbsBodCary(BodCara, BodBod);
            // The neighbours of the active point give the directions of its two edges; -1 means
            // there is none. Point 0 of a closed line with 4 points has neighbours 3 and 1, while
            // on an open line it has just 1.
            const int32_t pred = BodBod > 0 ? BodBod - 1 : (uzavrena ? n - 1 : -1);
            const int32_t za = BodBod + 1 < n ? BodBod + 1 : (uzavrena ? 0 : -1);
            for (int32_t j : {pred, za})
                if (j >= 0) {
                    const tBod b = p->DejAbsBodCary(BodCara, j);
                    pridej(VectorAngle(b.xx - a.xx, b.yy - a.yy));
                }
        }
    }
    pridej(M_PI / 2);
    pridej(0);
    const double aktualni = s->UhelSrafDeg * M_PI / 180;
    size_t nejblizsi = 0;
    for (size_t i = 1; i < kandidati.size(); ++i)
        if (std::abs(kandidati[i] - aktualni) < std::abs(kandidati[nejblizsi] - aktualni)) nejblizsi = i;
    // The angle is stored in degrees and compared in radians, so the match allows for rounding.
    // The modulo leads from the last candidate back to the first.
    if (std::abs(kandidati[nejblizsi] - aktualni) < 1e-10) nejblizsi = (nejblizsi + 1) % kandidati.size();
    UndoProjektu().Backup1(StavOkna(okno), p);
    s->UhelSrafDeg = kandidati[nejblizsi] * 180 / M_PI;
    p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    ObnovStatus();
}

QString TextGpsPoziceNeniZadana() {
    return QString::fromUtf8("V nastavení projektu není zadána GPS pozice pozemku, podle GPS proto nelze určit místo "
                             "ve výkresu. Zadejte ji v nastavení projektu (Zeměpisná šířka a délka).");
}

// Shifts the view, not the drawing: the offset in metres from the site's position to the current
// one becomes the canvas shift. A failed reading or conversion leaves the view unchanged.
void tProjekt::MojePoziceDleGps(iOknoProjektu* aOkno) {
    if (!aOkno) return;
    if (!Vykres.JeGpsPoziceZadana()) return ShowWarning(TextGpsPoziceNeniZadana());
    double sirka = 0, delka = 0, x = 0, y = 0;
    if (!PolohyPrikazu().DejAktualniGpsLocation(sirka, delka) ||
        !PolohyPrikazu().GpsDifferenceToMetres(Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, sirka, delka, x, y))
        return;
    if (tPlatno* pl = aOkno->Platno()) {
        pl->PosunX = x;
        pl->PosunY = y;
        aOkno->PrepocitejPlatno();
    }
}

void tProjekt::PresunPrvekDleGps(iOknoProjektu* aOkno) {
    if (Vyber.Count() == 0) return;
    if (Vyber.Count() > 1)
        return ShowWarning(QStringLiteral("Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek."));
    if (!aOkno) return;
    // without the site's position the difference would be from 0° N 0° E
    if (!Vykres.JeGpsPoziceZadana()) return ShowWarning(TextGpsPoziceNeniZadana());
    double sirka = 0, delka = 0;
    double x = 0, y = 0;
    if (!PolohyPrikazu().DejAktualniGpsLocation(sirka, delka) ||
        !PolohyPrikazu().GpsDifferenceToMetres(Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, sirka, delka, x, y))
        return;
    {
        // The guard is set before the backup and the move, so the redraw, the modified flag and
        // EndOp follow however the block is left.
        const auto nakonec = qScopeGuard([&] {
            aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
            SetZmeneno(true);
            EndOp();
        });
        BackupVyberu(aOkno);
        for (tObjektQv* p : Vyber) p->Move(x, y);
    }
    ObnovStatus();
    // The view is shifted only if the computed point lies outside the canvas limits; otherwise the
    // user's view stays.
    if (tPlatno* pl = aOkno->Platno(); pl && pl->BodJeMimoLimity(x, y)) {
        pl->PosunX = x;
        pl->PosunY = y;
        aOkno->PrepocitejPlatno();
    }
}

void tProjekt::ZmenUseckuTerenu(iOknoProjektu* okno, bool aOblouk) {
    if (Vyber.Count() == 0) return;
    const auto nakonec = qScopeGuard([&] {
        if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
        ObnovStatus();
    });
    BackupVyberu(okno);
    SetZmeneno(true);
    // Elements for which the terrain service reports no change get no notice.
    for (tObjektQv* p : Vyber)
        if (TerenyPrikazu().NastavVyhlazeniUsecky(p, aOblouk)) p->Changed(tTypZmeny::chVlastnosti, 0, 0);
}

// Asking for the mode already in force returns early and so keeps the selection; a real change of
// mode clears it.
void tProjekt::ZadavaniPrvkuTerenu(iOknoProjektu* aOkno, int aZadavat) {
    tObjektQv* teren = aOkno ? aOkno->TerenOkna() : nullptr;
    if (!teren || TerenyPrikazu().ZadavaniTerenu(teren) == aZadavat) return;
    TerenyPrikazu().NastavZadavaniTerenu(teren, aZadavat);
    Deselect(aOkno);
}
