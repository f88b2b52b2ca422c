#include "platform/user_interaction.h"

#include <cstdio>
#include <type_traits>

#include "platform/errors.h"
#include "platform/main_thread_dispatcher.h"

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
    // Refuse gives -1, so the comparison is false, which is the Cancel answer of an input box; the
    // text to edit is left untouched.
    bool InputQuery(const QString&, const QString& prompt, QString&) override { return Refuse(prompt) > 0; }
    void ShowNotice(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void ErrorBeep() override {}
    tCursorHandle BeginWaitCursor() override { return 0; }
    void RestoreCursor(tCursorHandle) override {}
    void EndWaitCursor() override {}
    bool IsShiftDown() override { return false; }

private:
    // -1 is the "anything else" answer of all three button questions, so callers take their Cancel
    // path and nothing waits for input.
    static int Refuse(const QString& question) {
        std::fprintf(stderr, "Question answered with Cancel: %s\n", qPrintable(question));
        return -1;
    }
};

tHeadlessUserInteraction gHeadlessUser;
tUserInteraction* gServices = nullptr;

}  // namespace

void SetUserInteraction(tUserInteraction* services) { gServices = services; }
// Never fails for lack of an installation: a null pointer selects the headless object. Installed
// services must outlive their time in force, as only their address is kept.
tUserInteraction& UserInteraction() { return gServices ? *gServices : gHeadlessUser; }

namespace {

/// Runs f with the services on the main thread: a worker that needs the user
/// waits while its call is carried over, since no worker shows a window.
template <class F>
auto OnMainThread(F f) {
    if (IsMainThread()) return f(UserInteraction());
    using tResult = decltype(f(UserInteraction()));
    // A void call has no value to store, so it needs a branch of its own; the other branch needs a
    // result type that can be value-initialised.
    if constexpr (std::is_void_v<tResult>) {
        SendToMainThread([&] { f(UserInteraction()); });
    } else {
        tResult result{};
        // Capturing by reference relies on the send being blocking: f and result live on the
        // worker's stack.
        SendToMainThread([&] { result = f(UserInteraction()); });
        return result;
    }
}

}  // namespace

void ShowWarning(const QString& text) {
    OnMainThread([&](tUserInteraction& u) { u.ShowWarning(text); });
}
void ShowError(const QString& text) {
    OnMainThread([&](tUserInteraction& u) { u.ShowError(text); });
}
void ShowWarningAndAbort(const QString& text) {
    // The box is closed before the throw, and the exception starts in the calling thread, so a
    // worker unwinds its own stack rather than the main thread's.
    ShowWarning(text);
    throw tAbort();
}
int AskYesNoCancel(const QString& question) {
    return OnMainThread([&](tUserInteraction& u) { return u.AskYesNoCancel(question); });
}
int AskYesNoAllCancel(const QString& question) {
    return OnMainThread([&](tUserInteraction& u) { return u.AskYesNoAllCancel(question); });
}
int AskRetryCancel(const QString& question) {
    return OnMainThread([&](tUserInteraction& u) { return u.AskRetryCancel(question); });
}
bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    // value refers to the caller's own variable; from a worker it is edited on the main thread
    // while the worker waits.
    return OnMainThread([&](tUserInteraction& u) { return u.InputQuery(caption, prompt, value); });
}
void ShowNotice(const QString& text) {
    OnMainThread([&](tUserInteraction& u) { u.ShowNotice(text); });
}
QString NotAvailableText() { return QString::fromUtf8("Tato funkce zatím není k dispozici."); }
void ShowNotAvailable() { ShowNotice(NotAvailableText()); }
void ErrorBeep() {
    OnMainThread([](tUserInteraction& u) { u.ErrorBeep(); });
}
tCursorHandle BeginWaitCursor() {
    return OnMainThread([](tUserInteraction& u) { return u.BeginWaitCursor(); });
}
void RestoreCursor(tCursorHandle previous) {
    OnMainThread([&](tUserInteraction& u) { u.RestoreCursor(previous); });
}
void EndWaitCursor() {
    OnMainThread([](tUserInteraction& u) { u.EndWaitCursor(); });
}
bool IsShiftDown() {
    return OnMainThread([](tUserInteraction& u) { return u.IsShiftDown(); });
}
