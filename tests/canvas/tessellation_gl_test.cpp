// Tessellated faces reach OpenGL as triangles that cover the outline (read
// back through the feedback buffer), with only their outer edges in the
// wire-outline mode, with the vertices of the combine store alive while they
// are drawn, on a terrain triangle's plane when draped, and with the polygon
// state as it was afterwards. Off-screen pictures of an L-shaped area with a
// hole, a hip roof and a textured roof plane are compared with references
// (a few pixels along edges may differ between rasterisers).
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QSurfaceFormat>
#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/roof_faces.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "support/reference_image.h"

namespace {

tmglDynAxyz_D Kontura(std::initializer_list<std::pair<double, double>> body) {
    tmglDynAxyz_D k;
    for (auto [x, y] : body) k.LineToXZ(x, y);
    return k;
}

/// What the feedback buffer gave: triangles (three OpenGL points each,
/// recovered from the window coordinates) and the count of anything else.
struct tZpetna {
    std::vector<TVector3d> trojuhelniky;
    int jinych = 0;
};

class GlTessellation : public testing::Test {
protected:
    static constexpr int kStrana = 64;

    void SetUp() override {
        if (!fPovrch.Create(QSize(kStrana, kStrana), QSurfaceFormat::defaultFormat(), nullptr))
            GTEST_SKIP() << "no OpenGL context on this display";
        glViewport(0, 0, kStrana, kStrana);
        // window x = X, y = Y, and the depth gives Z back
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kStrana, 0, kStrana, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override { GlTextureScale = 1; }

    /// Draws through the feedback buffer and reads it.
    template <class F>
    tZpetna Zpetna(F&& kresli) {
        std::vector<GLfloat> buf(1 << 20);
        glFeedbackBuffer(GLsizei(buf.size()), GL_3D, buf.data());
        glRenderMode(GL_FEEDBACK);
        kresli();
        const GLint n = glRenderMode(GL_RENDER);
        EXPECT_GE(n, 0) << "feedback buffer too small";
        tZpetna z;
        auto bod = [&](GLint i) {
            return TVector3d{buf[size_t(i)], buf[size_t(i + 1)], (0.5 - buf[size_t(i + 2)]) * 200};
        };
        for (GLint i = 0; i < n;) {
            const auto token = GLint(buf[size_t(i++)]);
            if (token == GL_POLYGON_TOKEN) {
                const auto m = GLint(buf[size_t(i++)]);
                EXPECT_EQ(m, 3);
                for (GLint k = 0; k < m; ++k, i += 3) z.trojuhelniky.push_back(bod(i));
            } else {
                ++z.jinych;
                break;
            }
        }
        return z;
    }

    static double Plocha(const std::vector<TVector3d>& t) {
        double a = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3)
            a += std::fabs((t[i + 1].X - t[i].X) * (t[i + 2].Z - t[i].Z) -
                           (t[i + 2].X - t[i].X) * (t[i + 1].Z - t[i].Z)) /
                 2;
        return a;
    }

    tGlOffscreenSurface fPovrch;
    tPlatno k;
};

// the ground plane seen from above: the modelview turns (X, Y, Z) into (X, -Z, Y)
void ZeShora() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(90, 1, 0, 0);
}

const TVector3f kNahoru{0, 1, 0};

}  // namespace

TEST_F(GlTessellation, TrianglesOfAnLWithAHoleCoverItsArea) {
    const tmglDynAxyz_D elko = Kontura({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    const tmglDynAxyz_D dira = Kontura({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    const tmglDynAxyz_D* diry[] = {&dira};
    const tZpetna z = Zpetna([&] { DrawTessPolygon(k, elko, kNahoru, diry, 1, false, nullptr, nullptr, nullptr); });
    EXPECT_EQ(z.jinych, 0);
    EXPECT_EQ(z.trojuhelniky.size() % 3, 0u);
    EXPECT_NEAR(Plocha(z.trojuhelniky), 60, 1e-3);
    for (const TVector3d& v : z.trojuhelniky) EXPECT_NEAR(v.Y, 0, 1e-4);

    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlTessellation, WireOutlinesShowOnlyTheOuterEdges) {
    // a square from above: window pixels are plan metres
    ZeShora();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 0, 0);
    k.Dratene3D_obrysy = true;
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    const tmglDynAxyz_D ctverec = Kontura({{10.5, 10.5}, {50.5, 10.5}, {50.5, 50.5}, {10.5, 50.5}});
    DrawTessPolygon(k, ctverec, kNahoru, nullptr, 0, false, nullptr, nullptr, nullptr);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glFinish();
    auto cerny = [](int x, int y) {
        uint8_t p[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return p[0] < 128;
    };
    // every outline edge is drawn
    for (auto [x, y] : {std::pair{30, 10}, {50, 30}, {30, 50}, {10, 30}}) EXPECT_TRUE(cerny(x, y)) << x << "," << y;
    // the diagonal of the two triangles is not: both diagonals pass the middle
    for (int d = -1; d <= 1; ++d) EXPECT_FALSE(cerny(30 + d, 30)) << d;
    GLboolean priznak = GL_FALSE;
    glGetBooleanv(GL_EDGE_FLAG, &priznak);
    EXPECT_EQ(priznak, GL_TRUE);
    // without the mode the diagonal is there
    k.Dratene3D_obrysy = false;
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    DrawTessPolygon(k, ctverec, kNahoru, nullptr, 0, false, nullptr, nullptr, nullptr);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glFinish();
    bool diagonala = false;
    for (int x = 29; x <= 31; ++x)
        for (int y = 29; y <= 31; ++y) diagonala = diagonala || cerny(x, y);
    EXPECT_TRUE(diagonala);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlTessellation, RoofTextureRunsAlongTheEavesAndUpTheSlope) {
    const std::vector<tBod3D> r = {{0, 0, 3, 0, true}, {0, 10, 3, 1, true}, {4, 10, 3, 2, true}, {4, 0, 3, 3, true}};
    int ploch = 0;
    SkeletonRoofFaces(
        k, int32_t(r.size()), r.data(), 3, 30,
        [&](tPlatno&, tmglDynAxyz_D& rovina, bool, const TVector3f& normala) {
            ++ploch;
            const TVector3d& p0 = rovina.Body()[0];
            const TVector3d& pl = rovina.Body()[rovina.PocetBodu() - 1];
            double s[4], t[4];
            glGetTexGendv(GL_S, GL_OBJECT_PLANE, s);
            glGetTexGendv(GL_T, GL_OBJECT_PLANE, t);
            const double dx = pl.X - p0.X, dz = pl.Z - p0.Z, d = std::hypot(dx, dz);
            // s: the unit eaves direction; t: a unit direction in the roof plane across it
            EXPECT_NEAR(s[0], dx / d, 1e-6);
            EXPECT_NEAR(s[1], 0, 1e-6);
            EXPECT_NEAR(s[2], dz / d, 1e-6);
            EXPECT_NEAR(s[0] * t[0] + s[1] * t[1] + s[2] * t[2], 0, 1e-6);
            EXPECT_NEAR(t[0] * t[0] + t[1] * t[1] + t[2] * t[2], 1, 1e-6);
            EXPECT_NEAR(t[0] * normala.X + t[1] * normala.Y + t[2] * normala.Z, 0, 1e-5);
            EXPECT_NEAR(std::fabs(t[1]), std::sin(30 * std::numbers::pi / 180), 1e-6);
        },
        false, true);
    EXPECT_EQ(ploch, 4);
}

namespace {

struct tZaznamVrcholu {
    std::vector<const TVector3d*> vrcholy;
};

void ZaznamenejVrchol(void* vertex, void* data) {
    auto* v = static_cast<const TVector3d*>(vertex);
    static_cast<tZaznamVrcholu*>(data)->vrcholy.push_back(v);
    glVertex3dv(&v->X);
}

}  // namespace

TEST_F(GlTessellation, CreatedVerticesLiveWhileTheyAreDrawn) {
    // a bow tie crossing at (5, 5)
    const tmglDynAxyz_D motylek = Kontura({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    tZaznamVrcholu z;
    const tZpetna zp =
        Zpetna([&] { DrawTessPolygon(k, motylek, kNahoru, nullptr, 0, false, &ZaznamenejVrchol, nullptr, &z); });
    EXPECT_NEAR(Plocha(zp.trojuhelniky), 50, 1e-3);
    ASSERT_EQ(TessCombineVertices().size(), 1u);
    const TVector3d* stred = &TessCombineVertices().front();
    int zObrysu = 0, vytvorenych = 0;
    for (const TVector3d* v : z.vrcholy) {
        if (v >= motylek.Body() && v < motylek.Body() + motylek.PocetBodu()) ++zObrysu;
        if (v == stred) ++vytvorenych;
    }
    EXPECT_EQ(zObrysu + vytvorenych, int(z.vrcholy.size()));
    EXPECT_GE(vytvorenych, 2);  // the crossing is a corner of both triangles
    EXPECT_NEAR(stred->X, 5, 1e-12);
}

TEST_F(GlTessellation, TwoSidedFacesIgnoreCullingAndLeaveItOn) {
    const tmglDynAxyz_D ctverec = Kontura({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ZeShora();
    glEnable(GL_CULL_FACE);
    auto pocet = [&](bool oboustranna, GLenum odvracena) {
        glCullFace(odvracena);
        return Zpetna([&] {
                   DrawTessPolygonWithHoles(k, ctverec, kNahoru, nullptr, oboustranna, false, nullptr, nullptr,
                                            nullptr);
               })
            .trojuhelniky.size();
    };
    // one of the two culled sides removes the face, unless it is two-sided
    const size_t predni = pocet(false, GL_FRONT), zadni = pocet(false, GL_BACK);
    EXPECT_TRUE((predni == 0) != (zadni == 0));
    EXPECT_EQ(pocet(true, GL_FRONT), 6u);
    EXPECT_EQ(pocet(true, GL_BACK), 6u);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    glDisable(GL_CULL_FACE);
}

TEST_F(GlTessellation, SurfaceOnATerrainTriangleTakesThePlaneHeights) {
    // h = 0.1 x + 0.2 y + 1 as 0.1 x + 0.2 y - h + 1 = 0, raised by 0.5
    const tTessRovina rovina{0.1, 0.2, -1, 1};
    const double vyska = 0.5;
    auto h = [&](const TVector3d& v) { return 0.1 * v.X + 0.2 * -v.Z + 1 + vyska; };
    const tmglDynAxyz_D plocha = Kontura({{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
    // the triangle's corners run against the outline: its contour goes
    // from the last corner to the first
    const tBod troj[3] = {{0, 0}, {0, 10}, {10, 0}};
    const tZpetna cela =
        Zpetna([&] { DrawSurfaceOnTerrainTriangle(k, plocha, kNahoru, troj, rovina, vyska, nullptr, 0); });
    EXPECT_NEAR(Plocha(cela.trojuhelniky), 50, 1e-3);
    for (const TVector3d& v : cela.trojuhelniky) EXPECT_NEAR(v.Y, h(v), 1e-4);

    // a hole in the surface over the triangle; a surface beside it
    const tmglDynAxyz_D dira = Kontura({{1, 1}, {1, 3}, {3, 3}, {3, 1}});
    const tmglDynAxyz_D* diry[] = {&dira};
    const tZpetna sDirou =
        Zpetna([&] { DrawSurfaceOnTerrainTriangle(k, plocha, kNahoru, troj, rovina, vyska, diry, 1); });
    EXPECT_NEAR(Plocha(sDirou.trojuhelniky), 50 - 4, 1e-3);
    for (const TVector3d& v : sDirou.trojuhelniky) EXPECT_NEAR(v.Y, h(v), 1e-4);
    const tmglDynAxyz_D vedle = Kontura({{20, 0}, {30, 0}, {30, 10}, {20, 10}});
    EXPECT_TRUE(Zpetna([&] {
                    DrawSurfaceOnTerrainTriangle(k, vedle, kNahoru, troj, rovina, vyska, nullptr, 0);
                }).trojuhelniky.empty());
    // a surface that crosses the triangle's edge: its corners there are
    // created on the plane as well
    const tmglDynAxyz_D pres = Kontura({{3, 3}, {9, 3}, {9, 9}, {3, 9}});
    const tZpetna castecne =
        Zpetna([&] { DrawSurfaceOnTerrainTriangle(k, pres, kNahoru, troj, rovina, vyska, nullptr, 0); });
    EXPECT_NEAR(Plocha(castecne.trojuhelniky), 8, 1e-3);
    for (const TVector3d& v : castecne.trojuhelniky) EXPECT_NEAR(v.Y, h(v), 1e-4);
    EXPECT_FALSE(TessCombineVertices().empty());
}

TEST_F(GlTessellation, RoofFansOfAnLCoverItsPlan) {
    // clockwise in plan: fans come only of such polygons
    std::vector<tBod3D> l = {{0, 0, 2, 0, true}, {0, 10, 2, 1, true}, {4, 10, 2, 2, true},
                             {4, 4, 2, 3, true}, {10, 4, 2, 4, true}, {10, 0, 2, 5, true}};
    const tZpetna z = Zpetna([&] { TriangulatePolygon3D(k, int32_t(l.size()), l.data(), RoofFanFace, {}, false); });
    EXPECT_NEAR(Plocha(z.trojuhelniky), 64, 1e-3);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlTessellation, AConcaveFaceOutlineCoversExactlyItsArea) {
    // an L whose last corner is convex: a fan from it would reach out over
    // the inner corner
    const TVector3f l[6] = {{0, 0, 0}, {0, 0, -10}, {4, 0, -10}, {4, 0, -4}, {10, 0, -4}, {10, 0, 0}};
    auto vL = [](const TVector3d& c) {
        const double x = c.X, y = -c.Z;
        return x > -1e-6 && y > -1e-6 && ((x < 4 + 1e-6 && y < 10 + 1e-6) || (x < 10 + 1e-6 && y < 4 + 1e-6));
    };
    const tZpetna z = Zpetna([&] { DrawFaceOutline(k, 6, l, kNahoru); });
    EXPECT_EQ(z.jinych, 0);
    ASSERT_FALSE(z.trojuhelniky.empty());
    EXPECT_NEAR(Plocha(z.trojuhelniky), 64, 1e-3);
    for (size_t i = 0; i + 2 < z.trojuhelniky.size(); i += 3) {
        const TVector3d& a = z.trojuhelniky[i];
        const TVector3d& b = z.trojuhelniky[i + 1];
        const TVector3d& c = z.trojuhelniky[i + 2];
        EXPECT_TRUE(vL({(a.X + b.X + c.X) / 3, 0, (a.Z + b.Z + c.Z) / 3})) << i / 3;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

namespace {

/// Renders in an off-screen buffer of w x h and returns the picture; not
/// Ok without OpenGL.
class tGlSnimek {
public:
    tGlSnimek(int w, int h) : fVelikost(w, h) {
        if (!fPovrch.Create(fVelikost, QSurfaceFormat::defaultFormat(), nullptr)) return;
        glViewport(0, 0, w, h);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    bool Ok() const { return fPovrch.IsValid(); }
    QImage Obraz() {
        glFinish();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return GlReadColourImage(fVelikost.width(), fVelikost.height());
    }

private:
    QSize fVelikost;
    tGlOffscreenSurface fPovrch;
};

/// A view from the south-east, above: (X, Y, Z) with Y up.
void Nadhled(double l, double r, double b, double t) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(l, r, b, t, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(35, 1, 0, 0);
    glRotated(-30, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
}

/// A sun from the south-west, colours from glColor.
void Svetlo() {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat smer[4] = {-0.4f, 1, 0.6f, 0};
    const GLfloat okoli[4] = {0.25f, 0.25f, 0.25f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, smer);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, okoli);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
}

/// A 4 x 10 m outline, clockwise in plan, its eaves at 3 m.
std::vector<tBod3D> Obdelnik() {
    return {{0, 0, 3, 0, true}, {0, 10, 3, 1, true}, {4, 10, 3, 2, true}, {4, 0, 3, 3, true}};
}

/// An L-shaped outline, clockwise in plan.
std::vector<tBod3D> Elko() {
    return {{0, 0, 3, 0, true}, {0, 12, 3, 1, true}, {5, 12, 3, 2, true},
            {5, 5, 3, 3, true}, {12, 5, 3, 4, true}, {12, 0, 3, 5, true}};
}

}  // namespace

TEST(GlTessellationPictures, LShapedAreaWithAHoleFromAbove) {
    tGlSnimek o(200, 200);
    if (!o.Ok()) GTEST_SKIP() << "no OpenGL context on this display";
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 13, -1, 13, -100, 100);
    ZeShora();
    tPlatno k;
    const tmglDynAxyz_D elko = Kontura({{0, 0}, {12, 0}, {12, 5}, {5, 5}, {5, 12}, {0, 12}});
    tMglDynAxyz_D_List diry;
    diry.push_back(std::make_unique<tmglDynAxyz_D>(Kontura({{1, 1}, {1, 4}, {4, 4}, {4, 1}})));
    diry.push_back(std::make_unique<tmglDynAxyz_D>(Kontura({{8, 1.5}, {8, 3.5}, {10, 3.5}, {10, 1.5}})));
    glColor3ub(110, 160, 70);  // lawn
    DrawTessPolygonWithHoles(k, elko, kNahoru, &diry, true, false, nullptr, nullptr, nullptr);
    // and its outline in the wire-outline mode over it
    k.Dratene3D_obrysy = true;
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3ub(40, 40, 40);
    DrawTessPolygonWithHoles(k, elko, kNahoru, &diry, true, false, nullptr, nullptr, nullptr);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    EXPECT_TRUE(MatchesReference(o.Obraz(), QStringLiteral("canvas/tess_l_with_holes.png"), 8, 40));
}

TEST(GlTessellationPictures, HipRoofFromTheSkeleton) {
    tGlSnimek o(240, 200);
    if (!o.Ok()) GTEST_SKIP() << "no OpenGL context on this display";
    Nadhled(-1, 17.4, -2, 13.3);
    Svetlo();
    tPlatno k;
    glColor3ub(170, 60, 40);  // tiles
    const auto l = Elko();
    int ploch = 0;
    SkeletonRoofFaces(
        k, int32_t(l.size()), l.data(), 3, 35,
        [&](tPlatno& kde, tmglDynAxyz_D& rovina, bool oboustranna, const TVector3f& normala) {
            ++ploch;
            EXPECT_GT(normala.Y, 0) << "a roof plane faces up";
            RoofSkeletonFace(kde, rovina, oboustranna, normala);
        },
        false, false);
    EXPECT_EQ(ploch, 6);
    glDisable(GL_LIGHTING);
    EXPECT_TRUE(MatchesReference(o.Obraz(), QStringLiteral("canvas/tess_hip_roof.png"), 8, 60));
}

TEST(GlTessellationPictures, TexturedRoofPlanesRunAlongTheEaves) {
    tGlSnimek o(240, 200);
    if (!o.Ok()) GTEST_SKIP() << "no OpenGL context on this display";
    Nadhled(-1, 9.5, 0.5, 9.25);
    tPlatno k;
    // a 1 m chequer of dark and light tiles
    std::vector<uint8_t> sachovnice(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool tmava = (x < 4) != (y < 4);
            uint8_t* p = &sachovnice[size_t((y * 8 + x) * 4)];
            p[0] = tmava ? 120 : 230, p[1] = tmava ? 40 : 170, p[2] = tmava ? 30 : 120, p[3] = 255;
        }
    SetImmediateTexture(k, 8, 8, sachovnice.data(), 1);
    EnableTexturing(true);
    const auto r = Obdelnik();
    SkeletonRoofFaces(k, int32_t(r.size()), r.data(), 3, 30, RoofSkeletonFace, false, true);
    EnableTexturing(false);
    EXPECT_TRUE(MatchesReference(o.Obraz(), QStringLiteral("canvas/tess_textured_roof.png"), 12, 120));
}
