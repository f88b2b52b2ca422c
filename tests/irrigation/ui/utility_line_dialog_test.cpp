// The property dialog of utility lines under the offscreen platform: the
// common rules on one and on three lines; kinds 1 to 7 from the items, the
// zone's standard or entered width, the line scale clamped to 0.1 to 1000,
// lines whose scales differ keep them unless one is typed, and an entered
// zone wider than the record keeps is refused with the range message.
#include <gtest/gtest.h>

#include "core/number_input.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/element_field_bindings.h"
#include "irrigation/register_irrigation_elements.h"
#include "irrigation/ui/utility_line_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/element_dialog_test_support.h"
#include "support/fake_user_interaction.h"

namespace {

class UtilityLineDialogTest : public dialog_test::tDialogPrvkuTest {
protected:
    void SetUp() override {
        tDialogPrvkuTest::SetUp();
        InstalujPrvkyZavlah();
    }
};

TEST_F(UtilityLineDialogTest, FollowsTheRulesOfOneAndOfSeveralLines) {
    OverSpolecnaPravidla<TIngSiteForm, tIngSite>(&TIngSiteForm::eOchrPasmo, &tIngSite::OchrPasmo, 2, "3", 3);
}

TEST_F(UtilityLineDialogTest, LineScalesAreClampedAndDifferingScalesStayUntouched) {
    struct tPripad {
        const char* text;
        double meritko;
    };
    for (const tPripad& p : {tPripad{"0.05", 0.1}, tPripad{"5000", 1000}, tPripad{"2*1.25", 2.5}}) {
        std::vector<tIngSite*> t = PridejPrvky<tIngSite>(1);
        auto f = Otevri<TIngSiteForm>(t);
        EXPECT_EQ(f->eMeritkoCar->currentText(), QStringLiteral("1"));
        f->eMeritkoCar->setEditText(QString::fromLatin1(p.text).replace('.', UserNumberFormat().decimalSeparator));
        ASSERT_TRUE(Potvrd(*f)) << p.text;
        EXPECT_EQ(t[0]->MeritkoCar, p.meritko) << p.text;
    }
    // lines whose scales differ: the list starts empty and each keeps its own scale
    std::vector<tIngSite*> t = PridejPrvky<tIngSite>(3);
    t[1]->MeritkoCar = 2;
    t[2]->MeritkoCar = 0.5;
    auto f = Otevri<TIngSiteForm>(t);
    EXPECT_EQ(f->eMeritkoCar->currentText(), QString());
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(t[0]->MeritkoCar, 1);
    EXPECT_EQ(t[1]->MeritkoCar, 2);
    EXPECT_EQ(t[2]->MeritkoCar, 0.5);
    // a bad scale: the decimal message, nothing written
    auto g = Otevri<TIngSiteForm>(t);
    g->eMeritkoCar->setEditText(QStringLiteral("x"));
    g->eOchrPasmo->setText(QStringLiteral("4"));
    EXPECT_FALSE(Potvrd(*g));
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")});
    EXPECT_EQ(t[0]->OchrPasmo, 1);
}

// A zone of 200 km was taken and came back from the saved project as 1 m.
TEST_F(UtilityLineDialogTest, AnEnteredZoneIsKeptWithinWhatTheRecordKeeps) {
    const double mez = kNejvetsiRozmerPrvku;
    std::vector<tIngSite*> t = PridejPrvky<tIngSite>(1);
    for (const double prilis : {2 * mez, -2 * mez}) {
        auto f = Otevri<TIngSiteForm>(t);
        FakeUser().Reset();
        f->eStd0->setChecked(true);
        f->eOchrPasmo->setText(FloatToStr(prilis));
        EXPECT_FALSE(Potvrd(*f));
        EXPECT_EQ(FakeUser().fErrors, QStringList{FloatRangeMessage(prilis, -mez, mez)});
        EXPECT_EQ(t[0]->OchrPasmo, 1);
        EXPECT_TRUE(t[0]->StdOchrPasmo);
    }
    auto f = Otevri<TIngSiteForm>(t);
    f->eStd0->setChecked(true);
    f->eOchrPasmo->setText(FloatToStr(mez));
    ASSERT_TRUE(Potvrd(*f));
    tMemoryStream s;
    t[0]->Put(s);
    s.SetPosition(0);
    tIngSite zpet(nullptr);
    zpet.Get(s);
    EXPECT_EQ(zpet.OchrPasmo, mez);
    EXPECT_FALSE(zpet.StdOchrPasmo);
}

TEST_F(UtilityLineDialogTest, KindsRunAndZoneOfDifferingLinesAreLeftUnchosen) {
    std::vector<tIngSite*> t = PridejPrvky<tIngSite>(2);
    t[1]->Typ = 3;
    t[1]->StdOchrPasmo = false;
    t[1]->Nadzemni = true;
    auto f = Otevri<TIngSiteForm>(t);
    EXPECT_EQ(f->eTyp->Volby.size(), 7);
    EXPECT_EQ(f->eTyp->Volby[0]->text(), QStringLiteral("Vodovod"));
    EXPECT_EQ(f->eTyp->Volby[6]->text(), QString::fromUtf8("Drenážní potrubí"));
    EXPECT_EQ(f->eTyp->ItemIndex(), -1);
    EXPECT_EQ(f->eVedeni->ItemIndex(), -1);
    EXPECT_FALSE(f->eStd1->isChecked());
    EXPECT_FALSE(f->eStd0->isChecked());
    // the entered width is in use unless the standard one is chosen
    EXPECT_TRUE(f->eOchrPasmo->isEnabled());
    f->eStd1->setChecked(true);
    EXPECT_FALSE(f->eOchrPasmo->isEnabled());
    UlozSnimek(*f, QStringLiteral("utility_line_dialog.png"));
    f->eStd0->setChecked(true);
    EXPECT_TRUE(f->eOchrPasmo->isEnabled());
    ZrusVolbu({f->eStd1, f->eStd0});  // back to neither, as the differing lines showed
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(t[0]->Typ, 1);
    EXPECT_EQ(t[1]->Typ, 3);
    EXPECT_TRUE(t[0]->StdOchrPasmo);
    EXPECT_FALSE(t[1]->StdOchrPasmo);
    auto g = Otevri<TIngSiteForm>(t);
    g->eTyp->SetItemIndex(6);
    g->eStd0->setChecked(true);
    g->eVedeni->SetItemIndex(0);
    ASSERT_TRUE(Potvrd(*g));
    for (tIngSite* s : t) {
        EXPECT_EQ(s->Typ, 7);
        EXPECT_FALSE(s->StdOchrPasmo);
        EXPECT_FALSE(s->Nadzemni);
    }
}

TEST_F(UtilityLineDialogTest, AWriteThatFailsOnTheSecondLineLeavesEveryLineAsItWas) {
    std::vector<tIngSite*> t = PridejPrvky<tIngSite>(3);
    t[2]->MeritkoCar = 2;
    auto f = Otevri<tSelhavajiciZapis<TIngSiteForm>>(t);
    f->eOchrPasmo->setText(QStringLiteral("4"));
    f->eMeritkoCar->setEditText(QStringLiteral("3"));
    f->eTyp->SetItemIndex(4);
    EXPECT_FALSE(Potvrd(*f));
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Zápis se nezdařil.")});
    EXPECT_FALSE(fP.Zmeneno());
    for (tIngSite* s : t) {
        EXPECT_EQ(s->OchrPasmo, 1);
        EXPECT_EQ(s->Typ, 1);
    }
    EXPECT_EQ(t[0]->MeritkoCar, 1);
    EXPECT_EQ(t[2]->MeritkoCar, 2);
}

TEST(UtilityLineDialogRegistry, TheUtilityLinesCodeOpensItsDialog) {
    InstalujDialogSiti();
    std::unique_ptr<QDialog> d(CreateElementDialog(kKodIngSite));
    EXPECT_NE(dynamic_cast<TIngSiteForm*>(d.get()), nullptr);
}

}  // namespace
