// Plan matrices: column vectors, translation in (m13, m23), A * B applies B
// first; the product with a 2D point divides by w except when w is 0; the
// decomposition getters undo the constructors; singular matrices and a null
// first column raise their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/matrix_d3.h"
#include "platform/errors.h"

namespace {

// Checks the 3×3 plan matrix by applying it to points with known images and by undoing what was
// built. Matrices come from the rotation, translation and scaling constructors, are combined by
// products, and are then read back through the getters or inverted. Points are compared within
// 1e-12 because sines and cosines are rounded, and failures are compared by their message text.
void ExpectNear(const tVectorD2& got, const tVectorD2& want) {
    EXPECT_NEAR(got.X, want.X, 1e-12);
    EXPECT_NEAR(got.Y, want.Y, 1e-12);
}

// Returns the message of the tQuvError that f raises, or an empty string if it raises nothing, so
// one comparison covers both outcomes. An exception of another type passes through and fails the
// test.
QString ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const tQuvError& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

TEST(MatrixD3, RotationIsCounterClockwiseAndProductAppliesRightOperandFirst) {
    const tMatrixD3 r = tMatrixD3::CreateRotation(std::numbers::pi / 2);
    const tMatrixD3 t = tMatrixD3::CreateTranslation(1, 0);
    ExpectNear(r * tVectorD2{1, 0}, {0, 1});
    ExpectNear((t * r) * tVectorD2{1, 0}, {1, 1});  // turned, then moved
    ExpectNear((r * t) * tVectorD2{1, 0}, {0, 2});  // moved, then turned
    ExpectNear(tMatrixD3::CreateScaling(2, -3) * tVectorD2{1, 1}, {2, -3});
    EXPECT_EQ(tMatrixD3::Identity() * t, t);
}

TEST(MatrixD3, PointProductDividesByWUnlessZero) {
    tMatrixD3 m = tMatrixD3::CreateTranslation(2, 4);
    m.m33 = 2;
    ExpectNear(m * tVectorD2{2, 2}, {2, 3});  // (4, 6) / 2
    // The third row now makes w depend on the point: 1 · 2 - 2 = 0, so the result is the undivided
    // (4, 6) and not an infinity.
    m.m31 = 1;
    m.m33 = -2;  // w = X - 2 = 0 at X = 2
    ExpectNear(m * tVectorD2{2, 2}, {4, 6});
    // The product with a 3D vector never divides and hands w back as its third component.
    const tVectorD3 h = m * tVectorD3{2, 2, 1};
    EXPECT_EQ(h, (tVectorD3{4, 6, 0}));
}

TEST(MatrixD3, GettersUndoTheConstruction) {
    const double a = 0.6;
    // The order matters: scaling acts first, along the axes, so the first column is (2 cos a, 2
    // sin a), whose length gives the X scale and whose angle gives the rotation, with no shear.
    // Scaling unevenly after the rotation would skew the axes.
    const tMatrixD3 m = tMatrixD3::CreateTranslation(5, -7) * tMatrixD3::CreateRotation(a) * tMatrixD3::CreateScaling(2, 3);
    EXPECT_DOUBLE_EQ(m.GetTranslationX(), 5);
    EXPECT_DOUBLE_EQ(m.GetTranslationY(), -7);
    EXPECT_NEAR(m.GetScaleX(), 2, 1e-12);
    EXPECT_NEAR(m.GetScaleY(), 3, 1e-12);
    EXPECT_NEAR(m.GetRotation(), a, 1e-12);
    EXPECT_NEAR(m.GetShear(), 0, 1e-12);
    tMatrixD3 sheared = tMatrixD3::Identity();
    sheared.m12 = 0.5;
    EXPECT_DOUBLE_EQ(sheared.GetShear(), 0.5);
}

TEST(MatrixD3, InverseUndoesTheMatrix) {
    tMatrixD3 m = tMatrixD3::CreateTranslation(3, 1) * tMatrixD3::CreateRotation(1.1) * tMatrixD3::CreateScaling(2, 0.5);
    // The determinant stays well away from zero, about 0.89, so the inverse exists although the
    // matrix is no longer affine.
    m.m31 = 0.1;  // a projective row too
    const tMatrixD3 p = m * m.Inverse();
    const tMatrixD3 id = tMatrixD3::Identity();
    const double got[] = {p.m11, p.m12, p.m13, p.m21, p.m22, p.m23, p.m31, p.m32, p.m33};
    const double want[] = {id.m11, id.m12, id.m13, id.m21, id.m22, id.m23, id.m31, id.m32, id.m33};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << i;
}

TEST(MatrixD3, SingularAndShearErrors) {
    tMatrixD3 m = tMatrixD3::Identity();
    // The two values of m11 stand on either side of the limit for a singular matrix: a determinant
    // of 1e-13 is refused and 1e-11 is still inverted.
    m.m11 = 1e-13;  // det 1e-13
    EXPECT_EQ(ErrorOf([&] { (void)m.Inverse(); }), "Matrix is singular and cannot be inverted");
    m.m11 = 1e-11;
    EXPECT_EQ(ErrorOf([&] { (void)m.Inverse(); }), "");
    tMatrixD3 n = tMatrixD3::Identity();
    // With m11 and m21 both 0 the first column has no length, so the X scale that the shear is
    // divided by is 0.
    n.m11 = 0;
    n.m21 = 0;
    EXPECT_EQ(ErrorOf([&] { (void)n.GetShear(); }), "Cannot compute shear for scaleX = 0");
}

TEST(MatrixD3, SumDifferenceAndArrays) {
    const tMatrixD3 a = tMatrixD3::CreateTranslation(1, 2);
    // Sum and difference work element by element, so a + a is not a doubled move; even m33 becomes
    // 2 until a is taken away again.
    EXPECT_EQ(a + a - a, a);
    const tVectorD2Array src{{0, 0}, {1, 1}};
    // The target starts longer than the source and filled with other values, to show that it is
    // cut to the source's size and overwritten.
    tVectorD2Array dst{{9, 9}, {9, 9}, {9, 9}};
    a.TransformVectors(src, dst);
    ASSERT_EQ(dst.size(), 2u);
    EXPECT_EQ(dst[1], (tVectorD2{2, 3}));
    // Here the target starts empty and has to grow to one element.
    tVectorD3Array d3;
    a.TransformVectors(tVectorD3Array{{1, 1, 0}}, d3);
    ASSERT_EQ(d3.size(), 1u);
    EXPECT_EQ(d3[0], (tVectorD3{1, 1, 0}));  // a direction (W = 0) is not moved
}
