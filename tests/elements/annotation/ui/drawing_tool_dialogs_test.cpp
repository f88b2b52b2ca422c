// The drawing-tool dialogs: two lines of different lengths leave the length
// empty and keep both on OK, a typed length goes to both around their own
// midpoints, lengths within 1e-10 count as one; a mark picker left unset
// keeps each element's marks while "no mark" removes them; a grayed
// "Zobrazit ve 3D" keeps each setting; an untouched colour swatch never
// writes; an empty radius keeps each arc's radius; each of the four
// dialogs is constructed and filled once; circles and curves keep their
// own hatchings unless the hatching frame holds a common one; shown, the
// circle dialog fits its controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "document/element_list.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/slope_hatching.h"
#include "document/ui/hatching_frame.h"
#include "elements/annotation/ui/drawing_tool_dialogs.h"
#include "support/dialog_test_steps.h"

namespace {

std::unique_ptr<tKresleniUsecka> Usecka(double x1, double x2) {
    auto u = std::make_unique<tKresleniUsecka>();
    u->ZacatekX = x1;
    u->KonecX = x2;
    return u;
}

TEST(DrawingToolDialogs, TwoLinesOfDifferentLengths) {
    const tAnnotationTypes druhy;  // the dialogs copy the elements before writing
    auto a = Usecka(0, 4), b = Usecka(10, 15);
    a->ZnackaNaKonciCary1 = tSipkaKoty::skTeckaPlna;
    b->ZobrazitVe3D = true;
    b->Barva3DBgra = 0xFF00FF00;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(a.get(), false);
    v.Add(b.get(), false);
    TKresleniUseckaForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Úsečka [2]"));
    QLineEdit* delka = d.Edit(QString::fromUtf8("Délka úsečky:"));
    ASSERT_NE(delka, nullptr);
    EXPECT_TRUE(delka->text().isEmpty());
    EXPECT_EQ(d.Znacka(1)->currentIndex(), -1);
    EXPECT_EQ(d.eZobrazitVe3D->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(d.OK, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(a->SpocitejDelku(), 4);
    EXPECT_DOUBLE_EQ(b->SpocitejDelku(), 5);
    EXPECT_EQ(a->ZnackaNaKonciCary1, tSipkaKoty::skTeckaPlna);
    EXPECT_FALSE(a->ZobrazitVe3D);
    EXPECT_TRUE(b->ZobrazitVe3D);
    EXPECT_EQ(a->Barva3DBgra, 0xFF000000u);
    EXPECT_EQ(b->Barva3DBgra, 0xFF00FF00u);

    d.Nastav(v, nullptr, false);
    delka->setText(QStringLiteral("3"));
    d.Znacka(1)->setCurrentIndex(0);
    QTest::mouseClick(d.OK, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(a->SpocitejDelku(), 3);
    EXPECT_DOUBLE_EQ(b->SpocitejDelku(), 3);
    EXPECT_DOUBLE_EQ((a->ZacatekX + a->KonecX) / 2, 2);
    EXPECT_DOUBLE_EQ((b->ZacatekX + b->KonecX) / 2, 12.5);
    EXPECT_EQ(a->ZnackaNaKonciCary1, tSipkaKoty::skNic);
}

TEST(DrawingToolDialogs, LengthsWithinTheToleranceShowOneLength) {
    const tAnnotationTypes druhy;  // the dialogs copy the elements before writing
    auto a = Usecka(0, 4), b = Usecka(0, 4 + 1e-11);
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(a.get(), false);
    v.Add(b.get(), false);
    TKresleniUseckaForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_EQ(d.Edit(QString::fromUtf8("Délka úsečky:"))->text(), QStringLiteral("4"));
}

TEST(DrawingToolDialogs, AnEmptyRadiusKeepsEachArcsRadius) {
    const tAnnotationTypes druhy;  // the dialogs copy the elements before writing
    tKresleniKruhovyOblouk a, b;
    a.Polomer = 2;
    b.Polomer = 3;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&a, false);
    v.Add(&b, false);
    TKresleniKruhovyObloukForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_TRUE(d.Edit(QString::fromUtf8("Poloměr:"))->text().isEmpty());
    d.Edit(QString::fromUtf8("Koncový úhel [°]:"))->setText(QStringLiteral("90+45"));
    QTest::mouseClick(d.OK, Qt::LeftButton);
    EXPECT_EQ(a.Polomer, 2);
    EXPECT_EQ(b.Polomer, 3);
    EXPECT_EQ(a.KoncovyUhelDeg, 135);
    EXPECT_EQ(b.KoncovyUhelDeg, 135);
}

TEST(DrawingToolDialogs, CircleAndCurveFillAndWrite) {
    const tAnnotationTypes druhy;  // the dialogs copy the elements before writing
    tKresleniKruznice k;
    k.Polomer = 4;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&k, false);
    TKresleniKruzniceForm dk;
    dk.Nastav(v, nullptr, false);
    EXPECT_EQ(dk.Edit(QString::fromUtf8("Poloměr:"))->text(), QStringLiteral("4"));
    EXPECT_FALSE(dk.eZobrazitVe3D->isTristate());
    dk.Edit(QString::fromUtf8("Poloměr:"))->setText(QStringLiteral("x"));
    QTest::mouseClick(dk.OK, Qt::LeftButton);
    EXPECT_EQ(k.Polomer, 4);  // the bad value wrote nothing

    tKresleniKrivka c;
    tVyber vc(nullptr, nullptr, nullptr);
    vc.Add(&c, false);
    TKresleniKrivkaForm dc;
    dc.Nastav(vc, nullptr, false);
    dc.eUzavrit->setCheckState(Qt::Checked);
    QTest::mouseClick(dc.OK, Qt::LeftButton);
    EXPECT_TRUE(c.Uzavrit);
}

TEST(DrawingToolDialogs, CirclesAndCurvesKeepOrTakeTheHatchingOfTheFrame) {
    const tAnnotationTypes druhy;  // the dialogs copy the elements before writing
    tKresleniKruznice a, b;
    a.Srafovani.NastavPlnouBarvu(0xFF00FF00u, 0.5f);
    b.Srafovani.Typ = tSrafovaniVPudoryseObj::kVzor;
    b.Srafovani.NazevSrafy = QStringLiteral("QUV1");
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&a, false);
    v.Add(&b, false);
    TKresleniKruzniceForm d;
    ASSERT_NE(d.frSrafovani, nullptr);
    d.Nastav(v, nullptr, false);
    EXPECT_FALSE(d.frSrafovani->StejneNastaveni());
    QTest::mouseClick(d.OK, Qt::LeftButton);
    EXPECT_EQ(a.Srafovani.Typ, tSrafovaniVPudoryseObj::kPlne);  // untouched, each keeps its own
    EXPECT_EQ(b.Srafovani.NazevSrafy, QStringLiteral("QUV1"));
    EXPECT_EQ(b.Srafovani.Typ, tSrafovaniVPudoryseObj::kVzor);

    // What the frame holds in common goes to both.
    tSrafovaniVPudoryseObj plne;
    plne.NastavPlnouBarvu(0xFF2040C0u, 1);
    d.Nastav(v, nullptr, false);
    d.frSrafovani->Nastav(&plne, &plne);
    QTest::mouseClick(d.OK, Qt::LeftButton);
    for (const tKresleniKruznice* k : {&a, &b}) {
        EXPECT_EQ(k->Srafovani.Typ, tSrafovaniVPudoryseObj::kPlne);
        EXPECT_EQ(k->Srafovani.BarvaBgra, 0xFF2040C0u);
    }

    // The curve carries the frame too; the line and the arc do not.
    EXPECT_NE(TKresleniKrivkaForm().frSrafovani, nullptr);
    EXPECT_EQ(TKresleniUseckaForm().frSrafovani, nullptr);
    EXPECT_EQ(TKresleniKruhovyObloukForm().frSrafovani, nullptr);
}

TEST(DrawingToolDialogs, ShownTheCircleDialogWithItsHatchingFitsItsControls) {
    const tAnnotationTypes druhy;
    tKresleniKruznice k;
    k.Srafovani.NastavPlnouBarvu(0xFF40A040u, 0.7f);
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&k, false);
    TKresleniKruzniceForm d;
    d.Nastav(v, nullptr, false);
    d.show();
    QApplication::processEvents();
    KontrolaRozvrzeni(d);
    UlozSnimek(d, QStringLiteral("drawn_circle_dialog.png"));
    d.hide();
}

}  // namespace

TEST(DrawingToolDialogs, SlopeHatchingEditsSeveralAtOnceAndABadNumberWritesNothing) {
    const tAnnotationTypes druhy;
    tSrafovaniSvahu a, b;
    a.RozestupDlouhychSraf = b.RozestupDlouhychSraf = 2;
    a.KratkeSrafyProcent = 30;
    b.KratkeSrafyProcent = 50;
    b.ZobrazitDolniKrivku = false;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&a, false);
    v.Add(&b, false);
    TSrafovaniSvahuForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_EQ(d.eRozestupDlouhychSraf->text(), QStringLiteral("2"));
    EXPECT_EQ(d.Edit(QString::fromUtf8("Délka krátkých šraf [%]:"))->text(), QString());  // they differ

    // A bad number in the last edit: nothing is written, not even the spacing.
    d.eRozestupDlouhychSraf->setText(QStringLiteral("3"));
    d.Edit(QString::fromUtf8("Maximální délka krátkých šraf [m]:"))->setText(QStringLiteral("x"));
    QTest::mouseClick(d.OK, Qt::LeftButton);
    EXPECT_EQ(a.RozestupDlouhychSraf, 2);
    EXPECT_EQ(b.RozestupDlouhychSraf, 2);

    d.Edit(QString::fromUtf8("Maximální délka krátkých šraf [m]:"))->setText(QStringLiteral("4"));
    QTest::mouseClick(d.OK, Qt::LeftButton);
    for (const tSrafovaniSvahu* s : {&a, &b}) {
        EXPECT_EQ(s->RozestupDlouhychSraf, 3);
        EXPECT_EQ(s->KratkeSrafyMaxDelka, 4);
    }
    EXPECT_EQ(a.KratkeSrafyProcent, 30);  // the empty edit left each its own
    EXPECT_EQ(b.KratkeSrafyProcent, 50);
    EXPECT_TRUE(a.ZobrazitDolniKrivku);  // the undecided box too
    EXPECT_FALSE(b.ZobrazitDolniKrivku);
}
