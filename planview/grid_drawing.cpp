/*
 * Draws the project grid over the area between two corners, as lines or as dots. The step is first
 * multiplied by ten until strokes or printed round dots leave enough room. The area's corners are
 * then taken into grid coordinates, where grid lines run parallel to the axes even if the grid is
 * turned. There each numbered line is cut to the outline, and its ends or dots are taken back to
 * project coordinates for drawing. Lines take one pass per direction, dots a single pass over
 * rows.
 */
#include "planview/grid_drawing.h"

#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/vectors_matrices.h"
#include "document/background_colours.h"
#include "document/project_settings.h"

namespace {

/// Line and dot numbers up to this are whole numbers a double still counts
/// by one; beyond it the loops would never end.
constexpr double kNejvetsiCislo = 1e15;
/// The most lines of one pass, and the most dots of one drawing: a guard
/// against a step that a broken file or a huge print makes absurdly small.
constexpr double kNejviceCar = 200000;
constexpr double kNejviceTecek = 4000000;

struct tBodRastru {
    double x, y, z;
};

/// An outline edge, the end of smaller coordinate along the pass's axis first.
struct tHrana {
    tBodRastru a, b;
};

// The coordinate that changes from one line of the pass to the next; Napric gives the one running
// along the line.
double Osa(const tBodRastru& p, bool aPodelX) { return aPodelX ? p.x : p.y; }
double Napric(const tBodRastru& p, bool aPodelX) { return aPodelX ? p.y : p.x; }

/// The edges of the closed outline that are not parallel to the lines of the pass.
std::vector<tHrana> HranyObrysu(const std::array<tBodRastru, 5>& aObrys, bool aPodelX) {
    std::vector<tHrana> hrany;
    for (size_t i = 0; i < 4; ++i) {
        const tBodRastru &p = aObrys[i], &q = aObrys[i + 1];
        // Equal ends would make tb - ta zero in the later interpolation, so such an edge is left
        // out; its corners still belong to the neighbouring edges.
        if (Osa(p, aPodelX) == Osa(q, aPodelX)) continue;
        hrany.push_back(Osa(p, aPodelX) < Osa(q, aPodelX) ? tHrana{p, q} : tHrana{q, p});
    }
    return hrany;
}

/// Pen and brush in one colour.
void NastavBarvu(tUniCanvas& c, TColor aBarva) {
    c.XXPen.SetColor(aBarva);
    c.Brush.SetColor(aBarva);
}

tBodRastru Preved(const TMatrix4f& m, double a, double b) {
    const TVector4f v = Vector4fTransform(TVector4f{float(a), float(b), 0.0f, 1.0f}, m);
    return {v.X, v.Y, v.Z};
}

bool Odlisena(int aOdlisit, double k) {
    const double kazda = aOdlisit == 1 ? 5 : aOdlisit == 2 ? 10 : 0;
    // Number 0 counts as marked and negative numbers work too: with aOdlisit 1, the numbers -10,
    // -5, 0 and 5 are all marked.
    return kazda > 0 && std::fmod(k, kazda) == 0;
}

}  // namespace

void DrawProjectGrid(tPlatno& Kde, const tRastrObj& Rastr, double Krok, double x1, double y1, double x2, double y2,
                     double MeritkoRastru) {
    if (!Kde.UniCanvas || Rastr.Zobr == 0 || !(Krok > 0)) return;
    tUniCanvas& c = *Kde.UniCanvas;
    const bool tisk = Kde.Tisk || Kde.AktRT;
    const float kryti = c.OpacityMultiply(Rastr.Kryti);
    // Runs on the early returns below as well. Pen style, caps and brush go to fixed values, not
    // to what they were before the call; the opacity gets the value OpacityMultiply returned.
    const auto zpet = qScopeGuard([&c, kryti] {
        c.XXPen.SetStyle(tRPen::psSolid);
        c.XXPen.SetDashCapsRounded(true);
        c.Brush.SetStyle(tUniBrush::bsClear);
        c.SetOpacity(kryti);
    });
    TMatrix4f doProjektu, doRastru;
    Rastr.PripravMatice(doProjektu, doRastru);
    const TColor c1 = ColourAgainstBackgroundBgra(tisk ? Rastr.TiskBarvaBgra : Rastr.BarvaBgra, Kde.Pozadi);
    const TColor c2 = ColourAgainstBackgroundBgra(tisk ? Rastr.TiskBarva2Bgra : Rastr.Barva2Bgra, Kde.Pozadi);
    Kde.UseWide(0);

    // Sizes, and the step growth that keeps the grid readable.
    const bool tecky = Rastr.Zobr == 1;
    double r1 = 0, r2 = 0, w1 = 1, w2 = 1;
    bool kulate1 = false, kulate2 = false;
    if (tecky) {
        // A diameter of 500 with MeritkoRastru 1000 gives a radius of 500 / 1e6 * 1000 / 2 = 0.25.
        r1 = Rastr.TiskPrumerTecek / 1e6 * MeritkoRastru / 2;
        r2 = Rastr.TiskPrumerTecek2 / 1e6 * MeritkoRastru / 2;
        kulate1 = tisk && r1 >= 0;
        kulate2 = tisk && r2 >= 0;
        // Only round dots have a size to compare with the step: a diameter of 0.5 exceeds 0.3 of
        // step 1, so the step becomes 10, where the limit is 3.
        if (kulate1 || kulate2)
            while (2 * std::max(r1, r2) > 0.3 * Krok && std::isfinite(Krok)) Krok *= 10;
        c.XXPen.SetStyle(tRPen::psSolid);
        c.XXPen.SetWidth(1);
    } else {
        if (tisk) {
            w1 = std::max(1.0, Kde.TransMonXDouble(Rastr.TiskTloustkaCaryMikron / 1e6 * MeritkoRastru));
            w2 = std::max(1.0, Kde.TransMonXDouble(Rastr.TiskTloustkaCary2Mikron / 1e6 * MeritkoRastru));
        }
        c.XXPen.SetStyle(Rastr.Zobr == 2 ? tRPen::psDash : tRPen::psSolid);
        while (Kde.TransPrjDouble(std::max(w1, w2)) > 0.3 * Krok && std::isfinite(Krok)) Krok *= 10;
        c.XXPen.SetDashCapsRounded(false);
        Kde.UseAbsWide(float(w1));
    }
    c.Brush.SetStyle(tUniBrush::bsClear);
    // The growth loops stop once the step overflows to infinity, and no line could be numbered
    // with such a step.
    if (!std::isfinite(Krok)) return;

    // The area's outline in grid coordinates, closed.
    std::array<tBodRastru, 5> obrys{Preved(doRastru, x1, y1), Preved(doRastru, x1, y2), Preved(doRastru, x2, y2),
                               Preved(doRastru, x2, y1), {}};
    obrys[4] = obrys[0];

    double tecek = 0;
    // Lines: first those of x = const, then those of y = const; dots: rows of y = const.
    for (const bool podelX : tecky ? std::vector<bool>{false} : std::vector<bool>{true, false}) {
        const std::vector<tHrana> hrany = HranyObrysu(obrys, podelX);
        if (hrany.size() < 2) continue;
        double lo = Osa(obrys[0], podelX), hi = lo;
        for (size_t i = 1; i < 4; ++i) {
            lo = std::min(lo, Osa(obrys[i], podelX));
            hi = std::max(hi, Osa(obrys[i], podelX));
        }
        // Numbers of the first and last line inside the area: for lo = -2.5, hi = 7 and step 2
        // they are -1 and 3, so lines fall at -2, 0, 2, 4 and 6.
        const double k1 = std::ceil(lo / Krok), k2 = std::floor(hi / Krok);
        // The negated comparison also catches NaN, which fails every comparison. Only this pass is
        // skipped; the other direction of lines may still be drawn.
        if (!(std::fabs(k1) < kNejvetsiCislo && std::fabs(k2) < kNejvetsiCislo) || k2 - k1 > kNejviceCar) continue;
        for (double k = k1; k <= k2; ++k) {
            // Multiplying by the line number, rather than adding the step repeatedly, keeps
            // rounding errors from piling up.
            const double t = k * Krok;
            double smin = 0, smax = 0;
            bool nalezeno = false;
            for (const tHrana& h : hrany) {
                const double ta = Osa(h.a, podelX), tb = Osa(h.b, podelX);
                // Both ends count, so a line through a corner is still found; meeting the same
                // point on two edges does not change the minimum or maximum.
                if (t < ta || t > tb) continue;
                // Linear interpolation along the edge: from 0 to 10 on the axis and 0 to 5 across,
                // t = 4 gives s = 2.
                const double s = Napric(h.a, podelX) + (Napric(h.b, podelX) - Napric(h.a, podelX)) * (t - ta) / (tb - ta);
                smin = nalezeno ? std::min(smin, s) : s;
                smax = nalezeno ? std::max(smax, s) : s;
                nalezeno = true;
            }
            if (!nalezeno) continue;
            const bool odlisenaK = Odlisena(Rastr.Odlisit, k);
            if (!tecky) {
                const tBodRastru a = podelX ? Preved(doProjektu, t, smin) : Preved(doProjektu, smin, t);
                const tBodRastru b = podelX ? Preved(doProjektu, t, smax) : Preved(doProjektu, smax, t);
                c.XXPen.SetColor(odlisenaK ? c2 : c1);
                Kde.UseAbsWide(float(odlisenaK ? w2 : w1));
                c.Line(a.x, a.y, b.x, b.y);
                continue;
            }
            const double j1 = std::ceil(smin / Krok), j2 = std::floor(smax / Krok);
            if (!(std::fabs(j1) < kNejvetsiCislo && std::fabs(j2) < kNejvetsiCislo)) continue;
            tecek += j2 - j1 + 1;
            // The count runs over all rows of the call. Rows already flushed stay drawn, and the
            // row that passes the limit is not begun.
            if (tecek > kNejviceTecek) return;
            // Plain dots gather in buffer 0 and marked ones in buffer 1, so each buffer keeps the
            // one colour it was started with until the flush after the row.
            c.SetActiveBuffer(0);
            c.PointBuffered_Start(c1, false);
            c.SetActiveBuffer(1);
            c.PointBuffered_Start(c2, false);
            NastavBarvu(c, c1);
            for (double j = j1; j <= j2; ++j) {
                const tBodRastru p = Preved(doProjektu, j * Krok, t);
                // A dot is marked if either its row or its column is: with Odlisit 1, row 5 is
                // marked throughout, row 3 only at columns such as 0 and 5.
                if (odlisenaK || Odlisena(Rastr.Odlisit, j)) {
                    c.SetActiveBuffer(1);
                    NastavBarvu(c, c2);
                    if (kulate2) {
                        c.Brush.SetStyle(tUniBrush::bsSolid);
                        c.Ellipse(p.x - r2, p.y - r2, p.x + r2, p.y + r2);
                    } else if (Rastr.OdlisitVelikosti)
                        c.PointBuffered_Point5(p.x, p.y);
                    else
                        c.PointBuffered_Point(p.x, p.y);
                    // The plain branch sets no colour itself, so it relies on c1 being put back
                    // here.
                    NastavBarvu(c, c1);
                } else {
                    c.SetActiveBuffer(0);
                    if (kulate1) {
                        c.Brush.SetStyle(tUniBrush::bsSolid);
                        c.Ellipse(p.x - r1, p.y - r1, p.x + r1, p.y + r1);
                    } else
                        c.PointBuffered_Point(p.x, p.y);
                }
            }
            c.SetActiveBuffer(0);
            c.PointBuffered_Flush();
            c.SetActiveBuffer(1);
            c.PointBuffered_Flush();
            c.SetActiveBuffer(0);
        }
    }
}
