/*
 * Picks the list of guide lines a window's command works on, the project's own or the print
 * layout's, and changes that list; the commands all get it from VodiciCaryOkna.
 */
#include "document/project_guide_lines.h"

#include "document/project.h"
#include "document/project_view_window.h"

tVodiciCary* tVodiciCaryProjektu::VodiciCaryOkna(iOknoProjektu* AktOkno) {
    // A null window, or a layout window that returns no list, falls through to the project's list.
    if (AktOkno && AktOkno->TypOkna() == tTypOkna::toRozvrzeniTisku)
        if (tVodiciCary* c = AktOkno->VodiciCaryRozvrzeni()) return c;
    return &Cary;
}

void tVodiciCaryProjektu::OtocVodiciCaru(iOknoProjektu* AktOkno) {
    tVodiciCary* cary = VodiciCaryOkna(AktOkno);
    // Runs from the end, so the last matching item is changed and earlier ones stay.
    for (int i = cary->Count() - 1; i >= 0; --i) {
        tVodiciCara* c = cary->GetItem(i);
        if (!dynamic_cast<tVodiciCaraSikmaPrimka*>(c) && !dynamic_cast<tVodiciCaraKruznice*>(c)) continue;
        double x = 0, y = 0;
        bool nasel = false;
        fP.ZjistiAktualniPozici(x, y, nasel);
        c->NastavDruhyBod(x, y);
        fP.PrekresliVsechny(true);
        return;
    }
}

void tVodiciCaryProjektu::OdstranVodiciCary(iOknoProjektu* AktOkno) {
    VodiciCaryOkna(AktOkno)->Clear();
    fP.PrekresliVsechny(true);
}

void tVodiciCaryProjektu::VodiciCaryPrepniPrichytavani(iOknoProjektu* AktOkno) {
    tVodiciCary* cary = VodiciCaryOkna(AktOkno);
    cary->Prichytavat = !cary->Prichytavat;
}
