/*
 * Runs the camera of an axonometric or perspective window: keys, wheel and scrolling change the
 * parameter object held in Okno.Info, and the next paint reads them from there. Axon() and Persp()
 * pick the branch in nearly every operation, and both give nullptr until VytvorPlatno3D has put
 * the parameters into their working type. Camera changes only ask the form for a repaint; Vykresli
 * then recomputes the parameters and the drawing target before it draws. Saving compares the live
 * record with the one noted at restoring, to decide which of them is written.
 */
#include "planview/view_3d.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "canvas/canvas_settings.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "document/project.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/saved_views.h"
#include "view3d/view_parameters.h"

namespace {

// Degrees in one radian; dividing an angle in degrees by it gives radians.
constexpr double kStupenRad = 57.295779513;

/// x wrapped into 0 <= x < 360.
double Uhel360(double x) {
    // Works for negative angles too: -30 gives 360 * (-0.0833 + 1) = 330.
    double u = 360 * (x / 360 - std::floor(x / 360));
    // For a tiny negative x the fraction rounds up to exactly 1, which would give 360 and break
    // the half-open range.
    if (u >= 360) u -= 360;
    return u;
}

}  // namespace

tPohled3D::tPohled3D(iProjektPohledu* aProjekt, tPrvky* aPrvky, tProjekt* aDokument)
    : tPohled(aProjekt, aPrvky), Dokument(aDokument) {}

tParAxonometrieObj* tPohled3D::Axon() {
    return dynamic_cast<tParAxonometrieObj*>(Okno.Info.fAxonometrie_ParAxonObj.get());
}

tParPerspektivaObj* tPohled3D::Persp() {
    return dynamic_cast<tParPerspektivaObj*>(Okno.Info.fPerspektiva_ParPerspObj.get());
}

void tPohled3D::NastavOkno_Axon(const tParAxonometrie0Obj* aPar) {
    Okno.Info.NastavAxonometrii(aPar ? aPar : &Dokument->LastAxonDataObj);
    VytvorPlatno3D();
}

void tPohled3D::NastavOkno_Persp(const tParPerspektiva0Obj* aPar) {
    Okno.Info.NastavPerspektivu(aPar ? aPar : &Dokument->LastPerspDataObj);
    VytvorPlatno3D();
}

void tPohled3D::VytvorPlatno3D() {
    tInfoOknaObj& i = Okno.Info;
    // Parameters that exist but fail the cast in Axon() are of the plain type, so a working object
    // takes over their values and replaces them. Later calls find the working type and skip this,
    // which lets every paint call the method.
    if (i.fTypOkna == tTypOkna::toAxonometrie && i.fAxonometrie_ParAxonObj && !Axon()) {
        auto p = std::make_unique<tParAxonometrieObj>();
        p->Assign(i.fAxonometrie_ParAxonObj.get());
        i.fAxonometrie_ParAxonObj = std::move(p);
    }
    if (i.fTypOkna == tTypOkna::toPerspektiva && i.fPerspektiva_ParPerspObj && !Persp()) {
        auto p = std::make_unique<tParPerspektivaObj>();
        p->Assign(i.fPerspektiva_ParPerspObj.get());
        i.fPerspektiva_ParPerspObj = std::move(p);
    }
    if (tParAxonometrieObj* a = Axon()) {
        // The window's scale wins over the one in the parameters, but a record without a positive
        // scale leaves theirs alone. It must be set before the recomputation that follows.
        if (Okno.Meritko > 0) a->SetMeritko(Okno.Meritko);
        PrepocitejAxon(*Dokument, *a);
        NastavPlatno3D(Platno, *a);
    } else if (tParPerspektivaObj* p = Persp()) {
        PrepocitejPerspektivu(*Dokument, *p);
        NastavPlatno3D(Platno, *p);
    }
}

// Turning alone would swing the picture about the plan origin, so the stored centre is turned
// along with it. StredY is foreshortened by the sine of the elevation: at 30 degrees a StredY of
// 10 stands for 20 in the plan, so it is stretched, rotated and shortened again.
void tPohled3D::OtocAxonometrii(double x, bool aRelativne) {
    tParAxonometrieObj* p = Axon();
    if (!p) return;
    const double s = std::sin(p->Nadhled() / kStupenRad);
    double cx = p->StredX, cy = p->StredY;
    // Below about 1.7 degrees of elevation the division would blow up, so StredY is neither
    // stretched nor, at the end, changed.
    if (s >= 0.03) cy /= s;
    const double u = aRelativne ? x : x - p->Otoceni;
    RotatePoint(cx, cy, -u / kStupenRad);
    if (s >= 0.03) cy *= s;
    // Ten extra turns keep the sum positive for fmod, which keeps the sign of its argument: 10 -
    // 40 + 3600 = 3570 gives 330.
    double novy = aRelativne ? p->Otoceni + x + 3600 : x + 3600;
    if (novy >= 360) novy = std::fmod(novy, 360);
    p->Otoceni = novy;
    p->StredX = cx;
    if (s >= 0.03) p->StredY = cy;
    p->RezZapnout = false;
}

bool tPohled3D::NaklopAxonometrii(double x) {
    tParAxonometrieObj* p = Axon();
    if (!p) return false;
    // From 85 a step of 10 stops at 90; another step up then returns false, and the caller skips
    // the repaint.
    const double n = std::clamp(p->Nadhled() + x, 0.0, 90.0);
    if (n == p->Nadhled()) return false;
    p->SetNadhled(n);
    p->RezZapnout = false;
    return true;
}

void tPohled3D::ProvedOtoceni(double aZmena) {
    if (tParPerspektivaObj* p = Persp()) p->Otoceni = Uhel360(p->Otoceni + aZmena);
}

bool tPohled3D::ZmenVyskuOka(double aKrok) {
    tParPerspektivaObj* p = Persp();
    if (!p) return false;
    const double v = std::clamp(p->StredZ + aKrok, 0.0, 200.0);
    if (v == p->StredZ) return false;
    p->StredZ = v;
    return true;
}

void tPohled3D::PosunZobrazeni(double dx, double dy) {
    if (tParPerspektivaObj* p = Persp()) {
        // Negating y before and after the rotation makes it run the opposite way. With Otoceni 0
        // the two negations cancel and the centre moves by exactly dx, dy.
        double x = dx, y = -dy;
        RotatePoint(x, y, p->Otoceni / kStupenRad);
        p->StredX += x;
        p->StredY -= y;
    } else if (tParAxonometrieObj* a = Axon()) {
        a->StredX += dx;
        a->StredY += dy;
        a->RezZapnout = false;
    }
    Ui->Invalidate();
}

void tPohled3D::CentrClick3D() {
    if (tParPerspektivaObj* p = Persp()) p->Vynuluj();
    if (tParAxonometrieObj* a = Axon()) a->Vynuluj();
    CentrClick();
    Ui->Invalidate();
}

bool tPohled3D::Klavesa3D(int aKlavesa, Qt::KeyboardModifiers aMod) {
    const Qt::KeyboardModifiers m = aMod & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool shift = m & Qt::ShiftModifier, ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
    // Degrees for the angles; the eye height uses a tenth of it, so 1 metre, or 0.1 with Shift.
    const double krok = shift ? 1 : 10;
    bool zmena = false;
    if (tParAxonometrieObj* a = Axon()) {
        (void)a;
        if (ctrl && !alt && (aKlavesa == Qt::Key_Right || aKlavesa == Qt::Key_Left)) {
            OtocAxonometrii(aKlavesa == Qt::Key_Right ? krok : -krok, true);
            zmena = true;
        } else if (!ctrl && !alt && (aKlavesa == Qt::Key_PageUp || aKlavesa == Qt::Key_PageDown)) {
            zmena = NaklopAxonometrii(aKlavesa == Qt::Key_PageUp ? krok : -krok);
        } else {
            return false;
        }
    } else if (tParPerspektivaObj* p = Persp()) {
        const bool nahoru = aKlavesa == Qt::Key_PageUp;
        if (ctrl && !alt && (aKlavesa == Qt::Key_Right || aKlavesa == Qt::Key_Left)) {
            // The turn shrinks with the field of view, so the picture moves by a similar share of
            // its width: 10 degrees at a field of 60, 5 at 30.
            ProvedOtoceni((aKlavesa == Qt::Key_Right ? krok : -krok) * p->ZornyUhel() / 60);
            zmena = true;
        } else if (aKlavesa == Qt::Key_PageUp || aKlavesa == Qt::Key_PageDown) {
            if (alt && !ctrl) {
                p->SetSklonPohledu(p->SklonPohledu() + (nahoru ? -krok : krok));
            } else if (ctrl && !alt) {
                p->SetHorizont(p->Horizont() + (nahoru ? -krok : krok));
            } else if (!ctrl && !alt) {
                // At the limit of the height the key still counts as used, but nothing is
                // repainted.
                if (!ZmenVyskuOka((nahoru ? krok : -krok) / 10)) return true;
            } else {
                return false;
            }
            zmena = true;
        } else if (!alt && aKlavesa == Qt::Key_Home && ctrl && !shift) {
            p->SetZornyUhel(60);
            zmena = true;
        } else if (!alt && !ctrl && (aKlavesa == Qt::Key_Home || aKlavesa == Qt::Key_End)) {
            p->SetZornyUhel(p->ZornyUhel() + (aKlavesa == Qt::Key_End ? krok : -krok));
            zmena = true;
        } else {
            return false;
        }
    } else {
        return false;
    }
    if (zmena) Ui->Invalidate();
    return true;
}

bool tPohled3D::Kolecko3D(int aDelta, Qt::KeyboardModifiers aMod) {
    if (ObsluhaAktivni()) return false;
    tParPerspektivaObj* p = Persp();
    if (!p) return false;
    if (aMod & Qt::ControlModifier) {
        // A delta of 120 narrows the field by 3 degrees; the floating division lets smaller deltas
        // count too.
        p->SetZornyUhel(p->ZornyUhel() - aDelta / 40.0);
        Ui->Invalidate();
        return true;
    }
    // A delta of 120 makes three calls, each scrolling a third of the bar's small step.
    const int n = aDelta / 40;
    for (int i = 0; i < std::abs(n); ++i) {
        if (aMod & Qt::ShiftModifier)
            ScrollBy(n > 0 ? -1 : 1, 0, 3);
        else
            ScrollBy(0, n > 0 ? -1 : 1, 3);
    }
    return true;
}

void tPohled3D::Vykresli(const QRect& aRect, int aHloubka, bool aSmiPrerusit, bool& aPrerusil) {
    VytvorPlatno3D();
    Platno.Projekt = Dokument;
    if (tParAxonometrieObj* a = Axon()) {
        const QScreen* obrazovka = QGuiApplication::primaryScreen();
        const int sirkaObrazovky = obrazovka ? std::max(1, obrazovka->size().width()) : 1920;
        // The picture's share of the monitor width: 960 pixels on a screen of 1920 give half of
        // SirkaMonitoru / 1000.
        const double sirkaM = NastaveniKresleni().SirkaMonitoru / 1000 * aRect.width() / sirkaObrazovky;
        Platno.Meritko = a->Meritko();
        Prekresli_GL_Axon(*Dokument, Platno, aRect, aRect, sirkaM, aRect, *a, aSmiPrerusit, aPrerusil, aHloubka,
                          nullptr, false);
    } else if (tParPerspektivaObj* p = Persp()) {
        Prekresli_GL_Persp(*Dokument, Platno, aRect, aRect, aRect, *p, aSmiPrerusit, aPrerusil, aHloubka, nullptr,
                           false);
    }
}

namespace {

QByteArray BajtyZaznamu(const tOkno& aOkno) {
    tMemoryStream m;
    aOkno.Put(m);
    return m.Data();
}

}  // namespace

void tPohled3D::ZapamatujObnoveny(const tOkno& aPrecteny) {
    fPrecteny = aPrecteny;
    // The kept copy must not point to a view; UlozDoZaznamu puts the target's own pointer back.
    fPrecteny->Pohled = nullptr;
    tOkno ted;
    // The base version is called directly, because the override could hand back a record
    // remembered earlier instead of the live state.
    tPohled::UlozDoZaznamu(ted);
    fPoObnoveni = BajtyZaznamu(ted);
}

void tPohled3D::UlozDoZaznamu(tOkno& aOkno) const {
    tPohled::UlozDoZaznamu(aOkno);
    // Equal bytes mean that the view is as it was after restoring, so the record as read replaces
    // the fresh one. A view changed and then brought back exactly also matches.
    if (fPrecteny && BajtyZaznamu(aOkno) == fPoObnoveni) {
        iKreslenyPohled* pohled = aOkno.Pohled;
        aOkno = *fPrecteny;
        aOkno.Pohled = pohled;
    }
}

void tPohled3D::UlozJakoPosledni() {
    if (const tParAxonometrieObj* a = Axon()) {
        Dokument->LastAxonDataObj.Assign(a);
        Dokument->LastPerspektiva = false;
    } else if (const tParPerspektivaObj* p = Persp()) {
        Dokument->LastPerspDataObj.Assign(p);
        Dokument->LastPerspektiva = true;
    }
}

// The form's call takes only the kind of window, so the camera travels through the project's last
// parameters and must be stored there first. A view of neither kind leaves the project untouched.
bool UkazPohled(tProjekt& aProjekt, tPohled& aOkno, const tUlozenyPohled& aPohled) {
    if (!aOkno.Ui) return false;
    const auto* p = dynamic_cast<const tPohledPerspektiva*>(&aPohled);
    const auto* a = dynamic_cast<const tPohledAxonometrie*>(&aPohled);
    if (p)
        aProjekt.LastPerspDataObj.Assign(&p->DataPohledu);
    else if (a)
        aProjekt.LastAxonDataObj.Assign(&a->DataPohledu);
    else
        return false;
    return aOkno.Ui->VytvorNoveOkno3D(p != nullptr);
}
