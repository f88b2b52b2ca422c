#include "elements/plants/crown_shadow.h"

#include <algorithm>
#include <cmath>

namespace {

TVector3d Vektorovy(const TVector3d& a, const TVector3d& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Skalarni(const TVector3d& a, const TVector3d& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double Delka(const TVector3d& a) { return std::sqrt(Skalarni(a, a)); }

/// The profile bounds a convex region with the axis: its points go down (or
/// stay level) and never turn outwards. The small tolerance lets the float
/// points of a straight stretch pass.
bool ProfilJeKonvexni(const std::vector<TVector3f>& p) {
    double meritko = 0;
    for (const TVector3f& b : p) meritko = std::max({meritko, std::abs(double(b.X)), std::abs(double(b.Y))});
    const double tol = 1e-6 * meritko, tol2 = 1e-6 * meritko * meritko;
    for (size_t k = 0; k < p.size(); ++k) {
        if (p[k].X < -tol) return false;
        if (k > 0 && double(p[k].Y) > double(p[k - 1].Y) + tol) return false;
        if (k == 0 || k + 1 >= p.size()) continue;
        const double ax = double(p[k].X) - p[k - 1].X, ay = double(p[k].Y) - p[k - 1].Y;
        const double bx = double(p[k + 1].X) - p[k].X, by = double(p[k + 1].Y) - p[k].Y;
        if (ax * by - ay * bx > tol2) return false;  // walked clockwise, a left turn is a dent
    }
    return true;
}

struct tBodStinu {
    double u, v;
    TVector3f Vrchol;
};

double Otoceni(const tBodStinu& o, const tBodStinu& a, const tBodStinu& b) {
    return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
}

}  // namespace

void BodyPrstenceKoruny(const std::vector<TVector3f>& aProfil, size_t k, int n, std::vector<TVector3f>& aBody) {
    aBody.clear();
    for (int j = 0; j <= n; ++j) {
        const double a = -double(j % n) / n * 2 * M_PI;
        const float c = float(std::cos(a)), s = float(std::sin(a));
        aBody.push_back({aProfil[k].X * c, aProfil[k].Y, aProfil[k].X * s});
    }
}

bool SmerZplosteni(const double aMatice[16], TVector3d& aSmer) {
    // a flattening along parallel rays keeps the fourth row (0, 0, 0, w)
    const double w = std::abs(aMatice[15]);
    if (!(w > 0) || std::abs(aMatice[3]) + std::abs(aMatice[7]) + std::abs(aMatice[11]) > 1e-9 * w) return false;
    const TVector3d r[3] = {{aMatice[0], aMatice[4], aMatice[8]},
                            {aMatice[1], aMatice[5], aMatice[9]},
                            {aMatice[2], aMatice[6], aMatice[10]}};
    TVector3d nej{0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (const TVector3d c = Vektorovy(r[i], r[j]); Delka(c) > Delka(nej)) nej = c;
    const double d = Delka(nej);
    if (!(d > 0)) return false;
    nej = {nej.X / d, nej.Y / d, nej.Z / d};
    for (const TVector3d& radek : r)
        if (std::abs(Skalarni(radek, nej)) > 1e-4 * Delka(radek)) return false;  // nothing squeezed
    // one of the two senses, the same for every matrix of the same rays
    const double* s = &nej.X;
    const int i = int(std::max_element(s, s + 3, [](double a, double b) { return std::abs(a) < std::abs(b); }) - s);
    if (s[i] < 0) nej = {-nej.X, -nej.Y, -nej.Z};
    aSmer = nej;
    return true;
}

std::vector<TVector3f> ObrysStinuKoruny(const std::vector<TVector3f>& aProfil, int n, const TVector3d& aSmer) {
    const double d = Delka(aSmer);
    if (aProfil.size() < 4 || n < 3 || !(d > 0) || !ProfilJeKonvexni(aProfil)) return {};
    const TVector3d smer{aSmer.X / d, aSmer.Y / d, aSmer.Z / d};
    // a plane across the rays: any gives the same outline up to an affine map
    const TVector3d osa = std::abs(smer.X) < 0.6 ? TVector3d{1, 0, 0} : TVector3d{0, 1, 0};
    TVector3d u = Vektorovy(smer, osa);
    const double du = Delka(u);
    u = {u.X / du, u.Y / du, u.Z / du};
    const TVector3d v = Vektorovy(smer, u);
    std::vector<tBodStinu> body;
    auto pridej = [&](const TVector3f& b) {
        const TVector3d x{b.X, b.Y, b.Z};
        body.push_back({Skalarni(x, u), Skalarni(x, v), b});
    };
    pridej(aProfil.front());
    std::vector<TVector3f> prstenec;
    for (size_t k = 1; k + 1 < aProfil.size(); ++k) {
        BodyPrstenceKoruny(aProfil, k, n, prstenec);
        for (int j = 0; j < n; ++j) pridej(prstenec[size_t(j)]);
    }
    pridej(aProfil.back());
    std::sort(body.begin(), body.end(),
              [](const tBodStinu& a, const tBodStinu& b) { return a.u < b.u || (a.u == b.u && a.v < b.v); });
    // the convex outline by its lower and upper chains; points on a side are left out
    std::vector<tBodStinu> obrys(2 * body.size());
    size_t k = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        while (k >= 2 && Otoceni(obrys[k - 2], obrys[k - 1], body[i]) <= 0) --k;
        obrys[k++] = body[i];
    }
    for (size_t i = body.size() - 1, dolni = k + 1; i-- > 0;) {
        while (k >= dolni && Otoceni(obrys[k - 2], obrys[k - 1], body[i]) <= 0) --k;
        obrys[k++] = body[i];
    }
    if (k < 4) return {};  // three corners and the first again at least
    std::vector<TVector3f> vysledek;
    vysledek.reserve(k - 1);
    for (size_t i = 0; i + 1 < k; ++i) vysledek.push_back(obrys[i].Vrchol);
    return vysledek;
}

tSitStinu VejirObrysu(std::vector<TVector3f> aObrys) {
    tSitStinu s;
    for (uint32_t i = 1; i + 1 < aObrys.size(); ++i) s.Trojuhelniky.insert(s.Trojuhelniky.end(), {0, i, i + 1});
    s.Body = std::move(aObrys);
    return s;
}

namespace {

/// A centre of the viewport's pixels nearer than this to a triangle counts
/// as inside it: far above the rounding of the rasteriser (a 256th of a
/// pixel) and of the window coordinates a float view gives.
constexpr double kOkrajPixelu = 1.0 / 32;
/// A triangle with more rows of pixels than this keeps its corner untested.
constexpr double kNejviceRadku = 8;

/// Whether the triangle holds a centre of the viewport's pixels, or one
/// lies within the margin of one of its sides.
bool MaStredPixelu(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c,
                   const tOknoPixelu& o) {
    const double yMin = std::min({a[1], b[1], c[1]}), yMax = std::max({a[1], b[1], c[1]});
    if (!(yMax - yMin <= kNejviceRadku)) return true;  // tall, or not a number
    const double plocha = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    if (plocha == 0) return false;  // a corner on the line of its neighbours changes nothing
    if (!std::isfinite(plocha)) return true;
    const double smer = plocha > 0 ? 1 : -1;
    const std::array<const std::array<double, 2>*, 3> v{&a, &b, &c};
    // rows of centres within the margin
    const double r0 = std::max(double(o.Y), std::ceil(yMin - kOkrajPixelu - 0.5));
    const double r1 = std::min(double(o.Y + o.Vyska - 1), std::floor(yMax + kOkrajPixelu - 0.5));
    for (double r = r0; r <= r1; ++r) {
        const double y = r + 0.5;
        // the row's span in the triangle grown by the margin: on the inner
        // side of each side moved out by it
        double od = o.X, po = o.X + o.Sirka;
        for (size_t i = 0; i < 3 && od <= po; ++i) {
            const std::array<double, 2>& p = *v[i];
            const std::array<double, 2>& q = *v[(i + 1) % 3];
            const double dx = q[0] - p[0], dy = q[1] - p[1];
            const double L = std::sqrt(dx * dx + dy * dy);
            // smer * (dx (y - py) - dy (x - px)) >= -margin L, as B x <= A
            const double B = smer * dy, A = smer * (dx * (y - p[1]) + dy * p[0]) + kOkrajPixelu * L;
            if (B > 0)
                po = std::min(po, A / B);
            else if (B < 0)
                od = std::max(od, A / B);
            else if (A < 0)
                od = po + 1;
        }
        // a centre x + 0.5 in the span
        if (od <= po && std::ceil(od - 0.5) <= std::floor(po - 0.5)) return true;
    }
    return false;
}

}  // namespace

void RohyNaPixelech(const std::vector<std::array<double, 2>>& aRohy, const tOknoPixelu& aOkno,
                    std::vector<uint32_t>& aVybrane) {
    aVybrane.clear();
    const auto n = uint32_t(aRohy.size());
    if (n < 4 || aOkno.Sirka <= 0 || aOkno.Vyska <= 0) {
        for (uint32_t i = 0; i < n; ++i) aVybrane.push_back(i);
        return;
    }
    // Each corner is tested against the outline as it stands: the last one
    // kept before it and the next one after it.
    aVybrane.push_back(0);
    for (uint32_t i = 1; i < n; ++i) {
        const uint32_t dalsi = i + 1 < n ? i + 1 : 0;
        if (aVybrane.size() + (n - i) <= 3 || MaStredPixelu(aRohy[aVybrane.back()], aRohy[i], aRohy[dalsi], aOkno))
            aVybrane.push_back(i);
    }
}

tSitStinu PlastKmene(double r, double aDelka, int n) {
    tSitStinu s;
    if (n < 3) return s;
    // the body's cylinder runs along its own z (x = r sin, y = r cos) and is
    // turned up: its (x, y, z) stands at (x, z, -y)
    const auto h = float(aDelka);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const float x = float(r) * float(std::sin(a)), y = float(r) * float(std::cos(a));
        s.Body.push_back({x, 0, -y});
        s.Body.push_back({x, h, -y});
    }
    for (uint32_t i = 0; i < uint32_t(n); ++i) {
        const uint32_t a = 2 * i, b = 2 * ((i + 1) % uint32_t(n));
        // outwards: the turn of (a, b, b + 1) against the radius at a
        const TVector3f &p = s.Body[a], &q = s.Body[b], &t = s.Body[b + 1];
        const double ux = q.X - p.X, uy = q.Y - p.Y, uz = q.Z - p.Z, vx = t.X - p.X, vy = t.Y - p.Y, vz = t.Z - p.Z;
        const double nx = uy * vz - uz * vy, nz = ux * vy - uy * vx;
        if (nx * (p.X + q.X) + nz * (p.Z + q.Z) >= 0)
            s.Trojuhelniky.insert(s.Trojuhelniky.end(), {a, b, b + 1, a, b + 1, a + 1});
        else
            s.Trojuhelniky.insert(s.Trojuhelniky.end(), {a, b + 1, b, a, a + 1, b + 1});
    }
    return s;
}
