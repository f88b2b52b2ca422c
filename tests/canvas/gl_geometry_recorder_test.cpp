// The geometry recorder: the triangles it makes of each kind of primitive,
// each distinct vertex kept once, the kinds it does not keep, and which
// recorder takes the vertices while several live.
#include <gtest/gtest.h>

#include <vector>

#include "canvas/gl_geometry_recorder.h"

namespace {

struct tPripadPrimitiva {
    const char* Nazev;
    GLenum Rezim;
    int PocetVrcholu;
    std::vector<uint32_t> Poradi;  ///< the triangles' vertices by their order of arrival
};

void Zaznamenej(tZaznamGeometrie& z, GLenum aRezim, int n, float aPosun = 0) {
    zaznam_gl::Begin(aRezim);
    for (int i = 0; i < n; ++i) {
        zaznam_gl::TexCoord(float(i) + aPosun, 0.5f);
        zaznam_gl::Normal(0, 0, 1);
        zaznam_gl::Vertex(float(i) + aPosun, float(i % 2), 0);
    }
    zaznam_gl::End();
    (void)z;
}

}  // namespace

TEST(GeometryRecorder, MakesTheTrianglesOfEachKindInGlsOrder) {
    const tPripadPrimitiva pripady[] = {
        {"triangles", GL_TRIANGLES, 7, {0, 1, 2, 3, 4, 5}},  // the incomplete seventh is dropped
        {"quads", GL_QUADS, 8, {0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7}},
        {"quad strip", GL_QUAD_STRIP, 6, {2, 0, 3, 0, 1, 3, 4, 2, 5, 2, 3, 5}},
        {"quad strip too short", GL_QUAD_STRIP, 3, {}},
    };
    for (const auto& p : pripady) {
        tZaznamGeometrie z;
        Zaznamenej(z, p.Rezim, p.PocetVrcholu);
        std::vector<uint32_t> poradi;  // each vertex's x is its number of arrival
        for (const uint32_t i : z.Indexy()) poradi.push_back(uint32_t(z.Vrcholy()[i].X));
        EXPECT_EQ(poradi, p.Poradi) << p.Nazev;
        EXPECT_TRUE(z.Celistvy()) << p.Nazev;
        EXPECT_TRUE(z.STexturou() && z.SNormalou()) << p.Nazev;
        // the last vertex given is GL's current state afterwards
        EXPECT_EQ(z.Posledni().S, float(p.PocetVrcholu - 1)) << p.Nazev;
    }
}

TEST(GeometryRecorder, KeepsEachDistinctVertexOnceAndBitForBit) {
    tZaznamGeometrie z;
    // two strips sharing their joint ring: the second's first two vertices are the first's last two
    Zaznamenej(z, GL_QUAD_STRIP, 4);
    Zaznamenej(z, GL_QUAD_STRIP, 4, 2);
    EXPECT_EQ(z.Vrcholy().size(), 6u);
    EXPECT_EQ(z.Indexy().size(), 12u);
    // +0 and -0 are different bits, so different vertices (as GL would draw them)
    tZaznamGeometrie n;
    zaznam_gl::Begin(GL_TRIANGLES);
    for (const float nula : {0.0f, -0.0f}) {
        zaznam_gl::Vertex(nula, 0, 0);
        zaznam_gl::Vertex(1, 0, 0);
        zaznam_gl::Vertex(0, 1, 0);
    }
    zaznam_gl::End();
    EXPECT_EQ(n.Vrcholy().size(), 4u);
    EXPECT_FALSE(n.STexturou());
    EXPECT_EQ(n.Indexy(), (std::vector<uint32_t>{0, 1, 2, 3, 1, 2}));
    // many vertices keep the table in order
    tZaznamGeometrie velky;
    Zaznamenej(velky, GL_QUAD_STRIP, 20000);
    EXPECT_EQ(velky.Vrcholy().size(), 20000u);
    EXPECT_EQ(velky.Indexy().size(), size_t(6 * 9999));
}

TEST(GeometryRecorder, LeavesOutTrianglesWithTwoCornersInOnePlace) {
    // a strip closing to a point (a branch tip): its last ring's corners meet
    tZaznamGeometrie z;
    zaznam_gl::Begin(GL_QUAD_STRIP);
    for (int i = 0; i < 6; ++i) {
        zaznam_gl::Normal(float(i), 1, 0);  // other normals, one place
        zaznam_gl::Vertex(i < 4 ? float(i) : 9.0f, i < 4 ? float(i % 2) : 9.0f, 0);
    }
    zaznam_gl::End();
    // (2,0,3), (0,1,3) and (2,3,5) stay; (4,2,5) has its corners 4 and 5 in one place
    std::vector<uint32_t> poradi;
    for (const uint32_t i : z.Indexy()) poradi.push_back(uint32_t(z.Vrcholy()[i].Nx));
    EXPECT_EQ(poradi, (std::vector<uint32_t>{2, 0, 3, 0, 1, 3, 2, 3, 5}));
}

TEST(GeometryRecorder, AKindItDoesNotKeepMakesTheRecordingUnfit) {
    for (const GLenum m : {GLenum(GL_LINES), GLenum(GL_TRIANGLE_FAN), GLenum(GL_POINTS), GLenum(GL_POLYGON)}) {
        tZaznamGeometrie z;
        Zaznamenej(z, GL_QUADS, 4);
        Zaznamenej(z, m, 4);
        EXPECT_FALSE(z.Celistvy()) << m;
        tBufferGeometrie b;
        EXPECT_FALSE(b.Nahraj(z)) << m;  // refused before any GL call
    }
}

TEST(GeometryRecorder, TheInnermostLivingRecorderTakesTheVertices) {
    EXPECT_EQ(tZaznamGeometrie::Aktivni(), nullptr);
    tZaznamGeometrie vnejsi;
    {
        tZaznamGeometrie vnitrni;
        EXPECT_EQ(tZaznamGeometrie::Aktivni(), &vnitrni);
        Zaznamenej(vnitrni, GL_TRIANGLES, 3);
        EXPECT_EQ(vnitrni.Indexy().size(), 3u);
    }
    EXPECT_EQ(tZaznamGeometrie::Aktivni(), &vnejsi);
    EXPECT_TRUE(vnejsi.Indexy().empty());
}
