#pragma once
// The fast run of the triangulation: the network grown in flat arrays, with
// the grid finding the candidates in the plain run's order, and handed over
// to the terrain's elements at the end.
#include <cstdint>

#include "terrain/terrain_triangulation.h"
#include "terrain/triangulation_rules.h"

namespace triangulation_detail {

class tSitBehu;
class tMrizkaPropojeni;

/// A new edge from P to C in the network and in the grid, with the triangles
/// it closes as tUseckaTerenu::DoplnTrojuhelniky closes them; its index.
/// aProverena as for tMrizkaPropojeni::PridanaUsecka.
int32_t PridejHranu(tSitBehu& sit, tMrizkaPropojeni& mrizka, int32_t P, int32_t C, bool aProverena = false);

tVysledekPropojeni PropojSiti(tTeren& aTeren, const tVolbyPropojeni& aVolby, const tZacatekBehu& z,
                              tPrubehPropojeni& aPrubeh);

}  // namespace triangulation_detail
