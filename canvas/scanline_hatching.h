#pragma once
// Cutting a polygon by equally spaced horizontal lines: hatch lines of areas
// and foreign hatches, rows of plants inside beds.
#include <cstdint>
#include <functional>

#include "core/shared_types.h"

class tPlatno;
class tDataSrafovaniZakladniObj;

/// Receives one inside piece of line k, from (x1, y1) to (x2, y2) (y1 = y2).
using tHatchPolygonCallback =
    std::function<void(tPlatno* Kde, tDataSrafovaniZakladniObj* srafovani, int32_t k, double x1, double y1,
                       double x2, double y2)>;

/// How far beyond Kde's visible rectangle, in plan units, a hatch line is
/// still drawn: twice the pen width and eight pixels, so that no thick line
/// ends short of the edge of the view.
double HatchSightMargin(const tPlatno& Kde);

/// Cuts the polygon (n points, closed implicitly) by the lines
/// y = y0 + k * rozestup and passes every inside piece to callback, the top
/// line first. With srafovani, its dash origin is set to
/// k * posunCarky + pocatekCarky before the pieces of line k. When Kde has a
/// visible rectangle, srafovani's turn takes the polygon back to the plan and
/// only the lines that cross the rectangle (with HatchSightMargin) are cut.
/// Nothing for rozestup <= 0, fewer than three points or edges, or more than
/// 1000 lines to cut.
void HatchPolygon(tPlatno* Kde, int32_t n, const tBod* body, double pocatekCarky, double y0, double posunCarky,
                  double rozestup, const tHatchPolygonCallback& callback, tDataSrafovaniZakladniObj* srafovani);
