/*
 * Opens the inventory table and import windows modally over the active window, after giving them
 * the project.
 */
#include "inventory/ui/inventory_dialogs_ui.h"

#include <QApplication>

#include "document/project.h"
#include "inventory/ui/inventory_import_form.h"
#include "inventory/ui/inventory_table_form.h"
#include "platform/user_interaction.h"

void tDialogyInventarizaceUi::InventarizaceZobraz(tProjekt& aProjekt) {
    // Declared outside the block so that the wait cursor is gone before the window runs.
    std::unique_ptr<TInventarizaceZobrazForm> f;
    {
        tWaitCursor kurzor;
        f = std::make_unique<TInventarizaceZobrazForm>(QApplication::activeWindow());
        f->Nastav(&aProjekt);
    }
    f->exec();
}

bool tDialogyInventarizaceUi::ImportInventarizace(tProjekt& aProjekt, iOknoProjektu* aOkno) {
    TImportInventarizaceForm f(QApplication::activeWindow());
    f.Nastav(&aProjekt, aOkno);
    if (f.exec() != QDialog::Accepted) return false;
    // Needed only after an import has added elements.
    aProjekt.PrekresliVsechny();
    return true;
}
