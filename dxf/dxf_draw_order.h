#pragma once
// The draw order of the SORTENTSTABLE objects and the MESH entity.
#include <unordered_map>
#include <vector>

#include "dxf/dxf_entity.h"

/// Entity handle to sort handle.
class tDxfSortEntsTable : public tDxfObject {
public:
    using tDxfObject::tDxfObject;
    /// Groups 331 (entity) and 5 (its sort handle).
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter&) override {}
    void Clear();
    int Count() const { return int(fEntries.size()); }
    /// The stored sort handle, or the entity's own handle.
    uint64_t GetSortHandle(uint64_t aEntityHandle) const;

private:
    uint64_t fLastEntityHandle = 0;
    std::unordered_map<uint64_t, uint64_t> fEntries;
};

/// MESH: vertices, faces and edges.
class tDxfMesh : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    int32_t VertexCount = 0;
    std::vector<tDxfVector> Vertices;
    int32_t FacesDataCount = 0;
    std::vector<int32_t> FacesData;
    int32_t EdgesDataCount = 0;
    std::vector<int32_t> EdgesData;
    int32_t ActiveStage = -1, ActiveIndex = -1;

    void ProcessValue(tDxfReader& r) override;
    void AllValuesRead(int64_t aFrom, int64_t aTo) override;
    void Save(tDxfWriter&) override {}
    int32_t GetInternalEntityType() const override { return dxfMesh; }
    int64_t Naklad() const override { return 1 + int64_t(Vertices.size() + FacesData.size() + EdgesData.size()); }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    /// The common prefix and the mesh (read from caches of version 6280 on).
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};
