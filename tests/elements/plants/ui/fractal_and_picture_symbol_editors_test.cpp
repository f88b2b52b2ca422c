// The fractal symbol editor: a slider change reaches the working copy and
// the preview, "Jiná varianta" draws another variant of the same
// parameters, "Navrhnout" sets every slider inside its range, OK writes the
// symbol and Storno right after opening asks nothing, after a change it
// asks. The picture symbol editor: OK stays disabled until a picture is
// taken; a transparent PNG goes into the symbols folder; the radius handle
// dragged to the edge of a square picture gives 0.5 and the centre handle
// moves the centre; OK writes file, centre, radius and turning.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/random_generator.h"
#include "core/stream.h"
#include "elements/plants/symbol_services.h"
#include "elements/plants/ui/fractal_symbol_editor.h"
#include "elements/plants/ui/picture_symbol_editor.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_user_interaction.h"

namespace {

QImage SnimekNahledu(QWidget* w) { return w->grab().toImage(); }

}  // namespace

TEST(FractalSymbolEditor, SlidersVariantsAndProposalsReachThePreviewAndOkWritesTheSymbol) {
    FakeUser().Reset();
    tFraktalniZnacka z;
    TZnackaFraktForm f;
    SetRandomSeed(1234);  // the symbols above drew numbers making their own scale
    f.Nastav(&z);
    f.resize(760, 480);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.AktRand, 1234u);
    EXPECT_EQ(f.eVetve->value(), 4);
    const QImage prvni = SnimekNahledu(f.Nahled);
    EXPECT_EQ(SnimekNahledu(f.Nahled), prvni);  // the fixed seed: the same preview again
    f.eVetve->setValue(7);
    EXPECT_EQ(f.ZnackaPracovni->Vetve, 7);
    EXPECT_EQ(f.eVetve->toolTip(), QStringLiteral("7"));
    const QImage sedm = SnimekNahledu(f.Nahled);
    EXPECT_NE(sedm, prvni);
    f.aJinaExecute();
    const QImage jina = SnimekNahledu(f.Nahled);
    EXPECT_NE(jina, sedm);
    f.aJinaExecute();
    EXPECT_NE(SnimekNahledu(f.Nahled), jina);
    f.aNavrhnoutExecute();
    EXPECT_GE(f.ePlochost->value(), 70);
    EXPECT_LE(f.ePlochost->value(), 89);
    EXPECT_GE(f.eUrovne->value(), 6);
    EXPECT_LE(f.eUrovne->value(), 9);
    EXPECT_TRUE(f.eOtaceni->isChecked());
    EXPECT_EQ(z.Vetve, 4);  // nothing written before OK
    UlozSnimek(f, QStringLiteral("fractal_symbol_editor.png"));
    f.btnOk->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(z.Plochost, f.ePlochost->value());
    EXPECT_EQ(z.Urovne, f.eUrovne->value());
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
}

TEST(FractalSymbolEditor, StornoAsksOnlyAfterAChange) {
    FakeUser().Reset();
    tFraktalniZnacka z;
    TZnackaFraktForm f;
    f.Nastav(&z);
    f.show();
    f.btnStorno->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    f.Nastav(&z);
    f.show();
    f.eNahoda->setValue(80);
    FakeUser().fAnswers = {0, 1};
    f.btnStorno->click();
    EXPECT_TRUE(f.isVisible());
    f.btnStorno->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(FakeUser().fQuestions.size(), 2);
    EXPECT_EQ(z.Nahoda, 34);
}

TEST(PictureSymbolEditor, APictureIsTakenAndItsCrownCircleMarkedWithTheHandles) {
    FakeUser().Reset();
    QTemporaryDir slozka;
    FakeZnacky().fSlozka = slozka.path() + QLatin1Char('/');
    InstalujSluzbyZnacek(&FakeZnacky());
    // a transparent square picture with a green disc
    QImage kresba(64, 64, QImage::Format_ARGB32);
    kresba.fill(Qt::transparent);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 28 * 28) kresba.setPixelColor(x, y, QColor(40, 140, 40));
    QTemporaryDir jinde;
    const QString soubor = jinde.filePath(QStringLiteral("kresba.png"));
    ASSERT_TRUE(kresba.save(soubor));

    tObrazkovaZnacka z;
    TZnackaObrazkovaForm f;
    f.VyberObrazek = [soubor] { return soubor; };
    f.Nastav(&z);
    f.resize(760, 520);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_FALSE(f.aOK->isEnabled());
    f.aOtevritObrazekExecute();
    ASSERT_TRUE(f.aOK->isEnabled()) << qPrintable(FakeUser().fWarnings.join('\n'));
    EXPECT_TRUE(QFileInfo::exists(QDir(slozka.path()).filePath(f.ZnackaPracovni->SouborSObrazkem())));
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());  // transparent: no question
    f.SpoctiMeritko();
    // the radius handle out to the picture's edge
    const QPoint r = f.NaPixel(2 * 0.5 * 1, 0);  // on the circle: centre 0, radius 2 x 0.5 = 1
    const QPoint hrana = f.NaPixel(1.0, 0);
    QTest::mousePress(f.Nahled, Qt::LeftButton, {}, r + QPoint(-2, 0));
    EXPECT_EQ(f.VybranyBod, 1);
    QTest::mouseMove(f.Nahled, r + QPoint(-40, 0));
    EXPECT_LT(f.PracovniPolomer, 0.5);
    QTest::mouseMove(f.Nahled, hrana);
    QTest::mouseRelease(f.Nahled, Qt::LeftButton, {}, hrana);
    EXPECT_NEAR(f.PracovniPolomer, 0.5, 0.01);
    EXPECT_EQ(f.VybranyBod, -1);
    // the centre handle a quarter to the right
    const QPoint s = f.NaPixel(0, 0), kam = f.NaPixel(0.5, 0);
    QTest::mousePress(f.Nahled, Qt::LeftButton, {}, s);
    EXPECT_EQ(f.VybranyBod, 0);
    QTest::mouseMove(f.Nahled, kam);
    QTest::mouseRelease(f.Nahled, Qt::LeftButton, {}, kam);
    EXPECT_NEAR(f.PracovniStredX, 0.75, 0.01);
    EXPECT_NEAR(f.PracovniStredY, 0.5, 0.01);
    f.ePovolitOtaceni->setChecked(false);
    UlozSnimek(f, QStringLiteral("picture_symbol_editor.png"));
    f.btnOk->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(z.SouborSObrazkem(), f.ZnackaPracovni->SouborSObrazkem());
    EXPECT_NEAR(z.StredX(), 0.75, 0.01);
    EXPECT_NEAR(z.Polomer(), 0.5, 0.01);
    EXPECT_FALSE(z.PovolitOtaceni());
    InstalujSluzbyZnacek(nullptr);
}

TEST(PictureSymbolEditor, AnOpaquePictureIsTakenOnlyAfterYesAndStornoAsksAfterAChange) {
    FakeUser().Reset();
    QTemporaryDir slozka;
    FakeZnacky().fSlozka = slozka.path() + QLatin1Char('/');
    InstalujSluzbyZnacek(&FakeZnacky());
    QImage plna(16, 16, QImage::Format_RGB32);
    plna.fill(Qt::darkGreen);
    QTemporaryDir jinde;
    const QString soubor = jinde.filePath(QStringLiteral("plna.png"));
    ASSERT_TRUE(plna.save(soubor));
    tObrazkovaZnacka z;
    TZnackaObrazkovaForm f;
    f.VyberObrazek = [soubor] { return soubor; };
    f.Nastav(&z);
    f.show();
    f.btnStorno->click();  // unchanged: no question
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    f.Nastav(&z);
    f.show();
    FakeUser().fAnswers = {0};
    f.aOtevritObrazekExecute();
    EXPECT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_FALSE(f.aOK->isEnabled());
    FakeUser().fAnswers = {1};
    f.aOtevritObrazekExecute();
    EXPECT_TRUE(f.aOK->isEnabled());
    FakeUser().fAnswers = {0, 1};
    f.btnStorno->click();
    EXPECT_TRUE(f.isVisible());
    f.btnStorno->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(z.SouborSObrazkem().isEmpty());
    InstalujSluzbyZnacek(nullptr);
}
