/*
 * Calculates rotations, angles, intersections, distances and fitted rectangles in the plane,
 * mostly by plain formulas on coordinates passed one by one. Lines are held as aa * x + bb * y +
 * cc = 0 and circles as x² + y² + aa * x + bb * y + cc = 0, so intersections become small linear
 * or quadratic equations. Results go out through reference parameters, and a bool tells whether
 * there is one. Many functions rest on a few basic ones, above all the segment intersection and
 * the signed distance to a line. Left and counterclockwise in the comments below assume y pointing
 * up.
 */
#include "core/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double k2Pi = 2 * std::numbers::pi;

double Sqr(double x) { return x * x; }

/// Reduces into [0, period) as the arc test does: the truncated number of
/// whole periods is removed, then one period is added when negative.
double ReduceTruncated(double v, double period) {
    // For -450 and a period of 360 one whole period is removed, leaving -90, and the added period
    // gives 270.
    v -= std::trunc(v / period) * period;
    if (v < 0) v += period;
    return v;
}

/// The normalisation of angles: far values lose their whole turns first,
/// then one turn is added or removed.
double NormalizeAngle(double a, double period) {
    // Values from minus one period to below two skip the division and need one addition or
    // subtraction at most. 800 degrees keeps the fraction 0.222 of a turn, which is 80.
    if (a < -period || a >= 2 * period) {
        const double q = a / period;
        a = period * (q - std::trunc(q));
    }
    if (a < 0)
        a += period;
    else if (a >= period)
        a -= period;
    return a;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rotation and angles

void RotatePoint(double& x, double& y, double angle) {
    if (angle == 0) return;
    const double c = std::cos(angle), s = std::sin(angle);
    // Both results are worked out before x is overwritten, since y needs the old x. A positive
    // angle turns counterclockwise.
    const double nx = x * c - y * s;
    const double ny = y * c + x * s;
    x = nx;
    y = ny;
}

void RotatePointAround(double cx, double cy, double& px, double& py, double angle) {
    // The early return keeps the coordinates bit for bit; subtracting and adding the centre could
    // round them.
    if (angle == 0 || (px == cx && py == cy)) return;
    double dx = px - cx, dy = py - cy;
    RotatePoint(dx, dy, angle);
    px = cx + dx;
    py = cy + dy;
}

void RotatePointsAround(double cx, double cy, double angle, std::span<tVectorD2> points) {
    // Turns of up to 1e-8 radians are dropped, a shift of about 0.00001 at a distance of 1000. The
    // sine and cosine are computed once for all points.
    if (points.empty() || std::fabs(angle) <= 1e-8) return;
    const double c = std::cos(angle), s = std::sin(angle);
    for (tVectorD2& p : points) {
        const double dx = p.X - cx, dy = p.Y - cy;
        p.X = cx + dx * c - dy * s;
        p.Y = cy + dy * c + dx * s;
    }
}

void RotatedRectCorners(double cx, double cy, double angle, double x1, double y1, double x2, double y2,
                        tDoublePoints4& corners) {
    // The corners follow the outline, starting along x1, so neighbours in the array share a side.
    corners = {tVectorD2{x1, y1}, tVectorD2{x1, y2}, tVectorD2{x2, y2}, tVectorD2{x2, y1}};
    if (angle == 0) return;
    for (tVectorD2& p : corners) RotatePointAround(cx, cy, p.X, p.Y, angle);
}

// The caller passes the sine and cosine, which must belong to one angle, so that many points can
// share them. With sinA = 1 and cosA = 0 the local point (2, 3) lands at (ox - 3, oy + 2).
void LocalToGlobalPoint(double ox, double oy, double u, double v, double sinA, double cosA, double& x, double& y) {
    x = ox + u * cosA - v * sinA;
    y = oy + v * cosA + u * sinA;
}

void RotateVector90(double& x, double& y) {
    // A quarter turn counterclockwise without rounding: (3, 1) becomes (-1, 3).
    const double t = x;
    x = -y;
    y = t;
}

namespace {

/// VectorAngle of a vector with dx not nought, from the arc tangent of dy / dx.
double UhelZTangenty(double t, double dx) {
    // The arc tangent covers only the right half-plane, so a vector pointing left gets half a turn
    // more. (-1, 1) goes from -pi/4 to 3pi/4, and (1, -1) from -pi/4 to 7pi/4.
    if (dx < 0) t += kPi;
    if (t < 0) t += k2Pi;
    return t;
}

}  // namespace

double VectorAngle(double dx, double dy) {
    // Vertical vectors are settled without dividing by zero. A zero vector also ends here and gets
    // 3pi/2.
    if (dx == 0) return dy > 0 ? kPi / 2 : 3 * kPi / 2;
    return UhelZTangenty(std::atan(dy / dx), dx);
}

// Two exactly opposite vectors share one arc tangent, and the results equal two separate
// VectorAngle calls.
void VectorAngles(double dx, double dy, double bx, double by, double& aAngle, double& aAngleB) {
    // Numbers that are not nought and compare equal have the same bits, and
    // a quotient's sign is the product of its parts' signs: by / bx is then
    // dy / dx bit for bit. (Noughts of either sign and NaNs go the long way.)
    if (dx != 0 && dy != 0 && bx == -dx && by == -dy) {
        const double t = std::atan(dy / dx);
        aAngle = UhelZTangenty(t, dx);
        // For (1, 1) and (-1, -1) t is pi/4 both times; the sign of bx turns the second into
        // 5pi/4.
        aAngleB = UhelZTangenty(t, bx);
        return;
    }
    aAngle = VectorAngle(dx, dy);
    aAngleB = VectorAngle(bx, by);
}

double AngleBetweenVectors(double ux, double uy, double wx, double wy) {
    const double lengths = std::sqrt(ux * ux + uy * uy) * std::sqrt(wx * wx + wy * wy);
    // The negated comparison catches NaN as well as a zero length; an overflowing product is
    // refused too. In these cases the angle is 0.
    if (!(lengths > 0) || !std::isfinite(lengths)) return 0;
    double c = (ux * wx + uy * wy) / lengths;
    // Parallel and opposite vectors can come out a rounding step beyond +-1;
    // they are still 0 and pi apart.
    constexpr double kRounding = 1e-12;
    if (c > 1 && c <= 1 + kRounding) c = 1;
    if (c < -1 && c >= -1 - kRounding) c = -1;
    if (!(c >= -1 && c <= 1)) return 0;
    return std::acos(c);
}

double AngleBetweenDirections(double a1, double a2) {
    // Going through unit vectors drops whole turns and the order of the two: directions 0.1 and
    // 2pi - 0.1 are 0.2 apart.
    return AngleBetweenVectors(std::cos(a1), std::sin(a1), std::cos(a2), std::sin(a2));
}

bool AngleInArc(double angle, double start, double end) {
    angle = ReduceTruncated(angle, 360);
    start = ReduceTruncated(start, 360);
    end = ReduceTruncated(end, 360);
    // Angles are in degrees and both ends belong to the arc. An arc whose start exceeds its end
    // passes through 0: 350 to 10 holds 355 and 5 but not 180.
    if (start <= end) return start <= angle && angle <= end;
    return angle >= start || angle <= end;
}

double NormalizeAngleRad(double a) { return NormalizeAngle(a, k2Pi); }

double NormalizeAngleDeg(double a) { return NormalizeAngle(a, 360); }

void BisectorDirection(double ux, double uy, double wx, double wy, double& dx, double& dy, double opposite) {
    const double lu = std::sqrt(ux * ux + uy * uy);
    const double lw = std::sqrt(wx * wx + wy * wy);
    if (lu == 0 || lw == 0) {
        // A null vector has no direction of its own: the other one is the
        // bisector (rather than the NaN the weights would give).
        dx = ux + wx;
        dy = uy + wy;
        return;
    }
    // The weights equal (lu + lw) / lu and (lu + lw) / lw, so this is the sum of the two unit
    // vectors times lu + lw. (2, 0) and (0, 1) give (3, 3), the 45 degree direction. The result is
    // not of unit length.
    dx = (lw / lu + 1) * ux + (lu / lw + 1) * wx;
    dy = (lw / lu + 1) * uy + (lu / lw + 1) * wy;
    // For opposite vectors the sum vanishes, and the first vector turned a quarter clockwise
    // serves instead. The caller sets the tolerance.
    if (std::fabs(dx) <= opposite && std::fabs(dy) <= opposite) {
        dx = uy;
        dy = -ux;
    }
}

bool ProjectPointOntoAngledLine(double bx, double by, double angle, double& px, double& py) {
    double x = px - bx, y = py - by;
    // In the frame turned by -angle the line lies on the x axis, so clearing y is the projection;
    // the second rotation brings the point back.
    RotatePoint(x, y, -angle);
    y = 0;
    RotatePoint(x, y, angle);
    px = bx + x;
    py = by + y;
    return true;
}

bool AlignPointToDirection(double ax, double ay, double bx, double by, double& px, double& py) {
    const double lab = std::hypot(bx - ax, by - ay);
    if (!(lab > 0)) return false;
    // The point keeps its distance from A but always ends on B's side of it: A (0, 0), B (10, 0)
    // and P (3, 4) give (5, 0). When A and B coincide the point is left as it was.
    const double lap = std::hypot(px - ax, py - ay);
    px = ax + (bx - ax) / lab * lap;
    py = ay + (by - ay) / lab * lap;
    return true;
}

// ---------------------------------------------------------------------------
// Lines, planes and circles

void LineThroughTwoPoints(double x1, double y1, double x2, double y2, double& aa, double& bb, double& cc) {
    // The normal (aa, bb) is the direction from point 1 to point 2 turned left, so the equation is
    // positive on the left side. It is as long as the segment, and equal points give three zeros.
    aa = y1 - y2;
    bb = x2 - x1;
    cc = x1 * y2 - y1 * x2;
}

void LineThroughPointAtAngle(double px, double py, double angle, tPrimkaD& line) {
    // This normal has unit length, so the equation's value at a point is already its signed
    // distance.
    line.aa = -std::sin(angle);
    line.bb = std::cos(angle);
    line.cc = -(line.aa * px + line.bb * py);
}

void PerpendicularBisector(double x1, double y1, double x2, double y2, tPrimkaD& line) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // The connecting vector is the normal, and cc makes the line pass through the midpoint: (0, 0)
    // and (4, 0) give 4x - 8 = 0.
    line.aa = x2 - x1;
    line.bb = y2 - y1;
    line.cc = -(line.aa * mx + line.bb * my);
}

void CircleEquation(double cx, double cy, double r, tKruzniceD& circle) {
    // From (x - cx)² + (y - cy)² = r² multiplied out: centre (1, 2) and radius 3 give -2, -4 and
    // -4.
    circle.aa = -2 * cx;
    circle.bb = -2 * cy;
    circle.cc = cx * cx + cy * cy - r * r;
}

void PlaneFromThreePoints(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                          double z3, tRovinaD& plane) {
    // This call sets dd to 0, so the real dd must be computed after it. Three points on one line
    // give a zero normal.
    PlaneFromTwoVectors(x2 - x1, y2 - y1, z2 - z1, x3 - x1, y3 - y1, z3 - z1, plane);
    plane.dd = -(plane.aa * x1 + plane.bb * y1 + plane.cc * z1);
}

void PlaneFromTwoVectors(double ux, double uy, double uz, double wx, double wy, double wz, tRovinaD& plane) {
    // The normal is the cross product of u and w, so swapping them reverses it; dd = 0 puts the
    // plane through the origin.
    plane.aa = uy * wz - uz * wy;
    plane.bb = uz * wx - ux * wz;
    plane.cc = ux * wy - uy * wx;
    plane.dd = 0;
}

bool LineYAtX(double x1, double y1, double x2, double y2, double x, double& px, double& py) {
    // A vertical line has no single y at x; the first point is handed out together with false.
    if (x2 == x1) {
        px = x1;
        py = y1;
        return false;
    }
    px = x;
    // The line is not limited to its two points: (0, 0) and (2, 4) at x = 3 give y = 6.
    py = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    return true;
}

bool LineXAtY(double x1, double y1, double x2, double y2, double y, double& px, double& py) {
    if (y2 == y1) {
        px = x1;
        py = y1;
        return false;
    }
    px = x1 + (x2 - x1) / (y2 - y1) * (y - y1);
    py = y;
    return true;
}

bool IntersectLines(const tPrimkaD& L1, const tPrimkaD& L2, double& x, double& y) {
    const double det = L1.aa * L2.bb - L2.aa * L1.bb;
    // The determinant is zero for parallel lines, and the negated test refuses NaN too. x and y
    // then stay unchanged.
    if (!(std::fabs(det) > kParallelEps)) return false;
    x = (L1.bb * L2.cc - L2.bb * L1.cc) / det;
    y = (L2.aa * L1.cc - L1.aa * L2.cc) / det;
    return true;
}

bool IntersectSegments(double ax1, double ay1, double bx1, double by1, double ax2, double ay2, double bx2,
                       double by2, double& x, double& y, double* t1, double* t2, bool lineMode) {
    // Worked out from the first segment's start: products of the national
    // grid's coordinates (a million metres) would lose the millimetres.
    const double ux = bx1 - ax1, uy = by1 - ay1, vx = bx2 - ax2, vy = by2 - ay2;
    const double wx = ax2 - ax1, wy = ay2 - ay1;
    // A segment of zero length makes both sides of the test below 0 and so counts as parallel.
    // That return leaves every output unset.
    const double det = ux * vy - uy * vx;
    // parallel: the sine of the angle between them, whatever their lengths
    if (!(std::fabs(det) > kParallelEps * std::hypot(ux, uy) * std::hypot(vx, vy))) return false;
    // p1 and p2 are fractions along the two segments. (0, 0)-(4, 0) and (1, -1)-(1, 3) have det =
    // 16 and p1 = p2 = 0.25, which is the point (1, 0).
    const double p1 = (wx * vy - wy * vx) / det;
    const double p2 = (wx * uy - wy * ux) / det;
    // The point and fractions are stored before the range check, so they are valid even when the
    // segments miss each other and the result is false.
    x = ax1 + ux * p1;
    y = ay1 + uy * p1;
    if (t1) *t1 = p1;
    if (t2) *t2 = p2;
    if (lineMode) return true;
    // Both ends count, so segments that only touch do intersect.
    return p1 >= 0 && p1 <= 1 && p2 >= 0 && p2 <= 1;
}

bool CircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                              double& cy, double& r) {
    // The cross product is twice the triangle's area; points nearly on one line have no usable
    // circle. The outputs are written only on success.
    if (std::fabs(CrossProduct2D(x2 - x1, y2 - y1, x3 - x1, y3 - y1)) <= kParallelEps) return false;
    tPrimkaD b12, b13;
    // The centre lies on both bisectors: (0, 0), (6, 0) and (0, 8) give x = 3 and y = 4, radius 5.
    PerpendicularBisector(x1, y1, x2, y2, b12);
    PerpendicularBisector(x1, y1, x3, y3, b13);
    double x, y;
    if (!IntersectLines(b12, b13, x, y)) return false;
    cx = x;
    cy = y;
    r = std::hypot(x - x1, y - y1);
    return true;
}

void IntersectLineCircle(const tPrimkaD& line, const tKruzniceD& circle, double& x1, double& y1, bool& found1,
                         double& x2, double& y2, bool& found2) {
    const double aa = line.aa, bb = line.bb, cc = line.cc;
    const double D = circle.aa, E = circle.bb, F = circle.cc;
    found1 = found2 = false;
    // Substitute the line into the circle: a quadratic in the free coordinate
    // u (y when the line has an x term, else x); the other coordinate w
    // follows from the line.
    double a, b, c;
    // The branch picks a coefficient that is not zero to divide by. The quadratics are multiplied
    // by its square, so their own terms need no division.
    const bool solveY = aa != 0;
    if (solveY) {
        a = aa * aa + bb * bb;
        b = 2 * bb * cc - D * aa * bb + E * aa * aa;
        c = cc * cc - D * aa * cc + F * aa * aa;
    } else if (bb != 0) {
        a = aa * aa + bb * bb;
        b = 2 * aa * cc - E * aa * bb + D * bb * bb;
        c = cc * cc - E * bb * cc + F * bb * bb;
    } else {
        return;  // no line
    }
    auto setPoint = [&](double u, double& px, double& py) {
        if (solveY) {
            py = u;
            px = -(bb * u + cc) / aa;
        } else {
            px = u;
            py = -(aa * u + cc) / bb;
        }
    };
    const double disc = b * b - 4 * a * c;
    // A discriminant this close to zero, even slightly negative, counts as a touch: one point is
    // set and found2 stays false.
    if (std::fabs(disc) <= 1e-10) {
        setPoint(-b / (2 * a), x1, y1);
        found1 = true;
        return;
    }
    if (disc < 0) return;
    const double sq = std::sqrt(disc);
    // a is positive, so the first point has the larger free coordinate. The line y = 0 and a
    // circle of radius 5 around the origin give (5, 0), then (-5, 0).
    setPoint((-b + sq) / (2 * a), x1, y1);
    setPoint((-b - sq) / (2 * a), x2, y2);
    found1 = found2 = true;
}

void IntersectCircles(const tKruzniceD& c1, const tKruzniceD& c2, double& x1, double& y1, bool& found1, double& x2,
                      double& y2, bool& found2) {
    found1 = found2 = false;
    // Subtracting the equations cancels the squares and leaves a line through the common points.
    // Concentric circles, identical ones included, leave no line and report nothing.
    const double dD = c1.aa - c2.aa, dE = c1.bb - c2.bb, dF = c1.cc - c2.cc;
    const double a = dD * dD + dE * dE;
    if (std::fabs(2 * a) <= 1e-10) return;  // concentric
    // The radical line dD x + dE y + dF = 0, put into circle 1 after
    // multiplying by dD² (which keeps the case dD = 0 valid).
    const double b = 2 * dE * dF - c1.aa * dD * dE + c1.bb * dD * dD;
    const double c = dF * dF - c1.aa * dD * dF + c1.cc * dD * dD;
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    const double sq = std::sqrt(disc);
    const double ys[2] = {(-b + sq) / (2 * a), (-b - sq) / (2 * a)};
    auto onCircle = [](const tKruzniceD& k, double x, double y) {
        return std::fabs(x * x + y * y + k.aa * x + k.bb * y + k.cc) <= 1e-6;
    };
    tVectorD2 kept[2];
    int n = 0;
    for (double y : ys) {
        // Each y goes back into circle 1 and gives two x values, of which some lie off circle 2.
        // For radius 5 around (0, 0) and (8, 0), y = 3 gives x = 4 and x = -4, and only 4 passes.
        const double inner = c1.aa * c1.aa - 4 * (y * y + c1.bb * y + c1.cc);
        if (inner < 0) continue;
        const double r = std::sqrt(inner);
        for (double x : {(-c1.aa + r) / 2, (-c1.aa - r) / 2}) {
            if (n == 2) break;
            if (!onCircle(c1, x, y) || !onCircle(c2, x, y)) continue;
            bool repeated = false;
            // A double root in ys yields the same points twice; without this check one point could
            // fill both places.
            for (int i = 0; i < n; ++i)
                if (std::fabs(kept[i].X - x) <= 1e-7 && std::fabs(kept[i].Y - y) <= 1e-7) repeated = true;
            if (!repeated) kept[n++] = {x, y};
        }
    }
    if (n >= 1) {
        x1 = kept[0].X;
        y1 = kept[0].Y;
        found1 = true;
    }
    if (n >= 2) {
        x2 = kept[1].X;
        y2 = kept[1].Y;
        found2 = true;
    }
}

// ---------------------------------------------------------------------------
// Distances, sides and nearest points

double CrossProduct2D(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

double PointSideOfLine(double ax, double ay, double bx, double by, double px, double py) {
    // Positive when P lies left of the direction from A to B, negative on the right; the value is
    // twice the area of triangle ABP, not a distance.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

double SignedDistancePointToLine(double px, double py, double ax, double ay, double bx, double by) {
    double aa, bb, cc;
    LineThroughTwoPoints(ax, ay, bx, by, aa, bb, cc);
    return SignedDistancePointToLineEquation(px, py, aa, bb, cc);
}

double DistancePointToLine(double ax, double ay, double bx, double by, double px, double py) {
    return std::fabs(SignedDistancePointToLine(px, py, ax, ay, bx, by));
}

double SignedDistancePointToLineEquation(double px, double py, double aa, double bb, double cc) {
    // Without a normal, as for a line through two equal points, the distance is 0 rather than a
    // division by zero.
    if (aa == 0 && bb == 0) return 0;
    return (aa * px + bb * py + cc) / std::sqrt(aa * aa + bb * bb);
}

double DistancePointToLineEquation(double px, double py, double aa, double bb, double cc) {
    return std::fabs(SignedDistancePointToLineEquation(px, py, aa, bb, cc));
}

double DistancePointToSegment(double x1, double y1, double x2, double y2, double px, double py, int flags) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    if (l2 != 0) {
        // t is the position of the perpendicular foot along the segment. The distance returned for
        // a foot inside is signed, positive on the left: (0, 0)-(10, 0) and P (3, -2) have t = 0.3
        // and give -2.
        const double t = (dx * (px - x1) + dy * (py - y1)) / l2;
        if (t >= 0 && t <= 1) return (dx * (py - y1) - dy * (px - x1)) / std::sqrt(l2);
    }
    // With the foot outside, only the ends named in flags count; without any the answer is
    // kNotNear.
    if ((flags & kSegmentBothEnds) == 0) return kNotNear;
    if (l2 == 0) return std::hypot(px - x1, py - y1);
    // An end that was not asked for enters the minimum as kSearchStart. Squares are compared, so
    // one root is enough.
    const double dA = (flags & kSegmentStart) ? Sqr(px - x1) + Sqr(py - y1) : kSearchStart;
    const double dB = (flags & kSegmentEnd) ? Sqr(px - x2) + Sqr(py - y2) : kSearchStart;
    return std::sqrt(std::min(dA, dB));
}

double DistancePointToPolyline(const tArrayOfDoublePoint& points, double px, double py, bool closed) {
    const size_t n = points.size();
    if (n == 0) return kNotNear;
    if (n == 1) return std::hypot(px - points[0].X, py - points[0].Y);
    double best = kSearchStart;
    auto segment = [&](const tVectorD2& a, const tVectorD2& b) {
        // The absolute value is needed because the segment distance is signed; a point on the
        // right would otherwise win with a negative number.
        best = std::min(best, std::fabs(DistancePointToSegment(a.X, a.Y, b.X, b.Y, px, py, kSegmentBothEnds)));
    };
    for (size_t i = 0; i + 1 < n; ++i) segment(points[i], points[i + 1]);
    if (closed) segment(points[n - 1], points[0]);
    return best;
}

double DistanceSegmentToSegment(double ax1, double ay1, double bx1, double by1, double ax2, double ay2, double bx2,
                                double by2) {
    double x, y;
    // Segments that do not cross are nearest at one of their four ends, so testing each end
    // against the other segment is enough, for parallel ones too.
    if (IntersectSegments(ax1, ay1, bx1, by1, ax2, ay2, bx2, by2, x, y, nullptr, nullptr, false)) return 0;
    const double d[4] = {
        DistancePointToSegment(ax1, ay1, bx1, by1, ax2, ay2, kSegmentBothEnds),
        DistancePointToSegment(ax1, ay1, bx1, by1, bx2, by2, kSegmentBothEnds),
        DistancePointToSegment(ax2, ay2, bx2, by2, ax1, ay1, kSegmentBothEnds),
        DistancePointToSegment(ax2, ay2, bx2, by2, bx1, by1, kSegmentBothEnds),
    };
    double best = kSearchStart;
    for (double v : d) best = std::min(best, std::fabs(v));
    return best;
}

double DistancePointToBoxOutline(double w, double h, double px, double py) {
    // The first corner is repeated so that the loop closes the outline. Points inside also get
    // their distance to the nearest side: in a 10 by 4 box, (5, 1) gives 1.
    const double corners[5][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
    double best = kSearchStart;
    for (int i = 0; i < 4; ++i) {
        const double d = DistancePointToSegment(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1],
                                                px, py, kSegmentBothEnds);
        best = std::min(best, std::fabs(d));
    }
    return best;
}

double DistancePointToRectOutline(double x1, double y1, double x2, double y2, double px, double py) {
    return DistancePointToBoxOutline(x2 - x1, y2 - y1, px - x1, py - y1);
}

bool PointInTriangle(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3) {
    // The corners must run counterclockwise, so that the inside is left of each side. Points on a
    // side count as inside, and a side of zero length passes with distance 0.
    return SignedDistancePointToLine(px, py, x1, y1, x2, y2) >= 0 &&
           SignedDistancePointToLine(px, py, x2, y2, x3, y3) >= 0 &&
           SignedDistancePointToLine(px, py, x3, y3, x1, y1) >= 0;
}

// Prepares the three side equations and their lengths once, so that testing many points against
// one triangle repeats no square root.
tTrojuhelnikBodu::tTrojuhelnikBodu(double x1, double y1, double x2, double y2, double x3, double y3) {
    const double v[3][2] = {{x1, y1}, {x2, y2}, {x3, y3}};
    for (size_t i = 0; i < 3; ++i) {
        tStrana& s = fStrany[i];
        LineThroughTwoPoints(v[i][0], v[i][1], v[(i + 1) % 3][0], v[(i + 1) % 3][1], s.aa, s.bb, s.cc);
        // A side between equal corners has no normal; it is marked so that the test can pass over
        // it instead of dividing by zero.
        s.zadna = s.aa == 0 && s.bb == 0;
        s.n = std::sqrt(s.aa * s.aa + s.bb * s.bb);
    }
}

// Answers as PointInTriangle does, including the counterclockwise order it needs and points on the
// sides; a NaN coordinate fails the comparison unless the side is skipped.
bool tTrojuhelnikBodu::Obsahuje(double px, double py) const {
    // as SignedDistancePointToLineEquation, with the normal's length kept
    for (const tStrana& s : fStrany)
        if (!s.zadna && !((s.aa * px + s.bb * py + s.cc) / s.n >= 0)) return false;
    return true;
}

bool IsBeyondSegmentEnd(double ax, double ay, double bx, double by, double px, double py) {
    // The dot product of AB and BP is positive only past the perpendicular through B: A (0, 0), B
    // (10, 0) and P (12, 5) give 20. A point exactly on that perpendicular is not beyond.
    return (bx - ax) * (px - bx) + (by - ay) * (py - by) > 0;
}

double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3) {
    // The absolute value makes the order of the corners irrelevant: (0, 0), (4, 0) and (0, 3) give
    // 6.
    return std::fabs(x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / 2;
}

void PerpendicularFoot(double px, double py, double ax, double ay, double bx, double by, double& fx, double& fy) {
    // The second line starts at P and runs along AB turned left. Line mode lets the foot fall
    // outside AB, and if A equals B the point is its own foot.
    if (!IntersectSegments(ax, ay, bx, by, px, py, px - (by - ay), py + (bx - ax), fx, fy, nullptr, nullptr, true)) {
        fx = px;
        fy = py;
    }
}

void PerpendicularFootOnLineEquation(double px, double py, const tPrimkaD& line, double& fx, double& fy) {
    // The normal (-bb, aa) is perpendicular to the line's own, and the last term puts this line
    // through P. For y = 0 and P (3, 4) it is -x + 3 = 0, so the foot is (3, 0).
    const tPrimkaD normal{-line.bb, line.aa, -(-line.bb * px + line.aa * py)};
    if (!IntersectLines(line, normal, fx, fy)) {
        fx = px;
        fy = py;
    }
}

void NearestPointOnPoint(double px, double py, double ex, double ey, double& qx, double& qy) {
    qx = ex;
    qy = ey;
}

void NearestPointOnSegment(double px, double py, double ax, double ay, double bx, double by, double& qx, double& qy,
                           double& d2) {
    // d2 is a squared distance. The foot is tried first and the ends replace it only when strictly
    // nearer, so on a tie the foot wins, then A.
    d2 = kSearchStart;
    if (ax != bx || ay != by) {
        double fx, fy, t1;
        if (IntersectSegments(ax, ay, bx, by, px, py, px - (by - ay), py + (bx - ax), fx, fy, &t1, nullptr, true) &&
            t1 >= 0 && t1 <= 1) {
            qx = fx;
            qy = fy;
            d2 = Sqr(px - fx) + Sqr(py - fy);
        }
    }
    const double dA = Sqr(px - ax) + Sqr(py - ay);
    if (dA < d2) {
        qx = ax;
        qy = ay;
        d2 = dA;
    }
    const double dB = Sqr(px - bx) + Sqr(py - by);
    if (dB < d2) {
        qx = bx;
        qy = by;
        d2 = dB;
    }
}

void NearestPointOnCircle(double px, double py, double cx, double cy, double r, double& qx, double& qy) {
    const double d = std::hypot(px - cx, py - cy);
    // From the centre every point of the circle is equally near; the one at cy + r is chosen and
    // the division by zero avoided.
    if (d == 0) {
        qx = cx;
        qy = cy + r;
        return;
    }
    // Stretches the vector from the centre to length r: radius 10 and P (3, 4) around the origin
    // give (6, 8).
    qx = cx + (px - cx) * r / d;
    qy = cy + (py - cy) * r / d;
}

// ---------------------------------------------------------------------------
// Moving, fitting and clipping

void MovePointAlongVector(double dx, double dy, double& px, double& py, double length) {
    const double l = std::hypot(dx, dy);
    if (l == 0) return;
    // Only the vector's direction matters: (3, 4) with length 10 moves the point by (6, 8). A
    // negative length moves it backwards.
    px += length * dx / l;
    py += length * dy / l;
}

void MovePointAlongVectorSingle(float dx, float dy, float& px, float& py, float length) {
    const float l = std::hypot(dx, dy);
    if (l == 0) return;
    px += length * dx / l;
    py += length * dy / l;
}

void MovePointPerpendicular(double dx, double dy, double& px, double& py, double length) {
    // Moves to the left of the direction for a positive length, to the right for a negative one.
    MovePointAlongVector(-dy, dx, px, py, length);
}

void SetSegmentLengthAroundMidpoint(double& x1, double& y1, double& x2, double& y2, double length) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double l = std::hypot(x2 - x1, y2 - y1);
    // Coinciding ends give no direction, so the segment is laid out horizontally.
    if (l == 0) {
        x1 = mx - length / 2;
        x2 = mx + length / 2;
        y1 = y2 = my;
        return;
    }
    // The half vector is taken before any end changes. (0, 0)-(4, 0) with length 10 has hx = 5 and
    // becomes (-3, 0)-(7, 0).
    const double hx = (x2 - x1) / l * length / 2, hy = (y2 - y1) / l * length / 2;
    x1 = mx - hx;
    y1 = my - hy;
    x2 = mx + hx;
    y2 = my + hy;
}

void SortPair(double& a, double& b) {
    if (a > b) std::swap(a, b);
}

double FitSizeToAspectRatio(double& w, double& h, double refW, double refH) {
    if (std::fabs(w) <= 1e-12 || std::fabs(h) <= 1e-12 || refW == 0 || refH == 0) return 0;
    // The size is only ever reduced. Width 200 and height 100 with a square reference give width
    // 100. The changed side keeps its sign and is returned; 0 means nothing was done.
    if (std::fabs(refH / refW) > std::fabs(h / w)) {
        w = std::copysign(std::fabs(refW * h / refH), w);
        return w;
    }
    h = std::copysign(std::fabs(refH * w / refW), h);
    return h;
}

namespace {

/// Removes `surplus` from the range lo..hi by the alignment mode.
void ShrinkRange(double& lo, double& hi, double surplus, int mode) {
    // Cutting 4 from 0..10 gives 2..8 in mode 1, 4..10 in mode 2 and 0..6 in any other mode.
    if (mode == 1) {
        lo += surplus / 2;
        hi -= surplus / 2;
    } else if (mode == 2) {
        lo += surplus;
    } else {
        hi -= surplus;
    }
}

}  // namespace

void FitRectToAspectRatio(double& x1, double& y1, double& x2, double& y2, double refW, double refH,
                          int horizontalMode, int verticalMode) {
    if (x1 == x2 || y1 == y2 || refW == 0 || refH == 0) return;
    // Sorting makes W and H positive for the comparison below; the caller gets the corners back in
    // ascending order.
    SortPair(x1, x2);
    SortPair(y1, y2);
    // The reference is a shape, not a direction: a negative size must not
    // turn the rectangle inside out.
    refW = std::fabs(refW);
    refH = std::fabs(refH);
    const double W = x2 - x1, H = y2 - y1;
    if (refH / refW > H / W)
        ShrinkRange(x1, x2, W - H * refW / refH, horizontalMode);
    else
        ShrinkRange(y1, y2, H - W * refH / refW, verticalMode);
}

void FitIntRectToAspectRatio(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, double refW, double refH,
                             int horizontalMode, int verticalMode) {
    double dx1 = x1, dy1 = y1, dx2 = x2, dy2 = y2;
    FitRectToAspectRatio(dx1, dy1, dx2, dy2, refW, refH, horizontalMode, verticalMode);
    // Each edge is rounded by itself, by default with halves to the even number, so the
    // whole-number size can differ slightly from the exact ratio.
    x1 = static_cast<int32_t>(std::nearbyint(dx1));
    y1 = static_cast<int32_t>(std::nearbyint(dy1));
    x2 = static_cast<int32_t>(std::nearbyint(dx2));
    y2 = static_cast<int32_t>(std::nearbyint(dy2));
}

void RectBorderPointInDirection(double x1, double y1, double x2, double y2, double dx, double dy, double& px,
                                double& py) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    px = mx;
    py = my;
    if (dx == 0 && dy == 0) return;
    // A second point on the ray from the centre, so that the line functions can be used.
    const double tx = mx + dx, ty = my + dy;
    bool have = false;
    double bestD2 = 0;
    // The first point found is taken; a later one only when strictly nearer.
    auto consider = [&](bool ok, double cx, double cy) {
        if (!ok) return;
        const double d2 = Sqr(cx - mx) + Sqr(cy - my);
        if (!have || d2 < bestD2) {
            have = true;
            bestD2 = d2;
            px = cx;
            py = cy;
        }
    };
    auto atX = [&](double x) {
        double cx = 0, cy = 0;
        const bool ok = LineYAtX(mx, my, tx, ty, x, cx, cy);
        consider(ok, cx, cy);
    };
    auto atY = [&](double y) {
        double cx = 0, cy = 0;
        const bool ok = LineXAtY(mx, my, tx, ty, y, cx, cy);
        consider(ok, cx, cy);
    };
    // Only sides lying ahead are tried, and the nearer hit is the one on the border. In 0..10 by
    // 0..4 the direction (1, 1) meets (10, 7) and (7, 4), and (7, 4) is kept.
    if (dx < 0) atX(std::min(x1, x2));
    if (dx > 0) atX(std::max(x1, x2));
    if (dy < 0) atY(std::min(y1, y2));
    if (dy > 0) atY(std::max(y1, y2));
}

void ClipSegmentToRect(double x1, double y1, double x2, double y2, double& sx1, double& sy1, double& sx2,
                       double& sy2) {
    SortPair(x1, x2);
    SortPair(y1, y2);
    // One edge: the end beyond it (and only that one) moves onto it, the
    // other coordinate interpolated from the other end. `across` reads the
    // coordinate the edge bounds, `along` the other one.
    auto edge = [&](bool vertical, double bound, bool beyondIsBelow) {
        double& a1 = vertical ? sx1 : sy1;
        double& b1 = vertical ? sy1 : sx1;
        double& a2 = vertical ? sx2 : sy2;
        double& b2 = vertical ? sy2 : sx2;
        auto beyond = [&](double v) { return beyondIsBelow ? v < bound : v > bound; };
        const bool out1 = beyond(a1), out2 = beyond(a2);
        // With both ends beyond the edge nothing moves, so a segment wholly outside keeps its ends
        // there.
        if (out1 == out2) return;
        if (out1) {
            // The other coordinate comes first because it needs the old a1. (-5, 0)-(5, 10)
            // against the bound 0 gives b1 = 5, so the end moves to (0, 5).
            b1 = b2 + (b1 - b2) * (bound - a2) / (a1 - a2);
            a1 = bound;
        } else {
            b2 = b1 + (b2 - b1) * (bound - a1) / (a2 - a1);
            a2 = bound;
        }
    };
    // Each edge works on the ends left by the one before.
    edge(true, x1, true);
    edge(true, x2, false);
    edge(false, y1, true);
    edge(false, y2, false);
}

// ---------------------------------------------------------------------------
// Arcs, rounding and integers

void ArcFromChordAndHeight(double chord, double height, double& r, double& angle) {
    const double h = std::fabs(height), s = std::fabs(chord) / 2;
    if (h == 0) {
        r = 0;
        angle = kPi;
        return;
    }
    // With half chord s = 4 and height 2 the radius is (16 + 4) / 4 = 5.
    r = (s * s + h * h) / (2 * h);
    // s / r never exceeds 1 in exact arithmetic; keep rounding from making
    // the arc sine fail for a half circle.
    angle = 2 * std::asin(std::min(1.0, s / r));
    // The arc sine yields at most half a turn. A height above the radius means the larger arc,
    // which is the rest of the full turn.
    if (h > r) angle = k2Pi - angle;
}

double ArcRadiusFromChordAndHeight(double c, double h) {
    // A nearly flat arc has no usable radius, so callers must be ready for NaN. Otherwise the
    // radius takes the sign of h.
    if (std::fabs(h) <= 1e-8) return std::numeric_limits<double>::quiet_NaN();
    return (c * c + 4 * h * h) / (8 * h);
}

double ArcAngleFromChordHeightRadius(double c, double h, double r) {
    // For a half circle the centre lies on the chord and the quotient below would divide by about
    // zero.
    if (std::fabs(r - h) <= 1e-8) return kPi;
    if (r < h) return std::numeric_limits<double>::quiet_NaN();
    return 2 * std::atan((c / 2) / (r - h));
}

double FloorDouble(double x) { return std::floor(x); }

int32_t NextPowerOfTwo(int32_t n) {
    if (n <= 1) return 1;
    // Taking one off first keeps exact powers: 8 becomes 7 with three bits and gives 8, while 9
    // becomes 8 with four bits and gives 16.
    uint32_t m = static_cast<uint32_t>(n) - 1;
    int bits = 0;
    while (m > 0) {
        m >>= 1;
        ++bits;
    }
    return static_cast<int32_t>(uint32_t{1} << bits);  // 2^31 wraps, as 32-bit integers do
}

uint32_t NextPowerOfTwoBits(uint32_t n) {
    // The shifts copy the highest set bit into all lower ones: 17 becomes 16, then 31, and returns
    // 32. For 0 the subtraction and the final addition both wrap, giving 0.
    --n;
    n |= n >> 1;
    n |= n >> 2;
    n |= n >> 4;
    n |= n >> 8;
    n |= n >> 16;
    return n + 1;
}

// n & (n - 1) clears the lowest set bit, so only a single bit leaves 0: 8 & 7 is 0, 12 & 11 is 8.
bool IsPowerOfTwo(uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }
