/*
 * Turns the numbers of a shape into lists of vertices. The closed shapes are first reduced to a
 * vertex count and two half axes, from which a common tail makes the points; the spirals fill only
 * the open list and return early. The values are checked before any point is made, so a refusal
 * leaves both lists empty.
 */
#include "planview/regular_shapes.h"

#include <cmath>

namespace {

constexpr int32_t kNejvicVrcholu = 10000;
// One more than the vertex limit: the starting point plus 10000 steps. It ends a spiral whose
// radius grows slowly.
constexpr size_t kNejvicBoduSpiraly = 10001;

bool PocetVrcholuPlati(double n) { return n >= 3 && n <= kNejvicVrcholu; }

/// Points of a spiral from the radius of each step, while it stays within aMax.
template <class R>
bool Spirala(double aMax, double aNaOtocku, uint8_t aTyp, R&& aPolomer, std::vector<tVrchol>& aBody) {
    // A point exactly at aMax is kept and ends the spiral. With aMax 1, growth 0.5 and 4 vertices
    // per turn, step 8 reaches 0.5 * 8 / 4 = 1, which gives nine points.
    for (size_t i = 0; aBody.size() < kNejvicBoduSpiraly; ++i) {
        const double theta = 2 * M_PI * double(i) / aNaOtocku;
        const double rho = aPolomer(theta, i);
        if (rho > aMax) break;
        aBody.push_back({rho * std::cos(theta), rho * std::sin(theta), aTyp});
        if (rho >= aMax) break;
    }
    return true;
}

}  // namespace

bool VytvorPravidelnyTvar(const tZadaniTvaru& z, tPravidelnyTvarHodnoty& aTvar) {
    aTvar.UzavrenyNoveVrcholy.clear();
    aTvar.OtevrenyNoveVrcholy.clear();
    const uint8_t t = z.TypVrcholu;
    int32_t n = 0;
    double rx = 0, ry = 0;
    switch (z.Druh) {
        case tDruhTvaru::Mnohouhelnik: {
            n = z.PocetVrcholu;
            if (!PocetVrcholuPlati(n) || z.Polomer < 0.001) return false;
            // Vertices lie farther out than the middles of the sides: an inscribed radius of 1
            // with n = 4 puts them at 1.4142.
            const double r = z.Vepsane ? z.Polomer / std::cos(M_PI / n) : z.Polomer;
            rx = ry = r;
            break;
        }
        case tDruhTvaru::Obdelnik:
            n = 4;
            rx = z.Sirka / 2;
            ry = z.Delka / 2;
            if (rx < 0.001 || ry < 0.001) return false;
            break;
        case tDruhTvaru::Kruh:
            n = z.PocetVrcholu;
            if (!PocetVrcholuPlati(n) || z.Polomer < 0.001) return false;
            rx = ry = z.Polomer / std::cos(M_PI / n);
            break;
        case tDruhTvaru::Elipsa:
            n = z.PocetVrcholu;
            if (!PocetVrcholuPlati(n) || z.Poloosa1 < 0.001 || z.Poloosa2 < 0.001) return false;
            rx = z.Poloosa1 / std::cos(M_PI / n);
            ry = z.Poloosa2 / std::cos(M_PI / n);
            break;
        case tDruhTvaru::Spirala: {
            const double N = z.SpiralaPocetVrcholu;
            if (z.Polomer < 0.001 || N < 4 || N > kNejvicVrcholu) return false;
            if (!z.Logaritmicka) {
                if (z.PrirustekPolomeru < 0.01) return false;
                Spirala(
                    z.Polomer, N, t, [&](double, size_t i) { return z.PrirustekPolomeru * double(i) / N; },
                    aTvar.OtevrenyNoveVrcholy);
            } else {
                if (z.VzdalenostOdPolu < 0.01 || z.KoeficientStoupani < 0.001) return false;
                Spirala(
                    z.Polomer, N, t,
                    [&](double theta, size_t) { return z.VzdalenostOdPolu * std::exp(z.KoeficientStoupani * theta); },
                    aTvar.OtevrenyNoveVrcholy);
            }
            return true;
        }
    }
    auto& u = aTvar.UzavrenyNoveVrcholy;
    if (z.Druh == tDruhTvaru::Obdelnik) {
        u = {{-rx, -ry, t}, {-rx, ry, t}, {rx, ry, t}, {rx, -ry, t}};
    } else {
        u.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i) {
            // The minus sign makes the vertices turn the same way as the rectangle's corners: n =
            // 4 gives (rx,0), (0,-ry), (-rx,0), (0,ry).
            const double a = -2 * M_PI * i / n;
            u.push_back({rx * std::cos(a), ry * std::sin(a), t});
        }
    }
    // The open list closes itself by repeating the first vertex, so it has n + 1 entries.
    aTvar.OtevrenyNoveVrcholy = u;
    aTvar.OtevrenyNoveVrcholy.push_back(u.front());
    return true;
}
