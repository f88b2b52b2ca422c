/*
 * Offers a point the snapping targets of a project: the grid, a window's guide lines, the selected
 * elements and the other visible elements. Apart from the grid, the targets share the caller's
 * NoveX, NoveY and MinVzdalenostSqr by reference, so the caller sets the distance limit first and
 * can pass the same variables from one method to the next. The overloads taking a window check it
 * and hand its data, or the project's selection, to those working on a collection.
 */
#include "document/project_snapping.h"

#include "document/element_core_state.h"
#include "document/grid_snapping.h"
#include "document/project.h"
#include "document/project_guide_lines.h"
#include "document/project_view_window.h"

// The leading :: reaches the free function, which the member of the same name would otherwise
// hide.
void tPrichytavaniProjektu::PrichytKRastru(double NasobekRastru, double& x, double& y) {
    ::PrichytKRastru(fP.Rastr, NasobekRastru, x, y);
}

void tPrichytavaniProjektu::PrichytKVodicimCaram(iOknoProjektu* AktOkno, double BodX, double BodY, double& NoveX,
                                                 double& NoveY, double& MinVzdalenostSqr) {
    if (!AktOkno) return;
    fP.VodiciCaryProjektu().VodiciCaryOkna(AktOkno)->Prichyt(BodX, BodY, NoveX, NoveY, MinVzdalenostSqr);
}

void tPrichytavaniProjektu::PrichytUchopeni(iOknoProjektu* AktOkno, double PuvodniX, double PuvodniY, double& NoveX,
                                            double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) {
    // Reset before the window check, so the caller gets pcNic on an early return too.
    Cil = tPrichytavaniCil::pcNic;
    if (!AktOkno) return;
    PrichytUchopeni(fP.Vyber, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
}

void tPrichytavaniProjektu::PrichytKPrvkum(iOknoProjektu* AktOkno, double PuvodniX, double PuvodniY, double& NoveX,
                                           double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) {
    Cil = tPrichytavaniCil::pcNic;
    if (!AktOkno || !AktOkno->Prvky()) return;
    PrichytKPrvkum(*AktOkno->Prvky(), AktOkno->ViditelneVrstvy(), PuvodniX, PuvodniY, NoveX, NoveY,
                   MinVzdalenostSqr, Cil);
}

void tPrichytavaniProjektu::PrichytUchopeni(const tPrvky& aVyber, double PuvodniX, double PuvodniY, double& NoveX,
                                            double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) const {
    Cil = tPrichytavaniCil::pcNic;
    // Built once and used as long as the shared element state holds no settings of its own for
    // moving.
    static const tPrichytavani kProPresun(true);
    const tPrichytavani* nastaveni = &kProPresun;
    if (tPrichytavani* p = JadroPrvku().PrichytavaniProPresun.get()) nastaveni = p;
    for (tObjektQv* p : aVyber)
        if (p) p->PrichytKPrvku(nastaveni, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
}

void tPrichytavaniProjektu::PrichytKPrvkum(tPrvky& aPrvky, const tViditelnostVrstev* aViditelnost, double PuvodniX,
                                           double PuvodniY, double& NoveX, double& NoveY, double& MinVzdalenostSqr,
                                           tPrichytavaniCil& Cil) const {
    Cil = tPrichytavaniCil::pcNic;
    // Only what lies within the snapping distance can be snapped to.
    const std::vector<int32_t> blizke = aPrvky.NajdiVOblasti(OkoliPrichyceni(PuvodniX, PuvodniY, MinVzdalenostSqr));
    // The candidates are gathered beforehand, from the distance on entry, so each run of the
    // lambda covers the same indices even if MinVzdalenostSqr has changed meanwhile.
    NabidniCilePrichyceni(Nastaveni, Cil, [&](const tPrichytavani& aNastaveni) {
        // Selected elements are left out, so a selection being moved is not caught by its own
        // points.
        for (int32_t i : blizke)
            if (tObjektQv* p = aPrvky[i]; p && !p->Sel && p->JeViditelny(&fP, aViditelnost))
                p->PrichytKPrvku(&aNastaveni, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
    });
}

// Nastaveni steers PrichytKPrvkum but not PrichytUchopeni. Switching twice restores the setting,
// yet the project stays marked as changed.
void tPrichytavaniProjektu::PrichytavatVrcholPrepni() {
    Nastaveni.SetPrichytavatVrcholy(!Nastaveni.PrichytavatVrcholy());
    fP.SetZmeneno(true);
}

void tPrichytavaniProjektu::PrichytavatObloukPrepni() {
    Nastaveni.SetPrichytavatOblouky(!Nastaveni.PrichytavatOblouky());
    fP.SetZmeneno(true);
}

void tPrichytavaniProjektu::PrichytavatBodVlozeniPrepni() {
    Nastaveni.SetPrichytavatBodyVlozeni(!Nastaveni.PrichytavatBodyVlozeni());
    fP.SetZmeneno(true);
}

void tPrichytavaniProjektu::PrichytavatCaruPrepni() {
    Nastaveni.SetPrichytavatCaru(!Nastaveni.PrichytavatCaru());
    fP.SetZmeneno(true);
}
