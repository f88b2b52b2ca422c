/*
 * Builds, combines, inverts and takes apart 3×3 matrices, and applies them to points. A new matrix
 * is all zeros rather than the identity, so the factories set the ones of the diagonal themselves.
 * Nothing here changes its operands: each operation returns a new matrix or vector, and the array
 * transforms fill an array of their own first. Inputs that would mean dividing by zero either
 * raise an error or, for a point, skip the division.
 */
#include "core/matrix_d3.h"

#include <cmath>

#include "platform/errors.h"

tMatrixD3 tMatrixD3::Identity() {
    tMatrixD3 m;
    m.m11 = m.m22 = m.m33 = 1;
    return m;
}

tMatrixD3 tMatrixD3::CreateTranslation(double TX, double TY) {
    tMatrixD3 m = Identity();
    m.m13 = TX;
    m.m23 = TY;
    return m;
}

tMatrixD3 tMatrixD3::CreateScaling(double SX, double SY) {
    tMatrixD3 m;
    m.m11 = SX;
    m.m22 = SY;
    m.m33 = 1;
    return m;
}

tMatrixD3 tMatrixD3::CreateRotation(double AngleRad) {
    const double c = std::cos(AngleRad), s = std::sin(AngleRad);
    tMatrixD3 m;
    m.m11 = c;
    m.m12 = -s;
    m.m21 = s;
    m.m22 = c;
    m.m33 = 1;
    return m;
}

double tMatrixD3::GetScaleX() const { return std::sqrt(m11 * m11 + m21 * m21); }

double tMatrixD3::GetScaleY() const { return std::sqrt(m12 * m12 + m22 * m22); }

// The direction of the first column, from -pi to pi. Scales are column lengths and so never
// negative, which makes a mirroring show up here: CreateScaling(-1, 1) reads as scale 1 and
// rotation pi.
double tMatrixD3::GetRotation() const { return std::atan2(m21, m11); }

// Projects the second column on the direction of the first, so the result is in the units of the
// second column. With columns (2, 0) and (1, 3) it is (2 * 1 + 0 * 3) / 2 = 1.
double tMatrixD3::GetShear() const {
    const double sx = GetScaleX();
    if (sx == 0) RaiseError(QStringLiteral("Cannot compute shear for scaleX = 0"));
    return (m11 * m12 + m21 * m22) / sx;
}

tMatrixD3 tMatrixD3::Inverse() const {
    const double det = m11 * (m22 * m33 - m23 * m32) - m12 * (m21 * m33 - m23 * m31) + m13 * (m21 * m32 - m22 * m31);
    // The limit is absolute, whatever the size of the entries: scaling both axes by 1e-7 gives a
    // determinant of 1e-14 and raises.
    if (std::fabs(det) < 1e-12) RaiseError(QStringLiteral("Matrix is singular and cannot be inverted"));
    tMatrixD3 r;
    r.m11 = (m22 * m33 - m23 * m32) / det;
    r.m12 = -(m12 * m33 - m13 * m32) / det;
    r.m13 = (m12 * m23 - m13 * m22) / det;
    r.m21 = -(m21 * m33 - m23 * m31) / det;
    r.m22 = (m11 * m33 - m13 * m31) / det;
    r.m23 = -(m11 * m23 - m13 * m21) / det;
    r.m31 = (m21 * m32 - m22 * m31) / det;
    r.m32 = -(m11 * m32 - m12 * m31) / det;
    r.m33 = (m11 * m22 - m12 * m21) / det;
    return r;
}

void tMatrixD3::TransformVectors(const tVectorD2Array& Src, tVectorD2Array& Dest) const {
    // The results are gathered apart so that Src and Dest may be the same array. Dest takes the
    // size of Src, and its former contents are dropped.
    tVectorD2Array out(Src.size());
    for (size_t i = 0; i < Src.size(); ++i) out[i] = *this * Src[i];
    Dest = std::move(out);
}

void tMatrixD3::TransformVectors(const tVectorD3Array& Src, tVectorD3Array& Dest) const {
    tVectorD3Array out(Src.size());
    for (size_t i = 0; i < Src.size(); ++i) out[i] = *this * Src[i];
    Dest = std::move(out);
}

tMatrixD3 operator*(const tMatrixD3& a, const tMatrixD3& b) {
    tMatrixD3 r;
    r.m11 = a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
    r.m12 = a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
    r.m13 = a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
    r.m21 = a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
    r.m22 = a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
    r.m23 = a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
    r.m31 = a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
    r.m32 = a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
    r.m33 = a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
    return r;
}

tVectorD2 operator*(const tMatrixD3& m, const tVectorD2& v) {
    double x = m.m11 * v.X + m.m12 * v.Y + m.m13;
    double y = m.m21 * v.X + m.m22 * v.Y + m.m23;
    const double w = m.m31 * v.X + m.m32 * v.Y + m.m33;
    if (w != 0) {
        x /= w;
        y /= w;
    }
    return {x, y};
}

tVectorD3 operator*(const tMatrixD3& m, const tVectorD3& v) {
    // W multiplies the translation: moving by (10, 5) takes (2, 3, 1) to (12, 8, 1) but leaves (2,
    // 3, 0) as it is.
    return {m.m11 * v.X + m.m12 * v.Y + m.m13 * v.W, m.m21 * v.X + m.m22 * v.Y + m.m23 * v.W,
            m.m31 * v.X + m.m32 * v.Y + m.m33 * v.W};
}

tMatrixD3 operator+(const tMatrixD3& a, const tMatrixD3& b) {
    return {a.m11 + b.m11, a.m12 + b.m12, a.m13 + b.m13, a.m21 + b.m21, a.m22 + b.m22,
            a.m23 + b.m23, a.m31 + b.m31, a.m32 + b.m32, a.m33 + b.m33};
}

tMatrixD3 operator-(const tMatrixD3& a, const tMatrixD3& b) {
    return {a.m11 - b.m11, a.m12 - b.m12, a.m13 - b.m13, a.m21 - b.m21, a.m22 - b.m22,
            a.m23 - b.m23, a.m31 - b.m31, a.m32 - b.m32, a.m33 - b.m33};
}
