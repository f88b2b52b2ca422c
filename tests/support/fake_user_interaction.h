#pragma once
// Scripted stand-in for the user: records every message, notice, question
// and input box and answers questions and input boxes from queues (Cancel
// when a queue is empty). The wait
// cursor is the number of open wait brackets, 0 the default cursor.
#include <QStringList>
#include <deque>
#include <optional>

#include "platform/user_interaction.h"
#include "support/qt_printers.h"

class tFakeUserInteraction : public tUserInteraction {
public:
    QStringList fWarnings;
    QStringList fErrors;  ///< texts of the standard error box (the exception boundary)
    QStringList fQuestions;
    std::deque<int> fAnswers;
    QStringList fNotices;
    QStringList fInputs;  ///< "caption|prompt|text" of every input box
    /// The texts the input boxes answer with; nullopt (or an empty queue) is Cancel.
    std::deque<std::optional<QString>> fInputAnswers;
    int fBeeps = 0;
    int fWaitDepth = 0;
    bool fShift = false;

    void ShowWarning(const QString& text) override { fWarnings << text; }
    void ShowError(const QString& text) override { fErrors << text; }
    int AskYesNoCancel(const QString& q) override { return Answer(q); }
    int AskYesNoAllCancel(const QString& q) override { return Answer(q); }
    int AskRetryCancel(const QString& q) override { return Answer(q); }
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override {
        fInputs << caption + QStringLiteral("|") + prompt + QStringLiteral("|") + value;
        if (fInputAnswers.empty()) return false;
        const std::optional<QString> a = fInputAnswers.front();
        fInputAnswers.pop_front();
        if (a) value = *a;
        return a.has_value();
    }
    void ShowNotice(const QString& text) override { fNotices << text; }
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
        fNotices.clear();
        fInputs.clear();
        fInputAnswers.clear();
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
