/*
 * Changes the geometry of the selected elements with values from a dialog, as one undoable
 * operation. ZmenaVelikostiPrvku, PosunPrvku and OtoceniPrvku run inside TransformaceVyberu, which
 * asks for the values, backs up the selection and confirms the step. Their callbacks change the
 * elements directly and pass underlays and terrains to ZmenDalsi, which returns functions that
 * reverse and repeat the change. ZmenVelikostPrvku and MnohoUhelnik touch elements only and rely
 * on BackupVyberu.
 */
#include "document/commands/transform_dialogs.h"

#include <QScopeGuard>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "document/attached_dxf_list.h"
#include "document/commands/command_support.h"
#include "document/element_types.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/undo_step.h"
#include "platform/user_interaction.h"

namespace {

/// The frame of the move, rotate and resize dialogs: a selection (else the
/// warning), the dialog's values, then the hourglass, one undo step and the
/// change, with the redraw also when the change fails part-way. aProved
/// changes the elements and returns how the changes of the underlays and
/// terrains are undone and redone, which the step then also holds.
template <class H, class F>
void TransformaceVyberu(tProjekt& P, iOknoProjektu* okno,
                        bool (iDialogyPrikazu::*aDialog)(tProjekt&, const tPrvky&, H&), tCastiObrazu aOd, F&& aProved) {
    if (BezVyberu(P.Vyber)) return;
    H h;
    if (!(DialogyPrikazu().*aDialog)(P, P.Vyber, h)) return;
    // Declared before krok, so it is destroyed after it: the redraw comes when the undo step is
    // already finished, also when an exception leaves the function.
    const auto prekresli = PrekresliNakonec(okno, aOd);
    const tWaitCursor cekani;
    tUndoKrok krok(P, okno);
    // The backup must precede aProved, otherwise the undo step would hold the changed elements.
    krok.Zaloha(P.Vyber);
    P.SetZmeneno(true);
    auto [zpet, znovu] = aProved(h);
    // Both functions are empty when no underlay or terrain was changed; the element backup alone
    // then makes the undo.
    krok.PridejDalsi(std::move(zpet), std::move(znovu));
    krok.Potvrd();
}

/// The underlays and terrains a change reached; the undo changes only those
/// that are still in the project.
struct tDalsiObjekty {
    std::vector<tDxfZaznam*> Dxf;
    std::vector<tObjektQv*> Tereny;
};

// Takes a snapshot of pointers at the time of the change, so an underlay or terrain added later is
// not touched by undo or redo.
tDalsiObjekty Dalsi(tProjekt& P, bool aDxf, bool aTereny) {
    tDalsiObjekty d;
    if (aDxf)
        for (int i = 0; i < P.PripojeneDXF.Count(); ++i) d.Dxf.push_back(P.PripojeneDXF.GetItem(i));
    if (aTereny) d.Tereny.assign(P.Teren.begin(), P.Teren.end());
    return d;
}

/// Calls aZmena for each underlay and terrain of aDalsi still in the project.
template <class D, class T>
void ProDalsi(tProjekt& P, const tDalsiObjekty& aDalsi, D&& aDxf, T&& aTeren) {
    // The stored pointer is only compared with the current list and not dereferenced, since the
    // record may have been removed since the change. The display data is reached through the
    // list's own entry.
    for (tDxfZaznam* z : aDalsi.Dxf)
        for (int i = 0; i < P.PripojeneDXF.Count(); ++i)
            if (P.PripojeneDXF.GetItem(i) == z) aDxf(z->pZobrazeni);
    for (tObjektQv* t : aDalsi.Tereny)
        if (P.Teren.IndexOf(t) >= 0) aTeren(t);
}

using tZpetZnovu = std::pair<std::function<void()>, std::function<void()>>;

/// Applies the change to the underlays and terrains now and returns its undo
/// (the change with aInverzni) and redo.
template <class Z>
tZpetZnovu ZmenDalsi(tProjekt& P, tDalsiObjekty aDalsi, Z aZmena) {
    if (aDalsi.Dxf.empty() && aDalsi.Tereny.empty()) return {};
    aZmena(P, aDalsi, false);
    // The functions keep copies of the object list and of the change, because they run long after
    // this call has returned. The project is held by reference and must outlive them.
    return {[&P, aDalsi, aZmena] { aZmena(P, aDalsi, true); }, [&P, aDalsi, aZmena] { aZmena(P, aDalsi, false); }};
}

}  // namespace

void ZmenVelikostPrvku(tProjekt& P, iOknoProjektu* okno) {
    if (Je3D(okno) || P.Vyber.Count() == 0) return;
    double procent = 100;
    // 100 percent would change nothing, so it ends here like a cancelled dialog, before the backup
    // and the modified mark.
    if (!DialogyPrikazu().ZmenaVelikosti(procent) || procent == 100) return;
    const auto prekresli = PrekresliNakonec(okno, tCastiObrazu::coPrvkyVybrane);
    P.BackupVyberu(okno);
    // Selected objects that are not tPrvekPudorysu are skipped. The percentage becomes a factor:
    // 150 gives 1.5.
    for (tObjektQv* p : P.Vyber)
        if (dynamic_cast<tPrvekPudorysu*>(p)) p->ZmenVelikost(procent / 100, false);
    P.SetZmeneno(true);
    P.ObnovStatus();
}

void ZmenaVelikostiPrvku(tProjekt& P, iOknoProjektu* Okno) {
    TransformaceVyberu(P, Okno, &iDialogyPrikazu::ZmenaVelikostiPrvku, tCastiObrazu::coPrvkyVybrane,
                       [&](const auto& h) {
                           // The loops are separate so that the first Changed call already finds
                           // the whole selection resized.
                           for (tObjektQv* p : P.Vyber) p->ZmenVelikost(h.Koeficient, true);
                           for (tObjektQv* p : P.Vyber) p->Changed(tTypZmeny::chPresun, 0, 0);
                           const double k0 = h.Koeficient;
                           return ZmenDalsi(
                               P, Dalsi(P, h.ZmenaVelikostiDxf, h.ZmenaVelikostiTeren),
                               [k0](tProjekt& Q, const tDalsiObjekty& d, bool inverzni) {
                                   // Undo applies the reciprocal: a factor of 2 is taken back with
                                   // 0.5.
                                   const double k = inverzni ? 1 / k0 : k0;
                                   ProDalsi(
                                       Q, d,
                                       [k](tDxfZobrazeni& z) {
                                           // The divisor shrinks as the drawing grows, while the
                                           // offsets grow with it. With k = 2 a divisor of 100
                                           // becomes 50 and an offset of 10 becomes 20; undo with
                                           // 0.5 restores 100 and 10.
                                           z.Delitel /= k;
                                           z.PosunX *= k;
                                           z.PosunY *= k;
                                           z.PosunZ *= k;
                                       },
                                       [k](tObjektQv* t) { TerenyPrikazu().ZmenaVelikostiCelyTeren0(t, k); });
                               });
                       });
}

void PosunPrvku(tProjekt& P, iOknoProjektu* Okno) {
    TransformaceVyberu(P, Okno, &iDialogyPrikazu::PosunPrvku, tCastiObrazu::coPozadi, [&](const auto& h) {
        // Move takes the target position, so the shift from the dialog is added to the current
        // coordinates.
        for (tObjektQv* p : P.Vyber) p->Move(p->GetX() + h.PosunX, p->GetY() + h.PosunY);
        for (tObjektQv* p : P.Vyber) p->Changed(tTypZmeny::chPresun, 0, 0);
        const double dx0 = h.PosunX, dy0 = h.PosunY;
        return ZmenDalsi(P, Dalsi(P, h.PosunoutDxf, h.PosunoutTeren),
                         [dx0, dy0](tProjekt& Q, const tDalsiObjekty& d, bool inverzni) {
                             const double dx = inverzni ? -dx0 : dx0, dy = inverzni ? -dy0 : dy0;
                             ProDalsi(
                                 Q, d,
                                 [&](tDxfZobrazeni& z) {
                                     // The underlay's offset has the opposite sign to an element's
                                     // movement: a shift of 5 takes PosunX from 20 to 15, and undo
                                     // passes -5 and returns it to 20.
                                     z.PosunX -= dx;
                                     z.PosunY -= dy;
                                 },
                                 [&](tObjektQv* t) { TerenyPrikazu().PosunCelyTeren0(t, dx, dy); });
                         });
    });
}

void OtoceniPrvku(tProjekt& P, iOknoProjektu* Okno) {
    TransformaceVyberu(P, Okno, &iDialogyPrikazu::OtoceniPrvku, tCastiObrazu::coPrvkyVybrane, [&](const auto& h) {
        // Degrees to radians (pi / 180): 90 becomes about 1.5708.
        const double uhel = h.UhelStupnu * 0.017453292519943295;
        for (tObjektQv* p : P.Vyber)
            if (p->WhoAmI(nullptr, &P) != kKodPripojenaMapa) p->XXRotate(h.StredX, h.StredY, uhel, false);
        for (tObjektQv* p : P.Vyber) p->Changed(tTypZmeny::chRotace, 0, 0);
        const double sx = h.StredX, sy = h.StredY;
        return ZmenDalsi(
            P, Dalsi(P, false, h.OtocitTeren), [sx, sy, uhel](tProjekt& Q, const tDalsiObjekty& d, bool inverzni) {
                // Dalsi was called with false for the underlays, so their list is empty and the
                // first function has nothing to do.
                ProDalsi(
                    Q, d, [](tDxfZobrazeni&) {},
                    [&](tObjektQv* t) { TerenyPrikazu().OtocCelyTeren0(t, sx, sy, inverzni ? -uhel : uhel); });
            });
    });
}

void MnohoUhelnik(tProjekt& P, iOknoProjektu* okno) {
    if (P.Vyber.Count() == 0) return;
    const auto prekresli = PrekresliNakonec(okno, tCastiObrazu::coPrvkyVybrane);
    // Both guards stand before the dialog, so the status and the redraw are refreshed after a
    // cancelled dialog too. This one was declared later and therefore runs first.
    const auto stav = qScopeGuard([&P] { P.ObnovStatus(); });
    tPravidelnyTvarHodnoty h;
    if (!DialogyPrikazu().PravidelnyTvar(h)) return;
    P.BackupVyberu(okno);
    P.SetZmeneno(true);
    constexpr int32_t kObrys = tTypCaryLomenice::Editovatelna1 | tTypCaryLomenice::Editovatelna2;
    for (tObjektQv* o : P.Vyber) {
        auto* p = dynamic_cast<tLomenice*>(o);
        if (!p) continue;
        p->Changed(tTypZmeny::chZacinaMenit, 0, 0);
        bool odstranil = false;
        int32_t typ = 0;
        // The index advances only when a line is kept, because removal moves the next line to the
        // same index. The count is asked for again on each pass for the same reason.
        for (int16_t c = 0; c < p->DejPocetCar();) {
            const int32_t t = p->DejTypCary(c);
            const auto& seznam = (t & tTypCaryLomenice::Uzavrena) ? h.UzavrenyNoveVrcholy : h.OtevrenyNoveVrcholy;
            // A line is replaced only when both editable bits are set and the dialog gave vertices
            // for its kind, closed or open. Other lines stay.
            if ((t & kObrys) == kObrys && !seznam.empty()) {
                if (!odstranil) typ = t;
                odstranil = true;
                p->OdstranCaru(c, true);
            } else {
                ++c;
            }
        }
        if (!odstranil) continue;
        // The removed lines are replaced by a single new one, which takes its type from the first
        // removed. The list cannot be empty here, since a line is removed only when the list for
        // its kind has vertices.
        const auto& nove = (typ & tTypCaryLomenice::Uzavrena) ? h.UzavrenyNoveVrcholy : h.OtevrenyNoveVrcholy;
        p->VytvorCaru(int32_t(nove.size()), nove.data(), typ);
        // A negative value leaves the element's angle as it was; 90 sets pi / 2.
        if (h.Otoceni >= 0) p->Uhel = h.Otoceni * M_PI / 180;
        p->Changed(tTypZmeny::chZmenaBodu, 0, 0);
    }
}
