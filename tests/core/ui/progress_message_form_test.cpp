// The progress message window: shown with its text without blocking, placed
// in the middle of the screen while there is no main window, given a new
// text, and not closed by a close request or Esc.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "core/ui/progress_message_form.h"

TEST(ProgressMessage, ShownNotClosedByTheUserFreedByTheCaller) {
    auto f = THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(
        QStringLiteral("Probíhá export do DXF, prosím počkejte na jeho dokončení..."));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_TRUE(f->eText->text().startsWith(QStringLiteral("Probíhá export")));
    if (QScreen* s = QApplication::primaryScreen()) {
        EXPECT_LE((f->geometry().center() - s->availableGeometry().center()).manhattanLength(), 4);
    }
    f->NastavText(QStringLiteral("(3 z 10)"));
    EXPECT_EQ(f->eText->text(), QStringLiteral("(3 z 10)"));
    EXPECT_FALSE(f->close());
    QTest::keyClick(f.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(f->isVisible());
    f.reset();
}
