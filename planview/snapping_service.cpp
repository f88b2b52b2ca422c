/*
 * Finds the snapped position of a point in one window. The sources take their data from the window
 * and its project, so fOkno.Projekt must be set. PriTazeni and NovyBod combine the sources by
 * passing one squared distance limit through them.
 */
#include "planview/snapping_service.h"

#include "document/element_list.h"
#include "document/grid_snapping.h"
#include "document/guide_lines.h"
#include "document/project_settings.h"
#include "document/project_snapping.h"
#include "planview/view.h"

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
    fOkno.Projekt->Prichytavani().PrichytUchopeni(fOkno.Projekt->Vyber(), aPuvodniX, aPuvodniY, aNoveX, aNoveY,
                                                  aMinVzdalenostSqr, aCil);
}

void tSluzbaPrichytavani::KPrvkum(double aPuvodniX, double aPuvodniY, double& aNoveX, double& aNoveY,
                                  double& aMinVzdalenostSqr, tPrichytavaniCil& aCil) const {
    // Set before the early return, so a window without elements reports that nothing was caught.
    aCil = tPrichytavaniCil::pcNic;
    if (!fOkno.Prvky) return;
    fOkno.Projekt->Prichytavani().PrichytKPrvkum(*fOkno.Prvky, fOkno.ViditelneVrstvy(), aPuvodniX, aPuvodniY, aNoveX,
                                                 aNoveY, aMinVzdalenostSqr, aCil);
}

bool tSluzbaPrichytavani::PriTazeni(double& x, double& y, bool aAlt) const {
    if (aAlt && KRastru(x, y)) return true;
    // The sources measure from the placed point, while x and y receive the result; the original
    // therefore needs its own copy.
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
