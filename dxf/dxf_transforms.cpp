/*
 * Does the vector and matrix arithmetic that places DXF entities, without any shared state.
 * Matrices start as the identity and are chained with DxfMultiplyMatrix, and DxfTransformPoint
 * applies the result. The normals of point lists come from their first three distinct points.
 */
#include "dxf/dxf_transforms.h"

#include <cmath>

double DxfVectorLength(const tDxfVector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

double DxfScaledVectorLength(double f, const tDxfVector& v) {
    // The result is never negative, even for a negative f.
    return DxfVectorLength({f * v.x, f * v.y, f * v.z});
}

double DxfNormalize(tDxfVector& v) {
    const double d = DxfVectorLength(v);
    // A zero vector stays zero instead of turning into NaN.
    if (d != 0) {
        v.x /= d;
        v.y /= d;
        v.z /= d;
    }
    return d;
}

tDxfVector DxfCrossProduct(const tDxfVector& a, const tDxfVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

tDxfVector DxfTransformPoint(const tDxfVector& p, const tDxfMatrix& M) {
    const auto& m = M.m;
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

tDxfMatrix DxfTranslationMatrix(double dx, double dy, double dz) {
    tDxfMatrix r;
    r.m[3][0] = dx;
    r.m[3][1] = dy;
    r.m[3][2] = dz;
    return r;
}

tDxfMatrix DxfScaleMatrix(double sx, double sy, double sz) {
    tDxfMatrix r;
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    return r;
}

tDxfMatrix DxfRotationZMatrix(double angle) {
    tDxfMatrix r;
    const double c = std::cos(angle), s = std::sin(angle);
    r.m[0][0] = c;
    // Row vectors put +s in the first row: at 90 degrees (1, 0, 0) goes to (0, 1, 0).
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

// Order matters: moving by 10 and then scaling by 2 takes x = 1 to 22, the reverse to 12.
tDxfMatrix DxfMultiplyMatrix(const tDxfMatrix& A, const tDxfMatrix& B) {
    tDxfMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += A.m[i][k] * B.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

// N should have unit length, as its components are compared with a fixed bound. Near the z axis
// the y axis is crossed instead, since z x N would almost vanish. (0, 0, -1) gives Ax (-1, 0, 0)
// and Ay (0, 1, 0).
void DxfArbitraryAxis(const tDxfVector& N, tDxfVector& Ax, tDxfVector& Ay) {
    constexpr double kMez = 1.0 / 64;
    if (std::fabs(N.x) < kMez && std::fabs(N.y) < kMez)
        Ax = DxfCrossProduct({0, 1, 0}, N);
    else
        Ax = DxfCrossProduct({0, 0, 1}, N);
    DxfNormalize(Ax);
    Ay = DxfCrossProduct(N, Ax);
    DxfNormalize(Ay);
}

tDxfMatrix DxfOcsMatrix(const tDxfVector& N) {
    tDxfVector Ax, Ay;
    DxfArbitraryAxis(N, Ax, Ay);
    tDxfMatrix r;
    r.m[0][0] = Ax.x, r.m[0][1] = Ax.y, r.m[0][2] = Ax.z;
    r.m[1][0] = Ay.x, r.m[1][1] = Ay.y, r.m[1][2] = Ay.z;
    // N is copied unscaled, so the matrix is a pure rotation only for a unit N.
    r.m[2][0] = N.x, r.m[2][1] = N.y, r.m[2][2] = N.z;
    return r;
}

// Points on one line give the zero vector. Counter-clockwise points in the xy plane give (0, 0,
// 1).
tDxfVector DxfPlaneNormal(const tDxfVector& p1, const tDxfVector& p2, const tDxfVector& p3) {
    tDxfVector n = DxfCrossProduct({p1.x - p2.x, p1.y - p2.y, p1.z - p2.z}, {p2.x - p3.x, p2.y - p3.y, p2.z - p3.z});
    DxfNormalize(n);
    return n;
}

namespace {

bool StejnyBod(const tDxfVector& a, const tDxfVector& b) {
    constexpr double e = 1e-6;
    return std::fabs(a.x - b.x) < e && std::fabs(a.y - b.y) < e && std::fabs(a.z - b.z) < e;
}

// dej may return null to skip an entry. Repeated points are passed over, as they would give a zero
// edge and no normal.
template <class tDej>
tDxfVector NormalaPrvnichTri(int32_t n, tDej dej) {
    tDxfVector kept[3];
    int pocet = 0;
    for (int32_t i = 0; i < n && pocet < 3; ++i) {
        const tDxfVector* p = dej(i);
        if (!p) continue;
        bool novy = true;
        for (int k = 0; k < pocet; ++k)
            if (StejnyBod(kept[k], *p)) novy = false;
        if (novy) kept[pocet++] = *p;
    }
    if (pocet < 3) return {0, 0, 1};
    return DxfPlaneNormal(kept[0], kept[1], kept[2]);
}

}  // namespace

tDxfVector DxfPolygonNormal(const tDxfVector* points, int32_t count) {
    if (count < 3) return {0, 0, 1};
    return NormalaPrvnichTri(count, [&](int32_t i) { return &points[i]; });
}

tDxfVector DxfIndexedPolygonNormal(const tDxfVector* points, int32_t pointCount, const int32_t* indexes,
                                   int32_t start, int32_t n) {
    if (n < 3) return {0, 0, 1};
    return NormalaPrvnichTri(n, [&](int32_t i) -> const tDxfVector* {
        // Only the index value is checked; the caller must ensure that start + i lies within
        // indexes.
        const int32_t k = indexes[start + i];
        return k >= 0 && k < pointCount ? &points[k] : nullptr;
    });
}
