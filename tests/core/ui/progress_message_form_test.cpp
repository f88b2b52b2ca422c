// The progress message window: shown with its text without blocking, placed
// in the middle of the screen while there is no main window, given a new
// text, and not closed by a close request or Esc. The window of work that
// can stop is modal, moves its bar and answers "stop" once its button is
// clicked or Esc pressed; it still refuses to close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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

TEST(ProgressMessage, TheWindowOfWorkThatCanStopAnswersItsButtonAndEsc) {
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "the button");
        auto f = THlaseniOPrubehuForm::ZobrazSPrerusenim(QStringLiteral("Probíhá export..."));
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->ePrubeh && f->btnPrerusit);
        EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(f->Pokracovat(400));
        EXPECT_EQ(f->ePrubeh->value(), 400);
        if (esc)
            QTest::keyClick(f.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(f->btnPrerusit, Qt::LeftButton);
        EXPECT_FALSE(f->Pokracovat(500));
        EXPECT_FALSE(f->btnPrerusit->isEnabled());
        EXPECT_FALSE(f->close());
        EXPECT_TRUE(f->isVisible());
    }
    auto bez = THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(QStringLiteral("Probíhá export..."));
    ASSERT_TRUE(bez);
    EXPECT_FALSE(bez->btnPrerusit);
    QTest::keyClick(bez.get(), Qt::Key_Escape);
    EXPECT_TRUE(bez->Pokracovat(10)) << "a window without the button never stops the work";
}
