// The budget bases in the real main window, with the delivered databank and
// the delivered sample price lists: the Data menu's price-list browser; the
// budget window through "Podklady pro rozpočet..." with maples of three
// sizes, arborvitae, cranesbills, a mulched bed, a paved area and a
// sprinkler; an unpriced maple given an item of the price list through
// "Přidat/změnit"; the printed report saved as PDF from its preview, the
// spreadsheet, the clipboard; the options and the pricing saved with the
// project and opened again; the changed price lists written at the end.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/ui/program_icons.h"
#include "canvas/ui/report_preview.h"
#include "elements/built/paved_area.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/perennial.h"
#include "plantdb/plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "elements/plants/single_plant.h"
#include "irrigation/register_irrigation_elements.h"
#include "irrigation/sprinkler.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "platform/clipboard.h"
#include "platform/user_interaction.h"
#include "pricelists/budget_base.h"
#include "pricelists/price_lists.h"
#include "pricelists/ui/budget_window.h"
#include "pricelists/ui/flowering_window.h"
#include "pricelists/ui/price_list_dialogs.h"
#include "shell/ui/project_window_manager.h"
#include "shell/ui/running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/delivered_price_lists.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"
#include "support/outside_program.h"
#include "support/test_environment.h"

namespace {

class BudgetMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        const QString cesta = fDir.filePath(QStringLiteral("Dodane.dat"));
        ASSERT_TRUE(WriteFileBytes(cesta, ReadTestFile(BuildBasePath(QStringLiteral("Data/Dreviny.dat")))));
        fDodana = std::make_unique<tDreviny>(cesta);
        InstalujPrvkyRostlin();
        InstalujPrvkyZavlah();
        InstalujRostlinneSluzbyProjektu(fDodana.get());
        FakeRostliny().fBanka = fDodana.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        // the delivered catalogues, kept in the test's data folder
        fCeniky = std::make_unique<tDodaneCeniky>(fDir.path());
        if (HasFailure()) return;
        A("aNovyProjekt")->trigger();
        Obnov();
        ASSERT_NE(O().AktivniProjekt(), nullptr);
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        fCeniky.reset();
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        InstalujRostlinneSluzbyProjektu(nullptr);
        fDodana.reset();
    }
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    int16_t Rostlina(const char* lat) {
        for (int i = 0; i < fDodana->PocetPolozekCelkem(); ++i)
            if (DrevinaLatinName(*fDodana->RStrom_P(i)) == QString::fromUtf8(lat)) return int16_t(i);
        ADD_FAILURE() << lat;
        return 0;
    }
    int16_t Specifikace(const char* z) {
        for (int i = 0; i < SeznamSpecifikaci().Count(); ++i)
            if (SeznamSpecifikaci().Dej(i).Zkratka == QString::fromLatin1(z)) return int16_t(i);
        ADD_FAILURE() << z;
        return 0;
    }
    template <class T>
    T* Vloz(int16_t rost, int16_t vyska, int cenik, const char* spec, double x, double y) {
        auto* e = new T(&P());
        e->r->Rost = rost;
        e->r->Vyska = vyska;
        e->r->Cenik = uint8_t(cenik);
        e->r->Spec = uint8_t(Specifikace(spec));
        e->r->Par |= tRostlinaObj::kNovaVysadba;
        e->X = x, e->Y = y;
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, e, true, ok);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return e;
    }
    void Zahrada() {
        const int16_t javor = Rostlina("Acer platanoides"), zerav = Rostlina("Thuja occidentalis 'Smaragd'"),
                      kakost = Rostlina("Geranium 'Rozanne'");
        Vloz<tRostlina>(javor, 220, 1, "VK", 0, 0);
        Vloz<tRostlina>(javor, 230, 1, "VK", 8, 0);
        Vloz<tRostlina>(javor, 320, 1, "VK", 16, 0);
        fNeoceneny = Vloz<tRostlina>(javor, 240, 0, "BS", 24, 0);
        for (int i = 0; i < 3; ++i) Vloz<tRostlina>(zerav, 90, 1, "ZB", double(i), 6);
        auto* zahon = Vloz<tZahon>(kakost, 40, 2, "K9", 0, 12);
        zahon->OdstranCary();
        const tVrchol v[4] = {{0, 12, 0}, {6, 12, 0}, {6, 14, 0}, {0, 14, 0}};
        zahon->VytvorCaru(4, v, 0xF00B);
        zahon->r->MulcovaniNazevMaterialu = QString::fromUtf8("Borka mulčovací");
        zahon->r->MulcovaniTloustka = 60;
        zahon->Changed(tTypZmeny::chVlastnosti, 0, 0);
        zahon->PocetRostlin = 60;
        bool ok = false;
        auto* dlazba = new tZpevnenaPlocha(&P());
        const tVrchol d[4] = {{10, 10, 0}, {14, 10, 0}, {14, 13, 0}, {10, 13, 0}};
        dlazba->VytvorCaru(4, d, 0xF00B);
        P().PridejPrvek(&P().VsechnyPrvky, dlazba, true, ok);
        auto* postrikovac = new tZavlahaPostrikovac(&P());
        postrikovac->X = 3, postrikovac->Y = 3;
        P().PridejPrvek(&P().VsechnyPrvky, postrikovac, true, ok);
        P().EndOp();
    }
    std::unique_ptr<tDreviny> fDodana;
    std::unique_ptr<tDodaneCeniky> fCeniky;
    tRostlina* fNeoceneny = nullptr;
    QObject fCasovace;
};

}  // namespace

TEST_F(BudgetMainWindow, FromTheMenusToThePricedReportTheSheetAndTheSavedProject) {
    Zahrada();

    // Data > "Ceníky rostlin...": the delivered price lists
    bool prohlizec = false;
    PriDialogu<TDbfCenikyForm>(
        [&](TDbfCenikyForm& w) {
            EXPECT_EQ(w.Grid->rowCount(), 2);
            EXPECT_FALSE(w.aOK->isVisible());
            w.Grid->setCurrentCell(0, 1);
            bool cenik = false;
            PriDialogu<TCenikForm>(
                [&](TCenikForm& f) {
                    EXPECT_GE(f.Grid->rowCount(), 20);
                    KontrolaRozvrzeni(f);
                    UlozSnimek(f, QStringLiteral("budget_price_list.png"));
                    f.aZavrit->trigger();
                },
                cenik);
            w.aUpravit->trigger();
            EXPECT_TRUE(cenik);
            UlozSnimek(w, QStringLiteral("budget_price_list_browser.png"));
            w.aZavrit->trigger();
        },
        prohlizec);
    A("aCeniky")->trigger();
    EXPECT_TRUE(prohlizec);

    // "Podklady pro rozpočet...": the window with the plants as a tree
    A("aPodkladyProRozpocet")->trigger();
    Obnov();
    TPodkladyProRozpocetForm* okno = OknoPodkladuProjektu(&P());
    ASSERT_NE(okno, nullptr);
    TfrPodkladyProRozpocetFrame& fr = *okno->frPodklady;
    // the option the window cannot honour is disabled and says why
    EXPECT_FALSE(fr.eRozlisitTypy->isEnabled());
    EXPECT_EQ(fr.eRozlisitTypy->toolTip(), NotAvailableText());
    ASSERT_EQ(fr.eTree->topLevelItemCount(), 3);  // maple, arborvitae, cranesbill
    QTreeWidgetItem* javory = nullptr;
    for (int i = 0; i < 3; ++i)
        if (fr.eTree->topLevelItem(i)->text(0) == QStringLiteral("Acer platanoides")) javory = fr.eTree->topLevelItem(i);
    ASSERT_NE(javory, nullptr);
    ASSERT_EQ(javory->childCount(), 4);
    QTreeWidgetItem* neoceneny = nullptr;
    for (int i = 0; i < 4; ++i)
        if (javory->child(i)->text(1) == QStringLiteral("240")) neoceneny = javory->child(i);
    ASSERT_NE(neoceneny, nullptr);
    EXPECT_EQ(neoceneny->text(3), QStringLiteral("-"));
    EXPECT_EQ(neoceneny->text(4), QStringLiteral("-"));
    EXPECT_EQ(javory->child(0)->text(4), MenaText(2450));
    okno->resize(900, 520);
    KontrolaRozvrzeni(*okno);
    UlozSnimek(*okno, QStringLiteral("budget_window.png"));
    // a second call only brings the open window forward
    A("aPodkladyProRozpocet")->trigger();
    EXPECT_EQ(OknoPodkladuProjektu(&P()), okno);

    // "Přidat/změnit" on the unpriced maple: the browser in selection mode, the VK 250-300 item
    fr.eTree->setCurrentItem(neoceneny);
    bool vyber = false;
    PriDialogu<TDbfCenikyForm>(
        [&](TDbfCenikyForm& w) {
            EXPECT_TRUE(w.aOK->isVisible());
            w.Grid->setCurrentCell(0, 1);
            bool polozka = false;
            PriDialogu<TCenikForm>(
                [&](TCenikForm& f) {
                    for (int r = 0; r < f.Data->Count(); ++r) {
                        const tPolozkaCeniku p = f.Data->Dej(r);
                        if (p.Rost == fNeoceneny->r->Rost && p.vOd == 250) f.Grid->setCurrentCell(r, 1);
                    }
                    f.aOK->trigger();
                },
                polozka);
            w.aOK->trigger();
            EXPECT_TRUE(polozka);
        },
        vyber);
    fr.aPridat->trigger();
    ASSERT_TRUE(vyber);
    EXPECT_EQ(fNeoceneny->r->Cenik, 1);
    EXPECT_EQ(fNeoceneny->r->Spec, Specifikace("VK"));
    EXPECT_EQ(fNeoceneny->r->Vyska, 275);  // outside 250-300: the middle of the range
    fr.TestujZmeny();
    // the tree was rebuilt: every maple priced now
    for (int i = 0; i < fr.eTree->topLevelItemCount(); ++i)
        for (int c = 0; c < fr.eTree->topLevelItem(i)->childCount(); ++c)
            EXPECT_NE(fr.eTree->topLevelItem(i)->child(c)->text(4), QStringLiteral("-"));
    // one undo step takes it back
    A("aUndo")->trigger();
    Obnov();
    bool zpet = false;
    for (tObjektQv* p : P().VsechnyPrvky) {
        tRostlinaObj* r = nullptr;
        int n = 0;
        if (p->DejRostlinu(r, n) >= 0 && r && r->Vyska == 240 && r->Cenik == 0) zpet = true;
    }
    EXPECT_TRUE(zpet);
    A("aRedo")->trigger();
    Obnov();

    // options: waste counted, price-list sizes
    fr.eZtratne->setChecked(true);
    fr.eVelikosti->button(1)->setChecked(true);

    // the report from its preview, saved as PDF
    const QString pdf = fDir.filePath(QStringLiteral("rozpocet.pdf"));
    bool nahled = false, soubor = false;
    PriDialogu<TNahledSestavyForm>(
        [&](TNahledSestavyForm& n) {
            EXPECT_EQ(n.PocetStranek(), 1);
            UlozSnimek(n, QStringLiteral("budget_report_preview.png"));
            PriDialoguSouboru(fCasovace, pdf, soubor);
            EXPECT_TRUE(n.UlozitPdf());
        },
        nahled);
    fr.aTiskFR->trigger();
    ASSERT_TRUE(nahled);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString t = RunOutsideProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const char* s : {"Podklady pro rozpočet", "Acer platanoides", "Thuja occidentalis 'Smaragd'", "250-300",
                              "Borka mulčovací", "Kůly k rostlinám", "Strana 1 z 1"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    }
    if (qEnvironmentVariableIsSet("FLORVANE_SCREENSHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("FLORVANE_SCREENSHOTS") + QStringLiteral("/budget_main_window.pdf"));

    // the spreadsheet and the clipboard
    const QString xlsx = fDir.filePath(QStringLiteral("rozpocet.xlsx"));
    ASSERT_NO_THROW(fr.aExcelExecute(xlsx));
    EXPECT_TRUE(QFileInfo::exists(xlsx));
    fr.aKopirovat->trigger();
    const QStringList radky = Clipboard().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // maples 200-250 (2), 250-300 (1), 300-350 (1), arborvitae (3), cranesbills (60)
    ASSERT_EQ(radky.size(), 6);
    EXPECT_TRUE(radky[0].startsWith(QString::fromUtf8("Číslo\tVědecký název")));

    // closing the window keeps its options in the project; saved and opened again
    okno->close();
    Obnov();
    EXPECT_EQ(OknoPodkladuProjektu(&P()), nullptr);
    EXPECT_TRUE(P().PodkladyRozpoctu.Ztratne);
    EXPECT_TRUE(P().PodkladyRozpoctu.CenikoveVelikosti);
    const QString projekt = fDir.filePath(QStringLiteral("rozpocet.prj"));
    UlozAZavri(projekt);
    O().FileOpen0(projekt, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    EXPECT_TRUE(P().PodkladyRozpoctu.Ztratne);
    int ocenenych = 0;
    for (tObjektQv* p : P().VsechnyPrvky) {
        tRostlinaObj* r = nullptr;
        int n = 0;
        if (p->DejRostlinu(r, n) >= 0 && r && r->Vyska == 275) ocenenych += r->Cenik == 1;
    }
    EXPECT_EQ(ocenenych, 1);

    // a changed price list is written into the data folder when the program ends
    Ceniky().Dej(0)->Jmeno = QStringLiteral("Upraveno");
    Ceniky().Ulozit = true;
    UlozZmeneneCenikyASpecifikace();
    tCeniky zapsane;
    zapsane.NactiCeniky(fDir.filePath(QStringLiteral("Ceniky.dat")));
    EXPECT_EQ(zapsane.Dej(0)->Jmeno, QStringLiteral("Upraveno"));
    EXPECT_TRUE(QFileInfo::exists(fDir.filePath(QStringLiteral("Ceniky.~dat"))));
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}

// The options the flowering overview keeps on OK and those the budget window
// keeps on closing go with the project file: they change the project, so
// closing it asks to save them (they were lost without a word). Storno, or
// OK and closing without a change, leave the project as it was.
TEST_F(BudgetMainWindow, OptionsKeptInTheProjectMarkItChanged) {
    Zahrada();
    struct {
        const char* co;
        bool zmenit, ok;
    } const kveteni[] = {{"changed, OK", true, true}, {"changed, Storno", true, false}, {"unchanged, OK", false, true}};
    for (const auto& k : kveteni) {
        P().SetZmeneno(false);
        const bool cislo = P().PrehledKveteni.UvadetCislo;
        bool videno = false;
        PriDialogu<TPrehledKveteniForm>(
            [&](TPrehledKveteniForm& f) {
                if (k.zmenit) f.eUvadetCislo->click();
                if (k.ok)
                    f.aOkExecute();
                else
                    f.reject();
            },
            videno);
        A("aPrehledKveteni")->trigger();
        Obnov();
        ASSERT_TRUE(videno) << k.co;
        const bool zmena = k.zmenit && k.ok;
        EXPECT_EQ(P().PrehledKveteni.UvadetCislo, zmena ? !cislo : cislo) << k.co;
        EXPECT_EQ(P().Zmeneno(), zmena) << k.co;
    }
    for (const bool zmenit : {true, false}) {
        P().SetZmeneno(false);
        const bool ztratne = P().PodkladyRozpoctu.Ztratne;
        A("aPodkladyProRozpocet")->trigger();
        Obnov();
        TPodkladyProRozpocetForm* okno = OknoPodkladuProjektu(&P());
        ASSERT_NE(okno, nullptr);
        if (zmenit) okno->frPodklady->eZtratne->click();
        okno->close();
        Obnov();
        EXPECT_EQ(P().PodkladyRozpoctu.Ztratne, zmenit ? !ztratne : ztratne) << zmenit;
        EXPECT_EQ(P().Zmeneno(), zmenit) << zmenit;
    }
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}

// The budget window belongs to the view window it was opened from and to the
// project: it closes with either, its options kept in the project.
TEST_F(BudgetMainWindow, TheWindowClosesWithItsViewWindowAndWithItsProject) {
    Zahrada();
    tProjekt& pr = P();  // the other open project becomes the active one on the way
    A("aNoveOknoPudorys")->trigger();
    Obnov();
    const std::vector<TZobrazeniForm*> okna = O().Okna().OknaProjektu(pr);
    ASSERT_EQ(okna.size(), 2u);
    O().Okna().Aktivuj(okna[1]);
    A("aPodkladyProRozpocet")->trigger();
    Obnov();
    QPointer<TPodkladyProRozpocetForm> okno = OknoPodkladuProjektu(&pr);
    ASSERT_FALSE(okno.isNull());
    okno->frPodklady->eZtratne->setChecked(!pr.PodkladyRozpoctu.Ztratne);
    const bool ztratne = okno->frPodklady->eZtratne->isChecked();
    // another view window of the project closing leaves it open
    O().Okna().Aktivuj(okna[0]);
    A("aNoveOknoPudorys")->trigger();
    Obnov();
    ASSERT_EQ(O().Okna().OknaProjektu(pr).size(), 3u);
    EXPECT_TRUE(O().Okna().RamOkna(O().Okna().OknaProjektu(pr)[2])->close());
    QTest::qWait(300);
    ASSERT_FALSE(okno.isNull());
    // its own view window closing closes it
    EXPECT_TRUE(O().Okna().RamOkna(okna[1])->close());
    QTest::qWait(300);
    Obnov();
    EXPECT_TRUE(okno.isNull());
    EXPECT_EQ(OknoPodkladuProjektu(&pr), nullptr);
    EXPECT_EQ(pr.PodkladyRozpoctu.Ztratne, ztratne);

    // opened again from the last view window, it goes with the project
    O().Okna().Aktivuj(okna[0]);
    A("aPodkladyProRozpocet")->trigger();
    Obnov();
    okno = OknoPodkladuProjektu(&pr);
    ASSERT_FALSE(okno.isNull());
    pr.SetZmeneno(false);
    EXPECT_TRUE(O().Okna().RamOkna(okna[0])->close());
    // the frame goes, and the project with it, before the window's timer runs again
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    QTest::qWait(200);  // no timer of a freed window runs on
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}

// Ctrl+D docks the budget window into the main window's bottom panel, which
// holds one window at most; a docked window stays with Esc, floats back to
// its place and closes out of the panel with its project.
TEST_F(BudgetMainWindow, TheWindowDocksIntoTheBottomPanelAndFloatsBack) {
    Zahrada();
    tProjekt& prvni = P();
    A("aPodkladyProRozpocet")->trigger();
    Obnov();
    QPointer<TPodkladyProRozpocetForm> okno = OknoPodkladuProjektu(&prvni);
    ASSERT_FALSE(okno.isNull());
    auto* panel = O().findChild<QDockWidget*>(QStringLiteral("DockPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    const QRect misto = okno->geometry();
    // the dock button shows the picture of the state, no text
    auto* tlacitko = okno->frPodklady->findChild<QPushButton*>(QStringLiteral("btnPanel"));
    ASSERT_NE(tlacitko, nullptr);
    const auto ukazuje = [tlacitko](const char* ikona) {
        const QIcon i = IkonaAkce(QString::fromLatin1(ikona));
        return tlacitko->text().isEmpty() && !i.isNull() && tlacitko->icon().cacheKey() == i.cacheKey();
    };
    EXPECT_TRUE(ukazuje("dock-float"));
    okno->frPodklady->aDock->trigger();
    Obnov();
    EXPECT_TRUE(ukazuje("dock-docked"));
    EXPECT_TRUE(okno->Dokovani.Dokovan());
    EXPECT_EQ(panel->widget(), okno.data());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(okno->isWindow());
    EXPECT_LT(panel->height(), misto.height());  // 240 px, or what the window needs at least
    EXPECT_EQ(okno->layout()->contentsMargins(), QMargins());
    QTest::keyClick(okno->frPodklady->eTree, Qt::Key_Escape);
    Obnov();
    ASSERT_FALSE(okno.isNull());  // docked, Esc does not close it

    // a second project's window cannot dock while the panel is taken
    A("aNovyProjekt")->trigger();
    Obnov();
    tProjekt& druhy = P();
    ASSERT_NE(&druhy, &prvni);
    A("aPodkladyProRozpocet")->trigger();
    Obnov();
    QPointer<TPodkladyProRozpocetForm> druhe = OknoPodkladuProjektu(&druhy);
    ASSERT_FALSE(druhe.isNull());
    QTest::qWait(250);  // the timer offers the dock action only while the panel is empty
    EXPECT_FALSE(druhe->frPodklady->aDock->isEnabled());
    EXPECT_TRUE(okno->frPodklady->aDock->isEnabled());
    druhe->aDockExecute();
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings.value(0).contains(QString::fromUtf8("nejvýše jedno okno")));
    EXPECT_FALSE(druhe->Dokovani.Dokovan());
    FakeUser().fWarnings.clear();

    // floating again at its old place, with the window's margins
    okno->frPodklady->aDock->trigger();
    Obnov();
    EXPECT_FALSE(okno->Dokovani.Dokovan());
    EXPECT_TRUE(ukazuje("dock-float"));
    EXPECT_TRUE(okno->isWindow());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(panel->widget(), nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(okno->size(), misto.size());
    EXPECT_EQ(okno->layout()->contentsMargins(), QMargins(8, 8, 8, 8));
    QTest::qWait(250);
    EXPECT_TRUE(druhe->frPodklady->aDock->isEnabled());

    // docked and then closed with its project: the panel is empty and hidden
    druhe->aDockExecute();
    Obnov();
    EXPECT_EQ(panel->widget(), druhe.data());
    druhy.SetZmeneno(false);
    A("aZavrit")->trigger();
    Obnov();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(druhe.isNull());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}
