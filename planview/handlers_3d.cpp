/*
 * Turns mouse drags in the 3D windows into changes of the axonometry or perspective parameters.
 * The turning handlers share one sequence: the first press stores start values through Zacatek,
 * Krok recomputes the view from them for the current point, and the release of the last button
 * calls Konec. The pan and zoom handlers only track the drag's points while a button is down and
 * change the view at the final release. The zoom lets temporary tZmenaMeritka objects fit its
 * rectangle and apply it.
 */
#include "planview/handlers_3d.h"

#include <algorithm>
#include <cmath>

#include "planview/view.h"

namespace {
constexpr double kPohyb = 1e-8;

// Compares each axis on its own; a difference within the tolerance counts as no movement, so a
// repeated event costs no recalculation.
bool Lisi(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) > kPohyb || std::fabs(y1 - y2) > kPohyb;
}

// Both accessors return a pointer the window keeps owning, null when it has no such parameters;
// callers must test it.
tParAxonometrie0Obj* Axonometrie(tPohled& o) { return o.Okno.Info.fAxonometrie_ParAxonObj.get(); }
tParPerspektiva0Obj* Perspektiva(tPohled& o) { return o.Okno.Info.fPerspektiva_ParPerspObj.get(); }

void PridejTlacitko(tObsluha& h, Qt::MouseButton b) {
    h.AktButtons |= b;
    h.Aktivni = true;
    h.Stav = tStavObsluhy::Tahne;
}

/// Removes the button; true when it was the last one.
bool OdeberTlacitko(tObsluha& h, Qt::MouseButton b) {
    h.AktButtons &= ~Qt::MouseButtons(b);
    return h.AktButtons == Qt::NoButton;
}

void Ukonci(tObsluha& h) {
    h.Aktivni = false;
    h.Stav = tStavObsluhy::Hotovo;
    h.Rodic->Ui->Invalidate();
}
}  // namespace

// -------------------------------------------------------------- axonometry

tObsluhaClassFn ObsluhaAxonometriePodleNastaveni(int aLeve3D) {
    switch (aLeve3D) {
        case 1: return &tZmenaMeritkaAxonometrie::Vytvor;
        case 2: return &tPosunVykresuAxonometrie::Vytvor;
        default: return &tOtaceniAxonometrie::Vytvor;
    }
}

void tObsluhaOtaceni3D::MouseDown(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) {
    if (AktButtons == Qt::NoButton) {
        // Only the first button sets the start. A second one pressed during the drag joins
        // AktButtons but changes neither the start values nor the perspective's mode.
        PrvneX = aX;
        PrvneY = aY;
        Zacatek(aButton, aShift);
    }
    PridejTlacitko(*this, aButton);
    Krok(std::nearbyint(aX), std::nearbyint(aY));
}

void tObsluhaOtaceni3D::MouseMove(Qt::KeyboardModifiers, double aX, double aY) {
    if (AktButtons == Qt::NoButton || !Lisi(aX, aY, LastX, LastY)) return;
    Krok(aX, aY);
}

void tObsluhaOtaceni3D::MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers, double aX, double aY) {
    // The button goes first so that the last release is recognised, yet Krok still runs for the
    // release point before the handler is marked finished.
    const bool posledni = OdeberTlacitko(*this, aButton);
    Krok(aX, aY);
    if (!posledni) return;
    Ukonci(*this);
    Konec();
}

// Runs at the start of every Krok, so a resized paint box is followed during the drag. The halves
// are whole pixels: a box under 2 pixels gives 0, which is why Krok tests them before dividing by
// them.
void tObsluhaOtaceni3D::NovyBod(double a, double b) {
    iStredX = Rodic->SirkaPx / 2;
    iStredY = Rodic->VyskaPx / 2;
    LastX = a;
    LastY = b;
}

void tOtaceniAxonometrie::Zacatek(Qt::MouseButton, Qt::KeyboardModifiers) {
    if (const tParAxonometrie0Obj* p = Axonometrie(*Rodic)) {
        PrvneOtoceni = p->Otoceni;
        PrvneNadhled = p->Nadhled();
    }
}

void tOtaceniAxonometrie::Konec() {
    if (tParAxonometrie0Obj* p = Axonometrie(*Rodic)) p->RezZapnout = false;
}

// In a box of 800 by 600 pixels the halves are 400 and 300: dragging 200 to the right adds 200 *
// 234 / 400 = 117 degrees of turn, dragging 100 up adds 100 * 90 / 300 = 30 of tilt.
void tOtaceniAxonometrie::Krok(double a, double b) {
    NovyBod(a, b);
    tParAxonometrie0Obj* p = Axonometrie(*Rodic);
    if (!p || iStredX == 0 || iStredY == 0) return;
    p->SetNadhled(PrvneNadhled + (PrvneY - LastY) * 90 / iStredY);
    Rodic->OtocAxonometrii((LastX - PrvneX) * 234 / iStredX + PrvneOtoceni);
}

void tPosunVykresuAxonometrie::Bod(double aX, double aY) {
    if (Lisi(aX, aY, LastX, LastY)) {
        LastX = aX;
        LastY = aY;
    }
}

void tPosunVykresuAxonometrie::MouseDown(Qt::MouseButton aButton, Qt::KeyboardModifiers, double aX, double aY) {
    if (AktButtons == Qt::NoButton) {
        PrvneX = LastX = aX;
        PrvneY = LastY = aY;
    }
    PridejTlacitko(*this, aButton);
    Bod(aX, aY);
    Rodic->Ui->Invalidate();
}

void tPosunVykresuAxonometrie::MouseMove(Qt::KeyboardModifiers, double aX, double aY) {
    if (AktButtons == Qt::NoButton || !Lisi(aX, aY, LastX, LastY)) return;
    Bod(aX, aY);
    Rodic->Ui->Invalidate();
}

void tPosunVykresuAxonometrie::MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX,
                                       double aY) {
    tObsluha::MouseUp(aButton, aShift, aX, aY);
    // A release with another button still held, or a click without movement, leaves the view's
    // centre as it was.
    if (Aktivni || !Lisi(LastX, LastY, PrvneX, PrvneY)) return;
    if (tParAxonometrie0Obj* p = Axonometrie(*Rodic)) {
        // The centre moves against the drag, so the drawing follows the mouse: from x = 10 to x =
        // 14, StredX drops by 4.
        p->StredX += PrvneX - LastX;
        p->StredY += PrvneY - LastY;
        p->RezZapnout = false;
    }
    // The shift is now in the centre; closing the drag to zero length keeps it from counting
    // twice.
    LastX = PrvneX;
    LastY = PrvneY;
    Rodic->NastavPosuvnikyPodlePosunuti();
    Rodic->PrepocitejPlatno(false);
    Rodic->Ui->Invalidate();
}

void tZmenaMeritkaAxonometrie::Bod(double aX, double aY) {
    // The rectangle keeps the paint box's proportions, as the plan's zoom does.
    tZmenaMeritka z(*Rodic);
    // The start corner must be copied before NoveSouradnice, which measures the rectangle from it.
    z.PrvneX = PrvneX;
    z.PrvneY = PrvneY;
    z.NoveSouradnice(aX, aY);
    LastX = z.LastX;
    LastY = z.LastY;
}

void tZmenaMeritkaAxonometrie::MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX,
                                       double aY) {
    // Calls the base handler directly, not the pan's MouseUp, which would shift the centre by the
    // rectangle's size and collapse the rectangle before it is applied.
    tObsluha::MouseUp(aButton, aShift, aX, aY);
    if (Aktivni) return;
    tZmenaMeritka z(*Rodic);
    z.PrvneX = PrvneX;
    z.PrvneY = PrvneY;
    z.LastX = LastX;
    z.LastY = LastY;
    z.Uplatni();
    Rodic->Prekresli();
}

// ------------------------------------------------------------- perspective

tOtaceniPerspektiva::tOtaceniPerspektiva(tPohled& aRodic)
    : tObsluhaOtaceni3D(aRodic), OrigParametry(std::make_unique<tParPerspektiva0Obj>()) {}

void tOtaceniPerspektiva::Zacatek(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift) {
    // A copy, not a pointer: Krok writes to the live parameters while it keeps reading the values
    // at the press.
    if (const tParPerspektiva0Obj* p = Perspektiva(*Rodic)) OrigParametry->Assign(p);
    const bool ctrl = aShift & Qt::ControlModifier;
    const bool prave = aButton == Qt::RightButton;
    // The mode is fixed for the whole drag, so letting go of Ctrl midway changes nothing. Any
    // button other than the right one acts as the left.
    Typ = prave ? (ctrl ? tTypOtaceniPerspektivy::topHorizont : tTypOtaceniPerspektivy::topVyskaPozorovani)
                : (ctrl ? tTypOtaceniPerspektivy::topSklonPohledu : tTypOtaceniPerspektivy::topSmerPohledu);
}

void tOtaceniPerspektiva::Konec() { Rodic->Ui->NastavKurzor(tKurzor::Vychozi); }

void tOtaceniPerspektiva::Krok(double a, double b) {
    NovyBod(a, b);
    tParPerspektiva0Obj* p = Perspektiva(*Rodic);
    if (!p || iStredX == 0 || iStredY == 0) return;
    const tParPerspektiva0Obj& o = *OrigParametry;
    switch (Typ) {
        case tTypOtaceniPerspektivy::topSmerPohledu: {
            // Measured from the box's centre, not from the press, so a click off centre already
            // turns the view. With 800 pixels and an angle of 60, x = 600 gives 200 * 60 / 800 =
            // 15 degrees.
            ZmenaOtoceni = (LastX - iStredX) * o.ZornyUhel() / Rodic->SirkaPx;
            if (ZmenaOtoceni > 180) ZmenaOtoceni -= 360;
            const double v = o.Otoceni + ZmenaOtoceni;
            // Wraps the angle into 0 up to 360: 370 becomes 10, and -30 stays -30 after trunc,
            // then becomes 330.
            double u = (v / 360 - std::trunc(v / 360)) * 360;
            if (u < 0) u += 360;
            p->Otoceni = u;
            break;
        }
        case tTypOtaceniPerspektivy::topVyskaPozorovani:
            // Also measured from the centre: the top edge raises the eye by 5, the bottom edge
            // lowers it by 5, but never below zero.
            ZmenaVysky = (iStredY - LastY) * 5 / iStredY;
            p->StredZ = std::max(0.0, o.StredZ + ZmenaVysky);
            break;
        case tTypOtaceniPerspektivy::topSklonPohledu:
            // This one counts from the press point, so a press alone leaves the tilt nearly
            // unchanged.
            ZmenaSklonu = (LastY - PrvneY) * 45 / iStredY;
            p->SetSklonPohledu(o.SklonPohledu() + ZmenaSklonu);
            break;
        // Absolute, with no start value: the top edge gives 0, the middle 50 and the bottom about
        // 100.
        case tTypOtaceniPerspektivy::topHorizont: p->SetHorizont(LastY * 50 / iStredY); break;
    }
}
