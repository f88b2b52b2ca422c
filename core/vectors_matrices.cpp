/*
 * Computes the single-precision vector and matrix operations as free functions that share no
 * state. Larger operations are built from the smaller ones: a plane normal from a cross product
 * and a normalisation, a turn about an axis from a matrix made anew for the call, an inverse from
 * determinant, cofactors and a final scaling. Functions with a non-const reference leave their
 * result there, the others return a new value. Vectors are rows throughout, which decides the
 * index order in the products and the place of the signs in the rotations.
 */
#include "core/vectors_matrices.h"

#include <cmath>

TVector3f Vector3fMake(float x, float y, float z) { return {x, y, z}; }

void Vector3fCopy(TVector3f& dst, const TVector3f& src) { dst = src; }

TVector3f Vector3fAdd(const TVector3f& a, const TVector3f& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }

TVector3f Vector3fSubtract(const TVector3f& a, const TVector3f& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

// The difference is complete before it is assigned, so r may be the same object as a or b.
void Vector3fSubtractTo(const TVector3f& a, const TVector3f& b, TVector3f& r) { r = Vector3fSubtract(a, b); }

float Vector3fDot(const TVector3f& a, const TVector3f& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

float Vector4fDot(const TVector4f& a, const TVector4f& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }

TVector3f Vector3fCross(const TVector3f& a, const TVector3f& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

void Vector3fCrossTo(const TVector3f& a, const TVector3f& b, TVector3f& r) { r = Vector3fCross(a, b); }

TVector3f Vector3fLerp(const TVector3f& a, const TVector3f& b, float t) {
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
}

float Vector3fSquaredLength(const TVector3f& v) { return Vector3fDot(v, v); }

float Vector3fLength(const TVector3f& v) { return std::sqrt(Vector3fSquaredLength(v)); }

void Vector3fNormalize(TVector3f& v) {
    const float l2 = Vector3fSquaredLength(v);
    // Without the test a null vector would be multiplied by infinity and turn into NaN.
    if (l2 > 0) Vector3fScale(v, ReciprocalSqrt(l2));
}

TVector3f Vector3fNormalized(const TVector3f& v) {
    TVector3f r = v;
    if (Vector3fSquaredLength(v) != 0) Vector3fNormalize(r);
    return r;
}

float Vector3fAngleCosine(const TVector3f& a, const TVector3f& b) {
    // Rounding can carry the quotient slightly past 1 or -1, which matters before an arc cosine is
    // taken.
    return Vector3fDot(a, b) / (Vector3fLength(a) * Vector3fLength(b));
}

void Vector3fScale(TVector3f& v, float f) {
    v.X *= f;
    v.Y *= f;
    v.Z *= f;
}

float ReciprocalSqrt(float x) { return 1.0f / std::sqrt(x); }

void SinCosSingle(float a, float& sinA, float& cosA) {
    sinA = std::sin(a);
    cosA = std::cos(a);
}

TVector3f PlaneNormal3f(const TVector3f& p1, const TVector3f& p2, const TVector3f& p3) {
    // The order of the points sets the side: (0, 0, 0), (1, 0, 0), (0, 1, 0) give (0, 0, 1), and
    // swapping the last two gives (0, 0, -1).
    TVector3f n = Vector3fCross(Vector3fSubtract(p2, p1), Vector3fSubtract(p3, p1));
    Vector3fNormalize(n);
    return n;
}

TVector3f PerpendicularVector3f(const TVector3f& v) {
    // The general formula at the end would give the null vector for a v along an axis, so those
    // three cases come first. Elsewhere its dot product with v cancels: (1, 2, 3) gives (6, 3,
    // -4), and 6 + 6 - 12 = 0.
    if (v.X == 0 && v.Y == 0) return {v.Z, 0, 0};
    if (v.Y == 0 && v.Z == 0) return {0, v.X, 0};
    if (v.X == 0 && v.Z == 0) return {0, 0, v.Y};
    return {v.Y * v.Z, v.X * v.Z, -2 * v.X * v.Y};
}

TVector3f AverageVector3f(std::span<const TVector3f> vectors) {
    TVector3f sum;
    if (vectors.empty()) return sum;
    for (const TVector3f& v : vectors) sum = Vector3fAdd(sum, v);
    Vector3fScale(sum, 1.0f / static_cast<float>(vectors.size()));
    return sum;
}

void DecomposeVector3f(const TVector3f& v, const TVector3f& a, const TVector3f& b, float& s, float& t) {
    // The limit is absolute: a component or divisor up to 1e-7 counts as zero, whatever the
    // lengths of the vectors.
    constexpr float kEps = 1e-7f;
    auto zero = [](float x) { return std::fabs(x) <= kEps; };
    s = 0;
    t = 0;
    // Each case solves the pair of component equations it names; the first
    // whose divisors are safely non-zero wins.
    if (zero(b.X) && !zero(a.X) && !zero(b.Y) && !zero(a.X * b.Y)) {
        // With b.X zero, x alone gives s, and y then gives t. For a = (2, 1, 0), b = (0, 4, 0), v
        // = (2, 5, 0): s = 2 / 2 = 1 and t = (2 * 5 - 1 * 2) / (2 * 4) = 1.
        s = v.X / a.X;
        t = (a.X * v.Y - a.Y * v.X) / (a.X * b.Y);
        return;
    }
    // Cramer's rule on x and y, with c as the determinant. For a = (1, 2, 0), b = (3, 4, 0), v =
    // (5, 8, 0): c = 2, t = (10 - 8) / 2 = 1, s = (24 - 20) / 2 = 2.
    const float c = a.Y * b.X - a.X * b.Y;
    if (!zero(c) && !zero(b.X)) {
        t = (a.Y * v.X - a.X * v.Y) / c;
        s = (b.X * v.Y - b.Y * v.X) / c;
        return;
    }
    if (zero(a.X) && zero(a.Y) && zero(b.X) && zero(v.X) && !zero(a.Z) && !zero(b.Y)) {
        t = v.Y / b.Y;
        s = (b.Y * v.Z - b.Z * v.Y) / (a.Z * b.Y);
        return;
    }
    // x and z with a having no x: t from x alone. Without the test of a.X this
    // case would also take vectors a with an x component and answer wrongly;
    // those are solved below from the full x-z pair.
    if (zero(a.X) && zero(a.Y) && !zero(b.X) && !zero(a.Z)) {
        t = v.X / b.X;
        s = (b.X * v.Z - b.Z * v.X) / (a.Z * b.X);
        return;
    }
    // Here b lies along z, so x gives s alone and z then gives t.
    if (zero(b.X) && zero(b.Y) && !zero(a.X) && !zero(b.Z)) {
        s = v.X / a.X;
        t = (a.X * v.Z - a.Z * v.X) / (a.X * b.Z);
        return;
    }
    // If both x components are non-zero, this point is reached only when c was zero, that is when
    // a and b look parallel in the x-y plane; x and z then decide.
    const float k = a.Z * b.X - a.X * b.Z;
    if (!zero(a.X) && !zero(b.X) && !zero(k)) {
        t = (a.Z * v.X - a.X * v.Z) / k;
        s = (b.X * v.Z - b.Z * v.X) / k;
        return;
    }
    if (zero(a.X) && zero(b.X) && zero(b.Y) && zero(v.X) && !zero(a.Y) && !zero(b.Z)) {
        s = v.Y / a.Y;
        t = (a.Y * v.Z - a.Z * v.Y) / (a.Y * b.Z);
        return;
    }
    // Both vectors lie in the plane x = 0, and v has to lie there too; y and z are the only pair
    // left.
    const float tt = a.Z * b.Y - a.Y * b.Z;
    if (zero(a.X) && zero(b.X) && zero(v.X) && !zero(b.Y) && !zero(a.Y) && !zero(tt)) {
        t = (a.Z * v.Y - a.Y * v.Z) / tt;
        s = (b.Y * v.Z - b.Z * v.Y) / tt;
        return;
    }
    s = 1;
    t = 0;
}

TMatrix4f Matrix4fTranslation(const TVector3f& v) {
    TMatrix4f m = IdentityMatrix4f;
    m.W = {v.X, v.Y, v.Z, 1};
    return m;
}

TMatrix4f Matrix4fRotationZ(float sinA, float cosA) {
    TMatrix4f m = ZeroMatrix4f;
    m(0, 0) = cosA;
    m(0, 1) = sinA;
    m(1, 0) = -sinA;
    m(1, 1) = cosA;
    m(2, 2) = 1;
    m(3, 3) = 1;
    return m;
}

TMatrix4f Matrix4fRotationAxisAngle(const TVector3f& axis, float angle) {
    // The terms below describe a pure turn only for an axis of unit length, so the caller may pass
    // one of another length.
    const TVector3f n = Vector3fNormalized(axis);
    const float x = n.X, y = n.Y, z = n.Z;
    float s, c;
    SinCosSingle(angle, s, c);
    const float k = 1 - c;
    TMatrix4f m;
    // For the axis (0, 0, 1) this row is (c, -s, 0), so the turn runs opposite to that of
    // Matrix4fRotationZ for the same angle.
    m.X = {k * x * x + c, k * x * y - z * s, k * z * x + y * s, 0};
    m.Y = {k * x * y + z * s, k * y * y + c, k * y * z - x * s, 0};
    m.Z = {k * z * x - y * s, k * y * z + x * s, k * z * z + c, 0};
    m.W = {0, 0, 0, 1};
    return m;
}

TMatrix4f Matrix4fMultiply(const TMatrix4f& m1, const TMatrix4f& m2) {
    TMatrix4f r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m1(i, k) * m2(k, j);
            r(i, j) = sum;
        }
    return r;
}

TVector4f Vector4fTransform(const TVector4f& v, const TMatrix4f& m) {
    TVector4f r;
    for (int j = 0; j < 4; ++j) r[j] = v.X * m(0, j) + v.Y * m(1, j) + v.Z * m(2, j) + v.W * m(3, j);
    return r;
}

TVector3f Vector3fTransformAffine(const TVector3f& v, const TMatrix4f& m) {
    const TVector4f r = Vector4fTransform({v.X, v.Y, v.Z, 1}, m);
    // The 1 as fourth component lets the translation row take effect: (1, 2, 3) under a
    // translation by (10, 0, 0) becomes (11, 2, 3).
    return {r.X, r.Y, r.Z};
}

void Vector3fRotateAroundAxis(TVector4f& v, const TVector3f& axis, float angle) {
    // The rotation matrix has (0, 0, 0, 1) as its last row and column, so v.W comes through
    // unchanged.
    v = Vector4fTransform(v, Matrix4fRotationAxisAngle(axis, angle));
}

void Vector3fRotateAroundAxis2(TVector4f& v, const TVector3f& axis, float angle) {
    Vector3fRotateAroundAxis(v, axis, angle);
}

float Matrix3Determinant(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3) {
    return a1 * (b2 * c3 - b3 * c2) - b1 * (a2 * c3 - a3 * c2) + c1 * (a2 * b3 - a3 * b2);
}

namespace {

/// The determinant of m without row `row` and column `col`.
float Minor(const TMatrix4f& m, int row, int col) {
    float e[9];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == row) continue;
        for (int j = 0; j < 4; ++j)
            if (j != col) e[n++] = m(i, j);
    }
    // e holds the minor row by row; the determinant of its transpose is the same.
    return Matrix3Determinant(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
}

}  // namespace

float Matrix4fDeterminant(const TMatrix4f& m) {
    return m(0, 0) * Minor(m, 0, 0) - m(0, 1) * Minor(m, 0, 1) + m(0, 2) * Minor(m, 0, 2) -
           m(0, 3) * Minor(m, 0, 3);
}

void Matrix4fAdjoint(TMatrix4f& m) {
    // The cofactors are gathered in a separate matrix because Minor still reads the old values of
    // m until the last one is done.
    TMatrix4f adj;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const float cofactor = ((i + j) % 2 == 0 ? 1.0f : -1.0f) * Minor(m, i, j);
            adj(j, i) = cofactor;
        }
    m = adj;
}

void Matrix4fScale(TMatrix4f& m, float f) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m(i, j) *= f;
}

void Matrix4fInvert(TMatrix4f& m) {
    // This lies below the smallest normal float, so only determinants of zero or next to it count
    // as singular; a uniform scaling by 0.001, with a determinant of about 1e-9, is still
    // inverted.
    constexpr float kSingular = 1e-40f;
    // The determinant must be taken first, since Matrix4fAdjoint overwrites m.
    const float d = Matrix4fDeterminant(m);
    if (std::fabs(d) < kSingular) {
        m = IdentityMatrix4f;
        return;
    }
    Matrix4fAdjoint(m);
    Matrix4fScale(m, 1.0f / d);
}
