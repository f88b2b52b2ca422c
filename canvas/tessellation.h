#pragma once
// Concave outlines and outlines with holes turned into OpenGL triangles by
// the GLU tessellator: the drawing routines with their winding rules and
// optional vertex and combine callbacks, the store of the vertices the
// tessellator creates where edges cross, the callbacks that put every vertex
// on the plane of a terrain triangle, the part of a surface over one terrain
// triangle, and the list of surface blocks a terrain triangle keeps.
// Contours are OpenGL points (plan y is -Z); main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "canvas/point_buffers.h"
#include "core/shared_types.h"
#include "core/vectors_matrices.h"

class tPlatno;

/// The vertex callback with polygon data: vertex is the vertex's data (a
/// TVector3d of a contour or of the combine store), data the polygon data.
using tTessVertexCallback = void (*)(void* vertex, void* data);
/// The combine callback with polygon data: the new vertex's coordinates,
/// the four vertices it lies between and their weights; it stores the new
/// vertex's data in *out.
using tTessCombineCallback = void (*)(const double coords[3], void* vertexData[4], const float weight[4], void** out,
                                      void* data);

/// Vertices created by the combine callbacks during one tessellation. It is
/// emptied when the next tessellation starts, so a created vertex stays
/// valid until then.
const std::deque<TVector3d>& TessCombineVertices();
/// A new vertex in the combine store.
TVector3d* NewTessCombineVertex(double x, double y, double z);

/// The default combine callback: the coordinates as a new vertex of the store.
void TessCombineDefault(const double coords[3], void* vertexData[4], const float weight[4], void** out);

/// Tessellates and draws obrys with the pocetDer holes of diry (null holes
/// are skipped) under the winding rule abs-geq-two or odd. Without a vertex
/// callback each vertex goes to glVertex3dv; without a combine callback to
/// TessCombineDefault. In the wire-outline mode of the target only the
/// outer edges of the triangles are drawn. Points that are not numbers are
/// left out.
void DrawTessPolygon(const tPlatno& Kde, const tmglDynAxyz_D& obrys, const TVector3f& normala,
                     const tmglDynAxyz_D* const* diry, int32_t pocetDer, bool absGeqTwo,
                     tTessVertexCallback vertexCallback, tTessCombineCallback combineCallback, void* data);
/// The same with a list of holes, the winding rule abs-geq-two or positive,
/// and back-face culling off for the face when oboustranna.
void DrawTessPolygonWithHoles(const tPlatno& Kde, const tmglDynAxyz_D& obrys, const TVector3f& normala,
                              const tMglDynAxyz_D_List* diry, bool oboustranna, bool absGeqTwo,
                              tTessVertexCallback vertexCallback, tTessCombineCallback combineCallback, void* data);

/// Winding rules of TessellateTriangles.
enum class tTessWinding : uint8_t { Odd, Positive, AbsGeqTwo };
/// The triangles of the outline with its holes, three points each, without
/// OpenGL: what the drawing routines draw, for measuring and exports. The
/// combine store holds the created vertices as for a drawing.
void TessellateTriangles(const tmglDynAxyz_D& obrys, const tmglDynAxyz_D* const* diry, int32_t pocetDer,
                         tTessWinding winding, std::vector<TVector3d>& triangles);

/// The plane A x + B y + C h + D = 0 (plan x, y, height h) of a terrain
/// triangle, and E a height added to every vertex; the polygon data of the
/// plane callbacks.
struct tTessRovina {
    double A = 0, B = 0, C = 1, D = 0;
    double E = 0;
    /// The height over the OpenGL point (X, Z): plan y is -Z. A vertical
    /// plane (C = 0) gives E.
    double Vyska(double X, double Z) const { return C == 0 ? E : (-A * X + B * Z - D) / C + E; }
};
/// Emits the vertex's X and Z at the height of the plane (data a tTessRovina).
void TessVertexOnPlane(void* vertex, void* data);
/// Creates the vertex in the store at the plane's height.
void TessCombineOnPlane(const double coords[3], void* vertexData[4], const float weight[4], void** out, void* data);

/// Draws the part of the outline obrys (with its pocetDer holes) that lies
/// over the terrain triangle trojuhelnik (plan points) on the triangle's
/// plane rovina (A, B, C, D) raised by vyska.
void DrawSurfaceOnTerrainTriangle(const tPlatno& Kde, const tmglDynAxyz_D& obrys, const TVector3f& normala,
                                  const tBod trojuhelnik[3], const tTessRovina& rovina, double vyska,
                                  const tmglDynAxyz_D* const* diry, int32_t pocetDer);

/// The surface blocks a terrain triangle keeps (each record owns one block
/// of memory); the terrain clears the list whenever the triangle's plane is
/// recomputed.
class tPlochyNaTrojuhelniku {
public:
    /// A new block of the given size, zero-filled, owned by the list.
    void* Pridej(size_t velikost);
    int32_t Count() const { return int32_t(fBloky.size()); }
    void* Blok(int32_t i) const { return fBloky.at(size_t(i)).data.get(); }
    size_t Velikost(int32_t i) const { return fBloky.at(size_t(i)).velikost; }
    /// Frees every block and record.
    void Clear() { fBloky.clear(); }

private:
    struct tBlok {
        std::unique_ptr<uint8_t[]> data;
        size_t velikost = 0;
    };
    std::vector<tBlok> fBloky;
};
