/*
 * Builds the ground-level surfaces of the 3D views. A polygon is either handed to the terrain's
 * installed function or flattened to one height and tessellated, and a height other than 0 then
 * adds side faces along its closed outline. Discs are turned into polygons and take the same path.
 * All of it consults the one shared set of terrain functions.
 */
#include "elements/plants/ground_3d.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/polyline_draping.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"

namespace {

/// The side face of a piece rising by H from the ground (the terrain's, when there is one).
void BocniStena(tPlatno& Kde, double x1, double y1, double x2, double y2, double H) {
    double h1 = 0, h2 = 0;
    if (Kde.AktTeren) {
        // With a terrain active, a missing height function or an end outside the terrain drops the
        // face instead of drawing it from height 0.
        const auto& vyska = TerenPlochy3D().ZjistiVysku;
        if (!vyska || !vyska(Kde, x1, y1, h1) || !vyska(Kde, x2, y2, h2)) return;
    }
    // The corners run bottom, top, top, bottom. Each end adds H to its own ground height, so the
    // top edge follows the slope.
    const TVector3f v[4] = {{float(x1), float(h1), float(-y1)},
                            {float(x1), float(h1 + H), float(-y1)},
                            {float(x2), float(h2 + H), float(-y2)},
                            {float(x2), float(h2), float(-y2)}};
    DrawFace3f(Kde, 4, v, false);
}

}  // namespace

tTerenPlochy3D& TerenPlochy3D() {
    static tTerenPlochy3D t;
    return t;
}

void DrawGroundAreaGL(tPlatno& Kde, tmglDynAxyz_D& aBuffer, double aVyska) {
    TexGenGround(1, 0, 1, 0);
    const int32_t n = aBuffer.PocetBodu();
    if (Kde.AktTeren && TerenPlochy3D().PridejPlochuNaTeren_GL) {
        TerenPlochy3D().PridejPlochuNaTeren_GL(Kde, aBuffer, aVyska);
    } else {
        TVector3d* b = aBuffer.Body();
        for (int32_t i = 0; i < n; ++i) b[i].Y = aVyska;
        DrawTessPolygon(Kde, aBuffer, TVector3f{0, 1, 0}, nullptr, 0, false, nullptr, nullptr, nullptr);
    }
    // A negative height still gets walls; only exactly 0 or fewer than three points stops here.
    if (aVyska == 0 || n < 3) return;
    std::vector<tBod> obrys;
    obrys.reserve(size_t(n) + 1);
    // The buffer holds GL z, so the sign is turned back to plan y. Repeating the first point below
    // closes the wall.
    for (int32_t i = 0; i < n; ++i) obrys.push_back(tBod{aBuffer.Body()[i].X, -aBuffer.Body()[i].Z});
    obrys.push_back(obrys.front());
    DrawGroundWallGL(Kde, int32_t(obrys.size()), obrys.data(), aVyska);
}

uint32_t SeedOfPosition(double x, double y, double aUhel) {
    const double p = (x + y + aUhel) / 3;
    uint64_t b = 0;
    // The seed depends on the last bits of the mean, so even reordering the additions above could
    // change the patterns of existing drawings.
    std::memcpy(&b, &p, sizeof b);
    return uint32_t(b & 0xFFFFFFFFu);
}

tNadTerenemGL::tNadTerenemGL(double aVyska) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(0, aVyska, 0);
}

tNadTerenemGL::~tNadTerenemGL() {
    EnableTexturing(false);
    // The mode is set again because drawing in between may have selected another matrix stack, and
    // the pop must match the constructor's push.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void OrientGroundBufferUp(tmglDynAxyz_D& aBuffer) {
    TVector3d* b = aBuffer.Body();
    const int32_t n = aBuffer.PocetBodu();
    double plocha = 0;
    for (int32_t i = 0; i < n; ++i) {
        const TVector3d& a = b[i];
        const TVector3d& c = b[(i + 1) % n];
        // Sums twice the signed plan area: (0,0), (1,0), (0,1) gives +1, which is anticlockwise,
        // so the points are reversed.
        plocha += a.X * (-c.Z) - c.X * (-a.Z);
    }
    if (plocha > 0) std::reverse(b, b + n);
}

void DrawGroundWallGL(tPlatno& Kde, int32_t n, const tBod* aBody, double H) {
    if (n < 2) return;
    DrapePolylineOnTerrain(
        Kde, n, aBody,
        [&Kde, H](const tDrapedPiece& p, void*) {
            TexGenWall(p.x2 - p.x1, p.y2 - p.y1, 1, 0);
            BocniStena(Kde, p.x1, p.y1, p.x2, p.y2, H);
        },
        nullptr);
}

void DrawGroundDiscGL(tPlatno& Kde, double x, double y, double aVyska, double r) {
    if (aVyska <= 0) return;
    const int n = r > 0.5 ? 32 : 16;
    tmglDynAxyz_D b;
    // Counting k down lays the points clockwise in the plan, the direction OrientGroundBufferUp
    // leaves alone.
    for (int k = n - 1; k >= 0; --k) {
        const double t = double(k) / n * 2 * M_PI;
        b.PridejXYZ(x + r * std::cos(t), y + r * std::sin(t), 0);
    }
    DrawGroundAreaGL(Kde, b, aVyska);
}

void PrepareMulchMaterialGL(tPlatno& Kde, const tMaterial* aMaterial) {
    PrepareGlColourMode(Kde, 0, false);
    if (aMaterial) {
        aMaterial->mglPriprav(Kde);
        return;
    }
    tMaterial m;
    m.SetTextInt(74);
    m.mglPriprav(Kde);
}
