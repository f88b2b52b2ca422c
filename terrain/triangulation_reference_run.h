#pragma once
// The plain run of the triangulation on the elements themselves: every point
// sorted by its key and every edge walked at every step. The fast run must
// give exactly its result.
#include "terrain/terrain_triangulation.h"
#include "terrain/triangulation_rules.h"

namespace triangulation_detail {

tVysledekPropojeni PropojPlne(tTeren& aTeren, const tVolbyPropojeni& aVolby, const tZacatekBehu& z,
                              tPrubehPropojeni& aPrubeh);

}  // namespace triangulation_detail
