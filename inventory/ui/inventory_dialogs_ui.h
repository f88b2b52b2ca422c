#pragma once
// The inventory windows opened by the project's commands, as the main window installs them.
#include "inventory/inventory_dialogs.h"

class tDialogyInventarizaceUi final : public iDialogyInventarizace {
public:
    void InventarizaceZobraz(tProjekt& aProjekt) override;
    bool ImportInventarizace(tProjekt& aProjekt, iOknoProjektu* aOkno) override;
};
