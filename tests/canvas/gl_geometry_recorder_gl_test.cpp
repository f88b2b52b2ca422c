// Geometry drawn from kept buffers gives the very pixels of the same
// geometry compiled into a display list: bent, textured tubes and leaf-like
// quads, lit from two sides, in perspective, and a long tube mostly out of
// the view with its runs outside left out; GL's current texture coordinate
// and normal are left as the list leaves them.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QImage>
#include <array>
#include <cmath>
#include <memory>

#include "canvas/generalized_cylinders.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_context.h"
#include "canvas/gl_geometry_recorder.h"
#include "canvas/gl_offscreen_object.h"

namespace {

constexpr int kS = 320, kV = 240;

void PripravScenu(GLuint aTextura) {
    glViewport(0, 0, kS, kV);
    glClearColor(0.6f, 0.7f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, double(kS) / kV, 0.5, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(1.3, 1.1, 3.2, 0, 0.4, 0, 0, 1, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glColor3ub(120, 90, 60);
    glBindTexture(GL_TEXTURE_2D, aTextura);
    glEnable(GL_TEXTURE_2D);
    glRotated(23, 0, 1, 0);
    glScalef(0.9f, 0.9f, 0.9f);
}

/// A bent branch with a side branch, and a row of tilted quads along it.
void KresliGeometrii() {
    tGeneralizedCylinders3D valce(true);
    tDynAxyFlt profil;
    for (int i = 0; i < 5; ++i) profil.LineTo(float(0.5 * std::cos(i * 1.2566)), float(0.5 * std::sin(i * 1.2566)));
    valce.PouzijTvar(profil);
    valce.SetTexturaSirka(2);
    for (int i = 0; i <= 12; ++i)
        valce.PridejBod(0.1f * std::sin(i * 0.5f), 0.12f * i, 0.05f * i * std::cos(i * 0.3f), 0.18f - 0.012f * i);
    valce.PridejPokracovani();
    valce.NoveKresleni(true);
    valce.PridejBod(0, 0.6f, 0, 0.08f);
    for (int i = 1; i <= 6; ++i) valce.PridejBod(0.11f * i, 0.6f + 0.06f * i, -0.03f * i, 0.08f - 0.01f * i);
    valce.PridejPokracovani();
    zaznam_gl::Begin(GL_QUADS);
    for (int i = 0; i < 9; ++i) {
        const float x = -0.6f + 0.15f * i, y = 0.3f + 0.08f * i;
        zaznam_gl::Normal(0.2f * i - 0.8f, 1, 0.3f);
        zaznam_gl::TexCoord(1, 1);
        zaznam_gl::Vertex(x + 0.1f, y + 0.2f, 0.1f);
        zaznam_gl::TexCoord(0, 1);
        zaznam_gl::Vertex(x - 0.1f, y + 0.17f, 0.13f);
        zaznam_gl::TexCoord(0, 0);
        zaznam_gl::Vertex(x - 0.08f, y, -0.05f);
        zaznam_gl::TexCoord(1, 0);
        zaznam_gl::Vertex(x + 0.09f, y - 0.02f, -0.07f);
    }
    // a quad with two corners in one place: of its two triangles one covers pixels
    zaznam_gl::Normal(0, 1, 0);
    zaznam_gl::Vertex(0.2f, 0.9f, 0.1f);
    zaznam_gl::Vertex(0.2f, 0.9f, 0.1f);
    zaznam_gl::Vertex(0.4f, 1.1f, 0.1f);
    zaznam_gl::Vertex(0.3f, 1.0f, 0.2f);
    zaznam_gl::End();
}

/// A thin tube winding from the middle of the view far out to the right.
void KresliDlouhouTrubku() {
    tGeneralizedCylinders3D valce(true);
    tDynAxyFlt profil;
    for (int i = 0; i < 4; ++i) profil.LineTo(float(0.5 * std::cos(i * 1.5708)), float(0.5 * std::sin(i * 1.5708)));
    valce.PouzijTvar(profil);
    for (int i = 0; i <= 3000; ++i)
        valce.PridejBod(0.004f * i, 0.5f + 0.3f * std::sin(i * 0.05f), 0.3f * std::cos(i * 0.05f), 0.05f);
    valce.PridejPokracovani();
}

QImage PrectiObrazBufferu() {
    glFinish();
    return GlReadColourImage(kS, kV);
}

std::array<GLfloat, 6> SoucasnaTexturaANormala() {
    std::array<GLfloat, 6> v{};
    GLfloat t[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, t);
    glGetFloatv(GL_CURRENT_NORMAL, v.data() + 3);
    v[0] = t[0], v[1] = t[1], v[2] = 0;
    return v;
}

}  // namespace

TEST(GeometryBuffersGl, DrawTheSamePixelsAsTheGeometryInADisplayList) {
    auto gl = std::make_unique<tObjektOpengl>(kS, kV, false, false, false);
    if (!gl->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
    GLuint textura = 0;
    glGenTextures(1, &textura);
    glBindTexture(GL_TEXTURE_2D, textura);
    std::array<uint32_t, 64> pixely{};
    for (size_t i = 0; i < pixely.size(); ++i) pixely[i] = ((i / 8 + i) % 2) ? 0xFF3060A0u : 0xFFE0D0B0u;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixely.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    PripravScenu(textura);
    const GLuint seznam = glGenLists(1);
    glNewList(seznam, GL_COMPILE);
    KresliGeometrii();
    glEndList();
    glCallList(seznam);
    glFinish();
    const QImage primo = GlReadColourImage(kS, kV);
    const auto stavPrimo = SoucasnaTexturaANormala();
    glDeleteLists(seznam, 1);

    tBufferGeometrie b;
    {
        tZaznamGeometrie z;
        KresliGeometrii();
        ASSERT_TRUE(b.Nahraj(z));
        EXPECT_LT(z.Vrcholy().size() * 3, z.Indexy().size());  // the rings are shared
    }
    glTexCoord2f(7, 7);
    glNormal3f(0, 0, 1);
    PripravScenu(textura);
    b.Vykresli();
    glFinish();
    const QImage zBufferu = GlReadColourImage(kS, kV);
    EXPECT_EQ(SoucasnaTexturaANormala(), stavPrimo);
    EXPECT_TRUE(b.Platny());
    EXPECT_GT(b.Bajtu(), 0u);

    ASSERT_EQ(primo.size(), zBufferu.size());
    int jinych = 0, kresby = 0;
    for (int y = 0; y < kV; ++y)
        for (int x = 0; x < kS; ++x) {
            jinych += primo.pixel(x, y) != zBufferu.pixel(x, y);
            kresby += primo.pixel(x, y) != primo.pixel(0, 0);
        }
    EXPECT_EQ(jinych, 0);
    EXPECT_GT(kresby, 2000);  // the geometry is there to compare
    b.Uvolni();
    EXPECT_FALSE(b.Platny());
    glDeleteTextures(1, &textura);
}

TEST(GeometryBuffersGl, LeaveOutTheRunsWhollyOutsideTheViewWithTheSamePixels) {
    auto gl = std::make_unique<tObjektOpengl>(kS, kV, false, false, false);
    if (!gl->Pripraveno()) GTEST_SKIP() << "no OpenGL context on this display";
    PripravScenu(0);
    glDisable(GL_TEXTURE_2D);
    const GLuint seznam = glGenLists(1);
    glNewList(seznam, GL_COMPILE);
    KresliDlouhouTrubku();
    glEndList();
    glCallList(seznam);
    const QImage seznamem = PrectiObrazBufferu();
    glDeleteLists(seznam, 1);

    tBufferGeometrie b;
    int useku = 0;
    {
        tZaznamGeometrie z;
        KresliDlouhouTrubku();
        useku = int(z.Useky().size());
        ASSERT_TRUE(b.Nahraj(z));
    }
    EXPECT_GE(useku, 20);
    PripravScenu(0);
    glDisable(GL_TEXTURE_2D);
    std::array<double, 16> klip;
    ASSERT_TRUE(ClipMatrixOfView(klip));
    b.Vykresli(&klip);
    EXPECT_EQ(PrectiObrazBufferu(), seznamem);
    EXPECT_GT(b.PocetVykreslenychUseku(), 0);
    EXPECT_LT(b.PocetVykreslenychUseku(), useku / 2);  // most of it lies to the right, out of the view
    // a display list being compiled leaves nothing out
    const GLuint s2 = glGenLists(1);
    glNewList(s2, GL_COMPILE);
    EXPECT_FALSE(ClipMatrixOfView(klip));
    glEndList();
    glDeleteLists(s2, 1);
    b.Uvolni();
}
