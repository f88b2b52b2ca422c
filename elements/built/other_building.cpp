#include "elements/built/other_building.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/shape_drawing.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_hatching.h"
#include "document/import_info.h"
#include "elements/built/wall_objects.h"

namespace {

std::unique_ptr<tMaterial> Barva(uint8_t b) {
    auto m = std::make_unique<tMaterial>();
    m->SetBarva(b, 0, 0);
    return m;
}

}  // namespace

// The owned objects are created here and the other methods dereference them without a check, so
// none of these pointers may be left empty. A null project is accepted: Get builds such an object
// just to read the default sizes.
tJinaStavba::tJinaStavba(tProjektZaklad* pr)
    : tPrvekPudorysu(pr),
      MaterialSten(Barva(7)),
      MaterialStrechy(Barva(3)),
      MaterialPodbiti(Barva(8)),
      MaterialPodlahy(Barva(7)),
      ObjektyNaZdi(std::make_unique<tObjektyNaZdi>()),
      Srafovani(std::make_unique<tSrafovaniVPudoryseObj>()) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
tJinaStavba::~tJinaStavba() = default;

// Writes the newest layout without a version mark of its own. A new field belongs at the end, with
// a matching version condition in Get, otherwise everything after it is read shifted.
void tJinaStavba::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    for (double d : {Delka, Sirka, Vyska1, Vyska2, SirkaOkna}) s.WriteDouble(d);
    MaterialSten->Put(s);
    MaterialStrechy->Put(s);
    s.WriteByte(Typ);
    ObjektyNaZdi->Put(s);
    for (double d : {PresahPodelny1, PresahPodelny2, Presah1, Presah2}) s.WriteDouble(d);
    MaterialPodbiti->Put(s);
    s.WriteDouble(TloustkaStrechy);
    MaterialPodlahy->Put(s);
    s.WriteBool(ZobrazitPresahVPudorysu);
    Srafovani->Put(s);
}

// Each version condition guards a block that older files do not contain. A skipped block consumes
// nothing from the stream and leaves its fields at the value they had before the call.
void tJinaStavba::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const uint16_t v = LoadedFileVersion();
    // a size that is not a number or beyond any building takes its default
    const tJinaStavba vychozi(nullptr);
    // The order is that of the stream, length before width. The old import below reads width
    // first, so the two lists can't be shared.
    for (auto [d, b] : {std::pair{&Delka, vychozi.Delka},
                        {&Sirka, vychozi.Sirka},
                        {&Vyska1, vychozi.Vyska1},
                        {&Vyska2, vychozi.Vyska2},
                        {&SirkaOkna, vychozi.SirkaOkna}})
        *d = ReadSizeOr(s, b);
    if (v >= 3341) {
        MaterialSten->Get(s);
        MaterialStrechy->Get(s);
    } else {
        // Before version 3341 a material was a single colour byte, so just two bytes are consumed
        // here.
        MaterialSten->SetBarva(s.ReadByte(), 0, 0);
        MaterialStrechy->SetBarva(s.ReadByte(), 0, 0);
    }
    Typ = s.ReadByte();
    if (v >= 3531) ObjektyNaZdi->Get(s);
    if (v >= 3634) {
        PresahPodelny1 = ReadSizeOr(s, vychozi.PresahPodelny1);
        // Files older than 6233 hold one longitudinal overhang for both ends. A stored 0.3 then
        // gives 0.3 at either end, and no second value is read, which would otherwise swallow
        // Presah1.
        PresahPodelny2 = v >= 6233 ? ReadSizeOr(s, vychozi.PresahPodelny2) : PresahPodelny1;
        Presah1 = ReadSizeOr(s, vychozi.Presah1);
        Presah2 = ReadSizeOr(s, vychozi.Presah2);
    }
    if (v >= 4110) {
        MaterialPodbiti->Get(s);
        TloustkaStrechy = ReadSizeOr(s, vychozi.TloustkaStrechy);
    }
    if (v >= 4672) MaterialPodlahy->Get(s);
    if (v >= 4695) ZobrazitPresahVPudorysu = s.ReadBool();
    if (v >= 6232) Srafovani->Get(s);
}

void tJinaStavba::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // The old format stores whole degrees turning the other way: 90 becomes -pi/2.
    Uhel = -s.ReadInt16() * M_PI / 180;
    // These two values are not used, but they must be consumed to reach the sizes behind them.
    s.ReadInt16();
    s.ReadInt16();
    for (double* d : {&Sirka, &Delka, &Vyska1, &Vyska2, &SirkaOkna}) *d = ii.Souradnice(s.ReadInt16());
    MaterialSten->SetBarva(s.ReadByte(), 0, 0);
    MaterialStrechy->SetBarva(s.ReadByte(), 0, 0);
    Typ = s.ReadByte();
    // From this version on one more value follows the kind; it is read to leave the stream at the
    // end of the record.
    if (ii.OpeningVer >= 130) s.ReadInt16();
}

// The type is checked before the base call, so a source of another kind changes nothing at all,
// not even the position. Materials, wall objects and hatching are assigned into the objects
// already owned here; the pointers themselves are not exchanged.
void tJinaStavba::Assign(const tObjektQv* source) {
    const auto* j = dynamic_cast<const tJinaStavba*>(source);
    if (!j) return;
    tPrvekPudorysu::Assign(source);
    Sirka = j->Sirka, Delka = j->Delka, Vyska1 = j->Vyska1, Vyska2 = j->Vyska2, SirkaOkna = j->SirkaOkna;
    MaterialSten->Assign(j->MaterialSten.get());
    MaterialStrechy->Assign(j->MaterialStrechy.get());
    MaterialPodbiti->Assign(j->MaterialPodbiti.get());
    MaterialPodlahy->Assign(j->MaterialPodlahy.get());
    TloustkaStrechy = j->TloustkaStrechy, Typ = j->Typ;
    ObjektyNaZdi->KopirujOd(*j->ObjektyNaZdi);
    PresahPodelny1 = j->PresahPodelny1, PresahPodelny2 = j->PresahPodelny2;
    Presah1 = j->Presah1, Presah2 = j->Presah2;
    ZobrazitPresahVPudorysu = j->ZobrazitPresahVPudorysu;
    Srafovani->Assign(j->Srafovani.get());
}

void tJinaStavba::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tPrvekPudorysu::DejExterniTextury(PouziteExtTextury);
    // The base class is called with the null pointer too; the check is needed here because the
    // calls below take a reference.
    if (!PouziteExtTextury) return;
    tMaterial::PridejPouziteExtTextury(
        {MaterialSten.get(), MaterialStrechy.get(), MaterialPodbiti.get(), MaterialPodlahy.get()}, *PouziteExtTextury);
    ObjektyNaZdi->DejExterniTextury(*PouziteExtTextury);
}

// With a null info it just returns the element code. For the default 1.5 by 6 the second text
// gives an area of 9 and a perimeter of 15.
uint16_t tJinaStavba::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 5;
        info->KKat = 42;
        const QLocale l;
        const auto f = [&l](double d) { return l.toString(d, 'f', 2); };
        info->Info1 =
            QString::fromUtf8("Délka %1, šířka %2, výšky %3 a %4").arg(f(Delka), f(Sirka), f(Vyska1), f(Vyska2));
        info->Info2 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {Sirka * Delka}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {2 * (Sirka + Delka)});
    }
    return kKodJinaStavba;
}

// Corners run from (-x, +y) through (+x, +y) and (+x, -y) to (-x, -y). Side i goes from corner i
// to corner i + 1, so sides 0 and 2 are the gables across the width and 1 and 3 run along the
// length.
tBodCary tJinaStavba::DejBodCary(int16_t Cara, int32_t Poradi) const {
    const double sx = Sirka / 2, sy = Delka / 2;
    const double x[4] = {-sx, sx, sx, -sx}, y[4] = {sy, sy, -sy, -sy};
    // An index outside 0 to 3 gives the nearest valid corner instead of reading past the arrays.
    const int32_t i = std::clamp(Poradi, 0, 3);
    tBodCary b;
    b.v = {x[i], y[i], 0};
    b.kat = Cara == 0 ? 1 : 2;
    if (Cara == 1 && Typ != 2) {
        const double dx[4] = {-Presah1, Presah2, Presah2, -Presah1};
        const double dy[4] = {PresahPodelny2, PresahPodelny2, -PresahPodelny1, -PresahPodelny1};
        b.v.xx += dx[i];
        b.v.yy += dy[i];
    }
    return b;
}

// Resizes by a dragged corner while the opposite corner stays put in the plan. NewV is expected in
// the element's frame. Since the element is centred on its position, the centre has to move by
// half of the change in size.
void tJinaStavba::ZmenBodCary(int16_t, int32_t Poradi, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Poradi < 0 || Poradi > 3) return;
    double px = 0, py = 0;
    if (Poradi == 1 || Poradi == 2) {
        // With a width of 1.5 and corner 1 dragged to x = 1, n is 1.75 and the centre shifts by
        // 0.125, so the left edge stays at 0.125 - 0.875 = -0.75. The lower bound keeps the width
        // positive when the corner is dragged past the opposite edge. The shift must be computed
        // before Sirka is overwritten.
        const double n = std::max(0.01, NewV.xx + Sirka / 2);
        px = (n - Sirka) / 2;
        Sirka = n;
    } else {
        const double n = std::max(0.01, Sirka / 2 - NewV.xx);
        px = (Sirka - n) / 2;
        Sirka = n;
    }
    if (Poradi == 0 || Poradi == 1) {
        const double n = std::max(0.01, NewV.yy + Delka / 2);
        py = (n - Delka) / 2;
        Delka = n;
    } else {
        const double n = std::max(0.01, Delka / 2 - NewV.yy);
        py = (Delka - n) / 2;
        Delka = n;
    }
    // The shift was found in the element's frame, while X and Y are plan coordinates, so it is
    // turned first.
    RotatePoint(px, py, Uhel);
    X += px;
    Y += py;
}

// Returns a squared distance, the smallest of those to the centre and to the edges of the walls
// and the roof. For the default size, unturned and without overhangs, the point 2 m above the
// centre gives min(4, 1, 0.5625) = 0.5625.
double tJinaStavba::HowFar(double ax, double ay) {
    double x = ax - X, y = ay - Y;
    double d = x * x + y * y;
    // The point is turned back instead of turning every corner; distances are the same either way.
    RotatePoint(x, y, -Uhel);
    for (int16_t c = 0; c < DejPocetCar(); ++c)
        for (int32_t i = 0; i < 4; ++i) {
            const tVrchol a = DejBodCary(c, i).v, b = DejBodCary(c, (i + 1) % 4).v;
            const double e = DistancePointToSegment(a.xx, a.yy, b.xx, b.yy, x, y, kSegmentBothEnds);
            d = std::min(d, e * e);
        }
    return d;
}

void tJinaStavba::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    // Both lines are included, so the envelope covers the overhangs as well as the walls.
    for (int16_t c = 0; c < DejPocetCar(); ++c)
        for (int32_t i = 0; i < 4; ++i) {
            double x = DejBodCary(c, i).v.xx, y = DejBodCary(c, i).v.yy;
            RotatePoint(x, y, Uhel);
            Obalka.ZvetsiOBod(X + x, Y + y);
        }
}

// The order differs from DejBodCary: corner 0 here is corner 3 there, and 1, 2, 3 here are 0, 1, 2
// there. Indices must not be mixed between the two.
std::array<tBod, 4> tJinaStavba::DejRohy(bool OdNuly, bool VcetneOtoceni) const {
    const double cx = OdNuly ? 0 : X, cy = OdNuly ? 0 : Y, sx = Sirka / 2, sy = Delka / 2;
    std::array<tBod, 4> r = {tBod{cx - sx, cy - sy}, {cx - sx, cy + sy}, {cx + sx, cy + sy}, {cx + sx, cy - sy}};
    if (VcetneOtoceni && Uhel != 0)
        for (tBod& b : r) RotatePointAround(cx, cy, b.xx, b.yy, Uhel);
    return r;
}

// Expects the corner order of DejRohy. The directions are taken from the corners themselves, so it
// works for turned and unturned corners alike.
void tJinaStavba::PosunRohyDlePresahu(std::array<tBod, 4>& c) const {
    if (Typ == 2) return;
    // corners i and j move along c[i] - c[k] and c[j] - c[l] by p1, corners k and l back by p2
    const auto posun = [&c](size_t i, size_t j, size_t k, size_t l, double p1, double p2) {
        // Both directions are taken before a corner moves, and p2 goes against them, so the two
        // opposite sides move apart.
        const double ax = c[i].xx - c[k].xx, ay = c[i].yy - c[k].yy, bx = c[j].xx - c[l].xx, by = c[j].yy - c[l].yy;
        if (p1 > 0) {
            MovePointAlongVector(ax, ay, c[i].xx, c[i].yy, p1);
            MovePointAlongVector(bx, by, c[j].xx, c[j].yy, p1);
        }
        if (p2 > 0) {
            MovePointAlongVector(ax, ay, c[k].xx, c[k].yy, -p2);
            MovePointAlongVector(bx, by, c[l].xx, c[l].yy, -p2);
        }
    };
    // First the -x side (0, 1) and the +x side (3, 2), then the -y side (0, 3) and the +y side (1,
    // 2). Moving two corners of a side equally keeps the other direction valid for the second
    // call. A zero size would give no direction, hence the tests.
    if (Sirka > 0 && (Presah1 > 0 || Presah2 > 0)) posun(0, 1, 3, 2, Presah1, Presah2);
    if (Delka > 0 && (PresahPodelny1 > 0 || PresahPodelny2 > 0)) posun(0, 3, 1, 2, PresahPodelny1, PresahPodelny2);
}

void tJinaStavba::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const double a = Uhel + au;
    const double x1 = ax - Sirka / 2, x2 = ax + Sirka / 2, y1 = ay - Delka / 2, y2 = ay + Delka / 2;
    // The lines below are given as if the element were not turned; this turns them about (ax, ay)
    // by the total angle.
    const auto cara = [&](double u1, double v1, double u2, double v2) {
        DrawRotatedLine(Kde, ax, ay, u1, v1, u2, v2, a);
    };
    cv->Brush.SetStyle(tUniBrush::bsClear);
    UniBarvaBgra(Kde, 42, nullptr, 0);
    // The hatching goes first so that the outline and the division lines lie over it. The brush is
    // then cleared again, so the rectangle does not cover the hatching.
    if (SmiSrafovat(*Srafovani, Kde, Sel)) {
        auto r = DejRohy(false, true);
        PosunRohyDlePresahu(r);
        std::vector<tVectorD2> body;
        for (const tBod& b : r) body.push_back({b.xx, b.yy});
        VyplnSrafovanim(*Srafovani, Kde, body, this, Sel);
        cv->Brush.SetStyle(tUniBrush::bsClear);
    }
    DrawRotatedRectangle(Kde, ax, ay, x1, y1, x2, y2, a);
    if (Typ == 0 && Sirka > 0.05) {
        cara(x2 - 0.05, y1, x2 - 0.05, y2);
    } else if (Typ == 1 && Sirka > 0.05) {
        cara(ax - 0.025, y1, ax - 0.025, y2);
        cara(ax + 0.025, y1, ax + 0.025, y2);
    } else if (Typ == 3 || Typ == 4) {
        // The crown of a curved roof is halfway between its eaves, not its walls: overhangs of 0.2
        // and 0.4 shift it by 0.1 towards +x.
        const double x = ax + (Presah2 - Presah1) / 2;
        cara(x, y1, x, y2);
    }
    // The lower limit keeps the division away from zero. Lines are spaced by Delka / n, not by
    // SirkaOkna, so the fields are equal and fill the length: with n = 6, a length of 6.3 gives
    // fields of 1.05 and five lines.
    if (SirkaOkna > 0.001) {
        const int32_t n = Kde.ViditelnychCar(RoundedWithin(Delka / SirkaOkna, 0, INT32_MAX), Delka);
        for (int32_t i = 1; i < n; ++i) {
            const double y = y1 + i * Delka / n;
            cara(x1, y, x2, y);
        }
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    UniBarvaBgra(Kde, 42, nullptr, 50);
    ObjektyNaZdi->Zobraz(Kde, *this, 1.0, 1.0, Sel);
    if (!ZobrazitPresahVPudorysu || Typ == 2 ||
        (PresahPodelny1 == 0 && PresahPodelny2 == 0 && Presah1 <= 0 && Presah2 <= 0))
        return;
    cv->XXPen.SetStyle(tRPen::psDash);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const double p1 = PresahPodelny1, p2 = PresahPodelny2;
    if (Presah1 > 0) {
        cara(x1 - Presah1, y1 - p1, x1 - Presah1, y2 + p2);
        // Without a longitudinal overhang no line is drawn below along this end, so a short one
        // joins the eave to the wall corner.
        if (p1 == 0) cara(x1 - Presah1, y1, x1, y1);
        if (p2 == 0) cara(x1 - Presah1, y2, x1, y2);
    }
    if (Presah2 > 0) {
        cara(x2 + Presah2, y1 - p1, x2 + Presah2, y2 + p2);
        if (p1 == 0) cara(x2, y1, x2 + Presah2, y1);
        if (p2 == 0) cara(x2, y2, x2 + Presah2, y2);
    }
    const double l = x1 - std::max(Presah1, 0.0), r = x2 + std::max(Presah2, 0.0);
    if (p1 != 0) {
        cara(l, y1 - p1, r, y1 - p1);
        if (Typ == 1) cara(ax, y1 - p1, ax, y1);
        // The counterpart for the sides: with no side overhang there is no eave line, so the wall
        // line is extended to the end of the roof.
        if (Presah1 == 0) cara(x1, y1 - p1, x1, y1);
        if (Presah2 == 0) cara(x2, y1 - p1, x2, y1);
    }
    if (p2 != 0) {
        cara(l, y2 + p2, r, y2 + p2);
        if (Typ == 1) cara(ax, y2 + p2, ax, y2);
        if (Presah1 == 0) cara(x1, y2 + p2, x1, y2);
        if (Presah2 == 0) cara(x2, y2 + p2, x2, y2);
    }
    // The pen belongs to the canvas, so the dashes must not stay set for what is drawn next.
    cv->XXPen.SetStyle(tRPen::psSolid);
}

// Points go round the side: foot of V1, foot of V2 (both just with VcetneZakladny), top of V2, the
// gable from V2 back to V1, top of V1. Callers rely on this order: the walls take points 0 and 1
// as the foot.
void tJinaStavba::DejPopisStranyBody(int Cara, int Bod, tmglDynAxyz_D& Strana, double PosunNahoru, double Spodek,
                                     bool VcetneZakladny) const {
    Strana.Vymaz();
    const int16_t c = int16_t(Cara == 1 ? 1 : 0);
    // The double remainder also brings negative numbers into range: -1 becomes side 3.
    const int32_t i1 = ((Bod % 4) + 4) % 4, i2 = (i1 + 1) % 4;
    const tVrchol V1 = DejBodCary(c, i1).v, V2 = DejBodCary(c, i2).v;
    // With a saddle or curved roof both eaves are at Vyska1 and Vyska2 is the crown. Otherwise
    // Vyska1 is the height at -x and Vyska2 that at +x.
    const auto vyska = [this](int32_t i) {
        if (Typ == 1 || Typ == 3 || Typ == 4) return Vyska1;
        return i == 1 || i == 2 ? Vyska2 : Vyska1;
    };
    const auto bod = [&Strana](double x, double y, double h) { Strana.PridejBod({x, h, -y}); };
    if (VcetneZakladny) {
        bod(V1.xx, V1.yy, Spodek);
        bod(V2.xx, V2.yy, Spodek);
    }
    bod(V2.xx, V2.yy, PosunNahoru + vyska(i2));
    if (i1 == 0 || i1 == 2) {
        if (Typ == 1) {
            bod((V1.xx + V2.xx) / 2, (V1.yy + V2.yy) / 2, PosunNahoru + Vyska2);
        } else if (Typ == 3 || Typ == 4) {
            const double dx = V2.xx - V1.xx, dy = V2.yy - V1.yy, b = std::hypot(dx, dy);
            if (b > 0) {
                const double ux = dx / b, uy = dy / b, g = b + Presah1 + Presah2;
                // Side 2 runs from +x to -x, so the sign is swapped to shift both gables the same
                // way in the plan.
                const double posun = i1 == 0 ? (Presah2 - Presah1) / 2 : (Presah1 - Presah2) / 2;
                const double mx = (V1.xx + V2.xx) / 2 + ux * posun, my = (V1.yy + V2.yy) / 2 + uy * posun;
                if (Typ == 3) {
                    // The angle starts at the V2 end, as the outline arrives from there; k = 16 is
                    // the crown at Vyska2.
                    for (int k = 0; k <= 32; ++k) {
                        const double t = k * M_PI / 32;
                        bod(mx + ux * g / 2 * std::cos(t), my + uy * g / 2 * std::cos(t),
                            PosunNahoru + Vyska1 + (Vyska2 - Vyska1) * std::sin(t));
                    }
                } else {
                    double r = 0, th = 0;
                    // The defaults without overhangs give a chord of 1.5 and a rise of 0.15, so r
                    // = (0.75² + 0.15²) / 0.3 = 1.95. At the ends the height is 0.65 - 1.95 + 1.8
                    // = 0.5, which is Vyska1. For a sagging roof sg mirrors the arc. Without a
                    // positive radius the top stays straight.
                    ArcFromChordAndHeight(Sirka + Presah1 + Presah2, Vyska2 - Vyska1, r, th);
                    if (r > 0) {
                        const double sg = Vyska2 >= Vyska1 ? 1 : -1;
                        for (int k = 0; k <= 32; ++k) {
                            const double al = (k - 16) / 32.0 * th;
                            bod(mx - ux * r * std::sin(al), my - uy * r * std::sin(al),
                                PosunNahoru + Vyska2 - sg * r + sg * r * std::cos(al));
                        }
                    }
                }
            }
        }
    }
    bod(V1.xx, V1.yy, PosunNahoru + vyska(i1));
}

void tJinaStavba::DejPopisStrany(int Cara, int Bod, tMemoryStream& Strana, double PosunNahoru, double Spodek,
                                 bool VcetneZakladny) {
    tmglDynAxyz_D b;
    DejPopisStranyBody(Cara, Bod, b, PosunNahoru, Spodek, VcetneZakladny);
    Strana.Clear();
    Strana.WriteInt32(b.PocetBodu());
    for (int32_t i = 0; i < b.PocetBodu(); ++i)
        for (double d : {b.Body()[i].X, b.Body()[i].Y, b.Body()[i].Z}) Strana.WriteDouble(d);
    // Rewound so that the caller reads from the count. A plain four-point side takes 4 + 4 * 24 =
    // 100 bytes.
    Strana.SetPosition(0);
}
