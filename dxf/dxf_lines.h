#pragma once
// The simple entity kinds: LINE, POINT, CIRCLE, ARC, ELLIPSE, SOLID, 3DFACE,
// and the elliptic arcs through which curves are drawn as segments.
#include <array>

#include "dxf/dxf_entity.h"

/// The arc of the ellipse (centre C, major axis A, ratio) from the start to
/// the end parameter, counter-clockwise, as one polyline of 21 points.
void DrawEllipseArc2D(tPlatno& Kde, const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, double Ratio,
                      double Start, double End);
/// The same arc as one OpenGL line strip of 41 vertices.
void DrawEllipseArc3D(tPlatno& Kde, const tDxfMatrix& M, const tDxfVector& C, const tDxfVector& A, double Ratio,
                      double Start, double End);

/// LINE.
class tDxfLine : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    tDxfVector St, En;
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfLine; }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// POINT.
class tDxfPoint : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    tDxfVector Center;
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfPoint; }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// CIRCLE.
class tDxfCircle : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    tDxfVector Center;
    double Radius = 0;
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfCircle; }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// ARC; angles in degrees. Read, cached and drawn, never written.
class tDxfArc : public tDxfCircle {
public:
    using tDxfCircle::tDxfCircle;
    double StartAngle = 0, EndAngle = 0;
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override {}
    int32_t GetInternalEntityType() const override { return dxfArc; }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// ELLIPSE; parameters in radians.
class tDxfEllipse : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    tDxfVector Center, MajorAxis;
    double Ratio = 0, StartAngle = 0, EndAngle = 0;
    void ProcessValue(tDxfReader& r) override;
    /// Versions before R13 get a POLYLINE of 65 vertices.
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfEllipse; }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// SOLID: four corners in the order 1, 2, 4, 3 around the outline.
class tDxfSolid : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    std::array<tDxfVector, 4> Points{};
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfSolid; }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// 3DFACE; bit i of Flags hides edge i.
class tDxf3DFace : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    std::array<tDxfVector, 4> Corners{};
    uint8_t Flags = 0;
    void ProcessValue(tDxfReader& r) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxf3DFace; }
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;
};

/// Sets x, y or z of a point from a group code of the 10..39 range (code % 10
/// picks the point, code / 10 the coordinate); false when the code is not one.
bool DxfSetCoordinate(tDxfVector& p, int32_t aGroupCode, int32_t aBase, double v);
/// Writes a point as groups base, base + 10, base + 20.
void DxfWritePoint(tDxfWriter& w, int16_t aBase, const tDxfVector& p);
