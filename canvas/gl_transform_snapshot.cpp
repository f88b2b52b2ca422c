#include "canvas/gl_transform_snapshot.h"

#include <GL/gl.h>
#include <GL/glu.h>

tOpenglTransformace::tOpenglTransformace() { PripravMatice(); }

void tOpenglTransformace::PripravMatice() {
    glGetDoublev(GL_MODELVIEW_MATRIX, MereniModelMatrix.data());
    glGetDoublev(GL_PROJECTION_MATRIX, MereniProjMatrix.data());
    GLint v[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, v);
    MereniViewPort = {v[0], v[1], v[2], v[3]};
}

bool tOpenglTransformace::Transformuj(const TVector3d& aPuvodniBod, TVector3d& aTransformovanyBod) const {
    const GLint vp[4] = {MereniViewPort[0], MereniViewPort[1], MereniViewPort[2], MereniViewPort[3]};
    GLdouble x, y, z;
    if (!gluProject(aPuvodniBod.X, aPuvodniBod.Y, aPuvodniBod.Z, MereniModelMatrix.data(), MereniProjMatrix.data(),
                    vp, &x, &y, &z))
        return false;
    aTransformovanyBod = {x, y, z};
    return true;
}

bool tOpenglTransformace::Transformuj(const TVector3f& aPuvodniBod, TVector3f& aTransformovanyBod) const {
    TVector3d v;
    if (!Transformuj(TVector3d{aPuvodniBod.X, aPuvodniBod.Y, aPuvodniBod.Z}, v)) return false;
    aTransformovanyBod = {float(v.X), float(v.Y), float(v.Z)};
    return true;
}

bool tOpenglTransformace::ZpetnaTransformace(const TVector3d& aOkenniBod, TVector3d& aPuvodniBod) const {
    const GLint vp[4] = {MereniViewPort[0], MereniViewPort[1], MereniViewPort[2], MereniViewPort[3]};
    GLdouble x, y, z;
    if (!gluUnProject(aOkenniBod.X, aOkenniBod.Y, aOkenniBod.Z, MereniModelMatrix.data(), MereniProjMatrix.data(),
                      vp, &x, &y, &z))
        return false;
    aPuvodniBod = {x, y, z};
    return true;
}
