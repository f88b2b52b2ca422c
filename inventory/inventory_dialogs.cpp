/*
 * Commands reach the inventory windows through one replaceable service, whose base class answers
 * with a notice and reports no import, so callers need no check for an installed implementation.
 */
#include "inventory/inventory_dialogs.h"

#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {
tSluzba<iDialogyInventarizace> gDialogyInventarizace("dialogy inventarizace");
}  // namespace

void iDialogyInventarizace::InventarizaceZobraz(tProjekt&) { ShowNotAvailable(); }
bool iDialogyInventarizace::ImportInventarizace(tProjekt&, iOknoProjektu*) {
    ShowNotAvailable();
    return false;
}
iDialogyInventarizace& DialogyInventarizace() { return gDialogyInventarizace(); }
void InstalujDialogyInventarizace(iDialogyInventarizace* aSluzba) { gDialogyInventarizace.Instaluj(aSluzba); }
