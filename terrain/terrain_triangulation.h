#pragma once
// The automatic triangulation of a terrain: a network grown from the edges
// the user drew, always at the shortest edge that still lacks a triangle,
// joining it to the first suitable point in the order of distance (or of
// height difference in contour mode). The run grows the network in flat
// arrays of points, edges and triangles, with grids over the points and the
// edges that find the candidates in that same order and answer the crossing
// and emptiness tests exactly as walking every point and edge would, and then
// makes the new elements at once, in the order and with the ids that a run
// on the elements gives them.
#include <cstdint>
#include <functional>

class tTeren;
class tBodTerenu;
class tUseckaTerenu;

struct tVolbyPropojeni {
    bool Vrstevnice = false;  ///< points of different height first
    bool Vyhladit = false;    ///< new edges are smoothing edges
    double MinUhel = 5.0;     ///< smallest inner angle in degrees (0.1 .. 60)
};

enum class tVysledekPropojeni : uint8_t {
    vpHotovo,            ///< no open edge remains
    vpPreruseno,         ///< stopped by the user
    vpZadnaUsecka,       ///< the terrain has no edge
    vpMaloBodu,          ///< fewer than three valid points
    vpPrilisBlizkeBody,  ///< two valid points closer than 1e-4 m in both coordinates
};

struct tPrubehPropojeni {
    /// Asked once per step; true stops the run.
    std::function<bool()> Prerusit;
    /// Told of every edge the run adds (already in the terrain's list), in
    /// the order the run made them; the run over the grids makes them all
    /// at its end, also when it was stopped.
    std::function<void(tUseckaTerenu*)> NovaUsecka;
    /// The later point of the first pair that is too close (vpPrilisBlizkeBody).
    tBodTerenu* PrilisBlizky = nullptr;
    int32_t PocetKroku = 0;
    int32_t PocetNovychUsecek = 0;
};

/// The numbers of edges and of valid (not auxiliary) points of a terrain.
void PocetUsecekABodu(const tTeren& aTeren, int32_t& aUsecek, int32_t& aBodu);

/// Runs the whole growth on the terrain. aIndexy false walks every point and
/// edge at every step (the plain form, for comparison); the result is the same.
tVysledekPropojeni PropojVsechnyBody(tTeren& aTeren, const tVolbyPropojeni& aVolby, tPrubehPropojeni& aPrubeh,
                                     bool aIndexy = true);
