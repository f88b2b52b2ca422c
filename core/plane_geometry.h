#pragma once
// Free functions on Double plan coordinates that every element, view and tool
// uses: rotations and angles, lines and circles as equations, intersections,
// distances and nearest points (the hit tests and snapping rest on them),
// fitting rectangles to an aspect ratio, clipping a segment, arc formulas and
// a few integer helpers. No state; outputs are written only where stated.
//
// Conventions:
// - y is up; a positive angle turns counter-clockwise: (x, y) turned by a is
//   (x cos a - y sin a, y cos a + x sin a). Angles are radians, except
//   AngleInArc and NormalizeAngleDeg (degrees).
// - The left of a directed line A->B is its counter-clockwise side; signed
//   distances and side tests are positive there. The line through A and B has
//   aa = y1 - y2, bb = x2 - x1, cc = x1 y2 - y1 x2.
// - Degenerate cases are reported through a Boolean or a sentinel:
//   kNotNear (1e10) for a point that is not near, kSearchStart (1e20) to start
//   minimum searches; lines are parallel when their determinant is within
//   kParallelEps of 0.
#include <array>
#include <cstdint>
#include <span>

#include "core/shared_types.h"

inline constexpr double kNotNear = 1e10;
inline constexpr double kSearchStart = 1e20;
inline constexpr double kParallelEps = 1e-5;

/// End-point flags of DistancePointToSegment.
inline constexpr int kSegmentStart = 1;
inline constexpr int kSegmentEnd = 2;
inline constexpr int kSegmentBothEnds = kSegmentStart | kSegmentEnd;

// ---------------------------------------------------------------------------
// Rotation and angles

/// Turns (x, y) about the origin; nothing for the angle exactly 0.
void RotatePoint(double& x, double& y, double angle);
/// Turns P about C; nothing for the angle exactly 0 or P exactly C.
void RotatePointAround(double cx, double cy, double& px, double& py, double angle);
/// Turns every point about C; nothing when |angle| <= 1e-8.
void RotatePointsAround(double cx, double cy, double angle, std::span<tVectorD2> points);
/// Corners (x1, y1), (x1, y2), (x2, y2), (x2, y1), each turned about C.
void RotatedRectCorners(double cx, double cy, double angle, double x1, double y1, double x2, double y2,
                        tDoublePoints4& corners);
/// (u, v) in the frame with origin O turned by the angle whose sine and
/// cosine are given, in plan coordinates.
void LocalToGlobalPoint(double ox, double oy, double u, double v, double sinA, double cosA, double& x, double& y);
/// (x, y) becomes (-y, x).
void RotateVector90(double& x, double& y);
/// Direction angle in [0, 2 pi); (0, 0) gives 3 pi / 2.
double VectorAngle(double dx, double dy);
/// VectorAngle of (dx, dy) and of (bx, by), the same numbers as the two
/// calls give, with one arc tangent when the second is the first negated.
void VectorAngles(double dx, double dy, double bx, double by, double& aAngle, double& aAngleB);
/// The angle between two vectors in [0, pi]; 0 for a null vector.
double AngleBetweenVectors(double ux, double uy, double wx, double wy);
/// The angle between two directions in [0, pi].
double AngleBetweenDirections(double a1, double a2);
/// True when the angle lies on the counter-clockwise arc from start to end
/// (all in degrees, reduced into [0, 360) first).
bool AngleInArc(double angle, double start, double end);
/// The angle reduced into [0, 2 pi).
double NormalizeAngleRad(double a);
/// The angle in degrees reduced into [0, 360).
double NormalizeAngleDeg(double a);
/// A direction along the bisector of two vectors (proportional to the sum of
/// their unit vectors); for opposite vectors (both components of the sum
/// within `opposite` of 0) u turned by -90 degrees.
void BisectorDirection(double ux, double uy, double wx, double wy, double& dx, double& dy, double opposite = 1e-5);
/// Projects P onto the line through B with the given direction angle.
bool ProjectPointOntoAngledLine(double bx, double by, double angle, double& px, double& py);
/// Moves P onto the ray from A through B keeping its distance from A; false
/// and P unchanged when A = B.
bool AlignPointToDirection(double ax, double ay, double bx, double by, double& px, double& py);

// ---------------------------------------------------------------------------
// Lines, planes and circles

void LineThroughTwoPoints(double x1, double y1, double x2, double y2, double& aa, double& bb, double& cc);
/// The line through P in the direction of the angle.
void LineThroughPointAtAngle(double px, double py, double angle, tPrimkaD& line);
/// The line of points equally far from the two points.
void PerpendicularBisector(double x1, double y1, double x2, double y2, tPrimkaD& line);
void CircleEquation(double cx, double cy, double r, tKruzniceD& circle);
/// The plane through three points; counter-clockwise seen from above gives
/// an upward normal (aa, bb, cc).
void PlaneFromThreePoints(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                          double z3, tRovinaD& plane);
/// The plane through the origin spanned by u and w.
void PlaneFromTwoVectors(double ux, double uy, double uz, double wx, double wy, double wz, tRovinaD& plane);
/// The point of the line through (x1, y1), (x2, y2) at x; false and (x1, y1)
/// for a vertical line.
bool LineYAtX(double x1, double y1, double x2, double y2, double x, double& px, double& py);
/// The point of the line at y; false and (x1, y1) for a horizontal line.
bool LineXAtY(double x1, double y1, double x2, double y2, double y, double& px, double& py);
/// The crossing of two lines; false (x, y untouched) when parallel.
bool IntersectLines(const tPrimkaD& L1, const tPrimkaD& L2, double& x, double& y);
/// The crossing of the lines through A1-B1 and A2-B2; false (nothing
/// written) when parallel (the sine of their angle within kParallelEps, or
/// a segment of no length). t1 and t2 (optional) are the parameters along the
/// two segments, 0 at A, 1 at B. In line mode every crossing counts, else only
/// one within both segments (end points included).
bool IntersectSegments(double ax1, double ay1, double bx1, double by1, double ax2, double ay2, double bx2,
                       double by2, double& x, double& y, double* t1, double* t2, bool lineMode);
/// The circle through three points; false (outputs untouched) for collinear
/// points.
bool CircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                              double& cy, double& r);
/// Crossings of a line and a circle; a found flag per point (a touching
/// point is the first one only). Points not found are left untouched.
void IntersectLineCircle(const tPrimkaD& line, const tKruzniceD& circle, double& x1, double& y1, bool& found1,
                         double& x2, double& y2, bool& found2);
/// Crossings of two circles; none for concentric circles.
void IntersectCircles(const tKruzniceD& c1, const tKruzniceD& c2, double& x1, double& y1, bool& found1, double& x2,
                      double& y2, bool& found2);

// ---------------------------------------------------------------------------
// Distances, sides and nearest points

double CrossProduct2D(double ax, double ay, double bx, double by);
/// (B - A) x (P - A): positive left of A->B, negative right, 0 on the line.
double PointSideOfLine(double ax, double ay, double bx, double by, double px, double py);
/// Positive left of A->B; 0 when A = B.
double SignedDistancePointToLine(double px, double py, double ax, double ay, double bx, double by);
/// Note the order: the line first, then the point. 0 when A = B.
double DistancePointToLine(double ax, double ay, double bx, double by, double px, double py);
/// 0 when aa = bb = 0.
double SignedDistancePointToLineEquation(double px, double py, double aa, double bb, double cc);
double DistancePointToLineEquation(double px, double py, double aa, double bb, double cc);
/// The signed perpendicular distance (positive on the left) when the foot
/// falls within the segment; otherwise the distance to the nearer end point
/// allowed by the flags (kSegmentStart, kSegmentEnd); kNotNear with no flag.
double DistancePointToSegment(double x1, double y1, double x2, double y2, double px, double py, int flags);
/// The smallest distance from the segments of the polyline (closed adds the
/// last-to-first segment); kNotNear for no points.
double DistancePointToPolyline(const tArrayOfDoublePoint& points, double px, double py, bool closed);
/// 0 for crossing segments, else the smallest end-point distance.
double DistanceSegmentToSegment(double ax1, double ay1, double bx1, double by1, double ax2, double ay2, double bx2,
                                double by2);
/// The distance from the outline of the box (0, 0)-(w, h).
double DistancePointToBoxOutline(double w, double h, double px, double py);
double DistancePointToRectOutline(double x1, double y1, double x2, double y2, double px, double py);
/// True inside or on the border of a counter-clockwise triangle.
bool PointInTriangle(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3);
/// PointInTriangle for many points of one triangle: its side lines are
/// worked out once, and every answer is the one PointInTriangle gives.
class tTrojuhelnikBodu {
public:
    tTrojuhelnikBodu(double x1, double y1, double x2, double y2, double x3, double y3);
    bool Obsahuje(double px, double py) const;

private:
    struct tStrana {
        double aa, bb, cc, n;  ///< the line and the length of its normal
        bool zadna;            ///< aa = bb = 0: the distance counts as 0
    };
    std::array<tStrana, 3> fStrany;
};
/// True when P lies past B, seen from A.
bool IsBeyondSegmentEnd(double ax, double ay, double bx, double by, double px, double py);
double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3);
/// The foot of the perpendicular from P onto the line A-B; P when A = B.
void PerpendicularFoot(double px, double py, double ax, double ay, double bx, double by, double& fx, double& fy);
void PerpendicularFootOnLineEquation(double px, double py, const tPrimkaD& line, double& fx, double& fy);
void NearestPointOnPoint(double px, double py, double ex, double ey, double& qx, double& qy);
/// The point of the segment nearest to P and its squared distance.
void NearestPointOnSegment(double px, double py, double ax, double ay, double bx, double by, double& qx, double& qy,
                           double& d2);
/// The circle point towards P; (cx, cy + r) for P at the centre.
void NearestPointOnCircle(double px, double py, double cx, double cy, double r, double& qx, double& qy);

// ---------------------------------------------------------------------------
// Moving, fitting and clipping

/// P += length * (dx, dy) / |(dx, dy)|; nothing for a null vector.
void MovePointAlongVector(double dx, double dy, double& px, double& py, double length);
void MovePointAlongVectorSingle(float dx, float dy, float& px, float& py, float length);
/// Moves P along (dx, dy) turned by +90 degrees.
void MovePointPerpendicular(double dx, double dy, double& px, double& py, double length);
/// New length, same midpoint and direction; a null segment becomes
/// horizontal.
void SetSegmentLengthAroundMidpoint(double& x1, double& y1, double& x2, double& y2, double length);
/// Swaps a and b when a > b.
void SortPair(double& a, double& b);
/// Shrinks one of the sizes so that w : h is refW : refH; returns the new
/// value, or 0 (nothing changed) for a null size or reference.
double FitSizeToAspectRatio(double& w, double& h, double refW, double refH);
/// Orders the corners and shrinks the rectangle to the reference aspect
/// ratio. Mode 1 removes the surplus half on each side, mode 2 from the low
/// side, any other value from the high side.
void FitRectToAspectRatio(double& x1, double& y1, double& x2, double& y2, double refW, double refH,
                          int horizontalMode, int verticalMode);
void FitIntRectToAspectRatio(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, double refW, double refH,
                             int horizontalMode, int verticalMode);
/// Where the ray from the rectangle's centre in direction (dx, dy) leaves it.
void RectBorderPointInDirection(double x1, double y1, double x2, double y2, double dx, double dy, double& px,
                                double& py);
/// Clips the segment's ends onto the rectangle's edges; a segment wholly
/// beyond one edge is left unchanged (the caller decides).
void ClipSegmentToRect(double x1, double y1, double x2, double y2, double& sx1, double& sy1, double& sx2,
                       double& sy2);

// ---------------------------------------------------------------------------
// Arcs, rounding and integers

/// Radius and central angle of an arc from its chord and height; height 0
/// gives radius 0 and angle pi.
void ArcFromChordAndHeight(double chord, double height, double& r, double& angle);
/// NaN when |h| <= 1e-8.
double ArcRadiusFromChordAndHeight(double c, double h);
/// pi when |r - h| <= 1e-8; NaN when r < h.
double ArcAngleFromChordHeightRadius(double c, double h, double r);
double FloorDouble(double x);
/// 1 for n <= 1, else the smallest power of two >= n.
int32_t NextPowerOfTwo(int32_t n);
/// The smallest power of two >= n; 0 gives 0.
uint32_t NextPowerOfTwoBits(uint32_t n);
bool IsPowerOfTwo(uint32_t n);
