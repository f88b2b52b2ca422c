/*
 * Keeps two descriptions of one viewpoint in step: the plan position X, Y with the angle Uhel of
 * an arrow, and the camera set DataPohledu. While a handle is dragged, ZmenBodCary holds a
 * temporary turn that drawing and hit testing add to Uhel; ZmenilBod then folds it into Uhel and
 * clears it. Changed carries position and angle into the camera, or back out of it after a
 * property edit. Rendering copies the camera into a working object and passes that to Export_GL.
 * The list functions at the end work on PoradiVSeznamu, which is stored with the view.
 */
#include "view3d/saved_views.h"

#include <QCollator>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "document/project.h"
#include "elements/annotation/annotation_services.h"
#include "view3d/large_rendering.h"
#include "view3d/view_in_layout.h"
#include "view3d/view_parameters.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Radians to degrees, rounded to a thousandth: 1 rad is 57.29578 degrees and comes out as 57.296.
double StupneNaTisiciny(double aRad) { return std::nearbyint(aRad * 180 / kPi * 1000) / 1000; }

// Each instantiation is a plain function returning the base pointer, so one signature serves every
// class registered in InstalujPrvky3D.
template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}

}  // namespace

// ------------------------------------------------------------------ the base

void tUlozenyPohled::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    WriteStringToStream(s, Jmeno);
    s.WriteInt32(PoradiVSeznamu);
}

// Reads in the order Put writes; a field added to one must be added at the same place in the
// other. Records of version 4703 and earlier hold no list position, so PoradiVSeznamu keeps the
// value it had, 0 in a new object.
void tUlozenyPohled::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Jmeno = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    if (LoadedFileVersion() > 4703) PoradiVSeznamu = s.ReadInt32();
}

// The integer division plus one keeps the reduced side within the limit. In a preview 2500 gives
// 2500 / 1000 + 1 = 3, so 833 pixels are rendered; exactly 1000 still gives 1, while 1001 gives 2.
int tUlozenyPohled::FaktorZmenseni(int aDelsiStrana, bool aJenNahled) {
    const int limit = aJenNahled ? 1000 : 4000;
    return aDelsiStrana > limit ? aDelsiStrana / limit + 1 : 1;
}

void tUlozenyPohled::Tiskni(tPlatno& Kde, bool aBezPozadi, const QRect& aTotalRect, bool aDodrzetMeritkoAxon,
                            const tViditelnostVrstev* aViditelnostVrstev) {
    auto* projekt = dynamic_cast<tProjekt*>(Kde.Projekt ? Kde.Projekt : DejProjekt());
    if (!projekt || !Kde.UniCanvas || aTotalRect.width() <= 0 || aTotalRect.height() <= 0) return;
    const int k = FaktorZmenseni(std::max(aTotalRect.width(), aTotalRect.height()), Kde.JenNahled);
    // A very narrow rectangle could divide down to zero pixels, for example 3 / 5, so each side is
    // held at 1 or more.
    QImage obraz(std::max(1, aTotalRect.width() / k), std::max(1, aTotalRect.height() / k), QImage::Format_RGB32);
    if (obraz.isNull()) return;
    obraz.fill(Qt::white);
    // The paper width comes from the full device rectangle, not from the reduced picture, so the
    // scale of an axonometry does not depend on k. For example, 3000 pixels at 300 dpi are 254 mm.
    const double sirkaMm = aTotalRect.width() * 25.4 / std::max(1, Kde.dpiX);
    std::unique_ptr<tPar3D0Obj> kamera;
    bool perspektiva = false;
    // Kamera() gives only the base type, so the cast finds the kind of view. The stored set is
    // copied into a new camera object of the matching kind, and the rendering works on that copy;
    // a camera of neither kind prints nothing.
    if (const auto* p = dynamic_cast<const tParPerspektiva0Obj*>(&Kamera())) {
        auto c = std::make_unique<tParPerspektivaObj>();
        c->Assign(p);
        kamera = std::move(c);
        perspektiva = true;
    } else if (const auto* a = dynamic_cast<const tParAxonometrie0Obj*>(&Kamera())) {
        auto c = std::make_unique<tParAxonometrieObj>();
        c->Assign(a);
        kamera = std::move(c);
    }
    if (!kamera) return;
    Export_GL(*projekt, *kamera, obraz, SirkaModeluTisku(sirkaMm, aDodrzetMeritkoAxon), aBezPozadi, perspektiva,
              aViditelnostVrstev);
    Kde.UniCanvas->DrawBitmapDirect(&obraz, float(aTotalRect.left()), float(aTotalRect.top()),
                                    float(aTotalRect.width()), float(aTotalRect.height()), 0, 0, 0, obraz.width(),
                                    obraz.height());
}

// Returns the square of the distance to the nearest of the shaft and the two barbs; anything
// compared with it must be squared too, as the axonometric HowFar does. The barbs start at z1 and
// z2 because the head sits at the tip in a perspective but at the base point in an axonometry.
double tUlozenyPohled::SipkaHowFar(double ax, double ay) const {
    tVectorD2 s, h1, h2, z1, z2;
    SpocitejSipku(X, Y, 0, s, h1, h2, z1, z2);
    const double d = std::min({DistancePointToSegment(X, Y, s.X, s.Y, ax, ay, kSegmentBothEnds),
                               DistancePointToSegment(z1.X, z1.Y, h1.X, h1.Y, ax, ay, kSegmentBothEnds),
                               DistancePointToSegment(z2.X, z2.Y, h2.X, h2.Y, ax, ay, kSegmentBothEnds)});
    return d * d;
}

// ------------------------------------------------------------------ perspective

tPohledPerspektiva::tPohledPerspektiva(tProjektZaklad* pr) : tUlozenyPohled(pr) {
    Jmeno = QString::fromUtf8("Pohled v perspektivě");
}

void tPohledPerspektiva::Put(tStream& s) const {
    tUlozenyPohled::Put(s);
    DataPohledu.Put(s);
    s.WriteDouble(DelkaSipky);
}

void tPohledPerspektiva::Get(tStream& s) {
    tUlozenyPohled::Get(s);
    DataPohledu.Get(s, false);
    DelkaSipky = s.ReadDouble();
    // The saved Uhel already holds the whole turn, so a drag left over in this object must not be
    // added to it.
    x1 = y1 = Pomocneu1 = 0;
}

// A source of another class leaves the object untouched. The list position and the temporary drag
// values are not assigned here.
void tPohledPerspektiva::Assign(const tObjektQv* source) {
    const auto* t = dynamic_cast<const tPohledPerspektiva*>(source);
    if (!t) return;
    tPrvekPudorysu::Assign(source);
    Jmeno = t->Jmeno;
    DataPohledu.Assign(&t->DataPohledu);
    DelkaSipky = t->DelkaSipky;
}

// At a total angle of zero the arrow points along +Y, and a positive angle turns it
// counterclockwise: with t = pi/2 the tip lies at (a - DelkaSipky, b). The barbs run back from the
// tip, 30 degrees to either side of the shaft. They are a third of the arrow long but at most 1,
// so a length of 1.5 gives 0.5 and a length of 6 gives 1.
void tPohledPerspektiva::SpocitejSipku(double a, double b, double c, tVectorD2& T, tVectorD2& H1, tVectorD2& H2,
                                       tVectorD2& Z1, tVectorD2& Z2) const {
    const double t = Uhel + c + Pomocneu1;
    T = {a - DelkaSipky * std::sin(t), b + DelkaSipky * std::cos(t)};
    const double e = std::min(DelkaSipky / 3, 1.0);
    const double u = t + kPi;
    H1 = {T.X + e * -std::sin(u + kPi / 6), T.Y + e * std::cos(u + kPi / 6)};
    H2 = {T.X + e * -std::sin(u - kPi / 6), T.Y + e * std::cos(u - kPi / 6)};
    Z1 = Z2 = T;
}

void tPohledPerspektiva::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    UniBarvaBgra(Kde, 35, nullptr, 0);
    tVectorD2 T, H1, H2, Z1, Z2;
    // SpocitejSipku adds Uhel itself, so it is subtracted here and the arrow ends up at au plus
    // the temporary turn.
    SpocitejSipku(ax, ay, au - Uhel, T, H1, H2, Z1, Z2);
    cv.Line(ax, ay, T.X, T.Y);
    const tVectorD2 hrot[3] = {H1, T, H2};
    cv.PolyLine(hrot, 3);
    if (!Sel) return;
    {
        // The guard puts the solid pen back at the end of this block, before the base class draws
        // its part.
        const auto pero = qScopeGuard([&cv] { cv.XXPen.SetStyle(tRPen::psSolid); });
        cv.XXPen.SetStyle(tRPen::psDash);
        const double t = au + Pomocneu1, h = DataPohledu.ZornyUhel() / 2 * kPi / 180;
        const tVectorD2 kuzel[3] = {{ax - 1000 * std::sin(t + h), ay + 1000 * std::cos(t + h)},
                                    {ax, ay},
                                    {ax - 1000 * std::sin(t - h), ay + 1000 * std::cos(t - h)}};
        cv.Brush.SetStyle(tUniBrush::bsClear);
        cv.PolyLine(kuzel, 3);
        const double r = 0.67 * DelkaSipky;
        // The arc angles count from the +X axis while the arrow's zero is +Y, hence the added
        // quarter turn. The radius of 0.67 of the arrow puts the arc's ends on the two side
        // handles from DejBodCary.
        cv.Arc(ax, ay, r, r, t - h + kPi / 2, t + h + kPi / 2);
    }
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

double tPohledPerspektiva::HowFar(double ax, double ay) { return SipkaHowFar(ax, ay); }

// Gives the handles relative to the base point and without Uhel: 0 is the tip, 1 and 2 lie on the
// two edges of the viewing angle. The temporary turn is applied so that they follow the arrow
// during a drag. An index out of range returns a default tBodCary.
tBodCary tPohledPerspektiva::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    if (cara != 0 || poradi < 0 || poradi > 2) return b;
    b.kat = 1;
    double x = 0, y = poradi == 0 ? DelkaSipky : 0.67 * DelkaSipky;
    if (poradi > 0) RotatePoint(x, y, (poradi == 1 ? 1 : -1) * DataPohledu.ZornyUhel() / 2 * kPi / 180);
    RotatePoint(x, y, Pomocneu1);
    b.v = {x, y, 0};
    return b;
}

// NewV is in the same unrotated system as DejBodCary. Dragging the tip sets the length and a
// temporary turn, leaving Uhel alone until ZmenilBod. A side handle lies half the viewing angle
// from the axis, so its angle is doubled: 30 degrees off +Y sets a viewing angle of 60, on
// whichever side it lies.
void tPohledPerspektiva::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara != 0) return;
    if (Poradi == 0) {
        DelkaSipky = std::hypot(NewV.xx, NewV.yy);
        x1 = NewV.xx, y1 = NewV.yy;
        Pomocneu1 = NormalizeAngleRad(VectorAngle(y1, -x1));
    } else if (Poradi == 1 || Poradi == 2) {
        const double a = AngleBetweenVectors(NewV.xx, NewV.yy, 0, DelkaSipky);
        DataPohledu.SetZornyUhel(std::fabs(2 * a * 180 / kPi));
    }
}

// Only the tip leaves something to finish, since a side handle has already written its angle into
// the camera. Uhel has to take the turn before OtoceniZUhlu reads it, and x1, y1 may be cleared
// only after that, or the turn would be lost or counted twice.
bool tPohledPerspektiva::ZmenilBod(tPlatno*, int16_t, int32_t Bod) {
    if (Bod != 0) return false;
    Uhel = NormalizeAngleRad(VectorAngle(y1, -x1) + Uhel);
    OtoceniZUhlu();
    x1 = y1 = Pomocneu1 = 0;
    return false;
}

void tPohledPerspektiva::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    DelkaSipky *= aKoeficient;
}

uint16_t tPohledPerspektiva::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 12;
        info->KKat = 35;
        info->Info1 = Jmeno;
        info->Info2 =
            FormatujHodnoty("Výška pozorování %.2n, zorný úhel %.2n°", {DataPohledu.StredZ, DataPohledu.ZornyUhel()});
    }
    return kKodPohledPerspektiva;
}

// Uhel and the camera's Otoceni run in opposite senses, so Uhel = pi/2 becomes -90 degrees before
// normalising. Changed negates again on the way back.
void tPohledPerspektiva::OtoceniZUhlu() { DataPohledu.Otoceni = NormalizeAngleDeg(StupneNaTisiciny(-Uhel)); }

void tPohledPerspektiva::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
    switch (TypZmeny) {
        // A point drag needs only the position here, because ZmenilBod writes the turn into the
        // camera itself.
        case tTypZmeny::chNovy:
        case tTypZmeny::chPresun:
        case tTypZmeny::chPresunBodu: DataPohledu.StredX = X, DataPohledu.StredY = Y; break;
        case tTypZmeny::chRotace:
            DataPohledu.StredX = X, DataPohledu.StredY = Y;
            OtoceniZUhlu();
            break;
        // The one case in which the camera is the source and the plan element follows it.
        case tTypZmeny::chVlastnosti:
            X = DataPohledu.StredX, Y = DataPohledu.StredY;
            Uhel = NormalizeAngleRad(-DataPohledu.Otoceni * kPi / 180);
            break;
        default: break;
    }
}

void tPohledPerspektiva::Exportuj(tProjekt& aProjekt, QImage& aKam, bool aBezPozadi, bool, double,
                                  const tViditelnostVrstev* aViditelnostVrstev) {
    tParPerspektivaObj kamera;
    kamera.Assign(&DataPohledu);
    // A perspective has no printed scale, so the model width is passed as 0, the value its
    // SirkaModeluTisku also returns.
    Export_GL(aProjekt, kamera, aKam, 0, aBezPozadi, true, aViditelnostVrstev);
}

// ------------------------------------------------------------------ axonometry

tPohledAxonometrie::tPohledAxonometrie(tProjektZaklad* pr) : tUlozenyPohled(pr) {
    Jmeno = QString::fromUtf8("Pohled v axonometrii");
}

void tPohledAxonometrie::Put(tStream& s) const {
    tUlozenyPohled::Put(s);
    DataPohledu.Put(s);
    s.WriteDouble(DelkaSipky);
}

void tPohledAxonometrie::Get(tStream& s) {
    tUlozenyPohled::Get(s);
    DataPohledu.Get(s, false);
    DelkaSipky = s.ReadDouble();
    x1 = y1 = u1 = 0;
}

void tPohledAxonometrie::Assign(const tObjektQv* source) {
    const auto* t = dynamic_cast<const tPohledAxonometrie*>(source);
    if (!t) return;
    tPrvekPudorysu::Assign(source);
    Jmeno = t->Jmeno;
    DataPohledu.Assign(&t->DataPohledu);
    DelkaSipky = t->DelkaSipky;
}

// At a total angle of zero the shaft runs from the base point along -Y, opposite to the
// perspective arrow. T is the far end, and the head is drawn at the base point, so both barbs
// start there.
void tPohledAxonometrie::SpocitejSipku(double a, double b, double c, tVectorD2& T, tVectorD2& H1, tVectorD2& H2,
                                       tVectorD2& Z1, tVectorD2& Z2) const {
    const double t = Uhel + c + u1;
    T = {a + DelkaSipky * std::sin(t), b - DelkaSipky * std::cos(t)};
    const double e = std::min(DelkaSipky / 3, 1.0);
    H1 = {a + e * std::sin(t + kPi / 6), b - e * std::cos(t + kPi / 6)};
    H2 = {a + e * std::sin(t - kPi / 6), b - e * std::cos(t - kPi / 6)};
    Z1 = Z2 = {a, b};
}

std::vector<tVectorD2> tPohledAxonometrie::SpocitejCaryRezu(double a, double b, double c) const {
    if (!DataPohledu.RezZapnout) return {};
    const tBod& r0 = DataPohledu.Rez[0];
    const tBod& r1 = DataPohledu.Rez[1];
    std::vector<tVectorD2> P = {{r0.xx, r0.yy}, {r1.xx, r1.yy}};
    const double d = std::hypot(r1.xx - r0.xx, r1.yy - r0.yy);
    if (DataPohledu.RezDelka > 0 && DataPohledu.RezDelka < d / 2) {
        tVectorD2 p2 = P[0], p3 = P[1];
        MovePointAlongVector(r1.xx - r0.xx, r1.yy - r0.yy, p2.X, p2.Y, DataPohledu.RezDelka);
        MovePointAlongVector(r0.xx - r1.xx, r0.yy - r1.yy, p3.X, p3.Y, DataPohledu.RezDelka);
        P.push_back(p2);
        P.push_back(p3);
    }
    // Rez is stored relative to the base point and unrotated, so the points turn first and are
    // moved to the base point afterwards.
    for (tVectorD2& p : P) {
        RotatePoint(p.X, p.Y, Uhel + c + u1);
        p.X += a, p.Y += b;
    }
    return P;
}

void tPohledAxonometrie::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    UniBarvaBgra(Kde, 35, nullptr, 0);
    cv.Brush.SetStyle(tUniBrush::bsClear);
    // The circle's radius is a ninth of the arrow, capped at 1/3, a cap that the default length of
    // 3 just reaches.
    const double r = std::min(DelkaSipky / 9, 1.0 / 3);
    cv.Ellipse(ax - r, ay - r, ax + r, ay + r);
    tVectorD2 T, H1, H2, Z1, Z2;
    SpocitejSipku(ax, ay, au - Uhel, T, H1, H2, Z1, Z2);
    cv.Line(ax, ay, T.X, T.Y);
    const tVectorD2 hrot[3] = {H1, {ax, ay}, H2};
    cv.PolyLine(hrot, 3);
    const std::vector<tVectorD2> rez = SpocitejCaryRezu(ax, ay, au - Uhel);
    if (!rez.empty()) {
        const auto pero = qScopeGuard([&cv] { cv.XXPen.SetStyle(tRPen::psSolid); });
        cv.XXPen.SetStyle(tRPen::psDashDot);
        if (rez.size() == 4) {
            cv.Line(rez[0].X, rez[0].Y, rez[2].X, rez[2].Y);
            cv.Line(rez[1].X, rez[1].Y, rez[3].X, rez[3].Y);
        } else {
            cv.Line(rez[0].X, rez[0].Y, rez[1].X, rez[1].Y);
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// The section marks count as part of the element, so clicking one finds the view. Their distances
// are squared to match SipkaHowFar.
double tPohledAxonometrie::HowFar(double ax, double ay) {
    double d = SipkaHowFar(ax, ay);
    const std::vector<tVectorD2> rez = SpocitejCaryRezu(X, Y, 0);
    auto usecka = [&](const tVectorD2& a, const tVectorD2& b) {
        const double e = DistancePointToSegment(a.X, a.Y, b.X, b.Y, ax, ay, kSegmentBothEnds);
        d = std::min(d, e * e);
    };
    if (rez.size() == 4)
        usecka(rez[0], rez[2]), usecka(rez[1], rez[3]);
    else if (rez.size() == 2)
        usecka(rez[0], rez[1]);
    return d;
}

tBodCary tPohledAxonometrie::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    double x = 0, y = 0;
    if (cara == 0 && poradi == 0)
        y = -DelkaSipky;
    else if (cara == 1 && (poradi == 0 || poradi == 1))
        x = DataPohledu.Rez[poradi].xx, y = DataPohledu.Rez[poradi].yy;
    else
        return b;
    RotatePoint(x, y, u1);
    b.kat = 1;
    b.v = {x, y, 0};
    return b;
}

void tPohledAxonometrie::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara == 0 && Poradi == 0) {
        DelkaSipky = std::hypot(NewV.xx, NewV.yy);
        x1 = NewV.xx, y1 = NewV.yy;
        // The arrow rests along -Y, so a tip dragged to +X gives a temporary turn of +pi/2, which
        // SpocitejSipku adds to Uhel.
        u1 = NormalizeAngleRad(-VectorAngle(-y1, -x1));
    } else if (Cara == 1 && (Poradi == 0 || Poradi == 1)) {
        DataPohledu.Rez[Poradi] = {NewV.xx, NewV.yy};
    }
}

// Subtracting the angle here equals adding u1, which ZmenBodCary set to its negative. Section ends
// were already stored in Rez during the drag, so for them only the temporary values are cleared.
bool tPohledAxonometrie::ZmenilBod(tPlatno*, int16_t Cara, int32_t) {
    if (Cara == 0) {
        Uhel = NormalizeAngleRad(Uhel - VectorAngle(-y1, -x1));
        OtoceniZUhlu();
    }
    x1 = y1 = u1 = 0;
    return false;
}

void tPohledAxonometrie::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    DelkaSipky *= aKoeficient;
}

uint16_t tPohledAxonometrie::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 12;
        info->KKat = 35;
        info->Info1 = Jmeno;
        info->Info2 = FormatujHodnoty("Nadhled %.2n°, měřítko 1:%.0n", {DataPohledu.Nadhled(), DataPohledu.Meritko()});
    }
    return kKodPohledAxonometrie;
}

void tPohledAxonometrie::OtoceniZUhlu() { DataPohledu.Otoceni = NormalizeAngleDeg(StupneNaTisiciny(Uhel)); }

// Works from Uhel, not from the camera's Otoceni, so Uhel must be current before the call. With
// Uhel 0, an elevation of 30 degrees and Y = 10, StredY becomes 10 * 0.5 = 5.
void tPohledAxonometrie::StredZPolohy() {
    double x = X, y = Y;
    RotatePoint(x, y, -Uhel);
    DataPohledu.StredX = x;
    DataPohledu.StredY = y * std::sin(DataPohledu.Nadhled() * kPi / 180);
}

void tPohledAxonometrie::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
    switch (TypZmeny) {
        // A new view takes its angle from the camera, and does so first because StredZPolohy turns
        // the position by Uhel.
        case tTypZmeny::chNovy:
            Uhel = NormalizeAngleRad(DataPohledu.Otoceni * kPi / 180);
            StredZPolohy();
            break;
        case tTypZmeny::chPresun:
        case tTypZmeny::chPresunBodu: StredZPolohy(); break;
        case tTypZmeny::chRotace:
            OtoceniZUhlu();
            StredZPolohy();
            break;
        case tTypZmeny::chVlastnosti: {
            X = DataPohledu.StredX;
            Y = DataPohledu.StredY;
            Uhel = NormalizeAngleRad(DataPohledu.Otoceni * kPi / 180);
            if (u1 > 0.01) Y = DataPohledu.StredY / std::sin(u1 * kPi / 180);
            RotatePoint(X, Y, Uhel);
            u1 = 0;
            break;
        }
        default: break;
    }
}

double tPohledAxonometrie::SirkaModeluTisku(double aSirkaMm, bool aDodrzetMeritkoAxon) const {
    // Kept to its scale, the printed width at the view's scale; otherwise
    // the width the monitor shows at it, fitted to the picture.
    const double mm = aDodrzetMeritkoAxon ? aSirkaMm : NastaveniKresleni().SirkaMonitoru;
    // Millimetres on paper times the scale, divided by 1000, give metres in the model: 200 mm at
    // 1:500 show 100 m.
    return mm * DataPohledu.Meritko() / 1000;
}

void tPohledAxonometrie::Exportuj(tProjekt& aProjekt, QImage& aKam, bool aBezPozadi, bool aDodrzetMeritkoAxon,
                                  double aAbsSirkaMM, const tViditelnostVrstev* aViditelnostVrstev) {
    tParAxonometrieObj kamera;
    kamera.Assign(&DataPohledu);
    Export_GL(aProjekt, kamera, aKam, SirkaModeluTisku(aAbsSirkaMM, aDodrzetMeritkoAxon), aBezPozadi, false,
              aViditelnostVrstev);
}

// ------------------------------------------------------------------ the list

void InstalujPrvky3D() {
    // The codes registered for the two saved views are the ones their WhoAmI returns.
    RegisterElementFactory(kKodPohledPerspektiva, &Vytvor<tPohledPerspektiva>);
    RegisterElementFactory(kKodPohledAxonometrie, &Vytvor<tPohledAxonometrie>);
    RegisterElementFactory(kKodPohledVTisku, &Vytvor<tPohledVTisku>);
}

// The id settles equal positions, such as the zeros that new objects keep when read from files
// without a stored position.
void SeradPodlePoradi(std::vector<tUlozenyPohled*>& aSeznam) {
    std::stable_sort(aSeznam.begin(), aSeznam.end(), [](const tUlozenyPohled* a, const tUlozenyPohled* b) {
        if (a->PoradiVSeznamu != b->PoradiVSeznamu) return a->PoradiVSeznamu < b->PoradiVSeznamu;
        return a->IdPrvku() < b->IdPrvku();
    });
}

std::vector<tUlozenyPohled*> SeznamUlozenychPohledu(const tPrvky& aPrvky) {
    std::vector<tUlozenyPohled*> s;
    for (tObjektQv* p : aPrvky)
        if (auto* v = dynamic_cast<tUlozenyPohled*>(p)) s.push_back(v);
    SeradPodlePoradi(s);
    return s;
}

void PrecislujPohledy(std::vector<tUlozenyPohled*>& aSeznam) {
    for (size_t i = 0; i < aSeznam.size(); ++i) aSeznam[i]->PoradiVSeznamu = int32_t(i);
}

bool PosunPohled(std::vector<tUlozenyPohled*>& aSeznam, int aIndex, int aSmer) {
    const int cil = aIndex + aSmer;
    if (aIndex < 0 || aIndex >= int(aSeznam.size()) || cil < 0 || cil >= int(aSeznam.size())) return false;
    // Equal positions would make the swap below change nothing, so they first become 0, 1, 2 and
    // so on in the vector's current order; the caller must therefore pass the list already sorted.
    // The range check comes before this, so a refused move changes no view.
    PrecislujPohledy(aSeznam);
    std::swap(aSeznam[aIndex]->PoradiVSeznamu, aSeznam[cil]->PoradiVSeznamu);
    SeradPodlePoradi(aSeznam);
    return true;
}

// aKam is the index the view has afterwards. Moving 0 to 2 in A B C D removes A, leaving B C D,
// then inserts it at 2 for B C A D. The last index stays valid because it equals the size after
// the removal.
bool PresunPohled(std::vector<tUlozenyPohled*>& aSeznam, int aOdkud, int aKam) {
    const int n = int(aSeznam.size());
    if (aOdkud == aKam || aOdkud < 0 || aOdkud >= n || aKam < 0 || aKam >= n) return false;
    tUlozenyPohled* p = aSeznam[aOdkud];
    aSeznam.erase(aSeznam.begin() + aOdkud);
    aSeznam.insert(aSeznam.begin() + aKam, p);
    PrecislujPohledy(aSeznam);
    return true;
}

// Names that differ only in case compare as equal and keep their previous order, because the sort
// is stable.
void SeradPohledyAbecedne(std::vector<tUlozenyPohled*>& aSeznam) {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(aSeznam.begin(), aSeznam.end(), [&c](const tUlozenyPohled* a, const tUlozenyPohled* b) {
        if (a->Jmeno.isEmpty() != b->Jmeno.isEmpty()) return a->Jmeno.isEmpty();
        return c.compare(a->Jmeno, b->Jmeno) < 0;
    });
    PrecislujPohledy(aSeznam);
}
