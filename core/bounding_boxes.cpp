/*
 * Computes axis-parallel extents in double and single precision, tests them for overlap, sorts
 * point sets against them and clips triangles by convex shapes. The setters place a box afresh
 * while the growing methods only push its bounds outward, so a box has to be set before it is
 * grown. Turned rectangles of both precisions go through TurnedExtent, and both kinds of
 * classification go through Classify. The overlap and classification tests rely on x1 <= x2 and y1
 * <= y2. Both clippers cut a polygon by one half-plane per pass and feed the result of each pass
 * to the next.
 */
#include "core/bounding_boxes.h"

#include <algorithm>
#include <cmath>

#include "core/plane_geometry.h"

namespace {

// These overloads let the one Classify template read both point types, whose coordinates have
// different names and precision.
double PointX(const tVectorD2& p) { return p.X; }
double PointY(const tVectorD2& p) { return p.Y; }
double PointX(const tSinglePoint& p) { return p.x; }
double PointY(const tSinglePoint& p) { return p.y; }

/// Classifies n points against the bounds: per axis -1 when all lie below
/// the low bound, 1 when all lie above the high bound, else 0. Stops as soon
/// as both axes are 0.
template <class P>
void Classify(const P* pts, int n, double lx, double ly, double hx, double hy, int& cx, int& cy) {
    cx = cy = 0;
    // An empty set stays 0 on both axes, so it is never reported as lying wholly to one side.
    if (n <= 0) return;
    auto axis = [](double v, double lo, double hi) { return v < lo ? -1 : (v > hi ? 1 : 0); };
    // The first point sets the candidate side, and later points can only reset it to 0. With x
    // bounds 0..10, the points -3 and -1 give -1, while -3 and 4 give 0; a point exactly on a
    // bound counts as within.
    cx = axis(PointX(pts[0]), lx, hx);
    cy = axis(PointY(pts[0]), ly, hy);
    for (int i = 1; i < n && (cx != 0 || cy != 0); ++i) {
        if (cx != 0 && axis(PointX(pts[i]), lx, hx) != cx) cx = 0;
        if (cy != 0 && axis(PointY(pts[i]), ly, hy) != cy) cy = 0;
    }
}

template <class P>
tBoundingBoxPointClassification ClassifyInBox(const tBoundingBox& b, const P* pts, int n) {
    int cx, cy;
    Classify(pts, n, b.x1, b.y1, b.x2, b.y2, cx, cy);
    tBoundingBoxPointClassification k;
    k.X = static_cast<int8_t>(cx);
    k.Y = static_cast<int8_t>(cy);
    return k;
}

/// The extent of four corners, each turned by the angle (unless `turn` is
/// false) and moved by (ox, oy): {minx, miny, maxx, maxy}.
std::array<double, 4> TurnedExtent(const double (&corners)[4][2], double angle, bool turn, double ox, double oy) {
    std::array<double, 4> e{};
    // Without a turn the factors are exactly 1 and 0, so the corners are only moved. A positive
    // angle turns counter-clockwise with y up: at a quarter turn the corner (2, 1) goes to about
    // (-1, 2).
    const double c = turn ? std::cos(angle) : 1, s = turn ? std::sin(angle) : 0;
    for (int i = 0; i < 4; ++i) {
        const double u = corners[i][0], v = corners[i][1];
        const double x = ox + u * c - v * s, y = oy + v * c + u * s;
        if (i == 0) {
            // The first corner has to seed the extent; growing from the zeros of e would pull the
            // origin into every result.
            e = {x, y, x, y};
        } else {
            e[0] = std::min(e[0], x);
            e[1] = std::min(e[1], y);
            e[2] = std::max(e[2], x);
            e[3] = std::max(e[3], y);
        }
    }
    return e;
}

}  // namespace

// ---------------------------------------------------------------------------
// tObalka

void tObalka::NastavPrazdnouObalku(double x, double y) {
    x1 = x2 = x;
    y1 = y2 = y;
}

void tObalka::NastavObdelnikovou_Stred(double x, double y, double Sirka, double Delka) {
    // The absolute halves keep x1 <= x2 and y1 <= y2 for negative sizes.
    const double hw = std::fabs(Sirka / 2), hl = std::fabs(Delka / 2);
    x1 = x - hw;
    x2 = x + hw;
    y1 = y - hl;
    y2 = y + hl;
}

void tObalka::NastavObdelnikovou_LevyHorni(double x, double y, double Sirka, double Vyska) {
    NastavPrazdnouObalku(x, y);
    // Growing from the corner to the opposite one orders the bounds for either sign of the sizes:
    // from x = 10, a Sirka of 4 gives 10..14 and -4 gives 6..10.
    ZvetsiOBod(x + Sirka, y - Vyska);
}

void tObalka::NastavObdelnikovouOtocenou_Stred(double x, double y, double UhelRad, double Sirka, double Delka) {
    const double hw = std::fabs(Sirka / 2), hl = std::fabs(Delka / 2);
    const double corners[4][2] = {{-hw, -hl}, {hw, -hl}, {hw, hl}, {-hw, hl}};
    const auto e = TurnedExtent(corners, UhelRad, UhelRad != 0, x, y);
    x1 = e[0];
    y1 = e[1];
    x2 = e[2];
    y2 = e[3];
}

void tObalka::NastavObdelnikovouOtocenou_LevyHorni(double x, double y, double UhelRad, double Sirka, double Delka) {
    // The sizes keep their sign here, so a negative one puts the rectangle on the other side of
    // the corner; TurnedExtent still returns ordered bounds.
    const double corners[4][2] = {{0, 0}, {Sirka, 0}, {Sirka, -Delka}, {0, -Delka}};
    const auto e = TurnedExtent(corners, UhelRad, UhelRad != 0, x, y);
    x1 = e[0];
    y1 = e[1];
    x2 = e[2];
    y2 = e[3];
}

// A coordinate that is not a number fails both comparisons and leaves its axis as it was.
void tObalka::ZvetsiOBod(double x, double y) {
    if (x < x1) x1 = x;
    if (x > x2) x2 = x;
    if (y < y1) y1 = y;
    if (y > y2) y2 = y;
}

void tObalka::ZvetsiOObalku(const tObalka& PridatObalku) {
    ZvetsiOBod(PridatObalku.x1, PridatObalku.y1);
    ZvetsiOBod(PridatObalku.x2, PridatObalku.y2);
}

void tObalka::ZvetsiOKruh(double x, double y, double Polomer) {
    // Two opposite corners of the surrounding square are enough. A negative Polomer only swaps
    // them, which gives the same result.
    ZvetsiOBod(x - Polomer, y - Polomer);
    ZvetsiOBod(x + Polomer, y + Polomer);
}

void tObalka::ZvetsiOOkoli(double x, double y, double Sirka, double Delka) {
    // The radius is half the diagonal, so the rectangle is covered at whatever angle it is turned:
    // 6 x 8 gives sqrt(9 + 16) = 5.
    ZvetsiOKruh(x, y, std::sqrt(Sirka / 2 * (Sirka / 2) + Delka / 2 * (Delka / 2)));
}

bool tObalka::ObalkySeProtinaji(const tObalka& Obalka2) const {
    return x2 >= Obalka2.x1 && Obalka2.x2 >= x1 && y2 >= Obalka2.y1 && Obalka2.y2 >= y1;
}

void tObalka::KlasifikujBody(const tVectorD2* Body, int PocetBodu, tKlasifikaceBodu& Klasifikace) const {
    int cx, cy;
    Classify(Body, PocetBodu, x1, y1, x2, y2, cx, cy);
    Klasifikace.X = static_cast<int16_t>(cx);
    Klasifikace.Y = static_cast<int16_t>(cy);
}

// ---------------------------------------------------------------------------
// tBoundingBox

void tBoundingBox::Clear() { x1 = y1 = x2 = y2 = 0; }

void tBoundingBox::SetPoint(float x, float y) {
    x1 = x2 = x;
    y1 = y2 = y;
}

void tBoundingBox::SetCircle(float CenterX, float CenterY, float Radius) {
    const float r = std::fabs(Radius);
    x1 = CenterX - r;
    x2 = CenterX + r;
    y1 = CenterY - r;
    y2 = CenterY + r;
}

void tBoundingBox::SetRectangle_Center(float CenterX, float CenterY, float SizeX, float SizeY) {
    const float hx = std::fabs(SizeX * 0.5f), hy = std::fabs(SizeY * 0.5f);
    x1 = CenterX - hx;
    x2 = CenterX + hx;
    y1 = CenterY - hy;
    y2 = CenterY + hy;
}

void tBoundingBox::SetRectangle_LeftTop(float LeftTopX, float LeftTopY, float SizeX, float SizeY) {
    x1 = LeftTopX;
    x2 = LeftTopX + SizeX;
    y1 = LeftTopY - SizeY;
    y2 = LeftTopY;
    // A negative size leaves the bounds reversed: LeftTopY = 10 with SizeY = -4 gives y1 = 14 and
    // y2 = 10, swapped here to 10..14.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
}

namespace {

// Smaller angles count as none. The shift left out is about the angle times the distance from the
// pivot, at most some 0.01 for a corner 100 units away. The tObalka setters skip the turn only for
// an angle of exactly 0.
constexpr float kNoTurn = 1e-4f;

// The extent is worked out in double and rounded to float only here, once per bound.
void SetFromExtent(tBoundingBox& b, const std::array<double, 4>& e) {
    b.x1 = static_cast<float>(e[0]);
    b.y1 = static_cast<float>(e[1]);
    b.x2 = static_cast<float>(e[2]);
    b.y2 = static_cast<float>(e[3]);
}

}  // namespace

void tBoundingBox::SetRectangle_CenterRotated(float CenterX, float CenterY, float AngleRad, float SizeX, float SizeY) {
    const double hx = std::fabs(SizeX * 0.5f), hy = std::fabs(SizeY * 0.5f);
    const double corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    SetFromExtent(*this, TurnedExtent(corners, AngleRad, std::fabs(AngleRad) > kNoTurn, CenterX, CenterY));
}

void tBoundingBox::SetRectangle_LeftTopRotated(float LeftTopX, float LeftTopY, float AngleRad, float SizeX,
                                               float SizeY) {
    const double corners[4][2] = {{0, 0}, {SizeX, 0}, {SizeX, -SizeY}, {0, -SizeY}};
    SetFromExtent(*this, TurnedExtent(corners, AngleRad, std::fabs(AngleRad) > kNoTurn, LeftTopX, LeftTopY));
}

void tBoundingBox::SetRectangle_TwoCornersRotated(float CenterX, float CenterY, float AngleRad, float RelX1,
                                                  float RelY1, float RelX2, float RelY2) {
    // The corners may be given in either order, and the centre need not lie between them, since
    // the extent is taken over all four combinations.
    const double corners[4][2] = {{RelX1, RelY1}, {RelX1, RelY2}, {RelX2, RelY2}, {RelX2, RelY1}};
    SetFromExtent(*this, TurnedExtent(corners, AngleRad, std::fabs(AngleRad) > kNoTurn, CenterX, CenterY));
}

void tBoundingBox::SetPoints2F(const tSinglePoint* Points, int Count) {
    if (Count <= 0) return;
    // Starting from the first point discards the former bounds; AddPoints2F alone would keep them
    // in the result.
    SetPoint(Points[0].x, Points[0].y);
    AddPoints2F(Points + 1, Count - 1);
}

void tBoundingBox::SetPoints2D(const tVectorD2* Points, int Count) {
    if (Count <= 0) return;
    SetPoint(static_cast<float>(Points[0].X), static_cast<float>(Points[0].Y));
    for (int i = 1; i < Count; ++i) AddPoint(static_cast<float>(Points[i].X), static_cast<float>(Points[i].Y));
}

// A cleared box is the point (0, 0), not an empty box: adding (5, 5) to it gives 0..5 on both
// axes.
void tBoundingBox::AddPoint(float x, float y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
}

void tBoundingBox::AddPoints2F(const tSinglePoint* Points, int Count) {
    for (int i = 0; i < Count; ++i) AddPoint(Points[i].x, Points[i].y);
}

void tBoundingBox::AddBoundingBox(const tBoundingBox& Box) {
    AddPoint(Box.x1, Box.y1);
    AddPoint(Box.x2, Box.y2);
}

void tBoundingBox::AddCircle(float CenterX, float CenterY, float Radius) {
    const float r = std::fabs(Radius);
    AddPoint(CenterX - r, CenterY - r);
    AddPoint(CenterX + r, CenterY + r);
}

void tBoundingBox::AddCircle2(float CenterX, float CenterY, float SizeX, float SizeY) {
    AddCircle(CenterX, CenterY, std::sqrt(SizeX * SizeX + SizeY * SizeY) * 0.5f);
}

void tBoundingBox::Enlarge(float Value) {
    const float v = std::fabs(Value);
    x1 -= v;
    y1 -= v;
    x2 += v;
    y2 += v;
}

bool tBoundingBox::HasIntersection(const tBoundingBox& BoundingBox2) const {
    return x2 >= BoundingBox2.x1 && BoundingBox2.x2 >= x1 && y2 >= BoundingBox2.y1 && BoundingBox2.y2 >= y1;
}

tBoundingBoxPointClassification tBoundingBox::ClassifyPoints2F(const tSinglePoint* Points, int Count) const {
    return ClassifyInBox(*this, Points, Count);
}

tBoundingBoxPointClassification tBoundingBox::ClassifyPoints2D(const tVectorD2* Points, int Count) const {
    return ClassifyInBox(*this, Points, Count);
}

// ---------------------------------------------------------------------------
// Triangle clipping

namespace {

/// A polygon being clipped, bounded by kClipMaxPoints.
struct tWork {
    tClipPolygon p;
    int n = 0;
    void Add(const tVectorD2& v) {
        // Points beyond the capacity are dropped instead of being written past the array.
        if (n < kClipMaxPoints) p[n++] = v;
    }
};

}  // namespace

void ClipTriangleByTriangle(const tTriangleD2& subject, const tTriangleD2& clip, tClipPolygon& points, int& count) {
    tWork in, out;
    for (const tVectorD2& v : subject) in.Add(v);
    // Edges C2->C0, C0->C1, C1->C2; inside is strictly left of an edge.
    const int edges[3][2] = {{2, 0}, {0, 1}, {1, 2}};
    for (const auto& e : edges) {
        // The left side is the interior only for a counter-clockwise clip triangle; a clockwise
        // one would make each pass keep the outer side.
        const tVectorD2 a = clip[e[0]], b = clip[e[1]];
        auto inside = [&](const tVectorD2& q) { return PointSideOfLine(a.X, a.Y, b.X, b.Y, q.X, q.Y) > 0; };
        auto crossing = [&](const tVectorD2& from, const tVectorD2& to, tVectorD2& x) {
            return IntersectSegments(a.X, a.Y, b.X, b.Y, from.X, from.Y, to.X, to.Y, x.X, x.Y, nullptr, nullptr,
                                     true);
        };
        out.n = 0;
        if (in.n > 0) {
            // Starting with the last point closes the ring: the side from the last corner to the
            // first is handled like the others.
            tVectorD2 prev = in.p[in.n - 1];
            bool prevInside = inside(prev);
            for (int i = 0; i < in.n; ++i) {
                const tVectorD2 cur = in.p[i];
                const bool curInside = inside(cur);
                tVectorD2 x;
                if (curInside) {
                    // On entering, the crossing goes in before the current point, which keeps the
                    // corners in order along the outline.
                    if (!prevInside && crossing(prev, cur, x)) out.Add(x);
                    out.Add(cur);
                } else if (prevInside) {
                    // On leaving, a point is added in either case: when no crossing is found, the
                    // current point takes its place.
                    out.Add(crossing(prev, cur, x) ? x : cur);
                }
                prev = cur;
                prevInside = curInside;
            }
        }
        in = out;
    }
    // Only the first count entries belong to the result; the rest of the array may hold leftovers
    // of earlier passes.
    points = in.p;
    count = in.n;
}

void ClipTriangleToRect(const tTriangleD2& triangle, double x1, double y1, double x2, double y2,
                        tClipPolygon& points, int& count) {
    SortPair(x1, x2);
    SortPair(y1, y2);
    tWork in, out;
    for (const tVectorD2& v : triangle) in.Add(v);
    // Each pass keeps x > bound; a quarter turn clockwise, (x, y) -> (y, -x),
    // brings the next bound into x. After four turns the points are back.
    const double bounds[4] = {x1, y1, -x2, -y2};
    // The tested x stands in turn for x, y, -x and -y, so the passes keep x > x1, y > y1, x < x2
    // and y < y2. This order has to match that of bounds.
    for (double bound : bounds) {
        out.n = 0;
        if (in.n > 0) {
            tVectorD2 prev = in.p[in.n - 1];
            for (int i = 0; i < in.n; ++i) {
                const tVectorD2 cur = in.p[i];
                const bool curIn = cur.X > bound, prevIn = prev.X > bound;
                if (curIn != prevIn) {
                    // The divisor cannot be 0, as one end is above the bound and the other is not.
                    // With bound 0, the side from (-1, 0) to (3, 8) is cut at y = 0 + 1 * 8 / 4 =
                    // 2.
                    const double y = prev.Y + (bound - prev.X) * (cur.Y - prev.Y) / (cur.X - prev.X);
                    out.Add({bound, y});
                }
                if (curIn) out.Add(cur);
                prev = cur;
            }
        }
        // The turn belongs to every pass, the last and the empty ones included; leaving one out
        // would return the points in a turned frame.
        for (int i = 0; i < out.n; ++i) out.p[i] = {out.p[i].Y, -out.p[i].X};
        in = out;
    }
    // Drop points that repeat the point kept before them (the first one is
    // compared with the last).
    count = 0;
    // Nothing is left of the triangle, and there is no last point to start the comparison from.
    if (in.n == 0) return;
    auto near = [](const tVectorD2& a, const tVectorD2& b) {
        return std::fabs(a.X - b.X) <= 1e-6 && std::fabs(a.Y - b.Y) <= 1e-6;
    };
    // If all the points lie within 1e-6 of the last one, each is dropped and count stays 0.
    tVectorD2 kept = in.p[in.n - 1];
    for (int i = 0; i < in.n; ++i) {
        if (near(in.p[i], kept)) continue;
        points[count++] = in.p[i];
        kept = in.p[i];
    }
}
