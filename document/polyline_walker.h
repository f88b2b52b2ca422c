#pragma once
// The one walker that turns an element line of vertices (with curve points)
// into straight segments, for drawing, hatching, hit tests, area and length;
// the parallel offset of a vertex line; and the accumulators the walker
// feeds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "canvas/curve_flattening.h"
#include "core/bounding_boxes.h"
#include "core/shared_types.h"

class tPlatno;

/// Walks Count vertices as straight segments in plan coordinates: every point
/// is turned by Angle and moved by (dx, dy); curve points (kind not 0) are
/// flattened with the tolerance (a squared distance; 0 or less takes the
/// target's fine or coarse tolerance, or 0.0001 without a target). A closed
/// line (Kind bit 8, more than 2 points) starts with its closing segment.
/// Offset and Reverse walk the parallel offset line instead.
void WalkPolyline(tPlatno* Kde, void* Ctx, int FirstIndex, double dx, double dy, double Angle, int Count,
                  const tVrchol* Points, int Kind, double Offset, bool Reverse, bool Fine,
                  tSegmentCallback Callback, double Tolerance);

/// How far the area a walk of lines sums (tVypocetPlochy, no turn or move)
/// can lie from the sum of the same walk with every curve taken as its bare
/// chord, whatever the tolerance: Dolni (0 or less) and Horni (0 or more)
/// added up over the curves of the lines given to PridejTetivyAMezePlochy;
/// Meritko the largest coordinate they hold (for the rounding).
struct tMezePlochyKrivek {
    double Dolni = 0, Horni = 0, Meritko = 0;
};
struct tVypocetPlochy;
/// Adds the curves of a vertex line (as WalkPolyline walks it) to the
/// bounds and, on the same walk, its pieces with every curve as its bare
/// chord to aTetivy: to the last bit the sum WalkPolyline with an infinite
/// tolerance (no turn or move) gives, without a call per piece.
void PridejTetivyAMezePlochy(int Count, const tVrchol* Points, int Kind, tVypocetPlochy& aTetivy,
                             tMezePlochyKrivek& aMeze);

/// A copy of the line moved by Dist to its left (negative: right), reversed
/// when asked. A vertex where the line turns back on itself stays in place.
std::vector<tVrchol> OffsetPolyline(const tVrchol* Points, int Count, int Kind, double Dist, bool Reverse);

/// The box of plan points gathered in double precision (points that are
/// not finite left out, as the measuring canvas leaves them out).
struct tRozsahBodu {
    double x1 = INFINITY, y1 = INFINITY, x2 = -INFINITY, y2 = -INFINITY;
    void Pridej(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
    bool Prazdny() const { return !(x1 <= x2); }
    /// The box grown by aOkraj to every side, rounded outwards to floats.
    tBoundingBox Ramec(double aOkraj) const;
};

/// Every vertex OffsetPolyline gives for the line and the vertex it comes
/// from, passed to aBod (x, y) in the line's coordinates: the mitres found
/// from the sides' directions without angles, within two millionths of Dist of
/// OffsetPolyline's (a corner at the limit where OffsetPolyline leaves a
/// vertex in place passes its mitre as well). Whatever a walk of the offset
/// line gives, its curves included, lies within the box of these points.
template <class tBodFn>
void ProjdiVrcholyPosunu(const tVrchol* Points, int Count, int Kind, double Dist, tBodFn&& aBod);

/// Moves the first and/or the last vertex outwards by Dist along the line.
void ExtendPolylineEnds(tVrchol* Points, int Count, double Dist, bool First, bool Last);

/// A + (B - A) t per coordinate.
tBod InterpolatePoint(const tBod& A, const tBod& B, double t);

/// Nearest segment to a probe point.
struct tHledaniMinVzdalenosti {
    tPlatno* Kde = nullptr;
    double x = 0, y = 0;     ///< the probe point
    int16_t Cara = -1;       ///< line of the best segment
    int16_t AktCara = -1;    ///< the line being walked (set by the caller)
    int32_t Bod = 0;         ///< index passed with the best segment
    double Delka = 1e20;     ///< best distance (not squared)

    void INIT(tPlatno* aKde, double aX, double aY);
    void HANDLELINE(double x1, double y1, double x2, double y2, int poradi);
};

/// Signed area of the ring the segments make (negative counter-clockwise).
struct tVypocetPlochy {
    bool zacal = false, uzavren = false;
    double plocha = 0;
    double lx = 0, ly = 0;
    double PrvniX = 0, PrvniY = 0;

    void HANDLELINE(double x1, double y1, double x2, double y2);
    void UZAVRI();
    double DEJPLOCHU();
};

/// Length of the segments, the gaps between them and the closing segment.
struct tVypocetDelky {
    double delka = 0;
    bool zacal = false, uzavren = false;
    double lx = 0, ly = 0;
    double PrvniX = 0, PrvniY = 0;
    bool Neuzavirat = false;  ///< leave out the closing segment

    void HANDLELINE(double x1, double y1, double x2, double y2);
    void UZAVRI();
    double DEJDELKU();
};

// Segment callbacks (Ctx is the accumulator, or unused).
/// Draws the segment with the canvas Line.
void LineSegmentToCanvas(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);
/// Ctx: tHledaniMinVzdalenosti.
void LineSegmentToNearest(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);
/// Ctx: tVypocetPlochy.
void LineSegmentToArea(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);
/// Ctx: tVypocetDelky.
void LineSegmentToLength(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);
/// Ctx: std::vector<tBodFlt>; appends both end points.
void LineSegmentToBuffer(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);
/// Ctx: tmglDynAxyz_D; appends both end points in the ground plane
/// (LineToXZ: at the buffer's default height, plan y negated).
void LineSegmentToBufferXZ(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);

// ---- template definitions ----

namespace polyline_walker_detail {
/// The unit direction of (dx, dy) as OffsetPolyline's angles give it: no
/// length points down.
inline tBod Smer(double dx, double dy) {
    if (dx == 0) return {0, dy > 0 ? 1.0 : -1.0};
    const double d = std::sqrt(dx * dx + dy * dy);
    return {dx / d, dy / d};
}
}  // namespace polyline_walker_detail

template <class tBodFn>
void ProjdiVrcholyPosunu(const tVrchol* Points, int Count, int Kind, double Dist, tBodFn&& aBod) {
    using polyline_walker_detail::Smer;
    if (Count <= 0 || !Points) return;
    if (Dist == 0) {
        for (int k = 0; k < Count; ++k) aBod(Points[k].xx, Points[k].yy);
        return;
    }
    const bool closed = (Kind & 8) != 0;
    // before the first vertex: the last one of a closed line, else the
    // second mirrored through the first
    double px, py;
    if (closed) {
        px = Points[Count - 1].xx;
        py = Points[Count - 1].yy;
    } else if (Count > 1) {
        px = 2 * Points[0].xx - Points[1].xx;
        py = 2 * Points[0].yy - Points[1].yy;
    } else {
        px = Points[0].xx;
        py = Points[0].yy;
    }
    tBod dovnitr = Smer(Points[0].xx - px, Points[0].yy - py);
    for (int k = 0; k < Count; ++k) {
        const tVrchol& P = Points[k];
        double nx, ny;
        if (k + 1 < Count) {
            nx = Points[k + 1].xx;
            ny = Points[k + 1].yy;
        } else if (closed) {
            nx = Points[0].xx;
            ny = Points[0].yy;
        } else {
            const tVrchol& Q = k > 0 ? Points[k - 1] : P;
            nx = 2 * P.xx - Q.xx;
            ny = 2 * P.yy - Q.yy;
        }
        const tBod ven = Smer(nx - P.xx, ny - P.yy);
        aBod(P.xx, P.yy);
        // The mitre lies along the bisector, Dist over the cosine of half the
        // turn away: Dist (-sy, sx) / (1 + cos turn) with s the directions'
        // sum. OffsetPolyline keeps the vertex where that cosine of half the
        // turn is below 0.05 (its square below 0.0025).
        const double sx = dovnitr.xx + ven.xx, sy = dovnitr.yy + ven.yy;
        const double jednaPlusCos = 1 + dovnitr.xx * ven.xx + dovnitr.yy * ven.yy;
        if (jednaPlusCos / 2 >= 0.0025 * (1 - 1e-6))
            aBod(P.xx - Dist * sy / jednaPlusCos, P.yy + Dist * sx / jednaPlusCos);
        dovnitr = ven;
    }
}
