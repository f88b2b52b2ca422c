// The free functions reach the installed user-interaction service (the test
// run installs FakeUser), on the main thread also when a worker calls them;
// ShowWarningAndAbort shows and then aborts silently, and tWaitCursor
// restores the previous cursor on every exit path.
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "support/fake_main_thread_dispatcher.h"
#include "support/fake_user_interaction.h"

TEST(UserInteraction, FunctionsReachTheInstalledService) {
    FakeUser().Reset();
    FakeUser().fAnswers = {1, 2, 0};
    ShowWarning(QStringLiteral("a"));
    ShowError(QStringLiteral("b"));
    EXPECT_EQ(AskYesNoCancel(QStringLiteral("q1")), 1);
    EXPECT_EQ(AskYesNoAllCancel(QStringLiteral("q2")), 2);
    EXPECT_EQ(AskRetryCancel(QStringLiteral("q3")), 0);
    EXPECT_EQ(AskRetryCancel(QStringLiteral("q4")), -1);  // queue empty: Cancel
    ErrorBeep();
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QStringLiteral("a")});
    EXPECT_EQ(FakeUser().fErrors, QStringList{QStringLiteral("b")});
    EXPECT_EQ(FakeUser().fQuestions.size(), 4);
    EXPECT_EQ(FakeUser().fBeeps, 1);
    FakeUser().Reset();
}

TEST(UserInteraction, ShowWarningAndAbortShowsThenAbortsSilently) {
    FakeUser().Reset();
    EXPECT_THROW(ShowWarningAndAbort(QStringLiteral("Nelze.")), tAbort);
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QStringLiteral("Nelze.")});
    FakeUser().Reset();
}

TEST(UserInteraction, WaitCursorBracketsNestAndSurviveExceptions) {
    FakeUser().Reset();
    {
        tWaitCursor outer;
        EXPECT_EQ(FakeUser().fWaitDepth, 1);
        try {
            tWaitCursor inner;
            EXPECT_EQ(FakeUser().fWaitDepth, 2);
            RaiseError(QStringLiteral("x"));
        } catch (const tQuvError&) {
        }
        EXPECT_EQ(FakeUser().fWaitDepth, 1);
    }
    EXPECT_EQ(FakeUser().fWaitDepth, 0);
}

TEST(UserInteraction, ExceptionMessageTakesTheUsersText) {
    EXPECT_EQ(ExceptionMessage(tQuvError(QStringLiteral("Chybný soubor ř"))), QStringLiteral("Chybný soubor ř"));
    EXPECT_EQ(ExceptionMessage(std::runtime_error("plain")), QStringLiteral("plain"));
}

TEST(UserInteraction, AWorkersQuestionIsCarriedToTheMainThread) {
    FakeUser().fAnswers = {0};
    int answer = -2;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        answer = AskYesNoCancel(QStringLiteral("Přepsat soubor?"));
        ShowWarning(QStringLiteral("Hotovo."));
        finished = true;
    });
    const bool queued = FakeDispatcher().WaitForPending();
    EXPECT_TRUE(queued);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());  // nothing asked off the main thread
    // The warning may be queued while the question runs, or only after it:
    // run whatever arrives until the worker is done.
    while (!finished) {
        FakeDispatcher().WaitForPending(1, std::chrono::milliseconds(20));
        FakeDispatcher().RunPending();
    }
    worker.join();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(FakeUser().fQuestions, QStringList{QStringLiteral("Přepsat soubor?")});
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QStringLiteral("Hotovo.")});
}
