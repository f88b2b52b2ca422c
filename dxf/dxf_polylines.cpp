/*
 * Reads, saves, caches, measures and draws polylines in two forms: a POLYLINE that owns a list of
 * separate vertex records, and an LWPOLYLINE that packs its points into one record. Loading from a
 * file pushes one group code at a time into ProcessValue, while the InternalRead and InternalWrite
 * pairs keep a binary copy whose field order must match on both sides. Drawing in the plan and in
 * OpenGL runs through one Kresli per class, told apart by aGL. There the POLYLINE's Flags choose a
 * mesh grid, a set of faces or a plain outline, and outlines of both classes share ZobrazUseky,
 * which hands curved segments to DxfDrawBulgeArc.
 */
#include "dxf/dxf_polylines.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_gl.h"
#include "dxf/dxf_lines.h"
#include "dxf/group_codes.h"

// The bulge is the tangent of a quarter of the arc's angle, positive when the arc runs
// counter-clockwise from S to E. b must not be zero: the tangent below would be zero and the
// centre infinitely far away. ZobrazUseky draws such segments as lines instead.
void DxfDrawBulgeArc(tPlatno& Kde, const tDxfMatrix& M, const tDxfVector& S, const tDxfVector& E, double b,
                     bool aGL) {
    const double dx = E.x - S.x, dy = E.y - S.y;
    const double c = std::sqrt(dx * dx + dy * dy);
    const tDxfVector Q{(S.x + E.x) / 2, (S.y + E.y) / 2, (S.z + E.z) / 2};
    // Signed distance from the chord's midpoint to the centre, from half the arc's angle. For a
    // chord of 2 and b = 0.5 the half angle is 53.13 degrees, its tangent 4/3, so h = 0.75 and R =
    // 1.25. Above a half circle (|b| > 1) the tangent turns negative and the centre moves to the
    // other side of the chord.
    const double h = (c / 2) / std::tan(2 * std::atan(std::fabs(b)));
    const double R = std::sqrt(c * c / 4 + h * h);
    tDxfVector C = Q;
    // The centre lies on the chord's normal, to the left of S to E for a positive h and b. A zero
    // chord has no direction to divide by, so the centre stays at the midpoint and R is 0.
    if (c > 0) {
        const double hh = b > 0 ? h : -h;
        C = {Q.x - dy * hh / c, Q.y + dx * hh / c, Q.z};
    }
    double a1 = VectorAngle(S.x - C.x, S.y - C.y), a2 = VectorAngle(E.x - C.x, E.y - C.y);
    // The arc functions run counter-clockwise from start to end, so a clockwise arc is drawn from
    // E to S.
    if (b < 0) std::swap(a1, a2);
    if (aGL)
        DrawEllipseArc3D(Kde, M, C, {R, 0, 0}, 1, a1, a2);
    else
        DrawEllipseArc2D(Kde, M, C, {R, 0, 0}, 1, a1, a2);
}

// ---- VERTEX ----

void tDxfVertex::ProcessValue(tDxfReader& r) {
    const int c = r.GroupCode();
    switch (c) {
        case 42: Bulge = r.ValueAsDouble(); return;
        case 70: Flags = uint8_t(r.ValueAsInteger()); return;
        case 71:
        case 72:
        case 73:
        // Groups 71 to 74 fill the four corner numbers in order, 71 going to index 0.
        case 74: Vertexy[c - 71] = r.ValueAsInteger(); return;
        default:
            if (!DxfSetCoordinate(Point, c, 10, r.ValueAsDouble())) tDxfEntity::ProcessValue(r);
    }
}

void tDxfVertex::Save(tDxfWriter& w) {
    SaveCommon(w, "VERTEX");
    w.TryWriteSubclassMarker("AcDbVertex");
    w.TryWriteSubclassMarker("AcDb2dVertex");
    DxfWritePoint(w, 10, Point);
}

// Reads back what InternalWrite packed: bit 0 announces the point, bits 1 to 4 the four corner
// numbers, bit 5 the bulge, and bits 6 and 7 may carry Flags itself. An absent point or bulge
// leaves the member as it was, so the vertex should be a new one, as in
// tDxfVertices::InternalRead.
void tDxfVertex::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    const uint8_t f = r.ReadByte();
    if (f & 1) Point = r.ReadVector();
    if (f & 32) Bulge = r.ReadNumber();
    if ((f & 0xC0) == 0)
        Flags = r.ReadByte();
    else
        Flags = f & 0xC0;
    for (int i = 0; i < 4; ++i) Vertexy[i] = (f & (2 << i)) ? r.ReadInteger() : 0;
}

void tDxfVertex::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    uint8_t f = 0;
    if (!(Point.x == 0 && Point.y == 0 && Point.z == 0)) f |= 1;
    if (Bulge != 0) f |= 32;
    // Flags travels inside the mask when only its top two bits are in use. Flags = 128 needs no
    // byte of its own; 129 has a low bit set, so the mask's top bits stay clear and a separate
    // byte follows. Flags = 0 also takes the separate byte, since clear top bits are the reader's
    // sign to expect one.
    if ((Flags & 0x3F) == 0) f |= Flags & 0xC0;
    for (int i = 0; i < 4; ++i)
        if (Vertexy[i] != 0) f |= uint8_t(2 << i);
    w.WriteByte(f);
    if (f & 1) w.WriteVector(Point);
    if (f & 32) w.WriteNumber(Bulge);
    if ((f & 0xC0) == 0) w.WriteByte(Flags);
    for (int i = 0; i < 4; ++i)
        if (Vertexy[i] != 0) w.WriteInteger(Vertexy[i]);
}

void tDxfVertices::Save(tDxfWriter& w) {
    for (auto& v : fList) v->Save(w);
}

void tDxfVertices::InternalRead(tDxfInternalReader& r) {
    fList.clear();
    const int32_t n = r.ReadCount(2);
    for (int32_t i = 0; i < n; ++i) {
        auto v = std::make_unique<tDxfVertex>(Parent, r.fDxf);
        v->InternalRead(r);
        Add(std::move(v));
    }
}

void tDxfVertices::InternalWrite(tDxfInternalWriter& w) {
    w.WriteInteger(Count());
    for (auto& v : fList) v->InternalWrite(w);
}

// ---- POLYLINE ----

tDxfPolyLine::tDxfPolyLine(tDxfObject* aParent, tDxf* aRootDxf) : tDxfEntity(aParent, aRootDxf) {
    // The closing SEQEND record carries a handle too, so one is reserved now; a handle read from
    // the file replaces it.
    if (aRootDxf) HandleSeqEnd = aRootDxf->NewHandle();
}

void tDxfPolyLine::ProcessValue(tDxfReader& r) {
    switch (r.GroupCode()) {
        case 0:
            // Once SEQEND has been passed, a group 0 starts the next entity and must be left
            // alone.
            if (fVSeqEnd || !r.ValueIs("VERTEX")) return;
            for (;;) {
                r.ReadNextValue();
                auto v = std::make_unique<tDxfVertex>(this, r.Dxf);
                // Feeds the vertex until the next record's group 0, which stays the current pair
                // so that its name can be tested below. A name other than ENDSEC or SEQEND starts
                // another vertex.
                while (!(r.GroupCode() == 0 || (r.Eof() && r.GroupCode() == 10000))) {
                    v->ProcessValue(r);
                    if (r.Eof()) break;
                    r.ReadNextValue();
                }
                Vertices.Add(std::move(v));
                if (r.Eof() || r.ValueIs("ENDSEC")) return;
                if (r.ValueIs("SEQEND")) break;
            }
            // the SEQEND record's values: the first here, the rest through ReadWholeObject
            fVSeqEnd = true;
            r.ReadNextValue();
            // fVSeqEnd is already set, so a group 5 here lands in HandleSeqEnd. A group 0 means an
            // empty SEQEND record and is left current. The call nests only once, as it never
            // passes on a group 0.
            if (r.GroupCode() != 0) ProcessValue(r);
            return;
        case 5:
            // Before SEQEND this is the polyline's own handle, which the base class takes.
            if (!fVSeqEnd) break;
            // not the polyline's own handle, which the draw order refers to
            HandleSeqEnd = r.ValueAsHandle() == UINT64_MAX ? 0 : r.ValueAsHandle();
            if (RootDxf) RootDxf->HandleUsed(HandleSeqEnd);
            return;
        case 70: Flags = uint8_t(r.ValueAsInteger()); return;
        case 71: MVertexCount = r.ValueAsInteger(); return;
        case 72: NVertexCount = r.ValueAsInteger(); return;
        case 73: MSmoothCount = r.ValueAsInteger(); return;
        case 74: NSmoothCount = r.ValueAsInteger(); return;
        default: break;
    }
    tDxfEntity::ProcessValue(r);
}

void tDxfPolyLine::DoplnHandly(tDxf& aDxf) {
    tDxfEntity::DoplnHandly(aDxf);
    Vertices.DoplnHandly(aDxf);
    // Zero means none: the polyline was built without a document, or the SEQEND handle read from
    // the file gave no usable value.
    if (HandleSeqEnd == 0) HandleSeqEnd = aDxf.NewHandle();
}

void tDxfPolyLine::Save(tDxfWriter& w) {
    SaveCommon(w, "POLYLINE");
    w.TryWriteSubclassMarker("AcDb2dPolyline");
    w.WriteInteger(70, Flags);
    w.WriteInteger(66, 1);
    Vertices.Save(w);
    // SEQEND has no object of its own, so its pairs are written by hand, with the polyline's owner
    // and layer.
    w.WriteString(0, QStringLiteral("SEQEND"));
    if (HandleSeqEnd != 0) w.TryWriteHandle(5, HandleSeqEnd);
    if (Parent) w.TryWriteHandle(330, Parent->Handle);
    w.TryWriteSubclassMarker("AcDbEntity");
    w.WriteString(8, LayerName());
}

void tDxfPolyLine::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    for (int i = 0; i < Vertices.Count(); ++i) {
        const tDxfVertex* v = Vertices.GetItem(i);
        // A face record holds corner numbers, not a place in the drawing, so its Point must not
        // widen the limits.
        if (!v->JeStena()) L->PridejSouradnice(v->Point, &E);
    }
}

// Draws an M by N mesh whose vertices lie row after row in the list. The smoothed counts take
// precedence when set. The arithmetic is 64-bit because the counts come from the file and their
// product can exceed 32 bits.
void tDxfPolyLine::ZobrazSit(tPlatno& Kde, const tDxfMatrix& M, bool aGL) {
    const int64_t m = MSmoothCount >= 1 ? MSmoothCount : MVertexCount;
    const int64_t n = NSmoothCount >= 1 ? NSmoothCount : NVertexCount;
    const int64_t pocet = Vertices.Count();
    // a grid that needs more vertices than the list holds draws only the cells it has
    if (m < 1 || n < 1) return;
    const bool zavrenaM = Flags & 1, zavrenaN = Flags & 32;
    // Finds the vertex of row j and column k. The remainders wrap the index past the last row or
    // column to the first, which closes the mesh: with m = 4 and n = 3, row 4 is row 0 again.
    // False means that the list has no such vertex.
    auto bod = [&](int64_t j, int64_t k, tDxfVector& p) {
        const int64_t i = (j % m) * n + (k % n);
        if (i < 0 || i >= pocet) return false;
        p = DxfTransformPoint(Vertices.GetItem(int(i))->Point, M);
        return true;
    };
    // rows and columns beyond the vertex list would find no vertices
    const int64_t radky = std::min(zavrenaM ? m : m - 1, pocet / n + 1);
    const int64_t sloupce = std::min(zavrenaN ? n : n - 1, pocet);
    if (!aGL) {
        tUniCanvas& cv = *Kde.UniCanvas;
        for (int64_t j = 0; j < radky; ++j)
            for (int64_t k = 0; k < sloupce; ++k) {
                tDxfVector a, b, c, d;
                if (!bod(j, k, a) || !bod(j + 1, k, b) || !bod(j + 1, k + 1, c) || !bod(j, k + 1, d)) continue;
                cv.Line(a.x, a.y, b.x, b.y);
                cv.Line(b.x, b.y, c.x, c.y);
                cv.Line(c.x, c.y, d.x, d.y);
                cv.Line(d.x, d.y, a.x, a.y);
            }
        return;
    }
    for (int64_t j = 0; j < radky; ++j) {
        glBegin(GL_QUAD_STRIP);
        const int64_t konec = std::min(zavrenaN ? n : n - 1, pocet);
        // One pair more than there are cells, as each pair closes the cell before it. With n = 4 a
        // closed row takes five pairs, the last being column 0 again, and an open row takes four.
        for (int64_t k = 0; k <= konec; ++k) {
            tDxfVector a, b, c;
            if (!bod(j, k, a) || !bod(j + 1, k, b)) continue;
            // The last column of an open row has no next one to span a plane, so the normal set
            // before stays in force.
            if ((k < n - 1 || zavrenaN) && bod(j, k + 1, c)) DxfGlNormal(DxfPlaneNormal(a, b, c));
            DxfGlVertex(a);
            DxfGlVertex(b);
        }
        glEnd();
    }
}

// Draws the faces of a polyface mesh. Corner numbers count from 1 into the same list that holds
// the face records; zero and out-of-range numbers are dropped and the remaining corners close up,
// so 1, 2, 3, 0 is a triangle. A negative number hides the edge that starts at that corner: 1, 2,
// -3, 4 leaves out the edge from 3 to 4. Only the plan drawing heeds this, as OpenGL fills the
// whole face.
void tDxfPolyLine::ZobrazPlosky(tPlatno& Kde, const tDxfMatrix& M, bool aGL) {
    const int pocet = Vertices.Count();
    for (int i = 0; i < pocet; ++i) {
        const tDxfVertex* f = Vertices.GetItem(i);
        if (!f->JeStena()) continue;
        tDxfVector b[4];
        bool kladne[4];
        int n = 0;
        for (int32_t cislo : f->Vertexy) {
            const int64_t v = std::llabs(int64_t(cislo));
            if (v < 1 || v > pocet) continue;
            b[n] = DxfTransformPoint(Vertices.GetItem(int(v - 1))->Point, M);
            kladne[n++] = cislo > 0;
        }
        if (aGL) {
            if (n < 3) continue;
            glBegin(GL_POLYGON);
            DxfGlNormal(DxfPolygonNormal(b, n));
            for (int k = 0; k < n; ++k) DxfGlVertex(b[k]);
            glEnd();
        } else {
            for (int k = 0; k < n; ++k)
                if (kladne[k]) Kde.UniCanvas->Line(b[k].x, b[k].y, b[(k + 1) % n].x, b[(k + 1) % n].y);
        }
    }
}

namespace {

/// The segments of a plain polyline or an LWPOLYLINE from their points and bulges.
template <class tDejBod>
void ZobrazUseky(tPlatno& Kde, const tDxfMatrix& M, int n, bool zavrena, bool preskocitKratke, tDejBod bod,
                 bool aGL) {
    // Also keeps a closed outline from starting at vertex -1.
    if (n == 0) return;
    tUniCanvas* cv = aGL ? nullptr : Kde.UniCanvas;
    if (cv) cv->PointBuffered_Start(cv->XXPen.GetColor(), true);
    // A closed outline begins with the segment from the last vertex to the first; an open one
    // begins at vertex 0.
    int predchozi = zavrena ? n - 1 : 0;
    for (int i = zavrena ? 0 : 1; i < n; ++i) {
        tDxfVector a, b;
        double bulge = 0;
        // A bulge belongs to the vertex where its segment starts; the one at the end vertex is
        // discarded here and used in the next round.
        bod(predchozi, a, bulge);
        double nic;
        bod(i, b, nic);
        if (preskocitKratke && !(std::fabs(b.x - a.x) > 1e-5 || std::fabs(b.y - a.y) > 1e-5)) {
            predchozi = i;
            continue;
        }
        if (std::fabs(bulge) < 1e-10) {
            const tDxfVector p = DxfTransformPoint(a, M), q = DxfTransformPoint(b, M);
            if (aGL) {
                glBegin(GL_LINES);
                DxfGlVertex(p);
                DxfGlVertex(q);
                glEnd();
            } else {
                cv->LineBuffered(p.x, p.y, q.x, q.y);
            }
        } else {
            // The arc gets the untransformed points together with M, unlike the line above, whose
            // ends are transformed here.
            DxfDrawBulgeArc(Kde, M, a, b, bulge, aGL);
        }
        predchozi = i;
    }
    if (cv) cv->PointBuffered_Flush();
}

}  // namespace

void tDxfPolyLine::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    Kresli(aInfo, M, Kde, false);
}

void tDxfPolyLine::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    Kresli(aInfo, M, Kde, true);
}

void tDxfPolyLine::Kresli(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde, bool aGL) {
    if (!ZacniKresleni(aInfo, Kde, aGL)) return;
    const tDxfMatrix E = GetExtrudedMatrix(M, 0);
    // The mesh bits are tested before the outline is drawn, because in a mesh the list order does
    // not describe a single line.
    if (Flags & 16) return ZobrazSit(Kde, E, aGL);
    if (Flags & 64) {
        if (!aGL) Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsSolid);
        return ZobrazPlosky(Kde, E, aGL);
    }
    ZobrazUseky(
        Kde, E, Vertices.Count(), Flags & 1, true,
        [this](int i, tDxfVector& p, double& b) {
            p = Vertices.GetItem(i)->Point;
            b = Vertices.GetItem(i)->Bulge;
        },
        aGL);
}

void tDxfPolyLine::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    Flags = r.ReadByte();
    MVertexCount = r.ReadInteger();
    NVertexCount = r.ReadInteger();
    MSmoothCount = r.ReadInteger();
    NSmoothCount = r.ReadInteger();
    Vertices.InternalRead(r);
}

void tDxfPolyLine::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteByte(Flags);
    w.WriteInteger(MVertexCount);
    w.WriteInteger(NVertexCount);
    w.WriteInteger(MSmoothCount);
    w.WriteInteger(NSmoothCount);
    Vertices.InternalWrite(w);
}

// ---- LWPOLYLINE ----

void tDxfLwPolyLine::ProcessValue(tDxfReader& r) {
    switch (r.GroupCode()) {
        // Must come before the points: until a count is announced VertexCount is 0 and group 10 is
        // ignored.
        case 90:
            VertexCount = r.ValueAsCount();
            Vertices.clear();
            AktInd = -1;
            return;
        case 10:
            // Group 10 opens the next vertex, and the 20 and 42 that follow fill the one AktInd
            // points to.
            if (AktInd < VertexCount - 1) DxfAnnouncedItem(Vertices, ++AktInd, VertexCount)->vx = r.ValueAsDouble();
            return;
        case 20:
            if (tDxfPackedVertex* v = DxfItemAt(Vertices, AktInd)) v->vy = r.ValueAsDouble();
            return;
        case 42:
            if (tDxfPackedVertex* v = DxfItemAt(Vertices, AktInd)) v->Bulge = r.ValueAsDouble();
            return;
        case 70: Flags = uint8_t(r.ValueAsInteger()); return;
        default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfLwPolyLine::AllValuesRead(int64_t aFrom, int64_t aTo) { DxfFillAnnounced(Vertices, VertexCount, aTo - aFrom); }

void tDxfLwPolyLine::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L || Elevation != 0) return;
    for (const auto& v : Vertices) L->PridejSouradnice2D(v.vx, v.vy, &M);
}

void tDxfLwPolyLine::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    Kresli(aInfo, M, Kde, false);
}

void tDxfLwPolyLine::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    Kresli(aInfo, M, Kde, true);
}

void tDxfLwPolyLine::Kresli(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde, bool aGL) {
    if (!ZacniKresleni(aInfo, Kde, aGL)) return;
    // The packed points have no z, so Elevation goes into the matrix, whereas the POLYLINE passes
    // 0 and keeps each vertex's own z. Very short segments are not skipped here.
    ZobrazUseky(
        Kde, GetExtrudedMatrix(M, Elevation), int(Vertices.size()), Flags & 1, false,
        [this](int i, tDxfVector& p, double& b) {
            p = {Vertices[size_t(i)].vx, Vertices[size_t(i)].vy, 0};
            b = Vertices[size_t(i)].Bulge;
        },
        aGL);
}

void tDxfLwPolyLine::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    Flags = r.ReadByte();
    const int32_t n = r.ReadCount(12);
    Vertices.resize(size_t(n));
    for (auto& v : Vertices) {
        v.vx = r.ReadNumber();
        v.vy = r.ReadNumber();
        v.Bulge = r.ReadNumber();
    }
}

void tDxfLwPolyLine::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteByte(Flags);
    // Stores the number of vertices held, not the announced VertexCount; the reader sizes its list
    // from it.
    w.WriteInteger(int32_t(Vertices.size()));
    for (const auto& v : Vertices) {
        w.WriteNumber(v.vx);
        w.WriteNumber(v.vy);
        w.WriteNumber(v.Bulge);
    }
}
