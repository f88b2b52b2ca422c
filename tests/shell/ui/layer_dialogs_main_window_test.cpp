// The layer dialogs from the real main window: a change in the layer
// manager marks the project modified although the manager has no OK; a
// layer deleted with its elements moved is one undo step that undo takes
// back whole; the search ignores diacritics and case; the bulk commands
// leave asleep layers alone; choosing a layer moves the selection into it;
// the selection by kind takes the checked layers only; the category styles
// dialog keeps the project's scheme on Cancel.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTest>
#include <QTreeWidget>

#include "document/layers.h"
#include "document/project_undo.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_manager_window.h"
#include "planview/ui/layer_checklist.h"
#include "document/ui/layer_dialogs.h"
#include "planview/ui/line_dialogs.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

// Runs the layer dialogs against a live main window. Priprav gives the window tests the same small
// project; each test then either triggers a main window action or calls a dialog's methods
// directly, and reads the result back from the project. A modal dialog blocks inside trigger() or
// click(), so its callback is registered with PriModalnimDialogu beforehand, and the flag passed
// along shows afterwards that the dialog really came up. The line dialog's own test needs no
// window and works on bare line values.
class LayerDialogsMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    /// Layers "Základní vrstva", "Stromy", "Keře" (asleep, hidden), "Čísla"; a circle in each of the first three.
    void Priprav() {
        PrazdnyPlan();
        while (P().Vrstvy.Count() > 1) P().Vrstvy.Delete(P().Vrstvy.Count() - 1);
        // One layer is left at this point, so the new ones get the indices 1, 2 and 3.
        for (const char* n : {"Stromy", "Keře", "Čísla"}) P().Vrstvy.AddNew()->Nazev = QString::fromUtf8(n);
        P().Vrstvy[2]->Uspana = true;
        P().Vrstvy[2]->Vis = false;
        // The circles stand at x = 0, 10 and 20 on layers 0, 1 and 2. Layer 3 stays empty, which
        // the expected results below count on.
        for (int v = 0; v < 3; ++v) Kruh(v * 10, 0, 1, v);
        P().fPracovniVrstva = 3;
        // Cleared after the set-up changes, because the tests read this flag to see whether a
        // dialog changed the project.
        P().SetZmeneno(false);
        Obnov();
    }
    // The layer index of each element in project order, {0, 1, 2} right after Priprav, so one
    // comparison covers all moves and renumbering.
    std::vector<int> Vrstvy() {
        std::vector<int> r;
        for (tObjektQv* p : P().VsechnyPrvky) r.push_back(p->Vrstva);
        return r;
    }
};

TEST_F(LayerDialogsMainWindowTest, AChangeInTheManagerMarksTheProjectModifiedAndZavritEndsIt) {
    Priprav();
    bool videno = false;
    PriModalnimDialogu<TVrstvyForm>(
        O(),
        [](TVrstvyForm& d) {
            EXPECT_EQ(d.windowTitle(), "Definice vrstev");
            EXPECT_FALSE(d.bOK->isVisible());
            EXPECT_EQ(d.bStorno->text(), QString::fromUtf8("Zavřít"));
        EXPECT_TRUE(d.bStorno->isEnabled());
            d.VyberVrstvu(1);
            // Layer 1 starts visible, so the action hides it. The change must survive the close
            // through bStorno, which here does not take anything back.
            d.aZobrazit->trigger();
            UlozSnimek(d, "vrstvy.png");
            d.bStorno->click();
        },
        videno);
    A("aVrstvy")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_FALSE(P().Vrstvy[1]->Vis);
    EXPECT_TRUE(P().Zmeneno());

    // Opening and closing without a change leaves the flag alone.
    P().SetZmeneno(false);
    // Reset, or the value left from the first dialog would satisfy the check below even if the
    // second one never opened.
    videno = false;
    PriModalnimDialogu<TVrstvyForm>(
        O(), [](TVrstvyForm& d) { d.bStorno->click(); }, videno);
    A("aVrstvy")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_FALSE(P().Zmeneno());
}

TEST_F(LayerDialogsMainWindowTest, DeletingALayerWithItsElementsMovedIsOneStepThatUndoTakesBack) {
    Priprav();
    TVrstvyForm d(&O());
    d.Nastav(&P(), &V(), false, true, -1, nullptr, QString());
    // Index 0 is the layer that cannot be deleted. The message counts from 1 and therefore names
    // it "č. 1".
    d.VyberVrstvu(0);
    FakeUser().fAnswers = {1};
    d.aOdstranitExecute();
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Vrstva č. 1 nemůže být odstraněna."));

    // Drops the messages of the refused deletion, so the counts below belong to the second one
    // alone.
    FakeUser().Reset();
    FakeUser().fAnswers = {1};
    bool videno = false;
    PriModalnimDialogu<TVrstvyAkcePriMazaniForm>(
        O(),
        [](TVrstvyAkcePriMazaniForm& m) {
            EXPECT_EQ(m.eOdstranovana->text(), "Stromy");
            EXPECT_TRUE(m.xPresunout->isChecked());
            // The target is looked up by the layer index kept as item data, so the test does not
            // depend on its position in the list.
            m.eVrstvy->setCurrentIndex(m.eVrstvy->findData(3));
            m.btnOk->click();
        },
        videno);
    d.VyberVrstvu(1);
    d.aOdstranitExecute();
    ASSERT_TRUE(videno);
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].startsWith(
        QString::fromUtf8("Opravdu chcete odstranit vrstvu č. 2 (Stromy)? Počet prvků v této vrstvě: 1")));
    EXPECT_EQ(P().Vrstvy.Count(), 3);
    // The circle of layer 1 first goes to layer 3; removing index 1 then shifts the higher indices
    // down by one, 3 to 2 and 2 to 1, which turns {0, 1, 2} into {0, 2, 1}.
    EXPECT_EQ(Vrstvy(), (std::vector<int>{0, 2, 1}));  // moved into "Čísla", now number 3; "Keře" now 2
    // The working layer shifts in the same way, from 3 to 2, and is still "Čísla".
    EXPECT_EQ(P().PracovniVrstva(), 2);
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_TRUE(d.MaPrekreslit);
    d.reject();

    // A disabled QAction ignores trigger(), so the menu state is brought up to date before undo,
    // and again before redo.
    O().UpravMenu();
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(P().Vrstvy.Count(), 4);
    EXPECT_EQ(P().Vrstvy[1]->Nazev, "Stromy");
    // Undo has to restore the layer numbers of the elements and the working layer too, not just
    // put the layer back in the list.
    EXPECT_EQ(Vrstvy(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(P().PracovniVrstva(), 3);
    O().UpravMenu();
    A("aRedo")->trigger();
    Obnov();
    EXPECT_EQ(P().Vrstvy.Count(), 3);
    EXPECT_EQ(Vrstvy(), (std::vector<int>{0, 2, 1}));
}

TEST_F(LayerDialogsMainWindowTest, SearchBulkCommandsSortingAndTheWorkingLayer) {
    Priprav();
    TVrstvyForm d(&O());
    d.Nastav(&P(), &V(), false, true, -1, nullptr, QString());
    // Setting the text is enough to run the search; the found layer becomes the selected one.
    d.eHledanyNazevVrstvy->setText("cisla");
    EXPECT_EQ(d.VybranaVrstva(), 3);
    d.eHledanyNazevVrstvy->setText("KER");
    EXPECT_EQ(d.VybranaVrstva(), 2);
    d.aHromadneExecute(true, true);
    EXPECT_FALSE(P().Vrstvy[2]->Vis);  // asleep: stays hidden
    // With false as the first argument the command locks layers: the awake layer 1 is locked, the
    // asleep layer 2 is not.
    d.aHromadneExecute(false, true);
    EXPECT_TRUE(P().Vrstvy[1]->Zamcena);
    EXPECT_FALSE(P().Vrstvy[2]->Zamcena);
    FakeUser().fAnswers = {1};
    d.aSeraditAbecedneExecute(false);
    // Awake by name (Czech order), the asleep one last; positions 0, 1, 2, ...
    EXPECT_EQ(d.Radek(0)[0], QString::fromUtf8("Čísla"));
    EXPECT_EQ(d.Radek(3)[0], QString::fromUtf8("Keře"));
    // Column 5 shows the layer number counted from 1, hence the minus one. If row 0 reads 4,
    // Vrstvy[3]->Poradi must be 0.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(P().Vrstvy[d.Radek(r)[5].toInt() - 1]->Poradi, r);
    // The visibility of a print layout: one without its own set is refused
    // with a warning, one with it sets every layer.
    auto* bezVlastni = new tRozvrzeniTisku(&P());
    bezVlastni->Nazev = QStringLiteral("Celkový");
    bezVlastni->SetIdPrvku(P().Rozvrzeni.DejVolneIdPrvku());
    P().Rozvrzeni.Add(bezVlastni, true);
    auto* sVlastni = new tRozvrzeniTisku(&P());
    sVlastni->Nazev = QStringLiteral("Osazovací");
    sVlastni->Poradi = 1;
    sVlastni->SetIdPrvku(P().Rozvrzeni.DejVolneIdPrvku());
    sVlastni->ViditelneVrstvyPouzit = true;
    // The set hides layer 1 and shows the rest, the opposite of the present state of layers 1 and
    // 2, so applying it is visible on both.
    for (int v = 0; v < 4; ++v) sVlastni->ViditelneVrstvy.NastavViditelnost(v, v != 1);
    P().Rozvrzeni.Add(sVlastni, true);
    // Registers a fresh callback for each call, then picks the given row: 0 is the layout without
    // its own set, 1 the one with it.
    const auto vyberRozvrzeni = [&](int radek) {
        bool videnoRozvrzeni = false;
        PriModalnimDialogu<TRozvrzeniForm>(
            d,
            [radek](TRozvrzeniForm& f) {
                f.grRozvrzeni->selectRow(radek);
                f.aOK->trigger();
            },
            videnoRozvrzeni);
        d.aZobrazeniPodleRozvrzeni->trigger();
        EXPECT_TRUE(videnoRozvrzeni);
    };
    FakeUser().fNotices.clear();
    FakeUser().fWarnings.clear();
    vyberRozvrzeni(0);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("nemá nastaveno, které vrstvy")));
    // The refused layout must leave the visibility as it was.
    EXPECT_TRUE(P().Vrstvy[1]->Vis);
    vyberRozvrzeni(1);
    EXPECT_TRUE(FakeUser().fNotices.empty());
    // The rows keep their sorted order after the visibility was changed.
    EXPECT_EQ(d.Radek(0)[0], QString::fromUtf8("Čísla"));
    EXPECT_TRUE(P().Vrstvy[0]->Vis);
    EXPECT_FALSE(P().Vrstvy[1]->Vis);
    // Unlike the bulk command, a layout's set also applies to the asleep layer.
    EXPECT_TRUE(P().Vrstvy[2]->Vis);
    EXPECT_TRUE(P().Vrstvy[3]->Vis);
    P().Rozvrzeni.FreeObjectsAndClear();
    // Closing while the working layer is hidden leaves no working layer.
    P().Vrstvy[3]->Vis = false;
    d.aZavritExecute();
    EXPECT_EQ(P().PracovniVrstva(), -1);
}

TEST_F(LayerDialogsMainWindowTest, ChoosingALayerMovesTheSelectionIntoIt) {
    Priprav();
    // With an element selected, the action opens the same form for choosing a layer, with a
    // different title and an OK button to confirm.
    P().Select(P().VsechnyPrvky[0], &V(), true);
    bool videno = false;
    PriModalnimDialogu<TVrstvyForm>(
        O(),
        [](TVrstvyForm& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Výběr vrstvy"));
            EXPECT_EQ(d.VybranaVrstva(), 0);  // the selection's layer
            d.VyberVrstvu(3);
            d.bOK->click();
        },
        videno);
    A("aVrstva")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(P().VsechnyPrvky[0]->Vrstva, 3);
}

TEST_F(LayerDialogsMainWindowTest, SelectionByKindTakesTheCheckedLayersOnly) {
    Priprav();
    bool videno = false;
    PriModalnimDialogu<TVyberKategoriiPrvkuForm>(
        O(),
        [](TVyberKategoriiPrvkuForm& d) {
            // All elements are circles, so the list offers one kind, and OK waits until it is
            // selected.
            ASSERT_EQ(d.eSeznam->count(), 1);
            EXPECT_FALSE(d.bOK->isEnabled());
            d.eSeznam->item(0)->setSelected(true);
            EXPECT_TRUE(d.bOK->isEnabled());
            // The hidden layer cannot be checked; "Vybrat vše" leaves it so.
            d.frVrstvy->aVybratNic->trigger();
            // Unchecking everything first proves that this action does the checking; layer 2 is
            // hidden and stays out.
            d.frVrstvy->aVybratVse->trigger();
            EXPECT_EQ(d.frVrstvy->DejVybraneVrstvy(), (std::vector<int>{0, 1, 3}));
            // Leaves layers 1 and 3 checked.
            d.frVrstvy->Polozka(0)->setCheckState(0, Qt::Unchecked);
            // typing searches the names anywhere in them, whatever the case
            d.frVrstvy->vstVrstvy->setFocus();
            for (const QChar z : QString::fromUtf8("ŘE")) {
                // The key code is 0 and only the text is filled in, so the search has to work from
                // the text. "ŘE" matches inside "Keře", the layer at index 2.
                QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
                QApplication::sendEvent(d.frVrstvy->vstVrstvy, &k);
            }
            EXPECT_TRUE(d.frVrstvy->pHledani->isVisible());
            EXPECT_EQ(d.frVrstvy->eHledani->text(), QString::fromUtf8("ŘE"));
            EXPECT_EQ(d.frVrstvy->vstVrstvy->currentItem(), d.frVrstvy->Polozka(2));
            UlozSnimek(d, "vyber_podle_kategorie.png");
            // Escape would normally reject a QDialog; while the search panel is open it may close
            // only that panel.
            QTest::keyClick(d.frVrstvy->vstVrstvy, Qt::Key_Escape);
            EXPECT_FALSE(d.frVrstvy->pHledani->isVisible());
            EXPECT_TRUE(d.isVisible());
            d.bOK->click();
        },
        videno);
    A("aVybratPodleKategorie")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    // Of the three circles, layer 0 was unchecked and layer 2 is hidden. Layer 3 is checked but
    // empty, so only the circle on layer 1 remains.
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_EQ(P().Vyber[0]->Vrstva, 1);
}

TEST_F(LayerDialogsMainWindowTest, TheCategoryStylesDialogChangesTheSchemeOnlyOnOK) {
    Priprav();
    const uint8_t puvodni = P().CaryObj.Cary[18].Tloustka;
    bool videno = false;
    PriModalnimDialogu<TKategorieForm>(
        O(),
        [](TKategorieForm& d) {
            // The edit goes into the dialog's working copy, which reaches the project's scheme
            // only through aOKExecute.
            d.Pracovni.Cary[18].Tloustka = 11;
            d.Obnov();
            UlozSnimek(d, "kategorie_prvku.png");
            d.reject();
        },
        videno);
    A("aBarvyCary")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(P().CaryObj.Cary[18].Tloustka, puvodni);
    EXPECT_FALSE(P().Zmeneno());
    videno = false;
    PriModalnimDialogu<TKategorieForm>(
        O(),
        [](TKategorieForm& d) {
            d.Pracovni.Cary[18].Tloustka = 11;
            d.aOKExecute();
        },
        videno);
    A("aBarvyCary")->trigger();
    Obnov();
    EXPECT_EQ(P().CaryObj.Cary[18].Tloustka, 11);
    EXPECT_TRUE(P().Zmeneno());
}

TEST(NastaveniCary, MixedValuesTheScaleLimitsAndObnovit) {
    tCaraBgra c;
    c.Tloustka = kTloustkaNevim;
    c.BarvaBgra = kBarvaNevim;
    c.TypCary = kTypCaryNevim;
    c.TypCaryMeritko = 0;
    TNastaveniCaryForm f;
    f.Nastav(&c, true, true, true);
    // For a mixed thickness none of the three choices may be checked, since that would claim a
    // value the lines do not share.
    EXPECT_FALSE(f.eTloustkaDleVrstvy->isChecked() || f.eTloustkaDleKategorie->isChecked() ||
                 f.eTloustkaVlastni->isChecked());
    EXPECT_EQ(f.tl100->currentIndex(), -1);
    EXPECT_FALSE(f.tloustky->isEnabled());
    // A scale of 0 is shown as an empty field.
    EXPECT_EQ(f.eTypCaryMeritko->currentText(), "");
    f.eTloustkaVlastni->click();
    EXPECT_EQ(f.CaraPracovni.Tloustka, kTloustkaVlasova);
    EXPECT_EQ(f.tl500->currentIndex(), 0);
    // The last used line type is shared between forms, so it is set here to keep the result
    // independent of earlier use.
    TNastaveniCaryForm::PosledniTypCary() = 0;
    f.eTypCaryVlastni->click();
    EXPECT_EQ(f.CaraPracovni.TypCary, kTypCaryPlna);
    f.aObnovitExecute();
    // Restores the values given to Nastav, including the mixed state.
    EXPECT_EQ(f.CaraPracovni.Tloustka, kTloustkaNevim);
    f.eTypCaryMeritko->setCurrentText("0.001");
    f.aOKExecute();
    // The scale is limited to 0.01 up to 1000000 when it is written back: 0.001 is raised to 0.01,
    // and 5000000 below is lowered to 1000000.
    EXPECT_FLOAT_EQ(c.TypCaryMeritko, 0.01f);

    tCaraBgra v;
    TNastaveniCaryForm g;
    g.Nastav(&v, false, true, false);
    EXPECT_FALSE(g.eBarvaDleVrstvy->isEnabled());
    // The form is never shown, so isVisible() would be false in any case; isHidden() tells whether
    // the label itself was hidden.
    EXPECT_FALSE(g.lTypCaryMeritkoInfo->isHidden());
    g.eTypCaryMeritko->setCurrentText("5000000");
    g.aOKExecute();
    EXPECT_FLOAT_EQ(v.TypCaryMeritko, 1000000.0f);
}

}  // namespace

namespace {

TEST_F(LayerDialogsMainWindowTest, ALayersUpravitCaruOpensTheLineDialogThroughTheMainWindow) {
    Priprav();
    TVrstvyForm d(&O());
    d.Nastav(&P(), &V(), false, true, -1, nullptr, QString());
    // the layer dialog's "Upravit čáru..." opens the line dialog on the layer's line
    TVrstvaForm v(&P(), &d);
    v.Nastav(P().Vrstvy[1]);
    bool cara = false;
    PriModalnimDialogu<TNastaveniCaryForm>(
        O(),
        [](TNastaveniCaryForm& f) {
            f.NastavBarvu(0xFF00FF00);
            f.aOKExecute();
        },
        cara);
    FakeUser().fNotices.clear();
    // The click blocks until the line dialog's callback has confirmed it.
    v.bUpravitCaru->click();
    Obnov();
    EXPECT_TRUE(cara);
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
    // The colour arrives in the layer dialog's own copy, TmpVrstva; the layer dialog itself is not
    // confirmed here.
    EXPECT_EQ(v.TmpVrstva.CaraBgra.BarvaBgra, 0xFF00FF00u);
}

}  // namespace
