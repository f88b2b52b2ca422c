// The layout manager on a project of three sheets: the cells, the search
// without case and diacritics, ticks, colour marks, moving and sorting (all
// of which mark the project modified), deleting after the question, pasting
// twice with unique names, the pick mode and the warning of the ticked export.
#include <QAction>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "document/project.h"
#include "layout/layout_commands.h"
#include "layout/layout_services.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_manager_window.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

// Fills a project with three sheets, shows them in the manager window and drives its actions, then
// reads the result back from the grid, from the window's own list SeznamRozvrzeni2 and from the
// project. The sheets are added in another order than they are shown in, so a mix-up of grid row
// and project index makes a test fail. P is declared before f, so the window is destroyed first,
// while its project still exists. Answers to questions are queued in FakeUser before the action
// that asks.
struct SpravceRozvrzeni : ::testing::Test {
    tProjekt P;
    TRozvrzeniForm f;
    // The default 200 x 250 mm is an upright sheet. The id is taken from the project before Add,
    // so the sheet already carries it when it joins the list.
    tRozvrzeniTisku* List(const char* nazev, int poradi, double w = 200, double h = 250) {
        auto* rt = new tRozvrzeniTisku(&P);
        rt->Nazev = QString::fromUtf8(nazev);
        rt->Poradi = poradi;
        rt->Sirka = MmNaMm4(w);
        rt->Vyska = MmNaMm4(h);
        rt->SetIdPrvku(P.Rozvrzeni.DejVolneIdPrvku());
        P.Rozvrzeni.Add(rt, true);
        return rt;
    }
    // Poradi 2, 0, 1 makes the grid show Plán výsadby, Detail, Osazovací plán, while the project
    // keeps the order of adding. The modified mark is cleared last, so that a test sees just the
    // changes it makes itself.
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        FakeUser().Reset();
        List("Osazovací plán", 2);
        List("Plán výsadby", 0, 287, 200);
        List("Detail", 1);
        f.Nastav(&P, false);
        P.SetZmeneno(false);
    }
};

TEST_F(SpravceRozvrzeni, CellsShowTheSheetsInTheirOrder) {
    ASSERT_EQ(f.grRozvrzeni->rowCount(), 3);
    EXPECT_EQ(f.TextBunky(0, 1), QString::fromUtf8("Plán výsadby"));
    EXPECT_EQ(f.TextBunky(1, 1), QStringLiteral("Detail"));
    EXPECT_EQ(f.TextBunky(0, 2), QStringLiteral("287"));
    // 287 x 200 mm is wider than high, hence landscape; Detail has the default size and comes out
    // as portrait.
    EXPECT_EQ(f.TextBunky(0, 5), QString::fromUtf8("A4, na šířku"));
    EXPECT_EQ(f.TextBunky(1, 5), QString::fromUtf8("A4, na výšku"));
    EXPECT_EQ(f.TextBunky(1, 4), QStringLiteral("Ne"));
    EXPECT_TRUE(f.aOdstranit->isEnabled());
    EXPECT_FALSE(f.aNajitNasledujici->isEnabled());
    UlozSnimek(f, QStringLiteral("layout_manager.png"));
}

TEST_F(SpravceRozvrzeni, TheSearchIgnoresCaseAndDiacritics) {
    // Starting on the last row shows that typing also finds a match above the current row.
    f.grRozvrzeni->selectRow(2);
    f.eHledanyNazevRozvrzeni->setText(QStringLiteral("VYSAD"));
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 0);
    f.eHledanyNazevRozvrzeni->setText(QStringLiteral("plan"));
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 0);
    // Detail in row 1 does not match and is skipped, so the selection goes from row 0 to row 2.
    f.aNajitNasledujici->trigger();
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 2);
    f.aNajitNasledujici->trigger();  // no wrap-around
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 2);
    f.aNajitPredchozi->trigger();
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 0);
}

TEST_F(SpravceRozvrzeni, TicksMarksMovesAndSortsMarkTheProjectModified) {
    f.PrepniOznaceni(1);
    EXPECT_TRUE(f.SeznamRozvrzeni2[1]->Oznaceno);
    EXPECT_TRUE(P.Zmeneno());
    P.SetZmeneno(false);
    f.grRozvrzeni->selectRow(1);
    f.aBarvy[1]->trigger();
    EXPECT_EQ(f.SeznamRozvrzeni2[1]->BarevneOdliseni, 210);
    EXPECT_TRUE(P.Zmeneno());
    P.SetZmeneno(false);
    f.aBarvy[1]->trigger();  // the same mark again changes nothing
    EXPECT_FALSE(P.Zmeneno());
    f.aPosunoutNahoru->trigger();
    EXPECT_EQ(f.SeznamRozvrzeni2[0]->Nazev, QStringLiteral("Detail"));
    // The move rewrites Poradi as well: Detail had 1 and now has 0, and the selection goes along
    // with it.
    EXPECT_EQ(f.SeznamRozvrzeni2[0]->Poradi, 0);
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 0);
    EXPECT_TRUE(P.Zmeneno());
    P.SetZmeneno(false);
    FakeUser().fAnswers = {0};
    f.aSeraditAbecedneZA->trigger();  // No: nothing changes
    EXPECT_EQ(f.SeznamRozvrzeni2[0]->Nazev, QStringLiteral("Detail"));
    FakeUser().fAnswers = {1};
    f.aSeraditAbecedneZA->trigger();
    EXPECT_EQ(f.SeznamRozvrzeni2[0]->Nazev, QString::fromUtf8("Plán výsadby"));
    EXPECT_TRUE(P.Zmeneno());
}

TEST_F(SpravceRozvrzeni, DeletingAndPastingChangeTheProject) {
    f.grRozvrzeni->selectRow(1);
    FakeUser().fAnswers = {1};
    f.aOdstranit->trigger();
    ASSERT_EQ(P.Rozvrzeni.Count(), 2);
    EXPECT_EQ(f.grRozvrzeni->rowCount(), 2);
    EXPECT_TRUE(P.Zmeneno());
    f.grRozvrzeni->selectRow(0);
    f.aSchrankaKopirovat->trigger();
    EXPECT_TRUE(f.aSchrankaVlozit->isEnabled());
    f.aSchrankaVlozit->trigger();
    f.aSchrankaVlozit->trigger();
    ASSERT_EQ(P.Rozvrzeni.Count(), 4);
    EXPECT_EQ(f.SeznamRozvrzeni2[2]->Nazev, QString::fromUtf8("Plán výsadby - kopie"));
    // The first copy already uses the plain suffix, so the second gets a number, starting at 2.
    // Copies go to the end: after the deletion two sheets are left, and the copies take places 2
    // and 3.
    EXPECT_EQ(f.SeznamRozvrzeni2[3]->Nazev, QString::fromUtf8("Plán výsadby - kopie 2"));
    EXPECT_EQ(f.SeznamRozvrzeni2[3]->Poradi, 3);
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 3);
}

TEST_F(SpravceRozvrzeni, PickModeAndTheTickedExport) {
    f.aExportovatOznaceneJednoPdf->setEnabled(true);
    // No sheet is ticked in this test, so the export has nothing to write and gives one warning.
    f.ExportujOznaceneDoPdf(false);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Pro hromadný export do PDF")));
    TRozvrzeniForm v;
    v.Nastav(&P, true);
    EXPECT_FALSE(v.aNove->isEnabled());
    EXPECT_FALSE(v.aOdstranit->isEnabled());
    EXPECT_TRUE(v.aSchrankaKopirovat->isEnabled());
    v.grRozvrzeni->selectRow(1);  // "Detail", the third of the project's list
    v.aOK->trigger();
    // The result is an index into the project's list, not a grid row: Detail is in row 1 but was
    // added third, which gives 2.
    EXPECT_EQ(v.vyb_Rozvrzeni, 2);
    EXPECT_EQ(v.result(), QDialog::Accepted);
}

}  // namespace
