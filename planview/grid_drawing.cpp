#include "planview/grid_drawing.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "document/background_colours.h"
#include "document/project_settings.h"

namespace {
/// More lines than this in one direction is not a grid one can see.
constexpr double kMaxCar = 4000;
/// Line numbers up to this are whole numbers a double still counts by one.
constexpr double kNejvetsiCisloCary = 1e15;
/// The most dots one drawing of a dotted grid puts down.
constexpr int64_t kNejviceTecek = 1000000;
}  // namespace

void DrawGrid(tPlatno& Kde, const tRastrObj& Rastr, double Krok, double x1, double y1, double x2, double y2,
              double MeritkoRastru) {
    if (!Kde.UniCanvas || Rastr.Zobr == 0 || !(Krok > 0)) return;
    tUniCanvas& c = *Kde.UniCanvas;
    // On paper the dots and lines have their sizes in micrometres, and the
    // step grows tenfold until they take no more than 30 % of it, so a
    // coarse print never fills with grid.
    const bool tisk = Kde.Tisk || Kde.AktRT;
    const double meritko = MeritkoRastru > 0 ? MeritkoRastru : 100;
    double r1 = -1, r2 = -1, w1 = 1, w2 = 1;
    if (tisk && Rastr.Zobr == 1) {
        r1 = Rastr.TiskPrumerTecek / 1e6 * meritko / 2;
        r2 = Rastr.TiskPrumerTecek2 / 1e6 * meritko / 2;
        const double r = std::max(r1, r2);
        if (r >= 0)
            for (int i = 0; i < 30 && 2 * r > 0.3 * Krok; ++i) Krok *= 10;
    } else if (tisk) {
        w1 = std::max(1.0, Kde.TransMonXDouble(Rastr.TiskTloustkaCaryMikron / 1e6 * meritko));
        w2 = std::max(1.0, Kde.TransMonXDouble(Rastr.TiskTloustkaCary2Mikron / 1e6 * meritko));
        for (int i = 0; i < 30 && Kde.TransPrjDouble(std::max(w1, w2)) > 0.3 * Krok; ++i) Krok *= 10;
    }
    const double u = Rastr.OtoceniStupne * std::numbers::pi / 180;
    const double cs = std::cos(u), sn = std::sin(u);
    // The visible corners in grid coordinates (along and across the turned axes).
    double aMin = 1e300, aMax = -1e300, bMin = 1e300, bMax = -1e300;
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y1}, std::pair{x1, y2}, std::pair{x2, y2}}) {
        const double dx = x - Rastr.PlusX, dy = y - Rastr.PlusY;
        const double a = dx * cs + dy * sn, b = -dx * sn + dy * cs;
        aMin = std::min(aMin, a), aMax = std::max(aMax, a);
        bMin = std::min(bMin, b), bMax = std::max(bMax, b);
    }
    const double i1 = std::ceil(aMin / Krok), i2 = std::floor(aMax / Krok);
    const double j1 = std::ceil(bMin / Krok), j2 = std::floor(bMax / Krok);
    // Line numbers are counted in integers: far from the origin a double
    // stops changing when 1 is added, and the loops would never end.
    for (const double k : {i1, i2, j1, j2})
        if (!(std::fabs(k) < kNejvetsiCisloCary)) return;  // also a number that is not one
    if (i2 - i1 > kMaxCar || j2 - j1 > kMaxCar) return;
    const int64_t ni = int64_t(i2 - i1), nj = int64_t(j2 - j1);
    auto bod = [&](double a, double b, double& x, double& y) {
        x = Rastr.PlusX + a * cs - b * sn;
        y = Rastr.PlusY + a * sn + b * cs;
    };
    const int kazda = Rastr.Odlisit == 1 ? 5 : Rastr.Odlisit == 2 ? 10 : 0;
    auto zvyraznena = [kazda](double i) { return kazda > 0 && std::fmod(std::fabs(i), kazda) == 0; };
    const TColor barva = ColourAgainstBackgroundBgra(tisk ? Rastr.TiskBarvaBgra : Rastr.BarvaBgra, Kde.Pozadi);
    const TColor barva2 = ColourAgainstBackgroundBgra(tisk ? Rastr.TiskBarva2Bgra : Rastr.Barva2Bgra, Kde.Pozadi);

    const float kryti = c.OpacityMultiply(std::clamp(Rastr.Kryti, 0.0f, 1.0f));
    const auto zpet = qScopeGuard([&c, &Kde, kryti] {
        c.XXPen.SetStyle(tRPen::psSolid);
        c.SetOpacity(kryti);
        c.Brush.SetStyle(tUniBrush::bsClear);
        Kde.UseWide(0);
    });
    Kde.UseWide(0);

    if (Rastr.Zobr == 1) {
        // Dots at the crossings; the emphasised ones where both lines are.
        if ((ni + 1) * (nj + 1) > kNejviceTecek) return;
        for (int z = 0; z < 2; ++z) {
            c.PointBuffered_Start(z == 0 ? barva : barva2, false);
            c.XXPen.SetColor(z == 0 ? barva : barva2);
            for (int64_t ki = 0; ki <= ni; ++ki)
                for (int64_t kj = 0; kj <= nj; ++kj) {
                    const double i = i1 + double(ki), j = j1 + double(kj);
                    if ((zvyraznena(i) && zvyraznena(j)) != (z == 1)) continue;
                    double x, y;
                    bod(i * Krok, j * Krok, x, y);
                    const double r = z == 0 ? r1 : r2;
                    if (r >= 0) {
                        // a round dot of its printed size
                        c.Brush.SetColor(z == 0 ? barva : barva2);
                        c.Brush.SetStyle(tUniBrush::bsSolid);
                        c.Ellipse(x - r, y - r, x + r, y + r);
                    } else if (z == 0)
                        c.PointBuffered_Point(x, y);
                    else
                        c.PointBuffered_Point5(x, y);
                }
            c.PointBuffered_Flush();
        }
        return;
    }
    c.XXPen.SetStyle(Rastr.Zobr == 2 ? tRPen::psDash : tRPen::psSolid);
    // Plain lines first, the emphasised ones over them.
    for (int z = 0; z < 2; ++z) {
        c.XXPen.SetColor(z == 0 ? barva : barva2);
        if (tisk) Kde.UseAbsWide(float(z == 0 ? w1 : w2));
        for (int64_t ki = 0; ki <= ni; ++ki) {
            const double i = i1 + double(ki);
            if (zvyraznena(i) != (z == 1)) continue;
            double xa, ya, xb, yb;
            bod(i * Krok, bMin, xa, ya);
            bod(i * Krok, bMax, xb, yb);
            c.Line(xa, ya, xb, yb);
        }
        for (int64_t kj = 0; kj <= nj; ++kj) {
            const double j = j1 + double(kj);
            if (zvyraznena(j) != (z == 1)) continue;
            double xa, ya, xb, yb;
            bod(aMin, j * Krok, xa, ya);
            bod(aMax, j * Krok, xb, yb);
            c.Line(xa, ya, xb, yb);
        }
    }
}
