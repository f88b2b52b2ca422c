// The project's settings dialogs from the real main window, as a user goes
// through them: the drawing settings (notes shown after opening, month),
// protection zones, value grades, standard symbols, the list of all
// elements and the date and time steps each mark the project modified, and
// what they set is in the saved file when it is opened again; the notes
// window comes up after the opening. Cancel changes nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QLabel>
#include <QTest>

#include "canvas/texture_catalogue.h"
#include "core/number_format.h"
#include "core/random_generator.h"
#include "elements/plants/fractal_symbol.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/ui/symbol_library_window.h"
#include "planview/ui/drawing_settings_dialog.h"
#include "planview/ui/element_list_dialog.h"
#include "planview/ui/grid_dialog.h"
#include "planview/ui/project_dialogs.h"
#include "planview/ui/project_display_dialogs.h"
#include "shell/config.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"
#include "view3d/ui/sky_chooser.h"
#include "running_main_window_fixture.h"

namespace {

class ProjectSettingsMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    template <class D>
    bool Spust(const char* aAkce, std::function<void(D&)> aKrok) {
        bool videno = false;
        PriModalnimDialogu<D>(O(), aKrok, videno);
        O().UpravMenu();
        A(aAkce)->trigger();
        Obnov();
        return videno;
    }
};

TEST_F(ProjectSettingsMainWindowTest, SettingsGoIntoTheSavedFileAndComeBack) {
    FakeUser().Reset();
    P().VsechnyPrvky.FreeObjectsAndClear();
    Kruh(3, 4, 1);
    Kruh(-2, 8, 1);
    P().Vykres.AktMesic = 6;
    P().Vykres.Stari = 20;
    P().Vykres.Realna = true;
    P().SetZmeneno(false);

    // Cancel leaves the project as it was
    ASSERT_TRUE(Spust<TNastaveniForm>("aNastaveniProjektu", [](TNastaveniForm& d) {
        EXPECT_EQ(d.Stranky->currentWidget(), d.pgPudorys);  // opened from a plan
        d.ePoznamky->setPlainText("zmena");
        d.reject();
    }));
    EXPECT_FALSE(P().Zmeneno());
    EXPECT_EQ(P().Vykres.Poznamky, "");

    ASSERT_TRUE(Spust<TNastaveniForm>("aNastaveniProjektu", [](TNastaveniForm& d) {
        d.Stranky->setCurrentWidget(d.pgPoznamky);
        d.ePoznamky->setPlainText(QString::fromUtf8("Vodovodní přípojka vede pod trávníkem."));
        d.ePoznamkyZobrazitPoOtevreni->setChecked(true);
        d.Stranky->setCurrentWidget(d.pgObecne);
        d.xAktMesic->setCurrentIndex(3);
        UlozSnimek(d, "nastaveni_projektu.png");
        d.Stranky->setCurrentWidget(d.pg3D);
        UlozSnimek(d, "nastaveni_projektu_3d.png");
        d.Stranky->setCurrentWidget(d.pgPudorys);
        UlozSnimek(d, "nastaveni_projektu_pudorys.png");
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "&OK") b->click();
    }));
    EXPECT_TRUE(P().Zmeneno());
    EXPECT_EQ(P().Vykres.AktMesic, 4);

    ASSERT_TRUE(Spust<TOchrannaPasmaForm>("aOchrannaPasma", [](TOchrannaPasmaForm& d) {
        d.eSit[2]->setText(FloatToStr(2.25));
        d.eZobrazitOchrannaPasma->setChecked(true);
        UlozSnimek(d, "ochranna_pasma.png");
        d.btnOk->click();
    }));
    ASSERT_TRUE(Spust<TSadHodnotyForm>("aSadovnickeHodnoty", [](TSadHodnotyForm& d) {
        d.eZobrazit->setChecked(true);
        UlozSnimek(d, "sadovnicke_hodnoty.png");
        d.btnOk->click();
    }));
    P().Vykres.StdZnacky[4] = 9;
    ASSERT_TRUE(Spust<TZnackyStandardniForm>("aStdZnacky", [](TZnackyStandardniForm& d) {
        UlozSnimek(d, "standardni_znacky.png");
        static_cast<QAbstractButton*>(d.bVestavena[4])->click();
        d.aOkExecute();
    }));
    EXPECT_EQ(P().Vykres.StdZnacky[4], 0);
    ASSERT_TRUE(Spust<TSeznamVsechPrvkuForm>("aSeznamVsechPrvku", [](TSeznamVsechPrvkuForm& d) {
        EXPECT_EQ(d.Prehled->size(), 2u);
        d.eRazeniPodleSouradnic->click();
        UlozSnimek(d, "seznam_prvku.png");
        d.aOkExecute();
    }));

    // the date and time steps
    P().Stiny.Cas = {23, 30};
    for (const char* a : {"aPridatRok", "aPridatMesic", "aPridatMesic", "aPridatCas"}) {
        P().SetZmeneno(false);
        A(a)->trigger();
        Obnov();
        EXPECT_TRUE(P().Zmeneno()) << a;
    }
    EXPECT_EQ(P().Vykres.Stari, 21);
    EXPECT_EQ(P().Vykres.AktMesic, 6);
    EXPECT_EQ(P().Stiny.Cas.Hodiny, 0);
    EXPECT_TRUE(FakeUser().fNotices.isEmpty()) << FakeUser().fNotices.join('|').toStdString();

    const QString soubor = Slozky().Projekty + "nastaveni.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;

    bool poznamky = false;
    PriModalnimDialogu<TPoznamkyKProjektuForm>(
        O(),
        [](TPoznamkyKProjektuForm& d) {
            EXPECT_EQ(d.ePoznamky->toPlainText(), QString::fromUtf8("Vodovodní přípojka vede pod trávníkem."));
            UlozSnimek(d, "poznamky_k_projektu.png");
        },
        poznamky);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    EXPECT_TRUE(poznamky);
    tProjekt& r = P();
    EXPECT_FALSE(r.Zmeneno());
    EXPECT_EQ(r.Vykres.AktMesic, 6);
    EXPECT_EQ(r.Vykres.Stari, 21);
    EXPECT_EQ(r.Stiny.Cas.Hodiny, 0);
    EXPECT_EQ(r.Stiny.Cas.Minuty, 0);
    EXPECT_DOUBLE_EQ(r.Vykres.OchrannaPasma.DejSirkuPasma(3), 2.25);
    EXPECT_TRUE(r.Vykres.OchrannaPasma.ZobrazitOchrannaPasma);
    EXPECT_TRUE(r.SadHodnotyObj.Zobrazit);
    EXPECT_EQ(r.Vykres.StdZnacky[4], 0);
    EXPECT_EQ(r.SeznamPrvku.Razeni, tSeznamPrvku_Nastaveni::tRazeni::srPodleSouradnic);
}

// The sky preview follows the chosen picture, and a standard symbol chosen
// from the user's library: both are in the saved file when it is opened again.
TEST_F(ProjectSettingsMainWindowTest, SkyPictureAndLibrarySymbolGoIntoTheSavedFile) {
    FakeUser().Reset();
    NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
    SetRandomSeed(0);
    UzivatelskeZnacky().clear();
    for (int16_t id : {1, 2, 3}) {
        auto z = std::make_unique<tFraktalniZnacka>();
        z->id = id;
        z->Popis = QString::fromUtf8("Borovice %1").arg(id);
        UzivatelskeZnacky().push_back(std::move(z));
    }
    P().Vykres.OblohaTyp = 0;
    P().Vykres.OblohaNebe = 0;
    P().SetZmeneno(false);

    ASSERT_TRUE(Spust<TNastaveniForm>("aNastaveniProjektu", [this](TNastaveniForm& d) {
        // not loaded until it is asked for: the sky is one colour
        EXPECT_TRUE(d.xOblohaNebePreview->pixmap().isNull());
        d.Stranky->setCurrentWidget(d.pg3D);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8("Nastavení oblohy a země...")) b->click();
        EXPECT_EQ(d.Stranky->currentWidget(), d.pgObloha);
        // a click on "zobrazit snímek oblohy:" shows picture 1
        QTest::mouseClick(d.eOblohaTyp1, Qt::LeftButton, {}, QPoint(6, d.eOblohaTyp1->height() / 2));
        ASSERT_TRUE(d.eOblohaTyp1->isChecked());
        const QImage prvni = d.xOblohaNebePreview->pixmap().toImage();
        ASSERT_FALSE(prvni.isNull());
        EXPECT_EQ(prvni.size(), d.xOblohaNebePreview->size());
        // a sky: bluer than red at the top of a clear picture
        const QColor nahore = prvni.pixelColor(prvni.width() / 2, 2);
        EXPECT_GT(nahore.blue(), nahore.red() + 40) << nahore.name().toStdString();

        // the chooser picks picture 5; the preview changes with it
        bool videno = false;
        PriModalnimDialogu<TOblohaVyberForm>(
            O(),
            [](TOblohaVyberForm& v) {
                EXPECT_EQ(v.grObloha->Vybrane, 0);
                v.grObloha->Vybrane = 4;
                v.aOKExecute();
            },
            videno);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8("Vybrat snímek oblohy...")) b->click();
        EXPECT_TRUE(videno);
        EXPECT_EQ(d.xOblohaNebe->currentIndex(), 4);
        const QImage pata = d.xOblohaNebePreview->pixmap().toImage();
        EXPECT_NE(pata, prvni);
        // the drop-down too
        d.xOblohaNebe->setCurrentIndex(9);
        Q_EMIT d.xOblohaNebe->activated(9);
        EXPECT_NE(d.xOblohaNebePreview->pixmap().toImage(), pata);
        UlozSnimek(d, "nastaveni_projektu_obloha.png");
        d.xOblohaNebe->setCurrentIndex(4);
        Q_EMIT d.xOblohaNebe->activated(4);
        EXPECT_EQ(d.xOblohaNebePreview->pixmap().toImage(), pata);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "&OK") b->click();
    }));
    EXPECT_TRUE(P().Zmeneno());
    EXPECT_EQ(P().Vykres.OblohaTyp, 1);
    EXPECT_EQ(P().Vykres.OblohaNebe, 4);

    // reopened with a sky picture: the sky page loads its preview when shown
    ASSERT_TRUE(Spust<TNastaveniForm>("aNastaveniProjektu", [](TNastaveniForm& d) {
        EXPECT_TRUE(d.xOblohaNebePreview->pixmap().isNull());
        d.Stranky->setCurrentWidget(d.pgObloha);
        EXPECT_FALSE(d.xOblohaNebePreview->pixmap().isNull());
        d.reject();
    }));

    // a standard symbol from the library
    ASSERT_TRUE(Spust<TZnackyStandardniForm>("aStdZnacky", [this](TZnackyStandardniForm& d) {
        bool videno = false;
        PriModalnimDialogu<TZnackyForm>(
            O(),
            [](TZnackyForm& k) {
                EXPECT_TRUE(k.aPouzit->isVisible());
                QTest::mouseClick(k.Grid, Qt::LeftButton, {}, k.Grid->Bunka(1).center());
                EXPECT_EQ(k.ePopis->text(), QString::fromUtf8("Borovice 2"));
                UlozSnimek(k, "uzivatelske_znacky_vyber.png");
                k.aPouzit->trigger();
            },
            videno);
        QTest::mouseClick(d.Nahled[5], Qt::LeftButton);
        EXPECT_TRUE(videno);
        EXPECT_EQ(d.Prac[5], 2);
        UlozSnimek(d, "standardni_znacky_vybrana.png");
        d.aOkExecute();
    }));
    EXPECT_EQ(P().Vykres.StdZnacky[5], 2);

    // the library from the Data menu, not in choose mode
    ASSERT_TRUE(Spust<TZnackyForm>("aUzivatelskeZnacky", [](TZnackyForm& k) {
        EXPECT_FALSE(k.aPouzit->isVisible());
        k.aZavrit->trigger();
    }));
    EXPECT_TRUE(FakeUser().fNotices.isEmpty()) << FakeUser().fNotices.join('|').toStdString();

    const QString soubor = Slozky().Projekty + "obloha.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    EXPECT_EQ(P().Vykres.OblohaTyp, 1);
    EXPECT_EQ(P().Vykres.OblohaNebe, 4);
    EXPECT_EQ(P().Vykres.StdZnacky[5], 2);
    UzivatelskeZnacky().clear();
    NastaveniTextur().SlozkaTextur.clear();
}

// The grid dialog took a step or origin of any size, which the project's
// reader takes for no grid (step 0) or for the origin: a grid of step 1e308
// was gone at the next opening, its step 0 and the grid off.
TEST_F(ProjectSettingsMainWindowTest, TheGridDialogRefusesAStepOrOriginTheFileCannotHold) {
    FakeUser().Reset();
    P().SetZmeneno(false);
    for (QLineEdit* TRastrForm::*pole : {&TRastrForm::eVelikost, &TRastrForm::ePlusX, &TRastrForm::ePlusY}) {
        FakeUser().Reset();
        ASSERT_TRUE(Spust<TRastrForm>("aRastr", [pole](TRastrForm& d) {
            SCOPED_TRACE(qPrintable((d.*pole)->objectName()));
            (d.*pole)->setText("1e308");
            d.btnOk->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), d.*pole);
            d.reject();
        }));
        ASSERT_EQ(FakeUser().fErrors.size(), 1);
        EXPECT_TRUE(FakeUser().fErrors[0].contains(QString::fromUtf8("mimo povolený rozsah")));
        EXPECT_FALSE(P().Zmeneno());
    }
}

// A project whose grid was shown did not open: the plan window, shown before
// it had a scale, made the grid step grow for ever.
TEST_F(ProjectSettingsMainWindowTest, AProjectWithItsGridShownOpensWithTheGrid) {
    FakeUser().Reset();
    ASSERT_TRUE(Spust<TRastrForm>("aRastr", [](TRastrForm& d) {
        d.Zobr[3]->setChecked(true);
        d.eVelikost->setText("2.5");
        d.ePlusX->setText("-1e9");
        d.ePlusY->setText("7");
        d.btnOk->click();
    }));
    EXPECT_TRUE(FakeUser().fErrors.empty());
    EXPECT_TRUE(P().Zmeneno());
    const QString soubor = Slozky().Projekty + "rastr.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    EXPECT_EQ(P().Rastr.Zobr, 3);
    EXPECT_EQ(P().Rastr.Velikost, 2.5);
    EXPECT_EQ(P().Rastr.PlusX, -1e9);
    EXPECT_EQ(P().Rastr.PlusY, 7);
}

}  // namespace
