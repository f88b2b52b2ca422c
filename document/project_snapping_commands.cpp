// The project's snapping sources for a point being placed or dragged: the
// grid, the guide lines, the grip points of the selection and the other
// elements of the window. The distance-based sources replace the caller's
// best point only by a strictly nearer one.
#include <cmath>

#include "core/vectors_matrices.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_view_window.h"

namespace {

/// Rounds halves away from zero.
float ZaokrouhliOdNuly(float c) { return c >= 0 ? std::trunc(c + 0.5f) : std::trunc(c - 0.5f); }

}  // namespace

void tProjekt::PrichytKRastru(double NasobekRastru, double& x, double& y) {
    if (!Rastr.Prichyt || Rastr.Velikost <= 0.0001) return;
    TMatrix4f doProjektu, doRastru;
    Rastr.PripravMatice(doProjektu, doRastru);
    TVector4f v{float(x), float(y), 0.0f, 1.0f};
    v = Vector4fTransform(v, doRastru);
    const float s = float(NasobekRastru * Rastr.Velikost);
    v.X = ZaokrouhliOdNuly(v.X / s) * s;
    v.Y = ZaokrouhliOdNuly(v.Y / s) * s;
    v = Vector4fTransform(v, doProjektu);
    x = v.X;
    y = v.Y;
}

void tProjekt::PrichytKVodicimCaram(iOknoProjektu* AktOkno, double BodX, double BodY, double& NoveX, double& NoveY,
                                    double& MinVzdalenostSqr) {
    if (!AktOkno) return;
    tVodiciCary* cary = AktOkno->TypOkna() == tTypOkna::toRozvrzeniTisku ? AktOkno->VodiciCaryRozvrzeni() : nullptr;
    if (!cary) cary = &VodiciCary;
    if (!cary->Prichytavat) return;
    double x = 0, y = 0, d = 1e20;
    cary->ZkusPrichytitKPrusecikuCar(BodX, BodY, x, y, d);
    if (d < MinVzdalenostSqr) {
        NoveX = x;
        NoveY = y;
        MinVzdalenostSqr = d;
        return;
    }
    // Only when no intersection beats the best: an intersection wins over a
    // nearer line.
    double lx = NoveX, ly = NoveY, ld = MinVzdalenostSqr;
    cary->ZkusPrichytitKCaram(BodX, BodY, lx, ly, ld);
    if (ld < MinVzdalenostSqr) {
        NoveX = lx;
        NoveY = ly;
        MinVzdalenostSqr = ld;
    }
}

void tProjekt::PrichytUchopeni(iOknoProjektu* AktOkno, double PuvodniX, double PuvodniY, double& NoveX,
                               double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) {
    Cil = tPrichytavaniCil::pcNic;
    if (!AktOkno || Vyber.Count() == 0) return;
    static const tPrichytavani kProPresun(true);
    const tPrichytavani* nastaveni = &kProPresun;
    if (tPrichytavani* p = JadroPrvku().PrichytavaniProPresun.get()) nastaveni = p;
    for (tObjektQv* p : Vyber) p->PrichytKPrvku(nastaveni, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
}

void tProjekt::PrichytKPrvkum(iOknoProjektu* AktOkno, double PuvodniX, double PuvodniY, double& NoveX,
                              double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) {
    Cil = tPrichytavaniCil::pcNic;
    if (!AktOkno || !AktOkno->Prvky()) return;
    const tViditelnostVrstev* vv = AktOkno->ViditelneVrstvy();
    for (tObjektQv* p : *AktOkno->Prvky())
        if (p && !p->Sel && p->JeViditelny(this, vv))
            p->PrichytKPrvku(&Prichytavani, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
}
