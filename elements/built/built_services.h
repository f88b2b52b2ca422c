#pragma once
// Drawing helpers the built elements share: outlines collected into point
// buffers and drawn as one polyline. Their hatching goes through the
// document's area hatching (document/area_hatching.h).
#include <cstdint>
#include <vector>

#include "core/shared_types.h"

class tPlatno;
class tUniCanvas;

/// Draws the points as one polyline on the canvas.
void KresliLomenou(tUniCanvas& aCanvas, const tVectorD2* aBody, int32_t aPocet);

/// The 2D point buffer an outline is collected in: appends a point unless it
/// equals the last one.
void PridejBodObrysu(std::vector<tVectorD2>& aBuffer, double x, double y);
/// Segment routine of WalkPolyline that appends both ends to the
/// std::vector<tVectorD2> given as Ctx (repeats skipped).
void LineSegmentToOutline(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);

class tMaterial;
class tmglDynAxyz_D;

/// The plan outline into a 3D buffer in the ground plane (plan y becomes
/// -z), at the buffer's default height.
void ObrysDoBufferu3D(const std::vector<tVectorD2>& aObrys, tmglDynAxyz_D& aBuffer);
/// A ground surface of the built elements in the 3D views: drawn in the
/// surfaces' pass when flat (aVyska 0 or less), in the bodies' and shadows'
/// passes when raised. True when this pass draws it.
bool KresliSePovrch3D(const tPlatno& Kde, double aVyska);
/// The material with ground texture coordinates along (dx, dy), the buffer
/// laid as a ground area raised by aVyska (flat on the ground for 0 or
/// less), texturing off at the end, also on failure.
void KresliPlochuZeme3D(tPlatno& Kde, const tMaterial* aMaterial, tmglDynAxyz_D& aBuffer, double aVyska, double dx,
                        double dy);
