#pragma once
// The building blocks of the texture generator: hashing, noise and cells that
// repeat exactly over the picture (so every texture tiles without a seam),
// colours, and laid patterns of rectangles.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tex {

inline uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du ^ d * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
/// 0..1 from a hash.
inline double Unit(uint32_t h) { return double(h & 0xFFFFFF) / double(0x1000000); }
inline double Rand(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0) { return Unit(Hash(a, b, c, d)); }

inline int Wrap(int i, int n) { return ((i % n) + n) % n; }
inline double Fade(double t) { return t * t * (3 - 2 * t); }
inline double Smooth(double e0, double e1, double x) { return Fade(std::clamp((x - e0) / (e1 - e0), 0.0, 1.0)); }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }

struct tRgb {
    double r = 0, g = 0, b = 0;
    tRgb operator*(double k) const { return {r * k, g * k, b * k}; }
    tRgb operator+(const tRgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
};
inline tRgb Mix(const tRgb& a, const tRgb& b, double t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)}; }
inline tRgb Rgb(int r, int g, int b) { return {double(r), double(g), double(b)}; }

/// The surface being generated: real size in metres, pixel size, and the
/// noise functions repeating over the whole surface.
class tSurface {
public:
    tSurface(double wm, double hm, uint32_t seed) : fW(wm), fH(hm), fSeed(seed) {}
    double W() const { return fW; }
    double H() const { return fH; }
    uint32_t Seed() const { return fSeed; }

    /// Smooth value noise 0..1 with features of about `cell` metres.
    double Value(double x, double y, double cell, uint32_t salt = 0) const {
        const int nx = std::max(1, int(std::lround(fW / cell))), ny = std::max(1, int(std::lround(fH / cell)));
        const double fx = x / fW * nx, fy = y / fH * ny;
        const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
        const double tx = Fade(fx - ix), ty = Fade(fy - iy);
        const auto v = [&](int i, int j) { return Rand(fSeed, salt, uint32_t(Wrap(i, nx)), uint32_t(Wrap(j, ny)) * 7919u + 13u); };
        return Mix(Mix(v(ix, iy), v(ix + 1, iy), tx), Mix(v(ix, iy + 1), v(ix + 1, iy + 1), tx), ty);
    }
    /// Fractal noise 0..1: octaves of Value, each half the size.
    double Fbm(double x, double y, double cell, int octaves, uint32_t salt = 0, double gain = 0.5) const {
        double s = 0, a = 1, n = 0;
        for (int o = 0; o < octaves; ++o) {
            s += a * Value(x, y, cell, salt + uint32_t(o) * 101u);
            n += a;
            a *= gain;
            cell *= 0.5;
        }
        return s / n;
    }
    /// Noise stretched along x (fibres, grain, streaks): cells `cx` long, `cy` across.
    double Stretched(double x, double y, double cx, double cy, int octaves, uint32_t salt = 0) const {
        double s = 0, a = 1, n = 0;
        for (int o = 0; o < octaves; ++o) {
            const int nx = std::max(1, int(std::lround(fW / cx))), ny = std::max(1, int(std::lround(fH / cy)));
            const double fx = x / fW * nx, fy = y / fH * ny;
            const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
            const double tx = Fade(fx - ix), ty = Fade(fy - iy);
            const uint32_t so = salt + uint32_t(o) * 131u;
            const auto v = [&](int i, int j) { return Rand(fSeed, so, uint32_t(Wrap(i, nx)), uint32_t(Wrap(j, ny)) * 7919u + 17u); };
            s += a * Mix(Mix(v(ix, iy), v(ix + 1, iy), tx), Mix(v(ix, iy + 1), v(ix + 1, iy + 1), tx), ty);
            n += a;
            a *= 0.5;
            cx *= 0.5;
            cy *= 0.5;
        }
        return s / n;
    }

    /// The nearest cell points of a jittered grid of about `cell` metres.
    struct tCells {
        double d1 = 1e9, d2 = 1e9;   ///< distances to the nearest and second nearest point (m)
        uint32_t id = 0;             ///< identity of the nearest cell
        double dx = 0, dy = 0;       ///< offset from the nearest point (m)
    };
    tCells Cells(double x, double y, double cell, uint32_t salt = 0, double jitter = 0.9, double stretchY = 1.0) const {
        const int nx = std::max(1, int(std::lround(fW / cell))), ny = std::max(1, int(std::lround(fH / (cell * stretchY))));
        const double cw = fW / nx, ch = fH / ny;
        const int ix = int(std::floor(x / cw)), iy = int(std::floor(y / ch));
        tCells r;
        for (int j = iy - 1; j <= iy + 1; ++j)
            for (int i = ix - 1; i <= ix + 1; ++i) {
                const uint32_t wi = uint32_t(Wrap(i, nx)), wj = uint32_t(Wrap(j, ny));
                const double px = (i + 0.5 + (Rand(fSeed, salt, wi, wj * 2 + 1) - 0.5) * jitter) * cw;
                const double py = (j + 0.5 + (Rand(fSeed, salt + 7, wi, wj * 2 + 1) - 0.5) * jitter) * ch;
                const double ddx = x - px, ddy = (y - py) / stretchY;
                const double d = std::sqrt(ddx * ddx + ddy * ddy);
                if (d < r.d1) {
                    r.d2 = r.d1;
                    r.d1 = d;
                    r.id = Hash(fSeed, salt, wi, wj);
                    r.dx = ddx;
                    r.dy = ddy;
                } else if (d < r.d2) {
                    r.d2 = d;
                }
            }
        return r;
    }

private:
    double fW, fH;
    uint32_t fSeed;
};

/// A laid pattern: rectangles that fill one period cell exactly; the
/// surface holds whole periods (the period is fitted to the surface).
struct tRect {
    double x, y, w, h;
};
struct tUnitHit {
    uint32_t id = 0;       ///< identity of the unit (rectangle and period)
    double edge = 0;       ///< distance to the unit's border (m)
    double u = 0, v = 0;   ///< position inside the unit (m)
    double w = 0, h = 0;   ///< size of the unit
};
class tPattern {
public:
    tPattern() = default;
    tPattern(double pw, double ph, std::vector<tRect> rects) : fPw(pw), fPh(ph), fRects(std::move(rects)) {}
    double Pw() const { return fPw; }
    double Ph() const { return fPh; }
    bool Empty() const { return fRects.empty(); }
    /// Scales the period so that whole periods fill w × h.
    void FitTo(double w, double h) {
        const double nx = std::max(1.0, std::round(w / fPw)), ny = std::max(1.0, std::round(h / fPh));
        const double sx = w / nx / fPw, sy = h / ny / fPh;
        for (tRect& r : fRects) r = {r.x * sx, r.y * sy, r.w * sx, r.h * sy};
        fPw *= sx;
        fPh *= sy;
        fNx = int(nx);
        fNy = int(ny);
    }
    tUnitHit At(double x, double y) const {
        const double cx = std::floor(x / fPw), cy = std::floor(y / fPh);
        const double lx = x - cx * fPw, ly = y - cy * fPh;
        tUnitHit best;
        best.edge = -1;
        for (size_t k = 0; k < fRects.size(); ++k) {
            const tRect& r = fRects[k];
            for (int sx = 0; sx <= 1; ++sx)
                for (int sy = 0; sy <= 1; ++sy) {
                    const double px = lx + sx * fPw, py = ly + sy * fPh;
                    if (px < r.x || py < r.y || px >= r.x + r.w || py >= r.y + r.h) continue;
                    const double e = std::min(std::min(px - r.x, r.x + r.w - px), std::min(py - r.y, r.y + r.h - py));
                    if (e > best.edge) {
                        // the period the rectangle starts in names it
                        const int ocx = Wrap(int(cx) - sx, std::max(1, fNx)), ocy = Wrap(int(cy) - sy, std::max(1, fNy));
                        best = {Hash(uint32_t(k), uint32_t(ocx), uint32_t(ocy), 77u), e, px - r.x, py - r.y, r.w, r.h};
                    }
                }
        }
        if (best.edge < 0) best.edge = 0;
        return best;
    }

private:
    double fPw = 1, fPh = 1;
    int fNx = 1, fNy = 1;
    std::vector<tRect> fRects;
};

/// Rows of w × h units, each row shifted by `shift` × w against the one below
/// (0.5 = half bond); the pattern repeats after `rows` rows.
inline tPattern RunningBond(double w, double h, double shift, int rows) {
    std::vector<tRect> r;
    for (int j = 0; j < rows; ++j) r.push_back({std::fmod(j * shift, 1.0) * w, j * h, w, h});
    // each unit starts inside the cell and may run over its right edge
    return tPattern(w, h * rows, r);
}
inline tPattern Grid(double w, double h) { return tPattern(w, h, {{0, 0, w, h}}); }

/// Herringbone of 2:1 units (long side 2u): period 4u × 4u, eight units.
inline tPattern Herringbone(double u) {
    std::vector<tRect> r;
    const double P = 4 * u;
    for (int m = -6; m <= 6; ++m)
        for (int n = -6; n <= 6; ++n) {
            const double ox = (m - 2 * n) * u, oy = (m + 2 * n) * u;
            const tRect cand[2] = {{ox, oy, u, 2 * u}, {ox + u, oy, 2 * u, u}};
            for (const tRect& c : cand)
                if (c.x >= 0 && c.x < P - 1e-9 && c.y >= 0 && c.y < P - 1e-9) r.push_back(c);
        }
    return tPattern(P, P, r);
}
/// Basket weave of 2:1 units: pairs lying and standing in a chequer.
inline tPattern Basket(double u) {
    return tPattern(4 * u, 4 * u,
                    {{0, 0, 2 * u, u}, {0, u, 2 * u, u}, {2 * u, 0, u, 2 * u}, {3 * u, 0, u, 2 * u},
                     {0, 2 * u, u, 2 * u}, {u, 2 * u, u, 2 * u}, {2 * u, 2 * u, 2 * u, u}, {2 * u, 3 * u, 2 * u, u}});
}
/// Rows of units of random lengths (whole multiples of `module`), the rows of
/// random heights from `heights`; fills pw × ph.
inline tPattern RandomRows(double pw, double ph, double module, const std::vector<int>& lengths,
                           const std::vector<double>& heights, uint32_t seed) {
    std::vector<tRect> r;
    double y = 0;
    int row = 0;
    const int total = std::max(1, int(std::lround(pw / module)));
    while (y < ph - 1e-9) {
        double h = heights[Hash(seed, uint32_t(row), 1) % heights.size()];
        if (y + h > ph - 0.3 * heights[0]) h = ph - y;
        int used = 0;
        const int start = int(Hash(seed, uint32_t(row), 2) % uint32_t(total));
        std::vector<int> lens;
        for (int k = 0; used < total; ++k) {
            int l = lengths[Hash(seed, uint32_t(row), uint32_t(k) + 3) % lengths.size()];
            if (used + l > total) l = total - used;
            lens.push_back(l);
            used += l;
        }
        int at = start;
        for (int l : lens) {
            r.push_back({Wrap(at, total) * module * pw / (total * module), y, l * pw / total, h});
            at += l;
        }
        y += h;
        ++row;
    }
    return tPattern(pw, ph, r);
}

}  // namespace tex
