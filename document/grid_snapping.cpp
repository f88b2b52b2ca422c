/*
 * Transforms a point into grid coordinates, rounds each one to the nearest multiple of the step
 * and transforms it back.
 */
#include "document/grid_snapping.h"

#include <cmath>

#include "core/vectors_matrices.h"
#include "document/project_settings.h"

namespace {

/// Rounds halves away from zero.
float ZaokrouhliOdNuly(float c) { return c >= 0 ? std::trunc(c + 0.5f) : std::trunc(c - 0.5f); }

}  // namespace

bool PrichytKRastru(const tRastrObj& aRastr, double aNasobekRastru, double& x, double& y) {
    if (!aRastr.Prichyt || aRastr.Velikost <= 0.0001) return false;
    TMatrix4f doProjektu, doRastru;
    aRastr.PripravMatice(doProjektu, doRastru);
    TVector4f v{float(x), float(y), 0.0f, 1.0f};
    v = Vector4fTransform(v, doRastru);
    const float s = float(aNasobekRastru * aRastr.Velikost);
    // With a step of 0.5, 1.3 becomes 2.6, rounds to 3 and ends at 1.5; s must not be zero.
    v.X = ZaokrouhliOdNuly(v.X / s) * s;
    v.Y = ZaokrouhliOdNuly(v.Y / s) * s;
    v = Vector4fTransform(v, doProjektu);
    x = v.X;
    y = v.Y;
    return true;
}
