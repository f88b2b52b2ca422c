#pragma once
// Answers the next modal message box of a widget test: once the box is up,
// records its caption and text, then presses the given button (or closes it
// with Escape when the button is NoButton).
#include <QMessageBox>
#include <QString>

struct tModalAnswer {
    QString fCaption;
    QString fText;
    QMessageBox::Icon fIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons fButtons;
    int fWidth = 0;  ///< the box's width as shown
    bool fSeen = false;
};

/// Arms a one-shot answer for the next QMessageBox shown by this thread's
/// event loop; the record fills in when the box has been seen.
void AnswerNextMessageBox(QMessageBox::StandardButton button, tModalAnswer& record);
