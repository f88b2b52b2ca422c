// Buildings and gazebos on outlines that enclose nothing: all vertices in one
// point, two vertices, vertices on one line, an outline that crosses itself.
// Drawn in the plan and in 3D with every roof kind, each ends within the CPU
// limit, leaves the GL state as it was, and sends no vertex beyond the
// outline's plan box grown by the overhang, nor above the eaves by more than
// the highest hip roof that box can carry.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "document/area_hatching.h"
#include "elements/built/building.h"
#include "elements/built/gazebo.h"
#include "support/cpu_time.h"
#include "support/painter_picture_target.h"

namespace {

constexpr int kStrana = 400;       // the feedback viewport, one pixel a metre
constexpr double kPolovina = 200;  // the orthographic box: -200 to 200 m on every axis

struct tObrysPripad {
    const char* nazev;
    std::vector<tBod> body;
    bool bezPlochy;  ///< encloses no area: no roof, no overhang, nothing above the eaves
};

const std::vector<tObrysPripad>& Obrysy() {
    static const std::vector<tObrysPripad> o{
        {"all_in_one_point", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, true},
        {"two_vertices", {{0, 0}, {3, 0}}, true},
        {"three_on_a_line", {{0, 0}, {1.5, 0}, {3, 0}}, true},
        {"folded_back_on_a_line", {{0, 0}, {3, 0}, {1, 0}, {2, 0}}, true},
        {"a_sliver_a_nanometre_high", {{0, 0}, {3, 0}, {1.5, 1e-9}}, false},
        {"a_bow_tie", {{0, 0}, {3, 3}, {3, 0}, {0, 3}}, false},
        {"a_star_crossing_itself", {{0, 3}, {1.8, -2.4}, {-2.9, 0.9}, {2.9, 0.9}, {-1.8, -2.4}}, false},
        {"a_square_with_a_spike_through_itself", {{0, 0}, {0, 3}, {3, 3}, {3, 0}, {-2, 1.5}, {5, 1.5}}, false},
    };
    return o;
}

template <class T>
void NastavObrys(T& e, const std::vector<tBod>& body) {
    std::vector<tVrchol> v;
    for (const tBod& b : body) v.push_back({b.xx, b.yy, 0});
    e.OdstranCary();
    e.VytvorCaru(int32_t(v.size()), v.data(), 0xF00B);
}

/// The extent of every vertex sent in feedback mode, in plan metres and heights.
struct tRozsah {
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300, maxZ = -1e300;
    int32_t vrcholu = 0;
    bool jinych = false;  ///< a token that is not a polygon, line or point
};

class DegenerateRoofsGl : public testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        fObjekt = std::make_unique<tObjektOpengl>(kStrana, kStrana, false, false, false);
        if (!fObjekt->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
        GlTextureScale = 1, GlTextureScaleT = 1, GlTextureRotation = 0;
        MglTexturyCache().GenTextures();
        k.Co.Include(tZobrazitCast::zc3D);
        k.Perspektiva = true;  // the overhang's underside is drawn too
        glViewport(0, 0, kStrana, kStrana);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-kPolovina, kPolovina, -kPolovina, kPolovina, -kPolovina, kPolovina);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_CULL_FACE);
    }
    void TearDown() override {
        if (fObjekt && fObjekt->Pripraveno()) MglTexturyCache().DeleteTextures();
        fObjekt.reset();
    }

    /// Draws the element in 3D in feedback mode within the CPU limit, once
    /// with each winding as the front, so that faces culled in one count in
    /// the other.
    tRozsah Kresli3D(tObjektQv& e, const char* nazev) {
        tRozsah r;
        for (const GLenum predni : {GL_CCW, GL_CW}) {
            glFrontFace(predni);
            std::vector<GLfloat> buf(1 << 22);
            glFeedbackBuffer(GLsizei(buf.size()), GL_3D, buf.data());
            glRenderMode(GL_FEEDBACK);
            const tCasProcesoru t;
            e.Zobraz_GL(k);
            EXPECT_LT(t.Ms(), kCasNepratelskehoPripaduMs) << nazev;
            const GLint n = glRenderMode(GL_RENDER);
            EXPECT_GE(n, 0) << nazev << ": feedback buffer too small";
            PrectiZpetnouVazbu(buf, n, r);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << nazev;
            EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << nazev;
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << nazev;
            GLint zasobnik = 0;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &zasobnik);
            EXPECT_EQ(zasobnik, 1) << nazev;
        }
        glFrontFace(GL_CCW);
        return r;
    }

    /// Widens r by every vertex of the n values of feedback.
    static void PrectiZpetnouVazbu(const std::vector<GLfloat>& buf, GLint n, tRozsah& r) {
        auto bod = [&](GLint i) {
            // window x and y are the plan x and the height; depth 0..1 is plan y -200..200
            const double x = buf[size_t(i)] - kPolovina, z = buf[size_t(i + 1)] - kPolovina;
            const double y = (2 * buf[size_t(i + 2)] - 1) * kPolovina;
            r.minX = std::min(r.minX, x), r.maxX = std::max(r.maxX, x);
            r.minY = std::min(r.minY, y), r.maxY = std::max(r.maxY, y);
            r.maxZ = std::max(r.maxZ, z);
            ++r.vrcholu;
        };
        for (GLint i = 0; i < n;) {
            const auto token = GLint(buf[size_t(i++)]);
            GLint m = 0;
            if (token == GL_POLYGON_TOKEN) {
                m = GLint(buf[size_t(i++)]);
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                m = 2;
            } else if (token == GL_POINT_TOKEN) {
                m = 1;
            } else {
                r.jinych = true;
                return;
            }
            for (GLint j = 0; j < m; ++j, i += 3) bod(i);
        }
    }

    /// Draws the element in the plan, selected and not, within the CPU limit.
    static void Kresli2D(tPrvekPudorysu& e, const char* nazev) {
        for (const bool vybrany : {false, true}) {
            QImage img(320, 240, QImage::Format_ARGB32_Premultiplied);
            tPlatno p;
            PripravPlatnoNaObrazek(p, img, 1.5, 1.5, 30);
            e.Select(nullptr, vybrany);
            const tCasProcesoru t;
            p.UniCanvas->BeginDraw();
            e.Zobraz(p, e.X, e.Y, 0);
            p.UniCanvas->EndDraw();
            EXPECT_LT(t.Ms(), kCasNepratelskehoPripaduMs) << nazev << (vybrany ? " selected" : "");
        }
        e.Select(nullptr, false);
    }

    /// Every vertex within the outline's box grown by the overhang, and no
    /// higher above the eaves than a hip roof of the pitch over that box.
    static void JeVObrysu(const tRozsah& r, const std::vector<tBod>& body, double presah, double okap, double sklon,
                          const char* nazev) {
        if (r.vrcholu == 0) return;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const tBod& b : body)
            x0 = std::min(x0, b.xx), x1 = std::max(x1, b.xx), y0 = std::min(y0, b.yy), y1 = std::max(y1, b.yy);
        const double tol = 0.05 + presah;  // the posts' radius beyond the outline
        EXPECT_FALSE(r.jinych) << nazev;
        EXPECT_GE(r.minX, x0 - tol) << nazev;
        EXPECT_LE(r.maxX, x1 + tol) << nazev;
        EXPECT_GE(r.minY, y0 - tol) << nazev;
        EXPECT_LE(r.maxY, y1 + tol) << nazev;
        const double hrebenNejvys = std::min(x1 - x0, y1 - y0) / 2 + presah;
        EXPECT_LE(r.maxZ, okap + hrebenNejvys * std::tan(sklon * std::numbers::pi / 180) + 1e-3) << nazev;
    }

    std::unique_ptr<tObjektOpengl> fObjekt;
    tPlatno k;
};

TEST_P(DegenerateRoofsGl, ABuildingOfEveryRoofKindStaysWithinItsOutline) {
    const tObrysPripad& o = Obrysy()[GetParam()];
    for (const uint8_t typ : {0, 1, 2}) {
        tStavba b;
        NastavObrys(b, o.body);
        b.TypStrechy = typ;
        b.Srafovani->Typ = 1;
        const std::string nazev = std::string(o.nazev) + " roof kind " + std::to_string(typ);
        Kresli2D(b, nazev.c_str());
        const tRozsah r = Kresli3D(b, nazev.c_str());
        const bool presah = typ == 2 && !o.bezPlochy;
        JeVObrysu(r, o.body, presah ? b.PresahStrechy : 0, b.Vyska + (presah ? b.TloustkaStrechy : 0),
                  o.bezPlochy ? 0 : b.SklonStrechy, nazev.c_str());
    }
}

TEST_P(DegenerateRoofsGl, AGazeboWithAndWithoutWallsStaysWithinItsOutline) {
    const tObrysPripad& o = Obrysy()[GetParam()];
    for (const double steny : {0.0, 1.0}) {
        tAltan a;
        NastavObrys(a, o.body);
        a.VyskaSten = steny;
        const std::string nazev = std::string(o.nazev) + (steny > 0 ? " with walls" : " without walls");
        Kresli2D(a, nazev.c_str());
        const tRozsah r = Kresli3D(a, nazev.c_str());
        JeVObrysu(r, o.body, o.bezPlochy ? 0 : a.PresahStrechy, a.Vyska, o.bezPlochy ? 0 : 25, nazev.c_str());
    }
}

// The check of a large outline gives up after a fixed number of edge pairs:
// a zigzag of 20000 vertices crossing itself everywhere is drawn, walls
// without a roof, within the limit.
TEST_F(DegenerateRoofsGl, AZigzagOfTwentyThousandCrossingEdgesEndsWithinTheLimit) {
    std::vector<tBod> body;
    for (int i = 0; i < 20000; ++i) body.push_back({(i % 2) * 10.0, (i * 7919 % 20000) * 0.001});
    tStavba b;
    NastavObrys(b, body);
    b.TypStrechy = 1;
    Kresli2D(b, "zigzag");
    const tRozsah r = Kresli3D(b, "zigzag");
    JeVObrysu(r, body, 0, b.Vyska, 0, "zigzag");
}

INSTANTIATE_TEST_SUITE_P(Outlines, DegenerateRoofsGl, testing::Range<size_t>(0, Obrysy().size()),
                         [](const testing::TestParamInfo<size_t>& i) { return std::string(Obrysy()[i.param].nazev); });

}  // namespace
