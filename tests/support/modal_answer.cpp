/*
 * Polls from zero timers, which also run inside the box's own event loop, until a modal message
 * box is active, then records and dismisses it.
 */
#include "support/modal_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

void AnswerWhenShown(QMessageBox::StandardButton button, tModalAnswer* record, int triesLeft) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        // Each retry waits one event loop turn; after 101 looks without a box, fSeen stays false.
        if (triesLeft > 0) QTimer::singleShot(0, [=] { AnswerWhenShown(button, record, triesLeft - 1); });
        return;
    }
    record->fCaption = box->windowTitle();
    record->fText = box->text();
    record->fIcon = box->icon();
    record->fButtons = box->standardButtons();
    record->fWidth = box->width();
    record->fSeen = true;
    if (button == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->button(button)->click();
}

}  // namespace

void AnswerNextMessageBox(QMessageBox::StandardButton button, tModalAnswer& record) {
    // The record is held by address, so it must outlive the pending timers.
    QTimer::singleShot(0, [button, r = &record] { AnswerWhenShown(button, r, 100); });
}
