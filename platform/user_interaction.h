#pragma once
// User-interaction services: message boxes, questions, input boxes, notices,
// the beep and the wait cursor. The model reaches the user only through these; the Qt
// implementation lives in platform/qt, tests install a scripted fake.
#include <QString>

/// A screen cursor as BeginWaitCursor returns it: 0 is the default cursor,
/// n > 0 the hourglass of the n-th open wait bracket. Only pass values that
/// BeginWaitCursor returned.
using tCursorHandle = int;

/// The services themselves; one instance is installed at start-up.
class tUserInteraction {
public:
    virtual ~tUserInteraction() = default;
    /// Modal box without icon, OK only, caption "Upozornění".
    virtual void ShowWarning(const QString& text) = 0;
    /// The program's standard error box (error icon, the program's name as
    /// caption, OK only); the exception boundary shows failures with it.
    virtual void ShowError(const QString& text) = 0;
    /// Yes 1, No 0, anything else -1.
    virtual int AskYesNoCancel(const QString& question) = 0;
    /// Yes 1, No 0, Yes to all 2, anything else -1.
    virtual int AskYesNoAllCancel(const QString& question) = 0;
    /// Retry 1, anything else -1.
    virtual int AskRetryCancel(const QString& question) = 0;
    /// An input box with a caption, a prompt and the text to edit; false on
    /// Cancel (the text is then left as it was).
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    /// A short notice that needs no answer: that a function is not there yet.
    virtual void ShowNotice(const QString& text) = 0;
    /// Default system sound, refusing an action without a message.
    virtual void ErrorBeep() = 0;
    /// Sets the hourglass, returns the previous cursor.
    virtual tCursorHandle BeginWaitCursor() = 0;
    /// Makes the given cursor the screen cursor again: brackets opened after
    /// it are closed, also when an inner one was left open; a cursor closed by
    /// EndWaitCursor in the meantime is set again.
    virtual void RestoreCursor(tCursorHandle previous) = 0;
    /// Puts the default cursor back, closing every open wait bracket.
    virtual void EndWaitCursor() = 0;
    /// True while the Shift key is held.
    virtual bool IsShiftDown() = 0;
};

/// Installs the services (not owned); nullptr puts the headless default back,
/// which writes messages to stderr and answers every question with Cancel.
void SetUserInteraction(tUserInteraction* services);
tUserInteraction& UserInteraction();

// The functions below may be called on any thread: from a worker the call is
// carried to the main thread (SendToMainThread) and the worker waits for it.

void ShowWarning(const QString& text);
void ShowError(const QString& text);
/// ShowWarning, then the silent abort tAbort.
[[noreturn]] void ShowWarningAndAbort(const QString& text);
int AskYesNoCancel(const QString& question);
int AskYesNoAllCancel(const QString& question);
int AskRetryCancel(const QString& question);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
void ShowNotice(const QString& text);
/// "Tato funkce zatím není k dispozici.": what a command or dialog the
/// program has not built yet answers with.
QString NotAvailableText();
/// ShowNotice with NotAvailableText.
void ShowNotAvailable();
void ErrorBeep();
tCursorHandle BeginWaitCursor();
void RestoreCursor(tCursorHandle previous);
void EndWaitCursor();
bool IsShiftDown();

/// Brackets a long operation with the wait cursor; restores the previous
/// cursor on every exit path.
class tWaitCursor {
public:
    tWaitCursor() : fPrevious(BeginWaitCursor()) {}
    ~tWaitCursor() { RestoreCursor(fPrevious); }
    tWaitCursor(const tWaitCursor&) = delete;
    tWaitCursor& operator=(const tWaitCursor&) = delete;

private:
    tCursorHandle fPrevious;
};
