#include "document/esri_export.h"

#include "document/element_root.h"
#include "document/line_style.h"
#include "document/project.h"
#include "document/project_command_services.h"

tEsriShp* tEsriExport::DejShp(const QString& aKlic, bool aSmiZalozit) {
    for (auto& [klic, sada] : fSady)
        if (klic == aKlic) return sada.get();
    if (!aSmiZalozit) return nullptr;
    auto sada = std::make_unique<tEsriShp>(this);
    sada->SetDbfKodovani(tEsriShp::kodBezDiakritiky);
    sada->PouzitJtsk = fPouzitJtsk;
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
    if (aCil.PouzitJtsk()) return aPrvek.DejSouradniceBoduVJtsk(aProjekt, x, y, aBod.y, aBod.x);
    double s0, d0;
    if (!aProjekt->DejGpsPozici(s0, d0)) return false;
    return PolohyPrikazu().MetresToGpsPosition(s0, d0, x, y, aBod.y, aBod.x);
}

bool EsriBodyCary(const tEsriExport& aCil, const tObjektQv& aPrvek, tProjektZaklad* aProjekt,
                  std::vector<tEsriBodXY>& aBody, int aMinimum) {
    aBody.clear();
    if (aPrvek.DejPocetCar() <= 0 || aPrvek.DejPocetBodu(0) < aMinimum) return false;
    for (int32_t i = 0; i < aPrvek.DejPocetBodu(0); ++i) {
        const tBod b = aPrvek.DejAbsBodCary(0, i);
        tEsriBodXY e;
        if (!EsriBod(aCil, aPrvek, aProjekt, b.xx, b.yy, e)) return false;
        aBody.push_back(e);
    }
    return true;
}

void PridejBarvuAVrstvu(tEsriObject& aTvar, const tObjektQv& aPrvek, tProjektZaklad* aProjekt) {
    tCaraBgra cara;
    cara.BarvaBgra = kBarvaKategorie;
    aPrvek.DejCaru(cara);
    if (cara.BarvaBgra != kBarvaKategorie)
        aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Barva"), int32_t(cara.BarvaBgra & 0x00FFFFFFu));
    if (const auto* p = dynamic_cast<const tProjekt*>(aProjekt))
        if (aPrvek.Vrstva >= 0 && aPrvek.Vrstva < p->Vrstvy.Count())
            aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), p->Vrstvy.NazevVrstvy(aPrvek.Vrstva));
}
