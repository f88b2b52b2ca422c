/*
 * Imports the points and lines of a shapefile underlay into a terrain as one undo step.
 * PoskytnuteBody loads the underlay and delivers its points as placed in the drawing, both for the
 * statistics and for the import. The import first adds the points, remembering which terrain point
 * stands for each source index, and then joins neighbours along each line by edges. Points must
 * come first, because edges refer to them.
 */
#include "geodata/shapefile_terrain_import.h"

#include <cmath>
#include <map>
#include <utility>

#include "geodata/shapefile_underlay.h"
#include "geodata/terrain_import_steps.h"

namespace {
// Heights within this distance of 0, on either side, count as no height.
constexpr double kBezVysky = 1e-8;

/// The underlay's points placed as it is drawn.
bool PoskytnuteBody(const tVlozenyPodkladShp& aPodklad, tEsriPoskytnuteBodyZaklad& aCil) {
    // When the underlay cannot be loaded, the target stays as it was; the import then has no
    // points to add.
    tEsriShp* shp = aPodklad.ZajistiNacteniPodkladu();
    if (!shp) return false;
    auto p = aPodklad.PripravEsriZobrazeni();
    // The matrix is prepared from the underlay's shift and rotation and copied into the display
    // data before the points are asked for, as they are delivered through that data.
    shp->PrepareMatrix(p->PosunX, p->PosunY, p->PosunZ, p->Rotace);
    p->Matrix = shp->GetPreparedMatrix();
    shp->PoskytniBody(aCil, *p);
    return true;
}
}  // namespace

tStatistikaPodkladuShp StatistikaPodkladuShp(const tVlozenyPodkladShp& aPodklad) {
    tStatistikaPodkladuShp s;
    if (tEsriShp* shp = aPodklad.ZajistiNacteniPodkladu()) {
        s.PoskytujeBody = shp->ProImportPoskytujeBody();
        s.PoskytujeUsecky = shp->ProImportPoskytujeUsecky();
    }
    PoskytnuteBody(aPodklad, s.Info);
    return s;
}

tBodTerenu* PridejBodImportu(tProjekt& aProjekt, tTeren& aTeren, double x, double y, double z, bool aBezVysky,
                             const tVolbyImportuZShp& aVolby, tVysledekImportuZShp& aVysledek) {
    auto n = std::make_unique<tBodTerenu>(&aProjekt);
    n->X = x;
    n->Y = y;
    // The zero level is subtracted only from a real height: with VyskaNuly 200, a height of 250
    // becomes 50, but a missing height stays 0 instead of turning into -200.
    n->Z = aBezVysky ? 0 : z - aVolby.VyskaNuly;
    // This choice outranks the next one and makes every point auxiliary, while measured heights
    // are kept. With neither choice, a point without height becomes a normal one at 0.
    if (aVolby.VsechnyJenPomocne) {
        n->Pomocny = true;
    } else if (aVolby.NuloveJenPomocne && aBezVysky) {
        n->Pomocny = true;
        n->Z = 0;
    }
    tBodTerenu* p = PridejDoTerenu(aProjekt, aTeren, std::move(n));
    // Counts by the added point, as n has been moved away.
    ++(p->Pomocny ? aVysledek.Pomocnych : aVysledek.Normalnich);
    return p;
}

tVysledekImportuZShp ImportujTerenZeShp(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren,
                                        const tVlozenyPodkladShp& aPodklad, const tVolbyImportuZShp& aVolby) {
    tVysledekImportuZShp v;
    tEsriPoskytnuteBody body;
    PoskytnuteBody(aPodklad, body);

    aProjekt.Deselect(aOkno);
    // The snapshot has to be taken before the first point is added, since DokonciImport receives
    // it as the state before the import.
    const auto pred = Snimek(aTeren);
    tUndoKrok krok(aProjekt, aOkno);
    // Edges are not made to auxiliary points, so when all are auxiliary the edge pass is left out.
    // The points on lines are still imported then.
    const bool usecky = aVolby.ImportovatUsecky && !aVolby.VsechnyJenPomocne;
    // Which points lie on a line, for the choice of lines only.
    std::vector<bool> naCare(body.fBody.size(), false);
    // A line is a range of indices with the end excluded: (0, 3) marks points 0, 1 and 2, while
    // (3, 4) has a single point and marks nothing.
    for (const auto& [od, po] : body.fCary)
        if (po > od + 1)
            for (size_t i = od; i < po; ++i) naCare[i] = true;
    std::map<std::pair<double, double>, tBodTerenu*> podleMista;
    std::vector<tBodTerenu*> bodyIndexu(body.fBody.size(), nullptr);
    std::vector<tBodTerenu*> nove;
    try {
        for (size_t i = 0; i < body.fBody.size(); ++i) {
            if (!aVolby.ImportovatBody && !(aVolby.ImportovatUsecky && naCare[i])) continue;
            const tEsriPoskytnutyBod& b = body.fBody[i];
            // A refused point leaves null at its index, which later drops the edges on both sides
            // of it.
            if (!JeMistoVTerenu(b.X, b.Y, b.Z)) continue;
            const auto misto = std::make_pair(b.X, b.Y);
            // Places are compared exactly and by X and Y only, so a later point at the same place
            // with another height gives way to the first.
            if (const auto it = podleMista.find(misto); it != podleMista.end()) {
                bodyIndexu[i] = it->second;  // a vertex shared by lines is one point
                continue;
            }
            tBodTerenu* p =
                PridejBodImportu(aProjekt, aTeren, b.X, b.Y, b.Z, std::abs(b.Z) <= kBezVysky, aVolby, v);
            podleMista.emplace(misto, p);
            bodyIndexu[i] = p;
            nove.push_back(p);
        }
        // The list is emptied before the call, so if anything from here on throws, the handler
        // does not pass the same points a second time.
        aTeren.PoVlozeniBodu(std::exchange(nove, {}));
        if (usecky && !body.fCary.empty()) {
            tUseckyImportu hrany(aTeren);
            // The points stay while the edges are added: closing each edge's
            // triangles asks the points near a triangle, as a change of many
            // elements keeps them by place, instead of walking every point.
            const tPrvky::tHromadnaZmena mnoho(&aTeren.Prvky);
            for (const auto& [od, po] : body.fCary) {
                for (size_t i = od + 1; i < po; ++i) {
                    tBodTerenu *p = bodyIndexu[i - 1], *q = bodyIndexu[i];
                    // Both ends are the same point when neighbouring vertices share a place. A
                    // refused pair skips just this segment and the line goes on with the next.
                    if (!p || !q || p == q || p->Pomocny || q->Pomocny || !hrany.MuzeUsecku(p, q)) continue;
                    auto n = std::make_unique<tUseckaTerenu>(&aProjekt);
                    n->b1 = p->IdPrvku();
                    n->b2 = q->IdPrvku();
                    n->Bod1 = p;
                    n->Bod2 = q;
                    tUseckaTerenu* e = PridejDoTerenu(aProjekt, aTeren, std::move(n));
                    // Registered at once, so that the checks of the following segments know this
                    // edge too.
                    hrany.Pridej(e);
                    p->PridejUseckuDoSeznamu(e->IdPrvku(), true);
                    q->PridejUseckuDoSeznamu(e->IdPrvku(), true);
                    e->DoplnTrojuhelniky();
                    // Counted last, so an edge whose completion throws is not reported.
                    ++v.Usecek;
                }
            }
        }
    } catch (const std::exception& e) {
        // The points added so far stay, in the step, and are reported.
        aTeren.PoVlozeniBodu(nove);
        v.Chyba = ExceptionMessage(e);
    }
    // Runs after success and failure alike, so a partly finished import is closed in the same undo
    // step.
    DokonciImport(aProjekt, aTeren, krok, pred);
    return v;
}
