// The single-precision 3D kit: row vectors with the translation in the fourth
// row and Matrix4fMultiply(m1, m2) applying m1 first; the axis rotation turns
// clockwise seen from the axis tip; null vectors survive normalising; a
// (nearly) singular matrix inverts to the identity; DecomposeVector3f solves
// v = s a + t b in every plane of components and falls back to (1, 0).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/vectors_matrices.h"

namespace {


// Checks a 3D vector and matrix library by feeding it small hand-computable inputs. Two overloads
// named ExpectNear compare whole vectors and matrices within a tolerance, while EXPECT_EQ is kept
// for results that must come out exactly. Some library functions return a result and others
// overwrite an argument, so the tests copy any operand they need again afterwards. The tests share
// no state and can run in any order.
void ExpectNear(const TVector3f& got, const TVector3f& want, float eps = 1e-5f) {
    EXPECT_NEAR(got.X, want.X, eps);
    EXPECT_NEAR(got.Y, want.Y, eps);
    EXPECT_NEAR(got.Z, want.Z, eps);
}

// The tolerance has no default here, so each caller picks one to suit the size of its entries.
void ExpectNear(const TMatrix4f& got, const TMatrix4f& want, float eps) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(got(i, j), want(i, j), eps) << "entry " << i << "," << j;
}

}  // namespace

TEST(Vectors3f, CrossDotAndLerp) {
    ExpectNear(Vector3fCross({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
    ExpectNear(Vector3fCross({0, 1, 0}, {1, 0, 0}), {0, 0, -1});
    // Worked out: (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3).
    ExpectNear(Vector3fCross({1, 2, 3}, {4, 5, 6}), {-3, 6, -3});
    TVector3f r;
    Vector3fCrossTo({0, 0, 1}, {1, 0, 0}, r);
    ExpectNear(r, {0, 1, 0});
    EXPECT_EQ(Vector3fDot({1, 2, 3}, {4, 5, 6}), 32.0f);
    // The fourth components count too: 1 + 2 + 3 + 4*2 = 14.
    EXPECT_EQ(Vector4fDot({1, 2, 3, 4}, {1, 1, 1, 2}), 14.0f);
    ExpectNear(Vector3fLerp({0, 0, 0}, {2, 4, -6}, 0.25f), {0.5f, 1, -1.5f});
    Vector3fSubtractTo({5, 5, 5}, {1, 2, 3}, r);
    ExpectNear(r, {4, 3, 2});
}

TEST(Vectors3f, NormalizeKeepsNullVector) {
    TVector3f v{0, 0, 0};
    Vector3fNormalize(v);
    // Dividing by the zero length would give NaN, which equals nothing and would fail here.
    EXPECT_EQ(v, (TVector3f{0, 0, 0}));
    EXPECT_EQ(Vector3fNormalized({0, 0, 0}), (TVector3f{0, 0, 0}));
    v = {3, 0, 4};
    Vector3fNormalize(v);
    ExpectNear(v, {0.6f, 0, 0.8f});
    ExpectNear(Vector3fNormalized({0, -2, 0}), {0, -1, 0});
    EXPECT_NEAR(Vector3fLength({2, 3, 6}), 7.0f, 1e-6f);
    // The second vector has length sqrt(2), so the cosine must be divided by the lengths: 1 /
    // sqrt(2).
    EXPECT_NEAR(Vector3fAngleCosine({1, 0, 0}, {1, 1, 0}), std::sqrt(0.5f), 1e-6f);
}

TEST(Vectors3f, PlaneNormal) {
    // The edges give the cross product (0, 0, 6), which comes back at unit length. Swapping the
    // last two points flips the sign.
    ExpectNear(PlaneNormal3f({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), {0, 0, 1});
    ExpectNear(PlaneNormal3f({0, 0, 0}, {0, 3, 0}, {2, 0, 0}), {0, 0, -1});
    ExpectNear(PlaneNormal3f({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), {0, 0, 0});  // collinear
}

TEST(Vectors3f, PerpendicularVector) {
    struct Case { TVector3f v, want; };
    const Case cases[] = {
        {{0, 0, 5}, {5, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{3, 0, 0}, {0, 3, 0}},
        {{0, 4, 0}, {0, 0, 4}},
        {{1, 2, 3}, {6, 3, -4}},
        {{1, 2, 0}, {0, 0, -4}},
    };
    for (const Case& c : cases) {
        const TVector3f p = PerpendicularVector3f(c.v);
        // The result is not normalised: (0, 0, 5) gives (5, 0, 0). Small whole numbers are exact
        // in float, so equality holds, as in 1*6 + 2*3 - 3*4 = 0.
        EXPECT_EQ(p, c.want);
        EXPECT_EQ(Vector3fDot(p, c.v), 0.0f);
    }
}

TEST(Vectors3f, Average) {
    // An empty list gives the null vector instead of a division by a count of zero.
    EXPECT_EQ(AverageVector3f({}), (TVector3f{0, 0, 0}));
    const std::vector<TVector3f> v{{1, 2, 3}, {3, 2, 1}, {2, 5, -1}};
    ExpectNear(AverageVector3f(v), {2, 3, 1});
}

TEST(Vectors3f, DecomposeSolvesEveryComponentPlane) {
    // One coplanar pair for each way of solving, all with v = 2a - 3b.
    struct Case { const char* name; TVector3f a, b; };
    // From the third case on, the x-y determinant is zero, so another plane has to be used. In
    // "x-y general" v is (-7, 1, -15) and the determinant is 1*1 - 2*3 = -5, giving s = -10 / -5 =
    // 2 and t = 15 / -5 = -3.
    const Case cases[] = {
        {"x-y, b without x", {1, 0, 0}, {0, 1, 0}},
        {"x-y general", {1, 2, 0}, {3, 1, 5}},
        {"y-z, a along z", {0, 0, 2}, {0, 3, 1}},
        {"x-z, a along z", {0, 0, 2}, {3, 0, 1}},
        {"x-z, b along z", {2, 1, 1}, {0, 0, 3}},
        {"x-z general", {1, 0, 2}, {3, 0, 1}},
        {"y-z, b along z", {0, 2, 1}, {0, 0, 3}},
        {"y-z general", {0, 2, 1}, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        // Vector3fScale works in place, so copies are scaled and the case keeps its a and b for
        // the call below.
        TVector3f a2 = c.a, b3 = c.b;
        Vector3fScale(a2, 2);
        Vector3fScale(b3, -3);
        const TVector3f v = Vector3fAdd(a2, b3);
        // Starting values that no case expects, so outputs left unwritten fail the checks.
        float s = 99, t = 99;
        DecomposeVector3f(v, c.a, c.b, s, t);
        EXPECT_NEAR(s, 2, 1e-5f) << c.name;
        EXPECT_NEAR(t, -3, 1e-5f) << c.name;
    }
}

TEST(Vectors3f, DecomposeExamplesAndFallback) {
    float s, t;
    DecomposeVector3f({2, 3, 0}, {1, 0, 0}, {0, 1, 0}, s, t);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(t, 3);
    DecomposeVector3f({2, 3, 0}, {1, 0, 0}, {2, 0, 0}, s, t);  // parallel: no solution
    EXPECT_EQ(s, 1);
    EXPECT_EQ(t, 0);
}

TEST(Matrices4f, RotationZTurnsCounterClockwise) {
    const float a = 0.3f;
    // The sine is passed before the cosine.
    const TVector3f r = Vector3fTransformAffine({1, 0, 0}, Matrix4fRotationZ(std::sin(a), std::cos(a)));
    ExpectNear(r, {std::cos(a), std::sin(a), 0});
}

TEST(Matrices4f, AxisRotationTurnsClockwiseSeenFromTheTip) {
    TVector4f v{1, 0, 0, 1};
    // A positive quarter turn about z takes x to -y, the opposite sense to Matrix4fRotationZ.
    Vector3fRotateAroundAxis(v, {0, 0, 1}, std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(v.X, 0, 1e-6f);
    EXPECT_NEAR(v.Y, -1, 1e-6f);
    EXPECT_NEAR(v.Z, 0, 1e-6f);
    EXPECT_NEAR(v.W, 1, 1e-6f);
    // The axis is normalised first, and the second form does the same.
    TVector4f w{0, 1, 0, 0};
    Vector3fRotateAroundAxis2(w, {5, 0, 0}, std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(w.Y, 0, 1e-6f);
    EXPECT_NEAR(w.Z, -1, 1e-6f);
    EXPECT_NEAR(w.W, 0, 1e-6f);
}

TEST(Matrices4f, TranslationSitsInFourthRowAndMultiplyAppliesFirstOperandFirst) {
    const TMatrix4f t = Matrix4fTranslation({1, 0, 0});
    EXPECT_EQ(t.W, (TVector4f{1, 0, 0, 1}));
    const TMatrix4f rz = Matrix4fRotationZ(1, 0);  // 90 degrees
    // Moved to (2, 0, 0) first, then turned to (0, 2, 0).
    ExpectNear(Vector3fTransformAffine({1, 0, 0}, Matrix4fMultiply(t, rz)), {0, 2, 0});
    // Turned to (0, 1, 0) first, then moved to (1, 1, 0).
    ExpectNear(Vector3fTransformAffine({1, 0, 0}, Matrix4fMultiply(rz, t)), {1, 1, 0});
    // A point's fourth component scales the translation.
    const TVector4f p = Vector4fTransform({1, 2, 3, 0}, t);
    EXPECT_EQ(p, (TVector4f{1, 2, 3, 0}));
    // Entries lie row by row, so the fourth row starts at index 3*4 = 12.
    EXPECT_EQ(t.Data()[12], 1.0f);
}

TEST(Matrices4f, DeterminantAndAdjugate) {
    EXPECT_EQ(Matrix3Determinant(1, 0, 0, 0, 2, 0, 0, 0, 3), 6.0f);
    EXPECT_EQ(Matrix3Determinant(0, 1, 0, 1, 0, 0, 0, 0, 1), -1.0f);
    const TMatrix4f block{{1, 2, 0, 0}, {3, 4, 0, 0}, {0, 0, 5, 6}, {0, 0, 7, 8}};
    // The determinant of a block matrix is the product of its blocks: (4 - 6) * (40 - 42) = 4.
    EXPECT_NEAR(Matrix4fDeterminant(block), 4.0f, 1e-4f);
    const TMatrix4f swapped{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 3}};
    EXPECT_NEAR(Matrix4fDeterminant(swapped), -6.0f, 1e-5f);

    const TMatrix4f m{{2, 1, 0, 3}, {0, 1, 4, 1}, {1, 0, 2, 0}, {3, 2, 1, 1}};
    // Here d is -34. A matrix times its adjugate is d times the identity, so a routine that
    // returned the inverse instead would fail.
    const float d = Matrix4fDeterminant(m);
    TMatrix4f adj = m;
    Matrix4fAdjoint(adj);
    TMatrix4f want = IdentityMatrix4f;
    Matrix4fScale(want, d);
    ExpectNear(Matrix4fMultiply(m, adj), want, 1e-3f);
}

TEST(Matrices4f, InvertGivesInverseOrIdentityWhenSingular) {
    const TMatrix4f m = Matrix4fMultiply(Matrix4fRotationAxisAngle({1, 2, 3}, 0.7f), Matrix4fTranslation({4, -5, 6}));
    TMatrix4f inv = m;
    Matrix4fInvert(inv);
    ExpectNear(Matrix4fMultiply(m, inv), IdentityMatrix4f, 1e-5f);

    // The zero row makes the determinant 0. As the identity is also its own inverse, the result
    // alone does not tell a caller that inversion failed.
    TMatrix4f zeroRow{{1, 2, 3, 4}, {0, 0, 0, 0}, {5, 6, 7, 8}, {1, 0, 0, 1}};
    Matrix4fInvert(zeroRow);
    EXPECT_EQ(zeroRow, IdentityMatrix4f);
}
