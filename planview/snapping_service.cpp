#include "planview/snapping_service.h"

#include "document/element_list.h"
#include "document/grid_snapping.h"
#include "document/guide_lines.h"
#include "document/project_settings.h"
#include "document/snapping.h"
#include "planview/view.h"

namespace {
/// The program-wide settings for snapping while the selection moves.
const tPrichytavani& PrichytavaniProPresun() {
    static const tPrichytavani nastaveni(true);
    return nastaveni;
}
}  // namespace

bool tSluzbaPrichytavani::KRastru(double& x, double& y) const {
    return PrichytKRastru(fOkno.Projekt->Rastr(), fOkno.Platno.RastrKrat, x, y);
}

void tSluzbaPrichytavani::KVodicimCaram(double aBodX, double aBodY, double& aNoveX, double& aNoveY,
                                        double& aMinVzdalenostSqr) const {
    if (const tVodiciCary* cary = fOkno.Projekt->VodiciCary(fOkno))
        cary->Prichyt(aBodX, aBodY, aNoveX, aNoveY, aMinVzdalenostSqr);
}

void tSluzbaPrichytavani::Uchopeni(double aPuvodniX, double aPuvodniY, double& aNoveX, double& aNoveY,
                                   double& aMinVzdalenostSqr, tPrichytavaniCil& aCil) const {
    aCil = tPrichytavaniCil::pcNic;
    for (tObjektQv* p : fOkno.Projekt->Vyber())
        p->PrichytKPrvku(&PrichytavaniProPresun(), aPuvodniX, aPuvodniY, aNoveX, aNoveY, aMinVzdalenostSqr, aCil);
}

void tSluzbaPrichytavani::KPrvkum(double aPuvodniX, double aPuvodniY, double& aNoveX, double& aNoveY,
                                  double& aMinVzdalenostSqr, tPrichytavaniCil& aCil) const {
    aCil = tPrichytavaniCil::pcNic;
    if (!fOkno.Prvky) return;
    tProjektZaklad* projekt = fOkno.Projekt->Zaklad();
    const tPrichytavani& nastaveni = fOkno.Projekt->Prichytavani();
    // Only what lies within the snapping distance can be snapped to.
    const tBoundingBox okoli = OkoliPrichyceni(aPuvodniX, aPuvodniY, aMinVzdalenostSqr);
    const std::vector<int32_t> blizke = fOkno.Prvky->NajdiVOblasti(okoli);
    NabidniCilePrichyceni(nastaveni, aCil, [&](const tPrichytavani& aNastaveni) {
        for (int32_t i : blizke) {
            tObjektQv* p = (*fOkno.Prvky)[i];
            if (p->Sel || !p->JeViditelny(projekt, nullptr)) continue;
            p->PrichytKPrvku(&aNastaveni, aPuvodniX, aPuvodniY, aNoveX, aNoveY, aMinVzdalenostSqr, aCil);
        }
    });
}

bool tSluzbaPrichytavani::PriTazeni(double& x, double& y, bool aAlt) const {
    if (aAlt && KRastru(x, y)) return true;
    const double x0 = x, y0 = y;
    double limit = fOkno.VzdalenostPrichyceniSqr();
    tPrichytavaniCil cil;
    KPrvkum(x0, y0, x, y, limit, cil);
    if (cil == tPrichytavaniCil::pcNic) KVodicimCaram(x0, y0, x, y, limit);
    return false;
}

void tSluzbaPrichytavani::NovyBod(double& x, double& y) const {
    const double x0 = x, y0 = y;
    double limit = fOkno.VzdalenostPrichyceniSqr();
    tPrichytavaniCil cil;
    KPrvkum(x0, y0, x, y, limit, cil);
    KVodicimCaram(x0, y0, x, y, limit);
}
