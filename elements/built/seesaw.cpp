/*
 * Draws, stores and imports a beam with a seat at each end, placed by its centre point and angle.
 * Plan and 3D drawing derive their proportions from the single length Delka, so resizing scales
 * that one value. The record has one double for both length and colour: Put packs them together
 * and Get splits them again with the bit helpers below.
 */
#include "elements/built/seesaw.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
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

constexpr uint64_t kZnackaBarvy = 0xC500;

// The tag sits in the second lowest byte and the colour in the lowest, so colour 4 is stored as
// the bits 0xC504.
bool NeseBarvu(double aUlozena) {
    return std::isfinite(aUlozena) && (std::bit_cast<uint64_t>(aUlozena) & 0xFF00) == kZnackaBarvy;
}

double BezBarvy(double aUlozena) {
    return NeseBarvu(aUlozena) ? std::bit_cast<double>(std::bit_cast<uint64_t>(aUlozena) & ~uint64_t(0xFFFF))
                               : aUlozena;
}

}  // namespace

// Overwriting the low 16 bits shifts a length of 3 m by less than 3e-11 m. Infinity and NaN pass
// untouched, because mantissa bits set in an infinity would turn it into a NaN.
double DelkaSBarvou(double aDelka, uint8_t aBarva) {
    if (!std::isfinite(aDelka)) return aDelka;
    const uint64_t b = std::bit_cast<uint64_t>(aDelka);
    return std::bit_cast<double>((b & ~uint64_t(0xFFFF)) | kZnackaBarvy | aBarva);
}

uint8_t BarvaZDelky(double aUlozena) {
    return NeseBarvu(aUlozena) ? uint8_t(std::bit_cast<uint64_t>(aUlozena) & 0xFF) : 4;
}

void tHoupacka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(DelkaSBarvou(Delka, Barva));
}

void tHoupacka::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const double d = s.ReadDouble();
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
    // The farthest seat corner is about 0.504 of the length from the centre, so 0.6 covers the
    // symbol at any angle.
    if (MimoLimityKresleni(Kde, ax, ay, 0.6 * Delka)) return;
    cv->Brush.SetStyle(tUniBrush::bsClear);
    // For a length of 3 m, h is 1.5, c 0.1875 and e 1.125, which makes both seats squares of 0.375
    // m.
    const double h = Delka / 2, c = h / 8, e = 0.75 * h, u = Uhel + au;
    DrawRotatedRectangle(Kde, ax, ay, ax - c, ay - h, ax + c, ay - e, u);
    DrawRotatedRectangle(Kde, ax, ay, ax - c, ay + e, ax + c, ay + h, u);
    DrawRotatedLine(Kde, ax, ay, ax, ay - e, ax, ay + e, u);
    cv->Brush.SetStyle(tUniBrush::bsSolid);
    KruhNaPlatne(*cv, ax, ay, Delka / 20);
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
    glTranslated(X, 0, -Y);
    // Tr.Vyska was filled by ZemPodBodem3D in the test above, so that call has to come first. The
    // beam lies a sixth of the length above the ground.
    const double h = Delka / 2, c = h / 8, e = 0.75 * h, zB = Delka / 6 + Tr.Vyska;
    const int32_t bs = Kde.Dratene3D_obrysy ? -1 : 7, bb = Kde.Dratene3D_obrysy ? -1 : Barva;
    DrawPrism(Kde, -c, -h, c, -h, c, -e, -c, -e, true, zB, zB, zB, Uhel, -1, -1, bs, kHranolSpodek, false, 0, true);
    DrawPrism(Kde, -c, e, c, e, c, h, -c, h, true, zB, zB, zB, Uhel, -1, -1, bs, kHranolSpodek, false, 0, true);
    DrawPrism(Kde, -0.01, -e, 0.01, -e, 0.01, e, -0.01, e, true, zB, zB, zB, Uhel, -1, -1, bb, kHranolSpodek, false, 0,
              true);
    DrawPrism(Kde, -0.01, -0.01, -0.01, 0.01, 0.01, 0.01, 0.01, -0.01, true, ZakladTerenu3D(Kde), zB, zB, Uhel, -1, bb,
              -1, kBokyHranolu, false, 0, false);
}

void tHoupacka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    Uhel = StaryUhel(s);
    // The old record holds half the length, hence the doubling. The two bytes skipped after it
    // keep the stream in step, and Barva stays as it was.
    Delka = 2 * StaraDelka(s, ii);
    s.Skip(2);
}
