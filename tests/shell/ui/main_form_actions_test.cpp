// The main window with its actions: constructed offscreen it has the ten
// main menus, the tool bars of the top dock and the icon columns; its
// actions send their codes through the window's command sender; the new
// project action makes "Projekt N"; the status and info panels' clicks run
// their actions and commands; the recent-files items are the window's; a
// layer chosen in the layer box becomes the working layer of the active
// window's project.
// With FLORVANE_SCREENSHOT set to a folder, a picture of the window with its
// first project is saved there.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTemporaryDir>
#include <QToolBar>

#include "document/project.h"
#include "document/project_services.h"
#include "shell/folders.h"
#include "planview/ui/view_window.h"
#include "shell/layer_box_items.h"
#include "shell/ui/layer_box.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_control_state_apply.h"
#include "shell/ui/main_form.h"
#include "support/fake_project_services.h"

namespace {

class MainFormActionsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        Slozky().AutoSave = fDir.path() + "/autosave/";
        Slozky().Projekty = fDir.path() + "/prj/";
        FakeProjekt().Nastaveni.SlozkaAutosave = Slozky().AutoSave;
        InstalujNastaveniProjektu(&FakeProjekt());
    }
    void TearDown() override {
        Slozky() = {};
        InstalujNastaveniProjektu(nullptr);
        FakeProjekt().Nastaveni = {};
    }
    QTemporaryDir fDir;
};

}  // namespace

TEST_F(MainFormActionsTest, MenusToolBarsAndCommands) {
    TMainForm okno;
    ASSERT_NE(okno.Akce, nullptr);
    const QList<QAction*> menu = okno.menuBar()->actions();
    ASSERT_EQ(menu.size(), 10);
    EXPECT_EQ(menu[0]->text(), QStringLiteral("&Soubor"));
    EXPECT_EQ(menu[9]->text(), QStringLiteral("Nápo&věda"));
    EXPECT_EQ(okno.RecFile.size(), 5u);
    EXPECT_EQ(okno.RecFile[0], okno.Akce->RecFile[0]);
    for (const char* n : {"tbProjekt", "tbUpravy", "tbTazeni", "tbEditacePrvku", "tbVrstvy", "Ikony1", "Ikony3"}) {
        ASSERT_NE(okno.Akce->Lista(QString::fromLatin1(n)), nullptr) << n;
        EXPECT_EQ(okno.Akce->Lista(QString::fromLatin1(n))->parent(), &okno);
    }

    std::vector<std::pair<int32_t, int32_t>> poslano;
    okno.PosliPrikaz = [&](int32_t k, int32_t p) { poslano.emplace_back(k, p); };
    okno.Akce->Proved(u"aUlozit");
    okno.Akce->Proved(u"aCislovaniRostlinOtocitDolevaHodne");
    EXPECT_EQ(poslano, (std::vector<std::pair<int32_t, int32_t>>{{1020, 0}, {1182, 30}}));

    // The status panels run their actions; the info panel cancels the selection.
    poslano.clear();
    QTest::mouseClick(okno.xMesic, Qt::LeftButton);
    QTest::mouseClick(okno.xZmeneno, Qt::LeftButton);
    QTest::mouseClick(okno.eInfo2, Qt::LeftButton);
    EXPECT_EQ(poslano, (std::vector<std::pair<int32_t, int32_t>>{{1048, 0}, {1020, 0}, {1027, 0}}));

    okno.Akce->Proved(u"aNovyProjekt");
    okno.Akce->Proved(u"aNovyProjekt");
    ASSERT_EQ(okno.Projekty().size(), 2u);
    EXPECT_EQ(okno.Projekty()[1]->NazevSouboru, QStringLiteral("Projekt 2"));
}

TEST_F(MainFormActionsTest, ChoosingALayerInTheBoxMakesItTheWorkingLayer) {
    TMainForm okno;
    okno.show();
    okno.Akce->Proved(u"aNovyProjekt");
    QApplication::processEvents();
    ASSERT_EQ(okno.Projekty().size(), 1u);
    ASSERT_NE(AktivniOkno, nullptr);
    tProjekt& p = *okno.Projekty()[0];
    while (p.Vrstvy.Count() < 3) p.Vrstvy.AddNew();
    ASSERT_EQ(p.PracovniVrstva(), 0);
    ASSERT_NE(okno.Akce->eVrstvy, nullptr);
    tVrstvyComboBox& box = *okno.Akce->eVrstvy;
    box.VrstvaProgramove = true;
    box.clear();
    for (int i = 0; i < 3; ++i) box.addItem(SlozPolozkuVrstvy({p.Vrstvy.NazevVrstvy(i)}), i);
    box.setCurrentIndex(0);
    box.VrstvaProgramove = false;

    box.setCurrentIndex(2);
    EXPECT_EQ(p.PracovniVrstva(), 2);
    box.setCurrentIndex(1);
    EXPECT_EQ(p.PracovniVrstva(), 1);
    okno.hide();
}

TEST_F(MainFormActionsTest, Screenshot) {
    const QString kam = qEnvironmentVariable("FLORVANE_SCREENSHOT");
    if (kam.isEmpty()) GTEST_SKIP();
    TMainForm okno;
    okno.resize(1366, 820);
    okno.show();
    okno.PrvniZobrazeni();
    okno.showNormal();
    okno.resize(1366, 820);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    okno.grab().save(kam + QStringLiteral("/main_form.png"));
}

TEST(MainFormLayerBox, FillsFromTheProjectAndShowsTheWorkingLayer) {
    tProjekt p;
    while (p.Vrstvy.Count() < 3) p.Vrstvy.AddNew();
    p.Vrstvy[2]->Nazev = QStringLiteral("Stromy");
    p.Vrstvy[1]->Zamcena = true;
    tVrstvyComboBox box;
    int zmen = 0;
    QObject::connect(&box, &tVrstvyComboBox::VrstvaZmenena, [&] { ++zmen; });
    NaplnVrstvy(box, &p);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentIndex(), p.PracovniVrstva());
    EXPECT_EQ(RozeberPolozkuVrstvy(box.itemText(2)).Jmeno, QStringLiteral("Stromy"));
    EXPECT_TRUE(RozeberPolozkuVrstvy(box.itemText(1)).Zamcena);
    EXPECT_EQ(zmen, 0);  // filling is not a choice of the user
    NaplnVrstvy(box, nullptr);
    EXPECT_EQ(box.count(), 0);
}
