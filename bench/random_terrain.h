#pragma once
// The terrain points the benchmarks triangulate: uniform in a square or
// along contour-like lines, and a terrain of them with one edge to grow from.
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "document/project.h"
#include "terrain/terrain_model.h"

namespace bench_terrain {

struct tBody {
    std::vector<double> x, y, z;
};

/// n points of about one per square metre, uniform or along lines 2 m apart.
inline tBody Body(int n, bool vrstevnice) {
    std::mt19937 g(uint32_t(n) + (vrstevnice ? 1u : 0u));
    std::uniform_real_distribution<double> u(0, 1);
    tBody b;
    const double strana = std::sqrt(double(n));  // about one point per square metre
    if (!vrstevnice)
        for (int i = 0; i < n; ++i) {
            const double x = u(g) * strana, y = u(g) * strana;
            b.x.push_back(x);
            b.y.push_back(y);
            b.z.push_back(0.03 * x + 2 * std::sin(y / 17));
        }
    else {
        // lines 2 m apart with points 0.5 m apart along them: the nearest
        // points of the next line see a step along a line under about 14
        // degrees, above the smallest angle of 5 degrees
        const int car = std::max(2, int(strana / 2));
        const int naCare = n / car;
        for (int c = 0; c < car; ++c)
            for (int k = 0; k < naCare; ++k) {
                const double s = strana * k / naCare + 0.01 * u(g);
                b.x.push_back(s);
                b.y.push_back(2.0 * c + 0.75 * std::sin(s / 20 + c));
                b.z.push_back(0.5 * c);
            }
    }
    return b;
}

/// A terrain of the points with one edge between the first two.
inline std::unique_ptr<tTeren> Teren(const tBody& b, tProjekt* pr = nullptr) {
    auto t = std::make_unique<tTeren>(pr);
    std::vector<tBodTerenu*> body;
    for (size_t i = 0; i < b.x.size(); ++i) {
        auto* p = new tBodTerenu(nullptr);
        p->X = b.x[i];
        p->Y = b.y[i];
        p->Z = b.z[i];
        p->SetIdPrvku(t->Prvky.DejVolneIdPrvku());
        t->Prvky.Add(p, true);
        body.push_back(p);
    }
    auto* u = new tUseckaTerenu(nullptr);
    u->b1 = body[0]->IdPrvku();
    u->b2 = body[1]->IdPrvku();
    u->SetIdPrvku(t->Prvky.DejVolneIdPrvku());
    t->Prvky.Add(u, true);
    u->DohledejBody();
    body[0]->PridejUseckuDoSeznamu(u->IdPrvku(), true);
    body[1]->PridejUseckuDoSeznamu(u->IdPrvku(), true);
    return t;
}

}  // namespace bench_terrain
