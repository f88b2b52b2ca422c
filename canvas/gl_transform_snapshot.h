#pragma once
// A frozen copy of the current OpenGL transformation (modelview and
// projection matrices and the viewport), so that points can be projected to
// window coordinates, or window points taken back, after the drawing.
#include <array>
#include <cstdint>

#include "core/vectors_matrices.h"

class tOpenglTransformace {
public:
    /// Captures the current matrices and viewport (a context must be current).
    tOpenglTransformace();
    /// Captures them again.
    void PripravMatice();
    /// The point in window coordinates (x, y from the viewport's bottom-left,
    /// depth 0..1); false, with the result unchanged, for a point in the
    /// eye's plane.
    bool Transformuj(const TVector3f& aPuvodniBod, TVector3f& aTransformovanyBod) const;
    bool Transformuj(const TVector3d& aPuvodniBod, TVector3d& aTransformovanyBod) const;
    /// The other way: a window point with its depth back to the model
    /// coordinates; false when the matrices cannot be inverted.
    bool ZpetnaTransformace(const TVector3d& aOkenniBod, TVector3d& aPuvodniBod) const;

    std::array<double, 16> MereniModelMatrix{};  ///< column-major, as OpenGL keeps it
    std::array<double, 16> MereniProjMatrix{};
    std::array<int32_t, 4> MereniViewPort{};     ///< x, y, width, height
};
