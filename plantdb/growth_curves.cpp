/*
 * Turns the ten-point curve in Rust into sizes and ages. DrevinaGrowthCurveAges fixes the ages the
 * points belong to; making a curve and reading one both use it, so a change there shifts the
 * meaning of stored curves. DrevinaGrowthAtAge interpolates between the points, DrevinaSizeAtAge
 * fits the result to a measured plant, and DrevinaAgeForSize runs the curve backwards.
 */
#include "plantdb/growth_curves.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "canvas/painter_resources.h"
#include "core/palette.h"

// Five steps of s years, then five equal parts of the rest up to b, in whole years. Vek 40 gives s
// = 5 and the ages 5, 10, 15, 20, 25, 28, 31, 34, 37, 40. The last age is at least 10, and ages
// can repeat: Vek 11 gives 10 five times before 11.
void DrevinaGrowthCurveAges(const tDrevina& d, tGrowthAges& a) {
    const int vek = d.Cha.Vek;
    const int b = std::max(vek, 10);
    const int s = b <= 10 ? 1 : (vek <= 30 ? 2 : (vek <= 80 ? 5 : 10));
    for (int k = 1; k <= 5; ++k) a[k - 1] = static_cast<int16_t>(s * k);
    for (int k = 1; k <= 5; ++k) a[4 + k] = static_cast<int16_t>(5 * s + k * (b - 5 * s) / 5);
}

tRust GrowthCurveForRate(tGrowthRate rate, int vek, int vyska) {
    // The share of the final size follows 1 - (1 - t)^k over the life t = age / vek
    // (a larger k grows more while young), and no year adds more than the
    // rate's yearly increment, unless the plant could not reach its size so.
    struct tTvar {
        double k;
        double prirustekCm;
    };
    static constexpr tTvar kTvary[] = {{2.6, 90}, {1.9, 45}, {1.4, 25}, {1.1, 8}};
    const tTvar& t = kTvary[static_cast<int>(rate)];
    tDrevina d;
    d.Cha.Vek = static_cast<int16_t>(std::max(vek, 1));
    tGrowthAges a;
    DrevinaGrowthCurveAges(d, a);
    const double vek1 = d.Cha.Vek, h = std::max(vyska, 1);
    // A plant of 2000 cm at 40 years needs 50 cm a year, more than the 25 of Slow, so 50 becomes
    // the limit; at age 10 it allows 25 percent where the shape alone would give 33.
    const double prirustek = std::max(t.prirustekCm, h / vek1);
    tRust r{};
    int predchozi = 0;
    for (int i = 0; i < 10; ++i) {
        // For vek below 10 the later ages exceed it; without the cap pow would get a negative
        // base.
        const double podil = std::min(1.0, a[i] / vek1);
        const double tvar = 1.0 - std::pow(1.0 - podil, t.k);
        const double v = std::min(tvar, prirustek * a[i] / h);
        predchozi = std::max(predchozi, static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 100)));
        r[i] = static_cast<uint8_t>(predchozi);
    }
    r[9] = 100;
    return r;
}

int DrevinaGrowthAtAge(const tDrevina& d, int age, bool ignoreProject, const tGrowthSettings* project) {
    if (!ignoreProject && project) {
        if (!project->Realna) return d.Cha.Vzrust != 0 ? 1000 : project->PomVelikost * 10;
        age += project->Stari;
    }
    if (age < 0) age = 0;
    tGrowthAges a;
    DrevinaGrowthCurveAges(d, a);
    const auto& r = d.Cha.Rust;
    // Tested against Vek and not a[9], which is 10 for shorter lives; from this age on the size no
    // longer changes.
    if (age >= d.Cha.Vek) return r[9] * 10;
    if (age <= a[0]) return static_cast<int>(int64_t(r[0]) * 10 * age / a[0]);
    int k = 10;
    for (int i = 2; i <= 10; ++i)
        if (age <= a[i - 1]) {
            k = i;
            break;
        }
    int dd = a[k - 1] - a[k - 2];
    if (dd == 0) dd = 1;
    // Linear between two points: at age 12, with 25 percent at age 10 and 38 at age 15, it gives
    // 250 + 130 * 2 / 5 = 302 per mille.
    return r[k - 2] * 10 + (r[k - 1] - r[k - 2]) * 10 * (age - a[k - 2]) / dd;
}

void DrevinaSizeAtAge(const tDrevina& d, int age, int actualHeight, int actualWidth, int heightLimit,
                      int coefficient, const tGrowthSettings* project, float& height, float& width) {
    if (coefficient <= 10) coefficient = 100;
    const int h = DrevinaGrowthAtAge(d, age, false, project);
    const double m = h / 1000.0 * coefficient / 100.0;
    const int vyska = d.Cha.Vyska, sirka = d.Cha.Sirka;
    int o = -1;
    auto curveOnly = [&]() {
        if (o < 0) o = DrevinaGrowthAtAge(d, age, true, nullptr);
        return o;
    };
    double H, W;
    // A curve that predicts size 0 at this age gives no ratio to scale by: the
    // curve's own size is used then.
    if (age < 5 || actualHeight < 5 || vyska < 5 || curveOnly() == 0) {
        H = vyska * m;
    } else {
        // t compares the measured height with the bare curve at this age, then scales h, which
        // includes the project's settings. With Vyska 1000, coefficient 100, a measured 600 and a
        // curve value of 500, t is 1.2; if added years raise h to 700, the height is 840 cm.
        float t = static_cast<float>(actualHeight * 1000.0 / vyska * 100.0 / coefficient) / curveOnly();
        t = std::clamp(t, 0.3f, 1.5f);
        H = vyska * (static_cast<float>(h * t) / 1000.0) * coefficient / 100.0;
    }
    if (heightLimit > 0) H = std::min(H, double(heightLimit));
    if (age < 5 || actualWidth < 5 || sirka < 5 || curveOnly() == 0) {
        W = sirka * m;
        // Width shrinks with the limited height in the record's own proportions: limit 300 with
        // Vyska 1000 and Sirka 600 allows 180 cm.
        if (heightLimit > 0 && vyska > 0) W = std::min(W, double(heightLimit) * sirka / vyska);
    } else {
        double t = (actualWidth * 1000.0 / sirka * 100.0 / coefficient) / curveOnly();
        t = std::clamp(t, 0.3, 2.5);
        W = sirka * ((h * t) / 1000.0) * coefficient / 100.0;
        if (heightLimit > 0 && actualHeight > 0) W = std::min(W, double(heightLimit) * actualWidth / actualHeight);
    }
    height = static_cast<float>(H / 100.0);
    width = static_cast<float>(W / 100.0);
}

// Interpolates in the first section of the curve that contains the size, adding half the divisor
// to round to the nearest year. With Vyska 1000, size 302 lies between 250 at age 10 and 380 at
// age 15: 10 + (5 * 52 + 65) / 130 = 12. A size above the whole curve gives the last age.
int DrevinaAgeForSize(const tDrevina& d, int size) {
    tGrowthAges a;
    DrevinaGrowthCurveAges(d, a);
    int p = 0;
    for (int k = 1; k <= 10; ++k) {
        const int c = d.Cha.Rust[k - 1] * d.Cha.Vyska / 100;
        if (p <= size && size <= c) {
            const int e = k == 1 ? 0 : a[k - 2];
            if (c == p) return e;
            return e + ((a[k - 1] - e) * (size - p) + (c - p) / 2) / (c - p);
        }
        p = c;
    }
    return a[9];
}

int DrevinaAgeOfFullSize(const tDrevina* d) {
    if (!d) return 0;
    tGrowthAges a;
    DrevinaGrowthCurveAges(*d, a);
    const auto& r = d->Cha.Rust;
    const auto it = std::max_element(r.begin(), r.end());  // the first of equal maxima
    return a[static_cast<size_t>(it - r.begin())];
}

// The diagonal of height and width in metres, divided by 50: 300 and 400 cm give 5 / 50 = 0.1.
float DrevinaSizeFactor(int height, int width) {
    if (height & 0x8000) height = 0;
    if (width & 0x8000) width = 0;
    const double a = height / 100.0, b = width / 100.0;
    return static_cast<float>(std::sqrt(a * a + b * b) / 50.0);
}

namespace {
QColor PaletteColour(uint8_t code) { return BgraToQColor(PaletaBgra[code]); }
}  // namespace

void DrawGrowthCurveChart(const tRust& r, QPainter& c, const QRect& rect, uint8_t curveColour, uint8_t axesColour,
                          uint8_t labelColour, const tGrowthAges& a) {
    const int L = rect.left(), T = rect.top(), R = rect.right() + 1, B = rect.bottom() + 1;
    const int Y0 = B - 1, X1 = R - 1;
    const int a10 = a[9] > 0 ? a[9] : 1;
    c.save();
    if (axesColour != 255) {
        c.setPen(PaletteColour(axesColour));
        c.drawLine(L, T, L, Y0);
        c.drawLine(L, Y0, X1, Y0);
        const QFontMetrics fm(c.font());
        int t = L;
        if (labelColour != 255) {
            c.save();
            c.setPen(PaletteColour(labelColour));
            // The labels stand below rect, so the caller must leave room there for a line of text.
            c.drawText(QPoint(L, B + 1 + fm.ascent()), QStringLiteral("0"));
            c.restore();
            t = L + fm.horizontalAdvance(QStringLiteral("0"));
        }
        for (int k = 1; k <= 10; ++k) {
            const int y = Y0 - (Y0 - T) * k / 10;
            c.drawLine(L, y, L + 4, y);
            const int x = L + (X1 - L) * a[k - 1] / a10;
            c.drawLine(x, Y0, x, B - 5);
            if (labelColour != 255) {
                const QString text = QString::number(a[k - 1]);
                const int w = fm.horizontalAdvance(text);
                const int left = x - w / 2;
                // A label is left out unless its mark lies more than 3 pixels right of the
                // previous label's end; the last age is written regardless.
                if (k == 10 || x > t + 3) {
                    c.save();
                    c.setPen(PaletteColour(labelColour));
                    c.drawText(QPoint(left, B + 1 + fm.ascent()), text);
                    c.restore();
                    t = left + w;
                }
            }
        }
        c.drawLine(L, T, X1, T);
        c.drawLine(X1, T, X1, Y0);
    }
    if (curveColour != 255) {
        c.setPen(PaletteColour(curveColour));
        QPoint prev(L, Y0);
        for (int k = 1; k <= 10; ++k) {
            const QPoint next(L + (X1 - L) * a[k - 1] / a10, Y0 - (Y0 - T) * r[k - 1] / 100);
            c.drawLine(prev, next);
            prev = next;
        }
    }
    c.restore();
}
