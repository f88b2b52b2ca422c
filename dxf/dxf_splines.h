#pragma once
// The SPLINE entity: a NURBS curve as the file gives it.
#include "dxf/dxf_entity.h"

/// SPLINE.
class tDxfSpline : public tDxfEntity {
public:
    using tDxfEntity::tDxfEntity;
    uint8_t Flags = 0;
    int16_t Degree = 3;
    int32_t NumberOfKnots = 0, NumberOfControlPoints = 0, NumberOfFitPoints = 0;
    double KnotTolerance = 0, ControlPointTolerance = 0, FitTolerance = 0;
    tDxfVector StartTangent, EndTangent;
    tDxfNumberArray KnotValues;
    tDxfVectorArray ControlPoints, FitPoints;
    tDxfNumberArray Weights;
    int32_t AktKnot = -1, AktControl = -1, AktFit = -1, AktWeight = -1;

    void ProcessValue(tDxfReader& r) override;
    void AllValuesRead(int64_t aFrom, int64_t aTo) override;
    void Save(tDxfWriter& w) override;
    int32_t GetInternalEntityType() const override { return dxfSpline; }
    int64_t Naklad() const override;
    void GetLimits(tDxfLimits* L, const tDxfMatrix& M) override;
    void Zobraz(const tDxfDisplayInfo* aInfo, const tDxfMatrix& M, tPlatno& Kde) override;
    void Zobraz_GL(const tDxfDisplayInfo* aInfo, tPlatno& Kde, const tDxfMatrix& M) override;
    void InternalRead(tDxfInternalReader& r) override;
    void InternalWrite(tDxfInternalWriter& w) override;

    /// The curve through the matrix (x, y, z); empty when it cannot be evaluated.
    std::vector<tDxfVector> Evaluate(const tDxfMatrix& M) const;
};

/// Evaluates a NURBS curve of the degree, control points, knots and weights
/// (the arrays are read only as far as they reach).
std::vector<tDxfVector> DxfEvaluateNurbs(int32_t aDegree, const tDxfVectorArray& aControlPoints,
                                         const tDxfNumberArray& aKnots, const tDxfNumberArray& aWeights);
