#include "platform/qt/qt_user_interaction.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

QWidget* Owner() { return QApplication::activeWindow(); }

int Ask(const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton def, QMessageBox::Icon icon = QMessageBox::NoIcon) {
    QMessageBox box(icon, caption, text, buttons, Owner());
    box.setDefaultButton(def);
    return box.exec();
}

}  // namespace

void tQtUserInteraction::ShowWarning(const QString& text) {
    Ask(QStringLiteral("Upozornění"), text, QMessageBox::Ok, QMessageBox::Ok);
}

int tQtUserInteraction::AskYesNoCancel(const QString& question) {
    switch (Ask(QString(), question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
        case QMessageBox::Yes: return 1;
        case QMessageBox::No: return 0;
        default: return -1;
    }
}

int tQtUserInteraction::AskYesNoAllCancel(const QString& question) {
    switch (Ask(QStringLiteral("Potvrzení"), question,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll, QMessageBox::Yes,
                QMessageBox::Question)) {
        case QMessageBox::Yes: return 1;
        case QMessageBox::No: return 0;
        case QMessageBox::YesToAll: return 2;
        default: return -1;
    }
}

int tQtUserInteraction::AskRetryCancel(const QString& question) {
    return Ask(QString(), question, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry) == QMessageBox::Retry
               ? 1
               : -1;
}

void tQtUserInteraction::ErrorBeep() { QApplication::beep(); }

// The override-cursor stack stands in for the screen cursor: the handle is
// the stack depth before the hourglass was pushed.
tCursorHandle tQtUserInteraction::BeginWaitCursor() {
    const tCursorHandle previous = QGuiApplication::overrideCursor() ? 1 : 0;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return previous;
}

void tQtUserInteraction::RestoreCursor(tCursorHandle) { QGuiApplication::restoreOverrideCursor(); }

void tQtUserInteraction::EndWaitCursor() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool tQtUserInteraction::IsShiftDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}
