/*
 * Walks the POINT entities of a drawing, transforms them by the drawing's matrix and hands the
 * places that JeMistoVTerenu accepts to a callback. The statistics and the import share this walk,
 * so they see the same points in the same order. The import takes its snapshot and opens the undo
 * step before the first point is added.
 */
#include "geodata/dxf_terrain_import.h"

#include <cmath>
#include <functional>

#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "geodata/terrain_import_steps.h"

namespace {

/// Every POINT of model space through the drawing's placement.
void ProKazdyBod(tDxf& aDxf, const std::function<void(const tDxfVector&)>& aBod) {
    const tDxfMatrix m = aDxf.CreateMatrix();
    for (tDxfEntity* e : aDxf.Entities.Items()) {
        if (e->GetInternalEntityType() != dxfPoint) continue;
        const auto* b = static_cast<const tDxfPoint*>(e);
        const tDxfVector p = DxfTransformPoint(b->Center, b->GetExtrudedMatrix(m, 0));
        if (JeMistoVTerenu(p.x, p.y, p.z)) aBod(p);
    }
}

}  // namespace

tStatistikaBoduDxf StatistikaBoduDxf(tDxf& aDxf, bool aNuloveJenPomocne) {
    tStatistikaBoduDxf s;
    ProKazdyBod(aDxf, [&](const tDxfVector& p) {
        // With z = 0.0001 a point still counts as without height and leaves Min and Max alone.
        if (aNuloveJenPomocne && std::abs(p.z) <= kDxfBodBezVysky) {
            ++s.BezVysky;
            return;
        }
        ++s.SVyskou;
        s.Min = std::min(s.Min, p.z);
        s.Max = std::max(s.Max, p.z);
    });
    return s;
}

tVysledekImportuZShp ImportujTerenZDxf(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren, tDxf& aDxf,
                                       const tVolbyImportuZShp& aVolby) {
    tVysledekImportuZShp v;
    aProjekt.Deselect(aOkno);
    const auto pred = Snimek(aTeren);
    tUndoKrok krok(aProjekt, aOkno);
    std::vector<tBodTerenu*> nove;
    try {
        ProKazdyBod(aDxf, [&](const tDxfVector& b) {
            nove.push_back(
                PridejBodImportu(aProjekt, aTeren, b.x, b.y, b.z, std::abs(b.z) <= kDxfBodBezVysky, aVolby, v));
        });
    } catch (const std::exception& e) {
        v.Chyba = ExceptionMessage(e);
    }
    // Runs after a caught exception too, so the points added before it are also finished.
    aTeren.PoVlozeniBodu(nove);
    DokonciImport(aProjekt, aTeren, krok, pred);
    return v;
}
