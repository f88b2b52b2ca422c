#pragma once
// The HATCH entity: boundary paths of every kind, solid and pattern fills.
#include <QString>
#include <memory>
#include <vector>

#include "canvas/hatch_patterns.h"
#include "dxf/dxf_entity.h"

class tmglDynAxyz_D;

/// One edge of an edge boundary path.
class tDxfHatchBoundary_EdgeBasicRecord {
public:
    virtual ~tDxfHatchBoundary_EdgeBasicRecord() = default;
    /// Where the edge's values start in the file.
    int64_t ReadFrom = 0;
    /// After the last value of the edge (aTo: where its values end in the file).
    virtual void AllValuesRead(int64_t aTo) {}
    /// Takes one group of the edge.
    virtual void AddValue(int32_t aGroupCode, tDxfReader& r) = 0;
    /// The edge still takes the group.
    virtual bool NeedsAnotherValue(int32_t aGroupCode) const = 0;
    /// Adds the edge's bounding points.
    virtual void GetLimits(tDxfLimits& L, const tDxfMatrix& M) const = 0;
    /// Appends the edge's outline points.
    virtual void ZobrazDynAxyz(tmglDynAxyz_D& aBody) const = 0;
    /// 1 line, 2 arc, 3 ellipse, 4 spline.
    virtual int32_t EdgeType() const = 0;
    /// Writes the edge's groups after its type.
    virtual void Save(tDxfWriter& w) const = 0;
    /// The cache record of the edge (without its type).
    virtual void InternalRead(tDxfInternalReader& r) = 0;
    virtual void InternalWrite(tDxfInternalWriter& w) const = 0;
};

/// A straight edge.
class tDxfHatchBoundary_EdgeLine : public tDxfHatchBoundary_EdgeBasicRecord {
public:
    tDxfVector2 St, En;
    void AddValue(int32_t c, tDxfReader& r) override;
    bool NeedsAnotherValue(int32_t c) const override { return c == 10 || c == 11 || c == 20 || c == 21; }
    void GetLimits(tDxfLimits& L, const tDxfMatrix& M) const override;
    void ZobrazDynAxyz(tmglDynAxyz_D& aBody) const override;
    int32_t EdgeType() const override { return 1; }
    void Save(tDxfWriter& w) const override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) const override;
};

/// A circular arc edge; angles in degrees.
class tDxfHatchBoundary_EdgeArc : public tDxfHatchBoundary_EdgeBasicRecord {
public:
    tDxfVector2 Center;
    double Radius = 0, StartAngle = 0, EndAngle = 0;
    bool CounterClockwise = false;
    void AddValue(int32_t c, tDxfReader& r) override;
    bool NeedsAnotherValue(int32_t c) const override;
    void GetLimits(tDxfLimits&, const tDxfMatrix&) const override {}
    void ZobrazDynAxyz(tmglDynAxyz_D& aBody) const override;
    int32_t EdgeType() const override { return 2; }
    void Save(tDxfWriter& w) const override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) const override;
};

/// An elliptic arc edge; angles in degrees.
class tDxfHatchBoundary_EdgeEllipse : public tDxfHatchBoundary_EdgeArc {
public:
    tDxfVector2 MajorAxis;
    double Ratio = 0;
    void AddValue(int32_t c, tDxfReader& r) override;
    void ZobrazDynAxyz(tmglDynAxyz_D& aBody) const override;
    int32_t EdgeType() const override { return 3; }
    void Save(tDxfWriter& w) const override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) const override;
};

/// A spline edge.
class tDxfHatchBoundary_EdgeSpline : public tDxfHatchBoundary_EdgeBasicRecord {
public:
    int16_t Degree = 3;
    int32_t NumberOfKnots = 0, NumberOfControlPoints = 0;
    tDxfNumberArray KnotValues;
    tDxfVectorArray ControlPoints;
    tDxfNumberArray Weights;
    int32_t AktKnot = -1, AktControl = -1, AktWeight = -1;
    void AllValuesRead(int64_t aTo) override;
    void AddValue(int32_t c, tDxfReader& r) override;
    bool NeedsAnotherValue(int32_t c) const override;
    void GetLimits(tDxfLimits& L, const tDxfMatrix& M) const override;
    void ZobrazDynAxyz(tmglDynAxyz_D& aBody) const override;
    int32_t EdgeType() const override { return 4; }
    void Save(tDxfWriter& w) const override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) const override;
};

/// A boundary path.
class tDxfHatchBoundary {
public:
    virtual ~tDxfHatchBoundary() = default;
    int32_t ActiveRecord = -1;
    /// Where the path's values start in the file.
    int64_t ReadFrom = 0;
    /// The count of vertices or edges the file announced.
    int32_t DataLength = 0;
    /// Sets the count of vertices or edges to come.
    virtual void SetDataLength(int32_t n) {}
    /// After the last value of the path (aTo: where its values end in the file).
    virtual void AllValuesRead(int64_t aTo) {}
    /// Takes one group of the path.
    virtual void AddValue(int32_t aGroupCode, tDxfReader& r) {}
    /// Appends the outline points.
    virtual void ZobrazDynAxyz(tmglDynAxyz_D& aBody) const {}
    /// The path still takes the group.
    virtual bool NeedsAnotherValue(int32_t aGroupCode) const { return false; }
    /// Adds the bounding points.
    virtual void GetLimits(tDxfLimits& L, const tDxfMatrix& M) const {}
    /// Writes the path's groups.
    virtual void Save(tDxfWriter& w) const = 0;
    /// The path can be drawn.
    virtual bool BoundaryIsOk() const = 0;
    /// Its vertices or edges.
    virtual int64_t Naklad() const = 0;
    /// 1 polyline path, 2 edge path (cache).
    virtual int32_t PathKind() const = 0;
    /// The cache record of the path (without its kind).
    virtual void InternalRead(tDxfInternalReader& r) = 0;
    virtual void InternalWrite(tDxfInternalWriter& w) const = 0;
};

/// A polyline path.
class tDxfHatchBoundary_Polyline : public tDxfHatchBoundary {
public:
    struct tVrchol {
        double x = 0, y = 0, Bulge = 0;
    };
    bool HasBulge = false, IsClosed = false;
    std::vector<tVrchol> Vertices;
    void SetDataLength(int32_t n) override;
    void AllValuesRead(int64_t aTo) override;
    void AddValue(int32_t c, tDxfReader& r) override;
    void ZobrazDynAxyz(tmglDynAxyz_D& aBody) const override;
    bool NeedsAnotherValue(int32_t c) const override;
    void GetLimits(tDxfLimits& L, const tDxfMatrix& M) const override;
    void Save(tDxfWriter& w) const override;
    bool BoundaryIsOk() const override { return Vertices.size() >= 2; }
    int64_t Naklad() const override { return int64_t(Vertices.size()); }
    int32_t PathKind() const override { return 1; }
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) const override;
};

/// An edge path.
class tDxfHatchBoundary_Edges : public tDxfHatchBoundary {
public:
    bool fLoadingOk = true;
    std::vector<std::unique_ptr<tDxfHatchBoundary_EdgeBasicRecord>> Edges;
    void SetDataLength(int32_t n) override;
    void AllValuesRead(int64_t aTo) override;
    void AddValue(int32_t c, tDxfReader& r) override;
    void ZobrazDynAxyz(tmglDynAxyz_D& aBody) const override;
    bool NeedsAnotherValue(int32_t c) const override;
    void GetLimits(tDxfLimits& L, const tDxfMatrix& M) const override;
    void Save(tDxfWriter& w) const override;
    bool BoundaryIsOk() const override { return fLoadingOk; }
    int64_t Naklad() const override { return int64_t(Edges.size()); }
    int32_t PathKind() const override { return 2; }
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) const override;

private:
    /// The edge being filled, or nullptr.
    tDxfHatchBoundary_EdgeBasicRecord* AktivniHrana() const;
};

/// HATCH.
class tDxfHatch : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    QString PatternName;
    bool SolidFill = false;
    double PatternScale = 0;
    /// An empty entry for a path kind that is not read.
    std::vector<std::unique_ptr<tDxfHatchBoundary>> Boundaries;
    tSrafovaniSeznamCar Patterns;
    tDxfHatchBoundary* LastBoundary = nullptr;
    bool BoundaryActive = false;
    double TmpAngleRad = 0, TmpDeltaX = 0, TmpDeltaY = 0;

    void ProcessValue(tDxfReader& r) override;
    void AllValuesRead(int64_t aFrom, int64_t aTo) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfHatch; }
    int64_t Naklad() const override;
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    /// The common prefix and the whole hatch (read from caches of version 6280 on).
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};
