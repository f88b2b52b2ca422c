#include "document/commands/transform_dialogs.h"

#include <QScopeGuard>
#include <cmath>

#include "document/attached_dxf_list.h"
#include "document/commands/command_support.h"
#include "document/element_types.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "platform/user_interaction.h"

namespace {

/// The frame of the move, rotate and resize dialogs: a selection (else the
/// warning), the dialog's values, then the hourglass, one undo step and the
/// change, with the redraw also when the change fails part-way.
template <class H, class F>
void TransformaceVyberu(tProjekt& P, iOknoProjektu* okno,
                        bool (iDialogyPrikazu::*aDialog)(tProjekt&, const tPrvky&, H&), tCastiObrazu aOd, F&& aProved) {
    if (BezVyberu(P.Vyber)) return;
    H h;
    if (!(DialogyPrikazu().*aDialog)(P, P.Vyber, h)) return;
    const auto prekresli = PrekresliNakonec(okno, aOd);
    const tWaitCursor cekani;
    P.BackupVyberu(okno);
    P.SetZmeneno(true);
    aProved(h);
}

}  // namespace

void ZmenVelikostPrvku(tProjekt& P, iOknoProjektu* okno) {
    if (Je3D(okno) || P.Vyber.Count() == 0) return;
    double procent = 100;
    if (!DialogyPrikazu().ZmenaVelikosti(procent) || procent == 100) return;
    const auto prekresli = PrekresliNakonec(okno, tCastiObrazu::coPrvkyVybrane);
    P.BackupVyberu(okno);
    for (tObjektQv* p : P.Vyber)
        if (dynamic_cast<tPrvekPudorysu*>(p)) p->ZmenVelikost(procent / 100, false);
    P.SetZmeneno(true);
    P.ObnovStatus();
}

void ZmenaVelikostiPrvku(tProjekt& P, iOknoProjektu* Okno) {
    TransformaceVyberu(P, Okno, &iDialogyPrikazu::ZmenaVelikostiPrvku, tCastiObrazu::coPrvkyVybrane,
                       [&](const auto& h) {
                           for (tObjektQv* p : P.Vyber) p->ZmenVelikost(h.Koeficient, true);
                           for (tObjektQv* p : P.Vyber) p->Changed(tTypZmeny::chPresun, 0, 0);
                           if (h.ZmenaVelikostiDxf)
                               for (int i = 0; i < P.PripojeneDXF.Count(); ++i) {
                                   tDxfZobrazeni& z = P.PripojeneDXF.GetItem(i)->pZobrazeni;
                                   z.Delitel /= h.Koeficient;
                                   z.PosunX *= h.Koeficient;
                                   z.PosunY *= h.Koeficient;
                                   z.PosunZ *= h.Koeficient;
                               }
                           if (h.ZmenaVelikostiTeren)
                               for (tObjektQv* t : P.Teren) TerenyPrikazu().ZmenaVelikostiCelyTeren0(t, h.Koeficient);
                       });
}

void PosunPrvku(tProjekt& P, iOknoProjektu* Okno) {
    TransformaceVyberu(P, Okno, &iDialogyPrikazu::PosunPrvku, tCastiObrazu::coPozadi, [&](const auto& h) {
        for (tObjektQv* p : P.Vyber) p->Move(p->GetX() + h.PosunX, p->GetY() + h.PosunY);
        for (tObjektQv* p : P.Vyber) p->Changed(tTypZmeny::chPresun, 0, 0);
        if (h.PosunoutDxf)
            for (int i = 0; i < P.PripojeneDXF.Count(); ++i) {
                tDxfZobrazeni& z = P.PripojeneDXF.GetItem(i)->pZobrazeni;
                z.PosunX -= h.PosunX;
                z.PosunY -= h.PosunY;
            }
        if (h.PosunoutTeren)
            for (tObjektQv* t : P.Teren) TerenyPrikazu().PosunCelyTeren0(t, h.PosunX, h.PosunY);
    });
}

void OtoceniPrvku(tProjekt& P, iOknoProjektu* Okno) {
    TransformaceVyberu(P, Okno, &iDialogyPrikazu::OtoceniPrvku, tCastiObrazu::coPrvkyVybrane, [&](const auto& h) {
        const double uhel = h.UhelStupnu * 0.017453292519943295;
        for (tObjektQv* p : P.Vyber)
            if (p->WhoAmI(nullptr, &P) != kKodPripojenaMapa) p->XXRotate(h.StredX, h.StredY, uhel, false);
        for (tObjektQv* p : P.Vyber) p->Changed(tTypZmeny::chRotace, 0, 0);
        if (h.OtocitTeren)
            for (tObjektQv* t : P.Teren) TerenyPrikazu().OtocCelyTeren0(t, h.StredX, h.StredY, uhel);
    });
}

void MnohoUhelnik(tProjekt& P, iOknoProjektu* okno) {
    if (P.Vyber.Count() == 0) return;
    const auto prekresli = PrekresliNakonec(okno, tCastiObrazu::coPrvkyVybrane);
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
        for (int16_t c = 0; c < p->DejPocetCar();) {
            const int32_t t = p->DejTypCary(c);
            const auto& seznam = (t & tTypCaryLomenice::Uzavrena) ? h.UzavrenyNoveVrcholy : h.OtevrenyNoveVrcholy;
            if ((t & kObrys) == kObrys && !seznam.empty()) {
                if (!odstranil) typ = t;
                odstranil = true;
                p->OdstranCaru(c, true);
            } else {
                ++c;
            }
        }
        if (!odstranil) continue;
        const auto& nove = (typ & tTypCaryLomenice::Uzavrena) ? h.UzavrenyNoveVrcholy : h.OtevrenyNoveVrcholy;
        p->VytvorCaru(int32_t(nove.size()), nove.data(), typ);
        if (h.Otoceni >= 0) p->Uhel = h.Otoceni * M_PI / 180;
        p->Changed(tTypZmeny::chZmenaBodu, 0, 0);
    }
}
