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

#include "core/number_format.h"
#include "planview/ui/drawing_settings_dialog.h"
#include "planview/ui/element_list_dialog.h"
#include "planview/ui/project_dialogs.h"
#include "planview/ui/project_display_dialogs.h"
#include "shell/config.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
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

}  // namespace
