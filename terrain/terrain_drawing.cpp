// Terrain points, edges and triangles drawn in the terrain window and in the
// plan: points with their heights and notes, edges (smoothing ones dashed),
// and per triangle the colour transition by height, the cross lines, the
// grid and the contour lines.
#include "terrain/terrain_drawing.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/text_layouts_gradients.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/rounding.h"
#include "document/background_colours.h"
#include "terrain/terrain_elements.h"
#include "terrain/terrain_cut_fill.h"
#include "terrain/terrain_model.h"

namespace {

// Rounds to five decimals, so 12.3456749 becomes 12.34567. The contour walk uses it to bring
// heights that differ by numeric noise onto the same value before comparing them with levels.
double Zaokrouhli5(double v) { return std::nearbyint(v * 1e5) / 1e5; }

void KresliText(tPlatno& Kde, double x, double y, double velikost, int zarovnaniY, const QString& pismo,
                const QString& text, bool tucne, bool kurziva, bool podtrzene, bool skrtnute, TColor barva) {
    if (text.isEmpty() || !Kde.UniCanvas) return;
    tUniTextLayoutParams p = TextLayoutAt(x, y, velikost, 0, 1, zarovnaniY, pismo, text, tucne, kurziva);
    // Underline and strike-out are not among the arguments of TextLayoutAt, so they are set before
    // the layout is created.
    p.Underline = podtrzene;
    p.StrikeOut = skrtnute;
    if (auto l = Kde.UniCanvas->CreateTextLayout(p)) Kde.UniCanvas->DrawTextLayout(*l, barva, 1);
}

/// The point's marker: a plus for an auxiliary point, a circle otherwise.
void KresliZnacku(tPlatno& Kde, const tBodTerenu& b) {
    // The canvas is used without a test here; both callers have checked it. The brush is cleared
    // so that the circle is an outline.
    tUniCanvas& c = *Kde.UniCanvas;
    const double r = Kde.TransMmNaPrj(1.2);
    c.Brush.SetStyle(tUniBrush::bsClear);
    if (b.Pomocny) {
        c.Line(b.X - r, b.Y, b.X + r, b.Y);
        c.Line(b.X, b.Y + r, b.X, b.Y - r);
    } else
        c.Ellipse(b.X - r, b.Y - r, b.X + r, b.Y + r);
}

void KresliTextyBodu(tPlatno& Kde, const tTeren& t, const tBodTerenu& b, bool sCislem, bool kontrolovatVelikost,
                     TColor barva) {
    const tTerenZobrazit& z = t.Zobrazit2D;
    // The size test skips text whose converted size is 2 or less. The terrain window asks for it;
    // the plan draws the text at any size.
    if (z.ZobrazitVyskuBodu && (!kontrolovatVelikost || Kde.TransMonXDouble(t.VyskyVelikost) > 2)) {
        QString s = FormatCisla(QString::fromUtf8("%.2f"), {b.Z});
        if (t.VyskyVsechnaVelka) s = s.toUpper();
        KresliText(Kde, b.X, b.Y + t.VyskyVelikost / 4, t.VyskyVelikost, 2, t.VyskyPismo, s, t.VyskyTucne,
                   t.VyskyKurziva, t.VyskyPodtrzene, t.VyskySkrtnute, barva);
    }
    if (z.ZobrazitPoznamkuBodu && (!kontrolovatVelikost || Kde.TransMonXDouble(t.PoznamkyVelikost) > 2)) {
        QString s = t.PoznamkyVsechnaVelka ? b.Poznamka.toUpper() : b.Poznamka;
        // Number 7 with the note "roh" gives "7: roh", and with an empty note just "7". A point
        // number of 0 counts as none.
        if (sCislem && b.CisloBodu != 0)
            s = s.isEmpty() ? QString::number(b.CisloBodu) : QString::number(b.CisloBodu) + QStringLiteral(": ") + s;
        KresliText(Kde, b.X, b.Y - t.PoznamkyVelikost / 4, t.PoznamkyVelikost, 0, t.PoznamkyPismo, s, t.PoznamkyTucne,
                   t.PoznamkyKurziva, t.PoznamkyPodtrzene, t.PoznamkyPodtrzene, barva);
    }
}

tTriBodyTrojuhelnikaD Vrcholy(const tTrojuhelnikTerenu& tr) { return VrcholyTrojuhelniku(tr); }

}  // namespace

tTriBodyTrojuhelnikaD VrcholyTrojuhelniku(const tTrojuhelnikTerenu& tr) {
    tTriBodyTrojuhelnikaD v;
    tr.VyplnTriBodyTrojuhelnika(v);
    return v;
}

// ---- the per-triangle routines ----

void KresliTrojuhelnikPrechodem(tPlatno& Kde, const tTriBodyTrojuhelnikaD& aTroj, float aOpacity) {
    if (!Kde.UniCanvas) return;
    const auto& v = aTroj;
    // The triangle is skipped only if its three corners lie beyond the same limit. Testing each
    // corner by itself would lose a large triangle that surrounds the view.
    auto vse = [&](auto f) { return f(v[0]) && f(v[1]) && f(v[2]); };
    if (vse([&](const tBod3& p) { return p.yy < Kde.LimY1; }) ||
        vse([&](const tBod3& p) { return p.yy > Kde.LimY2; }) ||
        vse([&](const tBod3& p) { return p.xx < Kde.LimX1; }) || vse([&](const tBod3& p) { return p.xx > Kde.LimX2; }))
        return;
    std::array<tBod3, 3> s = aTroj;
    // In this routine zz is the position in the gradient, not a height. Sorting by it makes B the
    // middle value, which the construction below needs.
    std::sort(s.begin(), s.end(), [](const tBod3& a, const tBod3& b) { return a.zz < b.zz; });
    const tBod3 &A = s[0], &B = s[1], &C = s[2];
    double x0, y0, x1, y1;
    if (C.zz - A.zz >= 1e-5) {
        // P is the point on side AC with the same value as B, so the line BP is a line of constant
        // colour. With values 0.2, 0.5 and 0.8, tt = 0.3 / 0.6 = 0.5, the middle of AC.
        const double tt = (B.zz - A.zz) / (C.zz - A.zz);
        const double px = A.xx + tt * (C.xx - A.xx), py = A.yy + tt * (C.yy - A.yy);
        // V is whichever end differs more from B, so the difference is at least half the whole
        // range and the division by dt below stays well conditioned.
        const tBod3& V = C.zz - B.zz > B.zz - A.zz ? C : A;
        double fx = px, fy = py;
        // The gradient must run at right angles to BP, hence the foot of the perpendicular from V.
        // If P falls on B, that line has no direction and B itself serves as the foot.
        if (std::hypot(px - B.xx, py - B.yy) > 1e-12)
            PerpendicularFoot(V.xx, V.yy, B.xx, B.yy, px, py, fx, fy);
        else {
            fx = B.xx;
            fy = B.yy;
        }
        // t runs linearly from V (its own value) to F (t_B); where it is 0 and 1
        const double dt = B.zz - V.zz;
        if (std::fabs(dt) < 1e-12) {
            x0 = V.xx, y0 = V.yy, x1 = fx, y1 = fy;
        } else {
            // The axis is extended to where the value would be 0 and 1, since the brush runs
            // between those ends. With V at 0.2 and B at 0.6, dt = 0.4, u0 = -0.5 and u1 = 2, so
            // it starts before V and ends beyond F.
            const double u0 = (0 - V.zz) / dt, u1 = (1 - V.zz) / dt;
            x0 = V.xx + u0 * (fx - V.xx);
            y0 = V.yy + u0 * (fy - V.yy);
            x1 = V.xx + u1 * (fx - V.xx);
            y1 = V.yy + u1 * (fy - V.yy);
        }
    } else {
        const double bx1 = std::min({A.xx, B.xx, C.xx}), bx2 = std::max({A.xx, B.xx, C.xx});
        const double by1 = std::min({A.yy, B.yy, C.yy}), by2 = std::max({A.yy, B.yy, C.yy});
        const double mx = (bx1 + bx2) / 2, my = (by1 + by2) / 2, c = (A.zz + C.zz) / 2;
        // A triangle of nearly one value has no gradient direction. The axis is made about a
        // million times longer than the triangle, so the colour hardly changes across it.
        const double L = std::max(bx2 - bx1, by2 - by1) * 1048576.0;
        const bool vodorovne = bx2 - bx1 >= by2 - by1;
        const double dx = vodorovne ? L : 0, dy = vodorovne ? 0 : L;
        // The ends are placed so that the centre has the value c: for c = 0.25 the axis begins
        // 0.25 L before the centre and ends 0.75 L after it.
        x0 = mx - c * dx, y0 = my - c * dy;
        x1 = mx + (1 - c) * dx, y1 = my + (1 - c) * dy;
    }
    tUniCanvas& can = *Kde.UniCanvas;
    const float puvodni = can.Opacity();
    can.SetOpacity(aOpacity);
    const tVectorD2 body[3] = {{v[0].xx, v[0].yy}, {v[1].xx, v[1].yy}, {v[2].xx, v[2].yy}};
    const uint8_t styl = can.XXPen.GetStyle();
    // The shared gradient brush is turned for each triangle and detached after the fill, so later
    // shapes do not use it. Without one the triangle gets a single colour, taken at its middle
    // value; with neither source nothing is filled.
    if (Kde.GradientBrush) {
        can.XXPen.SetStyle(tRPen::psClear);
        can.Brush.SetStyle(tUniBrush::bsSolid);
        Kde.GradientBrush->ChangeDirection(x0, y0, x1, y1);
        can.ApplyLinearGradientBrush(Kde.GradientBrush.get());
        can.Polygon(body, 3);
        can.ApplyLinearGradientBrush(nullptr);
    } else if (Kde.AktTeren && !Kde.AktTeren->GradientVysek.empty()) {
        can.XXPen.SetStyle(tRPen::psClear);
        can.Brush.SetStyle(tUniBrush::bsSolid);
        can.Brush.SetColor(Kde.AktTeren->GradientVysek.DejBarvu(float(B.zz)));
        can.Polygon(body, 3);
        can.Brush.SetStyle(tUniBrush::bsClear);
    }
    can.XXPen.SetStyle(styl);
    can.SetOpacity(puvodni);
}

namespace {

/// The step s, or the multiple of it that gives at most nejvice lines over
/// the span: a hostile step or span cannot make a drawing loop run away.
double KrokNejvice(double s, double rozpeti, int32_t nejvice) {
    const double n = rozpeti / s;
    // Written as a negation so that a NaN count also returns the step unchanged. For s = 0.5, a
    // span of 100 and at most 50 lines, n = 200 and the step becomes 0.5 * 4 = 2, so the lines
    // that remain still lie on multiples of 0.5.
    if (!(n > nejvice)) return s;
    return s * std::ceil(n / std::max(nejvice, 1));
}

}  // namespace

int32_t ViditelnychCarTrojuhelniku(const tPlatno& Kde, const tTriBodyTrojuhelnikaD& aTroj) {
    double x1 = aTroj[0].xx, x2 = x1, y1 = aTroj[0].yy, y2 = y1;
    for (const tBod3& p : aTroj) {
        x1 = std::min(x1, p.xx), x2 = std::max(x2, p.xx);
        y1 = std::min(y1, p.yy), y2 = std::max(y2, p.yy);
    }
    // The longer side of the plan box stands for the triangle's size. The result is the line limit
    // that both the grid and the contour drawing pass on.
    return Kde.ViditelnychCar(kNejviceCarTrojuhelniku, std::max(x2 - x1, y2 - y1));
}

void ProjdiMrizkuTrojuhelniku(const tTriBodyTrojuhelnikaD& aTroj, double krok,
                              const std::function<void(double x1, double y1, double x2, double y2)>& f,
                              int32_t nejvice) {
    // The negated test rejects a NaN step together with steps below 0.01, which KrokNejvice would
    // otherwise divide by.
    if (!(krok >= 0.01)) return;
    // The first pass gives lines of constant x, the second lines of constant y. The two accessors
    // swap the coordinates so that one body serves both.
    for (int osa = 0; osa < 2; ++osa) {
        auto hodnota = [osa](const tBod3& p) { return osa == 0 ? p.xx : p.yy; };
        auto druha = [osa](const tBod3& p) { return osa == 0 ? p.yy : p.xx; };
        std::array<tBod3, 3> s = aTroj;
        std::sort(s.begin(), s.end(), [&](const tBod3& a, const tBod3& b) { return hodnota(a) < hodnota(b); });
        const double mez = osa == 0 ? 0.01 : 0.001;
        auto naStrane = [&](const tBod3& a, const tBod3& b, double h) {
            // A side that hardly extends along the axis would mean dividing by almost 0, so the
            // value at its first end is used.
            if (hodnota(b) - hodnota(a) <= mez) return druha(a);
            return druha(a) + (druha(b) - druha(a)) * (h - hodnota(a)) / (hodnota(b) - hodnota(a));
        };
        const double k = KrokNejvice(krok, hodnota(s[2]) - hodnota(s[0]), nejvice);
        // One end of each line lies on the side between the extreme corners, the other on the side
        // before or after the middle corner. For (0,0), (2,4), (4,0) and h = 1 the ends are y = 0
        // and y = 2. The first h is the lowest multiple of k not below the smallest corner.
        for (double h = CeilToMultiple(hodnota(s[0]), k); h <= hodnota(s[2]); h += k) {
            const double d1 = naStrane(s[0], s[2], h);
            const double d2 = h < hodnota(s[1])    ? naStrane(s[0], s[1], h)
                              : h == hodnota(s[1]) ? druha(s[1])
                                                   : naStrane(s[1], s[2], h);
            if (osa == 0)
                f(h, d1, h, d2);
            else
                f(d1, h, d2, h);
        }
    }
}

void KresliMrizkuTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& aTroj) {
    const tTeren* t = Kde.AktTeren;
    // The colour and the step come from AktTeren, so the caller must have set it; without it
    // nothing is drawn.
    if (!t || !Kde.UniCanvas || t->KrokMrizky < 0.01) return;
    tUniCanvas& c = *Kde.UniCanvas;
    c.XXPen.SetColorBgra(t->BarvaMrizkaBgra);
    c.XXPen.SetStyle(tRPen::psSolid);
    ProjdiMrizkuTrojuhelniku(
        aTroj, t->KrokMrizky, [&c](double x1, double y1, double x2, double y2) { c.Line(x1, y1, x2, y2); },
        ViditelnychCarTrojuhelniku(Kde, aTroj));
}

// Reports one segment per level: one end on the side from the lowest to the highest corner, the
// other on one of the two remaining sides. A level that touches a single corner gives a segment of
// zero length, and one that matches a level side gives that whole side.
void ProjdiVrstevniceTrojuhelniku(const tTriBodyTrojuhelnikaD& aTroj, double krok,
                                  const std::function<void(double m, double x1, double y1, double x2, double y2)>& f,
                                  int32_t nejvice) {
    if (!(krok >= 0.01)) return;
    std::array<tBod3, 3> v = aTroj;
    for (tBod3& p : v) p.zz = Zaokrouhli5(p.zz);
    std::sort(v.begin(), v.end(), [](const tBod3& a, const tBod3& b) { return a.zz > b.zz; });
    const tBod3 &H = v[0], &M = v[1], &L = v[2];
    if (H.zz - L.zz < 1e-5) return;
    // A side whose ends are equally high cannot be interpolated by height, so these flags steer
    // the choice of side in the loop away from it.
    const bool spodniRovna = std::fabs(M.zz - L.zz) < 1e-5, horniRovna = std::fabs(M.zz - H.zz) < 1e-5;
    if (spodniRovna && horniRovna) return;
    auto bod = [](const tBod3& a, const tBod3& b, double m, double& x, double& y) {
        // Levels within 1e-5 of the upper end snap to that corner, which also avoids dividing by a
        // zero height difference.
        if (std::fabs(m - b.zz) < 1e-5 || std::fabs(b.zz - a.zz) < 1e-12) {
            x = b.xx;
            y = b.yy;
            return;
        }
        const double t = (m - a.zz) / (b.zz - a.zz);
        x = a.xx + t * (b.xx - a.xx);
        y = a.yy + t * (b.yy - a.yy);
    };
    const double s = KrokNejvice(krok, H.zz - L.zz, nejvice);
    const double m0 = CeilToMultiple(L.zz, s);
    for (int64_t k = 0;; ++k) {
        // Each level is computed from its index instead of by repeated addition, so rounding
        // errors do not build up. For heights 10.2, 10.7 and 11.4 with step 0.5 the levels are
        // 10.5 and 11; 11.5 ends the loop.
        const double m = m0 + k * s;
        if (m > H.zz + 1e-5) break;
        // Levels above the middle corner meet the side M-H, the others L-M. In the example above,
        // 10.5 lies on L-M at t = 0.3 / 0.5 = 0.6, while 11 lies on M-H.
        const bool horni = spodniRovna || (m > M.zz && !horniRovna);
        double x1, y1, x2, y2;
        if (horni)
            bod(M, H, m, x1, y1);
        else
            bod(L, M, m, x1, y1);
        // The loop accepts a level up to 1e-5 above the top corner, so it is clamped to keep the
        // point on the side.
        bod(L, H, std::min(m, H.zz), x2, y2);
        f(m, x1, y1, x2, y2);
    }
}

void KresliVrstevniceTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& aTroj, double s, bool aVykopy, int32_t n) {
    const tTeren* t = Kde.AktTeren;
    if (!t || !Kde.UniCanvas || s < 0.01) return;
    tUniCanvas& c = *Kde.UniCanvas;
    Kde.UseWide(t->TloustkaVrstevnicZakladni);
    c.XXPen.SetStyle(tRPen::psSolid);
    const TColor zakladni = ColourAgainstBackgroundBgra(t->BarvaVrstevniceBgra, Kde.Pozadi);
    const TColor zvyraznena = ColourAgainstBackgroundBgra(t->BarvaVrstevniceZvyraznenaBgra, Kde.Pozadi);
    if (!aVykopy) c.XXPen.SetColor(zakladni);
    ProjdiVrstevniceTrojuhelniku(
        aTroj, s,
        [&](double m, double x1, double y1, double x2, double y2) {
            if (aVykopy) c.XXPen.SetColor(TColor(t->Vykop2BarvaCary(m)));
            const bool zvyraznit = n >= 2 && RoundedWithin64(m / s, -kNejvetsiPresneCele, kNejvetsiPresneCele) % n == 0;
            if (zvyraznit) {
                Kde.UseWide(t->TloustkaVrstevnicZvyraznena);
                if (!aVykopy) c.XXPen.SetColor(zvyraznena);
            }
            c.Line(x1, y1, x2, y2);
            // Width and colour go back to the basic ones, because they were set once before the
            // walk and the next line relies on them.
            if (zvyraznit) {
                Kde.UseWide(t->TloustkaVrstevnicZakladni);
                if (!aVykopy) c.XXPen.SetColor(zakladni);
            }
        },
        ViditelnychCarTrojuhelniku(Kde, aTroj));
}

// ---- the elements ----

void tBodTerenu::Zobraz(tPlatno& Kde, double, double, double) {
    tTeren* t = DejTeren();
    if (!t || !t->Zobrazit2D.ZobrazitBody || !Kde.UniCanvas) return;
    // The point itself is tested, so its height and note disappear with it even if they would
    // reach into the view.
    if (X < Kde.LimX1 || X > Kde.LimX2 || Y < Kde.LimY1 || Y > Kde.LimY2) return;
    UniBarvaBgra(Kde, 50, nullptr, 0);
    if (Kde.UniCanvas->XXPen.GetWidth() < 1) Kde.UniCanvas->XXPen.SetWidth(1);
    // The colour is read back from the pen after UniBarvaBgra has run, so the texts match the
    // marker.
    const TColor barva = Kde.UniCanvas->XXPen.GetColor();
    Kde.UniCanvas->XXPen.SetStyle(tRPen::psSolid);
    KresliZnacku(Kde, *this);
    KresliTextyBodu(Kde, *t, *this, true, true, barva);
}

// Unlike the terrain window, this applies no view limits, no minimum pen width and no ZobrazitBody
// test. A point without a terrain still gets its marker, but the text settings live in the
// terrain, so it has no texts.
void ZobrazBodVPudoryse(tPlatno& Kde, tBodTerenu& b) {
    if (!Kde.UniCanvas) return;
    b.UniBarvaBgra(Kde, 50, nullptr, 0);
    const TColor barva = Kde.UniCanvas->XXPen.GetColor();
    Kde.UniCanvas->XXPen.SetStyle(tRPen::psSolid);
    KresliZnacku(Kde, b);
    if (tTeren* t = b.DejTeren()) KresliTextyBodu(Kde, *t, b, false, false, barva);
}

namespace {

void KresliUsecku(tPlatno& Kde, tUseckaTerenu& u, bool zesilit) {
    if (!Kde.UniCanvas || !u.Bod1 || !u.Bod2) return;
    tUniCanvas& c = *Kde.UniCanvas;
    u.UniBarvaBgra(Kde, 51, nullptr, 0);
    if (zesilit && c.XXPen.GetWidth() < 1) c.XXPen.SetWidth(1);
    // The destructor sets the pen back to solid when the function ends, also if drawing throws, so
    // a dashed edge does not affect what is drawn next.
    struct tZpet {
        tUniCanvas& c;
        ~tZpet() { c.XXPen.SetStyle(tRPen::psSolid); }
    } zpet{c};
    if (u.Vyhladit) {
        c.XXPen.SetStyle(tRPen::psDash);
        c.Brush.SetStyle(tUniBrush::bsClear);
    }
    c.Line(u.Bod1->X, u.Bod1->Y, u.Bod2->X, u.Bod2->Y);
}

}  // namespace

void tUseckaTerenu::Zobraz(tPlatno& Kde, double, double, double) {
    tTeren* t = DejTeren();
    if (!t || !t->Zobrazit2D.ZobrazitUsecky) return;
    KresliUsecku(Kde, *this, true);
}

// Does not consult ZobrazitUsecky and leaves a thin pen thin, unlike the terrain window's version.
void ZobrazUseckuVPudoryse(tPlatno& Kde, tUseckaTerenu& u) { KresliUsecku(Kde, u, false); }

void tTrojuhelnikTerenu::Zobraz(tPlatno& Kde, double, double, double) {
    tTeren* t = DejTeren();
    if (!t || !Kde.UniCanvas) return;
    const tTerenZobrazit& z = t->Zobrazit2D;
    if (!z.ZobrazitPrechody && !z.ZobrazitPricky && !z.ZobrazitVrstevnice && !z.ZobrazitMrizku) return;
    if (!Bodyp[0] || !Bodyp[1] || !Bodyp[2]) return;
    tTeren* puvodni = Kde.AktTeren;
    // The grid and contour routines take their settings from AktTeren, so this terrain is put
    // there for the time of the drawing and the former one is restored at the end.
    Kde.AktTeren = t;
    const tTriBodyTrojuhelnikaD v = Vrcholy(*this);
    if (z.ZobrazitPrechody) {
        // The fill works on a copy whose zz is the gradient position; v keeps the real heights for
        // the contours. It is drawn first, as it would otherwise cover the lines.
        tTriBodyTrojuhelnikaD tx = v;
        for (tBod3& p : tx) p.zz = t->Vyska2Textura(p.zz);
        KresliTrojuhelnikPrechodem(Kde, tx, z.ZobrazitPrvkyVykresu ? 0.5f : 1.0f);
    }
    Kde.UseWide(3);
    if (z.ZobrazitPricky) {
        UniBarvaBgra(Kde, 52, nullptr, 0);
        auto stred = [&](int a, int b) {
            return tVectorD2{(v[size_t(a)].xx + v[size_t(b)].xx) / 2, (v[size_t(a)].yy + v[size_t(b)].yy) / 2};
        };
        // Joins the midpoints of the three sides, repeating the first to close the line. Corners
        // (0,0), (4,0), (0,4) give (0,2), (2,0), (2,2) and (0,2) again.
        const tVectorD2 p[4] = {stred(2, 0), stred(0, 1), stred(1, 2), stred(2, 0)};
        Kde.UniCanvas->PolyLine(p, 4);
    }
    if (z.ZobrazitMrizku) KresliMrizkuTrojuhelniku(Kde, v);
    if (z.ZobrazitVrstevnice) KresliVrstevniceTrojuhelniku(Kde, v, t->KrokVrstevnic, false, t->ZvyrazneniVrstevnicPo);
    Kde.AktTeren = puvodni;
}

// Takes the terrain from AktTeren rather than from the triangle, so the caller has to set it;
// otherwise nothing is drawn.
void ZobrazTrojuhelnikVPudoryse(tPlatno& Kde, tTrojuhelnikTerenu& tr) {
    const tTeren* t = Kde.AktTeren;
    if (!t || !tr.Bodyp[0] || !tr.Bodyp[1] || !tr.Bodyp[2]) return;
    Kde.UseWide(3);
    KresliVrstevniceTrojuhelniku(Kde, Vrcholy(tr), t->KrokVrstevnic, false, t->ZvyrazneniVrstevnicPo);
}

// Appends two points per segment, both with the contour height in zz, so the target must be read
// in pairs. Earlier contents are kept.
void PridejVrstevniceTrojuhelniku(const tTeren& t, const tTrojuhelnikTerenu& tr, std::vector<tBod3>& aCil) {
    if (t.KrokVrstevnic < 0.01 || !tr.Bodyp[0] || !tr.Bodyp[1] || !tr.Bodyp[2]) return;
    ProjdiVrstevniceTrojuhelniku(Vrcholy(tr), t.KrokVrstevnic,
                                 [&](double m, double x1, double y1, double x2, double y2) {
                                     aCil.push_back({x1, y1, m});
                                     aCil.push_back({x2, y2, m});
                                 });
}

void tTerenVykopyKlin::ZOBRAZ(tPlatno& Kde, const tTeren& Ter, int Faze) const {
    // The fields are public and may disagree, so the vectors are checked against the count before
    // the fan indexes them.
    if (PocetBodu < 3 || int32_t(Body.size()) < PocetBodu || int32_t(Vysky.size()) < PocetBodu) return;
    if (Faze != 0 && Faze != 1) return;
    if (Faze == 1 && Ter.KrokCarVykopu < 0.01) return;
    auto vrchol = [&](int i) {
        const double d = Vysky[size_t(i)].nova - Vysky[size_t(i)].vychozi;
        // Phase 0 turns the height change into a gradient position; phase 1 keeps it in height
        // units so that the contour walk yields lines of equal change. Heights 101 and 102.5 give
        // a change of 1.5.
        return tBod3{Body[size_t(i)].x, Body[size_t(i)].y, Faze == 0 ? double(Ter.Vykop2Textura(d)) : d};
    };
    if (Faze == 1) Kde.UseWide(3);
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3. In phase 1 the line colours come from
    // Kde.AktTeren and not from Ter, so it must be set as well; the final 0 turns highlighting
    // off.
    for (int i = 2; i < PocetBodu; ++i) {
        const tTriBodyTrojuhelnikaD tr = {vrchol(0), vrchol(i - 1), vrchol(i)};
        if (Faze == 0)
            KresliTrojuhelnikPrechodem(Kde, tr, Ter.Zobrazit2D.ZobrazitPrvkyVykresu ? 0.5f : 1.0f);
        else
            KresliVrstevniceTrojuhelniku(Kde, tr, Ter.KrokCarVykopu, true, 0);
    }
    if (Faze == 1) Kde.UseWide(0);
}
