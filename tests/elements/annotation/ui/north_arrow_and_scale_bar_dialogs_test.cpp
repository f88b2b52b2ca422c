// The property dialogs of north arrows and scale bars under the offscreen
// platform: the common rules on one and on three elements; sizes in metres
// in the plan and in millimetres in a print layout; the north angle changes
// the project's north direction (reduced by whole turns, sign kept) and not
// the arrows; the GPS warning; the scale bar's "1 : XXX" field.
#include <QListWidget>
#include <gtest/gtest.h>

#include "document/ui/element_dialogs.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/annotation/ui/north_arrow_and_scale_bar_dialogs.h"
#include "layout/print_layout_sheet.h"
#include "support/element_dialog_test_support.h"

namespace {

class NorthArrowAndScaleBarDialogsTest : public dialog_test::tDialogPrvkuTest {
protected:
    void SetUp() override {
        tDialogPrvkuTest::SetUp();
        InstalujPopisnePrvky();
    }
};

TEST_F(NorthArrowAndScaleBarDialogsTest, BothDialogsFollowTheRulesOfOneAndOfSeveralElements) {
    {
        SCOPED_TRACE("severka");
        OverSpolecnaPravidla<TSeverkaForm, tSeverka>(&TSeverkaForm::ePrumer, &tSeverka::Prumer, 5, "2*2", 4);
    }
    {
        SCOPED_TRACE("meritko");
        OverSpolecnaPravidla<TMeritkoForm, tMeritko>(&TMeritkoForm::eNejmensiDilek, &tMeritko::NejmensiDilek, 2,
                                                     "5", 5);
    }
}

TEST_F(NorthArrowAndScaleBarDialogsTest, TheNorthAngleTurnsTheProjectAndNotTheArrows) {
    struct tPripad {
        const char* uhel;
        double sever;
    };
    for (const tPripad& p : {tPripad{"90", 90}, tPripad{"450", 90}, tPripad{"-90", -90}}) {
        fP.Vykres.Sever = 0;
        std::vector<tSeverka*> t = PridejPrvky<tSeverka>(2);
        t[1]->Typ = 3;
        auto f = Otevri<TSeverkaForm>(t);
        EXPECT_EQ(f->eUhel->text(), FormatFloatValue(QStringLiteral("%.2f"), 0, UserNumberFormat()));
        EXPECT_EQ(f->eTyp->currentRow(), -1);
        f->eUhel->setText(QString::fromLatin1(p.uhel));
        ASSERT_TRUE(Potvrd(*f)) << p.uhel;
        EXPECT_EQ(fP.Vykres.Sever, p.sever) << p.uhel;
        EXPECT_EQ(t[0]->Typ, 0);
        EXPECT_EQ(t[1]->Typ, 3);
        EXPECT_EQ(t[0]->Prumer, 3);
    }
    // an unchanged angle leaves the north direction alone; a design chosen goes to both
    fP.Vykres.Sever = 12.345;
    std::vector<tSeverka*> t = PridejPrvky<tSeverka>(2);
    auto f = Otevri<TSeverkaForm>(t);
    f->eTyp->setCurrentRow(5);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(fP.Vykres.Sever, 12.345);
    for (tSeverka* s : t) EXPECT_EQ(s->Typ, 5);
}

TEST_F(NorthArrowAndScaleBarDialogsTest, GpsWarningAndLengthUnitsInPlanAndPrintLayout) {
    std::vector<tSeverka*> t = PridejPrvky<tSeverka>(1);
    auto f = Otevri<TSeverkaForm>(t);
    EXPECT_EQ(f->lVelikost->text(), QString::fromUtf8("&Velikost [m]:"));
    EXPECT_TRUE(f->eVarovaniUhel->text().startsWith(QString::fromUtf8("Jestliže")));
    fP.Vykres.GpsPoziceSirka = 50;
    fP.Vykres.GpsPoziceDelka = 14;
    auto g = Otevri<TSeverkaForm>(t);
    EXPECT_TRUE(g->eVarovaniUhel->text().startsWith(QString::fromUtf8("Projekt má zadanou GPS pozici.")));
    EXPECT_EQ(g->eVarovaniUhel->palette().color(QPalette::WindowText), QColor(Qt::red));

    tRozvrzeniTisku rozvrzeni(&fP);  // owns what it holds
    auto* vTisku = new tSeverka(&fP);
    auto* m1 = new tMeritko(&fP);
    tMeritko& meritko = *m1;
    rozvrzeni.Prvky.Add(vTisku, true);
    rozvrzeni.Prvky.Add(m1, true);
    auto h = Otevri<TSeverkaForm>(std::vector<tSeverka*>{vTisku});
    EXPECT_EQ(h->lVelikost->text(), QString::fromUtf8("&Velikost [mm]:"));
    // one scale bar in a print layout with an empty "1 : XXX" gets 0
    meritko.PouzitMeritko = 200;
    auto m = Otevri<TMeritkoForm>(std::vector<tMeritko*>{&meritko});
    EXPECT_FALSE(m->ePouzitMeritko->isHidden());
    EXPECT_EQ(m->lSirka->text(), QString::fromUtf8("&Šířka měřítka [mm]:"));
    EXPECT_EQ(m->ePouzitMeritko->text(), QStringLiteral("200"));
    m->ePouzitMeritko->clear();
    m->OKClick();
    EXPECT_EQ(m->result(), QDialog::Accepted);
    EXPECT_EQ(meritko.PouzitMeritko, 0);
    // in the plan the field is hidden and the units are metres
    auto n = Otevri<TMeritkoForm>(PridejPrvky<tMeritko>(1));
    EXPECT_TRUE(n->ePouzitMeritko->isHidden());
    EXPECT_EQ(n->lNejmensiDilek->text(), QString::fromUtf8("&Nejmenší dílek měřítka [m]:"));
}

TEST_F(NorthArrowAndScaleBarDialogsTest, TwoScaleBarsWithDifferentScalesAndAnEmptyFieldKeepTheirs) {
    std::vector<tMeritko*> t = PridejPrvky<tMeritko>(2);
    t[0]->PouzitMeritko = 200;
    t[1]->PouzitMeritko = 500;
    t[1]->Umisteni = 1;
    t[1]->DvojitaCara = false;
    auto f = Otevri<TMeritkoForm>(t);
    EXPECT_EQ(f->ePouzitMeritko->text(), QString());
    EXPECT_EQ(f->eUmisteni->ItemIndex(), -1);
    EXPECT_EQ(f->eDvojitaCara->checkState(), Qt::PartiallyChecked);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(t[0]->PouzitMeritko, 200);
    EXPECT_EQ(t[1]->PouzitMeritko, 500);
    EXPECT_EQ(t[1]->Umisteni, 1);
    EXPECT_TRUE(t[0]->DvojitaCara);
    EXPECT_FALSE(t[1]->DvojitaCara);
}

TEST(NorthArrowAndScaleBarDialogRegistry, EachCodeOpensItsDialog) {
    InstalujDialogySeveruAMeritka();
    std::unique_ptr<QDialog> s(CreateElementDialog(kKodSeverka)), m(CreateElementDialog(kKodMeritko));
    EXPECT_NE(dynamic_cast<TSeverkaForm*>(s.get()), nullptr);
    EXPECT_NE(dynamic_cast<TMeritkoForm*>(m.get()), nullptr);
}

}  // namespace
