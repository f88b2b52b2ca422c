// The plant arch's property dialog under the offscreen platform: several
// arches show a value only where they agree and keep what is left empty;
// each field is written with its own lower bound; typed sums are evaluated
// in the user's number format; a bad number changes no arch; a mixed
// material is left alone and a chosen one goes to every arch.
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

#include "canvas/material.h"
#include "document/ui/element_dialogs.h"
#include "core/number_format.h"
#include "elements/built/built_test_support.h"
#include "elements/built/plant_arch.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/ui/plant_arch_dialog.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/dialog_test_steps.h"

namespace {

// Three arches are made for each test, but Otevri takes only the first n, so the arches left out
// serve as controls that must keep their values. Several tests rely on the starting values: width
// 1.2, depth 0.4, side height 1.8, and 0 for both the height above the terrain and the inner tube
// count.
class PlantArchDialogTest : public testing::Test {
protected:
    void SetUp() override {
        InstalujStavebniPrvky();  // the dialog copies the arches before it writes
        // The bad-number test compares the whole error list, so a message left over from earlier
        // would make it fail.
        FakeUser().Reset();
        // The loop variable is a reference to the pointer, so the assignment fills fOblouky
        // itself; a plain copy would leave the array null.
        for (auto*& o : fOblouky) {
            o = fZahrada.Pridej<tObloukProRostliny>();
            fVyber.Add(o, false);
        }
    }
    /// The dialog for the first n arches.
    std::unique_ptr<TObloukProRostlinyForm> Otevri(int n) {
        // Tests open a second dialog through the same list, so it is emptied first; otherwise the
        // arches would be added again. n may be at most 3, the size of fOblouky.
        fCast.Clear();
        for (int i = 0; i < n; ++i) fCast.Add(fOblouky[i], false);
        auto f = std::make_unique<TObloukProRostlinyForm>();
        f->Nastav(fCast, nullptr, false);
        return f;
    }

    // Declared before the lists and therefore destroyed after them, as they hold pointers to
    // arches created through it.
    built_test::tZahrada fZahrada;
    tObloukProRostliny* fOblouky[3] = {};
    tPrvky fVyber, fCast;
};

TEST_F(PlantArchDialogTest, DifferingWidthsShowEmptyAndStayUntouchedUntilTyped) {
    fOblouky[0]->Sirka = 1.2;
    fOblouky[1]->Sirka = 1.5;
    auto f = Otevri(2);
    // Only the first 19 characters, the length of the expected text, are compared, so the title
    // may go on after them.
    EXPECT_EQ(f->windowTitle().left(19), QString::fromUtf8("Oblouk pro rostliny"));
    EXPECT_EQ(f->eSirka->text(), QString());
    // The two arches agree on the depth, so it is shown while the width is empty. FloatToStr keeps
    // the expected text independent of the decimal separator in use.
    EXPECT_EQ(f->eHloubka->text(), FloatToStr(0.4));
    EXPECT_EQ(f->ePocetVnitrnichTrubek->text(), QStringLiteral("0"));
    f->OKClick();
    EXPECT_EQ(f->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_EQ(fOblouky[0]->Sirka, 1.2);
    EXPECT_EQ(fOblouky[1]->Sirka, 1.5);
    EXPECT_EQ(fOblouky[1]->Hloubka, 0.4);

    auto g = Otevri(2);
    g->eSirka->setText(FloatToStr(1.3));
    g->OKClick();
    EXPECT_EQ(g->result(), QDialog::Accepted);
    EXPECT_EQ(fOblouky[0]->Sirka, 1.3);
    EXPECT_EQ(fOblouky[1]->Sirka, 1.3);
    EXPECT_EQ(fOblouky[2]->Sirka, 1.2);  // not selected
}

TEST_F(PlantArchDialogTest, EachFieldIsWrittenWithItsLowerBoundAndSumsAreEvaluated) {
    // Set before the first dialog opens, because the texts below use a decimal comma.
    tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // Pointers to members let one loop drive different edits and check the field each one writes.
    struct tPripad {
        QLineEdit* TObloukProRostlinyForm::*edit;
        const char* text;
        double tObloukProRostliny::*pole;
        double ocekavano;
    };
    // The bounds differ by field: -0,4 becomes 0 for the depth and 0 becomes 0.001 for the
    // spacing, while -0,3 and -2,5 are kept. The last two rows are expressions: 1,5+0,25 gives
    // 1.75 and 0,01*2 gives 0.02.
    const tPripad pripady[] = {
        {&TObloukProRostlinyForm::eHloubka, "-0,4", &tObloukProRostliny::Hloubka, 0},
        {&TObloukProRostlinyForm::eVyskaOblouku, "-0,3", &tObloukProRostliny::VyskaOblouku, -0.3},
        {&TObloukProRostlinyForm::eVzdalenostPricek, "0", &tObloukProRostliny::VzdalenostPricek, 0.001},
        {&TObloukProRostlinyForm::eVyskaStran, "-1", &tObloukProRostliny::VyskaStran, 0},
        {&TObloukProRostlinyForm::eNadTerenem, "-2,5", &tObloukProRostliny::NadTerenem, -2.5},
        {&TObloukProRostlinyForm::eSirka, "1,5+0,25", &tObloukProRostliny::Sirka, 1.75},
        {&TObloukProRostlinyForm::ePrumerVodorovnychPricek, "0,01*2", &tObloukProRostliny::PrumerVodorovnychPricek,
         0.02},
    };
    // The rows run on the same three arches, so their results pile up; the width of 1.75 is read
    // again after the loop.
    for (const tPripad& p : pripady) {
        auto f = Otevri(3);
        (f.get()->*p.edit)->setText(QString::fromUtf8(p.text));
        f->OKClick();
        EXPECT_EQ(f->result(), QDialog::Accepted) << p.text;
        for (tObloukProRostliny* o : fOblouky) EXPECT_NEAR(o->*p.pole, p.ocekavano, 1e-12) << p.text;
    }
    auto f = Otevri(3);
    EXPECT_EQ(f->eSirka->text(), QStringLiteral("1,75"));
    f->ePocetVnitrnichTrubek->setText(QStringLiteral("-2"));
    f->OKClick();
    for (tObloukProRostliny* o : fOblouky) EXPECT_EQ(o->PocetVnitrnichTrubek, 0);
    auto g = Otevri(3);
    g->ePocetVnitrnichTrubek->setText(QStringLiteral("3"));
    g->OKClick();
    for (tObloukProRostliny* o : fOblouky) EXPECT_EQ(o->PocetVnitrnichTrubek, 3);
}

TEST_F(PlantArchDialogTest, OneArchOfThreeAboveTheTerrainEmptiesThatEdit) {
    fOblouky[0]->NadTerenem = 0.5;
    auto f = Otevri(3);
    EXPECT_EQ(f->eNadTerenem->text(), QString());
    EXPECT_EQ(f->eVyskaStran->text(), FloatToStr(1.8));
    f->OKClick();
    EXPECT_EQ(fOblouky[0]->NadTerenem, 0.5);
    EXPECT_EQ(fOblouky[1]->NadTerenem, 0);
    // With all three arches back at 0 the edit shows 0, not an empty text: a shared zero counts as
    // a value. This time the last arch differs, in its tube count, where before it was the first.
    fOblouky[0]->NadTerenem = 0;
    fOblouky[2]->PocetVnitrnichTrubek = 4;
    auto g = Otevri(3);
    EXPECT_EQ(g->eNadTerenem->text(), FloatToStr(0));
    EXPECT_EQ(g->ePocetVnitrnichTrubek->text(), QString());
}

TEST_F(PlantArchDialogTest, ABadNumberChangesNoArchAndKeepsTheDialogOpen) {
    struct tPripad {
        QLineEdit* TObloukProRostlinyForm::*edit;
        const char* text;
        const char* zprava;
    };
    const tPripad pripady[] = {
        {&TObloukProRostlinyForm::ePrumerVodorovnychPricek, "abc", "Hodnota (desetinné číslo) je chybně zadána."},
        {&TObloukProRostlinyForm::eSirka, "1+", "Hodnota (desetinné číslo) je chybně zadána."},
        {&TObloukProRostlinyForm::ePocetVnitrnichTrubek, "1.5", "Hodnota (celé číslo) je chybně zadána."},
    };
    for (const tPripad& p : pripady) {
        // Each row expects exactly one message, so the one from the previous row must go first.
        FakeUser().Reset();
        auto f = Otevri(2);
        f->eHloubka->setText(QStringLiteral("2"));  // read before the bad edit, yet never written
        (f.get()->*p.edit)->setText(QString::fromUtf8(p.text));
        f->OKClick();
        EXPECT_NE(f->result(), QDialog::Accepted) << p.text;
        EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8(p.zprava)}) << p.text;
        // Qt keeps a window's focus widget even while the window is not shown, so this works
        // without show().
        EXPECT_EQ(f->focusWidget(), f.get()->*p.edit) << p.text;
        for (tObloukProRostliny* o : fOblouky) {
            EXPECT_EQ(o->Hloubka, 0.4) << p.text;
            EXPECT_EQ(o->Sirka, 1.2) << p.text;
        }
    }
}

TEST_F(PlantArchDialogTest, AMixedMaterialIsLeftAloneAndAChosenOneGoesToEveryArch) {
    fOblouky[0]->MaterialPricek->SetBarva(3, 0, 0);
    fOblouky[1]->MaterialPricek->SetBarva(5, 0, 0);
    // The third arch gets 7 as well but stays out of the dialog, so it must still differ from 9 at
    // the end.
    for (tObloukProRostliny* o : fOblouky) o->MaterialKrajnichTrubek->SetBarva(7, 0, 0);
    auto f = Otevri(2);
    EXPECT_EQ(f->mMaterialPricek->Typ, tTypMaterialu::tmNezadany);
    // JeOdlisny tells whether two materials differ, so EXPECT_FALSE here means they are equal.
    EXPECT_FALSE(f->mMaterialKrajnichTrubek->JeOdlisny(fOblouky[0]->MaterialKrajnichTrubek.get()));
    f->mMaterialKrajnichTrubek->SetBarva(9, 0, 0);  // as the material dialog would
    f->OKClick();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    tMaterial devata;
    devata.SetBarva(9, 0, 0);
    EXPECT_FALSE(fOblouky[0]->MaterialKrajnichTrubek->JeOdlisny(&devata));
    EXPECT_FALSE(fOblouky[1]->MaterialKrajnichTrubek->JeOdlisny(&devata));
    EXPECT_TRUE(fOblouky[2]->MaterialKrajnichTrubek->JeOdlisny(&devata));
    tMaterial treti, pata;
    treti.SetBarva(3, 0, 0);
    pata.SetBarva(5, 0, 0);
    EXPECT_FALSE(fOblouky[0]->MaterialPricek->JeOdlisny(&treti));
    EXPECT_FALSE(fOblouky[1]->MaterialPricek->JeOdlisny(&pata));
}

TEST(PlantArchDialogRegistry, ThePlantArchsCodeOpensItsDialog) {
    // The registration must come before CreateElementDialog, which looks the dialog up by the
    // element's code.
    InstalujDialogRostlinnehoOblouku();
    std::unique_ptr<QDialog> d(CreateElementDialog(kKodObloukProRostliny));
    // The cast yields null for a missing dialog as well as for one of another class, and the
    // assertion then stops the test before f is used. Ownership stays with d.
    auto* f = dynamic_cast<TObloukProRostlinyForm*>(d.get());
    ASSERT_NE(f, nullptr);
    tObloukProRostliny o;
    tPrvky v;
    v.Add(&o, false);
    f->Nastav(v, nullptr, true);
    EXPECT_EQ(f->eVyskaStran->text(), FloatToStr(1.8));
    f->show();
    UlozSnimek(*f, "florvane_plant_arch_dialog.png");
}

}  // namespace
