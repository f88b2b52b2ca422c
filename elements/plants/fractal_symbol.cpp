/*
 * Draws a branching plant symbol and finds the scale that brings it to a known size. Both jobs run
 * the same recursion, KresliVetev, which reports each branch to a callback: KresliUsek draws it,
 * MerUsek records how far it reaches. UpravKoef measures and stores VlastniKoef, and Zobraz
 * multiplies its scale by it. Thin branches gather in a shared buffer that has to be flushed at
 * the end. Random numbers are taken during the recursion, so the order of the calls is part of the
 * figure's shape.
 */
#include "elements/plants/fractal_symbol.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/fast_sin_cos.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "elements/plants/symbol_centre_mark.h"
#include "elements/plants/symbol_image_cache.h"

namespace {
// Files below this version code have no branching probability: every branch forks.
constexpr uint16_t kPrvniSRozvetvenim = 5211;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

/// What one drawing shares between all its branches.
struct tFraktalniZnacka::tParametryVetveni {
    using tVolani = void (*)(const tParametryVetveni& p, double x2, double y2, float t2, double x1, double y1,
                             float t1, float l);
    float Vidlice = 1;   ///< fork factor
    float Delka = 1;     ///< length factor
    float Tloustka = 1;  ///< thickness factor
    bool NLQ = false;
    float MinDelka = 0;  ///< branches shorter than this are not continued past level 2
    tPlatno* Kde = nullptr;
    tVolani Volani = nullptr;
    // Mutable because the recursion passes the parameters by const reference. Kept squared so that
    // a single root in UpravKoef is enough.
    mutable double MaxD = 0;  ///< the measuring callback's largest squared distance
    /// The drawing callback's lines not yet handed to the canvas, as point pairs.
    std::vector<tVectorD2>* Usecky = nullptr;
};

namespace {
using tParametry = tFraktalniZnacka::tParametryVetveni;

/// Hands the collected lines to the canvas in one call.
void VykresliUsecky(const tParametry& p) {
    std::vector<tVectorD2>& u = *p.Usecky;
    if (u.empty()) return;
    p.Kde->UniCanvas->DrawSegments(u.data(), int32_t(u.size() / 2));
    // Empties the buffer but keeps its memory, so that the lines are not drawn twice and the next
    // ones need no allocation.
    u.clear();
}

void KresliUsek(const tParametry& p, double x2, double y2, float t2, double x1, double y1, float t1, float l) {
    // Also guards the divisions by l below.
    if (l == 0) return;
    // A branch at most one screen unit thick goes out as a plain line; with thickness 0, as in
    // quick drawing, that is every branch.
    if (p.Kde->TransMonXDouble(std::max(t1, t2)) <= 1) {
        p.Usecky->push_back({x2, y2});
        p.Usecky->push_back({x1, y1});
        return;
    }
    // the trapezoids keep their place among the lines
    VykresliUsecky(p);
    tUniCanvas& c = *p.Kde->UniCanvas;
    const double dx = x1 - x2, dy = y1 - y2;
    // (dy, -dx) is perpendicular to the branch and as long as it, so t / l / 2 scales it to half
    // the thickness. For l = 100 and t1 = 10, k1 is 0.05 and the corners lie 5 to each side.
    const double k2 = t2 / l / 2, k1 = t1 / l / 2;
    const tVectorD2 body[4] = {{x2 + dy * k2, y2 - dx * k2},
                               {x1 + dy * k1, y1 - dx * k1},
                               {x1 - dy * k1, y1 + dx * k1},
                               {x2 - dy * k2, y2 + dx * k2}};
    c.Polygon(body, 4);
}

// Distances are taken from the origin, so the measured figure has to start at (0, 0), as it does
// in UpravKoef.
void MerUsek(const tParametry& p, double x2, double y2, float, double x1, double y1, float, float) {
    p.MaxD = std::max({p.MaxD, x2 * x2 + y2 * y2, x1 * x1 + y1 * y1});
}
}  // namespace

tFraktalniZnacka::tFraktalniZnacka() : tZnacka(tTypZnacky::zn_Fraktalni) { UpravKoef(); }

void tFraktalniZnacka::Put(tStream& s) const {
    tZnacka::Put(s);
    for (int16_t v : {Plochost, Ztenceni, Tloustka, Vetve, Urovne, Vidlice, Vidlice2, Rozvetveni, Nahoda})
        s.WriteInt16(v);
    s.WriteDouble(VlastniKoef);
    s.WriteBool(Otaceni);
}

void tFraktalniZnacka::Get(tStream& s, uint16_t Verze) {
    tZnacka::Get(s, Verze);
    Plochost = s.ReadInt16();
    Ztenceni = s.ReadInt16();
    Tloustka = s.ReadInt16();
    Vetve = s.ReadInt16();
    Urovne = s.ReadInt16();
    Vidlice = s.ReadInt16();
    Vidlice2 = s.ReadInt16();
    // Older records lack this value, and reading it anyway would shift Nahoda and all that
    // follows.
    Rozvetveni = Verze >= kPrvniSRozvetvenim ? s.ReadInt16() : int16_t(100);
    Nahoda = s.ReadInt16();
    VlastniKoef = s.ReadDouble();
    Otaceni = s.ReadBool();
}

tFraktalniZnacka::tParametryVetveni tFraktalniZnacka::ParametryVetveni() const {
    tParametryVetveni p;
    // Mind the names: the factors Vidlice, Delka and Tloustka come from the fields Vidlice2,
    // Plochost and Ztenceni, not from those of the same name.
    p.Vidlice = Vidlice2 / 100.0f;
    p.Delka = Plochost / 100.0f;
    p.Tloustka = Ztenceni / 100.0f;
    return p;
}

// No lower limit is needed, since zero or a negative count just runs no loop.
int16_t tFraktalniZnacka::PocetVetvi() const { return std::min(Vetve, kMaxVetve); }
// At least 1, because DelkaPrvniVetve divides by it. Every level can double the branches, so 12
// levels already mean up to 4095 per main branch.
int16_t tFraktalniZnacka::PocetUrovni() const { return std::clamp(Urovne, int16_t(1), kMaxUrovne); }

// Solves R = L · (1 + p + … + p^(u-1)) for L, so that a straight run of all levels is R long. With
// 80 % and 7 levels L is about 0.253 R. At 100 % the closed formula would divide by zero, so R is
// split evenly.
double tFraktalniZnacka::DelkaPrvniVetve(double R) const {
    const int u = PocetUrovni();
    if (Plochost == 100) return R / u;
    const double p = Plochost / 100.0;
    const double q = u < 2 ? p : std::pow(p, u);
    if (q == 1) return R / u;  // only a damaged record (-100 %) gets here
    return R * (p - 1) / (q - 1);
}

// Angle 0 points towards smaller y and grows towards larger x. n counts the levels left, this one
// included; m counts the branches in a row since the last fork.
void tFraktalniZnacka::KresliVetev(double x, double y, float a, float f, float l, float t, const tParametryVetveni& p,
                                   int n, int m) const {
    float s, c;
    FastSinCos(a, s, c);
    const double x2 = x + double(l * s);
    const double y2 = y - double(l * c);
    const float t2 = t * p.Tloustka;
    p.Volani(p, x2, y2, t2, x, y, t, l);
    if (n <= 1) return;
    const int urovne = PocetUrovni();
    // Tested after the branch is reported, so a short one from the third level on is still drawn
    // but gets no children.
    if (urovne - n >= 2 && p.MinDelka > l) return;
    --n;
    // A fork is due without a draw once the straight run reaches a third of the levels: with 7
    // levels at m = 3. Otherwise, at 90 %, r from 0 to 89 forks and 90 to 99 goes straight on.
    const int r = (Rozvetveni >= 100 || 3 * m >= urovne) ? 0 : RandomInt(100);
    if (r >= Rozvetveni) {
        KresliVetev(x2, y2, a, f * p.Vidlice, l * p.Delka, t2, p, n, m + 1);
        return;
    }
    // Turns the fork angle into 100 % plus or minus Nahoda: for 34, a1 runs from 0 to 68 and the
    // factor from 0.66 to 1.34. The second side draws its own number after the whole first side is
    // done.
    const int a1 = RandomInt(2 * Nahoda + 1);
    KresliVetev(x2, y2, a - f * float(100 + a1 - Nahoda) / 100, f * p.Vidlice, l * p.Delka, t2, p, n, 1);
    const int a2 = RandomInt(2 * Nahoda + 1);
    KresliVetev(x2, y2, a + f * float(100 + a2 - Nahoda) / 100, f * p.Vidlice, l * p.Delka, t2, p, n, 1);
}

void tFraktalniZnacka::Zobraz(tPlatno& kde, double sx, double sy, double koef, bool NLQ, bool Listnac,
                              tSrafovaniVPudoryseObj* Srafovani, bool PouzitVlastniBarvy, double UhelRad) {
    tZnacka::Zobraz(kde, sx, sy, koef, NLQ, Listnac, Srafovani, PouzitVlastniBarvy, UhelRad);
    if (!kde.UniCanvas) return;
    const double R = koef * VlastniKoef;
    const double L = DelkaPrvniVetve(R);
    if (CtverecJeMimoLimity(kde, sx, sy, R)) return;
    // Thousandths of the diameter 2R, so the default 24 gives 0.048 R.
    const float T = NLQ ? float(R * 0.002 * Tloustka) : 0.0f;
    double zacatek = UhelRad;
    // Drawn before the picture's key is put together, because the turn is part of it.
    if (Otaceni) zacatek += 2 * kPi * RandomReal();
    tUniCanvas& c = *kde.UniCanvas;
    // Thick branches are filled polygons, so the brush has to take over the pen's colour.
    c.Brush.SetColor(c.XXPen.GetColor());
    c.Brush.SetStyle(tUniBrush::bsSolid);
    c.XXPen.SetWidth(1);
    // a careful drawing of many trees at one scale puts each tree's picture on again
    if (NLQ) {
        // The key to a stored picture: the fields, then size, thickness and turn. A new field that
        // changes the drawing has to be added here, or symbols that differ would share one
        // picture.
        QByteArray popis;
        popis.reserve(96);
        for (int16_t v : {Plochost, Ztenceni, Tloustka, Vetve, Urovne, Vidlice, Vidlice2, Rozvetveni, Nahoda})
            popis.append(reinterpret_cast<const char*>(&v), sizeof v);
        for (double v : {VlastniKoef, R, double(T), zacatek})
            popis.append(reinterpret_cast<const char*>(&v), sizeof v);
        popis.append(char(Otaceni));
        if (tObrazkyZnacek::Programu().Nakresli(kde, sx, sy, std::fabs(kde.TransMonXDouble(R + T)), popis, [&](tPlatno& k) {
                KresliVetve(k, sx, sy, L, T, NLQ, zacatek);
            }))
            return;
    }
    KresliVetve(kde, sx, sy, L, T, NLQ, zacatek);
}

void tFraktalniZnacka::KresliVetve(tPlatno& kde, double sx, double sy, double L, float T, bool NLQ,
                                   double zacatek) const {
    tParametryVetveni p = ParametryVetveni();
    p.NLQ = NLQ;
    // Quick drawing gives up on branches five times longer than careful drawing does.
    p.MinDelka = float(kde.TransPrj(NLQ ? 1 : 5));
    p.Kde = &kde;
    p.Volani = KresliUsek;
    // one buffer for all drawings, so that a redraw of many plants allocates once
    static thread_local std::vector<tVectorD2> usecky;
    usecky.clear();
    p.Usecky = &usecky;
    const int vetve = PocetVetvi();
    // The default 50 gives π/4, a fork of 45° to each side.
    const float f = float(Vidlice * kPi / 200);
    for (int i = 0; i < vetve; ++i) {
        const int A = RandomInt(Nahoda + 1);
        // Spreads the branches evenly, then moves each on by up to Nahoda per cent of its sector:
        // with 4 branches and 34, at most 30.6° of 90°.
        const float a = float((i + A * 0.01) * 2 * kPi / vetve + zacatek);
        KresliVetev(sx, sy, a, f, float(L), T, p, PocetUrovni(), 1);
    }
    // Lines collected since the last trapezoid are still in the buffer and would be lost without
    // this.
    VykresliUsecky(p);
}

void tFraktalniZnacka::UpravKoef() {
    const double L = DelkaPrvniVetve(1);
    tParametryVetveni p = ParametryVetveni();
    p.Volani = MerUsek;
    const float f = float(Vidlice * kPi / 200);
    // Every main branch is measured at angle 0, since direction does not affect distance. MinDelka
    // stays 0 here, so short branches are followed too.
    for (int i = 0; i < PocetVetvi(); ++i) KresliVetev(0, 0, 0, f, float(1000 * L), 0, p, PocetUrovni(), 1);
    // a figure without a branch (no branches, or all of length 0) keeps its scale
    if (p.MaxD > 0) VlastniKoef = 1000 / std::sqrt(p.MaxD);
}
