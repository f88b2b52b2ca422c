#include "core/ui/focus_and_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool EnterToNextControl(QWidget* form, QKeyEvent* event) {
    if (!event || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)) return false;
    event->accept();
    if (form) {
        // A Tab sent to the form walks its focus chain exactly as the user's
        // Tab key does (tab stops only, hidden and disabled controls skipped).
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &tab);
    }
    return true;
}

bool IsEscapeKey(QKeyEvent* event) {
    if (!event || event->key() != Qt::Key_Escape) return false;
    event->accept();
    return true;
}

void SafeSetFocus(QWidget* control) {
    if (!control || !control->isEnabled() || control->isHidden()) return;
    control->setFocus(Qt::OtherFocusReason);
}

void TrySetFocus(QWidget* control) { SafeSetFocus(control); }
