/*
 * Copies the matrices and viewport out of OpenGL and then works on the copies alone, so the
 * conversions need no current context. Both directions run through Preved and differ only in the
 * GLU function passed in; the float version goes through the double one.
 */
#include "canvas/gl_transform_snapshot.h"

#include <GL/gl.h>
#include <GL/glu.h>

tOpenglTransformace::tOpenglTransformace() { PripravMatice(); }

// Call it while the drawing's matrices are still loaded; later changes in OpenGL do not reach the
// copy.
void tOpenglTransformace::PripravMatice() {
    glGetDoublev(GL_MODELVIEW_MATRIX, MereniModelMatrix.data());
    glGetDoublev(GL_PROJECTION_MATRIX, MereniProjMatrix.data());
    GLint v[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, v);
    MereniViewPort = {v[0], v[1], v[2], v[3]};
}

namespace {

/// gluProject or gluUnProject (one signature) with the captured values.
using tGluPrevod = decltype(&gluProject);

// The result is gathered in locals and stored only on success, so aDo may even be the same object
// as aZ.
bool Preved(const tOpenglTransformace& t, tGluPrevod aPrevod, const TVector3d& aZ, TVector3d& aDo) {
    const GLint vp[4] = {t.MereniViewPort[0], t.MereniViewPort[1], t.MereniViewPort[2], t.MereniViewPort[3]};
    GLdouble x, y, z;
    if (!aPrevod(aZ.X, aZ.Y, aZ.Z, t.MereniModelMatrix.data(), t.MereniProjMatrix.data(), vp, &x, &y, &z)) return false;
    aDo = {x, y, z};
    return true;
}

}  // namespace

bool tOpenglTransformace::Transformuj(const TVector3d& aPuvodniBod, TVector3d& aTransformovanyBod) const {
    return Preved(*this, gluProject, aPuvodniBod, aTransformovanyBod);
}

bool tOpenglTransformace::Transformuj(const TVector3f& aPuvodniBod, TVector3f& aTransformovanyBod) const {
    TVector3d v;
    if (!Transformuj(TVector3d{aPuvodniBod.X, aPuvodniBod.Y, aPuvodniBod.Z}, v)) return false;
    aTransformovanyBod = {float(v.X), float(v.Y), float(v.Z)};
    return true;
}

bool tOpenglTransformace::ZpetnaTransformace(const TVector3d& aOkenniBod, TVector3d& aPuvodniBod) const {
    return Preved(*this, gluUnProject, aOkenniBod, aPuvodniBod);
}
