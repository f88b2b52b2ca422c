// The running main window keeps its controls and panels in step with the
// active view: at start the plan view shows its own tool columns only and
// the left-button mode it really has; a click selection enables copying at
// once and the first paste inserts a selected copy; undo of a deletion
// brings the elements back selected, and undo and redo are offered only
// when the history holds a step; the status bar shows the mouse point (with
// the height over a terrain), the scale, grid, month and time, and the info
// panel the running tool's texts; the recent files show in their menu; the
// guide-line codes and keys open the dialog of their kind; a new plan
// window, the light and dark schemes and the text of the selected plants
// answer, the selection by category says it is not available; the keys P, B
// and I toggle the forced action, G moves to the GPS position only while
// the GPS panel is shown; the layer box follows the display order
// and shows the working layer in red, the selection's layer in green; a
// change of the clipboard refreshes the paste action. A rectangle dragged
// (right to left: what it touches) in the mouth of an L-shaped path or drawn
// line picks neither, one across an arm picks it. The ends of a dimension
// dragged next to two corners of a plot boundary snap to the corners, so it
// reads the boundary's 20 m. A path, a paved area and a pond with a hatch
// chosen are filled in the plan, selected too, until the hatching switch
// turns hatching off.
#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTabBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "document/project_guide_lines.h"
#include "support/test_environment.h"

#include "canvas/canvas_settings.h"
#include "canvas/hatch_patterns.h"
#include "document/element_list.h"
#include "document/area_hatching.h"
#include "document/guide_lines.h"
#include "document/layers.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/built/path.h"
#include "elements/built/paved_area.h"
#include "elements/built/water.h"
#include "elements/built/trellis.h"
#include "elements/built/register_built_elements.h"
#include "planview/drawing_services.h"
#include "planview/interaction_handlers.h"
#include "planview/ui/view_window.h"
#include "shell/config.h"
#include "shell/ui/layer_box.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_form.h"
#include "shell/ui/project_window_manager.h"
#include "shell/ui/window_tab_bar.h"
#include "core/ui/vanishing_notice.h"
#include "support/event_pump.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

using MainWindowWiringTest = tBeziciHlavniOknoTest;

TEST_F(MainWindowWiringTest, AtStartThePlanViewShowsItsOwnToolsAndItsLeftButtonMode) {
    for (const char* skryte : {"Ikony4", "IkonyTerenVlevo", "IkonyRozvrzeniTiskuVlevo", "Ikony7", "Ikony8"})
        EXPECT_TRUE(Lista(skryte)->isHidden()) << skryte;
    for (const char* videt : {"Ikony1", "Ikony2", "Ikony3", "Ikony5", "tbEditacePrvku"})
        EXPECT_FALSE(Lista(videt)->isHidden()) << videt;
    // A new empty project has nothing to undo, copy or align.
    for (const char* ne : {"aUndo", "aRedo", "aKopirovat", "aOdstranit", "aZarovnatDoleva", "aNahled"})
        EXPECT_FALSE(A(ne)->isEnabled()) << ne;
    for (const char* ano : {"aUlozit", "aVybratVse", "aZobrazeniZvetsit", "aVodiciCaryY"})
        EXPECT_TRUE(A(ano)->isEnabled()) << ano;

    // The left-button button carries the mode the view really has (measuring by default).
    QToolButton* obsluha = O().Akce->Tlacitko(u"btObsluha");
    ASSERT_NE(obsluha, nullptr);
    ASSERT_EQ(Config().LevePudorys, 0);
    ASSERT_EQ(V().NovaObsluha, &tMereniVzdalenosti::Vytvor);
    EXPECT_EQ(obsluha->defaultAction(), A("aObsluhaMereniVzdalenosti"));
    EXPECT_TRUE(A("aObsluhaMereniVzdalenosti")->isChecked());
    EXPECT_TRUE(obsluha->toolTip().startsWith(QString::fromUtf8("Funkce levého tlačítka myši")));
    A("aObsluhaObdelnikovyVyber")->trigger();
    EXPECT_EQ(obsluha->defaultAction(), A("aObsluhaObdelnikovyVyber"));
    EXPECT_TRUE(A("aObsluhaObdelnikovyVyber")->isChecked());
    EXPECT_FALSE(A("aObsluhaMereniVzdalenosti")->isChecked());

    // The view's state is in the status bar.
    EXPECT_EQ(O().xMeritko->text(), V().TextMeritka());
    EXPECT_TRUE(O().xMeritko->text().startsWith("M 1:"));
    EXPECT_EQ(O().xRastr->text(), V().TextRastru());
    EXPECT_FALSE(O().xMesic->text().isEmpty());
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d\\d$").match(O().xCas->text()).hasMatch()) << O().xCas->text().toStdString();
    EXPECT_FALSE(O().xStari->text().isEmpty());
}

TEST_F(MainWindowWiringTest, AClickSelectionEnablesCopyAndTheFirstPasteInsertsASelectedCopy) {
    tKresleniKruznice* k = Kruh(0, 0, 2);
    VyberKlikem(*k);
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_TRUE(A("aKopirovat")->isEnabled());
    EXPECT_TRUE(A("aKopirovat")->shortcuts().contains(QKeySequence("Ctrl+C")));
    EXPECT_FALSE(O().eKat->text().isEmpty());
    A("aKopirovat")->trigger();
    Obnov();
    // The clipboard now holds elements: paste is offered without opening a menu.
    ASSERT_TRUE(A("aVlozit")->isEnabled());
    const int pred = P().VsechnyPrvky.Count();
    A("aVlozit")->trigger();
    Obnov();
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_NE(P().Vyber[0], k);
    EXPECT_TRUE(P().Vyber[0]->Sel);
    EXPECT_FALSE(k->Sel);
    EXPECT_TRUE(A("aUndo")->isEnabled());
}

TEST_F(MainWindowWiringTest, UndoOfADeletionShowsTheElementsSelectedAndUndoRedoFollowTheHistory) {
    VyberKlikem(*Kruh(0, 0, 2));
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_FALSE(A("aUndo")->isEnabled());
    A("aOdstranit")->trigger();
    Obnov();
    EXPECT_EQ(P().VsechnyPrvky.Count(), 0);
    EXPECT_TRUE(A("aUndo")->isEnabled());
    EXPECT_FALSE(A("aRedo")->isEnabled());
    EXPECT_FALSE(A("aKopirovat")->isEnabled());
    EXPECT_TRUE(O().eKat->text().isEmpty());

    A("aUndo")->trigger();
    Obnov();
    ASSERT_EQ(P().VsechnyPrvky.Count(), 1);
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_EQ(P().Vyber[0], P().VsechnyPrvky.Items(0));
    EXPECT_TRUE(P().Vyber[0]->Sel);  // drawn selected, as the info panel says
    EXPECT_FALSE(O().eKat->text().isEmpty());
    EXPECT_TRUE(A("aKopirovat")->isEnabled());
    EXPECT_FALSE(A("aUndo")->isEnabled());
    EXPECT_TRUE(A("aRedo")->isEnabled());
    A("aRedo")->trigger();
    Obnov();
    EXPECT_EQ(P().VsechnyPrvky.Count(), 0);
    EXPECT_TRUE(A("aUndo")->isEnabled());
}

TEST_F(MainWindowWiringTest, TheStatusBarShowsTheMousePointAndTheHeightOverATerrain) {
    auto bod = [&](QPoint px) {
        double x = 0, y = 0;
        V().BodZPixelu(px.x(), px.y(), x, y);
        return std::pair{x, y};
    };
    const QPoint a = Pixel(3, 4);
    QTest::mouseMove(Box(), a);
    const auto [x, y] = bod(a);
    EXPECT_EQ(O().xSouradnice->text(), P().PrevedSouradniceNaText(x, y));
    EXPECT_TRUE(O().xSouradnice->text().startsWith("X=")) << O().xSouradnice->text().toStdString();

    // Over the drawing's current terrain the height follows; outside it not.
    auto* teren = new tKresleniKruznice(&P());
    bool ok = false;
    P().PridejPrvek(&P().Teren, teren, true, ok);
    ASSERT_TRUE(ok);
    P().Vykres.AktTerenIndex = 0;
    FakePrikazy().Skript.ZjistiVyskuTerenu = [teren](tObjektQv* t, double x, double, double& v) {
        v = 12.5;
        return t == teren && x > 0;
    };
    InstalujTerenyPrikazu(&FakePrikazy());
    QTest::mouseMove(Box(), Pixel(5, 1));
    EXPECT_TRUE(O().xSouradnice->text().endsWith(QStringLiteral(" Z=") + QLocale().toString(12.5, 'f', 2)))
        << O().xSouradnice->text().toStdString();
    QTest::mouseMove(Box(), Pixel(-5, 1));
    EXPECT_FALSE(O().xSouradnice->text().contains(" Z=")) << O().xSouradnice->text().toStdString();
}

TEST_F(MainWindowWiringTest, TheInfoPanelShowsTheTextsOfTheRunningTool) {
    V().NovaObsluha = &tMereniVzdalenosti::Vytvor;
    QTest::mousePress(Box(), Qt::LeftButton, {}, Pixel(0, 0));
    QMouseEvent tah(QEvent::MouseMove, Pixel(3, 4), Box()->mapToGlobal(Pixel(3, 4)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(Box(), &tah);
    Obnov();
    QString i1, i2;
    V().DejInformace(i1, i2);
    ASSERT_FALSE(i1.isEmpty() && i2.isEmpty());
    EXPECT_EQ(O().eInfo1->text(), i1.isEmpty() ? QString() : i1);
    EXPECT_EQ(O().eInfo2->text(), i2.isEmpty() ? QString() : i2);
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, Pixel(3, 4));
}

TEST_F(MainWindowWiringTest, RecentFilesShowInTheirMenu) {
    ASSERT_EQ(O().RecFile.size(), 5u);
    for (QAction* a : O().RecFile) {
        EXPECT_TRUE(a->isVisible());
        EXPECT_FALSE(a->isEnabled());
        EXPECT_TRUE(a->text().endsWith(". -"));
    }
    const QString soubor = Slozky().Projekty + "zahrada.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    EXPECT_EQ(O().RecFile[0]->text(), "&1. " + soubor);
    EXPECT_TRUE(O().RecFile[0]->isEnabled());
    EXPECT_TRUE(O().RecFile[0]->isVisible());
    EXPECT_TRUE(O().Akce->mZnovuOtevrit->actions().contains(O().RecFile[0]));
}

TEST_F(MainWindowWiringTest, GuideLineCodesAndKeysOpenTheDialogOfTheirKind) {
    const struct {
        Qt::Key Klavesa;
        const char* Akce;
        const char* Dialog;
    } pripady[] = {
        {Qt::Key_Y, "aVodiciCaryY", "TVodiciCaraVodorovnaPrimkaForm"},
        {Qt::Key_X, "aVodiciCaryX", "TVodiciCaraSvislaPrimkaForm"},
        {Qt::Key_U, "aVodiciCaryU", "TVodiciCaraSikmaPrimkaForm"},
        {Qt::Key_D, "aVodiciCaryD", "TVodiciCaraKruzniceForm"},
    };
    {
        tZaviracDialogu zavirac(true);
        for (const auto& c : pripady) {
            zavirac.fTridy.clear();
            const int pred = P().VodiciCaryProjektu().Cary.Count();
            QTest::keyClick(Box(), c.Klavesa);
            EXPECT_EQ(zavirac.fTridy, QStringList{c.Dialog}) << c.Akce;
            EXPECT_EQ(P().VodiciCaryProjektu().Cary.Count(), pred + 1) << c.Akce;  // OK keeps the new line
            zavirac.fTridy.clear();
            A(c.Akce)->trigger();
            EXPECT_EQ(zavirac.fTridy, QStringList{c.Dialog}) << c.Akce;
        }
    }
    // Cancel adds nothing.
    tZaviracDialogu zrusit(false);
    const int pred = P().VodiciCaryProjektu().Cary.Count();
    QTest::keyClick(Box(), Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(zrusit.fTridy, QStringList{"TVodiciCaraKruzniceForm"});
    EXPECT_EQ(P().VodiciCaryProjektu().Cary.Count(), pred);
    EXPECT_TRUE(Hlaseni().isEmpty());
}

TEST_F(MainWindowWiringTest, CommandsWhoseOperationExistsAnswer) {
    // 1006: another plan window of the same project, now the active one.
    tProjekt* projekt = &P();
    A("aNoveOknoPudorys")->trigger();
    Obnov();
    ASSERT_EQ(O().SeznamOken().size(), 2u);
    EXPECT_EQ(O().AktivniProjekt(), projekt);
    EXPECT_EQ(AktivniOkno, O().SeznamOken()[1]);

    // 1195 / 1196: the plan's dark and light schemes, which the drawing uses at once.
    for (const char* akce : {"aPozadiTmave", "aPozadiSvetle", "aPozadiTmave"}) {
        A(akce)->trigger();
        const bool svetle = qstrcmp(akce, "aPozadiSvetle") == 0;
        EXPECT_EQ(Config().BarevneSchemaPudorys, svetle ? 1 : 0) << akce;
        EXPECT_EQ(NastaveniKresleni().DejBarevneSchema(tTypOkna::toPudorys).BarvaPlochyBgra,
                  Config().DejBarevneSchema(tTypOkna::toPudorys).BarvaPlochyBgra)
            << akce;
    }

    // 2066: Shift with the text button prepares the text of the selected plants;
    // without plants the text goes to the view's centre.
    tZaviracDialogu zavirac(true);
    FakeUser().fShift = true;
    const int pred = P().VsechnyPrvky.Count();
    A("aVlozitText")->trigger();
    FakeUser().fShift = false;
    Obnov();
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
    EXPECT_NE(dynamic_cast<tVolnyText*>(P().VsechnyPrvky.Items(pred)), nullptr);
    EXPECT_TRUE(Hlaseni().isEmpty()) << Hlaseni().join('|').toStdString();

    // 1193: the category dialog opens instead of the notice.
    FakeUser().fNotices.clear();
    zavirac.fTridy.clear();
    A("aVybratPodleKategorie")->trigger();
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
    EXPECT_FALSE(zavirac.fTridy.isEmpty());
}

TEST_F(MainWindowWiringTest, TheKeysPBAndIToggleTheForcedActionAndItsButtons) {
    VyberKlikem(*Kruh(0, 0, 2));
    ASSERT_EQ(P().Vyber.Count(), 1);
    const struct {
        Qt::Key Klavesa;
        tTypAkce Vynucena;
        const char* Zaskrtnuta;
    } kroky[] = {
        {Qt::Key_P, tTypAkce::aPresun, "aVynutitPresun"},
        {Qt::Key_P, tTypAkce::aNic, nullptr},  // the same key again turns it off
        {Qt::Key_B, tTypAkce::aBodPresun, "aVynutitPresunBodu"},
        {Qt::Key_I, tTypAkce::aBodNovy, "aVynutitPridaniBodu"},
        {Qt::Key_I, tTypAkce::aNic, nullptr},
    };
    for (const auto& k : kroky) {
        QTest::keyClick(Box(), k.Klavesa);
        EXPECT_EQ(P().VynutitTypAkce, k.Vynucena) << char(k.Klavesa);
        for (const char* a : {"aVynutitPresun", "aVynutitPresunBodu", "aVynutitPridaniBodu"})
            EXPECT_EQ(A(a)->isChecked(), k.Zaskrtnuta && qstrcmp(a, k.Zaskrtnuta) == 0) << char(k.Klavesa) << " " << a;
    }
}

TEST_F(MainWindowWiringTest, TheKeyGMovesToTheGpsPositionOnlyWhileTheGpsPanelIsShown) {
    VyberKlikem(*Kruh(0, 0, 2));
    tKresleniKruznice* druhy = Kruh(10, 0, 2);
    QTest::mouseClick(Box(), Qt::RightButton, Qt::ShiftModifier, Pixel(druhy->X + 2, 0));
    Obnov();
    ASSERT_EQ(P().Vyber.Count(), 2);
    QTest::keyClick(Box(), Qt::Key_G);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());  // no GPS panel: the key does nothing
    A("aGpsPanel")->setChecked(true);
    O().UpravMenu();
    ASSERT_TRUE(O().GpsPanelViditelny());
    QTest::keyClick(Box(), Qt::Key_G);
    // The move takes one element; with two the user is told so.
    EXPECT_EQ(FakeUser().fWarnings,
              QStringList{QStringLiteral("Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek.")});
}

TEST_F(MainWindowWiringTest, TheLayerBoxFollowsTheDisplayOrderAndShowsWhichLayerCounts) {
    while (P().Vrstvy.Count() < 3) P().Vrstvy.AddNew();
    for (int i = 0; i < 3; ++i) P().Vrstvy[i]->Poradi = 2 - i;  // shown in reverse
    P().Vrstvy[1]->BarevneOdliseni = 3;
    O().UpravMenu();
    tVrstvyComboBox& box = *O().Akce->eVrstvy;
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemData(0).toInt(), 2);
    EXPECT_EQ(box.itemData(2).toInt(), 0);
    EXPECT_EQ(box.Tag, 1);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.VybranaVrstva(), P().PracovniVrstva());
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 224, 224));

    VyberKlikem(*Kruh(0, 0, 2, 1));
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_EQ(box.VybranaVrstva(), 1);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(224, 255, 224));
    // Elements of two layers share none.
    tKresleniKruznice* druhy = Kruh(10, 0, 2, 2);
    QTest::mouseClick(Box(), Qt::RightButton, Qt::ShiftModifier, Pixel(druhy->X + 2, 0));
    Obnov();
    ASSERT_EQ(P().Vyber.Count(), 2);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(224, 255, 224));
}

TEST_F(MainWindowWiringTest, AChangeOfTheClipboardRefreshesPaste) {
    EXPECT_FALSE(A("aVlozit")->isEnabled());
    FakeClipboard().SetText("Acer campestre");
    EXPECT_TRUE(A("aVlozit")->isEnabled());
    FakeClipboard().SetBlocks({});
    EXPECT_FALSE(A("aVlozit")->isEnabled());
}

}  // namespace

namespace {

// With FLORVANE_SCREENSHOT set to a folder, a picture of the window with a
// selected element and the mouse over the plan.
TEST_F(MainWindowWiringTest, TheTabBarFollowsTheConfigurationAndSwitchesWindows) {
    const bool bylo = Config().ZalozkyProPrepinaniOken;
    auto vrat = qScopeGuard([&] { Config().ZalozkyProPrepinaniOken = bylo; });
    TZalozkyOken& bar = *O().Zalozky();

    Config().ZalozkyProPrepinaniOken = false;
    O().UpravMenu();
    EXPECT_FALSE(bar.isVisible());

    // on: a tab for each window, the active one current, its caption on the tab
    Config().ZalozkyProPrepinaniOken = true;
    A("aNoveOknoPudorys")->trigger();
    Obnov();
    O().UpravMenu();
    ASSERT_TRUE(bar.isVisible());
    const QList<QMdiSubWindow*> okna = O().Plocha()->subWindowList();
    ASSERT_EQ(okna.size(), 2);
    ASSERT_EQ(bar.Lista()->count(), 2);
    EXPECT_EQ(bar.Lista()->currentIndex(), 1);
    EXPECT_EQ(bar.Lista()->tabText(0), okna[0]->windowTitle());
    EXPECT_FALSE(bar.Lista()->tabText(0).isEmpty());

    // a click on the first tab activates its window
    QTest::mouseClick(bar.Lista(), Qt::LeftButton, {}, bar.Lista()->tabRect(0).center());
    Obnov();
    EXPECT_EQ(O().Plocha()->activeSubWindow(), okna[0]);
    EXPECT_EQ(AktivniOkno, O().SeznamOken()[0]);

    // a window closed loses its tab
    okna[1]->close();
    ProcessEventsUntil([&] { return bar.Lista()->count() == 1; });
    EXPECT_EQ(bar.Lista()->count(), 1);

    // off again: hidden
    Config().ZalozkyProPrepinaniOken = false;
    O().UpravMenu();
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(MainWindowWiringTest, Screenshot) {
    const QString kam = qEnvironmentVariable("FLORVANE_SCREENSHOT");
    if (kam.isEmpty()) GTEST_SKIP();
    VyberKlikem(*Kruh(0, 0, 2));
    QTest::mouseMove(Box(), Pixel(3, 4));
    Obnov();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    O().grab().save(kam + QStringLiteral("/main_window_status.png"));
}

}  // namespace

TEST_F(MainWindowWiringTest, ARectangleInTheMouthOfAnLPicksOnlyWhatItTouches) {
    // an L-shaped drawn line and an L-shaped path, both open: their ends are never joined
    auto* cara = new tKresleniKrivka(&P());
    const tVrchol l[3] = {{0, 10, 0}, {0, 0, 0}, {10, 0, 0}};
    cara->OdstranCary();
    cara->VytvorCaru(3, l, 0xF003);
    auto* cesta = new tCesta(&P());
    const tVrchol osa[3] = {{20, 10, 0}, {20, 0, 0}, {30, 0, 0}};
    cesta->OdstranCary();
    cesta->VytvorCaru(3, osa, 0xF003);
    cesta->Sirka = 1;
    for (tObjektQv* e : {static_cast<tObjektQv*>(cara), static_cast<tObjektQv*>(cesta)}) {
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, e, true, ok);
        ASSERT_TRUE(ok);
    }
    V().NastavMeritko(200);
    V().Platno.PosunX = 15, V().Platno.PosunY = 5;
    V().PrepocitejPlatno(true);
    Obnov();
    A("aObsluhaObdelnikovyVyber")->trigger();
    Obnov();
    auto obdelnik = [&](double x1, double y1, double x2, double y2) {
        P().Deselect(&V());
        Obnov();
        Tah(x2, y2, x1, y1);  // from right to left: everything the rectangle touches
        return std::pair{cara->Sel, cesta->Sel};
    };
    // in the mouths, where the closing chords would run
    EXPECT_EQ(obdelnik(4, 4, 6, 6), std::pair(false, false));
    EXPECT_EQ(obdelnik(24, 4, 26, 6), std::pair(false, false));
    // across the arms
    EXPECT_EQ(obdelnik(-1, 4, 1, 6), std::pair(true, false));
    EXPECT_EQ(obdelnik(24, -2, 26, 2), std::pair(false, true));
}

TEST_F(MainWindowWiringTest, ADimensionDraggedOntoTwoBoundaryCornersSnapsToThem) {
    auto* hranice = new tHranice(&P());
    const tVrchol rohy[4] = {{0, 0, 0}, {20, 0, 0}, {20, 18, 0}, {0, 18, 0}};
    hranice->OdstranCary();
    hranice->VytvorCaru(4, rohy, 0xF00B);
    auto* kota = new tKotaVykresu(&P());
    kota->X = 10, kota->Y = -4;
    for (tObjektQv* e : {static_cast<tObjektQv*>(hranice), static_cast<tObjektQv*>(kota)}) {
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, e, true, ok);
        ASSERT_TRUE(ok);
    }
    V().NastavMeritko(250);
    V().Platno.PosunX = 10, V().Platno.PosunY = 6;
    V().PrepocitejPlatno(true);
    Obnov();
    A("aObsluhaObdelnikovyVyber")->trigger();
    P().Select(kota, &V(), true);
    Obnov();
    ASSERT_TRUE(kota->Sel);
    // each end dropped a little inside the boundary, nearer to one side than to the corner
    auto tahni = [&](int aBod, double x, double y) {
        const tBod z = kota->DejAbsBodCary(0, aBod);
        Tah(z.xx, z.yy, x, y);
    };
    const double px = 1 / V().Platno.fKX;  // a pixel in metres
    tahni(1, 3 * px, 1.5 * px);
    tahni(2, 20 - 3 * px, 1.5 * px);
    const tBod a = kota->DejAbsBodCary(0, 1), b = kota->DejAbsBodCary(0, 2);
    EXPECT_NEAR(a.xx, 0, 1e-9);
    EXPECT_NEAR(a.yy, 0, 1e-9);
    EXPECT_NEAR(b.xx, 20, 1e-9);
    EXPECT_NEAR(b.yy, 0, 1e-9);
    EXPECT_NEAR(kota->HodnotaKoty(0, false), 20, 1e-9);
    EXPECT_TRUE(kota->DejTextKoty().startsWith(QStringLiteral("20"))) << kota->DejTextKoty().toStdString();
    // away from the corners the ends still snap to the side
    tahni(2, 12, 1.5 * px);
    EXPECT_NEAR(kota->DejAbsBodCary(0, 2).yy, 0, 1e-9);
    EXPECT_NEAR(kota->DejAbsBodCary(0, 2).xx, 12, 2 * px);
}

TEST_F(MainWindowWiringTest, AreasWithAHatchChosenAreFilledInThePlanUntilHatchingIsSwitchedOff) {
    auto* cesta = new tCesta(&P());
    const tVrchol osa[2] = {{-4, 0, 0}, {4, 0, 0}};
    cesta->OdstranCary();
    cesta->VytvorCaru(2, osa, 0xF003);
    cesta->Sirka = 2;
    auto* plocha = new tZpevnenaPlocha(&P());
    plocha->X = 10;
    auto* jezirko = new tJezirko(&P());
    jezirko->X = 20;
    // and a paved area with a pattern of the delivered library, laid under in colour
    const bool nacist = SrafovaniSeznam().Count() == 0;
    if (nacist) NactiStandardniSrafy(SrafovaniSeznam(), BuildBasePath(QStringLiteral("Textury/")));
    const auto knihovna = qScopeGuard([nacist] {
        if (nacist) SrafovaniSeznam().Clear();
    });
    ASSERT_GT(SrafovaniSeznam().Count(), 0);
    auto* vzorem = new tZpevnenaPlocha(&P());
    vzorem->X = 30;
    const std::pair<tObjektQv*, double> prvky[] = {{cesta, 0}, {plocha, 10}, {jezirko, 20}, {vzorem, 30}};
    for (const auto& [e, x] : prvky) {
        ASSERT_NE(e->DejSrafovani(), nullptr);
        e->DejSrafovani()->NastavPlnouBarvuRGB(40, 90, 200, 1);
        if (e == vzorem) {
            tSrafovaniVPudoryseObj& s = *e->DejSrafovani();
            s.Typ = tSrafovaniVPudoryseObj::kVzor;
            s.NazevSrafy = SrafovaniSeznam().GetItem(0)->Jmeno();
            s.PodlozeniPouzit = true;
            s.PodlozeniKryti = 1;
            s.PodlozeniVlastniBarva = true;
            s.PodlozeniBarvaBgra = 0xFF2060C0u;
        }
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, e, true, ok);
        ASSERT_TRUE(ok);
    }
    V().NastavMeritko(200);
    V().Platno.PosunX = 15, V().Platno.PosunY = 0;
    V().PrepocitejPlatno(true);
    Obnov();
    auto vyplneno = [&](double x) {
        AktivniOkno->Invalidate();
        Obnov();
        const QColor c = Box()->grab().toImage().pixelColor(Pixel(x, 0));
        return c.red() < 200 || c.green() < 200;  // not the white ground
    };
    for (const auto& [e, x] : prvky) EXPECT_TRUE(vyplneno(x)) << x;
    A("aVybratVse")->trigger();
    Obnov();
    for (const auto& [e, x] : prvky) EXPECT_TRUE(vyplneno(x)) << "selected " << x;
    A("aVybratNic")->trigger();
    ASSERT_TRUE(A("aZobrazeniSrafovani")->isChecked());
    A("aZobrazeniSrafovani")->trigger();
    Obnov();
    EXPECT_LT(P().Vykres.ZobrazeneSrafovaniXXX, 0);
    for (const auto& [e, x] : prvky) EXPECT_FALSE(vyplneno(x)) << "hatching off " << x;
    A("aZobrazeniSrafovani")->trigger();
    Obnov();
    for (const auto& [e, x] : prvky) EXPECT_TRUE(vyplneno(x)) << "hatching on again " << x;
}
