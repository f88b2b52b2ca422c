#pragma once
// The single-precision 3D kit of the OpenGL views, the sun position, raster
// placement and 3D element geometry: vectors and 4x4 matrices.
//
// Row-vector convention: a point is a row vector multiplied from the left,
// the translation sits in the fourth row, and Matrix4fMultiply(m1, m2)
// applies m1 first. The plan transforms of tMatrixD3 (matrix_d3.h) use the
// opposite convention; the two are never mixed in one computation.
#include <cstdint>
#include <span>

/// Components of a three-component vector as an array: 0 X, 1 Y, 2 Z.
template <class T>
struct TVector3 {
    T X = 0;
    T Y = 0;
    T Z = 0;
    T& operator[](int i) { return i == 0 ? X : i == 1 ? Y : Z; }
    T operator[](int i) const { return i == 0 ? X : i == 1 ? Y : Z; }
    friend bool operator==(const TVector3&, const TVector3&) = default;
};
using TVector3f = TVector3<float>;
using TVector3d = TVector3<double>;

/// Components of a four-component vector as an array: 0 X, 1 Y, 2 Z, 3 W.
template <class T>
struct TVector4 {
    T X = 0;
    T Y = 0;
    T Z = 0;
    T W = 0;
    T& operator[](int i) { return i == 0 ? X : i == 1 ? Y : i == 2 ? Z : W; }
    T operator[](int i) const { return i == 0 ? X : i == 1 ? Y : i == 2 ? Z : W; }
    friend bool operator==(const TVector4&, const TVector4&) = default;
};
using TVector4f = TVector4<float>;
using TVector4d = TVector4<double>;
using TVector4i = TVector4<int32_t>;

/// A 4x4 matrix as four rows X, Y, Z, W; m(i, j) is row i, column j.
template <class T>
struct TMatrix4 {
    TVector4<T> X;
    TVector4<T> Y;
    TVector4<T> Z;
    TVector4<T> W;
    TVector4<T>& operator[](int i) { return i == 0 ? X : i == 1 ? Y : i == 2 ? Z : W; }
    const TVector4<T>& operator[](int i) const { return i == 0 ? X : i == 1 ? Y : i == 2 ? Z : W; }
    T& operator()(int i, int j) { return (*this)[i][j]; }
    T operator()(int i, int j) const { return (*this)[i][j]; }
    /// The 16 values row by row, as OpenGL takes them (glLoadMatrix).
    const T* Data() const { return &X.X; }
    friend bool operator==(const TMatrix4&, const TMatrix4&) = default;
};
using TMatrix4f = TMatrix4<float>;
using TMatrix4d = TMatrix4<double>;
static_assert(sizeof(TMatrix4f) == 16 * sizeof(float) && sizeof(TMatrix4d) == 16 * sizeof(double));

using PAffineFltVector = TVector3f*;
using PAffineDblVector = TVector3d*;

inline constexpr TMatrix4f IdentityMatrix4f{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
inline constexpr TMatrix4f ZeroMatrix4f{};

// ---------------------------------------------------------------------------
// Vectors

TVector3f Vector3fMake(float x, float y, float z);
void Vector3fCopy(TVector3f& dst, const TVector3f& src);
TVector3f Vector3fAdd(const TVector3f& a, const TVector3f& b);
TVector3f Vector3fSubtract(const TVector3f& a, const TVector3f& b);
void Vector3fSubtractTo(const TVector3f& a, const TVector3f& b, TVector3f& r);
float Vector3fDot(const TVector3f& a, const TVector3f& b);
float Vector4fDot(const TVector4f& a, const TVector4f& b);
TVector3f Vector3fCross(const TVector3f& a, const TVector3f& b);
void Vector3fCrossTo(const TVector3f& a, const TVector3f& b, TVector3f& r);
/// a + (b - a) t.
TVector3f Vector3fLerp(const TVector3f& a, const TVector3f& b, float t);
float Vector3fSquaredLength(const TVector3f& v);
float Vector3fLength(const TVector3f& v);
/// Scales v to unit length; a null vector stays null.
void Vector3fNormalize(TVector3f& v);
/// A unit copy of v; an unchanged copy when the squared length is exactly 0.
TVector3f Vector3fNormalized(const TVector3f& v);
/// (a · b) / (|a| |b|); not guarded against null vectors.
float Vector3fAngleCosine(const TVector3f& a, const TVector3f& b);
void Vector3fScale(TVector3f& v, float f);
float ReciprocalSqrt(float x);
void SinCosSingle(float a, float& sinA, float& cosA);
/// Unit normal of the plane through three points, (p2 - p1) × (p3 - p1);
/// null for collinear points.
TVector3f PlaneNormal3f(const TVector3f& p1, const TVector3f& p2, const TVector3f& p3);
/// Some vector perpendicular to v.
TVector3f PerpendicularVector3f(const TVector3f& v);
/// Component-wise mean; the null vector for no vectors.
TVector3f AverageVector3f(std::span<const TVector3f> vectors);
/// Finds s and t with v = s a + t b for coplanar vectors (the profile of a
/// generalised cylinder in its plane), from the first pair of components
/// that gives a solution; s = 1, t = 0 when none does.
void DecomposeVector3f(const TVector3f& v, const TVector3f& a, const TVector3f& b, float& s, float& t);

// ---------------------------------------------------------------------------
// Matrices (row vectors)

/// Identity with the fourth row (v, 1).
TMatrix4f Matrix4fTranslation(const TVector3f& v);
/// Counter-clockwise turn about z: (1, 0, 0) becomes (cos, sin, 0).
TMatrix4f Matrix4fRotationZ(float sinA, float cosA);
/// Turn about an axis through the origin; a row vector multiplied by it
/// turns clockwise about the axis for a positive angle, seen from the tip.
TMatrix4f Matrix4fRotationAxisAngle(const TVector3f& axis, float angle);
/// m1 m2: applies m1 first.
TMatrix4f Matrix4fMultiply(const TMatrix4f& m1, const TMatrix4f& m2);
/// Row vector times matrix.
TVector4f Vector4fTransform(const TVector4f& v, const TMatrix4f& m);
/// (v, 1) times m, the fourth component dropped.
TVector3f Vector3fTransformAffine(const TVector3f& v, const TMatrix4f& m);
/// v = v × Matrix4fRotationAxisAngle(axis, angle).
void Vector3fRotateAroundAxis(TVector4f& v, const TVector3f& axis, float angle);
/// The same as Vector3fRotateAroundAxis.
void Vector3fRotateAroundAxis2(TVector4f& v, const TVector3f& axis, float angle);
float Matrix3Determinant(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3);
float Matrix4fDeterminant(const TMatrix4f& m);
/// Replaces m by its adjugate (the transposed matrix of cofactors).
void Matrix4fAdjoint(TMatrix4f& m);
void Matrix4fScale(TMatrix4f& m, float f);
/// Inverts m in place; a (nearly) singular matrix becomes the identity.
void Matrix4fInvert(TMatrix4f& m);
