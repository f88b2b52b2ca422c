/*
 * Sets up fixed-function texturing so that one texture unit is one model unit. The TexGen calls
 * load the s and t planes and then replace the texture matrix; the two matrix calls leave the
 * planes alone. Enabling coordinate generation is left to the caller.
 */
#include "canvas/gl_texture_setup.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace {

/// Sets the s and t planes (object-linear, measured from the object origin).
void NastavRoviny(TVector3d s, TVector3d t) {
    auto jednotkovy = [](TVector3d v) {
        const double d = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
        return d > 0 ? TVector3d{v.X / d, v.Y / d, v.Z / d} : TVector3d{};
    };
    // Unit vectors make s and t plain lengths: an edge 4 long would otherwise repeat the texture 4
    // times too often. A zero vector stays zero and gives a constant 0.
    s = jednotkovy(s);
    t = jednotkovy(t);
    const GLdouble rs[4] = {s.X, s.Y, s.Z, 0}, rt[4] = {t.X, t.Y, t.Z, 0};
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGendv(GL_S, GL_OBJECT_PLANE, rs);
    glTexGendv(GL_T, GL_OBJECT_PLANE, rt);
}

/// Runs aPrace on the texture matrix, the matrix mode coming back after.
template <class F>
void NaMaticiTextury(F aPrace) {
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    aPrace();
    glMatrixMode(GLenum(rezim));
}

void OtocTexturu(double r) {
    NaMaticiTextury([r] {
        if (r != 0) glRotated(r, 0, 0, 1);
    });
}

}  // namespace

void SetWallTexGen(double dx, double dy, double r) {
    NastavRoviny({dx, 0, -dy}, {0, 1, 0});
    OtocTexturu(r);
}

void SetGroundTexGen(double dx, double dy, double r) {
    // Plan y is OpenGL -z: for direction (1, 0), s follows +x and t follows -z, the plan's left.
    NastavRoviny({dx, 0, -dy}, {-dy, 0, -dx});
    OtocTexturu(r);
}

void SetPlaneTexGen(const TVector3d& p0, const TVector3d& p1, const TVector3d& p2) {
    NastavRoviny({p1.X - p0.X, p1.Y - p0.Y, p1.Z - p0.Z}, {p2.X - p0.X, p2.Y - p0.Y, p2.Z - p0.Z});
    OtocTexturu(0);
}

void SetCylinderTextureMatrix(double prumer, double vyska) {
    NaMaticiTextury([&] { glScaled(prumer * std::numbers::pi, vyska, 1); });
}

void SetDiskTextureMatrix(double prumer) {
    NaMaticiTextury([&] { glScaled(prumer, prumer, 1); });
}
