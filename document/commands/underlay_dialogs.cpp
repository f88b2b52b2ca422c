#include "document/commands/underlay_dialogs.h"

#include "document/commands/settings_dialogs.h"
#include "document/project.h"

void EditPodkladyDxf(tProjekt& P, iOknoProjektu* okno) {
    if (OtevriDialogNastaveni(P, okno, 1081)) P.PrekresliVsechny();
}

void EditPodkladyGis(tProjekt& P, iOknoProjektu* okno) {
    if (OtevriDialogNastaveni(P, okno, 1164)) P.PrekresliVsechny();
}

void EditPodkladyWms(tProjekt& P, iOknoProjektu* okno) {
    OtevriDialogNastaveni(P, okno, 1124);
    P.PrekresliVsechny();
}

void ImportovatPodkladyRuian(tProjekt& P, iOknoProjektu* Okno) {
    if (OtevriDialogNastaveni(P, Okno, 1152)) P.PrekresliVsechny();
}
