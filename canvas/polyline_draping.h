#pragma once
// A plan polyline cut into the pieces that lie over one terrain triangle, so
// that each piece can be drawn on that triangle's plane.
#include <cstdint>
#include <functional>

#include "core/shared_types.h"

/// One piece of a polyline over a triangle: its ends, the index of the
/// segment it comes from, and whether each end is a point of the polyline
/// (true) or a point where a triangle edge cut it (false).
struct tDrapedPiece {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t segment = 0;
    bool startIsPoint = false;
    bool endIsPoint = false;
};

using tDrapedPieceCallback = std::function<void(const tDrapedPiece& piece, void* data)>;

/// Hands every segment's part inside the triangle (either orientation) to
/// callback; nothing for fewer than two points or without a callback.
void ClipPolylineToTriangle(int32_t n, const tBod* body, const tBod trojuhelnik[3],
                            const tDrapedPieceCallback& callback, void* data);
