#pragma once
// POLYLINE with its VERTEX records (plain, polygon mesh, polyface mesh) and
// the compact LWPOLYLINE.
#include <memory>
#include <vector>

#include "dxf/dxf_entity.h"

class tDxfPolyLine;

/// A vertex record of a POLYLINE.
class tDxfVertex : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    tDxfVector Point;
    double Bulge = 0;
    uint8_t Flags = 0;
    /// 1-based vertex numbers of a face record; negative hides the edge.
    int32_t Vertexy[4] = {0, 0, 0, 0};
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfVertex; }
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
    bool JeStena() const { return (Flags & 128) && !(Flags & 64); }
};

/// The vertex records of a POLYLINE; owns them.
class tDxfVertices {
public:
    explicit tDxfVertices(tDxfPolyLine* aParent) : Parent(aParent) {}
    virtual ~tDxfVertices() = default;
    tDxfPolyLine* Parent;
    void Add(std::unique_ptr<tDxfVertex> v) { fList.push_back(std::move(v)); }
    int Count() const { return int(fList.size()); }
    void DoplnHandly(tDxf& aDxf) {
        for (auto& v : fList) v->DoplnHandly(aDxf);
    }
    tDxfVertex* GetItem(int i) const { return fList.at(size_t(i)).get(); }
    void Save(tDxfWriter& w);
    /// Count, then each vertex's record.
    virtual void InternalRead(tDxfInternalReader& r);
    virtual void InternalWrite(tDxfInternalWriter& w);

private:
    std::vector<std::unique_ptr<tDxfVertex>> fList;
};

/// POLYLINE.
class tDxfPolyLine : public tDxfEntity {
public:
    tDxfPolyLine(tDxfObject* aParent, tDxf* aRootDxf);
    uint8_t Flags = 0;
    int32_t MVertexCount = 0, NVertexCount = 0, MSmoothCount = 0, NSmoothCount = 0;
    tDxfVertices Vertices{this};
    uint64_t HandleSeqEnd = 0;

    /// Group 0 "VERTEX" reads the vertex records up to SEQEND; the handle of
    /// the SEQEND record is its own.
    void ProcessValue(tDxfReader& r) override;
    /// The polyline, its vertices and its SEQEND record.
    void DoplnHandly(tDxf& aDxf) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfPolyLine; }
    int64_t Naklad() const override { return 1 + Vertices.Count(); }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;

private:
    /// The values of the SEQEND record are being read.
    bool fVSeqEnd = false;
    /// The drawing in the plan or in 3D.
    void Kresli(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde, bool aGL);
    void ZobrazSit(tPlatno& Kde, const tDxfMatrix& M, bool aGL);
    void ZobrazPlosky(tPlatno& Kde, const tDxfMatrix& M, bool aGL);
};

/// One vertex of an LWPOLYLINE.
struct tDxfPackedVertex {
    double vx = 0, vy = 0, Bulge = 0;
};

/// LWPOLYLINE; read, cached and drawn, never written.
class tDxfLwPolyLine : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    uint8_t Flags = 0;
    std::vector<tDxfPackedVertex> Vertices;
    int32_t AktInd = -1;
    /// The count of vertices the file announced (group 90).
    int32_t VertexCount = 0;
    void ProcessValue(tDxfReader& r) override;
    void AllValuesRead(int64_t aFrom, int64_t aTo) override;
    void Save(tDxfWriter& w) override {}
    int32_t GetInternalEntityType() const override { return dxfLwPolyLine; }
    int64_t Naklad() const override { return 1 + int64_t(Vertices.size()); }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;

private:
    /// The drawing in the plan or in 3D.
    void Kresli(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde, bool aGL);
};

/// Draws the bulge arc from S to E (2D or OpenGL); for a zero chord the
/// centre is the midpoint when aNulovaTetivaDoStredu.
void DxfDrawBulgeArc(tPlatno& Kde, const tDxfMatrix& M, const tDxfVector& S, const tDxfVector& E, double b,
                     bool aGL);
