#include "document/polyline_walker.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"

namespace {

struct tTransform {
    double c, s, dx, dy;
    tBod operator()(const tVrchol& v) const { return {c * v.xx - s * v.yy + dx, s * v.xx + c * v.yy + dy}; }
};

/// The points as they are: tTransform{1, 0, 0, 0} but for the sign of a zero.
struct tBezPosunu {
    tBod operator()(const tVrchol& v) const { return {v.xx, v.yy}; }
};

}  // namespace

namespace {

/// The pieces of a vertex line in the order WalkPolyline gives them: straight
/// segments (aUsek: line position, start, end) and quadratic curves (aKrivka:
/// line position, start, control point, end), every point through T.
template <class tPosun, class tUsek, class tKrivka>
void ProjdiKusy(const tPosun& T, int Count, const tVrchol* Points, int Kind, tUsek&& aUsek,
                tKrivka&& aKrivka) {
    const bool closed = Count > 2 && (Kind & 8) != 0;
    const int last = Count - 1;

    tBod S;
    int l, i;
    if (!closed) {
        S = T(Points[0]);
        l = 0;
        i = 1;
    } else if (Points[last].zp != 1) {
        S = T(Points[last]);
        l = last;
        i = 0;
    } else if (Points[0].zp == 1) {
        const tBod a = T(Points[0]), b = T(Points[last]);
        S = {(a.xx + b.xx) / 2, (a.yy + b.yy) / 2};
        l = last;
        i = 0;
    } else {
        S = T(Points[0]);
        l = 0;
        i = 1;
    }

    tBod C = S;
    while (i < Count) {
        const tBod Q = T(Points[i]);
        if (Points[i].zp == 0 || (!closed && i == last)) {
            aUsek(l, C, Q);
            C = Q;
        } else {
            tBod E;
            if (i + 1 < Count) {
                const tBod R = T(Points[i + 1]);
                if (Points[i + 1].zp == 0 || (!closed && i + 1 == last)) {
                    E = R;
                    ++i;  // the curve ends at R
                } else {
                    E = {(Q.xx + R.xx) / 2, (Q.yy + R.yy) / 2};
                }
            } else {
                E = S;  // the last point of a closed line: back to the start
            }
            aKrivka(l, C, Q, E);
            C = E;
        }
        l = i;
        ++i;
    }
}

}  // namespace

void WalkPolyline(tPlatno* Kde, void* Ctx, int FirstIndex, double dx, double dy, double Angle, int Count,
                  const tVrchol* Points, int Kind, double Offset, bool Reverse, bool Fine,
                  tSegmentCallback Callback, double Tolerance) {
    if (Count <= 0 || !Points) return;
    std::vector<tVrchol> offset;
    if (Reverse || Offset != 0) {
        offset = OffsetPolyline(Points, Count, Kind, Offset, Reverse);
        Points = offset.data();
    }
    if (Tolerance <= 0) Tolerance = Kde ? (Fine ? Kde->BezierNLQ1 : Kde->BezierNLQ0) : 0.0001;
    ProjdiKusy(
        tTransform{std::cos(Angle), std::sin(Angle), dx, dy}, Count, Points, Kind,
        [&](int l, const tBod& C, const tBod& Q) { Callback(Kde, Ctx, FirstIndex + l, C.xx, C.yy, Q.xx, Q.yy); },
        [&](int l, const tBod& C, const tBod& Q, const tBod& E) {
            FlattenQuadraticBezier(Kde, Ctx, FirstIndex + l, C.xx, C.yy, Q.xx, Q.yy, E.xx, E.yy, Tolerance,
                                   Callback);
        });
}

void PridejTetivyAMezePlochy(int Count, const tVrchol* Points, int Kind, tVypocetPlochy& aTetivy,
                             tMezePlochyKrivek& aMeze) {
    if (Count <= 1 || !Points) return;  // one point makes no piece
    // Halving a curve puts the chords' sum off by half its control
    // triangle's, and each half's triangle is an eighth of the whole, of the
    // same sense: however far the curve is halved, the chords' sum moves
    // from the bare chord by between 0 and 2/3 of the control triangle's.
    // The chords are summed as WalkPolyline's pieces with an infinite
    // tolerance (each curve flattened to its bare chord).
    //
    // Every vertex is a point of some piece and a piece's other points are
    // midpoints of vertices, so the largest coordinate is the vertices'.
    // Where all of them are finite and far from overflowing, a piece
    // starting where the previous one ended adds an exact zero for the gap
    // between them, and the pieces' sum is taken without it; the points go
    // in as they are (the walk's turn by nothing changes only a zero's sign,
    // which no sum or sign here follows).
    const bool closed = Count > 2 && (Kind & 8) != 0;
    const int prvniOblouk = closed ? 0 : 1, poOblouku = closed ? Count : Count - 1;
    bool rovna = true, oblouky = closed;
    double m = 0;
    for (int k = 0; k < Count; ++k) {
        const double v = std::max(std::fabs(Points[k].xx), std::fabs(Points[k].yy));
        if (!(v < 1e300)) {
            m = v;
            break;
        }
        m = std::max(m, v);
        rovna = rovna && (Points[k].zp == 0 || k < prvniOblouk || k >= poOblouku);
        oblouky = oblouky && Points[k].zp == 1;
    }
    const auto usek = [](const tBod& a, const tBod& b) { return (b.xx - a.xx) * (b.yy + a.yy); };
    const auto krivka = [&aMeze, &usek](const tBod& C, const tBod& Q, const tBod& E) {
        const double t = 2.0 / 3.0 * (usek(C, Q) + usek(Q, E) + usek(E, C)) / 2;
        (t < 0 ? aMeze.Dolni : aMeze.Horni) += t;
    };
    if (!(m < 1e300)) {
        // out of the range above: piece by piece with the walk's own steps
        const auto meritko = [&aMeze](const tBod& b) {
            aMeze.Meritko = std::max({aMeze.Meritko, std::fabs(b.xx), std::fabs(b.yy)});
        };
        ProjdiKusy(
            tTransform{1, 0, 0, 0}, Count, Points, Kind,
            [&](int, const tBod& C, const tBod& Q) {
                meritko(C);
                meritko(Q);
                aTetivy.HANDLELINE(C.xx, C.yy, Q.xx, Q.yy);
            },
            [&](int, const tBod& C, const tBod& Q, const tBod& E) {
                meritko(C);
                meritko(Q);
                meritko(E);
                krivka(C, Q, E);
                aTetivy.HANDLELINE(C.xx, C.yy, E.xx, E.yy);
            });
        return;
    }
    aMeze.Meritko = std::max(aMeze.Meritko, m);
    if (rovna) {
        // straight segments only: last to first (closed), then in order
        const tVrchol& z = Points[closed ? Count - 1 : 0];
        const tVrchol& a = Points[closed ? 0 : 1];
        aTetivy.HANDLELINE(z.xx, z.yy, a.xx, a.yy);
        double plocha = aTetivy.plocha;
        for (int k = closed ? 1 : 2; k < Count; ++k)
            plocha += (Points[k].xx - Points[k - 1].xx) * (Points[k].yy + Points[k - 1].yy);
        aTetivy.plocha = plocha;
        aTetivy.lx = Points[Count - 1].xx;
        aTetivy.ly = Points[Count - 1].yy;
        return;
    }
    bool prvni = true;
    const auto tetiva = [&](const tBod& C, const tBod& E) {
        if (prvni) {
            prvni = false;
            aTetivy.HANDLELINE(C.xx, C.yy, E.xx, E.yy);
            return;
        }
        aTetivy.plocha += usek(C, E);
        aTetivy.lx = E.xx;
        aTetivy.ly = E.yy;
    };
    if (oblouky) {
        // every vertex a curve's control point, from the midpoint before it
        // to the one after it, starting between the last and the first
        // (the sums in locals, in the same order: stores through the
        // references could alias the vertices and would be reloaded)
        const tBod S{(Points[0].xx + Points[Count - 1].xx) / 2, (Points[0].yy + Points[Count - 1].yy) / 2};
        const tBod E0{(Points[0].xx + Points[1].xx) / 2, (Points[0].yy + Points[1].yy) / 2};
        krivka(S, tBod{Points[0].xx, Points[0].yy}, E0);
        aTetivy.HANDLELINE(S.xx, S.yy, E0.xx, E0.yy);  // closed: more than two vertices
        double dolni = aMeze.Dolni, horni = aMeze.Horni, plocha = aTetivy.plocha;
        tBod C = E0;
        for (int k = 1; k < Count; ++k) {
            const tBod Q{Points[k].xx, Points[k].yy};
            const tBod E = k + 1 < Count
                               ? tBod{(Q.xx + Points[k + 1].xx) / 2, (Q.yy + Points[k + 1].yy) / 2}
                               : S;
            const double t = 2.0 / 3.0 * (usek(C, Q) + usek(Q, E) + usek(E, C)) / 2;
            (t < 0 ? dolni : horni) += t;
            plocha += usek(C, E);
            C = E;
        }
        aMeze.Dolni = dolni;
        aMeze.Horni = horni;
        aTetivy.plocha = plocha;
        aTetivy.lx = C.xx;
        aTetivy.ly = C.yy;
        return;
    }
    ProjdiKusy(
        tBezPosunu{}, Count, Points, Kind, [&](int, const tBod& C, const tBod& Q) { tetiva(C, Q); },
        [&](int, const tBod& C, const tBod& Q, const tBod& E) {
            krivka(C, Q, E);
            tetiva(C, E);
        });
}

std::vector<tVrchol> OffsetPolyline(const tVrchol* Points, int Count, int Kind, double Dist, bool Reverse) {
    std::vector<tVrchol> r;
    if (Count <= 0 || !Points) return r;
    r.assign(Points, Points + Count);
    if (Dist != 0) {
        const bool closed = (Kind & 8) != 0;
        auto mirror = [](const tVrchol& p, const tVrchol& through) {
            return tVrchol{2 * through.xx - p.xx, 2 * through.yy - p.yy, 0};
        };
        tVrchol prev = closed ? Points[Count - 1] : (Count > 1 ? mirror(Points[1], Points[0]) : Points[0]);
        double m = VectorAngle(Points[0].xx - prev.xx, Points[0].yy - prev.yy);
        for (int k = 0; k < Count; ++k) {
            const tVrchol& P = Points[k];
            tVrchol next;
            if (k + 1 < Count)
                next = Points[k + 1];
            else if (closed)
                next = Points[0];
            else
                next = mirror(k > 0 ? Points[k - 1] : P, P);
            const double u = VectorAngle(next.xx - P.xx, next.yy - P.yy);
            if (m < u) m += 2 * M_PI;
            const double v = (m + u) / 2;
            const float c = float(std::cos(v - m));
            const double w = std::fabs(c) < 0.05f ? 0 : Dist / c;
            r[k].xx = P.xx + w * std::cos(v + M_PI / 2);
            r[k].yy = P.yy + w * std::sin(v + M_PI / 2);
            m = u;
        }
    }
    if (Reverse) std::reverse(r.begin(), r.end());
    return r;
}

tBoundingBox tRozsahBodu::Ramec(double aOkraj) const {
    tBoundingBox b;
    b.SetPoint(std::nextafter(float(x1 - aOkraj), -INFINITY), std::nextafter(float(y1 - aOkraj), -INFINITY));
    b.AddPoint(std::nextafter(float(x2 + aOkraj), INFINITY), std::nextafter(float(y2 + aOkraj), INFINITY));
    return b;
}

void ExtendPolylineEnds(tVrchol* Points, int Count, double Dist, bool First, bool Last) {
    if (Count < 2) return;
    // the vertices are packed: their coordinates go through aligned copies
    auto posun = [Dist](tVrchol& e, const tVrchol& b) {
        double x = e.xx, y = e.yy;
        MovePointAlongVector(x - b.xx, y - b.yy, x, y, Dist);
        e.xx = x;
        e.yy = y;
    };
    if (First) posun(Points[0], Points[1]);
    if (Last) posun(Points[Count - 1], Points[Count - 2]);
}

tBod InterpolatePoint(const tBod& A, const tBod& B, double t) {
    return {A.xx + (B.xx - A.xx) * t, A.yy + (B.yy - A.yy) * t};
}

void tHledaniMinVzdalenosti::INIT(tPlatno* aKde, double aX, double aY) {
    Delka = 1e20;
    Kde = aKde;
    x = aX;
    y = aY;
    Cara = -1;
    AktCara = -1;
}

void tHledaniMinVzdalenosti::HANDLELINE(double x1, double y1, double x2, double y2, int poradi) {
    const double d = float(std::fabs(DistancePointToSegment(x1, y1, x2, y2, x, y, 3)));
    if (Delka > d) {
        Delka = d;
        Bod = poradi;
        Cara = AktCara;
    }
}

namespace {

/// One segment of a chain that an accumulator sums up: the first segment
/// notes where the chain starts (for the closing segment); every later one
/// first adds the gap from the previous segment's end; then the segment.
template <class tVypocet, class tPridej>
void PridejUsekRetezce(tVypocet& v, double x1, double y1, double x2, double y2, tPridej pridej) {
    if (!v.zacal) {
        v.zacal = true;
        v.PrvniX = x1;
        v.PrvniY = y1;
    } else {
        pridej(v.lx, v.ly, x1, y1);
    }
    pridej(x1, y1, x2, y2);
    v.lx = x2;
    v.ly = y2;
}

}  // namespace

void tVypocetPlochy::HANDLELINE(double x1, double y1, double x2, double y2) {
    PridejUsekRetezce(*this, x1, y1, x2, y2,
                      [this](double ax, double ay, double bx, double by) { plocha += (bx - ax) * (by + ay); });
}

void tVypocetPlochy::UZAVRI() {
    if (uzavren) return;
    uzavren = true;
    if (zacal) HANDLELINE(lx, ly, PrvniX, PrvniY);
}

double tVypocetPlochy::DEJPLOCHU() {
    UZAVRI();
    return plocha / 2;
}

void tVypocetDelky::HANDLELINE(double x1, double y1, double x2, double y2) {
    PridejUsekRetezce(*this, x1, y1, x2, y2,
                      [this](double ax, double ay, double bx, double by) { delka += std::hypot(bx - ax, by - ay); });
}

void tVypocetDelky::UZAVRI() {
    if (Neuzavirat || uzavren) return;
    uzavren = true;
    if (zacal) HANDLELINE(lx, ly, PrvniX, PrvniY);
}

double tVypocetDelky::DEJDELKU() {
    UZAVRI();
    return delka;
}

void LineSegmentToCanvas(tPlatno* Kde, void*, int, double x1, double y1, double x2, double y2) {
    if (Kde && Kde->UniCanvas) Kde->UniCanvas->Line(x1, y1, x2, y2);
}

void LineSegmentToNearest(tPlatno*, void* Ctx, int Poradi, double x1, double y1, double x2, double y2) {
    static_cast<tHledaniMinVzdalenosti*>(Ctx)->HANDLELINE(x1, y1, x2, y2, Poradi);
}

void LineSegmentToArea(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    static_cast<tVypocetPlochy*>(Ctx)->HANDLELINE(x1, y1, x2, y2);
}

void LineSegmentToLength(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    static_cast<tVypocetDelky*>(Ctx)->HANDLELINE(x1, y1, x2, y2);
}

void LineSegmentToBuffer(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* b = static_cast<std::vector<tBodFlt>*>(Ctx);
    b->push_back({float(x1), float(y1)});
    b->push_back({float(x2), float(y2)});
}

void LineSegmentToBufferXZ(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* b = static_cast<tmglDynAxyz_D*>(Ctx);
    b->LineToXZ(x1, y1);
    b->LineToXZ(x2, y2);
}
