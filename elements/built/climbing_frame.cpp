/*
 * Draws the climbing frame as a ruled rectangle in plan and as tube arches in 3D, and handles its
 * storage, copying and scaling. In 3D a patterned-line walker follows a half ellipse and calls
 * KusOblouku for each chord, which builds rungs and arch tubes through Trubka. Get branches on the
 * file version, so the fields Put writes are not all present in older files.
 */
#include "elements/built/climbing_frame.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/patterned_line.h"
#include "canvas/shape_drawing.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "core/file_version.h"
#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/built/built_services.h"
#include "elements/built/point_elements.h"

namespace {

constexpr double kPi = std::numbers::pi;

/// A closed tube of radius r between two points of the current frame.
void Trubka(const tPlatno& Kde, const TVector3d& a, const TVector3d& b, double r, int32_t dilu) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Coinciding points have no direction; leaving here avoids dividing by zero and comes before
    // the matrix push, so the stack stays balanced.
    if (d <= 0) return;
    glPushMatrix();
    glTranslated(a.X, a.Y, a.Z);
    // the cylinder stands along +y: turn +y onto the direction
    const double ux = dz, uz = -dx;  // y x dir
    const double osa = std::hypot(ux, uz);
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const double uhel = std::acos(std::clamp(dy / d, -1.0, 1.0)) * 180 / kPi;
    // A vertical tube has no usable axis: upwards needs no turn, downwards a half turn about x.
    if (osa > 1e-12)
        glRotated(uhel, ux / osa, 0, uz / osa);
    else if (dy < 0)
        glRotated(180, 1, 0, 0);
    DrawCylinder(Kde, r, r, d, false, false, dilu, 1);
    glPopMatrix();
}

}  // namespace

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
    // a size that is not a number or beyond any climbing frame takes its default
    const tProlezacka vychozi(nullptr);
    Delka = ReadSizeOr(s, vychozi.Delka);
    Sirka = ReadSizeOr(s, vychozi.Sirka);
    const uint16_t v = LoadedFileVersion();
    // Files before 3522 hold no height. Reading one anyway would shift every value after it.
    if (v >= 3522) Vyska = ReadSizeOr(s, vychozi.Vyska);
    // The colour is a full BGRA value from 5072 on and a palette colour from 4101 to 5071; older
    // files have none and the present colour stays.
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
    // One line per half unit of width, so 3.0 asks for 6. The upper bound leaves room for the n +
    // 1 below.
    const int32_t n = Kde.ViditelnychCar(TruncatedWithin(Sirka / 0.5, 0, INT32_MAX - 1), Sirka);
    for (int32_t k = 1; k <= n; ++k) {
        // Dividing by n + 1 keeps the lines off the two edges, which the rectangle already draws:
        // 6 lines on width 3.0 lie about 0.43 apart.
        const double x = ax - s + Sirka * k / (n + 1);
        DrawRotatedLine(Kde, ax, ay, x, ay - d, x, ay + d, u);
    }
}

double tProlezacka::HowFar(double ax, double ay) { return CtverecVzdalenosti(ax, ay, X, Y); }

void tProlezacka::ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) {
    tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
    // Width and length scale; the height does not.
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
/// The most rungs of one climbing frame in 3D.
constexpr double kNejvicePricek3D = 2000;

struct tKusOblouku {
    const tPlatno* Kde;
    double Delka;
};

/// One chord of an arch: a rung at its end (unless it is the closing
/// chord), then the three tubes along it.
void KusOblouku(tPlatno*, void* Ctx, int Poradi, double x1, double y1, double x2, double y2) {
    // Ctx is the tKusOblouku on the stack of Zobraz_GL, so it is valid only during that walk.
    const auto* k = static_cast<const tKusOblouku*>(Ctx);
    const double d = k->Delka / 2;
    if (Poradi >= 0) Trubka(*k->Kde, {x2, y2, d}, {x2, y2, -d}, 0.015, 6);
    // The chord is repeated at both ends and in the middle of the length, which yields the three
    // arches.
    for (double z : {-d, 0.0, d}) Trubka(*k->Kde, {x1, y1, z}, {x2, y2, z}, 0.02, 6);
}
}  // namespace

void tProlezacka::Zobraz_GL(tPlatno& Kde) {
    if (!JePruchodTeles(Kde)) return;
    // Height zero is the answer when there is no terrain; otherwise the lowest corner replaces it.
    Tr.Vyska = 0;
    if (MaTeren(Kde)) {
        const double s = Sirka / 2, d = Delka / 2, sn = std::sin(Uhel), cs = std::cos(Uhel);
        double nejnizsi = 1e300;
        // All four corners of the turned footprint are measured and the lowest ground wins, so on
        // a slope no corner hangs in the air; the higher ones sink in.
        for (const auto& r : {std::pair{-s, -d}, {s, -d}, {s, d}, {-s, d}}) {
            double x = 0, y = 0, v = 0;
            LocalToGlobalPoint(X, Y, r.first, r.second, sn, cs, x, y);
            tTrCache tr = Tr;
            // One corner without a terrain height drops the whole frame. No GL state has been
            // changed yet, so a plain return is enough.
            if (!VyskaTerenu(Kde, x, y, tr, v)) return;
            // The lookup works on a copy; only LastTroj is kept, as the starting point for the
            // next corner's lookup.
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
    glRotated(Uhel * 180 / kPi, 0, 1, 0);
    tKusOblouku kus{&Kde, Delka};
    tVlnLine chodec;
    // rungs half a metre apart, or as many as make a frame of a few seconds
    // when the arch is longer than any climbing frame
    const double obvod = kPi / 2 * (std::fabs(Sirka) / 2 + std::fabs(Vyska));
    chodec.Init(nullptr, false, 0, 0, KusOblouku, KusOblouku, true, false, false,
                std::max(0.5, obvod / kNejvicePricek3D), 0, &kus);
    // 31 points run from one foot at +Sirka / 2 over the top at i = 15, where y equals Vyska, to
    // the other foot.
    for (int i = 0; i <= 30; ++i) {
        const double t = i * kPi / 30, x = Sirka / 2 * std::cos(t), y = Vyska * std::sin(t);
        if (i == 0)
            chodec.ZadejStart(x, y);
        else
            chodec.LineTo(x, y);
    }
    chodec.Close();
}

void tProlezacka::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // The old order is angle, half width, half length. Height and colour are not read and keep
    // their values.
    Uhel = StaryUhel(s);
    Sirka = 2 * StaraDelka(s, ii);
    Delka = 2 * StaraDelka(s, ii);
}
