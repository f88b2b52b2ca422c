#include "document/commands/underlay_dialogs.h"

#include "document/commands/settings_dialogs.h"
#include "document/project.h"
#include "document/undo_step.h"

void EditPodkladyDxf(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu) {
    const QByteArray pred = P.PripojeneDXF.Zaznam();
    if (!OtevriDialogNastaveni(P, okno, aKodPrikazu)) return;
    // What the window changed (placement, display, layers, the list itself)
    // is one undo step and a change of the project to be saved.
    const QByteArray po = P.PripojeneDXF.Zaznam();
    if (po != pred) {
        tUndoKrok krok(P, okno);
        krok.PridejDalsi([&P, pred] { P.PripojeneDXF.ObnovZeZaznamu(pred); },
                         [&P, po] { P.PripojeneDXF.ObnovZeZaznamu(po); });
        krok.Potvrd();
        P.SetZmeneno(true);
    }
    P.PrekresliVsechny();
}

void EditPodkladyGis(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu) {
    if (OtevriDialogNastaveni(P, okno, aKodPrikazu)) P.PrekresliVsechny();
}

void EditPodkladyWms(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu) {
    OtevriDialogNastaveni(P, okno, aKodPrikazu);
    P.PrekresliVsechny();
}

void ImportovatPodkladyRuian(tProjekt& P, iOknoProjektu* Okno, int aKodPrikazu) {
    if (OtevriDialogNastaveni(P, Okno, aKodPrikazu)) P.PrekresliVsechny();
}
