#pragma once
// Key handling and focus in dialogs: Enter moves on to the next field, Esc
// closes the dialog, and focusing a control never fails.
class QKeyEvent;
class QWidget;

/// In a key-press handler: Enter or Return is consumed and the focus moves
/// to the next control of the form that takes the Tab key; true. Any other
/// key: false, the event untouched.
bool EnterToNextControl(QWidget* form, QKeyEvent* event);

/// Esc is consumed and true returned (the caller then closes its dialog);
/// otherwise false, the event untouched.
bool IsEscapeKey(QKeyEvent* event);

/// Gives the control the focus; a null, hidden or disabled control is
/// ignored.
void SafeSetFocus(QWidget* control);
/// The same; dialogs call it to put the cursor into their first edit box.
void TrySetFocus(QWidget* control);
