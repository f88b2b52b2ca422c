#include "terrain/terrain_triangulation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "terrain/terrain_model.h"
#include "terrain/triangulation_fast_run.h"
#include "terrain/triangulation_reference_run.h"
#include "terrain/triangulation_rules.h"

using namespace triangulation_detail;

void PocetUsecekABodu(const tTeren& aTeren, int32_t& aUsecek, int32_t& aBodu) {
    aUsecek = aBodu = 0;
    for (tObjektQv* p : aTeren.Prvky)
        if (PrvekDruhu<tUseckaTerenu>(p, kKodUseckaTerenu))
            ++aUsecek;
        else if (auto* b = PrvekDruhu<tBodTerenu>(p, kKodBodTerenu); b && !b->Pomocny)
            ++aBodu;
}

tVysledekPropojeni PropojVsechnyBody(tTeren& aTeren, const tVolbyPropojeni& aVolby, tPrubehPropojeni& aPrubeh,
                                     bool aIndexy) {
    // the edges and the valid points, in one pass over the list (as PocetUsecekABodu counts them)
    tZacatekBehu z;
    std::vector<tUseckaTerenu*> usecky;
    for (tObjektQv* p : aTeren.Prvky)
        if (auto* u = PrvekDruhu<tUseckaTerenu>(p, kKodUseckaTerenu))
            usecky.push_back(u);
        else if (auto* bod = PrvekDruhu<tBodTerenu>(p, kKodBodTerenu); bod && !bod->Pomocny)
            z.Kandidati.push_back(bod);
    if (usecky.empty()) return tVysledekPropojeni::vpZadnaUsecka;
    if (z.Kandidati.size() < 3) return tVysledekPropojeni::vpMaloBodu;

    z.Vrstevnice = aVolby.Vrstevnice;
    z.a = std::clamp(aVolby.MinUhel, 0.1, 60.0) / 180;
    // Points that see A-B under at least the smallest angle lie within two
    // circles through A and B of radius L / (2 sin(a pi)).
    z.sinMin = std::sin(z.a * kPi);
    z.cosMinPi = std::cos(z.a * kPi);
    z.cosMin = std::cos(z.a);
    for (tUseckaTerenu* u : usecky) {
        u->DohledejBody();
        u->SpocitejSousedy();
        if ((u->Sousedi & 3) == 2)
            u->Sousedi |= 8;
        else if (u->Bod1 && u->Bod2)  // an edge without both points takes no part
            z.Otevrene.push_back(u);
    }
    if ((aPrubeh.PrilisBlizky = PrilisBlizkyBod(z.Kandidati))) return tVysledekPropojeni::vpPrilisBlizkeBody;

    struct tUklid {
        tTeren& t;
        ~tUklid() { t.ZneplatniSerazeni(); }
    } uklid{aTeren};
    return aIndexy ? PropojSiti(aTeren, aVolby, z, aPrubeh) : PropojPlne(aTeren, aVolby, z, aPrubeh);
}
