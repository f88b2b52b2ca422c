/*
 * Fills the draw order table and the mesh from DXF groups, and draws and caches the mesh. The
 * table pairs entity handles with sort handles, and tDxfEntities::Sort asks it for the key of an
 * entity. The mesh is read by stages: a count group opens a list, the values after it go into that
 * list, and AllValuesRead settles the lengths at the end. The plan shows the edges, OpenGL the
 * faces and the edges.
 */
#include "dxf/dxf_draw_order.h"

#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_gl.h"
#include "dxf/dxf_lines.h"
#include "dxf/group_codes.h"

void tDxfSortEntsTable::ProcessValue(tDxfReader& r) {
    switch (r.GroupCode()) {
        case 331: fLastEntityHandle = r.ValueAsHandle(); return;
        // Group 5 is the sort handle here, so it does not go to the base as the object's own
        // handle. With 331 = 2A and then 5 = 1F, entity 2A gets the key 1F; clearing the waiting
        // entity makes a second 5 count for nothing.
        case 5: {
            const uint64_t h = r.ValueAsHandle();
            if (h != 0 && fLastEntityHandle != 0) {
                fEntries[fLastEntityHandle] = h;
                fLastEntityHandle = 0;
            }
            return;
        }
        default: tDxfObject::ProcessValue(r);
    }
}

void tDxfSortEntsTable::Clear() {
    fEntries.clear();
    fLastEntityHandle = 0;
}

// Entities with and without an entry are compared on one scale: of handles 10, 20 and 30 with the
// one entry 30 to 5, the order is 30, 10, 20.
uint64_t tDxfSortEntsTable::GetSortHandle(uint64_t aEntityHandle) const {
    auto it = fEntries.find(aEntityHandle);
    return it == fEntries.end() ? aEntityHandle : it->second;
}

void tDxfMesh::ProcessValue(tDxfReader& r) {
    switch (r.GroupCode()) {
        case 92:
            VertexCount = r.ValueAsCount();
            Vertices.clear();
            ActiveStage = 0, ActiveIndex = -1;
            return;
        case 10:
        case 20:
        case 30:
            // group 10 advances to the next vertex whatever the stage
            if (r.GroupCode() == 10) ++ActiveIndex;
            // Groups 20 and 30 reuse the index that group 10 set; a null item means the coordinate
            // is dropped.
            if (tDxfVector* v = DxfAnnouncedItem(Vertices, ActiveIndex, VertexCount))
                DxfSetCoordinate(*v, r.GroupCode(), 10, r.ValueAsDouble());
            return;
        case 93:
            FacesDataCount = r.ValueAsCount();
            FacesData.clear();
            ActiveStage = 1, ActiveIndex = -1;
            return;
        case 94:
            EdgesDataCount = r.ValueAsCount();
            EdgesData.clear();
            ActiveStage = 2, ActiveIndex = -1;
            return;
        case 95: ActiveStage = 3, ActiveIndex = -1; return;
        case 90: {
            // Group 90 carries face and edge data alike, so the stage set by 93 or 94 chooses the
            // list. After 95 the values are ignored. An edge takes two values, so 3 announced
            // edges take 6.
            if (ActiveStage == 1) {
                if (int32_t* x = DxfAnnouncedItem(FacesData, ++ActiveIndex, FacesDataCount)) *x = r.ValueAsInteger();
            } else if (ActiveStage == 2) {
                if (int32_t* x = DxfAnnouncedItem(EdgesData, ++ActiveIndex, EdgesDataCount * 2))
                    *x = r.ValueAsInteger();
            }
            return;
        }
        default: tDxfEntity::ProcessValue(r);
    }
}

void tDxfMesh::AllValuesRead(int64_t aFrom, int64_t aTo) {
    const int64_t bajtu = aTo - aFrom;
    DxfFillAnnounced(Vertices, VertexCount, bajtu);
    DxfFillAnnounced(FacesData, FacesDataCount, bajtu);
    DxfFillAnnounced(EdgesData, int64_t(EdgesDataCount) * 2, bajtu);
}

void tDxfMesh::GetLimits(tDxfLimits* L, const tDxfMatrix& M) {
    if (!L) return;
    for (const auto& v : Vertices) L->PridejSouradnice(v, &M);
}

void tDxfMesh::Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) {
    if (Vertices.size() < 2 || !ZacniKresleni(aInfo, Kde, false)) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    std::vector<tDxfVector> b(Vertices.size());
    for (size_t i = 0; i < b.size(); ++i) b[i] = DxfTransformPoint(Vertices[i], M);
    const int32_t n = int32_t(b.size());
    // Two indices make an edge; with five numbers the fifth has no partner and is left out.
    for (size_t i = 0; i + 1 < EdgesData.size(); i += 2) {
        const int32_t a = EdgesData[i], c = EdgesData[i + 1];
        if (a < 0 || a >= n || c < 0 || c >= n) continue;  // an edge naming no vertex is skipped
        cv.Line(b[size_t(a)].x, b[size_t(a)].y, b[size_t(c)].x, b[size_t(c)].y);
    }
}

void tDxfMesh::Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) {
    if (Vertices.size() < 2 || !ZacniKresleni(aInfo, Kde, true)) return;
    std::vector<tDxfVector> b(Vertices.size());
    for (size_t i = 0; i < b.size(); ++i) b[i] = DxfTransformPoint(Vertices[i], M);
    const int32_t n = int32_t(b.size());
    const int32_t delka = int32_t(FacesData.size());
    int32_t i = 0;
    // A face is its vertex count followed by that many indices: 3 0 1 2 4 0 2 3 1 is a triangle
    // and a quadrilateral, with i going from 0 to 4 to 9.
    while (i < delka - 1) {
        const int32_t k = FacesData[size_t(i)];
        // A count reaching past the end leaves no known start for the next face, so the faces end
        // here; the edges are still drawn.
        if (k < 0 || int64_t(i) + k > delka - 1) break;
        ++i;
        bool platna = true;
        for (int32_t j = 0; j < k; ++j)
            if (FacesData[size_t(i + j)] < 0 || FacesData[size_t(i + j)] >= n) platna = false;
        if (platna && k > 0) {
            glBegin(GL_TRIANGLE_FAN);
            DxfGlNormal(DxfIndexedPolygonNormal(b.data(), n, FacesData.data(), i, k));
            for (int32_t j = 0; j < k; ++j) DxfGlVertex(b[size_t(FacesData[size_t(i + j)])]);
            glEnd();
        }
        i += k;
    }
    glBegin(GL_LINES);
    for (size_t e = 0; e + 1 < EdgesData.size(); e += 2) {
        const int32_t a = EdgesData[e], c = EdgesData[e + 1];
        if (a < 0 || a >= n || c < 0 || c >= n) continue;
        DxfGlVertex(b[size_t(a)]);
        DxfGlVertex(b[size_t(c)]);
    }
    glEnd();
}

void tDxfMesh::InternalRead(tDxfInternalReader& r) {
    tDxfEntity::InternalRead(r);
    Vertices.resize(size_t(r.ReadCount(12)));
    for (auto& v : Vertices) v = r.ReadVector();
    VertexCount = int32_t(Vertices.size());
    FacesData.resize(size_t(r.ReadCount(1)));
    for (auto& f : FacesData) f = r.ReadInteger();
    FacesDataCount = int32_t(FacesData.size());
    EdgesData.resize(size_t(r.ReadCount(1)));
    for (auto& e : EdgesData) e = r.ReadInteger();
    // The cache stores the number of integers, while this field counts edges, hence the half.
    EdgesDataCount = int32_t(EdgesData.size() / 2);
}

void tDxfMesh::InternalWrite(tDxfInternalWriter& w) {
    tDxfEntity::InternalWrite(w);
    w.WriteInteger(int32_t(Vertices.size()));
    for (const auto& v : Vertices) w.WriteVector(v);
    w.WriteInteger(int32_t(FacesData.size()));
    for (int32_t f : FacesData) w.WriteInteger(f);
    w.WriteInteger(int32_t(EdgesData.size()));
    for (int32_t e : EdgesData) w.WriteInteger(e);
}
