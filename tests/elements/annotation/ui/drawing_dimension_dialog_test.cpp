// The dimension dialog on its own: three dimensions show what they share and
// leave the rest empty, unselected or grayed, and OK writes only what was
// filled in; dimensions of different kinds disable the value; a typed value
// resizes each dimension in its own unit, one left as filled resizes
// nothing, and the value is taken before the unit changes; the slope kind
// switches the unit to percent and back; a cleared prefix clears it
// everywhere; a bad number keeps every dimension as it was with the
// program's message. Shown, every control lies inside the dialog; with
// FLORVANE_SCREENSHOTS set to a folder the dialog is saved there.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/number_format.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/ui/drawing_dimension_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace {

class DrawingDimensionDialogTest : public testing::Test {
protected:
    void SetUp() override { FakeUser().Reset(); }
    /// A horizontal aligned dimension from (x1, 0) to (x2, 0).
    tKotaVykresu& Pridej(double x1 = -2, double x2 = 2) {
        fKoty.push_back(std::make_unique<tKotaVykresu>());
        tKotaVykresu& k = *fKoty.back();
        k.Pismo = QStringLiteral("Liberation Sans");
        k.BodyKoty[1] = {x1, 0};
        k.BodyKoty[2] = {x2, 0};
        fVyber.Add(&k, false);
        return k;
    }
    void Otevri() { fDialog.Nastav(fVyber, nullptr, false); }
    void Ok() { QTest::mouseClick(fDialog.OK, Qt::LeftButton); }
    std::vector<QByteArray> Zaznamy() const {
        std::vector<QByteArray> z;
        for (const auto& k : fKoty) {
            tMemoryStream m;
            k->Put(m);
            z.push_back(m.Data());
        }
        return z;
    }

    tAnnotationTypes fDruhy;  // the dialog copies the dimensions before writing
    std::vector<std::unique_ptr<tKotaVykresu>> fKoty;
    tVyber fVyber{nullptr, nullptr, nullptr};
    TKotaVykresuForm fDialog;
};

TEST_F(DrawingDimensionDialogTest, ThreeDimensionsShowWhatTheyShareAndOkWritesOnlyWhatIsFilledIn) {
    Pridej();
    Pridej().VelikostPisma = 1.5;  // only the second differs
    tKotaVykresu& c = Pridej();
    c.KotovaciCara = false;
    c.PredponaTextu = QStringLiteral("L=");
    c.Sipka2 = tSipkaKoty::skTeckaPlna;
    Otevri();
    EXPECT_EQ(fDialog.windowTitle(), QString::fromUtf8("Kóta na výkrese [3]"));
    EXPECT_EQ(fDialog.eDruh->currentIndex(), 0);
    EXPECT_EQ(fDialog.eHodnota->text(), FloatToStr(4));
    EXPECT_TRUE(fDialog.eHodnota->isEnabled());
    EXPECT_TRUE(fDialog.eVelikostPisma->text().isEmpty());
    EXPECT_EQ(fDialog.eVelikostSipky->text(), FloatToStr(0.5));
    EXPECT_EQ(fDialog.ePocetDesetinnychMist->text(), QStringLiteral("2"));
    EXPECT_EQ(fDialog.ePismo->currentText(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fDialog.eKotovaciCara->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(fDialog.eVynaseciCara1->checkState(), Qt::Checked);
    EXPECT_EQ(fDialog.ePonechatKoncoveNuly->checkState(), Qt::Unchecked);
    EXPECT_TRUE(fDialog.ePonechatKoncoveNuly->isTristate());
    EXPECT_TRUE(fDialog.ePredponaTextu->text().isEmpty());
    EXPECT_EQ(fDialog.frSipka1->currentIndex(), int(tSipkaKoty::skSipkaUzkaPlna));
    EXPECT_EQ(fDialog.frSipka2->currentIndex(), -1);
    EXPECT_EQ(fDialog.eJednotka->currentIndex(), 0);
    EXPECT_EQ(fDialog.eZarovnaniHorizontalni->currentIndex(), 2);

    fDialog.ePriponaTextu->setText(QStringLiteral(" m"));
    fDialog.eVelikostSipky->setText(QStringLiteral("0.25*2+0.25"));
    Ok();
    EXPECT_EQ(fDialog.result(), QDialog::Accepted);
    EXPECT_EQ(fKoty[0]->VelikostPisma, 0.75);
    EXPECT_EQ(fKoty[1]->VelikostPisma, 1.5);
    EXPECT_TRUE(fKoty[0]->KotovaciCara);
    EXPECT_FALSE(fKoty[2]->KotovaciCara);
    EXPECT_EQ(fKoty[2]->Sipka2, tSipkaKoty::skTeckaPlna);
    EXPECT_EQ(fKoty[0]->Sipka2, tSipkaKoty::skSipkaUzkaPlna);
    EXPECT_EQ(fKoty[0]->PredponaTextu, QString());
    EXPECT_EQ(fKoty[2]->PredponaTextu, QStringLiteral("L="));
    for (const auto& k : fKoty) {
        EXPECT_EQ(k->PriponaTextu, QStringLiteral(" m"));
        EXPECT_DOUBLE_EQ(k->VelikostSipky, 0.75);
        EXPECT_DOUBLE_EQ(k->HodnotaKoty(0, true), 4);  // the value left as shown resizes nothing
    }
}

TEST_F(DrawingDimensionDialogTest, DifferentKindsDisableTheValueAndKeepEachKind) {
    Pridej();
    Pridej().Druh = 4;
    Otevri();
    EXPECT_EQ(fDialog.eDruh->currentIndex(), -1);
    EXPECT_FALSE(fDialog.eHodnota->isEnabled());
    Ok();
    EXPECT_EQ(fKoty[0]->Druh, 0);
    EXPECT_EQ(fKoty[1]->Druh, 4);
}

TEST_F(DrawingDimensionDialogTest, ATypedValueResizesEachDimensionInItsOwnUnit) {
    Pridej(0, 2);
    tKotaVykresu& b = Pridej(10, 13);
    b.Jednotka = 3;  // cm
    Otevri();
    EXPECT_TRUE(fDialog.eHodnota->text().isEmpty());
    EXPECT_EQ(fDialog.eJednotka->currentIndex(), -1);
    fDialog.eHodnota->setText(QStringLiteral("5"));
    Ok();
    EXPECT_NEAR(fKoty[0]->HodnotaKoty(0, false), 5, 1e-12);
    EXPECT_NEAR(b.HodnotaKoty(0, true), 5, 1e-12);
    EXPECT_NEAR(b.HodnotaKoty(0, false), 0.05, 1e-12);
    EXPECT_EQ(b.Jednotka, 3);
}

TEST_F(DrawingDimensionDialogTest, TheValueIsTakenInTheUnitItWasShownIn) {
    tKotaVykresu& k = Pridej(0, 2.5);
    k.Jednotka = 3;
    Otevri();
    EXPECT_EQ(fDialog.eHodnota->text(), QStringLiteral("250"));
    fDialog.eJednotka->setCurrentIndex(0);
    fDialog.eHodnota->setText(QStringLiteral("3"));
    Ok();
    EXPECT_EQ(k.Jednotka, 0);
    EXPECT_NEAR(k.HodnotaKoty(0, true), 0.03, 1e-12);
    EXPECT_EQ(k.DejTextKoty(), FloatToStr(0.03));
}

TEST_F(DrawingDimensionDialogTest, ASlopeSwitchesTheUnitToPercentAndBack) {
    Pridej();
    Otevri();
    fDialog.eDruh->setCurrentIndex(8);
    EXPECT_EQ(fDialog.eJednotka->currentIndex(), 5);
    EXPECT_EQ(fDialog.eUvadetJednotku->checkState(), Qt::Checked);
    EXPECT_FALSE(fDialog.eHodnota->isEnabled());
    fDialog.eDruh->setCurrentIndex(0);
    EXPECT_EQ(fDialog.eJednotka->currentIndex(), 0);
    EXPECT_TRUE(fDialog.eHodnota->isEnabled());
    fDialog.eJednotka->setCurrentIndex(3);
    fDialog.eDruh->setCurrentIndex(9);  // a kind beyond 7 keeps the unit
    EXPECT_EQ(fDialog.eJednotka->currentIndex(), 3);
    EXPECT_FALSE(fDialog.eHodnota->isEnabled());
}

TEST_F(DrawingDimensionDialogTest, AClearedPrefixIsClearedEverywhere) {
    Pridej().PredponaTextu = QStringLiteral("a=");
    Pridej().PredponaTextu = QStringLiteral("a=");
    Otevri();
    EXPECT_EQ(fDialog.ePredponaTextu->text(), QStringLiteral("a="));
    fDialog.ePredponaTextu->clear();
    Ok();
    for (const auto& k : fKoty) EXPECT_TRUE(k->PredponaTextu.isEmpty());
}

TEST_F(DrawingDimensionDialogTest, ABadNumberKeepsEveryDimensionWithTheMessage) {
    Pridej();
    Pridej().VelikostPisma = 2;
    Otevri();
    fDialog.show();
    QApplication::processEvents();
    const std::vector<QByteArray> pred = Zaznamy();
    const QString desetinne = QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.");
    const QString cele = QString::fromUtf8("Hodnota (celé číslo) je chybně zadána.");
    const struct {
        QLineEdit* fEdit;
        const char* fText;
        QString fZprava;
    } pripady[] = {
        {fDialog.eVelikostPisma, "1x5", desetinne},      {fDialog.eHodnota, "pět", desetinne},
        {fDialog.eOdsazeniVynaseciCary, "2*", desetinne}, {fDialog.ePocetDesetinnychMist, "1.5", cele},
        {fDialog.ePocetDesetinnychMist, "40000", cele},  // more than the count holds
    };
    for (const auto& c : pripady) {
        FakeUser().Reset();
        fDialog.Nastav(fVyber, nullptr, false);
        fDialog.eVelikostSipky->setText(QStringLiteral("9"));
        c.fEdit->setText(QString::fromUtf8(c.fText));
        Ok();
        EXPECT_TRUE(fDialog.isVisible()) << c.fText;
        EXPECT_EQ(FakeUser().fErrors, QStringList{c.fZprava}) << c.fText;
        EXPECT_EQ(fDialog.focusWidget(), c.fEdit) << c.fText;
        EXPECT_EQ(Zaznamy(), pred) << c.fText;  // the good size was not written either
    }
    fDialog.hide();
}

TEST_F(DrawingDimensionDialogTest, ShownEveryControlFitsInTheDialog) {
    Pridej();
    Pridej().Druh = 1;
    Otevri();
    fDialog.show();
    QApplication::processEvents();
    KontrolaRozvrzeni(fDialog);
    UlozSnimek(fDialog, QStringLiteral("drawing_dimension_dialog.png"));
    fDialog.hide();
}

}  // namespace
