// The property dialogs of waste bins and lamps under the offscreen
// platform: the common rules on one and on three elements, the bin's length
// disabled while it is round, the shape and the lamp kind left unchosen and
// the base cover grayed where the elements differ.
#include <gtest/gtest.h>

#include "document/ui/element_dialogs.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/ui/bin_and_lamp_dialogs.h"
#include "support/element_dialog_test_support.h"

namespace {

// The fixture tests add bins or lamps with PridejPrvky, open a form on a chosen vector of them
// with Otevri, act on its controls, and read the elements' fields after Potvrd. Otevri takes the
// vector, so the same elements can be opened alone and then together. Values left by an earlier
// confirm are the starting state of the next form in the same test. The registry test stands
// apart: it uses no elements and checks which form type belongs to which code.
class BinAndLampDialogsTest : public dialog_test::tDialogPrvkuTest {
protected:
    void SetUp() override {
        tDialogPrvkuTest::SetUp();
        InstalujStavebniPrvky();
    }
};

TEST_F(BinAndLampDialogsTest, BothDialogsFollowTheRulesOfOneAndOfSeveralElements) {
    {
        SCOPED_TRACE("kos");
        OverSpolecnaPravidla<TKosForm, tKos>(&TKosForm::eNadTerenem, &tKos::NadTerenem, 2, "1/2", 0.5);
    }
    {
        SCOPED_TRACE("lampa");
        OverSpolecnaPravidla<TLampaForm, tLampa>(&TLampaForm::eVyska, &tLampa::Vyska, 3, "5", 5);
    }
}

TEST_F(BinAndLampDialogsTest, ARoundBinHasNoLengthAndDifferingShapesStayUntouched) {
    std::vector<tKos*> t = PridejPrvky<tKos>(2);
    auto f = Otevri<TKosForm>(std::vector<tKos*>{t[0]});
    EXPECT_EQ(f->eKulaty->ItemIndex(), 1);
    EXPECT_FALSE(f->eDelka->isEnabled());
    f->eKulaty->Volby[0]->click();
    EXPECT_TRUE(f->eDelka->isEnabled());
    // The typed text must use the separator of the user's number format, or 0.7 would not read as
    // a number under a comma locale.
    f->eDelka->setText(QStringLiteral("0.7").replace('.', UserNumberFormat().decimalSeparator));
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_FALSE(t[0]->Kulaty);
    EXPECT_EQ(t[0]->Delka, 0.7);
    auto g = Otevri<TKosForm>(t);
    EXPECT_EQ(g->eKulaty->ItemIndex(), -1);
    // With one square and one round bin the length stays enabled, since the square one still has a
    // length to edit.
    EXPECT_TRUE(g->eDelka->isEnabled());
    ASSERT_TRUE(Potvrd(*g));
    EXPECT_FALSE(t[0]->Kulaty);
    EXPECT_TRUE(t[1]->Kulaty);
}

TEST_F(BinAndLampDialogsTest, TwoLampsWithAndWithoutTheBaseCoverKeepBothUnlessClicked) {
    std::vector<tLampa*> t = PridejPrvky<tLampa>(2);
    // Changing the second lamp alone is enough to differ, because a new lamp has the base cover
    // and kind 1.
    t[1]->Spodek = false;
    t[1]->Typ = 0;
    auto f = Otevri<TLampaForm>(t);
    EXPECT_EQ(f->eSpodek->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f->eTyp->ItemIndex(), -1);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_TRUE(t[0]->Spodek);
    EXPECT_FALSE(t[1]->Spodek);
    EXPECT_EQ(t[0]->Typ, 1);
    EXPECT_EQ(t[1]->Typ, 0);
    // a click cycles checked, unchecked, grayed
    auto g = Otevri<TLampaForm>(t);
    // From grayed, the first click gives checked and the second unchecked, so two clicks are
    // needed to take the cover off both lamps.
    g->eSpodek->click();
    EXPECT_EQ(g->eSpodek->checkState(), Qt::Checked);
    g->eSpodek->click();
    EXPECT_EQ(g->eSpodek->checkState(), Qt::Unchecked);
    g->eTyp->SetItemIndex(0);
    ASSERT_TRUE(Potvrd(*g));
    for (tLampa* l : t) {
        EXPECT_FALSE(l->Spodek);
        EXPECT_EQ(l->Typ, 0);
    }
}

TEST(BinAndLampDialogRegistry, EachCodeOpensItsDialog) {
    InstalujDialogyKosuALamp();
    std::unique_ptr<QDialog> kos(CreateElementDialog(kKodKos)), lampa(CreateElementDialog(kKodLampa));
    // The cast yields null for a missing dialog as well as for one of another type, so both cases
    // fail here.
    EXPECT_NE(dynamic_cast<TKosForm*>(kos.get()), nullptr);
    EXPECT_NE(dynamic_cast<TLampaForm*>(lampa.get()), nullptr);
}

}  // namespace
