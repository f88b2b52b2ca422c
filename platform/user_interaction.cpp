#include "platform/user_interaction.h"

#include <cstdio>

#include "platform/errors.h"

namespace {

/// Used until the program or a test installs its own services: no display.
class tHeadlessUserInteraction final : public tUserInteraction {
public:
    void ShowWarning(const QString& text) override {
        std::fprintf(stderr, "Upozornění: %s\n", qPrintable(text));
    }
    void ShowError(const QString& text) override { std::fprintf(stderr, "Chyba: %s\n", qPrintable(text)); }
    int AskYesNoCancel(const QString& question) override { return Refuse(question); }
    int AskYesNoAllCancel(const QString& question) override { return Refuse(question); }
    int AskRetryCancel(const QString& question) override { return Refuse(question); }
    void ErrorBeep() override {}
    tCursorHandle BeginWaitCursor() override { return 0; }
    void RestoreCursor(tCursorHandle) override {}
    void EndWaitCursor() override {}
    bool IsShiftDown() override { return false; }

private:
    static int Refuse(const QString& question) {
        std::fprintf(stderr, "Question answered with Cancel: %s\n", qPrintable(question));
        return -1;
    }
};

tHeadlessUserInteraction gHeadless;
tUserInteraction* gServices = nullptr;

}  // namespace

void SetUserInteraction(tUserInteraction* services) { gServices = services; }
tUserInteraction& UserInteraction() { return gServices ? *gServices : gHeadless; }

void ShowWarning(const QString& text) { UserInteraction().ShowWarning(text); }
void ShowError(const QString& text) { UserInteraction().ShowError(text); }
void ShowWarningAndAbort(const QString& text) {
    UserInteraction().ShowWarning(text);
    throw tAbort();
}
int AskYesNoCancel(const QString& question) { return UserInteraction().AskYesNoCancel(question); }
int AskYesNoAllCancel(const QString& question) { return UserInteraction().AskYesNoAllCancel(question); }
int AskRetryCancel(const QString& question) { return UserInteraction().AskRetryCancel(question); }
void ErrorBeep() { UserInteraction().ErrorBeep(); }
tCursorHandle BeginWaitCursor() { return UserInteraction().BeginWaitCursor(); }
void RestoreCursor(tCursorHandle previous) { UserInteraction().RestoreCursor(previous); }
void EndWaitCursor() { UserInteraction().EndWaitCursor(); }
bool IsShiftDown() { return UserInteraction().IsShiftDown(); }
