#include "canvas/gl_cylinder_batch.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/texture_generation.h"

void tDavkaValcu::Vrchol(double x, double y, double z, double nx, double ny, double nz, double s, double t) {
    fBody.insert(fBody.end(), {float(x), float(y), float(z)});
    fNormaly.insert(fNormaly.end(), {float(nx), float(ny), float(nz)});
    fTextury.insert(fTextury.end(), {float(s), float(t)});
}

void tDavkaValcu::Pridej(double x, double y, double z, double r, double h, int32_t dilu, bool uzavreny) {
    if (dilu < 3) return;
    // the quadric's point (a, b, c) about the axis lies at (a, c, -b) once its axis is turned upright;
    // t runs over the height itself, the texture matrix scales it per metre
    const double dva = 2 * std::numbers::pi;
    for (int32_t i = 0; i < dilu; ++i) {
        const double a0 = dva * i / dilu, a1 = dva * (i + 1 == dilu ? 0 : i + 1) / dilu;
        const double s0 = std::sin(a0), c0 = std::cos(a0), s1 = std::sin(a1), c1 = std::cos(a1);
        const double u0 = 1 - double(i) / dilu, u1 = 1 - double(i + 1) / dilu;
        const auto L0 = [&] { Vrchol(x + r * s0, y, z - r * c0, s0, 0, -c0, u0, 0); };
        const auto H0 = [&] { Vrchol(x + r * s0, y + h, z - r * c0, s0, 0, -c0, u0, h); };
        const auto L1 = [&] { Vrchol(x + r * s1, y, z - r * c1, s1, 0, -c1, u1, 0); };
        const auto H1 = [&] { Vrchol(x + r * s1, y + h, z - r * c1, s1, 0, -c1, u1, h); };
        L0(), H0(), H1();
        L0(), H1(), L1();
    }
    if (!uzavreny) return;
    // the disks' texture coordinates in the cylinder's texture frame: a disk spans its diameter in both
    const double ks = 1 / std::numbers::pi, kt = 2 * r;
    constexpr int32_t kDisk = 20;
    for (int32_t k = kDisk; k >= 1; --k) {
        const double a0 = dva * (k == kDisk ? 0 : k) / kDisk, a1 = dva * (k - 1) / kDisk;
        const double s0 = std::sin(a0), c0 = std::cos(a0), s1 = std::sin(a1), c1 = std::cos(a1);
        // top: facing up
        Vrchol(x, y + h, z, 0, 1, 0, 0.5 * ks, 0.5 * kt);
        Vrchol(x + r * s0, y + h, z - r * c0, 0, 1, 0, (0.5 + 0.5 * s0) * ks, (0.5 + 0.5 * c0) * kt);
        Vrchol(x + r * s1, y + h, z - r * c1, 0, 1, 0, (0.5 + 0.5 * s1) * ks, (0.5 + 0.5 * c1) * kt);
        // bottom: the disk turned over about the upright axis, facing down
        Vrchol(x, y, z, 0, -1, 0, 0.5 * ks, 0.5 * kt);
        Vrchol(x - r * s0, y, z - r * c0, 0, -1, 0, (0.5 + 0.5 * s0) * ks, (0.5 + 0.5 * c0) * kt);
        Vrchol(x - r * s1, y, z - r * c1, 0, -1, 0, (0.5 + 0.5 * s1) * ks, (0.5 + 0.5 * c1) * kt);
    }
}

void tDavkaValcu::Vykresli(const tPlatno& Kde, bool textura, double prumer) const {
    if (fBody.empty()) return;
    if (textura) {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        TextureMatrixCylinder(prumer, 1, 1, 0);
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, fBody.data());
    glNormalPointer(GL_FLOAT, 0, fNormaly.data());
    if (textura) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, fTextury.data());
    }
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(fBody.size() / 3));
    glPopClientAttrib();
}

void tDavkaValcu::Vymaz() {
    fBody.clear();
    fNormaly.clear();
    fTextury.clear();
}
