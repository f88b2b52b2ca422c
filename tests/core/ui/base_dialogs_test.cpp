// Base dialog forms: Esc cancels; Enter in a field moves to the next field
// rather than closing; Enter on a focused button presses it; OK accepts.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/ui/base_dialogs.h"

namespace {

struct tDialog : TVzorBezPaneluOkForm {
    QLineEdit* a = new QLineEdit;
    QLineEdit* b = new QLineEdit;
    tDialog() {
        auto* layout = new QVBoxLayout(pHlavni);
        layout->addWidget(a);
        layout->addWidget(b);
        show();
        a->setFocus();
    }
};

}  // namespace

TEST(BaseDialogs, EnterMovesOnAndEscapeCancels) {
    tDialog dialog;
    QTest::keyClick(dialog.a, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.b);
    QTest::keyClick(dialog.b, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(BaseDialogs, EnterOnTheOkButtonAccepts) {
    tDialog dialog;
    dialog.btnOk->setFocus();
    QTest::keyClick(dialog.btnOk, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.btnStorno->text(), QStringLiteral("Storno"));
}

TEST(BaseDialogs, PlainFormHasAnEmptyBottomPanel) {
    TVzorBezPaneluForm form;
    EXPECT_TRUE(form.pHlavni && form.pDolni);
    EXPECT_TRUE(form.pDolni->findChildren<QPushButton*>().isEmpty());
}
