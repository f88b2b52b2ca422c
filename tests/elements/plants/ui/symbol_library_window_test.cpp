// The user symbol library window: the grid follows the window's width and
// keeps the selected symbol, choose mode hands back the chosen id (and only
// in choose mode), the description dialog writes exactly the ticked uses,
// removing asks first and never lets a removed id be given again, and
// cancelling the kind choice, the description or the editor adds nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "core/random_generator.h"
#include "elements/plants/fractal_symbol.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/ui/fractal_symbol_editor.h"
#include "elements/plants/ui/plant_symbol_frame.h"
#include "elements/plants/ui/symbol_library_window.h"
#include "platform/settings_store.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/user_symbols_fixture.h"

namespace {

class SymbolLibraryWindowTest : public UserSymbolsFixture {
protected:
    static void Naplni(int aPocet) {
        SetRandomSeed(0);
        for (int i = 0; i < aPocet; ++i) {
            auto z = std::make_unique<tFraktalniZnacka>();
            z->id = int16_t(i + 1);
            z->Popis = QStringLiteral("značka %1").arg(i + 1);
            UzivatelskeZnacky().push_back(std::move(z));
        }
    }
    /// The window as wide as aSloupcu cells with the scroll bar.
    static void NastavSirku(TZnackyForm& f, int aSloupcu) {
        const int okraj = f.width() - f.Svitek->viewport()->width();
        f.resize(aSloupcu * (tMrizkaZnacek::kBunka + tMrizkaZnacek::kCara) + okraj, f.height());
        QApplication::processEvents();
        f.PrizpusobMrizku();
    }
};

TEST_F(SymbolLibraryWindowTest, GridFollowsTheWidthAndKeepsTheSelectedSymbol) {
    Naplni(17);
    TZnackyForm f;
    f.show();
    NastavSirku(f, 8);
    EXPECT_EQ(f.Grid->Sloupcu, 8);
    EXPECT_EQ(f.Grid->Radku, 3);
    // symbol 13 (index 12): row 1, column 4
    QTest::mouseClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(12).center());
    EXPECT_EQ(f.Grid->VybranyIndex(), 12);
    EXPECT_EQ(f.ePopis->text(), QStringLiteral("značka 13"));
    NastavSirku(f, 9);
    EXPECT_EQ(f.Grid->Sloupcu, 9);
    EXPECT_EQ(f.Grid->Radku, 2);
    EXPECT_EQ(f.Grid->VybranyIndex(), 12);
    // a click beyond the last symbol selects nothing new
    QTest::mouseClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(17).center());
    EXPECT_EQ(f.Grid->VybranyIndex(), 12);
    // not in choose mode: "Použít" is not offered
    EXPECT_FALSE(f.aPouzit->isVisible());
    EXPECT_TRUE(f.aUpravit->isEnabled());
    UlozSnimek(f, "uzivatelske_znacky.png");
    f.hide();
}

TEST_F(SymbolLibraryWindowTest, ChooseModePreselectsAndReturnsTheChosenId) {
    Naplni(5);
    UzivatelskeZnacky()[3]->id = 40;
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TZnackyForm>(
        vlastnik,
        [](TZnackyForm& d) {
            EXPECT_EQ(d.Grid->VybranyIndex(), 3);  // the preselected symbol
            EXPECT_TRUE(d.aPouzit->isEnabled());
            QTest::mouseDClick(d.Grid, Qt::LeftButton, {}, d.Grid->Bunka(1).center());
        },
        videno);
    int16_t id = 40;
    EXPECT_TRUE(VyberUzivatelskouZnacku(nullptr, id));
    EXPECT_TRUE(videno);
    EXPECT_EQ(id, 2);

    // Cancel keeps the id
    PriModalnimDialogu<TZnackyForm>(
        vlastnik, [](TZnackyForm& d) { d.aZavrit->trigger(); }, videno);
    EXPECT_FALSE(VyberUzivatelskouZnacku(nullptr, id));
    EXPECT_EQ(id, 2);
}

TEST_F(SymbolLibraryWindowTest, PlantSymbolFrameChoosesFromTheLibrary) {
    Naplni(3);
    TZnackaRostlinyFrame f;
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TZnackyForm>(
        vlastnik,
        [](TZnackyForm& d) {
            QTest::mouseClick(d.Grid, Qt::LeftButton, {}, d.Grid->Bunka(2).center());
            d.aPouzit->trigger();
        },
        videno);
    f.aVybrat->trigger();
    EXPECT_TRUE(videno);
    EXPECT_EQ(f.AktZnacka, 3);
}

TEST_F(SymbolLibraryWindowTest, DescriptionWritesExactlyTheTickedUses) {
    tFraktalniZnacka z;
    z.VhodnaPro = tVhodnaPro::Vse | 0x100;  // a bit the dialog does not show
    z.Popis = QStringLiteral("starý");
    TZnackaPopisForm d;
    d.NASTAV(&z);
    EXPECT_TRUE(d.xPopinave->isChecked());
    d.eNazev->setText(QString::fromUtf8("Habr"));
    d.xJehlicnany->setChecked(false);
    d.xPopinave->setChecked(false);
    d.xZobrazitStred->setChecked(true);
    d.show();
    UlozSnimek(d, "popis_znacky.png");
    d.btnOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(z.Popis, QString::fromUtf8("Habr"));
    EXPECT_EQ(z.VhodnaPro, tVhodnaPro::Listnace | tVhodnaPro::Stromy | tVhodnaPro::Kere);
    EXPECT_TRUE(z.ZobrazitStred);
}

TEST_F(SymbolLibraryWindowTest, RemovingAsksAndTheIdIsNeverGivenAgain) {
    Naplni(4);
    TZnackyForm f;
    f.show();
    NastavSirku(f, 4);
    QTest::mouseClick(f.Grid, Qt::LeftButton, {}, f.Grid->Bunka(3).center());
    FakeUser().fAnswers = {-1};  // Cancel keeps it
    f.aOdstranit->trigger();
    EXPECT_EQ(UzivatelskeZnacky().size(), 4u);
    EXPECT_FALSE(UzivatelskeZnacky().fZmenen);
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(QStringLiteral("značka 4")));
    FakeUser().fAnswers = {1};
    f.aOdstranit->trigger();
    ASSERT_EQ(UzivatelskeZnacky().size(), 3u);
    EXPECT_TRUE(UzivatelskeZnacky().fZmenen);
    EXPECT_TRUE(f.ProvedenaZmena);
    // the selection moves to the last symbol left
    EXPECT_EQ(f.Grid->VybranyIndex(), 2);
    // plants that used id 4 must not meet another symbol under it, not even after a restart
    EXPECT_EQ(UzivatelskeZnacky().DejNoveID(), 5);
    tZnacky jina;
    EXPECT_EQ(jina.DejNoveID(), 5);
    UzivatelskeZnacky().PridejNovou(std::make_unique<tFraktalniZnacka>());
    EXPECT_EQ(UzivatelskeZnacky().back()->id, 5);
    EXPECT_EQ(UzivatelskeZnacky().DejNoveID(), 6);
    f.hide();
}

TEST_F(SymbolLibraryWindowTest, CancellingTheKindChoiceTheDescriptionOrTheEditorAddsNothing) {
    Naplni(1);
    TZnackyForm f;
    bool videno = false, popis = false, editor = false;
    PriModalnimDialogu<TZnackaVyberTypuForm>(
        f,
        [](TZnackaVyberTypuForm& d) {
            EXPECT_TRUE(d.xNormalni->isChecked());
            UlozSnimek(d, "vyber_typu_znacky.png");
            d.xFraktalni->setChecked(true);
            d.btnOk->click();
        },
        videno);
    PriModalnimDialogu<TZnackaPopisForm>(f, [](TZnackaPopisForm& d) { d.btnOk->click(); }, popis);
    PriModalnimDialogu<TZnackaFraktForm>(f, [](TZnackaFraktForm& d) { d.btnStorno->click(); }, editor);
    f.aPridat->trigger();
    EXPECT_TRUE(videno && popis && editor);
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
    EXPECT_EQ(UzivatelskeZnacky().size(), 1u);
    EXPECT_FALSE(UzivatelskeZnacky().fZmenen);
    // the description cancelled: no editor
    editor = false;
    PriModalnimDialogu<TZnackaVyberTypuForm>(f, [](TZnackaVyberTypuForm& d) { d.btnOk->click(); }, videno);
    PriModalnimDialogu<TZnackaPopisForm>(f, [](TZnackaPopisForm& d) { d.reject(); }, popis);
    f.aPridat->trigger();
    EXPECT_EQ(UzivatelskeZnacky().size(), 1u);
    // cancelling the kind choice: nothing at all
    PriModalnimDialogu<TZnackaVyberTypuForm>(
        f, [](TZnackaVyberTypuForm& d) { d.reject(); }, videno);
    f.aPridat->trigger();
    EXPECT_TRUE(FakeUser().fNotices.isEmpty());
    EXPECT_EQ(UzivatelskeZnacky().size(), 1u);
}

}  // namespace
