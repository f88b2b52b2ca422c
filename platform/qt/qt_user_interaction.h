#pragma once
// Message boxes, questions, beep and wait cursor on Qt Widgets (main thread).
#include "platform/user_interaction.h"

class tQtUserInteraction final : public tUserInteraction {
public:
    void ShowWarning(const QString& text) override;
    void ShowError(const QString& text) override;
    int AskYesNoCancel(const QString& question) override;
    int AskYesNoAllCancel(const QString& question) override;
    int AskRetryCancel(const QString& question) override;
    void ErrorBeep() override;
    tCursorHandle BeginWaitCursor() override;
    void RestoreCursor(tCursorHandle previous) override;
    void EndWaitCursor() override;
    bool IsShiftDown() override;

private:
    int fWaitDepth = 0;  ///< hourglasses this object has on the override-cursor stack
};
