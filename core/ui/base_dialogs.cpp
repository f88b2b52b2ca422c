/*
 * Builds the shared dialog frame and its key handling, then the OK and Storno buttons on top of
 * it. The derived constructor relies on the base one having created pDolni and fDolniLayout.
 */
#include "core/ui/base_dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/focus_and_keys.h"

TVzorBezPaneluForm::TVzorBezPaneluForm(QWidget* parent) : QDialog(parent) {
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    pHlavni = new QWidget(this);
    pDolni = new QWidget(this);
    // Only the main panel has a stretch factor, so it takes the extra height when the dialog
    // grows.
    layout->addWidget(pHlavni, 1);
    layout->addWidget(pDolni);
    fDolniLayout = new QHBoxLayout(pDolni);
    fDolniLayout->setContentsMargins(0, 0, 0, 0);
}

void TVzorBezPaneluForm::keyPressEvent(QKeyEvent* event) {
    // Keys reach the form only when the focused control did not use them, so
    // a multi-line text still takes Enter and a focused button is pressed.
    if (IsEscapeKey(event)) {
        reject();
        return;
    }
    // Must run before QDialog's handler, which would answer Enter by pressing the default button
    // and so close the form.
    if (EnterToNextControl(this, event)) return;
    QDialog::keyPressEvent(event);
}

TVzorBezPaneluOkForm::TVzorBezPaneluOkForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    pPravyDolni = new QWidget(pDolni);
    auto* buttons = new QHBoxLayout(pPravyDolni);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnOk = new QPushButton(QStringLiteral("OK"), pPravyDolni);
    btnStorno = new QPushButton(QStringLiteral("Storno"), pPravyDolni);
    btnOk->setDefault(true);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnStorno);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(pPravyDolni);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

QAction* TVzorBezPaneluOkForm::NastavPotvrzeni(std::function<void()> aPotvrzeni) {
    btnOk->setText(QStringLiteral("&OK"));
    // Without this the click would still accept the dialog, whatever the confirmation decides.
    // Call the method once per form: each call adds another F9 action and another click
    // connection.
    disconnect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* a = new QAction(QStringLiteral("&OK"), this);
    a->setShortcut(Qt::Key_F9);
    addAction(a);
    connect(a, &QAction::triggered, this, aPotvrzeni);
    connect(btnOk, &QPushButton::clicked, this, aPotvrzeni);
    return a;
}
