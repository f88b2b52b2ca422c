#pragma once
// The common base of every part of a DXF document: owner, document, handle,
// and the pull-style reading and the writing of its group codes.
#include <cstdint>

class tDxf;
class tDxfReader;
class tDxfWriter;
class tDxfBlocks;

/// A part of a DXF document (header, table, record, block, entity list, entity).
class tDxfObject {
public:
    /// With a document the object takes the document's next handle.
    tDxfObject(tDxfObject* aParent, tDxf* aRootDxf);
    /// Frees what the object owns.
    virtual ~tDxfObject() = default;
    tDxfObject(const tDxfObject&) = delete;
    tDxfObject& operator=(const tDxfObject&) = delete;

    tDxfObject* Parent = nullptr;
    tDxf* RootDxf = nullptr;
    /// 0 means none.
    uint64_t Handle = 0;

    /// Takes the current pair of the reader; group 5 is the handle, every
    /// other pair is ignored here.
    virtual void ProcessValue(tDxfReader& r);
    /// After the last value of the object, whose values took the bytes of
    /// the file from offset aFrom to aTo.
    virtual void AllValuesRead(int64_t aFrom, int64_t aTo) {}
    /// Writes the handle (5) and the owner's handle (330) where the version has them.
    virtual void Save(tDxfWriter& w);
    /// Resolves block references after loading; nothing here.
    virtual void ConnectBlocks(tDxfBlocks& aBlocks) {}
    /// After a file is read: the object and the objects it holds that the
    /// file gave no handle take the document's next ones.
    virtual void DoplnHandly(tDxf& aDxf);
};

/// DoplnHandly of a container object: the container itself, then every
/// object it holds (a list of owners or a map to owners).
template <class tKontejner>
void DoplnHandlySObsahem(tDxfObject& aKontejner, tKontejner& aObjekty, tDxf& aDxf) {
    aKontejner.tDxfObject::DoplnHandly(aDxf);
    for (auto& o : aObjekty) {
        if constexpr (requires { o.second; })
            o.second->DoplnHandly(aDxf);
        else
            o->DoplnHandly(aDxf);
    }
}
