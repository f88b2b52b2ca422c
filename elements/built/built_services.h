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
