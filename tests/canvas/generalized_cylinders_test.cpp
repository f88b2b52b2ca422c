// Swept tubes: with a plain start the tube runs from the second point to the
// last but one (three points draw nothing, the fourth draws the segment
// between the second and the third); the simplified start begins the tube at
// the first point; a straight tube keeps its cross-section, a right-angled
// bend widens the mitred joint by the square root of two across the bend;
// the measuring variant reports the extent in object and window space.
#include <gtest/gtest.h>

#include "canvas/generalized_cylinders.h"
#include "support/qt_printers.h"

namespace {

/// Measured tube with a square profile of side 1 (corners at +-0.5).
struct tMereni : tGeneralizedCylinders3DMereni {
    explicit tMereni(bool zjednodusene) : tGeneralizedCylinders3DMereni(zjednodusene) {
        tDynAxyFlt t;
        t.LineTo(0.5f, 0.5f);
        t.LineTo(-0.5f, 0.5f);
        t.LineTo(-0.5f, -0.5f);
        t.LineTo(0.5f, -0.5f);
        PouzijTvar(t);
        std::array<double, 16> id{};
        id[0] = id[5] = id[10] = id[15] = 1;
        VynulujMereni(id, id, {0, 0, 100, 100});
    }
};

}  // namespace

TEST(GeneralizedCylinders, PlainStartDrawsFromTheSecondPoint) {
    tMereni t(false);
    t.PridejBod(0, 0, 0, 1);
    t.PridejBod(1, 0, 0, 1);
    t.PridejBod(2, 0, 0, 1);
    EXPECT_EQ(t.PocetUseku(), 0);
    t.PridejBod(2, 0, 0, 1);  // a repeat is ignored
    t.PridejBod(3, 0, 0, 1);
    EXPECT_EQ(t.PocetUseku(), 1);
    EXPECT_NEAR(t.fPuvodniMin.X, 1, 1e-6);
    EXPECT_NEAR(t.fPuvodniMax.X, 2, 1e-6);
    // A straight tube keeps its cross-section: the square of side 1.
    EXPECT_NEAR(t.fPuvodniMax.Y - t.fPuvodniMin.Y, 1, 1e-5);
    EXPECT_NEAR(t.fPuvodniMax.Z - t.fPuvodniMin.Z, 1, 1e-5);
    // Window space of the identity transform: x from -1..1 onto 0..100.
    EXPECT_NEAR(t.fTransformovaneMin.X, 100, 1e-3);
    t.PridejPokracovani();
    EXPECT_EQ(t.PocetUseku(), 2);
    EXPECT_NEAR(t.fPuvodniMax.X, 3, 1e-6);
}

TEST(GeneralizedCylinders, SimplifiedStartBeginsAtTheFirstPoint) {
    tMereni t(true);
    t.PridejBod(0, 0, 0, 1);
    t.PridejBod(1, 0, 0, 1);
    t.PridejBod(2, 0, 0, 1);
    EXPECT_EQ(t.PocetUseku(), 1);
    EXPECT_NEAR(t.fPuvodniMin.X, 0, 1e-6);
    EXPECT_NEAR(t.fPuvodniMax.X, 1, 1e-6);
}

TEST(GeneralizedCylinders, MitredBend) {
    tMereni t(false);
    t.PridejBod(-1, 0, 0, 1);
    t.PridejBod(0, 0, 0, 1);
    t.PridejBod(1, 0, 0, 1);
    t.PridejBod(1, 1, 0, 1);  // front cross-section at (1, 0, 0), a right angle
    ASSERT_EQ(t.PocetUseku(), 1);
    EXPECT_NEAR(Vector3fLength(t.PredniPruvodic2), std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(Vector3fLength(t.PredniPruvodic1), 1, 1e-6);
    // The joint reaches sqrt(2) * 0.5 beyond the corner along the bisector.
    EXPECT_NEAR(t.fPuvodniMax.X, 1.5f, 1e-5);
    EXPECT_NEAR(t.fPuvodniMin.Y, -0.5f, 1e-5);
}
