/*
 * Reads, stores, writes and draws hatches whose outline is a list of paths, each a polyline or a
 * chain of line, arc, ellipse and spline edges. tDxfHatch::ProcessValue hands group codes to the
 * path opened last until NeedsAnotherValue refuses one, and an edge path asks its newest edge in
 * the same way. AllValuesRead runs after the values and settles the counts the file announced. For
 * drawing, ZobrazDynAxyz turns each path into points, which Zobraz transforms and then fills or
 * covers with pattern lines. InternalRead and InternalWrite of a class must keep the same order of
 * fields.
 */
#include "dxf/dxf_hatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/hatch_drawer.h"
#include "canvas/point_buffers.h"
#include "canvas/scanline_hatching.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "document/area_hatching.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_splines.h"
#include "dxf/group_codes.h"

namespace {

constexpr double kPi = std::numbers::pi;

/// An empty edge of the type (1 line, 2 arc, 3 ellipse, 4 spline), or nullptr.
std::unique_ptr<tDxfHatchBoundary_EdgeBasicRecord> NovaHrana(int32_t aTyp) {
    // The same numbers serve group code 72 and the internal stream, where 0 marks an empty slot,
    // so a new edge type needs one number that suits both.
    switch (aTyp) {
        case 1: return std::make_unique<tDxfHatchBoundary_EdgeLine>();
        case 2: return std::make_unique<tDxfHatchBoundary_EdgeArc>();
        case 3: return std::make_unique<tDxfHatchBoundary_EdgeEllipse>();
        case 4: return std::make_unique<tDxfHatchBoundary_EdgeSpline>();
        default: return nullptr;
    }
}

/// The 41 points of an arc or elliptic edge from a to b (radians).
void BodyOblouku(double a, double b, bool ccw, tmglDynAxyz_D& body,
                 const std::function<TVector3d(double)>& bod) {
    // Counter-clockwise from 350 to 10 degrees, a becomes -10, d is 20 and the inner points lie
    // 0.5 degrees apart.
    if (ccw) {
        if (a > b) a -= 2 * kPi;
    } else if (a < b) {
        b -= 2 * kPi;
    }
    double d = b - a;
    // The parameter rises from a for clockwise edges too: 0 to 90 degrees gives b = -270, d = -270
    // and here 90. The sense of turning is therefore up to bod, as with the arc, which mirrors y.
    if (d < 0) d += 2 * kPi;
    body.PridejBod(bod(a));
    for (int i = 1; i <= 39; ++i) body.PridejBod(bod(a + i * d / 40));
    body.PridejBod(bod(b));
}

}  // namespace

// ---- edges ----

void tDxfHatchBoundary_EdgeLine::AddValue(int32_t c, tDxfReader& r) {
    const double v = r.ValueAsDouble();
    if (c == 10) St.x = v;
    else if (c == 20) St.y = v;
    else if (c == 11) En.x = v;
    else if (c == 21) En.y = v;
}

void tDxfHatchBoundary_EdgeLine::GetLimits(tDxfLimits& L, const tDxfMatrix& M) const {
    L.PridejSouradnice2D(St.x, St.y, &M);
    L.PridejSouradnice2D(En.x, En.y, &M);
}

void tDxfHatchBoundary_EdgeLine::ZobrazDynAxyz(tmglDynAxyz_D& b) const {
    b.LineToXY(St.x, St.y);
    b.LineToXY(En.x, En.y);
}

void tDxfHatchBoundary_EdgeLine::InternalRead(tDxfInternalReader& r) {
    // The comma operator runs these reads strictly from left to right, which the stream's order
    // needs; as arguments of one call they would have no fixed order.
    St.x = r.ReadNumber(), St.y = r.ReadNumber(), En.x = r.ReadNumber(), En.y = r.ReadNumber();
}

void tDxfHatchBoundary_EdgeLine::InternalWrite(tDxfInternalWriter& w) const {
    w.WriteNumber(St.x), w.WriteNumber(St.y), w.WriteNumber(En.x), w.WriteNumber(En.y);
}

void tDxfHatchBoundary_EdgeArc::AddValue(int32_t c, tDxfReader& r) {
    switch (c) {
        case 10: Center.x = r.ValueAsDouble(); break;
        case 20: Center.y = r.ValueAsDouble(); break;
        case 40: Radius = r.ValueAsDouble(); break;
        case 50: StartAngle = r.ValueAsDouble(); break;
        case 51: EndAngle = r.ValueAsDouble(); break;
        case 73: CounterClockwise = r.ValueAsInteger() != 0; break;
        default: break;
    }
}

bool tDxfHatchBoundary_EdgeArc::NeedsAnotherValue(int32_t c) const {
    // The range 10 to 21 also takes in 11 and 21, the major axis read by the ellipse, which builds
    // on this class. A plain arc accepts them and ignores them in AddValue.
    return (c >= 10 && c <= 21) || c == 40 || c == 50 || c == 51 || c == 73;
}

void tDxfHatchBoundary_EdgeArc::ZobrazDynAxyz(tmglDynAxyz_D& b) const {
    // Equal angles add no points, so a full counter-clockwise circle has to come as two different
    // values such as 0 and 360.
    if (StartAngle == EndAngle) return;
    // Angles of a clockwise edge are measured clockwise, hence the mirrored y: with radius 2, 90
    // degrees lies at Center.y - 2.
    const double s = CounterClockwise ? 1 : -1;
    BodyOblouku(StartAngle * kPi / 180, EndAngle * kPi / 180, CounterClockwise, b, [&](double t) {
        return TVector3d{Center.x + Radius * std::cos(t), Center.y + s * Radius * std::sin(t), 0};
    });
}

void tDxfHatchBoundary_EdgeArc::InternalRead(tDxfInternalReader& r) {
    Center.x = r.ReadNumber(), Center.y = r.ReadNumber();
    Radius = r.ReadNumber(), StartAngle = r.ReadNumber(), EndAngle = r.ReadNumber();
    CounterClockwise = r.ReadBoolean();
}

void tDxfHatchBoundary_EdgeArc::InternalWrite(tDxfInternalWriter& w) const {
    w.WriteNumber(Center.x), w.WriteNumber(Center.y);
    w.WriteNumber(Radius), w.WriteNumber(StartAngle), w.WriteNumber(EndAngle);
    w.WriteBoolean(CounterClockwise);
}

void tDxfHatchBoundary_EdgeEllipse::AddValue(int32_t c, tDxfReader& r) {
    switch (c) {
        case 11: MajorAxis.x = r.ValueAsDouble(); break;
        case 21: MajorAxis.y = r.ValueAsDouble(); break;
        // Code 40 has to be caught here, because the arc's AddValue would store it as Radius;
        // centre, angles and direction share the arc's codes and go there.
        case 40: Ratio = r.ValueAsDouble(); break;
        default: tDxfHatchBoundary_EdgeArc::AddValue(c, r);
    }
}

void tDxfHatchBoundary_EdgeEllipse::ZobrazDynAxyz(tmglDynAxyz_D& b) const {
    if (StartAngle == EndAngle) return;
    // The minor axis is the major one turned by 90 degrees and scaled by Ratio: a major axis (4,
    // 0) with ratio 0.5 gives (0, 2), the offset from the centre at t = 90 degrees.
    const double nx = -Ratio * MajorAxis.y, ny = Ratio * MajorAxis.x;
    BodyOblouku(StartAngle * kPi / 180, EndAngle * kPi / 180, CounterClockwise, b, [&](double t) {
        const double c = std::cos(t), s = std::sin(t);
        return TVector3d{Center.x + MajorAxis.x * c + nx * s, Center.y + MajorAxis.y * c + ny * s, 0};
    });
}

void tDxfHatchBoundary_EdgeEllipse::InternalRead(tDxfInternalReader& r) {
    // The arc's fields come first here and in InternalWrite, including Radius, which the ellipse
    // does not draw with. Leaving it out on one side would shift everything read after it.
    tDxfHatchBoundary_EdgeArc::InternalRead(r);
    MajorAxis.x = r.ReadNumber(), MajorAxis.y = r.ReadNumber();
    Ratio = r.ReadNumber();
}

void tDxfHatchBoundary_EdgeEllipse::InternalWrite(tDxfInternalWriter& w) const {
    tDxfHatchBoundary_EdgeArc::InternalWrite(w);
    w.WriteNumber(MajorAxis.x), w.WriteNumber(MajorAxis.y);
    w.WriteNumber(Ratio);
}

void tDxfHatchBoundary_EdgeSpline::AddValue(int32_t c, tDxfReader& r) {
    switch (c) {
        case 94: Degree = int16_t(r.ValueAsInteger()); break;
        case 95:
            // A count starts its list afresh and sets the index to -1, no item yet. It has to
            // arrive before its items, since it limits how many of them are accepted.
            NumberOfKnots = r.ValueAsCount();
            KnotValues.clear();
            AktKnot = -1;
            break;
        case 96:
            NumberOfControlPoints = r.ValueAsCount();
            ControlPoints.clear();
            Weights.clear();
            AktControl = AktWeight = -1;
            break;
        case 40:
            // The index moves on even when no item is returned, so surplus knots are dropped and
            // do not overwrite the last one.
            if (double* k = DxfAnnouncedItem(KnotValues, ++AktKnot, NumberOfKnots)) *k = r.ValueAsDouble();
            break;
        case 10:
            // The x coordinate opens a new control point and code 20 below completes the same one,
            // so the order x, y matters.
            if (tDxfVector* p = DxfAnnouncedItem(ControlPoints, ++AktControl, NumberOfControlPoints))
                p->x = r.ValueAsDouble();
            break;
        case 20:
            if (tDxfVector* p = DxfItemAt(ControlPoints, AktControl)) p->y = r.ValueAsDouble();
            break;
        case 42:
            // Weights have their own index, as they may follow each point or come after all of
            // them. The default of 1 is the neutral weight of a spline.
            if (double* v = DxfAnnouncedItem(Weights, ++AktWeight, NumberOfControlPoints, 1.0)) *v = r.ValueAsDouble();
            break;
        default: break;
    }
}

void tDxfHatchBoundary_EdgeSpline::AllValuesRead(int64_t aTo) {
    // The span from ReadFrom to aTo is what the file spent on this edge; it goes along with each
    // announced count, which alone says nothing about the data really present.
    DxfFillAnnounced(KnotValues, NumberOfKnots, aTo - ReadFrom);
    DxfFillAnnounced(ControlPoints, NumberOfControlPoints, aTo - ReadFrom);
    DxfFillAnnounced(Weights, NumberOfControlPoints, aTo - ReadFrom, 1.0);
}

bool tDxfHatchBoundary_EdgeSpline::NeedsAnotherValue(int32_t c) const {
    // More codes are accepted than AddValue stores. A refused code would close the whole path, and
    // a 41 or 43, for example, would then be taken by the hatch as its pattern scale or line
    // origin.
    return (c >= 10 && c <= 13) || (c >= 20 && c <= 23) || (c >= 40 && c <= 43) || c == 73 || c == 74 ||
           (c >= 94 && c <= 97);
}

void tDxfHatchBoundary_EdgeSpline::GetLimits(tDxfLimits& L, const tDxfMatrix& M) const {
    // The control points stand in for the curve: with positive weights a B-spline stays inside
    // their convex hull, so the box may be larger than the curve but does not cut it.
    for (const auto& p : ControlPoints) L.PridejSouradnice2D(p.x, p.y, &M);
}

void tDxfHatchBoundary_EdgeSpline::ZobrazDynAxyz(tmglDynAxyz_D& b) const {
    for (const auto& p : DxfEvaluateNurbs(Degree, ControlPoints, KnotValues, Weights)) b.PridejBod({p.x, p.y, 0});
}

void tDxfHatchBoundary_EdgeSpline::InternalRead(tDxfInternalReader& r) {
    Degree = r.ReadSmallint();
    // The announced counts and the real list lengths are stored separately, because the lists may
    // be shorter than what the file promised.
    NumberOfKnots = r.ReadInteger();
    NumberOfControlPoints = r.ReadInteger();
    KnotValues.resize(size_t(r.ReadCount(4)));
    for (double& k : KnotValues) k = r.ReadNumber();
    ControlPoints.resize(size_t(r.ReadCount(12)));
    for (auto& p : ControlPoints) p = r.ReadVector();
    Weights.resize(size_t(r.ReadCount(4)));
    for (double& v : Weights) v = r.ReadNumber();
}

void tDxfHatchBoundary_EdgeSpline::InternalWrite(tDxfInternalWriter& w) const {
    w.WriteSmallint(Degree);
    w.WriteInteger(NumberOfKnots);
    w.WriteInteger(NumberOfControlPoints);
    w.WriteInteger(int32_t(KnotValues.size()));
    for (double k : KnotValues) w.WriteNumber(k);
    w.WriteInteger(int32_t(ControlPoints.size()));
    for (const auto& p : ControlPoints) w.WriteVector(p);
    w.WriteInteger(int32_t(Weights.size()));
    for (double v : Weights) w.WriteNumber(v);
}

void tDxfHatchBoundary_EdgeLine::Save(tDxfWriter& w) const {
    w.WriteDouble(10, St.x), w.WriteDouble(20, St.y), w.WriteDouble(11, En.x), w.WriteDouble(21, En.y);
}

void tDxfHatchBoundary_EdgeArc::Save(tDxfWriter& w) const {
    w.WriteDouble(10, Center.x), w.WriteDouble(20, Center.y), w.WriteDouble(40, Radius);
    w.WriteDouble(50, StartAngle), w.WriteDouble(51, EndAngle), w.WriteInteger(73, CounterClockwise ? 1 : 0);
}

void tDxfHatchBoundary_EdgeEllipse::Save(tDxfWriter& w) const {
    w.WriteDouble(10, Center.x), w.WriteDouble(20, Center.y);
    w.WriteDouble(11, MajorAxis.x), w.WriteDouble(21, MajorAxis.y), w.WriteDouble(40, Ratio);
    w.WriteDouble(50, StartAngle), w.WriteDouble(51, EndAngle), w.WriteInteger(73, CounterClockwise ? 1 : 0);
}

void tDxfHatchBoundary_EdgeSpline::Save(tDxfWriter& w) const {
    // One weight other than 1 makes the spline rational; then each control point gets a 42, and
    // flag 73 has to say so beforehand.
    const bool racionalni = std::any_of(Weights.begin(), Weights.end(), [](double v) { return v != 1; });
    w.WriteInteger(94, Degree), w.WriteInteger(73, racionalni ? 1 : 0), w.WriteInteger(74, 0);
    w.WriteInteger(95, int32_t(KnotValues.size())), w.WriteInteger(96, int32_t(ControlPoints.size()));
    for (double k : KnotValues) w.WriteDouble(40, k);
    for (size_t i = 0; i < ControlPoints.size(); ++i) {
        w.WriteDouble(10, ControlPoints[i].x), w.WriteDouble(20, ControlPoints[i].y);
        // Weights may be shorter than ControlPoints, so a missing one is written as 1.
        if (racionalni) w.WriteDouble(42, i < Weights.size() ? Weights[i] : 1);
    }
    w.WriteInteger(97, 0);
}

// ---- polyline path ----

void tDxfHatchBoundary_Polyline::SetDataLength(int32_t n) {
    // A negative count becomes 0, and a repeated count drops the vertices read so far.
    // ActiveRecord -1 means that no vertex has been opened.
    DataLength = std::max(n, 0);
    Vertices.clear();
    ActiveRecord = -1;
}

void tDxfHatchBoundary_Polyline::AllValuesRead(int64_t aTo) { DxfFillAnnounced(Vertices, DataLength, aTo - ReadFrom); }

void tDxfHatchBoundary_Polyline::AddValue(int32_t c, tDxfReader& r) {
    switch (c) {
        case 72: HasBulge = r.ValueAsInteger() != 0; break;
        case 73: IsClosed = r.ValueAsInteger() != 0; break;
        case 93: SetDataLength(r.ValueAsCount()); break;
        case 10:
            // Code 10 opens the next vertex; 20 and 42 then fill the one opened last and do
            // nothing before the first.
            if (tVrchol* v = DxfAnnouncedItem(Vertices, ++ActiveRecord, DataLength)) v->x = r.ValueAsDouble();
            break;
        case 20:
            if (tVrchol* v = DxfItemAt(Vertices, ActiveRecord)) v->y = r.ValueAsDouble();
            break;
        case 42:
            if (tVrchol* v = DxfItemAt(Vertices, ActiveRecord)) v->Bulge = r.ValueAsDouble();
            break;
        default: break;
    }
}

bool tDxfHatchBoundary_Polyline::NeedsAnotherValue(int32_t c) const {
    const int32_t n = DataLength;
    // With 4 announced vertices ActiveRecord is 3 after the fourth, so a fifth code 10 is refused
    // as 3 < 3 fails, while the 20 and 42 of the fourth still pass by the last test. Before code
    // 93 the count is 0 and a 10 closes the path.
    if (c == 10) return ActiveRecord < n - 1;
    // 92 opens the next path and 97 belongs to the end of this one, so both go back to the hatch.
    if (c == 92 || c == 97) return false;
    return ActiveRecord <= n - 1;
}

void tDxfHatchBoundary_Polyline::GetLimits(tDxfLimits& L, const tDxfMatrix& M) const {
    for (const auto& v : Vertices) L.PridejSouradnice2D(v.x, v.y, &M);
}

void tDxfHatchBoundary_Polyline::ZobrazDynAxyz(tmglDynAxyz_D& b) const {
    const int n = int(Vertices.size());
    if (n < 2) return;
    // A closed path starts at its last vertex, so the first segment drawn is the closing one and
    // takes that vertex's bulge. An open path starts at vertex 0 and leaves the last vertex's
    // bulge unused.
    int pred = IsClosed ? n - 1 : 0;
    b.LineToXY(Vertices[size_t(pred)].x, Vertices[size_t(pred)].y);
    for (int i = IsClosed ? 0 : 1; i < n; ++i) {
        const auto& P = Vertices[size_t(pred)];
        const auto& Q = Vertices[size_t(i)];
        const double bu = P.Bulge;
        const double c = std::hypot(Q.x - P.x, Q.y - P.y);
        // A tiny bulge is drawn straight, since 1 / |bu| would give a huge radius. The test of c
        // avoids dividing by zero between two vertices in the same place.
        if (std::fabs(bu) >= 1e-8 && c > 0) {
            // A bulge is the tangent of a quarter of the arc's angle, and |bu| * c / 2 is the
            // arc's height. From (0, 0) to (2, 0) with bulge 0.5, r is 1.25, the height 0.5, d
            // 0.75 and the centre (1, 0.75), which is 1.25 from both ends.
            const double r = c / 4 * (1 / std::fabs(bu) + std::fabs(bu));
            const double d = (bu > 0 ? 1 : -1) * (r - std::fabs(bu) * c / 2);
            const double cx = (P.x + Q.x) / 2 - d * ((Q.y - P.y) / c);
            const double cy = (P.y + Q.y) / 2 - d * (-(Q.x - P.x) / c);
            const double u = VectorAngle(P.x - cx, P.y - cy);
            double v = VectorAngle(Q.x - cx, Q.y - cy);
            // A positive bulge turns counter-clockwise and needs v above u, a negative one needs
            // it below. Without these turns the arc could run round the other side of the circle.
            if (bu < 0 && u < v) v -= 2 * kPi;
            if (bu > 0 && u > v) v += 2 * kPi;
            // 19 inner points cut the arc into 20 equal steps; the end point is added below from Q
            // itself, as for a straight segment.
            for (int j = 1; j <= 19; ++j) {
                const double t = u + j * (v - u) / 20;
                b.LineToXY(cx + r * std::cos(t), cy + r * std::sin(t));
            }
        }
        b.LineToXY(Q.x, Q.y);
        pred = i;
    }
}

void tDxfHatchBoundary_Polyline::Save(tDxfWriter& w) const {
    w.WriteInteger(92, 2);
    w.WriteInteger(72, HasBulge ? 1 : 0);
    w.WriteInteger(73, IsClosed ? 1 : 0);
    w.WriteInteger(93, int32_t(Vertices.size()));
    for (const auto& v : Vertices) {
        w.WriteDouble(10, v.x);
        w.WriteDouble(20, v.y);
        // Bulges are written only with HasBulge, while drawing uses them regardless of it, so code
        // that sets a bulge has to set the flag too.
        if (HasBulge) w.WriteDouble(42, v.Bulge);
    }
    // each path names its source objects (none)
    w.WriteInteger(97, 0);
}

void tDxfHatchBoundary_Polyline::InternalRead(tDxfInternalReader& r) {
    HasBulge = r.ReadBoolean();
    IsClosed = r.ReadBoolean();
    // DataLength and ActiveRecord are not in the stream; they serve only the reading of group
    // codes.
    Vertices.resize(size_t(r.ReadCount(12)));
    for (auto& v : Vertices) v.x = r.ReadNumber(), v.y = r.ReadNumber(), v.Bulge = r.ReadNumber();
}

void tDxfHatchBoundary_Polyline::InternalWrite(tDxfInternalWriter& w) const {
    w.WriteBoolean(HasBulge);
    w.WriteBoolean(IsClosed);
    w.WriteInteger(int32_t(Vertices.size()));
    for (const auto& v : Vertices) w.WriteNumber(v.x), w.WriteNumber(v.y), w.WriteNumber(v.Bulge);
}

// ---- edge path ----

void tDxfHatchBoundary_Edges::SetDataLength(int32_t n) {
    DataLength = std::max(n, 0);
    Edges.clear();
    ActiveRecord = -1;
}

void tDxfHatchBoundary_Edges::AllValuesRead(int64_t aTo) {
    // each edge's values end where the next edge's start
    int64_t konec = aTo;
    // Walking backwards gives each edge its end: with edges from 100 and 180 in a path ending at
    // 300, the second gets 300 and the first 180. An empty slot has no start, so its span counts
    // to the edge before it.
    for (auto it = Edges.rbegin(); it != Edges.rend(); ++it)
        if (*it) {
            (*it)->AllValuesRead(konec);
            konec = (*it)->ReadFrom;
        }
    DxfFillAnnounced(Edges, DataLength, aTo - ReadFrom);
}

void tDxfHatchBoundary_Edges::AddValue(int32_t c, tDxfReader& r) {
    if (c == 93) {
        SetDataLength(r.ValueAsCount());
        return;
    }
    if (c == 72) {
        // This test keeps the index below the announced count, which the unchecked dereference
        // below relies on. It also means that 93 has to come before the first 72.
        if (ActiveRecord < DataLength - 1) {
            auto& slot = *DxfAnnouncedItem(Edges, ++ActiveRecord, DataLength);
            slot = NovaHrana(r.ValueAsInteger());
            if (slot)
                slot->ReadFrom = r.Position();
            else
                fLoadingOk = false;
        }
        return;
    }
    if (tDxfHatchBoundary_EdgeBasicRecord* e = AktivniHrana()) e->AddValue(c, r);
}

bool tDxfHatchBoundary_Edges::NeedsAnotherValue(int32_t c) const {
    // Only the first nonzero count is taken; a further 93 closes the path. For 72, three announced
    // edges leave ActiveRecord at 2, and a fourth is refused.
    if (c == 93) return DataLength == 0;
    if (c == 72) return ActiveRecord < DataLength - 1;
    const tDxfHatchBoundary_EdgeBasicRecord* e = AktivniHrana();
    // After an edge of unknown type there is no active edge, so its first value is refused and the
    // path closes; its remaining edges are not read.
    return e && e->NeedsAnotherValue(c);
}

tDxfHatchBoundary_EdgeBasicRecord* tDxfHatchBoundary_Edges::AktivniHrana() const {
    // Null stands for three cases: no edge opened yet, an index past the list, and a slot whose
    // type was unknown.
    return ActiveRecord >= 0 && ActiveRecord < int32_t(Edges.size()) ? Edges[size_t(ActiveRecord)].get() : nullptr;
}

void tDxfHatchBoundary_Edges::GetLimits(tDxfLimits& L, const tDxfMatrix& M) const {
    for (const auto& e : Edges)
        if (e) e->GetLimits(L, M);
}

void tDxfHatchBoundary_Edges::ZobrazDynAxyz(tmglDynAxyz_D& b) const {
    // All slots are checked before any point is added. A path with a gap thus gives no points at
    // all, where a partial one would be joined across the gap into a false outline.
    for (const auto& e : Edges)
        if (!e) return;
    for (const auto& e : Edges) e->ZobrazDynAxyz(b);
}

void tDxfHatchBoundary_Edges::InternalRead(tDxfInternalReader& r) {
    fLoadingOk = r.ReadBoolean();
    Edges.clear();
    const int32_t n = r.ReadCount(1);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t typ = r.ReadPackedInteger();
        std::unique_ptr<tDxfHatchBoundary_EdgeBasicRecord> e = NovaHrana(typ);
        // Type 0 is an empty slot and is kept, so that a path with a gap is still recognised after
        // the round trip. Any other unknown number means the stream cannot be followed, as the
        // length of that edge's data is not known.
        if (!e && typ != 0) r.Fail();
        if (e) e->InternalRead(r);
        Edges.push_back(std::move(e));
    }
}

void tDxfHatchBoundary_Edges::InternalWrite(tDxfInternalWriter& w) const {
    w.WriteBoolean(fLoadingOk);
    w.WriteInteger(int32_t(Edges.size()));
    for (const auto& e : Edges) {
        w.WritePackedInteger(e ? e->EdgeType() : 0);
        if (e) e->InternalWrite(w);
    }
}

void tDxfHatchBoundary_Edges::Save(tDxfWriter& w) const {
    int32_t n = 0;
    // Empty slots are left out of the count as well as of the list, because a reader expects
    // exactly as many edges as 93 announces.
    for (const auto& e : Edges) n += e ? 1 : 0;
    w.WriteInteger(92, 1);
    w.WriteInteger(93, n);
    for (const auto& e : Edges)
        if (e) {
            w.WriteInteger(72, e->EdgeType());
            e->Save(w);
        }
    w.WriteInteger(97, 0);
}

// ---- HATCH ----

void tDxfHatch::ProcessValue(tDxfReader& r) {
    const int32_t c = r.GroupCode();
    // A refused code closes the path until the next 92, and the same value is then handled below
    // as the hatch's own. A path of unknown kind has a null LastBoundary and closes at its first
    // value.
    if (BoundaryActive && (!LastBoundary || !LastBoundary->NeedsAnotherValue(c))) BoundaryActive = false;
    if (BoundaryActive) {
        LastBoundary->AddValue(c, r);
        return;
    }
    // Code 53 opens a pattern line and 43 to 49 belong to the one opened last; without one they
    // are ignored.
    tSrafovaniJednaCara* cara = Patterns.Count() == 0 ? nullptr : Patterns.GetItem(Patterns.Count() - 1);
    switch (c) {
        case 2: PatternName = r.ValueAsString(); return;
        case 41: PatternScale = r.ValueAsDouble(); return;
        case 53: {
            auto n = std::make_unique<tSrafovaniJednaCara>();
            n->UhelStupnu = r.ValueAsDouble();
            TmpAngleRad = n->UhelStupnu * kPi / 180;
            Patterns.Pridej(std::move(n));
            return;
        }
        case 43:
            if (cara) cara->OriginX = r.ValueAsDouble();
            return;
        case 44:
            if (cara) cara->OriginY = r.ValueAsDouble();
            return;
        case 45:
            // The offset can be turned only when both parts are known, so x waits here for code
            // 46.
            if (cara) TmpDeltaX = r.ValueAsDouble();
            return;
        case 46: {
            if (!cara) return;
            TmpDeltaY = r.ValueAsDouble();
            const double co = std::cos(-TmpAngleRad), si = std::sin(-TmpAngleRad);
            // The offset is turned by minus the line's angle into the line's own frame, so DeltaY
            // is the distance between neighbouring lines. At 90 degrees an offset of (5, 0)
            // becomes (0, -5), and the flip below makes it (0, 5).
            double x = TmpDeltaX * co - TmpDeltaY * si, y = TmpDeltaX * si + TmpDeltaY * co;
            // Reversing both parts describes the same family of parallel lines and keeps DeltaY
            // from being negative. The limits below clear rounding residue, such as the 3e-16 that
            // cos of 90 degrees leaves in x.
            if (y < 0) x = -x, y = -y;
            if (std::fabs(x) < 1e-12) x = 0;
            if (std::fabs(y) < 1e-12) y = 0;
            cara->DeltaX = x;
            cara->DeltaY = y;
            return;
        }
        case 49:
            if (cara) cara->PridejCarku(r.ValueAsDouble());
            return;
        // The number of dashes is not needed, as each code 49 appends its own.
        case 79: return;
        case 70: SolidFill = r.ValueAsInteger() == 1; return;
        case 92: {
            const int32_t f = r.ValueAsInteger();
            std::unique_ptr<tDxfHatchBoundary> b;
            // The polyline bit wins over the others: 7 holds 1, 2 and 4 and gives a polyline, 1 or
            // 16 alone an edge path. Without these bits a null entry is stored, and Zobraz then
            // draws nothing of the hatch.
            if (f & 2)
                b = std::make_unique<tDxfHatchBoundary_Polyline>();
            else if (f & (1 | 16))
                b = std::make_unique<tDxfHatchBoundary_Edges>();
            if (b) b->ReadFrom = r.Position();
            LastBoundary = b.get();
            BoundaryActive = true;
            Boundaries.push_back(std::move(b));
            return;
        }
        // These are dropped here so that tDxfEntity::ProcessValue does not take them for its own.
        // Some of them reach this point as leftovers of a path that has closed.
        case 10: case 20: case 42: case 72: case 73: case 93:
        case 52: case 75: case 76: case 78: case 91: return;
        default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfHatch::AllValuesRead(int64_t aFrom, int64_t aTo) {
    // each path's values end where the next path's start
    int64_t konec = aTo;
    for (auto it = Boundaries.rbegin(); it != Boundaries.rend(); ++it)
        if (*it) {
            (*it)->AllValuesRead(konec);
            konec = (*it)->ReadFrom;
        }
}

void tDxfHatch::Save(tDxfWriter& w) {
    // these versions have no hatch; other readers refuse a file that holds one
    if (w.DxfVersion() <= tDxfVersion::DxfR12) return;
    SaveCommon(w, "HATCH");
    w.TryWriteSubclassMarker("AcDbHatch");
    DxfWritePoint(w, 10, {0, 0, 0});
    w.WriteDouble(210, 0);
    w.WriteDouble(220, 0);
    w.WriteDouble(230, 1);
    // a hatch is written whole: a part of one makes the file unreadable for other programs
    int32_t n = 0;
    // Null paths are counted out here and skipped below, so that 91 matches the paths that follow.
    for (const auto& b : Boundaries) n += b ? 1 : 0;
    w.WriteString(2, SolidFill ? QStringLiteral("SOLID") : PatternName);
    w.WriteInteger(70, SolidFill ? 1 : 0);
    w.WriteInteger(71, 0);
    w.WriteInteger(91, n);
    for (const auto& b : Boundaries)
        if (b) b->Save(w);
    w.WriteInteger(75, 0);
    w.WriteInteger(76, 1);
    if (!SolidFill) {
        w.WriteDouble(52, 0);
        // A scale of 0, as when the file gave none, is written as 1.
        w.WriteDouble(41, PatternScale == 0 ? 1 : PatternScale);
        w.WriteInteger(77, 0);
        w.WriteInteger(78, Patterns.Count());
        for (const auto& c : Patterns) {
            const double a = c->UhelStupnu * kPi / 180;
            w.WriteDouble(53, c->UhelStupnu);
            w.WriteDouble(43, c->OriginX);
            w.WriteDouble(44, c->OriginY);
            // the offset back from the line's own frame
            w.WriteDouble(45, c->DeltaX * std::cos(a) - c->DeltaY * std::sin(a));
            w.WriteDouble(46, c->DeltaX * std::sin(a) + c->DeltaY * std::cos(a));
            w.WriteInteger(79, c->PocetCarek());
            for (double d : c->Carky()) w.WriteDouble(49, d);
        }
    }
    w.WriteInteger(98, 0);
}

int64_t tDxfHatch::Naklad() const {
    int64_t n = 1 + Patterns.Count();
    for (const auto& b : Boundaries)
        if (b) n += b->Naklad();
    return n;
}

void tDxfHatch::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L) return;
    // The same extruded matrix as in Zobraz, so the box and the drawn outline agree.
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    for (const auto& b : Boundaries)
        if (b) b->GetLimits(*L, E);
}

void tDxfHatch::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M0, tPlatno& Kde) {
    if (!IsVisible2D(aInfo) || Boundaries.empty()) return;
    // One missing or badly read path cancels the whole hatch; with a hole lost, for example, the
    // fill would cover too much.
    for (const auto& b : Boundaries)
        if (!b || !b->BoundaryIsOk()) return;
    const tDxfMatrix M = GetExtrudedMatrix(M0, 0);
    const double R = Kde.AktDxf ? Kde.AktDxf->pZobrazeni.Rotace : 0;
    // The length of the matrix's first row serves as the one scale for dashes, origins and line
    // distances; the outline itself goes through the full matrix.
    const double s = DxfVectorLength({M0.m[0][0], M0.m[0][1], M0.m[0][2]});
    std::vector<std::vector<tVectorD2>> obrysy;
    tmglDynAxyz_D body;
    for (const auto& b : Boundaries) {
        // The buffer is shared by all paths, so it has to be emptied before each one, or its
        // outline would begin with the points of the previous path.
        body.Vymaz();
        b->ZobrazDynAxyz(body);
        std::vector<tVectorD2> o(size_t(body.PocetBodu()));
        for (int32_t i = 0; i < body.PocetBodu(); ++i) {
            const tDxfVector p = DxfTransformPoint({body.Body()[i].X, body.Body()[i].Y, 0}, M);
            o[size_t(i)] = {p.x, p.y};
        }
        obrysy.push_back(std::move(o));
    }
    _BARVA(Kde, aInfo);
    tUniCanvas& cv = *Kde.UniCanvas;
    tDataSrafovaniObj kreslic(&Kde);
    if (SolidFill) {
        kreslic.SetUhel(0);
        const uint8_t styl = cv.Brush.GetStyle();
        cv.Brush.SetStyle(tUniBrush::bsSolid);
        // The fill takes its colour from the pen, so _BARVA has to come before this, and the
        // colour is read before the pen is cleared to keep the outline from being stroked.
        cv.Brush.SetColor(cv.XXPen.GetColor());
        cv.XXPen.SetStyle(tRPen::psClear);
        if (obrysy.size() == 1) {
            if (obrysy[0].size() >= 2) cv.Polygon(obrysy[0].data(), int32_t(obrysy[0].size()));
        } else {
            // The pointers lead into obrysy, which must not change until PolygonWithHoles returns.
            // An outline of fewer than two points stays in the list with length 0, so both lists
            // keep equal lengths.
            std::vector<const tVectorD2*> b;
            std::vector<int32_t> n;
            for (const auto& o : obrysy) {
                b.push_back(o.data());
                n.push_back(o.size() >= 2 ? int32_t(o.size()) : 0);
            }
            cv.PolygonWithHoles(b, n);
        }
        cv.Brush.SetStyle(styl);
        cv.XXPen.SetStyle(tRPen::psSolid);
        kreslic.VykresliBuffery();
        return;
    }
    // Only a solid fill takes several outlines; pattern lines are drawn for exactly one.
    if (obrysy.size() != 1) return;
    const std::vector<tVectorD2>& obrys = obrysy[0];
    std::vector<tBod> otocene(obrys.size());
    // HatchPolygon works in the turned frame, where a hatch line is horizontal and needs only one
    // y; the callback cuts the stretch from x1 to x2 into dashes. It holds kreslic by reference,
    // so it must not outlive it.
    const tHatchPolygonCallback carky = [&kreslic](tPlatno*, tDataSrafovaniZakladniObj*, int32_t, double x1, double y,
                                                   double x2, double) { DashHatchSegmentOnTarget(kreslic, x1, y, x2); };
    bool prvni = true;
    double minuly = 0;
    for (const auto& cara : Patterns) {
        // Each line family costs a fixed number of steps even if it draws nothing, so a pattern
        // with a vast number of families also comes to an end.
        if (kreslic.fPocetKroku > kNejviceKrokuSrafy) break;
        kreslic.fPocetKroku += kKrokuZaRodinuSrafy;
        const double uhel = cara->UhelStupnu - R;
        kreslic.SetUhelStupne(uhel);
        kreslic.NastavCarky(cara->Carky(), s);
        // The outline is turned by -uhel so that the hatch lines run along x: at 90 degrees (0, 3)
        // becomes (3, 0). Successive families with the same angle reuse the result. Without prvni,
        // a first family at 0 degrees would equal the initial minuly and use points never filled
        // in.
        if (prvni || uhel != minuly) {
            const double a = uhel * kPi / 180, si = std::sin(a), co = std::cos(a);
            for (size_t j = 0; j < obrys.size(); ++j)
                otocene[j] = {obrys[j].X * co + obrys[j].Y * si, obrys[j].Y * co - obrys[j].X * si};
            prvni = false;
            minuly = uhel;
        }
        // The origin is scaled and turned into the line's own frame, where DeltaX and DeltaY
        // already are: at 90 degrees an origin (2, 0) becomes (0, -2). The view's rotation R is in
        // uhel but not in this angle.
        const double f = -cara->UhelStupnu * kPi / 180;
        const double ox = cara->OriginX * s, oy = cara->OriginY * s;
        const double hx = ox * std::cos(f) - oy * std::sin(f), hy = oy * std::cos(f) + ox * std::sin(f);
        // Fewer than three points enclose no area to hatch.
        if (otocene.size() > 2)
            HatchPolygon(&Kde, int32_t(otocene.size()), otocene.data(), hx, hy, cara->DeltaX * s, cara->DeltaY * s,
                         carky, &kreslic);
    }
    kreslic.VykresliBuffery();
}

void tDxfHatch::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    PatternName = r.ReadString();
    SolidFill = r.ReadBoolean();
    PatternScale = r.ReadNumber();
    Boundaries.clear();
    const int32_t n = r.ReadCount(1);
    for (int32_t i = 0; i < n; ++i) {
        std::unique_ptr<tDxfHatchBoundary> b;
        // These numbers are the stream's own and differ from the bits of group code 92: a polyline
        // is 1 here but bit 2 there. They have to match what PathKind returns, and 0 keeps a null
        // path in its place.
        switch (r.ReadPackedInteger()) {
            case 0: break;
            case 1: b = std::make_unique<tDxfHatchBoundary_Polyline>(); break;
            case 2: b = std::make_unique<tDxfHatchBoundary_Edges>(); break;
            default: r.Fail();
        }
        if (b) b->InternalRead(r);
        Boundaries.push_back(std::move(b));
    }
    Patterns.Clear();
    const int32_t m = r.ReadCount(21);
    for (int32_t i = 0; i < m; ++i) {
        auto c = std::make_unique<tSrafovaniJednaCara>();
        c->UhelStupnu = r.ReadNumber();
        c->OriginX = r.ReadNumber();
        c->OriginY = r.ReadNumber();
        // The offsets are stored already turned into the line's own frame, so they must not be
        // turned again as those from codes 45 and 46 are.
        c->DeltaX = r.ReadNumber();
        c->DeltaY = r.ReadNumber();
        const int32_t k = r.ReadCount(4);
        for (int32_t j = 0; j < k; ++j) c->PridejCarku(r.ReadNumber());
        Patterns.Pridej(std::move(c));
    }
}

void tDxfHatch::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteString(PatternName);
    w.WriteBoolean(SolidFill);
    w.WriteNumber(PatternScale);
    w.WriteInteger(int32_t(Boundaries.size()));
    for (const auto& b : Boundaries) {
        w.WritePackedInteger(b ? b->PathKind() : 0);
        if (b) b->InternalWrite(w);
    }
    w.WriteInteger(Patterns.Count());
    for (const auto& c : Patterns) {
        w.WriteNumber(c->UhelStupnu);
        w.WriteNumber(c->OriginX);
        w.WriteNumber(c->OriginY);
        w.WriteNumber(c->DeltaX);
        w.WriteNumber(c->DeltaY);
        // The count comes right before its dashes, because InternalRead needs it to know where the
        // next pattern line starts.
        w.WriteInteger(c->PocetCarek());
        for (double d : c->Carky()) w.WriteNumber(d);
    }
}
