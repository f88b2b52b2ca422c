#pragma once
// The steps that every import of points into a terrain shares: a snapshot
// of the terrain's elements, adding a new element with a new id, taking the
// new ones out again, and closing the undo step with them.
#include <memory>
#include <unordered_set>
#include <vector>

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
