#pragma once
// The common base of every drawable DXF entity and the entity lists of a
// document: common group codes, the cache prefix, colour and visibility
// resolution, the pen of 2D drawing and the object coordinate system.
#include <QString>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"
#include "dxf/dxf_extents.h"
#include "dxf/dxf_object.h"
#include "dxf/dxf_transforms.h"

class tPlatno;
class tDxfLayer;
class tDxfInternalReader;
class tDxfInternalWriter;
class tDxfSortEntsTable;

/// Cache type codes of the entity kinds.
enum tDxfInternalEntityType : int32_t {
    dxfLine = 1, dxfCircle = 2, dxfEllipse = 3, dxfSolid = 4, dxfPoint = 5, dxfLwPolyLine = 6, dxfText = 7,
    dxfMtext = 8, dxfAttrib = 9, dxfInsert = 10, dxf3DFace = 11, dxfSpline = 12, dxfVertex = 13,
    dxfPolyLine = 14, dxfArc = 15, dxfHatch = 16, dxfMesh = 17
};

/// What every DXF entity has and the machinery every kind uses.
class tDxfEntity : public tDxfObject {
public:
    tDxfEntity(tDxfObject* aParent, tDxf* aRootDxf) : tDxfObject(aParent, aRootDxf) {}

    /// 0 by block, 256 by layer, 1..255 table colour; negative read as absolute.
    int16_t Color = 256;
    /// True colour, red in the lowest byte; -1 none.
    TColor ColorRgb = -1;
    /// Not owned.
    tDxfLayer* Layer = nullptr;
    uint8_t PaperSpace = 0;
    uint8_t Opacity = 255;
    double Elevation = 0;
    tDxfVector Extrusion{0, 0, 1};

    /// Groups 8, 38, 62, 67, 210..230, 420; the rest to the object base.
    void ProcessValue(tDxfReader& r) override;
    /// The kind's code in the cache.
    virtual int32_t GetInternalEntityType() const = 0;
    /// What one drawing of the entity costs: one for each vertex, path,
    /// pattern line or character it holds, and one at least. An insert
    /// multiplies the costs of its block's entities (tDxfBlocks::ConnectBlocks).
    virtual int64_t Naklad() const { return 1; }
    /// Marks the blocks the entity uses; nothing here.
    virtual void MarkUsedBlocks() {}
    /// Adds the entity's points to the extents; nothing here.
    virtual void GetLimits(tDxfLimits* aLimits, const tDxfMatrix& aMatrix) {}
    /// Layer visibility in the plan.
    virtual bool IsVisible2D(const tDxfDisplayInfo* aInfo) const;
    /// Layer visibility in 3D views.
    virtual bool IsVisible3D(const tDxfDisplayInfo* aInfo) const { return IsVisible2D(aInfo); }
    /// Draws on the target's canvas; nothing here.
    virtual void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& aMatrix, tPlatno& Kde) {}
    /// Draws with OpenGL; nothing here.
    virtual void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& aMatrix) {}
    /// The cache prefix (the kinds add their fields).
    virtual void InternalRead(tDxfInternalReader& r);
    virtual void InternalWrite(tDxfInternalWriter& w);
    /// Counts the entity in its layer.
    virtual void ZapocitejDoHladiny();

    /// The colour to draw with (red in the lowest byte).
    TColor DejSkutecnouBarvu(const tDxfDisplayInfo* aInfo) const;
    /// Sets pen, brush colour and pen width of a 2D entity.
    void _BARVA(tPlatno& Kde, const tDxfDisplayInfo* aInfo) const;
    /// Sets the OpenGL colour of a 3D entity.
    void NastavBarvuGL(tPlatno& Kde) const;
    /// The start of a drawing in the plan (pen, brush colour and width, brush
    /// cleared) or in 3D (the GL colour); false when the layers hide the entity.
    bool ZacniKresleni(const tDxfDisplayInfo* aInfo, tPlatno& Kde, bool aGL) const;
    /// The matrix from the entity's object coordinates to output coordinates.
    tDxfMatrix GetExtrudedMatrix(const tDxfMatrix& aMatrix, double aElevation) const;
    float OpacitySingle() const { return Opacity / 255.0f; }
    void SetOpacitySingle(float v);
    /// The name of the entity's layer; "0" for an entity without one.
    QString LayerName() const;

protected:
    /// Group 0 with the type name, then the common part.
    void SaveCommon(tDxfWriter& w, const char* aTypeName);
};

/// An ordered list of entities that owns them or not.
class tDxfEntities : public tDxfObject {
public:
    tDxfEntities(tDxfObject* aParent, tDxf* aRootDxf, bool aOwnsObjects)
        : tDxfObject(aParent, aRootDxf), fOwns(aOwnsObjects) {}
    ~tDxfEntities() override { Clear(); }

    void Add(std::unique_ptr<tDxfEntity> aEntity);
    /// For lists that do not own their entities.
    void AddRef(tDxfEntity* aEntity) { fList.push_back(aEntity); }
    void Clear();
    int Count() const { return int(fList.size()); }
    /// Throws for an index outside the list.
    tDxfEntity* GetItem(int i) const { return fList.at(size_t(i)); }
    const std::vector<tDxfEntity*>& Items() const { return fList; }
    void CopyFrom(const tDxfEntities& aSource);

    void Save(tDxfWriter& w) override;
    void ConnectBlocks(tDxfBlocks& aBlocks) override;
    void DoplnHandly(tDxf& aDxf) override { DoplnHandlySObsahem(*this, fList, aDxf); }
    void MarkUsedBlocks();
    void RemoveHiddenEntities_2D();
    void RemovePaperSpaceEntities();
    void SpocitejEntityVHladinach();
    /// The BLOCK_RECORD table record of this list.
    void SaveBlockRecord(tDxfWriter& w, const QString& aName);
    /// By the sort handles of the table; nothing without one.
    void Sort(const tDxfSortEntsTable* aSortTable);
    void InternalRead(tDxfInternalReader& r);
    void InternalWrite(tDxfInternalWriter& w);

private:
    std::vector<tDxfEntity*> fList;
    bool fOwns;
};
