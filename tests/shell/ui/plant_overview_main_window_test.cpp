// The plant overview in the real main window: "Přehled rostlin,
// vyhledávání..." of the Project menu opens the window over the active
// project's plants, a second use raises the same window, its filter works
// through the filter dialog's fields, "Zobrazit všechny" selects the listed
// plants in the plan, and the window goes with the last view window. With two
// projects the overview, docked, follows the active window's project; closed
// or gone with its project it leaves no empty band, and the commands still
// reach the active window's project.
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "plantdb/plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "inventory/ui/plant_overview_window.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "planview/ui/view_window.h"
#include "shell/ui/project_window_manager.h"
#include "shell/ui/running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"

namespace {

class PlantOverviewMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        const QString cesta = fDir.filePath(QStringLiteral("Prehled.dat"));
        WriteTestFile(cesta, TestBankBytes({TestPlant(1, 0, "Tilia cordata"), TestPlant(2, 0, "Chamaecyparis pisifera"),
                                            TestPlant(3, 0, "Hydrangea arborescens")}));
        fBanka = std::make_unique<tDreviny>(cesta);
        InstalujPrvkyRostlin();
        FakeRostliny().fBanka = fBanka.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        A("aNovyProjekt")->trigger();
        Obnov();
        ASSERT_NE(O().AktivniProjekt(), nullptr);
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        fBanka.reset();
    }
    void Vloz(int16_t rost, int16_t vyska, double x) {
        auto* e = new tRostlina(&P());
        e->r->Rost = rost;
        e->r->Vyska = vyska;
        e->X = x;
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, e, true, ok);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
    std::unique_ptr<tDreviny> fBanka;
    QObject fCasovace;
};

}  // namespace

TEST_F(PlantOverviewMainWindow, FromTheMenuToTheFilteredListAndTheSelectedPlants) {
    Vloz(0, 1200, 0);
    Vloz(1, 400, 5);
    Vloz(2, 150, 10);
    P().EndOp();
    tProjekt& pr = P();
    A("aRostlinyPrehled")->trigger();
    Obnov();
    QPointer<TRostlinyPrehledForm> okno = PrehledRostlinProjektu(&pr);
    ASSERT_FALSE(okno.isNull());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(FakeUser().fNotices.isEmpty()) << FakeUser().fNotices.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(okno->Grid->rowCount(), 3);
    // Czech order: "Ch" after "H"
    EXPECT_EQ(okno->Grid->item(0, 1)->text(), QStringLiteral("Hydrangea arborescens"));
    EXPECT_EQ(okno->Grid->item(1, 1)->text(), QStringLiteral("Chamaecyparis pisifera"));
    EXPECT_EQ(okno->Grid->item(2, 1)->text(), QStringLiteral("Tilia cordata"));

    // the filter dialog: plants from 3 m up
    bool videno = false;
    PriModalnimDialogu<TRostlinyFiltrForm>(
        fCasovace,
        [](TRostlinyFiltrForm& d) {
            d.eVyskaOd->setText(QStringLiteral("3"));
            d.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        },
        videno);
    okno->findChild<QPushButton*>(QStringLiteral("bNastavitFiltr"))->click();
    ASSERT_TRUE(videno);
    EXPECT_EQ(pr.RostlinyFiltr.VyskaOd, 300);
    okno->eFiltrovat->setChecked(true);
    ASSERT_EQ(okno->Grid->rowCount(), 2);
    EXPECT_EQ(okno->eProslo->text(), QStringLiteral("2 / 3"));

    // "Zobrazit všechny" selects the two in the plan and brings them into sight
    tPohled& pohled = O().Okna().OknaProjektu(pr)[0]->Pohled();
    pohled.Platno.PosunX = -50;
    okno->findChild<QPushButton*>(QStringLiteral("bZobrazitVsechny"))->click();
    Obnov();
    int vybrano = 0;
    for (int i = 0; i < pr.VsechnyPrvky.Count(); ++i) vybrano += pr.VsechnyPrvky[i]->Sel ? 1 : 0;
    EXPECT_EQ(vybrano, 2);
    EXPECT_GT(pohled.Platno.PosunX, -5);  // centred on the two plants at 0 and 5 m
    EXPECT_LT(pohled.Platno.PosunX, 10);

    // the command again raises the same window
    A("aRostlinyPrehled")->trigger();
    Obnov();
    EXPECT_EQ(PrehledRostlinProjektu(&pr), okno.data());

    // its view window closed, it follows the window that becomes active, the start's empty
    // project; it goes with the last view window
    const std::vector<TZobrazeniForm*> okna = O().Okna().OknaProjektu(pr);
    ASSERT_EQ(okna.size(), 1u);
    pr.SetZmeneno(false);
    EXPECT_TRUE(O().Okna().RamOkna(okna[0])->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(200);
    while (tProjekt* zbyly = O().AktivniProjekt()) {
        ASSERT_FALSE(okno.isNull());
        EXPECT_EQ(PrehledRostlinProjektu(zbyly), okno.data());
        EXPECT_EQ(okno->Grid->rowCount(), 0);
        zbyly->SetZmeneno(false);
        O().ZavriAktivniProjekt();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(200);
    }
    EXPECT_TRUE(okno.isNull());
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}

// On a main window taller than 740 pixels the overview docks itself into
// the bottom panel when it first shows; its dock action (Ctrl+D) floats it and docks it again,
// and closing it docked leaves the panel empty and hidden.
TEST_F(PlantOverviewMainWindow, DocksItselfOnATallMainWindowAndFloatsWithItsDockAction) {
    Vloz(0, 1200, 0);
    P().EndOp();
    tProjekt& pr = P();
    auto* panel = O().findChild<QDockWidget*>(QStringLiteral("DockPanel"));
    ASSERT_NE(panel, nullptr);
    auto otevri = [&] {
        A("aRostlinyPrehled")->trigger();
        Obnov();
        QTest::qWait(50);  // the docking of the first showing is posted
        Obnov();
        return QPointer<TRostlinyPrehledForm>(PrehledRostlinProjektu(&pr));
    };
    O().showNormal();
    O().resize(1000, 600);
    Obnov();
    QPointer<TRostlinyPrehledForm> okno = otevri();
    ASSERT_FALSE(okno.isNull());
    EXPECT_FALSE(okno->Dokovani.Dokovan());
    EXPECT_FALSE(panel->isVisible());
    okno->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(okno.isNull());

    O().resize(1200, 900);
    Obnov();
    okno = otevri();
    ASSERT_FALSE(okno.isNull());
    EXPECT_TRUE(okno->Dokovani.Dokovan());
    EXPECT_EQ(panel->widget(), okno.data());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(okno->isWindow());
    EXPECT_EQ(okno->aDock->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    okno->findChild<QPushButton*>(QStringLiteral("bDock"))->click();
    Obnov();
    EXPECT_FALSE(okno->Dokovani.Dokovan());
    EXPECT_TRUE(okno->isWindow());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(panel->isVisible());
    okno->aDock->trigger();
    Obnov();
    EXPECT_TRUE(okno->Dokovani.Dokovan());
    okno->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    EXPECT_EQ(panel->widget(), nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PlantOverviewMainWindow, WithTwoProjectsTheDockedOverviewFollowsTheActiveWindow) {
    Vloz(0, 1200, 0);
    Vloz(1, 400, 5);
    P().EndOp();
    tProjekt& a = P();
    O().showNormal();
    O().resize(1200, 900);
    Obnov();
    auto* plocha = O().findChild<QMdiArea*>();
    ASSERT_NE(plocha, nullptr);
    const int vyskaPlochy = plocha->height();
    auto* panel = O().findChild<QDockWidget*>(QStringLiteral("DockPanel"));
    ASSERT_NE(panel, nullptr);
    A("aRostlinyPrehled")->trigger();
    Obnov();
    QTest::qWait(50);  // the docking of the first showing is posted
    Obnov();
    QPointer<TRostlinyPrehledForm> okno = PrehledRostlinProjektu(&a);
    ASSERT_FALSE(okno.isNull());
    ASSERT_TRUE(okno->Dokovani.Dokovan());
    // the overview gone, the views have their whole height again
    auto bezPanelu = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Obnov();
        EXPECT_TRUE(okno.isNull());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_GE(plocha->height(), vyskaPlochy);  // (the windows' tab bar goes with the last window)
    };
    EXPECT_EQ(okno->Grid->rowCount(), 2);
    EXPECT_LT(plocha->height(), vyskaPlochy);

    // a second project, its window active: the panel lists its one plant
    A("aNovyProjekt")->trigger();
    Obnov();
    tProjekt& b = P();
    ASSERT_NE(&b, &a);
    Vloz(2, 150, 3);
    b.EndOp();
    Obnov();
    QTest::qWait(150);  // the overview's watch
    EXPECT_EQ(PrehledRostlinProjektu(&b), okno.data());
    EXPECT_EQ(PrehledRostlinProjektu(&a), nullptr);
    ASSERT_EQ(okno->Grid->rowCount(), 1);
    EXPECT_EQ(okno->Grid->item(0, 1)->text(), QStringLiteral("Hydrangea arborescens"));
    // back to the first project's window and its two plants
    O().Okna().Aktivuj(O().Okna().OknaProjektu(a)[0]);
    Obnov();
    EXPECT_EQ(O().AktivniProjekt(), &a);
    EXPECT_EQ(PrehledRostlinProjektu(&a), okno.data());
    EXPECT_EQ(okno->Grid->rowCount(), 2);
    // "Zobrazit všechny" selects in the active window's project only
    okno->findChild<QPushButton*>(QStringLiteral("bZobrazitVsechny"))->click();
    Obnov();
    EXPECT_EQ(O().AktivniProjekt(), &a);
    EXPECT_TRUE(a.VsechnyPrvky[0]->Sel);
    EXPECT_FALSE(b.VsechnyPrvky[0]->Sel);

    // the second project again; closing the panel from its grid leaves no band, and the
    // next command goes to the second project
    O().Okna().Aktivuj(O().Okna().OknaProjektu(b)[0]);
    Obnov();
    okno->Grid->setFocus();
    QTest::keyClick(okno->Grid, Qt::Key_Escape);
    bezPanelu();
    EXPECT_EQ(O().AktivniProjekt(), &b);
    a.Deselect(&O().Okna().OknaProjektu(a)[0]->Pohled());
    ASSERT_FALSE(a.VsechnyPrvky[0]->Sel);
    A("aVybratVse")->trigger();
    Obnov();
    EXPECT_TRUE(b.VsechnyPrvky[0]->Sel);
    EXPECT_FALSE(a.VsechnyPrvky[0]->Sel);
    EXPECT_FALSE(a.VsechnyPrvky[1]->Sel);

    // docked over the second project, which is closed: the panel follows the window that
    // becomes active, and goes, leaving no band, with the last project
    A("aRostlinyPrehled")->trigger();
    Obnov();
    QTest::qWait(50);
    Obnov();
    okno = PrehledRostlinProjektu(&b);
    ASSERT_FALSE(okno.isNull());
    if (!okno->Dokovani.Dokovan()) okno->aDock->trigger();
    Obnov();
    ASSERT_TRUE(panel->isVisible());
    b.SetZmeneno(false);
    O().ZavriAktivniProjekt();
    tSpravceOkenProjektu::DokonciZavirani();
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    EXPECT_EQ(PrehledRostlinProjektu(O().AktivniProjekt()), okno.data());
    EXPECT_EQ(okno->Grid->rowCount(), O().AktivniProjekt() == &a ? 2 : 0);
    while (tProjekt* zbyly = O().AktivniProjekt()) {
        zbyly->SetZmeneno(false);
        O().ZavriAktivniProjekt();
        tSpravceOkenProjektu::DokonciZavirani();
        Obnov();
    }
    bezPanelu();
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}
