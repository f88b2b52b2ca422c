// The baseline dialogs: two baselines show only what they share and keep
// what is left empty, with the point group hidden; points added in the
// dialog are sorted on OK and put back on cancel; a point out of the line
// is listed in red; the point dialog refuses an empty station and a point
// beyond the plan's reach; a count of decimals beyond what a baseline keeps
// is refused like a bad integer; and when writing fails the dialog stays
// open and no baseline changes.
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "core/number_input.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/surveying_baseline.h"
#include "elements/annotation/ui/baseline_dialogs.h"
#include "support/fake_user_interaction.h"

namespace baseline_dialogs_ns {

/// Fills the point dialog when it shows: station, offset, note; OK.
void VyplnBod(const QString& y, const QString& x, const QString& poznamka) {
    // Call this before the code that opens the dialog. That code blocks in the dialog's own event
    // loop, and the queued lambda runs there. The texts are captured by value because this
    // function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<TBodMerickePrimkyForm*>(QApplication::activeModalWidget());
        if (!d) return;
        d->eY->setText(y);
        d->eX->setText(x);
        d->ePoznamka->setText(poznamka);
        d->aOkExecute();
        // Still visible means that OK refused the values. Rejecting ends the modal loop, so the
        // test fails on its point count instead of hanging.
        if (d->isVisible()) d->reject();
    });
}

QByteArray Zaznam(const tMerickaPrimka& m) {
    tMemoryStream s;
    m.Put(s);
    return s.Data();
}

/// The property dialog whose write into the second baseline fails.
class tSelhavajiciZapis : public TMerickaPrimkaForm {
protected:
    // The base class writes first, so when the error comes at position 1, counted from 0, both
    // baselines have already been changed and both have to be restored.
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override {
        TMerickaPrimkaForm::ZapisDoPrvku(aPrvek, aPoradi);
        if (aPoradi == 1) throw tQuvError(QString::fromUtf8("Zápis selhal."));
    }
};

// The fixture owns the baselines; the lists in the tests only refer to them and, being local, are
// gone before them.
class BaselineDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        for (auto& m : fPrimky) {
            m = std::make_unique<tMerickaPrimka>();
            // The line is 10 long, which makes a station such as 12 lie beyond its end.
            m->KonecY = 10;
        }
        // Only the name and the count of decimals differ between the two; the first baseline keeps
        // its default name MP.
        fPrimky[1]->Nazev = QStringLiteral("MP2");
        fPrimky[1]->PocetDesetinnychMist = 3;
    }
    void Vyber(tPrvky& v, int n) {
        for (int i = 0; i < n; ++i) v.Add(fPrimky[size_t(i)].get(), false);
    }
    tAnnotationTypes fDruhy;
    std::unique_ptr<tMerickaPrimka> fPrimky[2];
};

}  // namespace baseline_dialogs_ns

using namespace baseline_dialogs_ns;

TEST_F(BaselineDialogsTest, TwoBaselinesShowWhatTheyShareAndKeepTheRest) {
    tPrvky v;
    Vyber(v, 2);
    TMerickaPrimkaForm d;
    d.Nastav(v, nullptr, false);
    // An empty edit stands for values that differ. On OK it must be skipped, not written as an
    // empty name or a zero count.
    EXPECT_EQ(d.eNazev->text(), QString());
    EXPECT_EQ(d.ePocetDesetinnychMist->text(), QString());
    EXPECT_FALSE(d.aPridat->isEnabled());
    // The dialog is never shown here, so isVisible would be false for any child. isVisibleTo tells
    // whether the group would appear along with the dialog.
    EXPECT_FALSE(d.gBody->isVisibleTo(&d));
    d.eVelikostPisma->setText(QStringLiteral("0,8").replace(',', QLocale().decimalPoint()));
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
    EXPECT_EQ(fPrimky[0]->Nazev, QStringLiteral("MP"));
    EXPECT_EQ(fPrimky[1]->Nazev, QStringLiteral("MP2"));
    EXPECT_EQ(fPrimky[1]->PocetDesetinnychMist, 3);
}

TEST_F(BaselineDialogsTest, PointsAddedAreSortedOnOkAndPutBackOnCancelAndTheFarOnesAreRed) {
    // The offset comes first and the station second, the reverse of VyplnBod: this point has
    // station 5.
    fPrimky[0]->PridejOrtoBod(1, 5, QStringLiteral("lípa"));
    {
        tPrvky v;
    Vyber(v, 1);
        TMerickaPrimkaForm d;
        d.Nastav(v, nullptr, false);
        VyplnBod(QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("  buk "));
        d.aPridatExecute();
        VyplnBod(QStringLiteral("12"), QStringLiteral("0,5"), QString());
        d.aPridatExecute();
        // Points reach the baseline as soon as they are added, in the order of entry: stations 5,
        // 2, 12. Sorting waits for OK, so the one at index 1 is the point with station 2, its note
        // trimmed.
        ASSERT_EQ(fPrimky[0]->PocetBoduMerickePrimky(), 3);
        EXPECT_EQ(fPrimky[0]->DejBodMerickePrimky(1)->Poznamka, QStringLiteral("buk"));
        EXPECT_EQ(d.grBody->item(2, 1)->foreground().color(), QColor(255, 0, 0));  // station 12 > 10
        EXPECT_NE(d.grBody->item(0, 1)->foreground().color(), QColor(255, 0, 0));
        d.reject();
    }
    // Cancelling takes both added points out again, from 3 back to 1.
    ASSERT_EQ(fPrimky[0]->PocetBoduMerickePrimky(), 1);
    EXPECT_EQ(fPrimky[0]->DejBodMerickePrimky(0)->Poznamka, QString::fromUtf8("lípa"));
    tPrvky v;
    Vyber(v, 1);
    TMerickaPrimkaForm d;
    d.Nastav(v, nullptr, false);
    VyplnBod(QStringLiteral("2"), QStringLiteral("1"), QString());
    d.aPridatExecute();
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Station 2 was entered after station 5 but now comes first.
    EXPECT_EQ(fPrimky[0]->DejBodMerickePrimky(0)->Y, 2);
    EXPECT_EQ(fPrimky[0]->DejBodMerickePrimky(1)->Y, 5);
}

TEST_F(BaselineDialogsTest, ThePointDialogRefusesAnEmptyStation) {
    tBodMerickePrimkyObj b;
    b.Y = 3;
    TBodMerickePrimkyForm d;
    d.Nastav(&b);
    d.show();
    d.eY->clear();
    d.eX->setText(QStringLiteral("7"));
    d.aOkExecute();
    EXPECT_FALSE(FakeUser().fErrors.isEmpty());
    EXPECT_EQ(b.Y, 3);
    // The offset 7 was valid, yet it is not written either: the point changes only when both
    // fields pass.
    EXPECT_EQ(b.X, 0);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(BaselineDialogsTest, ThePointDialogRefusesAPointBeyondThePlansReach) {
    tBodMerickePrimkyObj b;
    b.Y = 3;
    TBodMerickePrimkyForm d;
    d.Nastav(&b);
    d.show();
    for (QLineEdit* e : {d.eY, d.eX}) {
        FakeUser().Reset();
        // Both fields get valid values first, because the previous pass left 2e9 in the other one;
        // this way just the field under test is wrong.
        d.eY->setText(QStringLiteral("5"));
        d.eX->setText(QStringLiteral("7"));
        e->setText(QStringLiteral("2e9"));  // the project would no longer open
        d.aOkExecute();
        EXPECT_EQ(FakeUser().fErrors, QStringList{FloatRangeMessage(2e9, -1e9, 1e9)});
        EXPECT_EQ(d.focusWidget(), e);
        EXPECT_EQ(b.Y, 3);
        EXPECT_EQ(b.X, 0);
        EXPECT_TRUE(d.isVisible());
    }
    // The station still holds 5 from the last pass, so this tries the limit itself, which is
    // accepted.
    d.eX->setText(QStringLiteral("1e9"));
    d.aOkExecute();
    EXPECT_EQ(b.X, 1e9);
}

TEST_F(BaselineDialogsTest, WhenWritingFailsTheDialogStaysOpenAndChangesNothing) {
    fPrimky[0]->PridejOrtoBod(0, 8, QString());
    fPrimky[0]->PridejOrtoBod(0, 1, QString());  // unsorted on purpose
    // The records also hold the order of the points, stations 8 and 1, so a sort that was not
    // undone shows up here as well as a new name.
    const QByteArray pred0 = Zaznam(*fPrimky[0]), pred1 = Zaznam(*fPrimky[1]);
    tPrvky v;
    Vyber(v, 2);
    tSelhavajiciZapis d;
    d.Nastav(v, nullptr, false);
    d.show();
    d.eNazev->setText(QStringLiteral("Nová"));
    d.OKClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Zápis selhal.")});
    EXPECT_EQ(Zaznam(*fPrimky[0]).toHex(), pred0.toHex());  // neither renamed nor sorted
    EXPECT_EQ(Zaznam(*fPrimky[1]).toHex(), pred1.toHex());
}

TEST_F(BaselineDialogsTest, ADecimalCountBeyondWhatABaselineKeepsIsRefused) {
    tPrvky v;
    Vyber(v, 1);
    TMerickaPrimkaForm d;
    const QByteArray pred = Zaznam(*fPrimky[0]);
    // Cut to 16 bits these would turn into -25536, 2 and 32767, numbers that no longer show what
    // was typed, so the check has to come before any narrowing.
    for (const char* pocet : {"40000", "65538", "-32769"}) {
        FakeUser().Reset();
        // Loads the fields from the baseline again, so the refused text of the previous pass does
        // not carry over.
        d.Nastav(v, nullptr, false);
        d.show();
        d.ePocetDesetinnychMist->setText(QString::fromLatin1(pocet));
        d.OKClick();
        EXPECT_TRUE(d.isVisible()) << pocet;
        EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (celé číslo) je chybně zadána.")})
            << pocet;
        EXPECT_EQ(d.focusWidget(), d.ePocetDesetinnychMist) << pocet;
        EXPECT_EQ(Zaznam(*fPrimky[0]).toHex(), pred.toHex()) << pocet;  // not 2 for 65538
    }
    d.hide();
}
