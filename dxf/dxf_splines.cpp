/*
 * Reads, writes, caches, evaluates and draws a spline entity. While a file is read, ProcessValue
 * collects knots, weights and points into arrays governed by the counts announced before them, and
 * AllValuesRead completes those arrays once the entity ends. The curve itself is not kept:
 * Evaluate computes it from the arrays on each call, through DxfEvaluateNurbs, for the plan view,
 * the GL view and the export to old versions. InternalWrite and InternalRead carry the same data
 * through the cache in one fixed order.
 */
#include "dxf/dxf_splines.h"

#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_gl.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/group_codes.h"

void tDxfSpline::ProcessValue(tDxfReader& r) {
    const int c = r.GroupCode();
    switch (c) {
        case 70: Flags = uint8_t(r.ValueAsInteger()); return;
        case 71: Degree = int16_t(r.ValueAsInteger()); return;
        // A count group starts its list afresh. The index goes to -1 because each value raises it
        // before storing, so the first value lands at 0.
        case 72:
            NumberOfKnots = r.ValueAsCount();
            KnotValues.clear();
            AktKnot = -1;
            return;
        // Weights belong to control points one to one, so this one count governs both lists and
        // resets both indices.
        case 73:
            NumberOfControlPoints = r.ValueAsCount();
            ControlPoints.clear();
            Weights.clear();
            AktControl = AktWeight = -1;
            return;
        case 74:
            NumberOfFitPoints = r.ValueAsCount();
            FitPoints.clear();
            AktFit = -1;
            return;
        case 40:
            // The index moves on even when no slot is returned and the value is dropped, so later
            // values keep their own positions.
            if (double* k = DxfAnnouncedItem(KnotValues, ++AktKnot, NumberOfKnots)) *k = r.ValueAsDouble();
            return;
        case 41:
            if (double* v = DxfAnnouncedItem(Weights, ++AktWeight, NumberOfControlPoints, 1.0)) *v = r.ValueAsDouble();
            return;
        case 42: KnotTolerance = r.ValueAsDouble(); return;
        case 43: ControlPointTolerance = r.ValueAsDouble(); return;
        case 44: FitTolerance = r.ValueAsDouble(); return;
        default: break;
    }
    // x of a control (10) or fit point (11) starts the next one; y and z fill the current one
    if (c == 10 || c == 20 || c == 30 || c == 11 || c == 21 || c == 31) {
        // The last digit tells the lists apart: 10, 20 and 30 are a control point, 11, 21 and 31 a
        // fit point.
        const bool kontrolni = c % 10 == 0;
        int32_t& akt = kontrolni ? AktControl : AktFit;
        // Only x advances the index. For the first control point, group 10 moves AktControl from
        // -1 to 0, then 20 and 30 fill y and z of the same item 0.
        if (c < 20) ++akt;
        if (tDxfVector* p = DxfAnnouncedItem(kontrolni ? ControlPoints : FitPoints, akt,
                                             kontrolni ? NumberOfControlPoints : NumberOfFitPoints))
            DxfSetCoordinate(*p, c, kontrolni ? 10 : 11, r.ValueAsDouble());
        return;
    }
    // DxfSetCoordinate tells whether the code belonged to the vector, so a code that neither
    // tangent takes goes on to the base class.
    if (DxfSetCoordinate(StartTangent, c, 12, r.ValueAsDouble()) ||
        DxfSetCoordinate(EndTangent, c, 13, r.ValueAsDouble()))
        return;
    tDxfEntity::ProcessValue(r);
}

// Uses the same pairs of list and count as ProcessValue. The weights get 1.0 as their filler, so a
// control point without a weight of its own counts as an ordinary one.
void tDxfSpline::AllValuesRead(int64_t aFrom, int64_t aTo) {
    const int64_t bajtu = aTo - aFrom;
    DxfFillAnnounced(KnotValues, NumberOfKnots, bajtu);
    DxfFillAnnounced(ControlPoints, NumberOfControlPoints, bajtu);
    DxfFillAnnounced(Weights, NumberOfControlPoints, bajtu, 1.0);
    DxfFillAnnounced(FitPoints, NumberOfFitPoints, bajtu);
}

void tDxfSpline::Save(tDxfWriter& w) {
    if (w.DxfVersion() <= tDxfVersion::DxfR12) {
        // these versions have no spline: the curve as a polyline (its fit points when it has no curve)
        std::vector<tDxfVector> body = Evaluate(tDxfMatrix{});
        if (body.empty()) body = FitPoints;
        // Evaluate returns either nothing or at least two points, so this test matters for the fit
        // points: a single one makes no line and nothing is written.
        if (body.size() < 2) return;
        tDxfPolyLine p(Parent, w.Dxf);
        p.Layer = Layer;
        p.Color = Color;
        for (const auto& b : body) {
            auto v = std::make_unique<tDxfVertex>(&p, w.Dxf);
            v->Layer = Layer;
            v->Point = b;
            p.Vertices.Add(std::move(v));
        }
        p.Save(w);
        return;
    }
    SaveCommon(w, "SPLINE");
    w.TryWriteSubclassMarker("AcDbSpline");
    w.WriteInteger(70, Flags);
    w.WriteInteger(71, Degree);
    // The three counts must come before the lists, because ProcessValue empties the matching list
    // when it meets 72, 73 or 74.
    w.WriteInteger(72, NumberOfKnots);
    w.WriteInteger(73, NumberOfControlPoints);
    w.WriteInteger(74, NumberOfFitPoints);
    w.WriteDouble(42, KnotTolerance);
    w.WriteDouble(43, ControlPointTolerance);
    w.WriteDouble(44, FitTolerance);
    DxfWritePoint(w, 12, StartTangent);
    DxfWritePoint(w, 13, EndTangent);
    for (double k : KnotValues) w.WriteDouble(40, k);
    // Weights that are all 1 are left out, since AllValuesRead supplies 1.0 again. If one differs,
    // all are written, because they are matched to control points by position: 1, 2, 1 gives three
    // groups 41.
    if (std::any_of(Weights.begin(), Weights.end(), [](double v) { return v != 1; }))
        for (double v : Weights) w.WriteDouble(41, v);
    for (const auto& p : ControlPoints) DxfWritePoint(w, 10, p);
    for (const auto& p : FitPoints) DxfWritePoint(w, 11, p);
}

// Takes the control points instead of evaluating the curve: with positive weights a NURBS curve
// stays within their convex hull, so the box may be larger than the curve but not smaller. A
// spline with fit points alone adds nothing.
void tDxfSpline::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0) return;
    for (const auto& p : ControlPoints) L->PridejSouradnice(p, &M);
}

std::vector<tDxfVector> DxfEvaluateNurbs(int32_t aDegree, const tDxfVectorArray& aControlPoints,
                                         const tDxfNumberArray& aKnots, const tDxfNumberArray& aWeights) {
    std::vector<tDxfVector> r;
    const int32_t n = int32_t(aControlPoints.size());
    if (n < 1) return r;
    tNurbs nurbs(aDegree, n);
    for (int32_t i = 0; i < n; ++i) nurbs.SetControlPoint(i, aControlPoints[size_t(i)].x, aControlPoints[size_t(i)].y,
                                                          aControlPoints[size_t(i)].z);
    for (int32_t i = 0; i < int32_t(aKnots.size()); ++i) nurbs.SetKnot(i, aKnots[size_t(i)]);
    // Weights beyond the last control point are ignored.
    for (int32_t i = 0; i < n && i < int32_t(aWeights.size()); ++i) nurbs.SetWeight(i, aWeights[size_t(i)]);
    tmglDynAxyz_D& b = ScratchMglDynAxyz();
    // The buffer is borrowed, so points left in it by an earlier user would otherwise come out at
    // the head of this curve.
    b.Vymaz();
    const bool negovat = b.NegovatY;
    // The flag is off only while the curve is generated and gets its former value back, so other
    // users of the buffer find it unchanged.
    b.NegovatY = false;
    nurbs.ZobrazDynAxyz(b);
    b.NegovatY = negovat;
    r.reserve(size_t(b.PocetBodu()));
    // The points are copied out before the buffer is emptied again; the result does not refer to
    // the buffer.
    for (int32_t i = 0; i < b.PocetBodu(); ++i) r.push_back({b.Body()[i].X, b.Body()[i].Y, b.Body()[i].Z});
    b.Vymaz();
    return r;
}

// Grows with the stored points and knots: 4 control points and 8 knots give 1 + 4 + 0 + 8 = 13.
// The 1 keeps an empty spline from costing nothing.
int64_t tDxfSpline::Naklad() const { return 1 + int64_t(ControlPoints.size() + FitPoints.size() + KnotValues.size()); }

std::vector<tDxfVector> tDxfSpline::Evaluate(const tDxfMatrix& M) const {
    std::vector<tDxfVector> r = DxfEvaluateNurbs(Degree, ControlPoints, KnotValues, Weights);
    for (auto& p : r) p = DxfTransformPoint(p, M);
    // A lone point is no curve. Clearing it here lets callers test only for an empty result.
    if (r.size() < 2) r.clear();
    return r;
}

void tDxfSpline::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!ZacniKresleni(aInfo, Kde, false)) return;
    const std::vector<tDxfVector> body = Evaluate(M);
    if (body.empty()) return;
    std::vector<tVectorD2> b(body.size());
    for (size_t i = 0; i < body.size(); ++i) b[i] = {body[i].x, body[i].y};
    Kde.UniCanvas->PolyLine(b.data(), int32_t(b.size()));
}

void tDxfSpline::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    if (!DxfGlLinePass(Kde) || !IsVisible3D(aInfo)) return;
    const std::vector<tDxfVector> body = Evaluate(M);
    if (body.empty()) return;
    // Colour and points are ready before glBegin, since only a few GL calls are allowed between it
    // and glEnd.
    NastavBarvuGL(Kde);
    glBegin(GL_LINE_STRIP);
    for (const auto& p : body) DxfGlVertex(p);
    glEnd();
}

// The record has no tags, so each read must match InternalWrite in order and type. The Akt indices
// are not in it, as only ProcessValue uses them.
void tDxfSpline::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    Flags = r.ReadByte();
    Degree = r.ReadSmallint();
    NumberOfKnots = r.ReadInteger();
    NumberOfControlPoints = r.ReadInteger();
    NumberOfFitPoints = r.ReadInteger();
    KnotTolerance = r.ReadNumber();
    ControlPointTolerance = r.ReadNumber();
    FitTolerance = r.ReadNumber();
    StartTangent = r.ReadVector();
    EndTangent = r.ReadVector();
    KnotValues.resize(size_t(r.ReadCount(4)));
    for (double& k : KnotValues) k = r.ReadNumber();
    ControlPoints.resize(size_t(r.ReadCount(12)));
    for (auto& p : ControlPoints) p = r.ReadVector();
    FitPoints.resize(size_t(r.ReadCount(12)));
    for (auto& p : FitPoints) p = r.ReadVector();
    Weights.resize(size_t(r.ReadCount(4)));
    for (double& v : Weights) v = r.ReadNumber();
}

void tDxfSpline::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteByte(Flags);
    w.WriteSmallint(Degree);
    w.WriteInteger(NumberOfKnots);
    w.WriteInteger(NumberOfControlPoints);
    w.WriteInteger(NumberOfFitPoints);
    w.WriteNumber(KnotTolerance);
    w.WriteNumber(ControlPointTolerance);
    w.WriteNumber(FitTolerance);
    w.WriteVector(StartTangent);
    w.WriteVector(EndTangent);
    // The actual length goes before each list, apart from the announced counts above, because
    // InternalRead sizes the list from it.
    w.WriteInteger(int32_t(KnotValues.size()));
    for (double k : KnotValues) w.WriteNumber(k);
    w.WriteInteger(int32_t(ControlPoints.size()));
    for (const auto& p : ControlPoints) w.WriteVector(p);
    w.WriteInteger(int32_t(FitPoints.size()));
    for (const auto& p : FitPoints) w.WriteVector(p);
    w.WriteInteger(int32_t(Weights.size()));
    for (double v : Weights) w.WriteNumber(v);
}
