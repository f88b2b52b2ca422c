// The inventory table window over a project without plants: the header and
// one empty row, copying and the spreadsheet disabled; the settings the user
// changes go into the project at once; Esc closes the window as Zavřít.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "document/project.h"
#include "inventory/inventory_table.h"
#include "inventory/ui/inventory_table_form.h"
#include "support/fake_command_services.h"

TEST(InventoryTableForm, EmptyProjectAndSettings) {
    tProjekt p;
    TInventarizaceZobrazForm f;
    f.Nastav(&p);
    EXPECT_EQ(f.Grid->model()->rowCount(), 1);
    EXPECT_EQ(f.Grid->model()->columnCount(), 27);
    EXPECT_EQ(f.Grid->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Kód"));
    EXPECT_EQ(f.Grid->model()->index(0, 0).data().toString(), QString());
    EXPECT_FALSE(f.bKopirovat->isEnabled());
    EXPECT_FALSE(f.bExcel->isEnabled());
    f.eVcetneNoveVysadby->click();
    EXPECT_TRUE(p.InventarizaceNastaveni.VcetneNoveVysadby);
    f.eRazeni->setCurrentIndex(1);
    EXPECT_EQ(p.InventarizaceNastaveni.Razeni, 1);
    EXPECT_FALSE(p.Zmeneno());
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}
