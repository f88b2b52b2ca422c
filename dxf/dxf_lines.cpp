/*
 * Reads, writes, measures and draws the simple DXF entities: line, point, circle, arc, ellipse,
 * four-cornered solid and 3D face. Groups arrive one at a time through ProcessValue, which keeps
 * the values it recognises and passes the rest down to the parent class; Save, GetLimits and the
 * drawing methods then work from the filled fields. Circles, arcs and ellipses share one
 * parametric ellipse formula and are drawn as short chords, on the 2D canvas by Zobraz and through
 * OpenGL by Zobraz_GL. InternalRead and InternalWrite handle the cache form, parent part first,
 * and must agree on the order of fields.
 */
#include "dxf/dxf_lines.h"

#include <cmath>
#include <numbers>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_gl.h"
#include "dxf/dxf_polylines.h"
#include "dxf/group_codes.h"

// Stores v when the code is aBase, aBase + 10 or aBase + 20, for x, y and z. With base 11 these
// are 11, 21 and 31. Any other code leaves p untouched and returns false, which lets callers chain
// attempts with || and fall back to the parent class.
bool DxfSetCoordinate(tDxfVector& p, int32_t aGroupCode, int32_t aBase, double v) {
    if (aGroupCode == aBase) p.x = v;
    else if (aGroupCode == aBase + 10) p.y = v;
    else if (aGroupCode == aBase + 20) p.z = v;
    else return false;
    return true;
}

void DxfWritePoint(tDxfWriter& w, int16_t aBase, const tDxfVector& p) {
    w.WriteDouble(aBase, p.x);
    // The sum is promoted to int, so it is cast back to the 16-bit group code the writer is given
    // elsewhere.
    w.WriteDouble(int16_t(aBase + 10), p.y);
    w.WriteDouble(int16_t(aBase + 20), p.z);
}

namespace {

constexpr double kPi = std::numbers::pi;

// Sweep from Start to End in radians, going counterclockwise. An arc that passes through zero has
// End below Start, so a turn is added: 350 to 10 degrees gives -340 + 360 = 20. One turn at most
// is added, and equal angles give 0, so a full circle has to be passed as 0 to 2 pi.
double Rozpeti(double Start, double End) {
    double d = End - Start;
    if (d < 0) d += 2 * kPi;
    return d;
}

// Point of the ellipse at parameter t, in radians; A is the major half-axis relative to the centre
// C. The minor half-axis B is A turned a quarter turn in the XY plane and scaled by Ratio: A = (4,
// 0) with Ratio 0.5 gives B = (0, 2), so t = 0 yields C + (4, 0) and t = pi/2 yields C + (0, 2).
tDxfVector BodElipsy(const tDxfVector& C, const tDxfVector& A, double Ratio, double t) {
    const tDxfVector B{-Ratio * A.y, Ratio * A.x, 0};
    const double c = std::cos(t), s = std::sin(t);
    return {C.x + A.x * c + B.x * s, C.y + A.y * c + B.y * s, C.z + A.z * c + B.z * s};
}

}  // namespace

void DrawEllipseArc2D(tPlatno& Kde, const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, double Ratio,
                      double Start, double End) {
    const double D = Rozpeti(Start, End);
    tVectorD2 b[21];
    // Twenty chords need 21 points, both ends included; a full turn therefore ends where it began
    // and closes without an extra segment. Points are computed first and transformed afterwards,
    // so scaling or skewing in M shapes the curve correctly.
    for (int i = 0; i <= 20; ++i) {
        const tDxfVector p = DxfTransformPoint(BodElipsy(C, A, Ratio, Start + D * i / 20), M);
        b[i] = {p.x, p.y};
    }
    Kde.UniCanvas->PolyLine(b, 21);
}

void DrawEllipseArc3D(tPlatno& Kde, const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, double Ratio,
                      double Start, double End) {
    const double D = Rozpeti(Start, End);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= 40; ++i) {
        tDxfVector p = BodElipsy(C, A, Ratio, Start + D * i / 40);
        // Flattens the curve to the height of its centre, dropping any z the major axis brings in.
        // It has to happen before the transformation, while z still belongs to the entity's own
        // coordinates.
        p.z = C.z;
        DxfGlVertex(DxfTransformPoint(p, M));
    }
    glEnd();
}

// ---- LINE ----

void tDxfLine::ProcessValue(tDxfReader& r) {
    const int c = r.GroupCode();
    // Lets through 10, 11, 20, 21, 30 and 31, the codes of the two end points, so the value is
    // taken as a number here just for those. Code 21, for example, fails against base 10 and is
    // then stored as En.y.
    if (c >= 10 && c <= 31 && (c % 10 == 0 || c % 10 == 1)) {
        if (DxfSetCoordinate(St, c, 10, r.ValueAsDouble()) || DxfSetCoordinate(En, c, 11, r.ValueAsDouble())) return;
    }
    tDxfEntity::ProcessValue(r);
}

void tDxfLine::Save(tDxfWriter& w) {
    SaveCommon(w, "LINE");
    w.TryWriteSubclassMarker("AcDbLine");
    DxfWritePoint(w, 10, St);
    DxfWritePoint(w, 11, En);
}

void tDxfLine::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    // L may be null, in which case nothing is collected. An entity with a non-zero Elevation adds
    // nothing to the limits either; the point, circle, arc and ellipse apply the same test.
    if (!L || Elevation != 0) return;
    L->PridejSouradnice(St, &M);
    L->PridejSouradnice(En, &M);
}

void tDxfLine::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!ZacniKresleni(aInfo, Kde, false)) return;
    const tDxfVector a = DxfTransformPoint(St, M), b = DxfTransformPoint(En, M);
    Kde.UniCanvas->Line(a.x, a.y, b.x, b.y);
}

void tDxfLine::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    // The pass is tested first, so ZacniKresleni is not called at all in a pass that does not draw
    // lines. GL methods hand it true as the last argument, the 2D ones false.
    if (!DxfGlLinePass(Kde) || !ZacniKresleni(aInfo, Kde, true)) return;
    glBegin(GL_LINES);
    DxfGlVertex(DxfTransformPoint(St, M));
    DxfGlVertex(DxfTransformPoint(En, M));
    glEnd();
}

void tDxfLine::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    St = r.ReadVector();
    En = r.ReadVector();
}

void tDxfLine::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(St);
    w.WriteVector(En);
}

// ---- POINT ----

void tDxfPoint::ProcessValue(tDxfReader& r) {
    if (!DxfSetCoordinate(Center, r.GroupCode(), 10, r.ValueAsDouble())) tDxfEntity::ProcessValue(r);
}

void tDxfPoint::Save(tDxfWriter& w) {
    SaveCommon(w, "POINT");
    w.TryWriteSubclassMarker("AcDbPoint");
    DxfWritePoint(w, 10, Center);
}

void tDxfPoint::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    L->PridejSouradnice(Center, &E);
}

void tDxfPoint::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    // the size of the configuration, read at each drawing
    const int s = NastaveniKresleni().DXF_VelikostBodu;
    // A configured size below 1 turns points off before any drawing state is touched.
    if (s < 1 || !ZacniKresleni(aInfo, Kde, false)) return;
    const tDxfVector p = DxfTransformPoint(Center, GetExtrudedMatrix(M, 0));
    tUniCanvas& cv = *Kde.UniCanvas;
    if (s == 1) {
        cv.Point(p.x, p.y);
        return;
    }
    // The size is converted by the canvas and used as the arm length on each side of the centre,
    // so the cross spans twice d in both directions.
    const double d = Kde.TransPrj(s);
    cv.Line(p.x - d, p.y, p.x + d, p.y);
    cv.Line(p.x, p.y - d, p.x, p.y + d);
}

void tDxfPoint::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    Center = r.ReadVector();
}

void tDxfPoint::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(Center);
}

// ---- CIRCLE ----

void tDxfCircle::ProcessValue(tDxfReader& r) {
    if (r.GroupCode() == 40)
        Radius = r.ValueAsDouble();
    else if (!DxfSetCoordinate(Center, r.GroupCode(), 10, r.ValueAsDouble()))
        tDxfEntity::ProcessValue(r);
}

void tDxfCircle::Save(tDxfWriter& w) {
    SaveCommon(w, "CIRCLE");
    w.TryWriteSubclassMarker("AcDbCircle");
    DxfWritePoint(w, 10, Center);
    w.WriteDouble(40, Radius);
}

void tDxfCircle::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    L->PridejSouradnice(Center, &E);
}

void tDxfCircle::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!ZacniKresleni(aInfo, Kde, false)) return;
    // A circle is an ellipse with ratio 1 and the major half-axis (Radius, 0, 0). The end is given
    // as 2 pi, not 0, because equal angles would produce an empty sweep.
    DrawEllipseArc2D(Kde, GetExtrudedMatrix(M, 0), Center, {Radius, 0, 0}, 1, 0, 2 * kPi);
}

void tDxfCircle::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    if (!ZacniKresleni(aInfo, Kde, true)) return;
    DrawEllipseArc3D(Kde, GetExtrudedMatrix(M, 0), Center, {Radius, 0, 0}, 1, 0, 2 * kPi);
}

void tDxfCircle::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    Center = r.ReadVector();
    Radius = r.ReadNumber();
}

void tDxfCircle::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(Center);
    w.WriteNumber(Radius);
}

// ---- ARC ----

void tDxfArc::ProcessValue(tDxfReader& r) {
    // Takes just the two angles; the centre and radius are left to the circle, which in turn
    // passes on what it does not know.
    if (r.GroupCode() == 50)
        StartAngle = r.ValueAsDouble();
    else if (r.GroupCode() == 51)
        EndAngle = r.ValueAsDouble();
    else
        tDxfCircle::ProcessValue(r);
}

void tDxfArc::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    for (double a : {StartAngle, EndAngle}) {
        const double t = a * kPi / 180;
        L->PridejSouradnice({Center.x + Radius * std::cos(t), Center.y + Radius * std::sin(t), Center.z}, &E);
    }
}

void tDxfArc::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!ZacniKresleni(aInfo, Kde, false)) return;
    // Arc angles are kept in degrees and converted at the point of use, so 90 becomes pi/2. The
    // ellipse differs: its angles go to the same helpers unconverted and must already be radians.
    DrawEllipseArc2D(Kde, GetExtrudedMatrix(M, 0), Center, {Radius, 0, 0}, 1, StartAngle * kPi / 180,
                     EndAngle * kPi / 180);
}

void tDxfArc::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    if (!ZacniKresleni(aInfo, Kde, true)) return;
    DrawEllipseArc3D(Kde, GetExtrudedMatrix(M, 0), Center, {Radius, 0, 0}, 1, StartAngle * kPi / 180,
                     EndAngle * kPi / 180);
}

void tDxfArc::InternalRead(tDxfInternalReader& r) {
    // The circle's part, itself preceded by the common part, must be consumed before the angles,
    // mirroring InternalWrite.
    tDxfCircle::InternalRead(r);
    StartAngle = r.ReadNumber();
    EndAngle = r.ReadNumber();
}

void tDxfArc::InternalWrite(tDxfInternalWriter& w) {
    tDxfCircle::InternalWrite(w);
    w.WriteNumber(StartAngle);
    w.WriteNumber(EndAngle);
}

// ---- ELLIPSE ----

void tDxfEllipse::ProcessValue(tDxfReader& r) {
    const int c = r.GroupCode();
    const double v = r.ValueAsDouble();
    switch (c) {
        case 40: Ratio = v; return;
        case 41: StartAngle = v; return;
        case 42: EndAngle = v; return;
        default:
            if (c >= 10 && c <= 31 && (DxfSetCoordinate(Center, c, 10, v) || DxfSetCoordinate(MajorAxis, c, 11, v)))
                return;
            tDxfEntity::ProcessValue(r);
    }
}

void tDxfEllipse::Save(tDxfWriter& w) {
    // From R13 on the ellipse is written as itself. For older formats it is replaced by a polyline
    // approximating it.
    if (w.DxfVersion() >= tDxfVersion::DxfR13) {
        SaveCommon(w, "ELLIPSE");
        w.TryWriteSubclassMarker("AcDbEllipse");
        DxfWritePoint(w, 10, Center);
        DxfWritePoint(w, 11, MajorAxis);
        w.WriteDouble(40, Ratio);
        w.WriteDouble(41, StartAngle);
        w.WriteDouble(42, EndAngle);
        return;
    }
    // A temporary polyline that lives just for this call. Its vertices point back to it as their
    // parent, so it has to be saved before it goes out of scope.
    tDxfPolyLine p(Parent, w.Dxf);
    p.Layer = Layer;
    p.Color = Color;
    const double D = Rozpeti(StartAngle, EndAngle);
    // 64 chords make 65 vertices. For a full ellipse the step is 360 / 64 = 5.625 degrees and the
    // last vertex falls on the first, which closes the outline.
    for (int i = 0; i <= 64; ++i) {
        auto v = std::make_unique<tDxfVertex>(&p, w.Dxf);
        v->Layer = Layer;
        tDxfVector b = BodElipsy(Center, MajorAxis, Ratio, StartAngle + D * i / 64);
        b.z = Center.z;
        v->Point = b;
        p.Vertices.Add(std::move(v));
    }
    p.Save(w);
}

void tDxfEllipse::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    L->PridejSouradnice(Center, &E);
}

void tDxfEllipse::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!ZacniKresleni(aInfo, Kde, false)) return;
    DrawEllipseArc2D(Kde, M, Center, MajorAxis, Ratio, StartAngle, EndAngle);
}

void tDxfEllipse::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    if (!ZacniKresleni(aInfo, Kde, true)) return;
    DrawEllipseArc3D(Kde, GetExtrudedMatrix(M, 0), Center, MajorAxis, Ratio, StartAngle, EndAngle);
}

void tDxfEllipse::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    Center = r.ReadVector();
    MajorAxis = r.ReadVector();
    Ratio = r.ReadNumber();
    StartAngle = r.ReadNumber();
    EndAngle = r.ReadNumber();
}

void tDxfEllipse::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteVector(Center);
    w.WriteVector(MajorAxis);
    w.WriteNumber(Ratio);
    w.WriteNumber(StartAngle);
    w.WriteNumber(EndAngle);
}

// ---- SOLID and 3DFACE ----

namespace {

// Takes one coordinate of four corners. The last digit of the code selects the corner and the tens
// select the axis: 12 is x of corner 2, 31 is z of corner 1. Refusing last digits above 3 also
// keeps the index inside the array. False means the group was not a corner and the caller must
// pass it on.
bool CtiRohy(std::array<tDxfVector, 4>& b, tDxfReader& r) {
    const int c = r.GroupCode();
    if (c < 10 || c > 33 || c % 10 > 3) return false;
    return DxfSetCoordinate(b[size_t(c % 10)], c, 10 + c % 10, r.ValueAsDouble());
}

void PisRohy(tDxfWriter& w, const std::array<tDxfVector, 4>& b) {
    for (int i = 0; i < 4; ++i) DxfWritePoint(w, int16_t(10 + i), b[size_t(i)]);
}

}  // namespace

void tDxfSolid::ProcessValue(tDxfReader& r) {
    if (!CtiRohy(Points, r)) tDxfEntity::ProcessValue(r);
}

void tDxfSolid::Save(tDxfWriter& w) {
    SaveCommon(w, "SOLID");
    w.TryWriteSubclassMarker("AcDbTrace");
    PisRohy(w, Points);
}

void tDxfSolid::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, Elevation);
    for (const auto& p : Points) L->PridejSouradnice(p, &E);
}

void tDxfSolid::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!IsVisible2D(aInfo)) return;
    _BARVA(Kde, aInfo);
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    tVectorD2 b[4];
    // The corners are stored in zigzag order, so the last two are swapped to walk round the
    // outline. For (0,0), (1,0), (0,1), (1,1) this visits (0,0), (1,0), (1,1), (0,1); the stored
    // order would cross itself like a bow tie. Zobraz_GL uses the same sequence.
    const int poradi[4] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const tDxfVector p = DxfTransformPoint(Points[size_t(poradi[i])], E);
        b[i] = {p.x, p.y};
    }
    tUniCanvas& cv = *Kde.UniCanvas;
    cv.Brush.SetStyle(tUniBrush::bsSolid);
    // The fill copies the colour the pen holds at this moment, so whatever sets the pen has to run
    // earlier.
    cv.Brush.SetColor(cv.XXPen.GetColor());
    cv.Polygon(b, 4);
}

void tDxfSolid::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    if (!DxfGlLinePass(Kde) || !ZacniKresleni(aInfo, Kde, true)) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, Elevation);
    glBegin(GL_POLYGON);
    for (int i : {0, 1, 3, 2}) DxfGlVertex(DxfTransformPoint(Points[size_t(i)], E));
    glEnd();
}

void tDxfSolid::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    // Always four vectors, with no count stored in front; changing the number of corners would
    // change the cache layout.
    for (auto& p : Points) p = r.ReadVector();
}

void tDxfSolid::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    for (const auto& p : Points) w.WriteVector(p);
}

void tDxf3DFace::ProcessValue(tDxfReader& r) {
    if (r.GroupCode() == 70)
        Flags = uint8_t(r.ValueAsInteger());
    else if (!CtiRohy(Corners, r))
        tDxfEntity::ProcessValue(r);
}

void tDxf3DFace::Save(tDxfWriter& w) {
    SaveCommon(w, "3DFACE");
    w.TryWriteSubclassMarker("AcDbFace");
    PisRohy(w, Corners);
    w.WriteInteger(70, Flags);
}

void tDxf3DFace::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L) return;
    for (const auto& p : Corners) L->PridejSouradnice(p, &M);
}

void tDxf3DFace::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (!ZacniKresleni(aInfo, Kde, false)) return;
    tVectorD2 c[4];
    for (int i = 0; i < 4; ++i) {
        const tDxfVector p = DxfTransformPoint(Corners[size_t(i)], M);
        c[i] = {p.x, p.y};
    }
    tUniCanvas& cv = *Kde.UniCanvas;
    // Bit i hides the edge from corner i to the next one, with corner 3 joining back to corner 0.
    // Flags 5 has bits 0 and 2 set, so edges 0-1 and 2-3 are left out and 1-2 and 3-0 are drawn;
    // 15 draws nothing. Higher bits are ignored here.
    if (Flags & 0x0F) {
        for (int i = 0; i < 4; ++i)
            if (!(Flags & (1 << i))) cv.Line(c[i].X, c[i].Y, c[(i + 1) % 4].X, c[(i + 1) % 4].Y);
        return;
    }
    // With no hidden edge the outline goes out as one polyline. Starting and ending at corner 3
    // gives five points for four edges.
    const tVectorD2 b[5] = {c[3], c[0], c[1], c[2], c[3]};
    cv.PolyLine(b, 5);
}

void tDxf3DFace::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    if (!ZacniKresleni(aInfo, Kde, true)) return;
    tDxfVector b[4];
    // All corners are transformed before the polygon begins, because the normal is computed from
    // the transformed points and must be set ahead of the vertices it applies to.
    for (int i = 0; i < 4; ++i) b[i] = DxfTransformPoint(Corners[size_t(i)], M);
    glBegin(GL_POLYGON);
    DxfGlNormal(DxfPolygonNormal(b, 4));
    for (const auto& p : b) DxfGlVertex(p);
    glEnd();
}

void tDxf3DFace::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    for (auto& p : Corners) p = r.ReadVector();
    Flags = r.ReadByte();
}

void tDxf3DFace::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    for (const auto& p : Corners) w.WriteVector(p);
    w.WriteByte(Flags);
}
