/*
 * Takes the shortest open edge from a heap, ranks all candidate points for it and joins the first
 * that passes the geometric tests. Sides created by the join enter the same heap while they still
 * lack a triangle, so the loop feeds itself until the heap is empty or the caller interrupts. The
 * angle tests read far points from a cache, which is dropped for a point whenever its edge list
 * grows.
 */
#include "terrain/triangulation_reference_run.h"

#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "terrain/terrain_model.h"

namespace triangulation_detail {

namespace {

/// The far points of the points' edges for the angle to the nearest edge
/// in the plain run, read again from the elements after a point's list changed.
class tUhlyBodu {
public:
    /// Whether tBodTerenu::DejUhelNejblizsiUsecky would be below the angle
    /// whose cosine is aCosMez (below a right angle).
    bool UseckaPodUhlem(const tBodTerenu* b, double px, double py, int32_t aIgnorovat, double aCosMez) {
        const double ux = px - b->X, uy = py - b->Y;
        const double du = std::sqrt(ux * ux + uy * uy);
        for (const tSoused& s : Sousede(b)) {
            // An edge already joining the two points lies along the tested direction and would
            // give angle 0, refusing the candidate.
            if (s.id == aIgnorovat) continue;
            const double wx = s.x - b->X, wy = s.y - b->Y;
            if (KosinusPodMezi(ux, uy, du, wx, wy, std::sqrt(wx * wx + wy * wy), aCosMez)) return true;
        }
        return false;
    }
    // Has to follow each change of b's edge list, or Sousede goes on answering from its old copy.
    void Zmenil(const tBodTerenu* b) { fSeznamy.erase(b); }

private:
    struct tSoused {
        int32_t id;   ///< the edge
        double x, y;  ///< where its far point stands
    };
    const std::vector<tSoused>& Sousede(const tBodTerenu* b) {
        auto [it, novy] = fSeznamy.try_emplace(b);
        // Read on the first request only. Coordinates are copied, so the points must not move
        // during the run.
        if (novy && b->Rodic())
            for (int32_t id : b->SeznamHran)
                if (auto* u = dynamic_cast<tUseckaTerenu*>(b->Rodic()->NajdiPrvek(id)))
                    if (const tBodTerenu* d = u->DejDruhyBodp(b->IdPrvku())) it->second.push_back({id, d->X, d->Y});
        return it->second;
    }
    std::unordered_map<const tBodTerenu*, std::vector<tSoused>> fSeznamy;
};

}  // namespace

tVysledekPropojeni PropojPlne(tTeren& aTeren, const tVolbyPropojeni& aVolby, const tZacatekBehu& z,
                              tPrubehPropojeni& aPrubeh) {
    const std::vector<tBodTerenu*>& kandidati = z.Kandidati;
    std::priority_queue<tOtevrena<tUseckaTerenu*>, std::vector<tOtevrena<tUseckaTerenu*>>, std::greater<>> halda;
    int64_t poradi = 0;
    auto otevri = [&](tUseckaTerenu* u) { halda.push({u->Delka2(), poradi++, u}); };
    for (tUseckaTerenu* u : z.Otevrene) otevri(u);
    tUhlyBodu uhly;
    std::vector<tKlic> poradiVse;
    std::vector<tUseckaTerenu*> nove;
    while (!halda.empty()) {
        // Copied before pop destroys the top, because the same entry may be pushed back below.
        const tOtevrena<tUseckaTerenu*> nejkratsi = halda.top();
        halda.pop();
        tUseckaTerenu* u = nejkratsi.u;
        // Steps made since this edge was queued may have given it a second triangle.
        u->SpocitejSousedy();
        if ((u->Sousedi & 3) == 2) continue;
        ++aPrubeh.PocetKroku;
        tBodTerenu* A = u->Bod1;
        tBodTerenu* B = u->Bod2;
        // Matters only with Vrstevnice: ends at heights 100 and 102 give 101, so a point at 103
        // has its key divided by 10 * 2 = 20 and moves forward.
        const double zm = (A->Z + B->Z) / 2;

        int32_t eAC = -1, eBC = -1;
        auto projde = [&](tBodTerenu* C) {
            if (C == A || C == B) return false;
            // each inner angle between a pi and (1 - a) pi
            if (!VnitrniUhly(A->X, A->Y, B->X, B->Y, C->X, C->Y, z.cosMinPi)) return false;
            // Both ids outlive the call: after a success they belong to the chosen C and tell
            // which sides are still to be made. A C joined to both ends is refused, so an accepted
            // one brings at least one new edge.
            eAC = A->DEJIDUSECKY(C->IdPrvku());
            eBC = B->DEJIDUSECKY(C->IdPrvku());
            if (eAC >= 0 && eBC >= 0) return false;
            if (aTeren.NejakaUseckaProtina(A->X, A->Y, C->X, C->Y, nullptr) ||
                aTeren.NejakaUseckaProtina(B->X, B->Y, C->X, C->Y, nullptr))
                return false;
            // the angle to the nearest edge is bounded by the number a itself, in radians
            return !uhly.UseckaPodUhlem(A, C->X, C->Y, eAC, z.cosMin) &&
                   !uhly.UseckaPodUhlem(B, C->X, C->Y, eBC, z.cosMin) &&
                   !uhly.UseckaPodUhlem(C, A->X, A->Y, eAC, z.cosMin) &&
                   !uhly.UseckaPodUhlem(C, B->X, B->Y, eBC, z.cosMin);
        };

        poradiVse.clear();
        for (size_t i = 0; i < kandidati.size(); ++i)
            poradiVse.push_back(
                {KlicKandidata(kandidati[i]->X, kandidati[i]->Y, kandidati[i]->Z, A, B, z.Vrstevnice, zm), int32_t(i)});
        std::sort(poradiVse.begin(), poradiVse.end(),
                  [](const tKlic& x, const tKlic& y) { return x.k != y.k ? x.k < y.k : x.pozice < y.pozice; });
        tBodTerenu* C = nullptr;
        for (const tKlic& k : poradiVse)
            if (projde(kandidati[size_t(k.pozice)])) {
                C = kandidati[size_t(k.pozice)];
                break;
            }

        if (C) {
            nove.clear();
            for (auto [P, e] : {std::pair{A, eAC}, std::pair{B, eBC}}) {
                if (e >= 0) continue;
                auto n = std::make_unique<tUseckaTerenu>(aTeren.Prvky.Projekt());
                n->b1 = P->IdPrvku();
                n->b2 = C->IdPrvku();
                n->Vyhladit = aVolby.Vyhladit;
                n->SetRodic(&aTeren.Prvky);
                n->Inicializace(aTeren.Prvky.Projekt());
                n->SetIdPrvku(aTeren.Prvky.DejVolneIdPrvku());
                aTeren.Prvky.Add(n.get(), true);
                // Until Add has returned, the unique_ptr would delete the edge on an exception;
                // from here on this function no longer owns it.
                tUseckaTerenu* nu = n.release();
                ++aPrubeh.PocetNovychUsecek;
                if (aPrubeh.NovaUsecka) aPrubeh.NovaUsecka(nu);
                P->PridejUseckuDoSeznamu(nu->IdPrvku(), true);
                C->PridejUseckuDoSeznamu(nu->IdPrvku(), true);
                uhly.Zmenil(P);
                uhly.Zmenil(C);
                nu->DoplnTrojuhelniky();
                nove.push_back(nu);
            }
            // A separate pass, so that A-C is counted when B-C is in the terrain too.
            for (tUseckaTerenu* n : nove) {
                n->SpocitejSousedy();
                if ((n->Sousedi & 3) == 2)
                    n->Sousedi |= 8;
                else
                    otevri(n);
            }
            u->SpocitejSousedy();
            // The entry returns with its original order number and still precedes later edges of
            // equal length: squared length 25 with order 3 comes before 25 with order 9.
            if ((u->Sousedi & 3) == 2)
                u->Sousedi |= 8;
            else
                halda.push(nejkratsi);
        } else
            u->Sousedi |= 8;
        // Asked between whole steps, so an interrupted run keeps the edges joined so far.
        if (aPrubeh.Prerusit && aPrubeh.Prerusit()) return tVysledekPropojeni::vpPreruseno;
    }
    return tVysledekPropojeni::vpHotovo;
}

}  // namespace triangulation_detail
