#pragma once
// The fast run of the triangulation: the network grown in flat arrays, with
// the grid finding the candidates in the plain run's order, and handed over
// to the terrain's elements at the end.
#include "terrain/terrain_triangulation.h"
#include "terrain/triangulation_rules.h"

namespace triangulation_detail {

tVysledekPropojeni PropojSiti(tTeren& aTeren, const tVolbyPropojeni& aVolby, const tZacatekBehu& z,
                              tPrubehPropojeni& aPrubeh);

}  // namespace triangulation_detail
