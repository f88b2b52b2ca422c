// The layout fitting dialog: OK only while a direction is checked, the
// margin typed with the decimal comma reaches the fitting, an empty margin
// is 0, and an empty layout is reported and closes without a change.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/number_format.h"
#include "elements/annotation/north_arrow.h"
#include "layout/page_metrics.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_fit_dialog.h"
#include "support/fake_user_interaction.h"

namespace {

TEST(PrizpusobeniRozvrzeni, OkNeedsADirectionAndTheMarginReachesTheSheet) {
    FakeUser().Reset();
    tRozvrzeniTisku r;
    auto* a = new tSeverka;
    a->Prumer = 0;
    r.Prvky.Add(a, true);
    auto* b = new tSeverka;
    b->Prumer = 0;
    b->X = 100;
    r.Prvky.Add(b, true);
    TRozvrzeniPrizpusobitForm f;
    f.Nastav(&r);
    EXPECT_EQ(f.eOkraj->text(), "5");
    f.ePrizpusobitSvisle->setChecked(false);
    EXPECT_TRUE(f.btnOk->isEnabled());
    f.ePrizpusobitVodorovne->setChecked(false);
    EXPECT_FALSE(f.btnOk->isEnabled());
    f.ePrizpusobitSvisle->setChecked(true);
    EXPECT_TRUE(f.btnOk->isEnabled());
    f.ePrizpusobitVodorovne->setChecked(true);
    f.ePrizpusobitSvisle->setChecked(false);
    f.eOkraj->setText(FloatToStr(2.5));  // with the decimal separator of the number settings
    f.aOkExecute();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(r.Sirka, 105 * kMm4);  // 100 mm of elements and 2.5 mm on each side

    TRozvrzeniPrizpusobitForm g;
    g.Nastav(&r);
    g.eOkraj->setText("");
    g.ePrizpusobitSvisle->setChecked(false);
    g.aOkExecute();
    EXPECT_EQ(r.Sirka, 100 * kMm4);
}

TEST(PrizpusobeniRozvrzeni, AnEmptyLayoutIsReportedAndNothingChanges) {
    FakeUser().Reset();
    tRozvrzeniTisku r;
    const tMm4 sirka = r.Sirka;
    TRozvrzeniPrizpusobitForm f;
    f.Nastav(&r);
    f.aOkExecute();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Rozvržení tisku je prázdné."));
    EXPECT_EQ(r.Sirka, sirka);
}

}  // namespace
