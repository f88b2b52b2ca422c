/*
 * Carries out the commands on the plant legend, reaching its windows through a service that can be
 * installed from elsewhere. Showing and exporting first build the project's own legend again, so
 * both work on the present plants.
 */
#include "layout/legend_commands.h"

#include "document/project.h"
#include "layout/plant_legend.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {

tSluzba<const iDialogyLegendy, iDialogyLegendy> gDialogyLegendy("okna seznamu rostlin");

}  // namespace

void iDialogyLegendy::OknoLegendy(tProjekt&, tLegenda&) const { ShowNotAvailable(); }
bool iDialogyLegendy::VlastnostiLegendy(tLegenda&) const {
    ShowNotAvailable();
    return false;
}

const iDialogyLegendy& DialogyLegendy() { return gDialogyLegendy(); }
void InstalujDialogyLegendy(const iDialogyLegendy* aSluzba) { gDialogyLegendy.Instaluj(aSluzba); }

void ZobrazLegendu(tProjekt& P) {
    Sestav(P.Legenda, P, nullptr);
    DialogyLegendy().OknoLegendy(P, P.Legenda);
}

void UlozLegendu_Xls(tProjekt& P, const QString& aSoubor) {
    try {
        Sestav(P.Legenda, P, nullptr);
        ExportXls(P.Legenda, P, aSoubor);
    } catch (const tQuvError& e) {
        ShowError(e.Message());
    }
}

// Nothing is built here: the text comes from the legend as it was last built.
void KopirujLegendu(const tLegenda& aLegenda, const tProjekt& P) {
    const tWaitCursor kurzor;
    Clipboard().SetText(GetAsString(aLegenda, P));
}

bool UpravVlastnosti(tLegenda& aLegenda, tProjekt& P) {
    if (!DialogyLegendy().VlastnostiLegendy(aLegenda)) return false;
    // The dialog has already written its values into the legend, so the project is marked changed
    // and the rows are built again to match them.
    P.SetZmeneno(true);
    Sestav(aLegenda, P, nullptr);
    return true;
}
