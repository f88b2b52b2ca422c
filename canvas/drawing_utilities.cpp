/*
 * Lets a long drawing pass stop for user input, paints random colour mixtures, and draws rotated
 * shapes, arrows and curves. A drawing loop polls the interrupt state, which runs the event loop
 * once a time slice is spent; the event filter notes a press there, and the same poll reports it.
 * The mixture routines share global state: a Build function sets the 256-entry palette, then the
 * fill functions pick from it into a reusable buffer and copy the picks into pixels. The rotated
 * shapes and arrows work out their coordinates first and hand them to the target's UniCanvas,
 * doing nothing when there is none.
 */
#include "canvas/drawing_utilities.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "core/plane_geometry.h"

// ---- interruption ----

int32_t InterruptCheckMask(int32_t n) {
    const int32_t q = n / 128;
    const int32_t m = int32_t(NextPowerOfTwoBits(uint32_t(std::max(q, 0)))) - 1;
    // The floor of 7 keeps short loops from polling more often than at every 8th element.
    return std::max(m, 7);
}

tPreruseniKresleni::tPreruseniKresleni(QObject* aParent) : QObject(aParent) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    // The lambda shares ownership of the timer, which therefore lives as long as Hodiny or a copy
    // of it.
    Hodiny = [timer] { return timer->elapsed(); };
    Odevzdej = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    // Hodiny must be set before this call, since calling an empty std::function throws.
    fZacatekDavky = Hodiny();
}

void tPreruseniKresleni::Sleduj(QObject* aOkno) {
    if (aOkno) aOkno->installEventFilter(this);
}

void tPreruseniKresleni::ZacniUlohu() {
    // Nothing else clears the flag, so a job restarted without this call would stop at its first
    // check.
    fVstup = false;
    fZacatekDavky = Hodiny();
}

bool tPreruseniKresleni::JeKlavesaPreruseni(int aQtKey) {
    switch (aQtKey) {
        // Ctrl pressed on its way to a shortcut does not stop the drawing; the key that follows it
        // does.
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_unknown:
        case 0: return false;
        default: return true;
    }
}

bool tPreruseniKresleni::eventFilter(QObject* aObj, QEvent* aEvent) {
    switch (aEvent->type()) {
        case QEvent::KeyPress:
            if (JeKlavesaPreruseni(static_cast<QKeyEvent*>(aEvent)->key())) fVstup = true;
            break;
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, so it needs its own case.
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: fVstup = true; break;
        default: break;
    }
    // The base filter returns false, so the event still reaches its receiver.
    return QObject::eventFilter(aObj, aEvent);
}

bool tPreruseniKresleni::Zkontroluj() {
    // Once input is noted there is no further yielding, as the job is about to end. For a slice
    // begun at 100 with a length of 10, a check at 109 goes straight on and one at 110 yields.
    if (!fVstup && Hodiny() - fZacatekDavky >= DelkaDavkyMs) {
        ++fOdevzdani;
        // Event handlers run inside this call and may set fVstup, which is why the flag is
        // returned only afterwards.
        if (Odevzdej) Odevzdej();
        // Reading the clock again keeps the time spent in handlers out of the next slice.
        fZacatekDavky = Hodiny();
    }
    return fVstup;
}

bool UserInterruptPending(tPreruseniKresleni* HandlePreruseni, bool& Prerusil) {
    if (!HandlePreruseni || !HandlePreruseni->Zkontroluj()) return false;
    // The flag is only raised here, never lowered, so the caller must start it at false.
    Prerusil = true;
    return true;
}

// ---- colour mixture ----

std::array<TAlphaColor, 256> MixturePalette{};
std::vector<TAlphaColor> MixtureBuffer;

namespace {

// The sequence runs on from one fill to the next. The border jitter in FourRuns uses Qt's global
// generator instead, so ResetMixtureRandom does not make palettes repeat.
uint32_t gMixtureRandom = 0;

/// The four-run table with the given entries (colours or codes).
template <class T>
std::array<T, 256> FourRuns(const std::array<T, 4>& c, int32_t p) {
    const int32_t h = 80 - p;
    // The space after the first two runs is split roughly 3 to 1. With p = 0, h is 80 and t is 255
    // - 95 / 4 = 232, so the runs take about 80, 80, 72 and 24 entries.
    const int32_t t = 255 - ((255 - 2 * h) / 4);
    std::array<T, 256> out{};
    for (int32_t i = 0; i < 256; ++i) {
        // The jitter is -15..15: a border at 80 leaves entries 0..64 wholly in the first run and
        // mixes 65..94.
        const int32_t v = i + int32_t(QRandomGenerator::global()->bounded(31)) - 15;
        out[size_t(i)] = v < h ? c[0] : (v < 2 * h ? c[1] : (v < t ? c[2] : c[3]));
    }
    return out;
}

}  // namespace

uint16_t NextMixtureRandom() {
    // Unsigned arithmetic supplies the wrap at 2^32. After a reset the first two results are 0 and
    // 2056.
    gMixtureRandom = gMixtureRandom * 134775813u + 1u;
    return uint16_t(gMixtureRandom >> 16);
}

void ResetMixtureRandom() { gMixtureRandom = 0; }

void FillMixtureBuffer(int32_t n) {
    if (n <= 0) return;
    // An odd n goes up to the next even number, because each random number yields two entries: 5
    // becomes 6, 4 stays 4.
    const int32_t m = (n + 1) & ~1;
    if (MixtureBuffer.size() < size_t(m)) MixtureBuffer.resize(size_t(m));
    for (int32_t k = 0; k < m / 2; ++k) {
        const uint16_t r = NextMixtureRandom();
        // The low byte picks the first entry and the high byte the second; 2056 is 0x0808, so both
        // picks are palette entry 8.
        MixtureBuffer[size_t(2 * k)] = MixturePalette[r & 255];
        MixtureBuffer[size_t(2 * k + 1)] = MixturePalette[r >> 8];
    }
}

void FillBitmapFromMixture(QImage& aBitmap) {
    if (aBitmap.format() != QImage::Format_RGB888) return;
    const int w = aBitmap.width(), h = aBitmap.height();
    FillMixtureBuffer(w * h);
    size_t i = 0;
    for (int y = 0; y < h; ++y) {
        // QImage pads its rows to 4-byte boundaries, so each row start has to come from scanLine.
        uchar* row = aBitmap.scanLine(y);
        for (int x = 0; x < w; ++x, ++i) {
            const TAlphaColor c = MixtureBuffer[i];
            // The loop header advances i, so a skipped pixel still uses up its pick. Alpha is not
            // blended: any nonzero value overwrites the pixel.
            if ((c >> 24) == 0) continue;
            row[3 * x] = uchar(c >> 16);  // red
            row[3 * x + 1] = uchar(c >> 8);
            row[3 * x + 2] = uchar(c);
        }
    }
}

void BuildFourColourMixture(TAlphaColor c1, TAlphaColor c2, TAlphaColor c3, TAlphaColor c4, int32_t p) {
    MixturePalette = FourRuns<TAlphaColor>({c1, c2, c3, c4}, p);
}

void BuildMixturePalette(const std::vector<TAlphaColor>& colours, const std::vector<uint8_t>& weights) {
    std::array<TAlphaColor, 256> t{};
    int32_t S = 0;
    for (uint8_t w : weights) S += w;
    if (S == 0) {
        t.fill(colours.empty() ? 0xFFFFFFFFu : colours[0]);
    } else {
        int32_t index = 0;
        // The test of S ends the loop before trailing zero weights, where the division below would
        // be by zero.
        for (size_t i = 0; i < weights.size() && S > 0; ++i) {
            const int32_t w = weights[i];
            // Each run is a share of the entries still free, by the weight still left, so rounding
            // errors do not add up and the last nonzero weight takes the rest. Weights 1, 1, 1
            // give 256 / 3 = 85, 171 / 2 = 86 and 85 / 1 = 85.
            const int32_t run = int32_t(std::nearbyint(double(w) * (256 - index) / S));
            const TAlphaColor c = i < colours.size() ? colours[i] : 0xFFFFFFFFu;
            for (int32_t k = 0; k < run && index + k < 256; ++k) t[size_t(index + k)] = c;
            index += run;
            S -= w;
        }
    }
    MixturePalette = t;
}

void MixtureColourShares(uint8_t k1, uint8_t k2, uint8_t k3, uint8_t k4, int32_t p,
                         std::array<TAlphaColor, 4>& aBarvy, std::array<uint8_t, 4>& aPodily) {
    aBarvy = {PaletaBgra[k1], PaletaBgra[k2], PaletaBgra[k3], PaletaBgra[k4]};
    // This table gets its own jitter, so the shares can vary a little between calls;
    // MixturePalette is not touched.
    const std::array<uint8_t, 256> t = FourRuns<uint8_t>({0, 1, 2, 3}, p);
    std::array<int32_t, 4> s{};
    // A half sine weights the entries from 0 at the table's ends to 10 in the middle, so an outer
    // run counts for less than its length.
    for (int32_t i = 0; i < 256; ++i)
        s[t[size_t(i)]] += int32_t(std::nearbyint(std::sin((i + 1) * std::numbers::pi / 257) * 10));
    const int32_t M = std::max({s[0], s[1], s[2], s[3], 0});
    for (size_t k = 0; k < 4; ++k)
        aPodily[k] = uint8_t(M > 0 ? std::clamp(s[k] * 100 / M, 0, 100) : 0);
}

void DrawMixtureRect(QPainter* aCanvas, const QRect& aRect) {
    if (!aCanvas || aRect.width() <= 0 || aRect.height() <= 0) return;
    QImage img(aRect.size(), QImage::Format_RGB888);
    // A new QImage has undefined pixels and the fill skips picks with alpha 0, so those pixels
    // come out white.
    img.fill(Qt::white);
    FillBitmapFromMixture(img);
    // Only the size of aRect is used; the caller must translate the painter to place the swatch.
    aCanvas->drawImage(QPoint(0, 0), img);
}

// ---- rotated shapes and arrows ----

void RotatedBoxCorners(double cx, double cy, double x, double y, double w, double h, double a,
                       std::array<tVectorD2, 4>& corners) {
    corners = {{{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}}};
    RotatePointsAround(cx, cy, a, corners);
}

void RotatedRectPolygon(double cx, double cy, double w, double h, double a, bool closed,
                        std::vector<tVectorD2>& points, int32_t& count) {
    count = closed ? 5 : 4;
    points = {{cx - w / 2, cy + h / 2}, {cx + w / 2, cy + h / 2}, {cx + w / 2, cy - h / 2}, {cx - w / 2, cy - h / 2}};
    // The copy is added before the turn, so it is turned along with the other points.
    if (closed) points.push_back(points[0]);
    RotatePointsAround(cx, cy, a, points);
}

void DrawRotatedRectangle(tPlatno& target, double cx, double cy, double x1, double y1, double x2, double y2,
                          double a) {
    if (!target.UniCanvas) return;
    tVectorD2 c[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {}};
    if (a != 0)
        for (int i = 0; i < 4; ++i) RotatePointAround(cx, cy, c[i].X, c[i].Y, a);
    // The loop turns only four points, so the closing one must be copied after it.
    c[4] = c[0];
    target.UniCanvas->PolyLine(c, 5);
}

void DrawRotatedLine(tPlatno& target, double cx, double cy, double x1, double y1, double x2, double y2, double a) {
    if (!target.UniCanvas) return;
    if (a != 0) {
        RotatePointAround(cx, cy, x1, y1, a);
        RotatePointAround(cx, cy, x2, y2, a);
    }
    target.UniCanvas->Line(x1, y1, x2, y2);
}

void FillBoxBands(tPlatno& target, double x0, double y0, double W, double H, double L, double R, double T, double B,
                  double a) {
    if (!target.UniCanvas) return;
    const double s = a == 0 ? 0 : std::sin(a), c = a == 0 ? 1 : std::cos(a);
    auto band = [&](std::array<tVectorD2, 4> p) {
        // Band points are relative to the box's top-left corner, with the box reaching from 0 to W
        // and from 0 down to -H.
        for (tVectorD2& q : p) LocalToGlobalPoint(x0, y0, q.X, q.Y, s, c, q.X, q.Y);
        target.UniCanvas->Polygon(p.data(), 4);
    };
    // Neighbouring bands share a slanted edge and so do not overlap: with L = 2 and T = 1, the
    // left and top bands meet along (-2, 1) to (0, 0).
    if (L > 0) band({{{-L, T}, {0, 0}, {0, -H}, {-L, -H - B}}});
    if (R > 0) band({{{W + R, T}, {W + R, -H - B}, {W, -H}, {W, 0}}});
    if (T > 0) band({{{-L, T}, {W + R, T}, {W, 0}, {0, 0}}});
    if (B > 0) band({{{-L, -H - B}, {0, -H}, {W, -H}, {W + R, -H - B}}});
}

namespace {

/// The two wings of a head at (x1, y1): the line's reverse direction scaled
/// by the factor and turned by half the opening angle either way.
void ArrowWings(tUniCanvas& cv, double x0, double y0, double x1, double y1, double angleDeg, double factor) {
    // For a line from (0, 0) to (10, 0), factor 0.2 and 60 degrees, the reversed vector is (-2, 0)
    // and the wings end at about (8.27, 1) and (8.27, -1).
    const double vx = (x0 - x1) * factor, vy = (y0 - y1) * factor;
    const double h = angleDeg / 2 * std::numbers::pi / 180;
    auto turned = [&](double u) {
        return tVectorD2{x1 + vx * std::cos(u) - vy * std::sin(u), y1 + vy * std::cos(u) + vx * std::sin(u)};
    };
    const tVectorD2 p[3] = {turned(-h), {x1, y1}, turned(h)};
    cv.PolyLine(p, 3);
}

}  // namespace

void DrawArrowLine(tPlatno& target, double x0, double y0, double x1, double y1, double angleDeg, double factor) {
    if (!target.UniCanvas) return;
    target.UniCanvas->Line(x0, y0, x1, y1);
    ArrowWings(*target.UniCanvas, x0, y0, x1, y1, angleDeg, factor);
}

void DrawArrowHead(tPlatno& target, double x0, double y0, double x1, double y1, double angleDeg, double length,
                   bool withLine) {
    if (!target.UniCanvas) return;
    if (withLine) target.UniCanvas->Line(x0, y0, x1, y1);
    const double d = std::hypot(x1 - x0, y1 - y0);
    // A line without length has no direction and would divide by zero below; the negated test also
    // catches NaN.
    if (!(d > 0)) return;
    ArrowWings(*target.UniCanvas, x0, y0, x1, y1, angleDeg, std::min(length / d, 1.0));
}

// ---- curves ----

void DrawQuadraticBezierInt(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t steps,
                            QPainter* canvas) {
    if (!canvas) return;
    const int64_t n = steps, n2 = n * n;
    QPoint last(x0, y0);
    // X holds the coordinate times n2, so the sums stay exact and only the output is divided. For
    // x = 0, 10, 0 and n = 2, dX is 20 and ddX is -40, giving X = 20, then 0, which are drawn at 5
    // and 0. With zero steps the loop never divides.
    int64_t X = x0 * n2, dX = (2 * n - 2) * x1 + x2 - (2 * n - 1) * x0, ddX = 2 * (int64_t(x0) - 2 * x1 + x2);
    int64_t Y = y0 * n2, dY = (2 * n - 2) * y1 + y2 - (2 * n - 1) * y0, ddY = 2 * (int64_t(y0) - 2 * y1 + y2);
    for (int64_t i = 0; i < n; ++i) {
        X += dX;
        dX += ddX;
        Y += dY;
        dY += ddY;
        const QPoint p(int(X / n2), int(Y / n2));
        canvas->drawLine(last, p);
        last = p;
    }
}

void DrawCurveThroughThreePoints(tPlatno* target, double x0, double y0, double x1, double y1, double x2, double y2,
                                 tSegmentCallback callback) {
    DrawCurveThroughThreePoints(target, nullptr, x0, y0, x1, y1, x2, y2, callback);
}

void DrawCurveThroughThreePoints(tPlatno* target, void* ctx, double x0, double y0, double x1, double y1, double x2,
                                 double y2, tSegmentCallback callback) {
    if (!callback) return;
    // The curve is P0 + b * s + a * s * s with s from 0 to 2; these coefficients put P1 at s = 1
    // and P2 at s = 2.
    const double bx = (4 * x1 - x2 - 3 * x0) / 2, by = (4 * y1 - y2 - 3 * y0) / 2;
    const double ax = (x2 - 2 * x1 + x0) / 2, ay = (y2 - 2 * y1 + y0) / 2;
    // P1 lies at 7.5 steps, inside piece 8, so no piece ends exactly on it.
    const double step = 2.0 / 15;
    double s = step, px = x0, py = y0;
    for (int i = 1; i <= 14; ++i, s += step) {
        const double qx = x0 + bx * s + ax * s * s, qy = y0 + by * s + ay * s * s;
        callback(target, ctx, i, px, py, qx, qy);
        px = qx;
        py = qy;
    }
    // The last piece takes P2 itself, so rounding in s cannot leave a gap at the end.
    callback(target, ctx, 15, px, py, x2, y2);
}
