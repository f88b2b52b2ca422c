#include "platform/qt/qt_user_interaction.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

#include "platform/text_translation.h"

namespace {

QWidget* Owner() { return QApplication::activeWindow(); }

/// The program's messages break their lines with carriage returns, a pair of
/// them between paragraphs; Qt's boxes break lines only at line feeds.
QString LineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The texts and captions go through the interface translation in force.

/// Room for the whole caption: a box of a few short lines is otherwise narrower than its title bar
/// needs, and the window manager shortens the caption in the middle.
void MistoProTitulek(QMessageBox& aBox) {
    auto* mrizka = qobject_cast<QGridLayout*>(aBox.layout());
    if (!mrizka) return;
    QString titulek = aBox.windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && titulek != program) titulek += QStringLiteral(" — ") + program;
    // the title bar's buttons and margins beside the text
    const int sirka = aBox.fontMetrics().horizontalAdvance(titulek) + 160;
    mrizka->addItem(new QSpacerItem(sirka, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), mrizka->rowCount(), 0, 1,
                    mrizka->columnCount());
}

int Ask(const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton def, QMessageBox::Icon icon = QMessageBox::NoIcon) {
    QMessageBox box(icon, PrelozenyText(caption), PrelozenyText(LineBreaks(text)), buttons, Owner());
    // a file name or a server's answer in a message is shown as it is, never as markup
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(def);
    MistoProTitulek(box);
    return box.exec();
}

}  // namespace

void tQtUserInteraction::ShowWarning(const QString& text) {
    Ask(QStringLiteral("Upozornění"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void tQtUserInteraction::ShowError(const QString& text) {
    Ask(QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical);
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

bool tQtUserInteraction::InputQuery(const QString& caption, const QString& prompt, QString& value) {
    bool ok = false;
    const QString text = QInputDialog::getText(Owner(), PrelozenyText(caption), PrelozenyText(LineBreaks(prompt)),
                                               QLineEdit::Normal, value, &ok);
    if (ok) value = text;
    return ok;
}

void tQtUserInteraction::ShowNotice(const QString& text) {
    Ask(QStringLiteral("Upozornění"), text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Information);
}

void tQtUserInteraction::ErrorBeep() { QApplication::beep(); }

// The override-cursor stack stands in for the screen cursor. A handle is the
// number of hourglasses this object had pushed before, so restoring a handle
// pops (or, after EndWaitCursor, pushes) back to exactly that depth; override
// cursors that others set (drag feedback) are not counted and not popped.
tCursorHandle tQtUserInteraction::BeginWaitCursor() {
    const tCursorHandle previous = fWaitDepth;
    RestoreCursor(fWaitDepth + 1);
    return previous;
}

void tQtUserInteraction::RestoreCursor(tCursorHandle previous) {
    const int depth = std::max(previous, 0);
    for (; fWaitDepth > depth; --fWaitDepth) QGuiApplication::restoreOverrideCursor();
    for (; fWaitDepth < depth; ++fWaitDepth) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void tQtUserInteraction::EndWaitCursor() { RestoreCursor(0); }

bool tQtUserInteraction::IsShiftDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}
