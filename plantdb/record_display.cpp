/*
 * Paints small previews of a plant record: the crown with its trunk, and a strip of twelve month
 * cells with colours or numbers. The crown's points are percentages of the target rectangle; they
 * are scaled to pixels, drawn as a smoothed curve on one side and mirrored for the other. Both
 * month painters take their cells from the same edge calculation, so colours, numbers and
 * separators line up. The painters that change pen, brush or clipping save the state first and
 * restore it for the caller.
 */
#include "plantdb/record_display.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>

#include "canvas/shape_drawing.h"
#include "core/palette.h"

namespace {

/// a × b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c) { return c == 0 ? -1 : int(std::lround(double(a) * double(b) / double(c))); }

QPoint Stred(const QPoint& a, const QPoint& b) { return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2); }

/// The outline's points that the record can hold (a damaged count is cut to five).
int PocetBodu(const tTvar& t) { return std::min<int>(t.Pocet, int(t.x.size())); }

/// The pen's colour only: its width stays the caller's.
void Pero(QPainter& p, uint8_t kod) {
    QPen pero = p.pen();
    // Palette entries hold red and blue in the opposite order to Qt, hence the swap; the mask
    // drops the top byte.
    pero.setColor(QColor::fromRgb(SwapRedBlue(uint32_t(Paleta[kod])) & 0xFFFFFF));
    p.setPen(pero);
}

/// Left and right edge of month cell n (1..12) in a box of width w.
void Bunka(int n, int w, int& l, int& r) {
    // From the second cell on, the left edge skips the column of the separator before it. A width
    // of 121 gives 0 to 10 for the first cell and 11 to 20 for the second.
    l = MulDiv(n - 1, w - 1, 12) + (n > 1 ? 1 : 0);
    r = MulDiv(n, w - 1, 12);
}

void Oddelovace(QPainter& p, const QRect& plocha, const QRect& ramecek) {
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    for (int n = 1; n < 12; ++n) {
        int l = 0, r = 0;
        Bunka(n, plocha.width(), l, r);
        p.drawLine(plocha.left() + r, plocha.top(), plocha.left() + r, plocha.bottom());
    }
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's size, so it
    // is shrunk to stay inside.
    p.drawRect(ramecek.adjusted(0, 0, -1, -1));
}

}  // namespace

// aPosledni is the index of the last point, not the number of points. The inner points are control
// points that pull the curve; neighbouring arcs join at the midpoints between them, which keeps
// the joints smooth.
void DrawSmoothedPolyline(int aPosledni, bool aUzavrena, const QPoint* aBody, uint8_t aUseky, QPainter* aCanvas) {
    if (!aCanvas || aPosledni < 0 || !aBody) return;
    const int m = aPosledni;
    auto oblouk = [&](const QPoint& a, const QPoint& c, const QPoint& b) {
        DrawQuadraticBezierInt(a.x(), a.y(), c.x(), c.y(), b.x(), b.y(), aUseky, aCanvas);
    };
    // Fewer than three points cannot enclose anything, so a closed line of that size is drawn as
    // an open one.
    if (!aUzavrena || m < 2) {
        if (m == 0) return;
        if (m == 1) {
            aCanvas->drawLine(aBody[0], aBody[1]);
            return;
        }
        QPoint a = aBody[0];
        for (int i = 1; i <= m - 1; ++i) {
            // The open curve starts in the first point and its last arc ends exactly in the last
            // one. With m = 3 there are two arcs: P0 to the middle of P1 and P2, and from there to
            // P3.
            const QPoint b = i < m - 1 ? Stred(aBody[i], aBody[i + 1]) : aBody[m];
            oblouk(a, aBody[i], b);
            a = b;
        }
        return;
    }
    // The closed curve begins and ends midway between the last and first points, so every point
    // acts as a control point and no corner appears at the seam.
    const QPoint start = Stred(aBody[m], aBody[0]);
    QPoint a = start;
    for (int i = 0; i <= m; ++i) {
        const QPoint b = i < m ? Stred(aBody[i], aBody[i + 1]) : start;
        oblouk(a, aBody[i], b);
        a = b;
    }
}

void DrawCrownTrunk(const tTvar& aTvar, int aLeft, int aTop, int aRight, int aBottom, QPainter* aCanvas,
                    std::vector<QPoint>* aPolygon) {
    const int n = PocetBodu(aTvar);
    // Without points there is no height to start from and nothing to average over.
    if (n < 1) return;
    // Heights are percentages from the top. In a box from 0 to 200, a last point at 80 starts the
    // trunk at 160.
    const int ty = aBottom - (aBottom - aTop) * (100 - aTvar.y[n - 1]) / 100;
    int soucet = 0;
    for (int i = 0; i < n; ++i) soucet += aTvar.x[i];
    // Half the trunk's width grows with the crown's height and three times its average half-width.
    // A box 300 wide, a height span of 70 and an average of 50 give 300 * 220 / 12000 = 5 pixels
    // to each side of the axis.
    const int t = (aRight - aLeft) * (aTvar.y[n - 1] - aTvar.y[0] + 3 * (soucet / n)) / 12000;
    const int cx = (aLeft + aRight) / 2;
    if (aCanvas) {
        aCanvas->drawLine(cx + t, ty, cx + t, aBottom + 1);
        aCanvas->drawLine(cx - t, ty, cx - t, aBottom + 1);
    }
    // The polygon is filled even without a painter, so the trunk's shape can be had without
    // drawing. It replaces the previous content and repeats its first point to close.
    if (aPolygon) {
        *aPolygon = {QPoint(cx + t, ty), QPoint(cx + t, aBottom), QPoint(cx - t, aBottom), QPoint(cx - t, ty),
                     QPoint(cx + t, ty)};
    }
}

void DrawCrownOutline(const tTvar& aTvar, int aLeft, int aTop, int aRight, int aBottom, uint8_t aBarvaObrysu,
                      uint8_t aBarvaKmene, QPainter* aCanvas) {
    const int n = PocetBodu(aTvar);
    if (!aCanvas || n < 1) return;
    const int cx = (aLeft + aRight) / 2, w = aRight - cx, h = aBottom - aTop;
    // Room for five outline points and one more at each end on the axis.
    std::array<QPoint, 7> p{};
    for (int i = 1; i <= n; ++i) p[i] = QPoint(cx + w * aTvar.x[i - 1] / 100, aTop + h * aTvar.y[i - 1] / 100);
    // The two added points lie on the axis at the heights of the first and last outline points, so
    // the halves meet there.
    p[0] = QPoint(cx, p[1].y());
    p[n + 1] = QPoint(cx, p[n].y());
    aCanvas->save();
    // The trunk goes first, so the outline is painted over it.
    if (aBarvaKmene != kBezBarvy) {
        Pero(*aCanvas, aBarvaKmene);
        DrawCrownTrunk(aTvar, aLeft, aTop, aRight, aBottom, aCanvas);
    }
    Pero(*aCanvas, aBarvaObrysu);
    DrawSmoothedPolyline(n + 1, false, p.data(), 6, aCanvas);
    for (int i = 1; i <= n; ++i) p[i].setX(2 * cx - p[i].x());
    // Only the n + 2 points in use are reversed; the unused rest of the array would otherwise move
    // to the front. The second half then runs from the bottom back to the top.
    std::reverse(p.begin(), p.begin() + n + 2);
    DrawSmoothedPolyline(n + 1, false, p.data(), 6, aCanvas);
    aCanvas->restore();
}

void PaintMonthColours(QPainter& aCanvas, const QRect& aPlocha, const QRect& aRamecek, const tMesice& aBarvy) {
    aCanvas.save();
    for (int n = 1; n <= 12; ++n) {
        int l = 0, r = 0;
        Bunka(n, aPlocha.width(), l, r);
        const TColor c = Paleta[aBarvy[size_t(n - 1)]];
        aCanvas.fillRect(QRect(aPlocha.left() + l, aPlocha.top(), r - l, aPlocha.height()),
                         QColor::fromRgb(SwapRedBlue(uint32_t(c)) & 0xFFFFFF));
    }
    // Comes after the fills, so that the separators and the frame stay visible.
    Oddelovace(aCanvas, aPlocha, aRamecek);
    aCanvas.restore();
}

void PaintMonthNumbers(QPainter& aCanvas, const QRect& aPlocha, const QRect& aRamecek) {
    aCanvas.save();
    aCanvas.setPen(Qt::black);
    const QFontMetrics fm(aCanvas.font());
    for (int n = 1; n <= 12; ++n) {
        int l = 0, r = 0;
        Bunka(n, aPlocha.width(), l, r);
        const QString t = QString::number(n);
        const int tw = fm.horizontalAdvance(t), th = fm.height();
        const QRect bunka(aPlocha.left() + l, aPlocha.top(), r - l, aPlocha.height());
        aCanvas.save();
        // A number too wide for its cell is cut off at the edge instead of running into the next
        // month.
        aCanvas.setClipRect(bunka);
        // The text is placed by its baseline, so the font's ascent is added to the centred top
        // edge.
        aCanvas.drawText(aPlocha.left() + (l + r - tw - 1) / 2,
                         aPlocha.top() + (aPlocha.height() - th) / 2 + fm.ascent(), t);
        aCanvas.restore();
    }
    Oddelovace(aCanvas, aPlocha, aRamecek);
    aCanvas.restore();
}

uint8_t LighterColourCode(uint8_t aKod) {
    // The first 16 codes follow no formula, so their lighter partners are listed one by one.
    static constexpr uint8_t kZakladni[16] = {1, 13, 7, 5, 13, 3, 10, 178, 6, 48, 5, 96, 4, 112, 3, 208};
    if (aKod < 16) return kZakladni[aKod];
    if (aKod <= 231) {
        // Codes 16 to 231 form a cube of six levels each of red, green and blue. Each level rises
        // by one, up to 5: code 100 has levels 2, 2, 0 and becomes 3, 3, 1, which is 143. Code 231
        // is already at the top and stays.
        const int c = aKod - 16;
        const int r = std::min(c / 36 + 1, 5), g = std::min(c / 6 % 6 + 1, 5), b = std::min(c % 6 + 1, 5);
        return uint8_t(16 + 36 * r + 6 * g + b);
    }
    if (aKod <= 244) return 247;
    // The sum is capped as an int before narrowing, so 254 gives 255 and does not wrap round to a
    // dark code.
    return uint8_t(std::min(aKod + 3, 255));
}
