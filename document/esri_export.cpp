/*
 * Gathers shapefile sets by key for a GIS export and supplies the steps that elements share when
 * adding their shapes. EsriBodyCary turns an element's first chain into export points, converting
 * each through EsriBod; the ring functions close and orient such points, and PridejBarvuAVrstvu
 * adds table fields to a shape.
 */
#include "document/esri_export.h"

#include <algorithm>

#include "document/element_root.h"
#include "document/line_style.h"
#include "document/polyline_walker.h"
#include "document/project.h"
#include "document/project_command_services.h"

tEsriShp* tEsriExport::DejShp(const QString& aKlic, bool aSmiZalozit) {
    for (auto& [klic, sada] : fSady)
        if (klic == aKlic) return sada.get();
    if (!aSmiZalozit) return nullptr;
    auto sada = std::make_unique<tEsriShp>(this);
    sada->SetDbfKodovani(tEsriShp::kodBezDiakritiky);
    sada->PouzitJtsk = fPouzitJtsk;
    // The set stays at its address when fSady grows, because only the owning pointers move, so
    // pointers handed out earlier remain valid until the export object is destroyed.
    fSady.emplace_back(aKlic, std::move(sada));
    return fSady.back().second.get();
}

QStringList tEsriExport::Klice() const {
    QStringList k;
    for (const auto& s : fSady) k << s.first;
    return k;
}

bool EsriBod(const tEsriExport& aCil, const tObjektQv& aPrvek, tProjektZaklad* aProjekt, double x, double y,
             tEsriBodXY& aBod) {
    if (!aProjekt) return false;
    // aBod.y is passed before aBod.x in both conversions: the first result is the north coordinate
    // or latitude.
    if (aCil.PouzitJtsk()) return aPrvek.DejSouradniceBoduVJtsk(aProjekt, x, y, aBod.y, aBod.x);
    double s0, d0;
    if (!aProjekt->DejGpsPozici(s0, d0)) return false;
    return PolohyPrikazu().MetresToGpsPosition(s0, d0, x, y, aBod.y, aBod.x);
}

namespace {

/// The walk's points, each once: a segment's start is the last one's end.
void SegmentDoBodu(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* b = static_cast<std::vector<tBod>*>(Ctx);
    if (b->empty() || b->back().xx != x1 || b->back().yy != y1) b->push_back({x1, y1});
    b->push_back({x2, y2});
}

}  // namespace

bool EsriBodyCary(const tEsriExport& aCil, const tObjektQv& aPrvek, tProjektZaklad* aProjekt,
                  std::vector<tEsriBodXY>& aBody, int aMinimum) {
    aBody.clear();
    const int32_t n = aPrvek.DejPocetCar() > 0 ? aPrvek.DejPocetBodu(0) : 0;
    if (n <= 0 || n < aMinimum) return false;
    std::vector<tVrchol> vrcholy(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) vrcholy[size_t(i)] = aPrvek.DejBodCary(0, i).v;
    std::vector<tBod> body;
    WalkPolyline(nullptr, &body, 0, 0, 0, 0, n, vrcholy.data(), aPrvek.DejTypCary(0), 0, false, true, SegmentDoBodu,
                 0.0001);
    if (body.empty()) body.push_back({vrcholy[0].xx, vrcholy[0].yy});  // a single vertex
    aBody.reserve(body.size());
    for (const tBod& b : body) {
        const tBod a = aPrvek.DejAbsSouradnice(b.xx, b.yy);
        tEsriBodXY e;
        // Points converted so far stay in aBody, so after false the caller must not use them.
        if (!EsriBod(aCil, aPrvek, aProjekt, a.xx, a.yy, e)) return false;
        aBody.push_back(e);
    }
    return true;
}

void UzavriKruh(std::vector<tEsriBodXY>& aBody) {
    if (!aBody.empty() && (aBody.back().x != aBody.front().x || aBody.back().y != aBody.front().y))
        aBody.push_back(aBody.front());
}

void UzavriVnejsiKruh(std::vector<tEsriBodXY>& aBody) {
    UzavriKruh(aBody);
    // Twice the signed area, positive when the ring runs counter-clockwise
    // (x east, y north in both systems of the export).
    double plocha = 0;
    // For (0,0), (1,0), (1,1), (0,1), (0,0) the terms 0, 1, 1, 0 add up to 2, so this ring is
    // reversed. Testing i + 1 keeps an empty ring from wrapping size() - 1 around.
    for (size_t i = 0; i + 1 < aBody.size(); ++i) plocha += aBody[i].x * aBody[i + 1].y - aBody[i + 1].x * aBody[i].y;
    if (plocha > 0) std::reverse(aBody.begin(), aBody.end());
}

void PridejBarvuAVrstvu(tEsriObject& aTvar, const tObjektQv& aPrvek, tProjektZaklad* aProjekt) {
    tCaraBgra cara;
    // Set beforehand, so that an element whose DejCaru leaves the colour alone counts as having
    // none of its own.
    cara.BarvaBgra = kBarvaKategorie;
    aPrvek.DejCaru(cara);
    if (cara.BarvaBgra != kBarvaKategorie)
        aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Barva"), int32_t(cara.BarvaBgra & 0x00FFFFFFu));
    if (const auto* p = dynamic_cast<const tProjekt*>(aProjekt))
        if (aPrvek.Vrstva >= 0 && aPrvek.Vrstva < p->Vrstvy.Count())
            aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), p->Vrstvy.NazevVrstvy(aPrvek.Vrstva));
}
