/*
 * Feeds an outline and its holes to the GLU tessellator and either issues the triangles as OpenGL
 * calls or collects their points in a vector. Both ways start in NovyTess, register callbacks and
 * end in Polygon, during which GLU hands the vertices back. GLU keeps pointers to the contour
 * points, so the contours must stay alive and unchanged until Polygon returns. Vertices made at
 * edge crossings live in the shared gVytvorene, which each new tessellation empties, so none may
 * start inside another's callbacks.
 */
#include "canvas/tessellation.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QScopeGuard>
#include <cmath>
#include <cstring>

#include "canvas/drawing_target.h"

namespace {

// A deque, because adding at its end leaves the earlier vertices where they are; GLU holds
// pointers to them until the polygon ends, and a growing vector would move them.
std::deque<TVector3d> gVytvorene;

struct tZrusTess {
    void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};
using tTess = std::unique_ptr<GLUtesselator, tZrusTess>;

// The cast drops the callback's signature, so the compiler no longer checks it: the function must
// fit the GLU_TESS constant it is registered under, and the _DATA constants pass one more
// argument, the polygon data.
template <class F>
_GLUfuncptr Glu(F* f) {
    return reinterpret_cast<_GLUfuncptr>(f);
}

// With the outline counted as 1, Odd cuts a hole whichever way it runs (1 + 1 = 2 or 1 - 1 = 0),
// Positive cuts only one that runs against the outline, and AbsGeqTwo keeps only areas whose count
// reaches 2 or -2.
GLdouble Pravidlo(tTessWinding w) {
    switch (w) {
        case tTessWinding::Odd: return GLU_TESS_WINDING_ODD;
        case tTessWinding::Positive: return GLU_TESS_WINDING_POSITIVE;
        case tTessWinding::AbsGeqTwo: return GLU_TESS_WINDING_ABS_GEQ_TWO;
    }
    return GLU_TESS_WINDING_ODD;
}

/// A fresh tessellator with its winding rule; the store emptied first, so
/// what the last tessellation created is freed.
tTess NovyTess(tTessWinding w) {
    gVytvorene.clear();
    tTess t(gluNewTess());
    if (t) gluTessProperty(t.get(), GLU_TESS_WINDING_RULE, Pravidlo(w));
    return t;
}

/// One contour from its last point to its first; each point's own memory
/// is both its coordinates and its vertex data. A point that is not a
/// number would break the sweep's ordering, so it is left out.
void Kontura(GLUtesselator* t, const tmglDynAxyz_D& c) {
    auto* p = const_cast<TVector3d*>(c.Body());
    gluTessBeginContour(t);
    for (int32_t i = c.PocetBodu() - 1; i >= 0; --i)
        if (std::isfinite(p[i].X) && std::isfinite(p[i].Y) && std::isfinite(p[i].Z)) gluTessVertex(t, &p[i].X, &p[i]);
    gluTessEndContour(t);
}

/// The holes of either form, as one sequence.
struct tDiry {
    const tmglDynAxyz_D* const* pole = nullptr;
    int32_t pocet = 0;
    const tMglDynAxyz_D_List* seznam = nullptr;
};

void Polygon(GLUtesselator* t, void* data, const tmglDynAxyz_D& obrys, const tDiry& diry) {
    gluTessBeginPolygon(t, data);
    Kontura(t, obrys);
    if (diry.pole)
        for (int32_t i = 0; i < diry.pocet; ++i)
            if (diry.pole[i]) Kontura(t, *diry.pole[i]);
    if (diry.seznam)
        for (const auto& d : *diry.seznam)
            if (d) Kontura(t, *d);
    gluTessEndPolygon(t);
}

void Kresli(const tPlatno& Kde, const tmglDynAxyz_D& obrys, const TVector3f& normala, const tDiry& diry, tTessWinding winding,
            tTessVertexCallback vertexCallback, tTessCombineCallback combineCallback, void* data) {
    tTess t = NovyTess(winding);
    if (!t) return;
    GLUtesselator* tess = t.get();
    gluTessCallback(tess, GLU_TESS_BEGIN, Glu(&glBegin));
    gluTessCallback(tess, GLU_TESS_END, Glu(&glEnd));
    if (vertexCallback)
        gluTessCallback(tess, GLU_TESS_VERTEX_DATA, Glu(vertexCallback));
    else
        gluTessCallback(tess, GLU_TESS_VERTEX, Glu(&glVertex3dv));
    // GLU needs a combine callback wherever edges cross; without one it reports an error and the
    // polygon is not drawn.
    if (combineCallback)
        gluTessCallback(tess, GLU_TESS_COMBINE_DATA, Glu(combineCallback));
    else
        gluTessCallback(tess, GLU_TESS_COMBINE, Glu(&TessCombineDefault));
    const bool obrysy = Kde.Dratene3D_obrysy;
    // the edge flags leave only the outline of the triangles visible
    if (obrysy) gluTessCallback(tess, GLU_TESS_EDGE_FLAG, Glu(&glEdgeFlag));
    // The edge flag is OpenGL state that outlasts glEnd, so a last GL_FALSE would hide edges of
    // polygons drawn later.
    const auto zpet = qScopeGuard([obrysy] {
        if (obrysy) glEdgeFlag(GL_TRUE);
    });
    glNormal3f(normala.X, normala.Y, normala.Z);
    Polygon(tess, data, obrys, diry);
}

void SbirejVrchol(void* vertex, void* data) {
    static_cast<std::vector<TVector3d>*>(data)->push_back(*static_cast<const TVector3d*>(vertex));
}
void ZadnyZacatek(GLenum, void*) {}
void ZadnyKonec(void*) {}
// Empty, yet it matters: without it SbirejVrchol would also get strips and fans, whose points do
// not come three to a triangle.
void ZadnyPriznak(GLboolean, void*) {}

}  // namespace

const std::deque<TVector3d>& TessCombineVertices() { return gVytvorene; }

TVector3d* NewTessCombineVertex(double x, double y, double z) { return &gVytvorene.emplace_back(TVector3d{x, y, z}); }

void TessCombineDefault(const double coords[3], void* [4], const float[4], void** out) {
    *out = NewTessCombineVertex(coords[0], coords[1], coords[2]);
}

void DrawTessPolygon(const tPlatno& Kde, const tmglDynAxyz_D& obrys, const TVector3f& normala,
                     const tmglDynAxyz_D* const* diry, int32_t pocetDer, bool absGeqTwo,
                     tTessVertexCallback vertexCallback, tTessCombineCallback combineCallback, void* data) {
    Kresli(Kde, obrys, normala, tDiry{diry, pocetDer, nullptr}, absGeqTwo ? tTessWinding::AbsGeqTwo : tTessWinding::Odd,
           vertexCallback, combineCallback, data);
}

void DrawTessPolygonWithHoles(const tPlatno& Kde, const tmglDynAxyz_D& obrys, const TVector3f& normala,
                              const tMglDynAxyz_D_List* diry, bool oboustranna, bool absGeqTwo,
                              tTessVertexCallback vertexCallback, tTessCombineCallback combineCallback, void* data) {
    glPushAttrib(GL_POLYGON_BIT);
    const auto zpet = qScopeGuard([] { glPopAttrib(); });
    if (oboustranna) glDisable(GL_CULL_FACE);
    // Without absGeqTwo the rule is Positive, not Odd as in DrawTessPolygon: a hole running the
    // same way as the outline counts 2 and is filled here.
    Kresli(Kde, obrys, normala, tDiry{nullptr, 0, diry}, absGeqTwo ? tTessWinding::AbsGeqTwo : tTessWinding::Positive,
           vertexCallback, combineCallback, data);
}

void TessellateTriangles(const tmglDynAxyz_D& obrys, const tmglDynAxyz_D* const* diry, int32_t pocetDer,
                         tTessWinding winding, std::vector<TVector3d>& triangles) {
    triangles.clear();
    tTess t = NovyTess(winding);
    if (!t) return;
    GLUtesselator* tess = t.get();
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, Glu(&ZadnyZacatek));
    gluTessCallback(tess, GLU_TESS_END_DATA, Glu(&ZadnyKonec));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, Glu(&SbirejVrchol));
    gluTessCallback(tess, GLU_TESS_COMBINE, Glu(&TessCombineDefault));
    // with an edge flag callback the tessellator gives separate triangles only
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, Glu(&ZadnyPriznak));
    Polygon(tess, &triangles, obrys, tDiry{diry, pocetDer, nullptr});
    // Drops an incomplete last triangle: 7 points become 7 / 3 * 3 = 6.
    triangles.resize(triangles.size() / 3 * 3);
}

void TessVertexOnPlane(void* vertex, void* data) {
    const auto* v = static_cast<const TVector3d*>(vertex);
    const auto* r = static_cast<const tTessRovina*>(data);
    glVertex3d(v->X, r->Vyska(v->X, v->Z), v->Z);
}

void TessCombineOnPlane(const double coords[3], void* [4], const float[4], void** out, void* data) {
    const auto* r = static_cast<const tTessRovina*>(data);
    *out = NewTessCombineVertex(coords[0], r->Vyska(coords[0], coords[2]), coords[2]);
}

void DrawSurfaceOnTerrainTriangle(const tPlatno& Kde, const tmglDynAxyz_D& obrys, const TVector3f& normala,
                                  const tBod trojuhelnik[3], const tTessRovina& rovina, double vyska,
                                  const tmglDynAxyz_D* const* diry, int32_t pocetDer) {
    if (!trojuhelnik) return;
    tmglDynAxyz_D troj;
    for (int i = 2; i >= 0; --i) troj.LineToXYZ(trojuhelnik[i].xx, 0, trojuhelnik[i].yy);
    std::vector<const tmglDynAxyz_D*> kontury;
    if (diry && pocetDer > 0) kontury.assign(diry, diry + pocetDer);
    // The triangle goes in as one more hole contour. It and the outline must run the same way, or
    // they add up to 0 instead of 2; a hole running against them brings 2 down to 1 and is left
    // out.
    kontury.push_back(&troj);
    // A copy, so vyska takes the place of E without changing the caller's plane.
    tTessRovina r = rovina;
    r.E = vyska;
    // where the triangle and the outline overlap the winding number is 2
    DrawTessPolygon(Kde, obrys, normala, kontury.data(), int32_t(kontury.size()), true, &TessVertexOnPlane,
                    &TessCombineOnPlane, &r);
}

// The returned pointer stays good when the list grows, since only the owning pointers move, and
// ends with Clear. The block is freed as plain bytes, so no destructor of a record placed in it
// runs.
void* tPlochyNaTrojuhelniku::Pridej(size_t velikost) {
    tBlok b;
    b.data = std::make_unique<uint8_t[]>(velikost);  // value-initialised: zeros
    b.velikost = velikost;
    fBloky.push_back(std::move(b));
    return fBloky.back().data.get();
}
