// The Qt user interaction: each question maps the pressed button to the
// documented number (Escape counts as "anything else"), the boxes carry the
// documented captions and icons and are wide enough for the whole caption, and the wait cursor nests on the
// override-cursor stack: a handle restores exactly its own depth, leaves
// others' override cursors alone, and EndWaitCursor clears only ours.
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/qt/qt_user_interaction.h"
#include "platform/text_translation.h"
#include "support/modal_answer.h"

namespace {

// Drives real message boxes and the application's override-cursor stack through
// tQtUserInteraction. A box blocks its caller, so the tests arrange the answer first, then ask,
// and afterwards read from tModalAnswer what the box looked like. Cursor depth is found by popping
// the whole stack and pushing it back. The cursor stack and the text translation belong to the
// whole process, so the tests that change them put them back before they end.
int OverrideDepth() {
    int depth = 0;
    // Count by popping onto a side list, then push the same shapes back.
    std::vector<Qt::CursorShape> shapes;
    while (QGuiApplication::overrideCursor()) {
        shapes.push_back(QGuiApplication::overrideCursor()->shape());
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    // The list holds the top cursor first, so it is walked backwards: a drag cursor below a wait
    // cursor is popped as wait, drag and pushed as drag, wait. Pushed in list order the stack
    // would come back upside down. Only shapes are kept, which is enough for the standard cursors
    // used here.
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) QGuiApplication::setOverrideCursor(*it);
    return depth;
}

// One row of the button table. The interaction object is passed to the question as an argument, so
// the rows do not depend on one instance.
struct tQuestionCase {
    const char* name;
    std::function<int(tQtUserInteraction&)> ask;
    // NoButton stands for leaving the box with Escape.
    QMessageBox::StandardButton press;
    int expected;
};

}  // namespace

TEST(QtUserInteraction, QuestionsMapButtonsToNumbers) {
    tQtUserInteraction ui;
    // The lambdas give the three questions one signature, so that a single loop can run them all.
    const auto yesNoCancel = [](tQtUserInteraction& u) { return u.AskYesNoCancel(QStringLiteral("Uložit?")); };
    const auto yesNoAll = [](tQtUserInteraction& u) { return u.AskYesNoAllCancel(QStringLiteral("Přepsat?")); };
    const auto retry = [](tQtUserInteraction& u) { return u.AskRetryCancel(QStringLiteral("Znovu?")); };
    const tQuestionCase cases[] = {
        {"yes", yesNoCancel, QMessageBox::Yes, 1},         {"no", yesNoCancel, QMessageBox::No, 0},
        {"cancel", yesNoCancel, QMessageBox::Cancel, -1},  {"escape", yesNoCancel, QMessageBox::NoButton, -1},
        {"all yes", yesNoAll, QMessageBox::Yes, 1},        {"all no", yesNoAll, QMessageBox::No, 0},
        {"all", yesNoAll, QMessageBox::YesToAll, 2},       {"all cancel", yesNoAll, QMessageBox::Cancel, -1},
        {"retry", retry, QMessageBox::Retry, 1},           {"retry cancel", retry, QMessageBox::Cancel, -1},
        {"retry escape", retry, QMessageBox::NoButton, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tModalAnswer seen;
        // This has to come before the question, which returns only once its box has been closed.
        AnswerNextMessageBox(c.press, seen);
        EXPECT_EQ(c.ask(ui), c.expected);
        // Without this check a question that answered -1 without showing a box would pass the
        // cancel and escape rows.
        EXPECT_TRUE(seen.fSeen);
    }
}

TEST(QtUserInteraction, BoxesCarryTheirCaptionsAndIcons) {
    tQtUserInteraction ui;
    tModalAnswer warning;
    AnswerNextMessageBox(QMessageBox::Ok, warning);
    ui.ShowWarning(QStringLiteral("Soubor nelze otevřít."));
    EXPECT_EQ(warning.fCaption, QStringLiteral("Upozornění"));
    EXPECT_EQ(warning.fText, QStringLiteral("Soubor nelze otevřít."));
    EXPECT_EQ(warning.fIcon, QMessageBox::NoIcon);
    EXPECT_EQ(warning.fButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // a box of short lines is wide enough for its whole caption with the program's name
    const QString titulek = QStringLiteral("Upozornění — ") + QGuiApplication::applicationDisplayName();
    // The title bar shows the caption together with the program's name, so both are measured. With
    // a title 220 pixels wide the box must be wider than 320.
    EXPECT_GT(warning.fWidth, QFontMetrics(QApplication::font()).horizontalAdvance(titulek) + 100);

    tModalAnswer error;
    AnswerNextMessageBox(QMessageBox::Ok, error);
    ui.ShowError(QStringLiteral("Chyba čtení."));
    // An error box carries the program's name as its caption, while a warning has a caption of its
    // own.
    EXPECT_EQ(error.fCaption, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(error.fIcon, QMessageBox::Critical);

    tModalAnswer all;
    // Only the look of the box matters from here on, so the returned number is ignored.
    AnswerNextMessageBox(QMessageBox::Cancel, all);
    ui.AskYesNoAllCancel(QStringLiteral("Přepsat?"));
    EXPECT_EQ(all.fCaption, QStringLiteral("Potvrzení"));
    EXPECT_EQ(all.fIcon, QMessageBox::Question);

    tModalAnswer plain;
    AnswerNextMessageBox(QMessageBox::Cancel, plain);
    ui.AskYesNoCancel(QStringLiteral("Uložit?"));
    EXPECT_TRUE(plain.fCaption.isEmpty());
    EXPECT_EQ(plain.fIcon, QMessageBox::NoIcon);
}

TEST(QtUserInteraction, BoxesShowTheTranslationInForce) {
    auto tabulka = std::make_shared<tTabulkaPrekladu>();
    tabulka->Pridej(QString::fromUtf8("Upozornění"), QStringLiteral("Upozornenie"));
    // The %1 matches any text in that place: "zahrada.prj" is taken out of the finished Czech
    // message and set into the Slovak one unchanged.
    tabulka->Pridej(QString::fromUtf8("Soubor %1 nelze otevřít."), QString::fromUtf8("Súbor %1 nemožno otvoriť."));
    tabulka->Pridej(QString::fromUtf8("Název:"), QString::fromUtf8("Názov:"));
    NastavPrekladTextu(tabulka);
    tQtUserInteraction ui;
    tModalAnswer warning;
    AnswerNextMessageBox(QMessageBox::Ok, warning);
    ui.ShowWarning(QString::fromUtf8("Soubor zahrada.prj nelze otevřít."));
    EXPECT_EQ(warning.fCaption, QStringLiteral("Upozornenie"));
    EXPECT_EQ(warning.fText, QString::fromUtf8("Súbor zahrada.prj nemožno otvoriť."));
    // Taking the table away must bring the Czech texts back at once, for the same interaction
    // object. It also keeps the Slovak captions out of the tests that expect Czech ones.
    NastavPrekladTextu(nullptr);
    tModalAnswer czech;
    AnswerNextMessageBox(QMessageBox::Ok, czech);
    ui.ShowWarning(QString::fromUtf8("Soubor zahrada.prj nelze otevřít."));
    EXPECT_EQ(czech.fCaption, QString::fromUtf8("Upozornění"));
    EXPECT_EQ(czech.fText, QString::fromUtf8("Soubor zahrada.prj nelze otevřít."));
}

TEST(QtUserInteraction, CarriageReturnsOfTheMessagesBreakTheirLines) {
    tQtUserInteraction ui;
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Rozvržení je prázdné.\r\rPřidejte pohled.", "Rozvržení je prázdné.\n\nPřidejte pohled."},
        {"Počet rozvržení: 2\rPočet souborů: 2", "Počet rozvržení: 2\nPočet souborů: 2"},
        {"Řádek\r\ndruhý", "Řádek\ndruhý"},
        {"Soubor <a.prj> & b", "Soubor <a.prj> & b"},
    };
    // A lone carriage return becomes one line feed, and the pair "\r\n" becomes one as well, not
    // two. The last row shows that "<" and "&" pass through untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tModalAnswer seen;
        AnswerNextMessageBox(QMessageBox::Ok, seen);
        ui.ShowWarning(QString::fromUtf8(c.text));
        EXPECT_EQ(seen.fText, QString::fromUtf8(c.shown));
    }
    // shown as plain text: a line break is a line break, a "<" stays a "<"
    QMessageBox* box = nullptr;
    // ShowError does not return while its box is open, so the check is queued and runs from the
    // event loop of the box. The lambda also closes the box; otherwise the test would hang.
    QTimer::singleShot(0, [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) {
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->accept();
        }
    });
    ui.ShowError(QStringLiteral("a\r\rb"));
    // A non-null pointer proves that the queued check met a box. The box may be gone by now, so
    // the pointer is only compared, never followed.
    EXPECT_NE(box, nullptr);
}

TEST(QtUserInteraction, WaitCursorsNestAndRestoreTheirOwnDepth) {
    tQtUserInteraction ui;
    // The handle numbers expected below hold only when the stack is empty at the start.
    ASSERT_EQ(OverrideDepth(), 0);
    const tCursorHandle outer = ui.BeginWaitCursor();
    const tCursorHandle inner = ui.BeginWaitCursor();
    // On an empty stack a handle equals the depth before its own push: 0, then 1. Restoring goes
    // back to that depth.
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(OverrideDepth(), 2);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.RestoreCursor(inner);
    EXPECT_EQ(OverrideDepth(), 1);
    ui.RestoreCursor(outer);
    EXPECT_EQ(OverrideDepth(), 0);

    // An inner bracket left open is closed by the outer restore.
    const tCursorHandle a = ui.BeginWaitCursor();
    // These two handles are dropped on purpose: restoring the first one has to take the depth from
    // 3 to 0 in a single call.
    ui.BeginWaitCursor();
    ui.BeginWaitCursor();
    ui.RestoreCursor(a);
    EXPECT_EQ(OverrideDepth(), 0);
}

TEST(QtUserInteraction, EndWaitCursorLeavesOtherOverrideCursors) {
    tQtUserInteraction ui;
    // A cursor set by someone else lies at the bottom. Two wait cursors raise the depth to 3, and
    // EndWaitCursor must take just those two and stop at 1.
    QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
    const tCursorHandle outer = ui.BeginWaitCursor();
    const tCursorHandle inner = ui.BeginWaitCursor();
    ui.EndWaitCursor();
    EXPECT_EQ(OverrideDepth(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    // The inner bracket's restore brings its previous cursor (the hourglass)
    // back; the outer one then clears it again.
    ui.RestoreCursor(inner);
    EXPECT_EQ(OverrideDepth(), 2);
    ui.RestoreCursor(outer);
    EXPECT_EQ(OverrideDepth(), 1);
    // Takes off the foreign cursor, so that the next test finds an empty stack.
    QGuiApplication::restoreOverrideCursor();
}
