// The project's snapping sources for a point being placed or dragged: the
// grid, the guide lines, the grip points of the selection and the other
// elements of the window. The distance-based sources replace the caller's
// best point only by a strictly nearer one.
#include "document/grid_snapping.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_guide_lines.h"
#include "document/project_view_window.h"

void tProjekt::PrichytKRastru(double NasobekRastru, double& x, double& y) {
    ::PrichytKRastru(Rastr, NasobekRastru, x, y);
}

void tProjekt::PrichytKVodicimCaram(iOknoProjektu* AktOkno, double BodX, double BodY, double& NoveX, double& NoveY,
                                    double& MinVzdalenostSqr) {
    if (!AktOkno) return;
    tVodiciCary* cary = AktOkno->TypOkna() == tTypOkna::toRozvrzeniTisku ? AktOkno->VodiciCaryRozvrzeni() : nullptr;
    if (!cary) cary = &VodiciCaryProjektu().Cary;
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
    tPrvky& prvky = *AktOkno->Prvky();
    const std::vector<int32_t> blizke = prvky.NajdiVOblasti(OkoliPrichyceni(PuvodniX, PuvodniY, MinVzdalenostSqr));
    NabidniCilePrichyceni(Prichytavani, Cil, [&](const tPrichytavani& aNastaveni) {
        for (int32_t i : blizke)
            if (tObjektQv* p = prvky[i]; p && !p->Sel && p->JeViditelny(this, vv))
                p->PrichytKPrvku(&aNastaveni, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
    });
}
