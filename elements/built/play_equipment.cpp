/*
 * Stores, scales and draws three pieces of play equipment, a carousel, a seesaw and a climbing
 * frame, in plan and in 3D, and imports them from an older format. The 3D drawings first find the
 * ground height, leave if there is none to stand on, and then draw in a translated frame that a
 * scope guard restores. The seesaw hides its colour in the lowest bits of its stored length, so
 * its colour and length must be taken from the same raw value. The climbing frame feeds points of
 * a half ellipse to a line walker, whose callback draws the tubes.
 */
#include "elements/built/play_equipment.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/patterned_line.h"
#include "canvas/shape_drawing.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

namespace {

constexpr double kPi = std::numbers::pi;

void Barva3D(const tPlatno& Kde, uint8_t aBarva) {
    if (!Kde.Dratene3D_obrysy) SetGlColour(Kde, Paleta[aBarva]);
}

void Kruh(tUniCanvas& cv, double x, double y, double r) { cv.Ellipse(x - r, y + r, x + r, y - r); }

/// A closed tube of radius r between two points of the current frame.
void Trubka(const tPlatno& Kde, const TVector3d& a, const TVector3d& b, double r, int32_t dilu) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Points that coincide have no direction, and the divisions by d below would fail.
    if (d <= 0) return;
    glPushMatrix();
    glTranslated(a.X, a.Y, a.Z);
    // the cylinder stands along +y: turn +y onto the direction
    const double ux = dz, uz = -dx;  // y x dir
    // The axis has no length when the tube is vertical. An upward tube then needs no turn, and a
    // downward one is turned by 180 degrees about x. A tube along +z gets the axis (1, 0, 0) and
    // 90 degrees.
    const double osa = std::hypot(ux, uz);
    // Rounding can push the ratio slightly past 1, where acos would give NaN.
    const double uhel = std::acos(std::clamp(dy / d, -1.0, 1.0)) * 180 / kPi;
    if (osa > 1e-12)
        glRotated(uhel, ux / osa, 0, uz / osa);
    else if (dy < 0)
        glRotated(180, 1, 0, 0);
    DrawCylinder(Kde, r, r, d, false, false, dilu, 1);
    glPopMatrix();
}

// Marks a stored length that carries a colour: this value fills the second lowest byte, and the
// lowest byte is the colour index.
constexpr uint64_t kZnackaBarvy = 0xC500;

}  // namespace

// The lowest 16 of the 52 fraction bits are overwritten, which changes a normal length by less
// than one part in 2^36. Colour 7 leaves 0xC507 there. A value that isn't finite is returned as it
// is, since such bits would turn an infinity into NaN.
double DelkaSBarvou(double aDelka, uint8_t aBarva) {
    if (!std::isfinite(aDelka)) return aDelka;
    const uint64_t b = std::bit_cast<uint64_t>(aDelka);
    return std::bit_cast<double>((b & ~uint64_t(0xFFFF)) | kZnackaBarvy | aBarva);
}

// A length without the mark yields colour 4. A plain 3.0 has zeros in its low bits, so it reads as
// colour 4.
uint8_t BarvaZDelky(double aUlozena) {
    const uint64_t b = std::bit_cast<uint64_t>(aUlozena);
    if (!std::isfinite(aUlozena) || (b & 0xFF00) != kZnackaBarvy) return 4;
    return uint8_t(b & 0xFF);
}

namespace {
double BezBarvy(double aUlozena) {
    // Colour 4 can be a stored colour or the fallback, so the mark is tested again. A length
    // without it keeps all its bits.
    if (BarvaZDelky(aUlozena) == 4 && (std::bit_cast<uint64_t>(aUlozena) & 0xFF00) != kZnackaBarvy) return aUlozena;
    // Clearing the bits makes repeated saving stable: after the first load they are zero, and
    // further rounds return the same length.
    return std::bit_cast<double>(std::bit_cast<uint64_t>(aUlozena) & ~uint64_t(0xFFFF));
}
}  // namespace

// ---- carousel ----

void tKolotoc::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Prumer);
    s.WriteDouble(vyska);
    s.WriteByte(barva);
    s.WriteInt16(PocetStran);
}

void tKolotoc::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Prumer = s.ReadDouble();
    vyska = s.ReadDouble();
    barva = s.ReadByte();
    // A count below 3, zero and negative included, stands for a round carousel in both drawings.
    PocetStran = s.ReadInt16();
}

// A null source or one of another type leaves the whole object unchanged, base part included. The
// test therefore comes before the base's Assign.
void tKolotoc::Assign(const tObjektQv* source) {
    const auto* k = dynamic_cast<const tKolotoc*>(source);
    if (!k) return;
    tPrvekPudorysu::Assign(source);
    Prumer = k->Prumer, vyska = k->vyska, barva = k->barva, PocetStran = k->PocetStran;
}

// The turn is ignored, so the carousel looks the same in plan at any angle.
void tKolotoc::Zobraz(tPlatno& Kde, double ax, double ay, double) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 23, nullptr, 0);
    // Despite its letter, r holds the diameter: the outer ring has radius 0.5 * r, and the limit
    // test with 0.6 * r leaves a margin around it.
    const double r = Prumer;
    if (MimoLimityKresleni(Kde, ax, ay, 0.6 * r)) return;
    cv->Brush.SetStyle(tUniBrush::bsSolid);
    // The hub is filled, so the brush is solid for this one circle and clear again before the
    // rings, which would otherwise cover it.
    Kruh(*cv, ax, ay, r / 40);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    int32_t n = PocetStran;
    if (n >= 3) {
        for (double polomer : {0.5 * r, 0.41 * r}) {
            std::vector<tVectorD2> b;
            b.push_back({ax, ay + polomer});
            // Running to n inclusive returns to the first corner and closes the line: a hexagon
            // takes seven points.
            for (int32_t k = 1; k <= n; ++k)
                b.push_back({ax + std::sin(2 * kPi * k / n) * polomer, ay + std::cos(2 * kPi * k / n) * polomer});
            KresliLomenou(*cv, b.data(), int32_t(b.size()));
        }
    } else {
        Kruh(*cv, ax, ay, 0.5 * r);
        Kruh(*cv, ax, ay, 0.41 * r);
        // The round form has no corners to aim at, so it gets six spokes.
        n = 6;
    }
    for (int32_t k = 0; k < n; ++k)
        cv->Line(ax, ay, ax + std::sin(2 * kPi * k / n) * 0.41 * r, ay + std::cos(2 * kPi * k / n) * 0.41 * r);
}

double tKolotoc::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

// The height, colour and number of sides don't follow the scale.
void tKolotoc::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Prumer *= aKoeficient;
}

uint16_t tKolotoc::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 9;
        info->KKat = 23;
        info->Info1 = QString::fromUtf8("Průměr %1").arg(CisloInfa(Prumer));
    }
    return kKodKolotoc;
}

void tKolotoc::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushAttrib(GL_POLYGON_BIT);
    glPushMatrix();
    const auto uklid = qScopeGuard([] {
        glPopMatrix();
        glPopAttrib();
    });
    glTranslated(X, Tr.Vyska, -Y);
    tKuzel3D sloup[2];
    sloup[0].Vyska = vyska;
    sloup[0].rDolni = sloup[0].rHorni = Prumer / 40;
    // The second cylinder stands on top of the first: 0.5 high and thinner, a sixtieth of the
    // diameter in radius against a fortieth.
    sloup[1].NadZemi = vyska;
    sloup[1].Vyska = 0.5;
    sloup[1].rDolni = sloup[1].rHorni = Prumer / 60;
    sloup[0].Barva = sloup[1].Barva = 4;
    DrawCylinderStack(Kde, 2, sloup, false);
    const int32_t n = PocetStran >= 3 ? PocetStran : 6;
    Barva3D(Kde, 4);
    for (int32_t k = 0; k < n; ++k) {
        glPushMatrix();
        glTranslated(0, vyska + 0.025, 0);
        // Equal turns about the vertical spread the spokes: six of them stand 60 degrees apart.
        glRotated(k * 360.0 / n, 0, 1, 0);
        VodorovnaTrubka3D(Kde, 0.025, 0.48 * Prumer, 5);
        glPopMatrix();
    }
    Barva3D(Kde, barva);
    // The seat ring is a flat sheet with no thickness, so with culling on it could vanish when
    // seen from one side. The guard's glPopAttrib restores the setting.
    glDisable(GL_CULL_FACE);
    // A polygonal ring has one step per side, while the round one is approximated by 36.
    const int32_t m = PocetStran >= 3 ? PocetStran : 36;
    const double h = vyska + 0.07;
    glBegin(GL_TRIANGLE_STRIP);
    glNormal3f(0, 1, 0);
    // The last step repeats the first pair of points to close the strip, so 36 steps give 74
    // vertices.
    for (int32_t i = 0; i <= m; ++i) {
        const double t = 2 * kPi * i / m, s = std::sin(t), c = std::cos(t);
        // Plan y becomes negative z, which puts the ring's corners where the plan draws them.
        glVertex3d(s * 0.41 * Prumer, h, -c * 0.41 * Prumer);
        glVertex3d(s * 0.5 * Prumer, h, -c * 0.5 * Prumer);
    }
    glEnd();
}

void tKolotoc::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // The older format holds half of the diameter. The height, colour and number of sides aren't
    // read and keep their values.
    Prumer = 2 * StaraDelka(s, ii);
}

// ---- seesaw ----

void tHoupacka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    // The colour has no field of its own in the stream: one double carries both values.
    s.WriteDouble(DelkaSBarvou(Delka, Barva));
}

void tHoupacka::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const double d = s.ReadDouble();
    // The colour must come from the raw value. Once BezBarvy has cleared the mark, the result
    // would be 4 for any seesaw.
    Barva = BarvaZDelky(d);
    Delka = BezBarvy(d);
}

void tHoupacka::Assign(const tObjektQv* source) {
    const auto* h = dynamic_cast<const tHoupacka*>(source);
    if (!h) return;
    tPrvekPudorysu::Assign(source);
    Delka = h->Delka, Barva = h->Barva;
}

void tHoupacka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 24, nullptr, 0);
    if (MimoLimityKresleni(Kde, ax, ay, 0.6 * Delka)) return;
    cv->Brush.SetStyle(tUniBrush::bsClear);
    // The seat sizes follow from the length. At 4 they are 0.5 wide and reach from 1.5 to 2 on
    // either side of the pivot, and the beam joins their inner edges.
    const double h = Delka / 2, c = h / 8, e = 0.75 * h, u = Uhel + au;
    DrawRotatedRectangle(Kde, ax, ay, ax - c, ay - h, ax + c, ay - e, u);
    DrawRotatedRectangle(Kde, ax, ay, ax - c, ay + e, ax + c, ay + h, u);
    DrawRotatedLine(Kde, ax, ay, ax, ay - e, ax, ay + e, u);
    cv->Brush.SetStyle(tUniBrush::bsSolid);
    Kruh(*cv, ax, ay, Delka / 20);
    cv->Brush.SetStyle(tUniBrush::bsClear);
}

double tHoupacka::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

void tHoupacka::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Delka *= aKoeficient;
}

uint16_t tHoupacka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 9;
        info->KKat = 24;
        info->Info1 = QString::fromUtf8("Délka %1").arg(CisloInfa(Delka));
    }
    return kKodHoupacka;
}

void tHoupacka::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde) || !ZemPodBodem3D(Kde, X, Y, Tr)) return;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    glPushMatrix();
    const auto uklid = qScopeGuard([] { glPopMatrix(); });
    // The ground height isn't part of this shift because zB and the post's lower end are already
    // given as full heights. Adding it here would raise the seesaw twice.
    glTranslated(X, 0, -Y);
    // The seats and the beam lie a sixth of the length above the ground, about 0.67 for a length
    // of 4, so the height grows with the length.
    const double h = Delka / 2, c = h / 8, e = 0.75 * h, zB = Delka / 6 + Tr.Vyska;
    const int32_t bs = Kde.Dratene3D_obrysy ? -1 : 7, bb = Kde.Dratene3D_obrysy ? -1 : Barva;
    DrawPrism(Kde, -c, -h, c, -h, c, -e, -c, -e, true, zB, zB, zB, Uhel, -1, -1, bs, kHranolSpodek, false, 0, true);
    DrawPrism(Kde, -c, e, c, e, c, h, -c, h, true, zB, zB, zB, Uhel, -1, -1, bs, kHranolSpodek, false, 0, true);
    DrawPrism(Kde, -0.01, -e, 0.01, -e, 0.01, e, -0.01, e, true, zB, zB, zB, Uhel, -1, -1, bb, kHranolSpodek, false, 0,
              true);
    // The post is 0.02 square and requests its four sides without top or bottom. It starts at the
    // terrain's base height rather than at the ground under the pivot.
    DrawPrism(Kde, -0.01, -0.01, -0.01, 0.01, 0.01, 0.01, 0.01, -0.01, true, ZakladTerenu3D(Kde), zB, zB, Uhel, -1, bb,
              -1, kHranolStrana12 | kHranolStrana23 | kHranolStrana34 | kHranolStrana41, false, 0, false);
}

void tHoupacka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // The reads follow the older layout: the angle, half of the length, then two bytes that are
    // passed over. The colour keeps its value.
    Uhel = StaryUhel(s);
    Delka = 2 * StaraDelka(s, ii);
    s.Skip(2);
}

// ---- climbing frame ----

tProlezacka::tProlezacka(tProjektZaklad* pr) : tPrvekPudorysu(pr), BarvaBgra(PaletaBgra[4]) {}

void tProlezacka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Delka);
    s.WriteDouble(Sirka);
    s.WriteDouble(Vyska);
    WriteInt32ToStream(s, int32_t(BarvaBgra));
}

void tProlezacka::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Delka = s.ReadDouble();
    Sirka = s.ReadDouble();
    // The layout depends on the file's version. A version 4500 file has a height and a palette
    // colour, while from 5072 on the colour is a full 32-bit value. Fields that a file lacks keep
    // what the object had before. Put writes the newest layout.
    const uint16_t v = LoadedFileVersion();
    if (v >= 3522) Vyska = s.ReadDouble();
    if (v >= 5072)
        BarvaBgra = TAlphaColor(ReadInt32FromStream(s));
    else if (v >= 4101)
        BarvaBgra = ReadPaletteColorFromStream(s);
}

void tProlezacka::Assign(const tObjektQv* source) {
    const auto* p = dynamic_cast<const tProlezacka*>(source);
    if (!p) return;
    tPrvekPudorysu::Assign(source);
    Sirka = p->Sirka, Delka = p->Delka, Vyska = p->Vyska, BarvaBgra = p->BarvaBgra;
}

void tProlezacka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    UniBarvaBgra(Kde, 25, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const double s = Sirka / 2, d = Delka / 2, u = Uhel + au;
    DrawRotatedRectangle(Kde, ax, ay, ax - s, ay - d, ax + s, ay + d, u);
    DrawRotatedLine(Kde, ax, ay, ax - s, ay, ax + s, ay, u);
    const int32_t n = int32_t(std::trunc(Sirka / 0.5));
    for (int32_t k = 1; k <= n; ++k) {
        const double x = ax - s + Sirka * k / (n + 1);
        DrawRotatedLine(Kde, ax, ay, x, ay - d, x, ay + d, u);
    }
}

double tProlezacka::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

// The height stays as it is, so a scaled frame becomes flatter or steeper.
void tProlezacka::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    Sirka *= aKoeficient;
    Delka *= aKoeficient;
}

uint16_t tProlezacka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 9;
        info->KKat = 25;
        info->Info1 =
            QString::fromUtf8("Délka %1, šířka %2, výška %3").arg(CisloInfa(Delka), CisloInfa(Sirka), CisloInfa(Vyska));
    }
    return kKodProlezacka;
}

namespace {
// The callback is a plain function and can't capture anything, so the canvas and the length reach
// it through this struct as Ctx.
struct tKusOblouku {
    const tPlatno* Kde;
    double Delka;
};

/// One chord of an arch: a rung at its end (unless it is the closing
/// chord), then the three tubes along it.
void KusOblouku(tPlatno*, void* Ctx, int Poradi, double x1, double y1, double x2, double y2) {
    const auto* k = static_cast<const tKusOblouku*>(Ctx);
    const double d = k->Delka / 2;
    if (Poradi >= 0) Trubka(*k->Kde, {x2, y2, d}, {x2, y2, -d}, 0.015, 6);
    for (double z : {-d, 0.0, d}) Trubka(*k->Kde, {x1, y1, z}, {x2, y2, z}, 0.02, 6);
}
}  // namespace

void tProlezacka::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde)) return;
    Tr.Vyska = 0;
    if (MaTeren(Kde)) {
        const double s = Sirka / 2, d = Delka / 2, sn = std::sin(Uhel), cs = std::cos(Uhel);
        // The frame stands on the lowest of its four corners, so none hangs above the ground and
        // the others may sink into a slope. The huge starting value gives way to the first
        // corner's height.
        double nejnizsi = 1e300;
        for (const auto& r : {std::pair{-s, -d}, {s, -d}, {s, d}, {-s, d}}) {
            double x = 0, y = 0, v = 0;
            LocalToGlobalPoint(X, Y, r.first, r.second, sn, cs, x, y);
            // The lookup works on a copy, and LastTroj is the one part carried on to the next
            // corner. The shared height is set after the four corners have been found.
            tTrCache tr = Tr;
            // One corner off the terrain is enough to leave the frame undrawn. No GL state has
            // been changed at this point.
            if (!VyskaTerenu(Kde, x, y, tr, v)) return;
            Tr.LastTroj = tr.LastTroj;
            nejnizsi = std::min(nejnizsi, v);
        }
        Tr.Vyska = nejnizsi;
    }
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    if (!Kde.Dratene3D_obrysy) SetGlColourBgra(Kde, BarvaBgra);
    glPushMatrix();
    const auto uklid = qScopeGuard([] { glPopMatrix(); });
    glTranslated(X, Tr.Vyska, -Y);
    // After this turn x runs across the width, y up and z along the length, which is the frame the
    // callback's coordinates assume.
    glRotated(Uhel * 180 / kPi, 0, 1, 0);
    tKusOblouku kus{&Kde, Delka};
    tVlnLine chodec;
    // The same callback fills both slots, and the address of kus comes back to it as Ctx, so kus
    // has to live until the walk is closed.
    chodec.Init(nullptr, false, 0, 0, KusOblouku, KusOblouku, true, false, false, 0.5, 0, &kus);
    for (int i = 0; i <= 30; ++i) {
        // The points follow a half ellipse in steps of 6 degrees, from (Sirka / 2, 0) over (0,
        // Vyska) at i = 15 to (-Sirka / 2, 0).
        const double t = i * kPi / 30, x = Sirka / 2 * std::cos(t), y = Vyska * std::sin(t);
        if (i == 0)
            chodec.ZadejStart(x, y);
        else
            chodec.LineTo(x, y);
    }
    // The walk ends while the matrix is still in place. The guard pops it afterwards, so tubes
    // drawn from here still land in the frame's position.
    chodec.Close();
}

void tProlezacka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    Uhel = StaryUhel(s);
    // The older layout has the width before the length, the reverse of Get, and holds half of
    // each. The height and colour aren't read.
    Sirka = 2 * StaraDelka(s, ii);
    Delka = 2 * StaraDelka(s, ii);
}
