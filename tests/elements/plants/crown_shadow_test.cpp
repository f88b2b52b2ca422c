// The shadow outline of a crown body: the rays are read back from a view
// times the flattening (and not from a plain view or a flattening towards a
// near light); the outline is made of the body's vertices and holds all of
// them squeezed; a dented body has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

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
