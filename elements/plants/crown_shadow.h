#pragma once
// The shadow of a simple 3D crown on the ground. The crown's body is a
// solid of revolution of rings around the axis; when its profile is convex
// the body is convex, and what it covers when squeezed flat along the sun's
// rays is exactly the convex outline of its flattened vertices. The shadow
// mask needs only that outline (some dozens of the body's own vertices)
// instead of the hundreds of triangles of the body, and the outline depends
// only on the body and the direction of the rays, not on the view. A trunk
// goes into the mask as its side, like its body, but with the other shadows
// in one draw.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vectors_matrices.h"

/// The vertices of ring k of the crown's profile with n slices around the
/// axis: n + 1 of them, the last repeating the first.
void BodyPrstenceKoruny(const std::vector<TVector3f>& aProfil, size_t k, int n, std::vector<TVector3f>& aBody);

/// The direction that the upper left 3 x 3 part of a column-major 4 x 4
/// matrix squeezes to nothing (a flattening onto a plane along the light's
/// rays), of length 1; false when the matrix flattens nothing.
bool SmerZplosteni(const double aMatice[16], TVector3d& aSmer);

/// The outline of what the crown body of the profile (its top and bottom on
/// the axis) with n slices covers when squeezed along aSmer: some of the
/// body's vertices in order around it, so that a fan of them covers the same
/// as the squeezed body. Empty when the body is not convex or has no rings,
/// or the direction is zero.
std::vector<TVector3f> ObrysStinuKoruny(const std::vector<TVector3f>& aProfil, int n, const TVector3d& aSmer);

/// Triangles over the vertices of a mesh, three indices each.
struct tSitStinu {
    std::vector<TVector3f> Body;
    std::vector<uint32_t> Trojuhelniky;
    bool Prazdna() const { return Trojuhelniky.empty(); }
};

/// The outline as the triangles of a fan from its first vertex.
tSitStinu VejirObrysu(std::vector<TVector3f> aObrys);

/// The pixels of a viewport: its lower left corner and size in window coordinates.
struct tOknoPixelu {
    int X = 0, Y = 0, Sirka = 0, Vyska = 0;
};

/// The corners of a convex outline in window coordinates that its fill needs
/// on the viewport's pixels, their indices in order into aVybrane. A fill
/// sets the pixels whose centres it covers; a corner goes when the triangle
/// it makes with the corners kept beside it holds no centre of the viewport
/// to well above the rasteriser's rounding, so the fill of the corners kept
/// sets the same pixels. Only a triangle a few rows high is looked into: a
/// far shadow seen flat loses most of its corners, a near one keeps them.
/// The first corner stays; none goes from an outline of fewer than four.
void RohyNaPixelech(const std::vector<std::array<double, 2>>& aRohy, const tOknoPixelu& aOkno,
                    std::vector<uint32_t>& aVybrane);

/// The side of a trunk as its body has it: an open cylinder of radius r and
/// n slices standing on the origin up to the length, its triangles turned
/// counter-clockwise to the outside.
tSitStinu PlastKmene(double r, double aDelka, int n);
