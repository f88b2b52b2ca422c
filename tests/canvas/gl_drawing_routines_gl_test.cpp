// The 3D drawing routines in a real context: what each emits (read back
// through the GL feedback buffer: faces, edges, colours, window positions),
// that the polygon state, the matrices and the matrix mode come back as they
// were, the geometry of walls and beams, and pictures of a prism, a box, a
// wall, a stack of cones and a hatched and a textured face, lit, compared
// with their references within a tolerance and a budget of pixels.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/point_buffers.h"
#include "canvas/texture_generation.h"
#include "core/palette.h"
#include "support/reference_image.h"
#include "support/test_environment.h"

namespace {

/// What the feedback buffer recorded: polygons and lines, each a list of
/// window points with their colours.
struct tZaznam {
    struct tVrchol {
        float x, y, z;
        std::array<float, 4> barva;
    };
    std::vector<std::vector<tVrchol>> Plochy;
    std::vector<std::array<tVrchol, 2>> Cary;
};

/// Runs aKresli in feedback mode and parses the tokens.
template <class F>
tZaznam Zaznamenej(F aKresli) {
    std::vector<GLfloat> buf(1 << 20);
    glFeedbackBuffer(GLsizei(buf.size()), GL_3D_COLOR, buf.data());
    glRenderMode(GL_FEEDBACK);
    aKresli();
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_GE(n, 0) << "feedback buffer overflow";
    tZaznam z;
    GLint i = 0;
    auto vrchol = [&] {
        tZaznam::tVrchol v{buf[i], buf[i + 1], buf[i + 2], {buf[i + 3], buf[i + 4], buf[i + 5], buf[i + 6]}};
        i += 7;
        return v;
    };
    while (i < n) {
        const auto token = GLint(buf[i++]);
        if (token == GL_POLYGON_TOKEN) {
            const auto pocet = GLint(buf[i++]);
            auto& p = z.Plochy.emplace_back();
            for (GLint k = 0; k < pocet; ++k) p.push_back(vrchol());
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            const auto a = vrchol();
            z.Cary.push_back({a, vrchol()});
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                   token == GL_COPY_PIXEL_TOKEN) {
            vrchol();
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            ++i;
        } else {
            ADD_FAILURE() << "unknown feedback token " << token;
            break;
        }
    }
    return z;
}

/// The GL state every routine must give back.
struct tStavGl {
    GLboolean cull;
    GLint rezim, polygon[2];
    std::array<GLdouble, 16> model;
    friend bool operator==(const tStavGl& a, const tStavGl& b) {
        return a.cull == b.cull && a.rezim == b.rezim && a.polygon[0] == b.polygon[0] &&
               a.polygon[1] == b.polygon[1] && a.model == b.model;
    }
};

tStavGl StavGl() {
    tStavGl s{};
    s.cull = glIsEnabled(GL_CULL_FACE);
    glGetIntegerv(GL_MATRIX_MODE, &s.rezim);
    glGetIntegerv(GL_POLYGON_MODE, s.polygon);
    glGetDoublev(GL_MODELVIEW_MATRIX, s.model.data());
    return s;
}

/// Window coordinates 1:1 with plan metres seen from above: x right, plan y
/// up (OpenGL -Z), heights towards the viewer.
void PohledShora(double aPulSirky, double aPulVysky) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-aPulSirky, aPulSirky, -aPulVysky, aPulVysky, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(90, 1, 0, 0);  // looking down the -Y axis, -Z up on the screen
}

/// A terrain whose lowest point is at -1 m and a sun 90 degrees from north.
class tSluzby : public iSluzbyKresleni3D {
public:
    double ZakladTerenu(const tPlatno&) const override { return Zaklad; }
    double UhelKeSlunci(const tPlatno&) const override { return 120 - 30; }
    double Zaklad = -1;
};

class GlDrawing : public testing::Test {
protected:
    void SetUp() override {
        fObjekt = std::make_unique<tObjektOpengl>(kSirka, kVyska, false, false, false);
        if (!fObjekt->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        PohledShora(12, 9);  // 10 pixels a metre
        glEnable(GL_CULL_FACE);
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0;  // one repeat a metre
    }
    void TearDown() override {
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0;
        InstalujSluzbyKresleni3D(nullptr);
        fObjekt.reset();
    }

    static constexpr int kSirka = 240, kVyska = 180;
    std::unique_ptr<tObjektOpengl> fObjekt;
    tPlatno k;
};

TEST_F(GlDrawing, FacesShowOnlyTheirOwnEdgesInWireMode) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    k.Dratene3D_obrysy = true;
    const TVector3d trojuhelnik[3] = {{0, 0, 0}, {0, 0, -2}, {2, 0, -2}};
    const TVector3d petiuhelnik[5] = {{0, 0, 0}, {-1, 0, -2}, {1, 0, -4}, {3, 0, -2}, {2, 0, 0}};
    struct tPripad {
        int32_t n;
        const TVector3d* v;
    };
    // the edge flags are looked at in the picture: the feedback buffer of
    // the software renderer drops lines once any flag is given
    auto nakresli = [&](auto aKresli) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3ub(0, 0, 0);
        aKresli();
        glFinish();
        return GlReadColourImage(kSirka, kVyska);
    };
    for (const tPripad& p : {tPripad{3, trojuhelnik}, tPripad{5, petiuhelnik}}) {
        const tStavGl pred = StavGl();
        const QImage plocha = nakresli([&] { DrawFace3d(k, p.n, p.v, nullptr, false); });
        EXPECT_EQ(StavGl(), pred);
        GLboolean vlajka = GL_FALSE;
        glGetBooleanv(GL_EDGE_FLAG, &vlajka);
        EXPECT_TRUE(vlajka);
        // exactly the outline: the same picture as a line loop round the face
        const QImage obrys = nakresli([&] {
            glBegin(GL_LINE_LOOP);
            for (int32_t i = 0; i < p.n; ++i) glVertex3d(p.v[i].X, p.v[i].Y, p.v[i].Z);
            glEnd();
        });
        EXPECT_TRUE(ImagesMatch(plocha, obrys, QStringLiteral("gl_wire_face_%1").arg(p.n), 0, 12)) << p.n;
        const QImage bezPlochy = nakresli([] {});
        EXPECT_FALSE(ImagesMatch(plocha, bezPlochy, QStringLiteral("gl_wire_none"), 0, 12));
    }
    // the same faces through the pointer form draw nothing in wire mode
    const TVector3d* ukazatele[3] = {&trojuhelnik[0], &trojuhelnik[1], &trojuhelnik[2]};
    const tZaznam z = Zaznamenej([&] { DrawFace3dPtrs(k, ukazatele, nullptr, true); });
    EXPECT_TRUE(z.Cary.empty() && z.Plochy.empty());
    // and a single-precision face goes to its outline, without the diagonal
    // of its triangles
    const TVector3f ctverec[4] = {{0, 0, 0}, {0, 0, -3}, {3, 0, -3}, {3, 0, 0}};
    const QImage plocha = nakresli([&] { DrawFace3f(k, 4, ctverec, false); });
    const QImage obrys = nakresli([&] {
        glBegin(GL_LINE_LOOP);
        for (const TVector3f& v : ctverec) glVertex3f(v.X, v.Y, v.Z);
        glEnd();
    });
    EXPECT_TRUE(ImagesMatch(plocha, obrys, QStringLiteral("gl_wire_face3f"), 0, 12));
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

TEST_F(GlDrawing, FacesOfTooFewPointsDrawNothingAndLeaveTheStateAlone) {
    const TVector3f dva[2] = {{0, 0, 0}, {1, 0, 0}};
    const tStavGl pred = StavGl();
    const tZaznam z = Zaznamenej([&] {
        DrawFace3f(k, 2, dva, false);
        DrawFace3fArray(k, std::span<const TVector3f>(dva, 2), false);
        DrawFan3f(k, {0, 0, 0}, 1, dva, false);
        DrawFace3d(k, 2, nullptr, nullptr, false);
    });
    EXPECT_TRUE(z.Plochy.empty() && z.Cary.empty());
    EXPECT_EQ(StavGl(), pred);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlDrawing, SidednessShowsBackFacesOnlyOfTwoSidedFaces) {
    // clockwise from above: its front faces up, towards the viewer
    const TVector3f nahoru[3] = {{0, 0, 0}, {0, 0, -2}, {2, 0, -2}};
    const TVector3f dolu[3] = {{0, 0, 0}, {2, 0, -2}, {0, 0, -2}};
    const tStavGl pred = StavGl();
    EXPECT_EQ(Zaznamenej([&] { DrawFace3f(k, 3, nahoru, true); }).Plochy.size(), 1u);
    EXPECT_EQ(Zaznamenej([&] { DrawFace3f(k, 3, dolu, true); }).Plochy.size(), 0u);
    EXPECT_EQ(Zaznamenej([&] { DrawFace3f(k, 3, dolu, false); }).Plochy.size(), 1u);
    EXPECT_EQ(StavGl(), pred);  // culling on again after the two-sided face
    // the normal of a face follows its points: up for the clockwise one
    DrawFace3f(k, 3, nahoru, true);
    GLfloat n[4];
    glGetFloatv(GL_CURRENT_NORMAL, n);
    EXPECT_NEAR(n[1], 1, 1e-6);
    // a fan over a ring given the same way faces the same way, closed
    const TVector3f kruh[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    const tZaznam f = Zaznamenej([&] { DrawFan3f(k, {0, 0, 0}, 4, kruh, true); });
    EXPECT_EQ(f.Plochy.size(), 4u);
}

TEST_F(GlDrawing, PrismMaskChoosesItsFacesAndColours) {
    glDisable(GL_CULL_FACE);
    struct tPripad {
        int32_t maska;
        size_t ploch;
    };
    for (const tPripad& p : {tPripad{0, 6}, tPripad{kHranolVrch, 1}, tPripad{kHranolSpodek | kHranolStrana23, 2},
                             tPripad{63, 6}}) {
        const tStavGl pred = StavGl();
        const tZaznam z = Zaznamenej([&] {
            DrawPrism(k, 0, 0, 0, 2, 3, 2, 3, 0, true, 0.5, 1, 2, 0, 12, 10, 9, p.maska, false, 0, true);
        });
        EXPECT_EQ(StavGl(), pred);
        // a quad may come back whole or as two triangles: two triangles a face
        size_t trojuhelniku = 0;
        for (const auto& f : z.Plochy) trojuhelniku += f.size() - 2;
        EXPECT_EQ(trojuhelniku, 2 * p.ploch) << p.maska;
    }
    // the top in its own palette colour, the sides in theirs
    const tZaznam vrch =
        Zaznamenej([&] { DrawPrism(k, 0, 0, 0, 2, 3, 2, 3, 0, true, 0.5, 1, 2, 0, 12, 10, 9, 1, false, 0, true); });
    ASSERT_FALSE(vrch.Plochy.empty());
    EXPECT_NEAR(vrch.Plochy[0][0].barva[0], RedOf(Paleta[12]) / 255.0, 1e-3);
    EXPECT_NEAR(vrch.Plochy[0][0].barva[1], GreenOf(Paleta[12]) / 255.0, 1e-3);
}

TEST_F(GlDrawing, PrismTopSlopesFromCornerOneToCornerTwo) {
    // seen from the south: x right, heights up
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kSirka / 20.0, 0, kVyska / 20.0, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    // a 4 m long side along x from corner 1 to corner 2, top 1 m at corner 1, 3 m at corner 2
    const tZaznam z = Zaznamenej(
        [&] { DrawPrism(k, 1, 0, 5, 0, 5, -1, 1, -1, true, 0, 1, 3, 0, -1, -1, -1, kHranolStrana12, false, 0, false); });
    ASSERT_FALSE(z.Plochy.empty());
    float vlevo = 0, vpravo = 0;
    for (const auto& f : z.Plochy)
        for (const auto& v : f) {
            if (std::fabs(v.x - 20) < 0.5f) vlevo = std::max(vlevo, v.y);
            if (std::fabs(v.x - 100) < 0.5f) vpravo = std::max(vpravo, v.y);
        }
    EXPECT_NEAR(vlevo, 20, 0.5);
    EXPECT_NEAR(vpravo, 60, 0.5);
}

TEST_F(GlDrawing, ASphereRestsOnTheOrigin) {
    glDisable(GL_CULL_FACE);
    // seen from the south, 20 pixels a metre
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-6, 6, -1, 8, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const tStavGl pred = StavGl();
    const tZaznam z = Zaznamenej([&] { DrawCylinder(k, 2, -1, 5, false, false, 24, 1); });
    EXPECT_EQ(StavGl(), pred);
    float dole = 1e9f, nahore = -1e9f, vlevo = 1e9f;
    for (const auto& f : z.Plochy)
        for (const auto& v : f) {
            dole = std::min(dole, v.y), nahore = std::max(nahore, v.y), vlevo = std::min(vlevo, v.x);
        }
    const float pxNaMetr = kVyska / 9.0f;
    EXPECT_NEAR(dole, 1 * pxNaMetr, 0.5);       // the lowest point at height 0
    EXPECT_NEAR(nahore, 5 * pxNaMetr, 0.5);     // the top at twice the radius
    EXPECT_NEAR(vlevo, kSirka / 2.0f - 2 * kSirka / 12.0f, 1.0);
    // a closed cone has its disks, an open tube none
    const size_t zavreny = Zaznamenej([&] { DrawCylinder(k, 1, 0.5, 2, false, false, 12, 1); }).Plochy.size();
    const size_t otevreny = Zaznamenej([&] { DrawCylinder(k, 1, 0.5, 2, true, false, 12, 1); }).Plochy.size();
    EXPECT_GT(zavreny, otevreny);
    EXPECT_GT(otevreny, 0u);
}

TEST_F(GlDrawing, StackedConesTakeTheirRowsColourAndHeight) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-6, 6, -1, 8, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3ub(1, 2, 3);
    const tKuzel3D radky[2] = {{0, 3, 0.1, 0.2, 8, 0, 0, 0, 0, 0}, {3, 1, 0.2, 1, 12, 0, 0, 0, 0, 0}};
    const tZaznam z = Zaznamenej([&] { DrawCylinderStack(k, 2, radky, false); });
    ASSERT_FALSE(z.Plochy.empty());
    const float pxNaMetr = kVyska / 9.0f;
    bool sedy = false, cerveny = false;
    for (const auto& f : z.Plochy)
        for (const auto& v : f) {
            const float h = v.y / pxNaMetr - 1;
            if (v.barva[0] > 0.99f && v.barva[1] < 0.01f) {
                cerveny = true;
                EXPECT_GE(h, 3 - 0.01);
            } else {
                sedy = true;
                EXPECT_LE(h, 3 + 0.01);
            }
        }
    EXPECT_TRUE(sedy && cerveny);
    DrawCylinderStack(k, 2, radky, false);
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[2] * 255, 3, 0.5) << c[0] * 255 << " " << c[1] * 255;  // the caller's colour back after each row
}

TEST_F(GlDrawing, WallInsetsThatDoNotFitAreScaledDown) {
    struct tPripad {
        double z1, z2, sirka;
        bool strany, cela;
        double ocekavane1, ocekavane2;
    };
    const tPripad pripady[] = {
        {0.3, 0.3, 0.5, true, false, 0.2475, 0.2475},
        {0.3, 0.3, 0.5, false, true, 0.2475, 0.2475},
        {0.3, 0.3, 0.5, false, false, 0.3, 0.3},  // nothing shows them: kept
        {0.1, 0.05, 0.5, true, true, 0.1, 0.05},
    };
    for (const tPripad& p : pripady) {
        const tGeometrieZdi g = WallBlockGeometry(k, {0, p.sirka}, {4, p.sirka}, {4, 0}, {0, 0}, 0, 0, 1, 1, p.z1,
                                                  p.z2, p.sirka, p.strany, p.cela);
        EXPECT_NEAR(g.Zuzeni1, p.ocekavane1, 1e-9);
        EXPECT_NEAR(g.Zuzeni2, p.ocekavane2, 1e-9);
    }
    // a battered wall: the top 0.1 in from each long side, the bottom carried
    // down from 1 m below the top to the terrain's lowest height
    tSluzby sluzby;
    InstalujSluzbyKresleni3D(&sluzby);
    const tGeometrieZdi g = WallBlockGeometry(k, {10, 10.5}, {14, 10.5}, {14, 10}, {10, 10}, 0, 1, 2, 2, 0.1, 0.1,
                                              0.5, true, true);
    EXPECT_EQ(g.Pocatek, (tBod{10, 10}));
    EXPECT_NEAR(g.T[3].Z, -0.1, 1e-6);  // T4 above corner 4, 0.1 in
    EXPECT_NEAR(g.T[0].Z, -0.4, 1e-6);  // T1 0.1 in from corner 1
    EXPECT_NEAR(g.T[3].Y, 2, 1e-6);
    // from T4 at 2 m through B4 (1 m below, 0.1 out) on down to -1 m: 0.3 out
    EXPECT_NEAR(g.B[3].Z, 0.2, 1e-6);
    EXPECT_NEAR(g.B[3].Y, -1, 1e-6);
    EXPECT_NEAR(g.B[0].Z, -0.7, 1e-6);
}

TEST_F(GlDrawing, ABeamLiesHalfItsWidthEachSideOfItsLine) {
    glDisable(GL_CULL_FACE);
    const tZaznam z = Zaznamenej(
        [&] { DrawBeam(k, -4, 1, 4, 1, 2, 0.2, 1, -1, -1, -1, kHranolVrch, false, true); });
    ASSERT_FALSE(z.Plochy.empty());
    float x1 = 1e9f, x2 = -1e9f, y1 = 1e9f, y2 = -1e9f;
    for (const auto& f : z.Plochy)
        for (const auto& v : f) x1 = std::min(x1, v.x), x2 = std::max(x2, v.x), y1 = std::min(y1, v.y), y2 = std::max(y2, v.y);
    const float sx = kSirka / 2.0f, sy = kVyska / 2.0f;
    EXPECT_NEAR(x1, sx - 40, 0.5);
    EXPECT_NEAR(x2, sx + 40, 0.5);
    EXPECT_NEAR(y1, sy + 5, 0.5);   // plan y 0.5
    EXPECT_NEAR(y2, sy + 15, 0.5);  // plan y 1.5
}

TEST_F(GlDrawing, ProjectionAndTheTurnTowardsTheSun) {
    const TVector3d stred = ProjectToWindow(0, 0, 0);
    EXPECT_NEAR(stred.X, kSirka / 2.0, 1e-6);
    EXPECT_NEAR(stred.Y, kVyska / 2.0, 1e-6);
    const TVector3d sever = ProjectToWindow(0, 0, -5);  // plan y 5: up on the screen
    EXPECT_NEAR(sever.Y, kVyska / 2.0 + 50, 1e-4);

    const tSluzby sluzby;
    InstalujSluzbyKresleni3D(&sluzby);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    RotateToViewDirection(k);
    GLint rezim = 0;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    EXPECT_EQ(rezim, GL_PROJECTION);
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    // a turn of 90 degrees about +Y takes +X to -Z
    EXPECT_NEAR(m[0], 0, 1e-6);
    EXPECT_NEAR(m[2], -1, 1e-6);
    EXPECT_NEAR(m[5], 1, 1e-6);
    glMatrixMode(GL_MODELVIEW);
}

TEST_F(GlDrawing, PolylinesAreStripsOrLoops) {
    tmglDynAxyz_D b;
    b.PridejXYZ(0, 0, 0);
    b.PridejXYZ(2, 0, 0);
    b.PridejXYZ(2, 2, 0);
    EXPECT_EQ(Zaznamenej([&] { DrawPolyline3d(k, b, false); }).Cary.size(), 2u);
    EXPECT_EQ(Zaznamenej([&] { DrawPolyline3d(k, b, true); }).Cary.size(), 3u);
}

/// The s and t planes of the object-linear generation.
std::pair<std::array<GLdouble, 4>, std::array<GLdouble, 4>> roviny() {
    std::array<GLdouble, 4> s{}, t{};
    glGetTexGendv(GL_S, GL_OBJECT_PLANE, s.data());
    glGetTexGendv(GL_T, GL_OBJECT_PLANE, t.data());
    return std::pair{s, t};
}

TEST_F(GlDrawing, TexturePlanesFollowTheFaces) {
    // a side along plan (0, 1): s along -Z, t up
    DrawPrism(k, 0, 0, 0, 3, 1, 3, 1, 0, true, 0, 1, 1, 0, -1, -1, -1, kHranolStrana12, true, 0, false);
    auto [s, t] = roviny();
    EXPECT_NEAR(s[0], 0, 1e-6);
    EXPECT_NEAR(s[2], -1, 1e-6);
    EXPECT_NEAR(t[1], 1, 1e-6);
    // the top: s along the side from corner 1 to 2, t along it turned to the left
    DrawPrism(k, 0, 0, 0, 3, 1, 3, 1, 0, true, 0, 1, 1, 0, -1, -1, -1, kHranolVrch, true, 0, false);
    std::tie(s, t) = roviny();
    EXPECT_NEAR(s[2], -1, 1e-6);
    EXPECT_NEAR(t[0], -1, 1e-6);
    // the point buffer's wall and plane generation
    tmglDynAxyz_D b;
    b.PridejXYZ(0, 0, 0);
    b.PridejXYZ(3, 4, 0);
    b.PridejXYZ(0, 0, 2);
    b.GenSouradniceSvisle(0, 1);
    std::tie(s, t) = roviny();
    EXPECT_NEAR(s[0], 0.6, 1e-6);
    EXPECT_NEAR(s[2], -0.8, 1e-6);
    EXPECT_NEAR(t[1], 1, 1e-6);
    b.GenSouradniceObecne(0, 1, 2);
    std::tie(s, t) = roviny();
    EXPECT_NEAR(s[0], 0.6, 1e-6);
    EXPECT_NEAR(t[1], 1, 1e-6);
    // indices outside the buffer change nothing
    const auto pred = roviny();
    b.GenSouradniceSvisle(3, 0);
    b.GenSouradniceSvisle(0, -1);
    b.GenSouradniceObecne(0, 1, 9);
    EXPECT_EQ(roviny(), pred);
    // a cylinder's texture coordinates come from the quadric, not the planes
    glEnable(GL_TEXTURE_GEN_S);
    DrawCylinder(k, 0.5, 0.5, 2, false, true, 8, 1);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlDrawing, ABoxGivesItsVerticesTheCoordinatesOfItsPlanes) {
    // With the generation on, a box's faces send their vertices the texture
    // coordinates the planes would generate (so faces need no plane change
    // between them), and the generation is on again afterwards. The top of
    // a 3 x 2 box at two repeats a metre: s along its first side, t turned.
    GlTextureScale = 2;
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    std::vector<GLfloat> zpetna(4096);
    glFeedbackBuffer(GLsizei(zpetna.size()), GL_3D_COLOR_TEXTURE, zpetna.data());
    glRenderMode(GL_FEEDBACK);
    DrawBox3D(k, {0, 0}, {0, 2}, {3, 2}, {3, 0}, 0, 0, 0, 1, 1, false, false, false, false, true, false, true);
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_T));
    // a polygon token, its vertex count, then x y z, r g b a, s t r q a vertex
    std::set<std::pair<long, long>> st;
    for (GLint i = 0; i < n;) {
        ASSERT_EQ(GLint(zpetna[size_t(i)]), GL_POLYGON_TOKEN);
        const GLint pocet = GLint(zpetna[size_t(i) + 1]);
        for (GLint v = 0; v < pocet; ++v) {
            const size_t z = size_t(i + 2 + v * 11);
            st.insert({std::lround(zpetna[z + 7]), std::lround(zpetna[z + 8])});
        }
        i += 2 + pocet * 11;
    }
    const std::set<std::pair<long, long>> ocekavane = {{0, 0}, {4, 0}, {4, 6}, {0, 6}};
    EXPECT_EQ(st, ocekavane);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlDrawing, TexturesTakeTheMaterialsScaleAspectAndTurn) {
    auto matice = [] {
        std::array<GLdouble, 16> m{};
        glGetDoublev(GL_TEXTURE_MATRIX, m.data());
        return m;
    };
    // a material of two repeats a metre whose picture is half as high as
    // wide, turned 90 degrees
    GlTextureScale = 2, GlTextureScaleT = 0.5, GlTextureRotation = 90;
    struct tPripad {
        int32_t maska;
        double otoceni;
        std::array<double, 3> s, t;
        double uhel;  // of the texture matrix, after the aspect
    };
    const tPripad pripady[] = {
        {kHranolStrana12, 30, {0, 0, -2}, {0, 2, 0}, 90},  // the sides keep the material's turn alone
        {kHranolVrch, 30, {0, 0, -2}, {-2, 0, 0}, 120},    // the top adds its own
    };
    for (const tPripad& p : pripady) {
        DrawPrism(k, 0, 0, 0, 3, 1, 3, 1, 0, true, 0, 1, 1, 0, -1, -1, -1, p.maska, true, p.otoceni, false);
        const auto [s, t] = roviny();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(s[size_t(i)], p.s[size_t(i)], 1e-6) << p.maska << " s" << i;
            EXPECT_NEAR(t[size_t(i)], p.t[size_t(i)], 1e-6) << p.maska << " t" << i;
        }
        const auto m = matice();
        const double c = std::cos(p.uhel * M_PI / 180), sn = std::sin(p.uhel * M_PI / 180);
        EXPECT_NEAR(m[0], c, 1e-6) << p.maska;
        EXPECT_NEAR(m[1], 0.5 * sn, 1e-6) << p.maska;
        EXPECT_NEAR(m[4], -sn, 1e-6) << p.maska;
        EXPECT_NEAR(m[5], 0.5 * c, 1e-6) << p.maska;
    }
    // a box's faces too, all with the material's turn alone
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    DrawBox3D(k, {0, 0}, {0, 2}, {3, 2}, {3, 0}, 0, 0, 0, 1, 1, false, false, false, false, true, false, true);
    EXPECT_NEAR(std::hypot(roviny().first[0], roviny().first[2]), 2, 1e-6);
    EXPECT_NEAR(matice()[1], 0.5, 1e-6);
    EXPECT_NEAR(matice()[4], -1, 1e-6);
    // a cylinder: its circumference around and its height along, at the scale
    GlTextureRotation = 0;
    DrawCylinder(k, 0.5, 0.5, 2, true, true, 8, 1);
    const auto m = matice();
    EXPECT_NEAR(m[0], M_PI * 2, 1e-6);
    EXPECT_NEAR(m[5], 2 * 2, 1e-6);
    GLint rezim = 0;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    EXPECT_EQ(rezim, GL_MODELVIEW);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// ---------------------------------------------------------------------------
// Pictures

/// A lit scene seen from the south-east and above, the camera aimed at (cx, h, -cy).
void PripravScenu(double cx, double cy, double h, double aVzdalenost) {
    glViewport(0, 0, 240, 180);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(35, 240.0 / 180.0, 0.5, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(cx + 0.55 * aVzdalenost, h + 0.5 * aVzdalenost, -cy + 0.68 * aVzdalenost, cx, h, -cy, 0, 1, 0);
    glClearColor(0.86f, 0.9f, 0.96f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);  // faces wound the wrong way would leave holes
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    const GLfloat smer[4] = {0.5f, 1.0f, 0.3f, 0};  // from the upper east, a little south
    const GLfloat okoli[4] = {0.35f, 0.35f, 0.35f, 1}, svetlo[4] = {0.75f, 0.75f, 0.75f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okoli);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, svetlo);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
}

/// A texture of the picture, repeating, texture planes on.
GLuint NahrajTexturu(const QImage& aObrazek) {
    const QImage img = aObrazek.convertToFormat(QImage::Format_RGBA8888).mirrored();
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width(), img.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, img.constBits());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    return id;
}

/// Red bricks 0.25 x 0.0625 m in pale mortar, one repeat per metre.
QImage Cihly() {
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(QColor(222, 214, 196));
    QPainter p(&img);
    for (int rada = 0; rada < 16; ++rada)
        for (int c = -1; c < 4; ++c) {
            const int x = c * 16 + (rada % 2) * 8;
            const int odstin = 150 + (rada * 7 + c * 13) % 40;
            p.fillRect(x + 1, rada * 4 + 1, 15, 3, QColor(odstin, 64, 40));
        }
    return img;
}

/// A 16 x 16 hatch: a diagonal band two pixels wide, dark green on light.
QImage Srafa() {
    QImage img(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, (x == 15 - y || x == (16 - y) % 16) ? qRgb(30, 90, 40) : qRgb(214, 232, 200));
    return img;
}

QImage Precti() {
    glFinish();
    return GlReadColourImage(240, 180);
}

TEST_F(GlDrawing, APrismWithASlopedTopLooksLikeItsReference) {
    PripravScenu(1, 1, 0.8, 7);
    DrawPrism(k, 0, 0, 0, 2, 2.5, 2, 2.5, 0, true, 0, 1.0, 1.8, 0.25, 16 + 36 * 4 + 6 * 2, 16 + 36 * 5 + 6 * 4 + 2,
              8, 0, false, 0, false);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("canvas/gl_prism.png"), 8, 300));
}

TEST_F(GlDrawing, ABoxFarFromTheOriginLooksLikeOneNearIt) {
    auto krabice = [&](double x0, double y0) {
        PripravScenu(x0 + 1.5, y0 + 1, 0.6, 7);
        glColor3ub(120, 140, 200);
        DrawBox3D(k, {x0, y0}, {x0, y0 + 2}, {x0 + 3, y0 + 2}, {x0 + 3, y0}, 0, 0.2, 0.6, 0.8, 0.4, true, true,
                  true, true, true, true, false);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return Precti();
    };
    const QImage blizko = krabice(0, 0);
    EXPECT_TRUE(MatchesReference(blizko, QStringLiteral("canvas/gl_box_3d.png"), 8, 300));
    EXPECT_TRUE(ImagesMatch(krabice(25000, -18000), blizko, QStringLiteral("gl_box_far"), 8, 300));
}

TEST_F(GlDrawing, AWallSectionLooksLikeItsReference) {
    PripravScenu(2, 0.25, 0.5, 7);
    DrawWallBlock(k, {0, 0.5}, {4, 0.5}, {4, 0}, {0, 0}, 0.15, 0, 1.2, 0.9, 0.12, 0.12, 0.5, true, true, true, true,
                  true, RGBColor(200, 190, 170), RGBColor(170, 150, 120), RGBColor(140, 120, 100), false);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("canvas/gl_wall.png"), 8, 300));
}

TEST_F(GlDrawing, AStackOfConesLooksLikeItsReference) {
    PripravScenu(0, 0, 1.6, 7.5);
    // a garden lamp: a foot, a post, a shade and a globe
    const tKuzel3D lampa[4] = {{0, 0.15, 0.18, 0.25, 8, 0, 0, 0, 0, 0},
                               {0.15, 2.4, 0.05, 0.07, 8, 0, 0, 0, 0, 0},
                               {2.55, 0.35, 0.08, 0.45, 16 + 36 * 0 + 6 * 3 + 2, 0, 0, 0, 0, 0},
                               {2.2, 0, -1, 0.18, 16 + 36 * 5 + 6 * 5 + 3, 0, 0, 0, 0, 0}};
    DrawCylinderStack(k, 4, lampa, false);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("canvas/gl_cylinder_stack.png"), 8, 300));
}

TEST_F(GlDrawing, AHatchedFaceLooksLikeItsReference) {
    PripravScenu(1.5, 1, 0, 6);
    const GLuint id = NahrajTexturu(Srafa());
    glColor3ub(255, 255, 255);
    // a paved slab: the hatch on its top along its first side, turned 30 degrees
    DrawPrism(k, 0, 0, 0, 2, 3, 2, 3, 0, true, 0, 0.15, 0.15, 0, -1, -1, -1, 0, true, 30, false);
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &id);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(MatchesReference(Precti(), QStringLiteral("canvas/gl_hatched_face.png"), 8, 300));
}

/// A 4 m brick wall, 0.4 m thick and 1.2 m high, with its texture.
QImage CihlovaZed(const tPlatno& k) {
    PripravScenu(2, 0.2, 0.6, 6.5);
    const GLuint id = NahrajTexturu(Cihly());
    glColor3ub(255, 255, 255);
    DrawWallBlock(k, {0, 0.4}, {4, 0.4}, {4, 0}, {0, 0}, 0, 0, 1.2, 1.2, 0, 0, 0.4, true, true, true, true, true,
                  -1, -1, -1, true);
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &id);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return Precti();
}

TEST_F(GlDrawing, ATexturedFaceLooksLikeItsReference) {
    EXPECT_TRUE(MatchesReference(CihlovaZed(k), QStringLiteral("canvas/gl_textured_face.png"), 8, 300));
}

TEST_F(GlDrawing, AWallTakesTheTextureScaleOfItsMaterial) {
    // a material whose picture spans 2 m: bricks twice the size, courses
    // running on round the ends of the wall
    GlTextureScale = 0.5;
    const QImage obraz = CihlovaZed(k);
    EXPECT_TRUE(MatchesReference(obraz, QStringLiteral("canvas/gl_textured_face_scaled.png"), 8, 300));
    const QImage bezMeritka(TestDataPath(QStringLiteral("canvas/gl_textured_face.png")));
    EXPECT_FALSE(ImagesMatch(obraz, bezMeritka, QStringLiteral("gl_textured_face_unscaled"), 8, 300));
}

}  // namespace
