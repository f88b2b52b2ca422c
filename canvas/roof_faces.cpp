/*
 * Turns a clockwise plan outline into 3D faces in two ways, and checks whether an outline is
 * simple. The convex split works on a shrinking copy of the corners with an interior angle kept
 * for each: it finds a fan, hands it to the callback, repairs the two angles the cut changed, and
 * searches again. The hip roof gives the outline to the straight skeleton, walks one face per ring
 * vertex and lifts it to its slope before passing it on. RoofFanFace and RoofSkeletonFace match
 * the two callback types and do the drawing. Neither path calls the outline check.
 */
#include "canvas/roof_faces.h"

#include <GL/gl.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "core/plane_geometry.h"
#include "core/straight_skeleton.h"

namespace {

constexpr double kPi = std::numbers::pi;

// fmod keeps the sign of its argument, so a negative angle needs a full turn added: -π/2 becomes
// 3π/2.
double Wrap(double a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

double Direction(const tBod3D& a, const tBod3D& b) { return VectorAngle(b.x - a.x, b.y - a.y); }

/// The polygon being cut up, with the interior angle at every corner.
struct tFanPolygon {
    std::vector<tBod3D> p;
    // Runs parallel to p; whatever removes corners has to keep both in step, as CutOff does.
    std::vector<double> angle;

    size_t Next(size_t i) const { return (i + 1) % p.size(); }
    // The change of direction at corner i, less half a turn, is the interior angle of a clockwise
    // ring. A square's corner turns by -π/2, wrapped 3π/2, which leaves π/2; the same turn the
    // other way gives π/2 - π, wrapped 3π/2, and counts as reflex.
    void ComputeAngle(size_t i) {
        const size_t prev = (i + p.size() - 1) % p.size();
        angle[i] = Wrap(Wrap(Direction(p[i], p[Next(i)]) - Direction(p[prev], p[i])) - kPi);
    }
    bool Reflex(size_t i) const { return angle[i] > kPi; }
    bool AnyReflex() const {
        for (size_t i = 0; i < p.size(); ++i)
            if (Reflex(i)) return true;
        return false;
    }
    /// The clockwise angle at S from the edge S->successor to S->V.
    double Theta(size_t S, size_t V) const { return Wrap(Direction(p[S], p[Next(S)]) - Direction(p[S], p[V])); }

    /// The fan from S: its successor and the corners after it while the fan
    /// stays convex, shortened until no other reflex corner lies in it.
    std::vector<size_t> Fan(size_t S) const {
        std::vector<size_t> fan{S, Next(S)};
        double largest = 0;
        for (size_t V = Next(Next(S)); V != S; V = Next(V)) {
            const double t = Theta(S, V);
            // Theta must not fall from one corner to the next and must stay below half a turn, or
            // the fan would fold back or lose its convexity at S.
            if (t < largest || t >= kPi) break;
            fan.push_back(V);
            largest = t;
            // A reflex corner may end the fan but not lie within it, where it would make the face
            // concave.
            if (Reflex(V)) break;
        }
        while (fan.size() > 2) {
            const double last = Theta(S, fan.back());
            bool inside = false;
            // Only directions are compared, not distances, so a reflex corner beyond the chord
            // shortens the fan too. The strict test keeps the last corner from blocking itself.
            for (size_t r = 0; r < p.size() && !inside; ++r) inside = r != S && Reflex(r) && Theta(S, r) < last;
            if (!inside) break;
            fan.pop_back();
        }
        return fan;
    }

    /// Hands the fan on and takes its corners between S and the last one out.
    void CutOff(tPlatno& Kde, const std::vector<size_t>& fan, const tFanFaceCallback& faceCallback,
                const tPriznaky3D& priznaky, bool flag) {
        // The fan is copied before S loses its flag: in the fan, S still starts the edge to its
        // successor, while in the remaining polygon the edge leaving S is the cut.
        std::vector<tBod3D> face;
        for (size_t i : fan) face.push_back(p[i]);
        face.back().li = false;
        const size_t S = fan.front();
        p[S].li = false;
        faceCallback(Kde, int32_t(face.size()), face.data(), priznaky, flag);
        std::vector<bool> removed(p.size(), false);
        for (size_t k = 1; k + 1 < fan.size(); ++k) removed[fan[k]] = true;
        // S moves down when removed corners lie before it. With six corners and the fan 4, 5, 0,
        // 1, corners 5 and 0 go, S ends at index 3 and old corner 1 follows it at index 0.
        size_t newS = 0;
        std::vector<tBod3D> keptP;
        std::vector<double> keptA;
        for (size_t i = 0; i < p.size(); ++i) {
            if (removed[i]) continue;
            if (i == S) newS = keptP.size();
            keptP.push_back(p[i]);
            keptA.push_back(angle[i]);
        }
        p = std::move(keptP);
        angle = std::move(keptA);
        // Only the two ends of the cut have a new neighbour, so the other angles stay valid.
        ComputeAngle(newS);
        ComputeAngle(Next(newS));
    }
};

}  // namespace

void TriangulatePolygon3D(tPlatno& Kde, int32_t n, const tBod3D* body, const tFanFaceCallback& faceCallback,
                          tPriznaky3D priznaky, bool flag) {
    if (n < 3 || !body || !faceCallback) return;
    tFanPolygon poly;
    auto close = [](const tBod3D& a, const tBod3D& b) {
        return std::fabs(a.x - b.x) <= 0.02 && std::fabs(a.y - b.y) <= 0.02;
    };
    for (int32_t i = 0; i < n; ++i)
        if (poly.p.empty() || !close(poly.p.back(), body[i])) poly.p.push_back(body[i]);
    if (poly.p.size() > 1 && close(poly.p.back(), poly.p.front())) poly.p.pop_back();
    const size_t m = poly.p.size();
    if (m < 3) return;
    poly.angle.resize(m);
    double sum = 0;
    for (size_t i = 0; i < m; ++i) {
        poly.ComputeAngle(i);
        sum += poly.angle[i];
    }
    // A clockwise square sums to 2π; run the other way it has four angles of 3π/2, 6π in all. The
    // negated comparison also turns away a sum that is not a number.
    if (!(std::fabs(sum - double(m - 2) * kPi) <= 1e-4)) return;

    // First mode: fans from reflex corners; second: from convex ones. Every
    // cut takes at least one corner out, so the loop ends.
    bool reflexStart = true;
    // Example: (0,0), (0,2), (1,2), (1,1), (2,1), (2,0) is reflex only at (1,1). The fan from
    // there takes (2,1), (2,0) and (0,0), at 0, 45 and 135 degrees, and stops at (0,2) with 225.
    // The four corners left are convex and go out as the second face.
    while (poly.p.size() > 3 && poly.AnyReflex()) {
        bool cut = false;
        for (size_t k = 0; k < poly.p.size() && !cut; ++k) {
            // A reflex successor lies at Theta 0 and would make Fan drop every corner beyond it,
            // so such a start is skipped in both modes.
            if (poly.Reflex(poly.Next(k)) || poly.Reflex(k) != reflexStart) continue;
            const std::vector<size_t> fan = poly.Fan(k);
            if (fan.size() < 3) continue;
            poly.CutOff(Kde, fan, faceCallback, priznaky, flag);
            cut = true;
        }
        if (cut)
            reflexStart = true;
        else if (reflexStart)
            reflexStart = false;
        else
            break;
    }
    if (poly.p.size() >= 3) faceCallback(Kde, int32_t(poly.p.size()), poly.p.data(), priznaky, flag);
}

void SkeletonRoofFaces(tPlatno& Kde, int32_t n, const tBod3D* body, double zaklad, double sklon,
                       const tRoofPlaneCallback& faceCallback, bool oboustranna, bool mapovatTexturu) {
    if (n < 3 || !body || !faceCallback) return;
    tAbnSLAV set;
    tAbnLAV* ring = set.AddLAV(std::make_unique<tAbnLAV>());
    // Added backwards, so that the clockwise outline enters the ring counter-clockwise.
    for (int32_t i = n - 1; i >= 0; --i) ring->AddPoint(body[i].x, body[i].y);
    tAbnSkeleton skeleton;
    set.ComputeSkeleton(skeleton);

    const double slope = std::tan(sklon * kPi / 180);
    std::vector<const tAbnVertex*> face;
    for (int32_t i = 0; i < ring->Count(); ++i) {
        if (!skeleton.WalkFace(ring->GetVertex(i), face)) continue;
        tmglDynAxyz_D plane;
        for (const tAbnVertex* v : face) plane.LineToXZ(v->Point.x, v->Point.y);
        if (plane.PocetBodu() < 3) continue;
        TVector3d* p = plane.Body();
        const TVector3d& P0 = p[0];
        const TVector3d& PL = p[plane.PocetBodu() - 1];
        // A*X + B*Z + C = 0 is the eaves line through P0 and PL, and dividing by L gives the
        // signed distance from it. With P0 (0, 0), PL (4, 0) in X, Z and a pitch of 45 degrees, a
        // point at Z = -3 has -12 / 4 = -3 and rises to zaklad + 3.
        const double A = P0.Z - PL.Z, B = PL.X - P0.X, C = P0.X * PL.Z - P0.Z * PL.X;
        const double L = std::sqrt(A * A + B * B);
        auto height = [&](double X, double Z) { return L == 0 ? zaklad : zaklad - (A * X + B * Z + C) / L * slope; };
        // P0 and PL refer into this same buffer, so they get their eaves height here; the normal
        // and the texture plane need it and must come after.
        for (int32_t k = 0; k < plane.PocetBodu(); ++k) p[k].Y = height(p[k].X, p[k].Z);
        auto single = [](const TVector3d& v) { return TVector3f{float(v.X), float(v.Y), float(v.Z)}; };
        const TVector3f normal = TriangleNormal(single(P0), single(PL), single(p[1]));
        if (mapovatTexturu) {
            // the eaves edge turned by a right angle at its first corner
            TVector3d Q{P0.X + (PL.Z - P0.Z), 0, P0.Z - (PL.X - P0.X)};
            // In the example above Q is (0, -4), uphill of P0 and as far from it in plan as PL.
            Q.Y = height(Q.X, Q.Z);
            TexGenPlaneD(P0, PL, Q, 1);
        }
        faceCallback(Kde, plane, oboustranna, normal);
    }
}

void RoofFanFace(tPlatno& Kde, int32_t count, tBod3D* points, tPriznaky3D, bool flag) {
    if (count < 3 || !points) return;
    std::vector<TVector3f> v(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) v[size_t(i)] = {float(points[i].x), float(points[i].z), float(-points[i].y)};
    DrawFace3f(Kde, count, v.data(), !flag);
}

void RoofSkeletonFace(tPlatno& Kde, tmglDynAxyz_D& plane, bool oboustranna, const TVector3f& normal) {
    glPushAttrib(GL_POLYGON_BIT);
    // GL_POLYGON_BIT covers the culling switch; the guard restores it on every way out, exceptions
    // included.
    const auto zpet = qScopeGuard([] { glPopAttrib(); });
    if (oboustranna) glDisable(GL_CULL_FACE);
    DrawTessPolygon(Kde, plane, normal, nullptr, 0, false, nullptr, nullptr, nullptr);
}

bool JeJednoduchyObrys(int32_t n, const tBod3D* body) {
    // the ring's points by value (its records are packed), a point equal to
    // the one before it (and a last equal to the first) left out
    std::vector<tBod> p;
    p.reserve(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) {
        const tBod b{body[i].x, body[i].y};
        if (!std::isfinite(b.xx) || !std::isfinite(b.yy)) return false;
        if (p.empty() || !(b == p.back())) p.push_back(b);
    }
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    n = int32_t(p.size());
    if (n < 3) return false;
    // Accepts -1 to n, so callers can ask for the neighbours of the first and last point without
    // wrapping the index.
    auto bod = [&](int32_t i) -> const tBod& { return p[size_t((i + n) % n)]; };
    // the edges' x extents, sorted: only edges whose extents overlap can meet
    struct tHrana {
        double x0, x1, y0, y1;
        int32_t i;
    };
    std::vector<tHrana> hrany(size_t(n), tHrana{});
    double plocha2 = 0, rozmer = 0;
    for (int32_t i = 0; i < n; ++i) {
        const tBod &a = bod(i), &b = bod(i + 1);
        plocha2 += a.xx * b.yy - b.xx * a.yy;
        hrany[size_t(i)] = {std::min(a.xx, b.xx), std::max(a.xx, b.xx), std::min(a.yy, b.yy), std::max(a.yy, b.yy), i};
        rozmer = std::max({rozmer, std::fabs(a.xx - p[0].xx), std::fabs(a.yy - p[0].yy)});
    }
    // Twice the signed area is measured against the squared extent, so the test does not depend on
    // the units: an extent of 1000 needs more than 1e-6.
    if (!(std::fabs(plocha2) > 1e-12 * rozmer * rozmer)) return false;  // all on one line (or in one point)
    // 1 when c lies left of a to b, -1 when right, 0 when on the line.
    auto strana = [](const tBod& a, const tBod& b, const tBod& c) {
        const double v = (b.xx - a.xx) * (c.yy - a.yy) - (b.yy - a.yy) * (c.xx - a.xx);
        return (v > 0) - (v < 0);
    };
    auto naUsecce = [](const tBod& a, const tBod& b, const tBod& c) {  // c on the line through a, b
        return std::min(a.xx, b.xx) <= c.xx && c.xx <= std::max(a.xx, b.xx) && std::min(a.yy, b.yy) <= c.yy &&
               c.yy <= std::max(a.yy, b.yy);
    };
    // an edge that turns straight back along its predecessor meets it beyond their corner
    for (int32_t i = 0; i < n; ++i) {
        const tBod &a = bod(i - 1), &b = bod(i), &c = bod(i + 1);
        // For (0,0), (4,0), (2,0) the product is 4 * -2 = -8, a fold. The pair search below skips
        // neighbours, so it would miss this.
        if (strana(a, b, c) == 0 && (b.xx - a.xx) * (c.xx - b.xx) + (b.yy - a.yy) * (c.yy - b.yy) < 0) return false;
    }
    std::sort(hrany.begin(), hrany.end(), [](const tHrana& e, const tHrana& f) { return e.x0 < f.x0; });
    constexpr int64_t kNejviceDvojic = 4000000;
    int64_t dvojic = 0;
    for (size_t k = 0; k < hrany.size(); ++k) {
        const tHrana& e = hrany[k];
        // Sorted by x0, the first edge starting beyond e.x1 ends the search for e, as all later
        // ones start there or further on.
        for (size_t m = k + 1; m < hrany.size() && hrany[m].x0 <= e.x1; ++m) {
            const tHrana& f = hrany[m];
            if (f.y0 > e.y1 || f.y1 < e.y0) continue;
            const int32_t d = std::abs(e.i - f.i);
            if (d == 1 || d == n - 1) continue;  // neighbours share their corner
            // Only pairs whose boxes overlap count towards the limit.
            if (++dvojic > kNejviceDvojic) return false;
            const tBod &a = bod(e.i), &b = bod(e.i + 1), &c = bod(f.i), &dd = bod(f.i + 1);
            const int s1 = strana(a, b, c), s2 = strana(a, b, dd), s3 = strana(c, dd, a), s4 = strana(c, dd, b);
            if (s1 * s2 < 0 && s3 * s4 < 0) return false;  // they cross
            if ((s1 == 0 && naUsecce(a, b, c)) || (s2 == 0 && naUsecce(a, b, dd)) || (s3 == 0 && naUsecce(c, dd, a)) ||
                (s4 == 0 && naUsecce(c, dd, b)))
                return false;  // a corner on another edge
        }
    }
    return true;
}
