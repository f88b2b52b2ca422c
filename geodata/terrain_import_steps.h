#pragma once
// The steps that every import of points into a terrain shares: a snapshot
// of the terrain's elements, adding a new element with a new id, taking the
// new ones out again, closing the undo step with them, and the joining rules
// for the edges an import adds.
#include <cmath>
#include <memory>
#include <unordered_set>
#include <vector>

#include "terrain/terrain_elements.h"

#include "core/read_values.h"
#include "document/project.h"
#include "document/undo_step.h"
#include "platform/errors.h"
#include "terrain/terrain_model.h"

/// Every new element of the terrain since the snapshot, in list order.
std::vector<tObjektQv*> NovePrvky(const tTeren& aTeren, const std::unordered_set<const tObjektQv*>& aPred);
/// Takes every new element out again (last first) and frees it.
void OdeberNove(tProjekt& aProjekt, tTeren& aTeren, const std::unordered_set<const tObjektQv*>& aPred);
/// The terrain's elements before an import.
std::unordered_set<const tObjektQv*> Snimek(const tTeren& aTeren);
/// The end shared by the imports: the step closed with the new elements,
/// the limits and the redraw.
void DokonciImport(tProjekt& aProjekt, tTeren& aTeren, tUndoKrok& aKrok,
                   const std::unordered_set<const tObjektQv*>& aPred);

/// Whether an imported point can stand in the terrain: finite plan
/// coordinates and height within the reach of every plan. A file's wild
/// value (10^308) would make the terrain's sums overflow.
inline bool JeMistoVTerenu(double x, double y, double z) {
    return std::fabs(x) <= kNejvetsiSouradnice && std::fabs(y) <= kNejvetsiSouradnice &&
           std::fabs(z) <= kNejvetsiSouradnice;
}

/// Adds a new element to the terrain with a new id; a refusal throws.
template <class T>
T* PridejDoTerenu(tProjekt& aProjekt, tTeren& aTeren, std::unique_ptr<T> aPrvek) {
    aPrvek->SetRodic(&aTeren.Prvky);
    bool ok = false;
    aProjekt.PridejPrvek(&aTeren.Prvky, aPrvek.get(), true, ok);
    if (!ok) throw tQuvError(QStringLiteral("Prvek se nepodařilo přidat do modelace terénu."));
    T* p = aPrvek.release();
    p->Inicializace(&aProjekt);
    return p;
}

/// The terrain's edges by the cells of a grid over its points, for the
/// edges an import adds one after another: the terrain's own test of a new
/// edge walks every edge, and a survey of 20,000 points in rows took 5 s to
/// join. An edge longer than a few cells is kept apart and asked for every
/// new edge.
class tUseckyImportu {
public:
    /// The terrain's edges; the points of the terrain do not move while it is used.
    explicit tUseckyImportu(const tTeren& aTeren);
    /// `tTeren::MuzeUsecku`: both points valid, not yet joined, and no edge crossing between them.
    bool MuzeUsecku(const tBodTerenu* p, const tBodTerenu* q) const;
    /// An edge added to the terrain.
    void Pridej(const tUseckaTerenu* aUsecka);

private:
    template <class F>
    bool ProBunky(double x1, double y1, double x2, double y2, F aBunka) const;

    double fX0 = 0, fY0 = 0, fSirkaBunky = 1, fVyskaBunky = 1;
    int fStran = 0;
    std::vector<std::vector<const tUseckaTerenu*>> fBunky;
    std::vector<const tUseckaTerenu*> fDlouhe;
};
