// The vector symbol editor: a circle is pressed at its centre and dragged
// to its radius, a line gets its vertices by clicks; a right click ends
// the element being edited; OK writes the elements back to the symbol;
// Storno without a change asks nothing, after one it asks and No keeps the
// window open; degenerate elements are removed and counted. A new vector
// symbol drawn from the library window chosen by the plant symbol frame
// becomes the tree's symbol and draws its circle.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "core/ui/colour_swatch.h"
#include "elements/plants/symbol_library.h"
#include "elements/plants/ui/plant_symbol_frame.h"
#include "elements/plants/ui/symbol_library_window.h"
#include "elements/plants/ui/vector_symbol_editor.h"
#include "platform/settings_store.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/user_symbols_fixture.h"
#include "support/recording_target.h"

namespace {

void TahniVEditoru(TZnackaNormForm& f, double x1, double y1, double x2, double y2) {
    f.SpoctiMeritko();
    const QPoint od = f.NaPixel(x1, y1), kam = f.NaPixel(x2, y2);
    QTest::mousePress(f.Nahled, Qt::LeftButton, {}, od);
    QTest::mouseMove(f.Nahled, od + QPoint(3, 3));
    QTest::mouseMove(f.Nahled, kam);
    QTest::mouseRelease(f.Nahled, Qt::LeftButton, {}, kam);
}

void KlikVEditoru(TZnackaNormForm& f, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    f.SpoctiMeritko();
    QTest::mouseClick(f.Nahled, b, {}, f.NaPixel(x, y));
}

/// A circle of radius 0.3 round (0.4, 0.2) and a two-vertex line.
void NakresliKruzniciACaru(TZnackaNormForm& f) {
    f.eNovyElement->setCurrentIndex(0);
    TahniVEditoru(f, 0.4, 0.2, 0.7, 0.2);
    EXPECT_NE(f.AktElem, nullptr);  // still the element being edited
    KlikVEditoru(f, -0.9, 0.9, Qt::RightButton);
    EXPECT_EQ(f.AktElem, nullptr);
    f.eNovyElement->setCurrentIndex(1);
    KlikVEditoru(f, -0.5, -0.5);
    KlikVEditoru(f, -0.1, -0.7);
    f.aPotvrditExecute();
}

void UkazEditorZnacky(TZnackaNormForm& f, tNormalniZnacka& z) {
    f.Nastav(&z);
    f.resize(900, 640);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
}

using VectorSymbolEditorTest = UserSymbolsFixture;

}  // namespace

TEST_F(VectorSymbolEditorTest, ACircleAndALineAreDrawnWithTheMouseAndOkWritesThem) {
    tNormalniZnacka z;
    TZnackaNormForm f;
    UkazEditorZnacky(f, z);
    if (HasFatalFailure()) return;
    NakresliKruzniciACaru(f);
    ASSERT_EQ(f.Elem.size(), 2u);
    EXPECT_EQ(f.Elem[0]->TypElementu(), tTypElementu::ElemKruznice);
    EXPECT_EQ(f.Elem[1]->TypElementu(), tTypElementu::ElemCara);
    int32_t bod = 0;
    // the circle passes through the point it was dragged to
    EXPECT_LT(f.Elem[0]->DejVzdalenostSqr(0.7, 0.2, false, bod), 1e-3);
    EXPECT_LT(f.Elem[0]->DejVzdalenostSqr(0.4, 0.5, false, bod), 1e-3);
    EXPECT_LT(f.Elem[1]->DejVzdalenostSqr(-0.3, -0.6, false, bod), 1e-3);
    EXPECT_EQ(f.eElementy->topLevelItemCount(), 2);
    EXPECT_EQ(f.eElementy->topLevelItem(0)->text(0), f.Elem[1]->DejNazevElementu());  // the topmost first
    EXPECT_TRUE(z.Elementy.empty());  // nothing written before OK
    UlozSnimek(f, QStringLiteral("vector_symbol_editor.png"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(z.Elementy.size(), 2u);
    EXPECT_EQ(z.Elementy[0]->TypElementu(), tTypElementu::ElemKruznice);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
}

TEST_F(VectorSymbolEditorTest, StornoAsksOnlyAfterAChangeAndNoKeepsTheWindowOpen) {
    tNormalniZnacka z;
    {
        TZnackaNormForm f;
        f.Nastav(&z);
        f.show();
        QTest::mouseClick(f.btnStorno, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    }
    TZnackaNormForm f;
    UkazEditorZnacky(f, z);
    if (HasFatalFailure()) return;
    f.eNovyElement->setCurrentIndex(0);
    TahniVEditoru(f, 0.4, 0.2, 0.7, 0.2);
    FakeUser().fAnswers = {0, -1, 1};
    QTest::keyClick(&f, Qt::Key_Escape);  // first ends the editing of the circle
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);  // No
    EXPECT_TRUE(f.isVisible());
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);  // Cancel
    EXPECT_TRUE(f.isVisible());
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);  // Yes
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(FakeUser().fQuestions.size(), 3);
    EXPECT_EQ(FakeUser().fQuestions[0], QString::fromUtf8("Značka byla změněna, opravdu chcete změny stornovat?"));
    EXPECT_TRUE(z.Elementy.empty());
}

TEST_F(VectorSymbolEditorTest, InvisibleElementsAreRemovedAndCounted) {
    tNormalniZnacka z;
    TZnackaNormForm f;
    UkazEditorZnacky(f, z);
    if (HasFatalFailure()) return;
    f.aOdstranitNeviditelneExecute();
    EXPECT_EQ(FakeUser().fWarnings.value(0), QString::fromUtf8("Značka žádné neviditelné prvky neobsahuje."));
    NakresliKruzniciACaru(f);
    // a circle of no radius: pressed and released on the spot
    f.eNovyElement->setCurrentIndex(0);
    f.ePrichytavatKPrvkum->setChecked(false);
    KlikVEditoru(f, 0.9, -0.9);
    f.aPotvrditExecute();
    ASSERT_EQ(f.Elem.size(), 3u);
    f.aOdstranitNeviditelneExecute();
    EXPECT_EQ(f.Elem.size(), 2u);
    EXPECT_EQ(FakeUser().fWarnings.value(1), QString::fromUtf8("Počet odstraněných neviditelných prvků: 1"));
}

TEST_F(VectorSymbolEditorTest, ANewVectorSymbolFromTheLibraryBecomesTheTreesSymbol) {
    TZnackaRostlinyFrame ramec;
    bool knihovna = false, typ = false, popis = false, editor = false;
    QObject vlastnik;
    PriModalnimDialogu<TZnackyForm>(
        vlastnik,
        [&](TZnackyForm& d) {
            PriModalnimDialogu<TZnackaVyberTypuForm>(
                vlastnik, [](TZnackaVyberTypuForm& t) { t.btnOk->click(); }, typ);
            PriModalnimDialogu<TZnackaPopisForm>(
                vlastnik,
                [](TZnackaPopisForm& p) {
                    p.eNazev->setText(QString::fromUtf8("Kruh s čárou"));
                    p.btnOk->click();
                },
                popis);
            PriModalnimDialogu<TZnackaNormForm>(
                vlastnik,
                [](TZnackaNormForm& e) {
                    e.resize(900, 640);
                    NakresliKruzniciACaru(e);
                    e.btnOk->click();
                },
                editor);
            d.aPridat->trigger();
            d.aPouzit->trigger();
        },
        knihovna);
    ramec.aVybrat->trigger();
    ASSERT_TRUE(knihovna && typ && popis && editor);
    ASSERT_EQ(UzivatelskeZnacky().size(), 1u);
    tZnacka* nova = UzivatelskeZnacky()[0].get();
    EXPECT_EQ(nova->Popis, QString::fromUtf8("Kruh s čárou"));
    EXPECT_TRUE(UzivatelskeZnacky().fZmenen);
    EXPECT_EQ(ramec.AktZnacka, nova->id);
    // the symbol draws its circle at the plant's scale
    auto* n = dynamic_cast<tNormalniZnacka*>(nova);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->Elementy.size(), 2u);
    tRecordingTarget<> t;
    t.cv.fCalls.clear();
    n->Zobraz(t.kde, 0, 0, 2.0, true, true, nullptr, true, 0);
    EXPECT_FALSE(t.cv.fCalls.isEmpty());
}

TEST_F(VectorSymbolEditorTest, ARowDroppedOnAnotherMovesItsElementAndTheElementDialogSetsColours) {
    tNormalniZnacka z;
    TZnackaNormForm f;
    UkazEditorZnacky(f, z);
    if (HasFatalFailure()) return;
    NakresliKruzniciACaru(f);  // list: circle, line; rows: line, circle
    f.eNovyElement->setCurrentIndex(0);
    TahniVEditoru(f, -0.4, 0.5, -0.2, 0.5);
    f.aPotvrditExecute();
    ASSERT_EQ(f.Elem.size(), 3u);
    tElementObecny* kruh1 = f.Elem[0].get();
    tElementObecny* cara = f.Elem[1].get();
    tElementObecny* kruh2 = f.Elem[2].get();
    // row 0 (the second circle) dragged down onto row 2 (the first circle), dropped below it
    f.PresunPrvek(0, 2, false);
    EXPECT_EQ(f.Elem[0].get(), kruh2);
    EXPECT_EQ(f.Elem[1].get(), kruh1);
    // dragged down and dropped above the target row: one place later in the list
    f.PresunPrvek(0, 2, true);  // row 0 is the line now, row 2 the second circle
    EXPECT_EQ(f.Elem[0].get(), kruh2);
    EXPECT_EQ(f.Elem[1].get(), cara);
    EXPECT_EQ(f.Elem[2].get(), kruh1);
    // the element dialog of the element being edited
    f.eElementy->setCurrentItem(f.eElementy->topLevelItem(0));
    QTest::mouseClick(f.eElementy->viewport(), Qt::LeftButton, {},
                      f.eElementy->visualItemRect(f.eElementy->topLevelItem(0)).center());
    ASSERT_EQ(f.AktElem, kruh1);
    bool videno = false;
    PriModalnimDialogu<TZnackaNormPrvekForm>(
        f,
        [](TZnackaNormPrvekForm& d) {
            d.eBarvaCary->SetBarvaBgra(0xFF0000FFu);  // choosing a colour picks "vždy použít"
            EXPECT_TRUE(d.xCaraVlastni->isChecked());
            d.xSrafovat->setChecked(true);
            d.btnOk->click();
        },
        videno);
    f.aNastavitCaruASrafovaniExecute();
    EXPECT_TRUE(videno);
    EXPECT_EQ(kruh1->CaraBarva, 0xFF0000FFu);
    EXPECT_EQ(kruh1->Srafovat, 1);
    EXPECT_EQ(kruh1->SrafovaniBarva, 0u);
    UlozSnimek(f, QStringLiteral("vector_symbol_editor_list.png"));
}

TEST_F(VectorSymbolEditorTest, TheZoomSetsTheCrownCirclesRadiusAndTheMiddleButtonPans) {
    tNormalniZnacka z;
    TZnackaNormForm f;
    UkazEditorZnacky(f, z);
    if (HasFatalFailure()) return;
    const double polovina = (std::min(f.Nahled->width(), f.Nahled->height()) - 10) / 2.0;
    for (auto [zoom, nasobek] : {std::pair(1000, 1.0), std::pair(100, 0.1), std::pair(10000, 10.0)}) {
        f.Zoom->setValue(zoom);
        f.SpoctiMeritko();
        EXPECT_NEAR(f.AktKoef, polovina * nasobek, 1e-9) << zoom;
    }
    f.Zoom->setValue(800);
    f.SpoctiMeritko();
    // the symbol point under the middle button stays under the mouse
    const QPoint od = f.NaPixel(0.3, 0.2), kam = od + QPoint(60, -40);
    QTest::mousePress(f.Nahled, Qt::MiddleButton, {}, od);
    QTest::mouseMove(f.Nahled, od + QPoint(10, 0));
    QTest::mouseMove(f.Nahled, kam);
    QTest::mouseRelease(f.Nahled, Qt::MiddleButton, {}, kam);
    f.SpoctiMeritko();
    double x = 0, y = 0;
    f.NaZnacku(kam, x, y);
    EXPECT_NEAR(x, 0.3, 0.01);
    EXPECT_NEAR(y, 0.2, 0.01);
    EXPECT_NE(f.eScrHor->value(), 0);
    EXPECT_TRUE(f.Elem.empty());  // panning draws nothing
}
