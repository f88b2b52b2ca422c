/*
 * Converts crown outline points to editor pixels and back, and edits the outline in place. Stored
 * x runs from 0 on the middle axis to 100 at the right edge, y from 0 at the top to 100 at the
 * bottom. CrownHitTest yields the 1-based point number that the editing functions take, while the
 * arrays are 0-based.
 */
#include "plantdb/crown_outline_editing.h"

#include <algorithm>
#include <cmath>

namespace {
int PocetBodu(const tTvar& t) { return std::min<int>(t.Pocet, int(t.x.size())); }
}  // namespace

tPlochaTvaru CrownEditorArea(int aSirka, int aVyska, int aOkraj) {
    tPlochaTvaru a;
    a.x1 = aOkraj;
    a.x2 = aSirka - aOkraj - 1;
    a.y1 = aOkraj;
    a.y2 = aVyska - aOkraj - 1;
    a.xs = (a.x1 + a.x2) / 2;
    return a;
}

QPoint CrownPointToPixel(const tPlochaTvaru& a, int aX, int aY) {
    // Multiplying before the integer division keeps the precision: with xs 99 and x2 189, x 50
    // gives pixel 144.
    return QPoint(a.xs + (a.x2 - a.xs) * aX / 100, a.y1 + (a.y2 - a.y1) * aY / 100);
}

void CrownPixelToPoint(const tPlochaTvaru& a, QPoint aPixel, int& aX, int& aY) {
    const double sx = std::max(1, a.x2 - a.xs), sy = std::max(1, a.y2 - a.y1);
    // Pixels left of the axis count as x 0; y may leave 0..100 here and is limited in
    // CrownDragPoint.
    aX = int(std::lround((std::max(aPixel.x(), a.xs) - a.xs) * 100.0 / sx));
    aY = int(std::lround((aPixel.y() - a.y1) * 100.0 / sy));
}

int CrownHitTest(const tTvar& t, const tPlochaTvaru& a, QPoint aMys) {
    const double mez = (a.x2 - a.x1) * 1.5 / 60;
    double nejlepsi = 1000;
    int vysledek = -1;
    for (int i = 1; i <= PocetBodu(t); ++i) {
        const QPoint p = CrownPointToPixel(a, t.x[size_t(i - 1)], t.y[size_t(i - 1)]);
        const double dx = p.x() - aMys.x(), dy = p.y() - aMys.y(), d2 = dx * dx + dy * dy;
        if (d2 <= mez * mez && d2 < nejlepsi) {
            nejlepsi = d2;
            vysledek = i;
        }
    }
    return vysledek;
}

bool CrownInsertPoint(tTvar& t, int aOznaceny) {
    const int n = PocetBodu(t);
    if (n >= 5) return false;
    if (n < 2) return false;
    // The new point always lands between two existing ones: with 4 points and 1 selected, k is 2
    // and old points 2 to 4 move up.
    const int k = std::clamp(aOznaceny, 2, n);  // 1-based place of the new point
    for (int i = n; i >= k; --i) {
        t.x[size_t(i)] = t.x[size_t(i - 1)];
        t.y[size_t(i)] = t.y[size_t(i - 1)];
    }
    // The neighbours are now at k - 1 and k + 1 (1-based).
    t.x[size_t(k - 1)] = int8_t((t.x[size_t(k - 2)] + t.x[size_t(k)]) >> 1);
    t.y[size_t(k - 1)] = int8_t((t.y[size_t(k - 2)] + t.y[size_t(k)]) >> 1);
    t.Pocet = uint8_t(n + 1);
    return true;
}

bool CrownRemovePoint(tTvar& t, int k) {
    const int n = PocetBodu(t);
    if (n <= 2 || k < 1 || k > n) return false;
    for (int i = k; i < n; ++i) {
        t.x[size_t(i - 1)] = t.x[size_t(i)];
        t.y[size_t(i - 1)] = t.y[size_t(i)];
    }
    t.x[size_t(n - 1)] = t.y[size_t(n - 1)] = 0;
    t.Pocet = uint8_t(n - 1);
    return true;
}

bool CrownDragPoint(tTvar& t, int k, int aX, int aY) {
    const int n = PocetBodu(t);
    if (k < 1 || k > n) return false;
    const int x = std::clamp(aX, 0, 100);
    // Limiting y to the neighbours' heights keeps the points ordered downwards: between 20 and 60,
    // a drag to 75 stops at 60.
    int y = std::max(aY, k == 1 ? 0 : int(t.y[size_t(k - 2)]));
    y = std::min(y, k == n ? 100 : int(t.y[size_t(k)]));
    if (x == t.x[size_t(k - 1)] && y == t.y[size_t(k - 1)]) return false;
    t.x[size_t(k - 1)] = int8_t(x);
    t.y[size_t(k - 1)] = int8_t(y);
    return true;
}

void CrownClearUnusedPlaces(tTvar& t) {
    for (size_t i = size_t(PocetBodu(t)); i < t.x.size(); ++i) t.x[i] = t.y[i] = 0;
}
