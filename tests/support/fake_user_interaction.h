#pragma once
// Scripted stand-in for the user: records every message and question and
// answers questions from a queue (Cancel when the queue is empty). The wait
// cursor is the number of open wait brackets, 0 the default cursor.
#include <QStringList>
#include <deque>

#include "platform/user_interaction.h"
#include "support/qt_printers.h"

class tFakeUserInteraction : public tUserInteraction {
public:
    QStringList fWarnings;
    QStringList fErrors;  ///< texts of the standard error box (the exception boundary)
    QStringList fQuestions;
    std::deque<int> fAnswers;
    int fBeeps = 0;
    int fWaitDepth = 0;
    bool fShift = false;

    void ShowWarning(const QString& text) override { fWarnings << text; }
    void ShowError(const QString& text) override { fErrors << text; }
    int AskYesNoCancel(const QString& q) override { return Answer(q); }
    int AskYesNoAllCancel(const QString& q) override { return Answer(q); }
    int AskRetryCancel(const QString& q) override { return Answer(q); }
    void ErrorBeep() override { ++fBeeps; }
    tCursorHandle BeginWaitCursor() override { return fWaitDepth++; }
    void RestoreCursor(tCursorHandle previous) override { fWaitDepth = previous; }
    void EndWaitCursor() override { fWaitDepth = 0; }
    bool IsShiftDown() override { return fShift; }

    void Reset() {
        fWarnings.clear();
        fErrors.clear();
        fQuestions.clear();
        fAnswers.clear();
        fBeeps = 0;
        fWaitDepth = 0;
        fShift = false;
    }

private:
    int Answer(const QString& q) {
        fQuestions << q;
        if (fAnswers.empty()) return -1;
        const int a = fAnswers.front();
        fAnswers.pop_front();
        return a;
    }
};

/// The fake installed by the test main for the whole run.
tFakeUserInteraction& FakeUser();
