/*
 * Collects the points of lines and outlines in growable buffers of several coordinate types, and
 * samples NURBS curves into one of them. Points are appended singly or in runs, may be shifted,
 * turned, measured or divided, and are read as one array. Appending also stores the new point in
 * PosledniBod, with which the LineTo methods compare to drop a repeat; they test for an empty
 * buffer first, because clearing can leave an old value there. tmglDynAxyz_D holds height in Y and
 * the negated plan y in Z, so conversions to and from it exchange axes. Curves pass ParamsOk, then
 * are evaluated span by span.
 */
#include "canvas/point_buffers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/texture_generation.h"
#include "core/plane_geometry.h"
#include "platform/user_interaction.h"

// ---- tDynAxy ----

void tDynAxy::LineTo(int32_t x, int32_t y) {
    const tBod2 b{x, y};
    if (!fBody.empty() && b == PosledniBod) return;
    fBody.push_back(b);
    PosledniBod = b;
}

// Appends a run as it is, repeats included. src must not point into this buffer: the insertion may
// move the storage, and src is read once more afterwards. A count of zero or less, or a null src,
// changes nothing.
void tDynAxy::PridejBody(int32_t n, const tBod2* src) {
    if (n <= 0 || !src) return;
    fBody.insert(fBody.end(), src, src + n);
    PosledniBod = src[n - 1];
}

void tDynAxy::UpravExtrem(double x, double y) {
    // The first point sets both ends of each range. That makes the else-if below enough: once the
    // lower end is not above the upper one, a value cannot lie outside both.
    if (!ExtremNastaven) {
        ExX1 = ExX2 = x;
        ExY1 = ExY2 = y;
        ExtremNastaven = true;
        return;
    }
    if (x < ExX1) ExX1 = x;
    else if (x > ExX2) ExX2 = x;
    if (y < ExY1) ExY1 = y;
    else if (y > ExY2) ExY2 = y;
}

void tDynAxy::TransFromBody(const tPlatno& Kde, int32_t n, const tBod* src) {
    // Replaces the old contents rather than appending. Points are written by index and repeats are
    // kept, so point i here still belongs to src[i]; a negative n empties the buffer.
    fBody.resize(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) Kde.TransMonXy(src[i].xx, src[i].yy, fBody[size_t(i)].x, fBody[size_t(i)].y);
    if (n > 0) PosledniBod = fBody.back();
}

// Like TransFromBody, but through the three-coordinate transform with height 0. TransMonXyz can be
// unset, hence the test before the call.
void tDynAxy::TransXYZFromBody(const tPlatno& Kde, int32_t n, const tBod* src) {
    fBody.resize(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i)
        if (Kde.TransMonXyz) Kde.TransMonXyz(src[i].xx, src[i].yy, 0, fBody[size_t(i)].x, fBody[size_t(i)].y);
    if (n > 0) PosledniBod = fBody.back();
}

void tDynAxy::TransFromBody3D(const tPlatno& Kde, int32_t n, const tBod3D* src) {
    fBody.resize(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) {
        const tBod3D b = src[i];
        // Takes x and z and leaves y out, so the points are drawn as a side view with height as
        // the second coordinate.
        Kde.TransMonXy(b.x, b.z, fBody[size_t(i)].x, fBody[size_t(i)].y);
    }
    if (n > 0) PosledniBod = fBody.back();
}

void tDynAxy::Vymaz() {
    fBody.clear();
    // The old extremes stay in their fields, but the next UpravExtrem call overwrites them all
    // instead of widening them.
    ExtremNastaven = false;
}

// ---- tDynAxyz ----

tBod3D* tDynAxyz::Body() {
    // An empty buffer gives null with a beep, so the caller must test the result before reading
    // points.
    if (fBody.empty()) {
        ErrorBeep();
        return nullptr;
    }
    return fBody.data();
}

void tDynAxyz::LineTo(double x, double y, double z, int32_t Poradi, bool li) {
    // A repeated point adds nothing but hands its Poradi to the stored one, so the latest number
    // wins. The same place with a different li counts as a new point.
    if (!fBody.empty() && x == PosledniBod.x && y == PosledniBod.y && z == PosledniBod.z && li == PosledniBod.li) {
        fBody.back().poradi = Poradi;
        PosledniBod.poradi = Poradi;
        return;
    }
    tBod3D b;
    b.x = x;
    b.y = y;
    b.z = z;
    b.poradi = Poradi;
    b.li = li;
    fBody.push_back(b);
    PosledniBod = b;
}

void tDynAxyz::PridejBody(int32_t n, const tBod3D* src) {
    if (n <= 0 || !src) return;
    fBody.insert(fBody.end(), src, src + n);
    PosledniBod = src[n - 1];
}

void tDynAxyz::PridejBody(const tmglDynAxyz_D& aOdkud) {
    for (int32_t i = 0; i < aOdkud.PocetBodu(); ++i) {
        const TVector3d& v = aOdkud.Body()[i];
        tBod3D b;
        b.x = v.X;
        // Undoes the axis exchange of tmglDynAxyz_D::PridejXYZ: the plan point (1, 2) at height 3
        // is stored there as (1, 3, -2) and comes back here as x 1, y 2, z 3.
        b.y = -v.Z;
        b.z = v.Y;
        fBody.push_back(b);
        PosledniBod = b;
    }
}

// Appends a copy of the run, then overwrites x and y of the copies with the outline moved sideways
// by Posun; z, poradi and li stay as copied. With fewer than two points or a zero shift the plain
// copy remains. src is read again after the append, so it must not lie in this buffer.
void tDynAxyz::PridejPosunuteBody(int32_t n, const tBod3D* src, double Posun, bool Uzavrene) {
    const size_t start = fBody.size();
    PridejBody(n, src);
    if (n < 2 || Posun == 0) return;
    // Points of the run and the shifted segments between them.
    std::vector<tVectorD2> p(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) p[size_t(i)] = {src[i].x, src[i].y};
    // A closed run has one segment more, from the last point back to the first, so the first point
    // should not be repeated at the end of src.
    const int32_t useku = Uzavrene ? n : n - 1;
    struct tUsek {
        tVectorD2 a, b;
    };
    std::vector<tUsek> u(static_cast<size_t>(useku));
    for (int32_t i = 0; i < useku; ++i) {
        const tVectorD2 P = p[size_t(i)], Q = p[size_t((i + 1) % n)];
        const double dx = Q.X - P.X, dy = Q.Y - P.Y, l = std::hypot(dx, dy);
        // The shift is the unit normal (dy, -dx) / l times Posun. Going from (0, 0) to (10, 0)
        // with Posun 2 gives (0, -2), so a positive value moves to the right of the direction of
        // travel where y points up. A segment of zero length has no direction and is not moved.
        const double nx = l > 0 ? dy / l * Posun : 0, ny = l > 0 ? -dx / l * Posun : 0;
        u[size_t(i)] = {{P.X + nx, P.Y + ny}, {Q.X + nx, Q.Y + ny}};
    }
    auto spoj = [&](const tUsek& a, const tUsek& b) {
        double x, y;
        if (IntersectSegments(a.a.X, a.a.Y, a.b.X, a.b.Y, b.a.X, b.a.Y, b.b.X, b.b.Y, x, y, nullptr, nullptr, true))
            return tVectorD2{x, y};
        // Without an intersection, as between segments in one straight line, the corner is halfway
        // between the end of the first and the start of the second. In a straight line those two
        // coincide, so the result is exact.
        return tVectorD2{(a.b.X + b.a.X) / 2, (a.b.Y + b.a.Y) / 2};
    };
    for (int32_t i = 0; i < n; ++i) {
        tVectorD2 q;
        // The ends of an open run have one neighbouring segment each and take its shifted end.
        // Other points join segment i - 1 with segment i; in a closed run point 0 wraps round to
        // the last segment.
        if (!Uzavrene && i == 0) q = u.front().a;
        else if (!Uzavrene && i == n - 1) q = u.back().b;
        else q = spoj(u[size_t((i - 1 + useku) % useku)], u[size_t(i % useku)]);
        tBod3D& b = fBody[start + size_t(i)];
        b.x = q.X;
        b.y = q.Y;
    }
    PosledniBod = fBody.back();
}

// ---- tDynAxyF ----

void tDynAxyF::LineTo(double x, double y) {
    const tBod b{x, y};
    if (!fBody.empty() && b == PosledniBod) return;
    fBody.push_back(b);
    PosledniBod = b;
}

void tDynAxyF::PridejBody(int32_t n, const tBod* src) {
    if (n <= 0 || !src) return;
    fBody.insert(fBody.end(), src, src + n);
    PosledniBod = src[n - 1];
}

void tDynAxyF::PridejBody(const tDynAxyF& aOdkud) {
    // Appending the buffer to itself without a copy would read from storage that the insertion may
    // have moved.
    const std::vector<tBod> kopie = aOdkud.fBody;  // the source may be this buffer
    PridejBody(int32_t(kopie.size()), kopie.data());
}

void tDynAxyF::Uzavri() {
    // The first point is appended even if the last one already equals it; calling this twice adds
    // it twice.
    if (fBody.empty()) return;
    const tBod b = fBody.front();
    fBody.push_back(b);
    PosledniBod = b;
}

void tDynAxyF::PosunBody(double dx, double dy) {
    for (tBod& b : fBody) {
        b.xx += dx;
        b.yy += dy;
    }
}

void tDynAxyF::OtocBody(double uhel) { OtocBody(uhel, 0, 0); }

// Turns about (cx, cy) by an angle in radians, x towards y: a quarter turn about the origin takes
// (1, 0) to (0, 1). Both offsets are computed before either coordinate is written, since each
// result needs both old values.
void tDynAxyF::OtocBody(double uhel, double cx, double cy) {
    const double s = std::sin(uhel), c = std::cos(uhel);
    for (tBod& b : fBody) {
        const double x = b.xx - cx, y = b.yy - cy;
        b.xx = cx + x * c - y * s;
        b.yy = cy + y * c + x * s;
    }
}

// Sums the stored segments only. The way back to the start counts only if the first point was
// appended again, for example by Uzavri; fewer than two points give 0.
double tDynAxyF::DejDelku() const {
    double l = 0;
    for (size_t i = 1; i < fBody.size(); ++i)
        l += std::hypot(fBody[i].xx - fBody[i - 1].xx, fBody[i].yy - fBody[i - 1].yy);
    return l;
}

void tDynAxyF::PripravKruznici(double cx, double cy, double r, int32_t n) {
    Vymaz();
    if (n < 3) return;
    fBody.reserve(size_t(n) + 1);
    // Runs to k = n inclusive, so n segments take n + 1 points and the last falls on the first, up
    // to rounding. With n = 4 the angles are 0, 90, 180, 270 and 360 degrees.
    for (int32_t k = 0; k <= n; ++k) {
        const double a = 2 * std::numbers::pi * k / n;
        fBody.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    PosledniBod = fBody.back();
}

void tDynAxyF::PripravEliptickyOblouk(double cx, double cy, double rx, double ry, double zacatek, double konec,
                                      int32_t n, bool bocniCary) {
    if (n <= 0) return;
    if (zacatek > konec) konec = zacatek + 2 * std::numbers::pi;
    auto pridej = [&](tBod b) {
        fBody.push_back(b);
        PosledniBod = b;
    };
    // The centre before and after the arc makes a closed sector with both its radii. Nothing is
    // cleared beforehand, so the arc continues whatever the buffer holds.
    if (bocniCary) pridej({cx, cy});
    for (int32_t k = 0; k <= n; ++k) {
        const double a = zacatek + (konec - zacatek) * k / n;
        pridej({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    if (bocniCary) pridej({cx, cy});
}

void tDynAxyF::PripravObdelnik(double cx, double cy, double sx, double sy, double uhel, bool uzavrit) {
    const double s = std::sin(uhel), c = std::cos(uhel);
    // Corners relative to the centre, from full side lengths: sx = 4 and sy = 2 give (-2, 1), (-2,
    // -1), (2, -1), (2, 1).
    const double rohy[4][2] = {{-sx / 2, sy / 2}, {-sx / 2, -sy / 2}, {sx / 2, -sy / 2}, {sx / 2, sy / 2}};
    // The rectangle is appended to what is already there, so closing must return to its own first
    // corner and not to the start of the buffer.
    const size_t prvni = fBody.size();
    for (const auto& r : rohy) {
        const tBod b = uhel != 0 ? tBod{cx + r[0] * c - r[1] * s, cy + r[1] * c + r[0] * s}
                                 : tBod{cx + r[0], cy + r[1]};
        fBody.push_back(b);
        PosledniBod = b;
    }
    if (uzavrit) {
        const tBod b = fBody[prvni];
        fBody.push_back(b);
        PosledniBod = b;
    }
}

// Appends to aCil the line's first point, points at equal distances along it, and its last point.
// A positive pocet sets the number of parts and rozestup is ignored; otherwise the spacing is
// rounded to fit whole parts. Corners of the line are not kept unless a division falls on them,
// and LineTo drops repeats, so there may be fewer than N + 1 points.
void tDynAxyF::Rozdel(tDynAxyF& aCil, double rozestup, int32_t pocet, bool even) const {
    if (fBody.empty()) return;
    const double L = DejDelku();
    // A line with a coordinate out of range has no length to divide.
    if (!std::isfinite(L)) return;
    // A hostile spacing cannot make the division run away: the number of
    // parts is capped while it is still a double, before it becomes an integer.
    constexpr double kNejviceDilu = 1000000;
    int64_t N;
    if (pocet > 0) {
        N = pocet;
        if (even && (N % 2) != 0) ++N;
    } else {
        // Written as a negated comparison so that NaN is refused too.
        if (!(rozestup > 1e-6) || !std::isfinite(rozestup)) return;
        if (even) {
            // Rounds the number of pairs, which keeps N even. For length 10 and spacing 3, 10 / 6
            // rounds to 2 pairs, so 4 parts of 2.5; without even, 10 / 3 rounds to 3 parts.
            N = 2 * int64_t(std::min(std::nearbyint(L / (2 * rozestup)), kNejviceDilu / 2));
            if (N <= 0) N = 2;
        } else {
            N = std::max<int64_t>(int64_t(std::min(std::nearbyint(L / rozestup), kNejviceDilu)), 1);
        }
    }
    N = std::min<int64_t>(N, int64_t(kNejviceDilu));
    const std::vector<tBod> src = fBody;  // aCil may be this buffer
    // Taken before the first LineTo, which changes PosledniBod when aCil is this buffer.
    const tBod posledni = PosledniBod;
    aCil.LineTo(src[0].xx, src[0].yy);
    auto delka = [&](size_t j) {
        return j < src.size() ? std::hypot(src[j].xx - src[j - 1].xx, src[j].yy - src[j - 1].yy) : 0.0;
    };
    // Length of the segments already passed. Neither it nor i goes back between divisions, because
    // the target distances only grow, so the line is walked once.
    double ujeto = 0;
    size_t i = 1;
    double d = delka(i);  // of the segment that ends in src[i], measured once however many points fall on it
    for (int64_t k = 1; k < N; ++k) {
        const double cil = L * double(k) / double(N);
        while (i < src.size()) {
            // The test d > 0 steps over repeated points and keeps the division below from dividing
            // by zero.
            if (d > 0 && ujeto + d >= cil) {
                const double t = (cil - ujeto) / d;
                aCil.LineTo(src[i - 1].xx + (src[i].xx - src[i - 1].xx) * t,
                            src[i - 1].yy + (src[i].yy - src[i - 1].yy) * t);
                break;
            }
            ujeto += d;
            d = delka(++i);
        }
    }
    // The end is written from the stored point, not interpolated, so rounding in the summed
    // lengths cannot move it.
    aCil.LineTo(posledni.xx, posledni.yy);
}

void tDynAxyF::Vymaz() {
    fBody.clear();
    PosledniBod = {};
}

// ---- tDynAxyFlt ----

void tDynAxyFlt::LineTo(float x, float y) {
    const tBodFlt b{x, y};
    if (!fBody.empty() && b == PosledniBod) return;
    fBody.push_back(b);
    PosledniBod = b;
}

void tDynAxyFlt::PridejBody(int32_t n, const tBodFlt* src) {
    if (n <= 0 || !src) return;
    fBody.insert(fBody.end(), src, src + n);
    PosledniBod = src[n - 1];
}

void tDynAxyFlt::PridejBody(const tDynAxyFlt& aOdkud) {
    const std::vector<tBodFlt> kopie = aOdkud.fBody;
    PridejBody(int32_t(kopie.size()), kopie.data());
}

void tDynAxyFlt::PripravKruznici(float cx, float cy, float r, int32_t n) {
    Vymaz();
    if (n < 3) return;
    for (int32_t k = 0; k <= n; ++k) {
        // The angle is computed in double and narrowed only at the end, so the step's error does
        // not add up round the circle.
        const float a = float(2 * std::numbers::pi * k / n);
        fBody.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    PosledniBod = fBody.back();
}

// ---- tmglDynAxyz_D ----

bool tmglDynAxyz_D::StejnyJakoPosledni(double x, double y, double z, bool sZ) const {
    if (fBody.empty()) return false;
    const TVector3d& p = PosledniBod;
    return p.X == x && p.Y == y && (!sZ || p.Z == z);
}

void tmglDynAxyz_D::LineToXY(double x, double y) {
    // Only X and Y are compared: a changed StdHodnota alone does not add a point at the same
    // place.
    if (!StejnyJakoPosledni(x, y, 0, false)) Pridej({x, y, StdHodnota});
}

void tmglDynAxyz_D::LineToXZ(double x, double z) {
    // The sign is turned before the comparison because PosledniBod holds the value as stored.
    if (NegovatY) z = -z;
    if (!fBody.empty() && PosledniBod.X == x && PosledniBod.Z == z) return;
    Pridej({x, StdHodnota, z});
}

void tmglDynAxyz_D::LineToXYZ(double x, double y, double z) {
    if (NegovatY) z = -z;
    if (!StejnyJakoPosledni(x, y, z, true)) Pridej({x, y, z});
}

// Takes plan coordinates and a height and stores (x, h, -y). This sign is fixed; NegovatY has no
// part in it.
void tmglDynAxyz_D::PridejXYZ(double x, double y, double h) {
    if (!StejnyJakoPosledni(x, h, -y, true)) Pridej({x, h, -y});
}

void tmglDynAxyz_D::PridejBod(const TVector3d& v) { Pridej(v); }
void tmglDynAxyz_D::PridejBod_Single(const TVector3f& v) { Pridej({v.X, v.Y, v.Z}); }
void tmglDynAxyz_D::PridejVrchol(const tVrchol& v, double vyska) { Pridej({v.xx, vyska, -v.yy}); }

void tmglDynAxyz_D::PridejBody(int32_t n, const TVector3d* src) {
    if (n <= 0 || !src) return;
    fBody.insert(fBody.end(), src, src + n);
    PosledniBod = src[n - 1];
}

void tmglDynAxyz_D::PridejBody(const tmglDynAxyz_D& aOdkud) {
    const std::vector<TVector3d> kopie = aOdkud.fBody;
    PridejBody(int32_t(kopie.size()), kopie.data());
}

void tmglDynAxyz_D::PridejBody(int32_t n, const tBod3D* src) {
    for (int32_t i = 0; i < n && src; ++i) {
        const tBod3D b = src[i];
        // Goes point by point through PridejXYZ, so the axes are exchanged and consecutive repeats
        // dropped, unlike in the block copies above.
        PridejXYZ(b.x, b.y, b.z);
    }
}

void tmglDynAxyz_D::PridejBody_Single(int32_t n, const TVector3f* src) {
    for (int32_t i = 0; i < n && src; ++i) PridejBod_Single(src[i]);
}

void tmglDynAxyz_D::PosunBody(double dx, double dy, double dz) {
    if (fBody.empty()) return;
    for (TVector3d& v : fBody) v = {v.X + dx, v.Y + dy, v.Z + dz};
    PosledniBod = {PosledniBod.X + dx, PosledniBod.Y + dy, PosledniBod.Z + dz};
}

// Unit normal from the first two points and the first later point not in line with them. For (0,
// 0, 0), (1, 0, 0), (1, 1, 0) it is (0, 0, -1), so the order of the points decides the side. If no
// such point exists, or the first two coincide, the result is (0, 0, 1).
TVector3f tmglDynAxyz_D::DejNormalu() const {
    if (fBody.size() >= 3) {
        const TVector3d P0 = fBody[0], P1 = fBody[1];
        const double ax = P1.X - P0.X, ay = P1.Y - P0.Y, az = P1.Z - P0.Z;
        for (size_t i = 2; i < fBody.size(); ++i) {
            const double bx = fBody[i].X - P1.X, by = fBody[i].Y - P1.Y, bz = fBody[i].Z - P1.Z;
            // (Pi - P1) x (P1 - P0)
            double nx = by * az - bz * ay, ny = bz * ax - bx * az, nz = bx * ay - by * ax;
            const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
            if (!(l > 0)) continue;
            nx /= l;
            ny /= l;
            nz /= l;
            // A proper unit vector always passes; this stops NaN, and the zeros left when the
            // length overflowed to infinity.
            if (std::fabs(nx) > 1e-8 || std::fabs(ny) > 1e-8 || std::fabs(nz) > 1e-8)
                return {float(nx), float(ny), float(nz)};
        }
    }
    return {0, 0, 1};
}

// Bounds in plan, over X and stored Z; height is ignored, and the vertical range is that of the
// negated plan y.
QRectF tmglDynAxyz_D::PlanBounds() const {
    if (fBody.empty()) return {};
    double x1 = fBody[0].X, x2 = x1, z1 = fBody[0].Z, z2 = z1;
    for (const TVector3d& v : fBody) {
        x1 = std::min(x1, v.X);
        x2 = std::max(x2, v.X);
        z1 = std::min(z1, v.Z);
        z2 = std::max(z2, v.Z);
    }
    return QRectF(QPointF(x1, z1), QPointF(x2, z2));
}

void tmglDynAxyz_D::GenSouradniceSvisle(int32_t i, int32_t j) const {
    const auto n = int32_t(fBody.size());
    if (i < 0 || j < 0 || i >= n || j >= n) return;
    // The wall's direction from point i to point j, with Z negated back to plan y. A bad index
    // returns earlier and leaves texture generation as it was.
    TexGenWall(fBody[j].X - fBody[i].X, -(fBody[j].Z - fBody[i].Z), 1, 0);
}

void tmglDynAxyz_D::GenSouradniceObecne(int32_t levyDolni, int32_t pravy, int32_t horni) const {
    const auto n = int32_t(fBody.size());
    for (const int32_t i : {levyDolni, pravy, horni})
        if (i < 0 || i >= n) return;
    TexGenPlaneD(fBody[levyDolni], fBody[pravy], fBody[horni], 1);
}

void tmglDynAxyz_D::Vymaz() {
    fBody.clear();
    // The default coordinate is reset as well, so it must be set again after clearing; NegovatY
    // keeps its value.
    StdHodnota = 0;
}

// ---- scratch buffers ----

tDynAxy& ScratchDynAxy() {
    // One object shared by all callers, as in the three functions below. It keeps its points
    // between calls, so clear it before use, and do not hold it across code that may fill the same
    // buffer.
    static tDynAxy b;
    return b;
}
tDynAxyz& ScratchDynAxyz() {
    static tDynAxyz b;
    return b;
}
tDynAxyF& ScratchDynAxyF() {
    static tDynAxyF b;
    return b;
}
tmglDynAxyz_D& ScratchMglDynAxyz() {
    static tmglDynAxyz_D b;
    return b;
}

// ---- NURBS ----

tNurbs::tNurbs(int32_t aDegree, int32_t aNumberOfControlPoints)
    : Degree(aDegree > 0 ? aDegree : 3), PocetBodu(std::max(aNumberOfControlPoints, 0)) {
    // Starts with unit weights and zero knots. Every span is then empty, and nothing is drawn
    // until knots are set.
    ControlPoints.assign(size_t(PocetBodu), TVector3d{});
    Knots.assign(size_t(PocetBodu + Degree + 1), 0.0);
    Weights.assign(size_t(PocetBodu), 1.0);
    Koef.assign(size_t(Degree + 1), 0.0);
}

tNurbs::tNurbs(int32_t aDegree, std::vector<TVector3d> aControlPoints, std::vector<double> aKnots,
               std::vector<double> aWeights)
    : Degree(aDegree > 0 ? aDegree : 3), PocetBodu(int32_t(aControlPoints.size())),
      ControlPoints(std::move(aControlPoints)), Knots(std::move(aKnots)), Weights(std::move(aWeights)) {
    // The lengths of the given arrays are not compared here; ParamsOk does that before drawing.
    Koef.assign(size_t(Degree + 1), 0.0);
}

void tNurbs::SetControlPoint(int32_t i, double x, double y, double z) {
    if (i >= 0 && size_t(i) < ControlPoints.size()) ControlPoints[size_t(i)] = {x, y, z};
}
void tNurbs::SetKnot(int32_t i, double v) {
    if (i >= 0 && size_t(i) < Knots.size()) Knots[size_t(i)] = v;
}
void tNurbs::SetWeight(int32_t i, double v) {
    if (i >= 0 && size_t(i) < Weights.size()) Weights[size_t(i)] = v;
}

// These sizes keep the indexing in range: the last span has k = n - 1, and SpocitejBaze reads
// knots up to k + Degree + 1, which is the last one. Four points of degree 3 need 8 knots.
bool tNurbs::ParamsOk() const {
    const size_t n = ControlPoints.size();
    return Degree > 0 && Degree <= kNejvyssiStupen && size_t(Degree) < n && Knots.size() == n + size_t(Degree) + 1 &&
           Weights.size() == n;
}

void tNurbs::SpocitejBaze(int32_t k, double u) {
    // The recursion of the basis functions level by level, each function of
    // a level once: called recursively, every one of them was evaluated again
    // for each function above it, 2^Degree times, and a spline of degree 30
    // in a few hundred bytes of a drawing took hours to draw.
    const auto K = [&](int32_t j) { return Knots[size_t(j)]; };
    const int32_t od = k - Degree;
    fBaze.assign(size_t(2 * Degree + 1), 0.0);
    for (int32_t i = od; i <= k + Degree; ++i) {
        double& v = fBaze[size_t(i - od)];
        // Spans are half open, so at the very end of the curve none contains u. The second branch
        // switches on the functions there: with degree 1, two points and knots 0, 0, 1, 1, u = 1
        // yields the values 0 and 1, which is the last control point.
        if (K(i) <= u && u < K(i + 1))
            v = 1;
        else if (i + 1 >= PocetBodu && u + 1e-7 >= K(i + 1))
            v = 1;
    }
    // level p holds the functions from od to k + Degree - p; each takes the
    // one at its place and the next one of the level below
    for (int32_t p = 1; p <= Degree; ++p)
        for (int32_t i = od; i <= k + Degree - p; ++i) {
            double v = 0;
            const double d1 = K(i + p) - K(i);
            // Repeated knots make the divisor zero; the term then counts as zero and is left out.
            if (u != K(i) && d1 > 0) v += (u - K(i)) / d1 * fBaze[size_t(i - od)];
            const double d2 = K(i + p + 1) - K(i + 1);
            if (u != K(i + p + 1) && d2 > 0) v += (K(i + p + 1) - u) / d2 * fBaze[size_t(i + 1 - od)];
            // Overwrites the lower level in place. This works only with i rising, since the entry
            // at i + 1 must still be the old one when i is computed.
            fBaze[size_t(i - od)] = v;
        }
}

// Appends Jemnost steps for each non-empty knot span to aCil without clearing it. Invalid
// parameters add nothing.
void tNurbs::ZobrazDynAxyz(tmglDynAxyz_D& aCil) {
    if (!ParamsOk()) return;
    const int32_t n = int32_t(ControlPoints.size());
    Koef.assign(size_t(Degree + 1), 0.0);
    for (int32_t s = 0; s <= n - Degree - 1; ++s) {
        const int32_t k = s + Degree;
        const double h = (Knots[size_t(k + 1)] - Knots[size_t(k)]) / Jemnost;
        if (!(h > 0)) continue;
        // Later spans start at 1 because their point 0 is the end of the span before.
        for (int32_t j = (s == 0 ? 0 : 1); j <= Jemnost; ++j) {
            const double u = Knots[size_t(k)] + h * j;
            double S = 0;
            SpocitejBaze(k, u);
            for (int32_t m = 0; m <= Degree; ++m) {
                // Entry m belongs to control point k - Degree + m, in the weights here and in the
                // sum below.
                Koef[size_t(m)] = fBaze[size_t(m)] * Weights[size_t(k + m - Degree)];
                S += Koef[size_t(m)];
            }
            // The sum divides the point below, so a zero, negative or NaN one skips it. Two
            // functions of 0.5 with weights 1 and 3 give 0.5 and 1.5, sum 2, and the point lies
            // three quarters of the way to the second.
            if (!(S > 0)) continue;
            double x = 0, y = 0, z = 0;
            for (int32_t m = 0; m <= Degree; ++m) {
                const TVector3d& c = ControlPoints[size_t(k - Degree + m)];
                x += Koef[size_t(m)] * c.X;
                y += Koef[size_t(m)] * c.Y;
                z += Koef[size_t(m)] * c.Z;
            }
            aCil.LineToXYZ(x / S, y / S, z / S);
        }
    }
}
