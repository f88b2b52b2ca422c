// The plant overview in the real main window: "Přehled rostlin,
// vyhledávání..." of the Project menu opens the window over the active
// project's plants, a second use raises the same window, its filter works
// through the filter dialog's fields, "Zobrazit všechny" selects the listed
// plants in the plan, and the window goes with its view window.
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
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

    // it goes with its view window
    const std::vector<TZobrazeniForm*> okna = O().Okna().OknaProjektu(pr);
    ASSERT_EQ(okna.size(), 1u);
    pr.SetZmeneno(false);
    EXPECT_TRUE(O().Okna().RamOkna(okna[0])->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(200);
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
