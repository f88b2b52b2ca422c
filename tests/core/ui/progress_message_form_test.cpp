// The progress message window: shown with its text without blocking, placed
// in the middle of the screen while there is no main window, given a new
// text, and not closed by a close request or Esc. The window of work that
// can stop is modal, moves its bar and answers "stop" once its button is
// clicked or Esc pressed; it still refuses to close. A wait of unknown
// length shows a moving block, not a full bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <vector>

#include "core/ui/progress_message_form.h"
#include "support/dialog_test_steps.h"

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

// A wait whose length cannot be told (a map server while a sheet is printed
// or exported) showed a full bar, as if it were done: the bar shows a block
// that moves on while the wait goes on.
TEST(ProgressMessage, AWaitOfUnknownLengthShowsAMovingBlockNotAFullBar) {
    auto f = THlaseniOPrubehuForm::ZobrazSPrerusenim(
        QString::fromUtf8("Probíhá export obrázku, prosím počkejte na jeho dokončení..."));
    ASSERT_TRUE(f && f->ePrubeh);
    ASSERT_TRUE(f->Pokracovat(0));
    const QImage prazdny = f->ePrubeh->grab().toImage();
    // the columns of the bar's middle row that differ from the empty bar
    const auto plne = [&prazdny](const QImage& aPruh) {
        int n = 0;
        const int y = prazdny.height() / 2;
        for (int x = 0; x < prazdny.width(); ++x) n += aPruh.pixel(x, y) != prazdny.pixel(x, y);
        return n;
    };
    const std::function<bool()> dale = PokracovaniCekani(f.get());
    std::vector<QImage> snimky;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) QTest::qWait(200);
        ASSERT_TRUE(dale());
        snimky.push_back(f->ePrubeh->grab().toImage());
        SCOPED_TRACE(i);
        EXPECT_GT(plne(snimky.back()), 0);
        EXPECT_LT(plne(snimky.back()), prazdny.width() / 3);
    }
    EXPECT_TRUE(snimky[0] != snimky[1] || snimky[1] != snimky[2]) << "the block moves on";
    UlozSnimek(*f, QStringLiteral("map_server_wait.png"));
}
