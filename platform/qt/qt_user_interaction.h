#pragma once
// Message boxes, questions, input boxes, notices, beep and wait cursor on Qt Widgets (main thread).
#include "platform/user_interaction.h"

class tQtUserInteraction final : public tUserInteraction {
public:
    void ShowWarning(const QString& text) override;
    void ShowError(const QString& text) override;
    int AskYesNoCancel(const QString& question) override;
    int AskYesNoAllCancel(const QString& question) override;
    int AskRetryCancel(const QString& question) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void ShowNotice(const QString& text) override;
    void ErrorBeep() override;
    tCursorHandle BeginWaitCursor() override;
    void RestoreCursor(tCursorHandle previous) override;
    void EndWaitCursor() override;
    bool IsShiftDown() override;

private:
    int fWaitDepth = 0;  ///< hourglasses this object has on the override-cursor stack
};
