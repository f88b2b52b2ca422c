#pragma once
// A plan polyline cut into the pieces that lie over one terrain triangle, so
// that each piece can be drawn on that triangle's plane, and the same over
// every triangle of the terrain a drawing target has.
#include <cstdint>
#include <functional>

#include "core/shared_types.h"

class tPlatno;
class tTeren;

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

/// The triangles of a terrain as the draping walks them; the terrain model
/// installs it. Without it a terrain has no triangles.
class iTrojuhelnikyTerenu {
public:
    virtual ~iTrojuhelnikyTerenu() = default;
    /// Calls f with the plan corners of every triangle of the terrain's
    /// sorted triangle list, in that order.
    virtual void TrojuhelnikySerazene(tTeren& aTeren, const std::function<void(const tBod troj[3])>& f) {}
};
iTrojuhelnikyTerenu& TrojuhelnikyTerenu();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujTrojuhelnikyTerenu(iTrojuhelnikyTerenu* aSluzba);

/// With a terrain on the target (AktTeren): the polyline cut over every
/// triangle of it. Without one every segment goes to callback whole, both
/// ends flagged as polyline points.
void DrapePolylineOnTerrain(tPlatno& Kde, int32_t n, const tBod* body, const tDrapedPieceCallback& callback,
                            void* data);
