// The shadow outline of a crown body: the rays are read back from a view
// times the flattening (and not from a plain view or a flattening towards a
// near light); the outline is made of the body's vertices and holds all of
// them squeezed; a dented body has none; of an outline in window
// coordinates, the corners left out change no pixel a fill sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "elements/plants/crown_3d.h"
#include "elements/plants/crown_shadow.h"
#include "plantdb/plant_record.h"

namespace {

using tMatice = std::array<double, 16>;  // column-major

tMatice Krat(const tMatice& a, const tMatice& b) {
    tMatice c{};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j) c[size_t(k * 4 + r)] += a[size_t(j * 4 + r)] * b[size_t(k * 4 + j)];
    return c;
}

/// A view: turned about y and tilted about x, then moved.
tMatice Pohled(double aOtoceni, double aSklon) {
    const double c = std::cos(aOtoceni), s = std::sin(aOtoceni), ct = std::cos(aSklon), st = std::sin(aSklon);
    const tMatice y{c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
    const tMatice x{1, 0, 0, 0, 0, ct, st, 0, 0, -st, ct, 0, 3, -2, -40, 1};
    return Krat(x, y);
}

/// The flattening onto the ground y = 0 from the light l.
tMatice Zplosteni(const std::array<double, 4>& l) {
    tMatice m{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[size_t(c * 4 + r)] = (r == c ? l[1] : 0) - l[size_t(r)] * (c == 1 ? 1 : 0);
    return m;
}

std::vector<TVector3f> Profil(std::array<int8_t, 5> x, std::array<int8_t, 5> y) {
    tTvar t;
    t.Pocet = 3;
    t.x = x, t.y = y;
    return ProfilKoruny(t, 2.5f, 8, 15);
}

}  // namespace

TEST(CrownShadow, TheRaysAreReadFromAViewTimesTheFlattening) {
    for (const auto& l : {std::array<double, 4>{0.3, 0.8, -0.5, 0}, {-0.9, 0.2, 0.1, 0}, {0, 1, 0, 0}}) {
        TVector3d smer;
        ASSERT_TRUE(SmerZplosteni(Krat(Pohled(0.7, 0.3), Zplosteni(l)).data(), smer));
        const double d = std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
        const double cos = (smer.X * l[0] + smer.Y * l[1] + smer.Z * l[2]) / d;
        EXPECT_NEAR(std::abs(cos), 1, 1e-9) << l[0] << " " << l[1] << " " << l[2];
    }
    TVector3d smer;
    EXPECT_FALSE(SmerZplosteni(Pohled(0.7, 0.3).data(), smer));                                 // squeezes nothing
    EXPECT_FALSE(SmerZplosteni(Krat(Pohled(0.7, 0.3), Zplosteni({1, 9, 2, 1})).data(), smer));  // from a near light
}

TEST(CrownShadow, TheOutlineIsMadeOfTheBodysVerticesAndHoldsThemAll) {
    const std::vector<TVector3f> p = Profil({50, 100, 60, 0, 0}, {0, 40, 85, 0, 0});
    const int n = 12;
    std::vector<TVector3f> telo{p.front(), p.back()}, prstenec;
    for (size_t k = 1; k + 1 < p.size(); ++k) {
        BodyPrstenceKoruny(p, k, n, prstenec);
        telo.insert(telo.end(), prstenec.begin(), prstenec.end());
    }
    for (const TVector3d smer : {TVector3d{0.3, 0.8, -0.5}, {-0.95, 0.1, 0.2}, {0, 1, 0}}) {
        const std::vector<TVector3f> o = ObrysStinuKoruny(p, n, smer);
        ASSERT_GE(o.size(), 3u);
        // squeezed onto y = 0 along the rays
        auto naZem = [&](const TVector3f& b) {
            const double t = b.Y / smer.Y;
            return std::array<double, 2>{b.X - t * smer.X, b.Z - t * smer.Z};
        };
        for (const TVector3f& b : o)
            EXPECT_TRUE(std::find_if(telo.begin(), telo.end(), [&](const TVector3f& c) {
                            return c.X == b.X && c.Y == b.Y && c.Z == b.Z;
                        }) != telo.end());
        // every vertex on the same side of every edge (the outline goes round one way)
        double znamenko = 0;
        for (size_t i = 0; i < o.size(); ++i) {
            const auto a = naZem(o[i]), b = naZem(o[(i + 1) % o.size()]);
            for (const TVector3f& v : telo) {
                const auto c = naZem(v);
                const double s = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
                if (std::abs(s) < 1e-6) continue;
                if (znamenko == 0) znamenko = s;
                EXPECT_GT(s * znamenko, 0) << smer.X << " " << smer.Y << " " << smer.Z;
            }
        }
    }
}

TEST(CrownShadow, ADentedOrTooShortBodyHasNoOutline) {
    EXPECT_TRUE(ObrysStinuKoruny(Profil({100, 25, 100, 0, 0}, {0, 50, 90, 0, 0}), 12, {0.3, 0.8, -0.5}).empty());
    EXPECT_TRUE(ObrysStinuKoruny({{0, 8, 0}, {1, 4, 0}, {0, 0, 0}}, 12, {0.3, 0.8, -0.5}).empty());
    EXPECT_TRUE(ObrysStinuKoruny(Profil({50, 100, 60, 0, 0}, {0, 40, 85, 0, 0}), 12, {0, 0, 0}).empty());
}

namespace {

using tRohy = std::vector<std::array<double, 2>>;

/// Whether the point lies inside the convex polygon (either way round).
bool Uvnitr(const tRohy& p, double x, double y) {
    bool kladne = false, zaporne = false;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double s = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
        kladne |= s > 0, zaporne |= s < 0;
    }
    return !(kladne && zaporne);
}

/// An ellipse of n corners around (x, y), its axes a and b turned by t.
tRohy Elipsa(double x, double y, double a, double b, double t, int n) {
    tRohy r;
    for (int i = 0; i < n; ++i) {
        const double u = 2 * M_PI * i / n;
        const double ex = a * std::cos(u), ey = b * std::sin(u);
        r.push_back({x + ex * std::cos(t) - ey * std::sin(t), y + ex * std::sin(t) + ey * std::cos(t)});
    }
    return r;
}

}  // namespace

TEST(CrownShadow, TheCornersLeftOutOfAnOutlineChangeNoPixel) {
    const tOknoPixelu okno{10, 5, 200, 150};
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 1);
    size_t rohu = 0, vybranych = 0;
    std::vector<uint32_t> v;
    for (int k = 0; k < 400; ++k) {
        // far shadows seen flat, some across the viewport's edges, a few as high as they are wide
        const double a = 2 + 120 * u(g), b = k % 10 == 0 ? a : 0.3 + 6 * u(g);
        const tRohy p = Elipsa(-20 + 250 * u(g), -10 + 170 * u(g), a, b, 0.3 * (u(g) - 0.5), 12 + int(50 * u(g)));
        RohyNaPixelech(p, okno, v);
        ASSERT_GE(v.size(), 3u);
        ASSERT_EQ(v[0], 0u);
        ASSERT_TRUE(std::is_sorted(v.begin(), v.end()) && std::adjacent_find(v.begin(), v.end()) == v.end());
        tRohy kratsi;
        for (const uint32_t i : v) kratsi.push_back(p[i]);
        rohu += p.size(), vybranych += v.size();
        // the outline left holds no point the whole does not: the centres of the whole's box are enough
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& r : p)
            x0 = std::min(x0, r[0]), x1 = std::max(x1, r[0]), y0 = std::min(y0, r[1]), y1 = std::max(y1, r[1]);
        for (int y = std::max(okno.Y, int(y0) - 1); y < std::min(okno.Y + okno.Vyska, int(y1) + 2); ++y)
            for (int x = std::max(okno.X, int(x0) - 1); x < std::min(okno.X + okno.Sirka, int(x1) + 2); ++x)
                ASSERT_EQ(Uvnitr(kratsi, x + 0.5, y + 0.5), Uvnitr(p, x + 0.5, y + 0.5))
                    << "outline " << k << " at " << x << ", " << y;
    }
    // many corners of flat far shadows go
    EXPECT_LT(vybranych, rohu * 3 / 5);
}

TEST(CrownShadow, ANearOrSmallOrUnreadableOutlineKeepsItsCorners) {
    const tOknoPixelu okno{0, 0, 400, 300};
    std::vector<uint32_t> v;
    const tRohy blizky = Elipsa(200, 150, 120, 60, 0.2, 48);
    RohyNaPixelech(blizky, okno, v);
    EXPECT_GE(v.size(), blizky.size() * 9 / 10);
    RohyNaPixelech({{1, 1}, {40, 2}, {20, 3}}, okno, v);
    EXPECT_EQ(v, (std::vector<uint32_t>{0, 1, 2}));
    // a corner on the line between its neighbours goes, one with a coordinate that is no number stays
    RohyNaPixelech({{10, 10}, {20, 10}, {30, 10}, {30, 40}, {10, 40}}, okno, v);
    EXPECT_EQ(v, (std::vector<uint32_t>{0, 2, 3, 4}));
    RohyNaPixelech({{10, 10}, {20, NAN}, {30, 10}, {30, 40}, {10, 40}}, okno, v);
    EXPECT_EQ(v.size(), 5u);
    // wholly outside the viewport it goes down to a triangle
    RohyNaPixelech(Elipsa(-100, -50, 30, 3, 0, 24), okno, v);
    EXPECT_EQ(v.size(), 3u);
}
