/*
 * Passes the budget, irrigation and flowering commands to the installed dialog service and marks
 * the project as modified when a dialog changed its settings. The base class methods report that
 * the window is not available, and that is the default behaviour.
 */
#include "pricelists/budget_commands.h"

#include "document/project.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {

tSluzba<const iDialogyRozpoctu, iDialogyRozpoctu> gDialogy("okna podkladů pro rozpočet");

}  // namespace

void iDialogyRozpoctu::OknoPodkladu(tProjekt&, iOknoProjektu*) const { ShowNotAvailable(); }
void iDialogyRozpoctu::SeznamZavlah(tProjekt&) const { ShowNotAvailable(); }
void iDialogyRozpoctu::PrehledKveteni(tProjekt&) const { ShowNotAvailable(); }
bool iDialogyRozpoctu::OznaceniZavlah(tProjekt&) const {
    ShowNotAvailable();
    return false;
}

const iDialogyRozpoctu& DialogyRozpoctu() { return gDialogy(); }
void InstalujDialogyRozpoctu(const iDialogyRozpoctu* aSluzba) { gDialogy.Instaluj(aSluzba); }

void PodkladyProRozpocet(tProjekt& P, iOknoProjektu* aOkno) { DialogyRozpoctu().OknoPodkladu(P, aOkno); }
void SeznamZavlah(tProjekt& P) { DialogyRozpoctu().SeznamZavlah(P); }
void NastavOznaceniZavlah(tProjekt& P) {
    // Without OK nothing is redrawn and the project is not marked as modified.
    if (!DialogyRozpoctu().OznaceniZavlah(P)) return;
    P.PrekresliVsechny();
    P.SetZmeneno(true);
}
void ZobrazPrehledKveteni(tProjekt& P) {
    // This dialog returns no result, so the stored bytes before and after it show whether an
    // option changed.
    const QByteArray pred = BajtyNastaveni(P.PrehledKveteni);
    DialogyRozpoctu().PrehledKveteni(P);
    // they go with the project file: closing the project asks to save them
    if (BajtyNastaveni(P.PrehledKveteni) != pred) P.SetZmeneno(true);
}
