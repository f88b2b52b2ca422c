#pragma once
// Plan polygons turned into faces for 3D: the decomposition of a clockwise
// polygon into convex fans (roof planes, tops), and the hip roof over an
// outline, one sloped plane per outline edge from its straight skeleton.
// Both hand every face to a callback; the OpenGL face callbacks for them
// follow.
#include <cstdint>
#include <functional>

#include "canvas/point_buffers.h"
#include "core/shared_types.h"
#include "core/vectors_matrices.h"

class tPlatno;

enum class tTrida3D : uint8_t { d3t_vec, d3t_teren };

/// Passed on to the face callback as it stands.
struct tPriznaky3D {
    int32_t n = 0;
    uint8_t s = 0;
    tTrida3D trida = tTrida3D::d3t_vec;
};

/// A convex face of count points; li of a point tells whether the edge to
/// the next point is an outline edge (false on a cut).
using tFanFaceCallback =
    std::function<void(tPlatno& Kde, int32_t count, tBod3D* points, tPriznaky3D priznaky, bool flag)>;

/// Splits the clockwise plan polygon of n points into convex fans, each cut
/// off at a reflex corner, and hands each fan and then the convex rest to
/// faceCallback. Points closer than 0.02 in x and y to the last kept one are
/// merged first. A polygon whose interior angles do not add up to those of a
/// clockwise polygon (counter-clockwise or self-crossing) gives nothing.
void TriangulatePolygon3D(tPlatno& Kde, int32_t n, const tBod3D* body, const tFanFaceCallback& faceCallback,
                          tPriznaky3D priznaky, bool flag);

/// One roof plane in OpenGL axes (plan y is -Z), its two-sidedness and its
/// normal.
using tRoofPlaneCallback =
    std::function<void(tPlatno& Kde, tmglDynAxyz_D& plane, bool oboustranna, const TVector3f& normal)>;

/// The hip roof over the clockwise plan polygon of n points: every outline
/// edge gives one plane from the edge up to the ridge, rising with the pitch
/// sklon (degrees) from the height zaklad at the eaves. Each plane starts
/// with its edge's first corner and ends with its second. With
/// mapovatTexturu the texture generation of each plane is set before its
/// callback runs, so that the texture runs along the eaves and up the slope.
void SkeletonRoofFaces(tPlatno& Kde, int32_t n, const tBod3D* body, double zaklad, double sklon,
                       const tRoofPlaneCallback& faceCallback, bool oboustranna, bool mapovatTexturu);

/// Whether a roof or a floor can stand over the closed plan ring of n
/// points: it encloses an area, and no two of its edges meet but neighbours
/// at their shared corner (no crossing, no touching, no edge folding back on
/// the last; a point repeated in a row counts once). A ring too large to
/// check within a fixed number of edge pairs counts as not simple.
bool JeJednoduchyObrys(int32_t n, const tBod3D* body);

/// A face callback for TriangulatePolygon3D: the fan in OpenGL axes, seen
/// from both sides when flag is set.
void RoofFanFace(tPlatno& Kde, int32_t count, tBod3D* points, tPriznaky3D priznaky, bool flag);
/// A face callback for SkeletonRoofFaces: the plane tessellated (it may be
/// concave) with the given normal, culling off when two-sided.
void RoofSkeletonFace(tPlatno& Kde, tmglDynAxyz_D& plane, bool oboustranna, const TVector3f& normal);
