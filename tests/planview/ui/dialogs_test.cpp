// The plan view's dialogs under the offscreen platform: the scale chooser
// checks the preset of the current scale or shows another one rounded to
// six decimals, typing a digit anywhere starts the other scale, OK gives at
// least 0.1 and a bad text keeps it open; each guide-line dialog shows its
// line's values (and refuses a line of another kind), OK writes them back
// and Cancel leaves the line; the inclined line's buttons give the grid's
// axes and the selected element's angle, reduced into [0, 360).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "core/number_format.h"
#include "document/guide_lines.h"
#include "planview/ui/guide_line_dialogs.h"
#include "planview/ui/scale_chooser.h"
#include "platform/errors.h"
#include "../view_fixture.h"

namespace {

TEST(VyberMeritka, APresetScaleIsCheckedWithItsNumberInTheDisabledEdit) {
    TVyberMeritkaForm f;
    f.mer = 250;
    f.FormShow();
    QRadioButton* r250 = nullptr;
    for (QRadioButton* r : f.Predvolby)
        if (r->property("Tag").toInt() == 250) r250 = r;
    ASSERT_NE(r250, nullptr);
    EXPECT_EQ(r250->text(), "1 : 250");
    EXPECT_TRUE(r250->isChecked());
    EXPECT_EQ(f.Jine->text(), "250");
    EXPECT_FALSE(f.Jine->isEnabled());
    f.aOkExecute();
    EXPECT_DOUBLE_EQ(f.mer, 250);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(VyberMeritka, AnotherScaleIsShownRoundedToSixDecimals) {
    TVyberMeritkaForm f;
    f.mer = 333.3333333;
    f.FormShow();
    EXPECT_TRUE(f.xJine->isChecked());
    EXPECT_TRUE(f.Jine->isEnabled());
    EXPECT_EQ(f.Jine->text(), FloatToStr(333.333333));
}

TEST(VyberMeritka, TypingDigitsStartsTheOtherScale) {
    TVyberMeritkaForm f;
    f.mer = 100;
    f.FormShow();
    QTest::keyClick(&f, Qt::Key_7);
    EXPECT_TRUE(f.xJine->isChecked());
    EXPECT_EQ(f.Jine->text(), "7");
    EXPECT_EQ(f.Jine->cursorPosition(), 1);
    QTest::keyClick(f.Jine, Qt::Key_5);
    EXPECT_EQ(f.Jine->text(), "75");
    f.aOkExecute();
    EXPECT_DOUBLE_EQ(f.mer, 75);
}

TEST(VyberMeritka, ZeroBecomesATenthAndABadTextKeepsTheDialogOpen) {
    TVyberMeritkaForm f;
    f.mer = 100;
    f.FormShow();
    f.aJineMeritkoExecute();
    f.Jine->setText("0");
    f.aOkExecute();
    EXPECT_DOUBLE_EQ(f.mer, 0.1);

    TVyberMeritkaForm g;
    g.FormShow();
    g.aJineMeritkoExecute();
    g.Jine->setText("abc");
    EXPECT_THROW(g.aOkExecute(), tQuvError);
    EXPECT_NE(g.result(), QDialog::Accepted);
}

using VodiciCaryDialogy = tPohledTest;

TEST_F(VodiciCaryDialogy, EachDialogShowsItsLineAndOkWritesItBack) {
    tVodiciCaraVodorovnaPrimka h;
    h.NastavStred(2, 3);
    h.Vzdalenost = 5;
    auto f = DejFormularProEditaci(h);
    auto* fh = dynamic_cast<TVodiciCaraVodorovnaPrimkaForm*>(f.get());
    ASSERT_NE(fh, nullptr);
    EXPECT_EQ(fh->windowTitle(), QString::fromUtf8("Vodicí čára - vodorovná přímka"));
    fh->Nastav(&h, &P());
    EXPECT_EQ(fh->eStredX->text(), "2");
    EXPECT_EQ(fh->eVzdalenost->text(), "5");
    EXPECT_TRUE(fh->eObeStrany->isChecked());
    fh->eVzdalenost->setText("2*4");
    fh->eObeStrany->setChecked(false);
    fh->aOkExecute();
    EXPECT_DOUBLE_EQ(h.Vzdalenost, 8);
    EXPECT_FALSE(h.ObeStrany);
    EXPECT_DOUBLE_EQ(h.StredY, 3);

    tVodiciCaraKruznice k;
    auto fk = DejFormularProEditaci(k);
    EXPECT_EQ(fk->windowTitle(), QString::fromUtf8("Vodicí čára - kružnice podle zadané vzdálenosti"));
    fk->Nastav(&k, &P());
    static_cast<TVodiciCaraKruzniceForm*>(fk.get())->ePolomer->setText("-1");
    fk->eStredX->setText("4");
    fk->aOkExecute();
    EXPECT_DOUBLE_EQ(k.Polomer, -1);  // no range limit
    EXPECT_DOUBLE_EQ(k.StredX, 4);

    tVodiciCaraSvislaPrimka v;
    auto fv = DejFormularProEditaci(v);
    EXPECT_EQ(fv->windowTitle(), QString::fromUtf8("Vodicí čára - svislá přímka"));
    EXPECT_THROW(fv->Nastav(&h, &P()), tQuvError);  // a horizontal line in the vertical dialog
}

TEST_F(VodiciCaryDialogy, ABadNumberKeepsTheLineAsItWas) {
    tVodiciCaraKruznice k;
    k.Polomer = 3;
    TVodiciCaraKruzniceForm f;
    f.Nastav(&k, &P());
    f.ePolomer->setText("x");
    EXPECT_THROW(f.aOkExecute(), tQuvError);
    EXPECT_DOUBLE_EQ(k.Polomer, 3);
}

TEST_F(VodiciCaryDialogy, InclinedLineTakesTheGridAxesAndTheElementAngle) {
    P().Rastr.OtoceniStupne = -30;
    tVodiciCaraSikmaPrimka s;
    TVodiciCaraSikmaPrimkaForm f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Vodicí čára - přímka pod zadaným úhlem"));
    f.Nastav(&s, &P());
    f.FormShow();
    EXPECT_TRUE(f.aPodleRastru0->isEnabled());
    EXPECT_FALSE(f.aPodlePrvku0->isEnabled());  // nothing selected
    EXPECT_FALSE(f.lPodlePrvku->isEnabled());
    EXPECT_EQ(f.imgOtaceni.size(), 2);
    f.NastavUhelZTlacitka(0);
    EXPECT_EQ(f.eUhel->text(), "330");
    f.NastavUhelZTlacitka(1);
    EXPECT_EQ(f.eUhel->text(), "60");

    tTestBod* b = Bod(0, 0);
    b->Uhel = M_PI / 4;
    Vyber(b);
    f.FormShow();
    EXPECT_TRUE(f.aPodlePrvku0->isEnabled());
    EXPECT_TRUE(f.aPodlePrvku1->isEnabled());
    EXPECT_EQ(f.lPodlePrvku->text(), QString::fromUtf8("Podle prvku:"));
    EXPECT_EQ(f.imgOtaceni.size(), 4);
    f.NastavUhelZTlacitka(3);
    EXPECT_EQ(f.eUhel->text(), "135");
    f.eVzdalenost->setText("2");
    f.eObeStrany->setChecked(true);
    f.aOkExecute();
    EXPECT_DOUBLE_EQ(s.Uhel, 135);
    EXPECT_DOUBLE_EQ(s.Vzdalenost, 2);
    EXPECT_TRUE(s.ObeStrany);
}

}  // namespace
