#pragma once
// Double-precision 2D homogeneous matrices for transforming plan points (plant
// symbols and the like).
//
// Column-vector convention: a point is a column vector multiplied from the
// right, the translation sits in the third column (m13, m23), and A * B
// applies B first. The 3D kit of vectors_matrices.h uses the opposite
// convention; the two are never mixed in one computation.
#include "core/shared_types.h"

struct tMatrixD3 {
    double m11 = 0, m12 = 0, m13 = 0;
    double m21 = 0, m22 = 0, m23 = 0;
    double m31 = 0, m32 = 0, m33 = 0;

    static tMatrixD3 Identity();
    static tMatrixD3 CreateTranslation(double TX, double TY);
    static tMatrixD3 CreateScaling(double SX, double SY);
    /// Counter-clockwise turn.
    static tMatrixD3 CreateRotation(double AngleRad);

    double GetTranslationX() const { return m13; }
    double GetTranslationY() const { return m23; }
    double GetScaleX() const;
    double GetScaleY() const;
    double GetRotation() const;
    /// Throws tQuvError "Cannot compute shear for scaleX = 0" when the first
    /// column is null.
    double GetShear() const;
    /// Throws tQuvError "Matrix is singular and cannot be inverted" when
    /// |det| < 1e-12.
    tMatrixD3 Inverse() const;

    /// Each point through the tVectorD2 product (divided by w).
    void TransformVectors(const tVectorD2Array& Src, tVectorD2Array& Dest) const;
    void TransformVectors(const tVectorD3Array& Src, tVectorD3Array& Dest) const;

    friend tMatrixD3 operator*(const tMatrixD3& a, const tMatrixD3& b);
    /// (x', y') divided by w = m31 X + m32 Y + m33; undivided when w is 0.
    friend tVectorD2 operator*(const tMatrixD3& m, const tVectorD2& v);
    /// The full product on (X, Y, W), no division.
    friend tVectorD3 operator*(const tMatrixD3& m, const tVectorD3& v);
    friend tMatrixD3 operator+(const tMatrixD3& a, const tMatrixD3& b);
    friend tMatrixD3 operator-(const tMatrixD3& a, const tMatrixD3& b);
    friend bool operator==(const tMatrixD3&, const tMatrixD3&) = default;
};
