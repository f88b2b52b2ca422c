/*
 * Lets the user choose a scale number, with the edit Jine as the single place from which OK reads
 * it. Clicking a preset therefore copies its number into the disabled edit, and xJine opens the
 * edit for typing. FormShow fills the controls from mer at each showing and aOkExecute writes mer
 * back, so mer has to be set before the dialog is shown. An event filter on the presets catches
 * double clicks and typed digits before the radio buttons get them.
 */
#include "planview/ui/scale_chooser.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "platform/exception_boundary.h"

namespace {
// The order is also the layout: seventeen values fill a column of nine and a column of eight,
// which leaves grid row 9 for the other scale.
constexpr int kPredvolby[] = {10, 15, 20, 25, 50, 100, 150, 200, 250, 500, 1000, 1500, 2000, 2500, 2880, 5000, 10000};
}

TVyberMeritkaForm::TVyberMeritkaForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Výběr měřítka"));
    auto* hlavni = new QVBoxLayout(pHlavni);
    hlavni->addWidget(new QLabel(
        QString::fromUtf8("Vyberte měřítko ze seznamu, nebo rovnou napište číslo jiného měřítka."), pHlavni));
    auto* skupina = new QGroupBox(QString::fromUtf8("Vyberte měřítko:"), pHlavni);
    auto* mriz = new QGridLayout(skupina);
    int i = 0;
    for (int m : kPredvolby) {
        auto* r = new QRadioButton(QStringLiteral("1 : %1").arg(m), skupina);
        r->setProperty("Tag", m);
        r->installEventFilter(this);
        connect(r, &QRadioButton::clicked, this, [this, r] { PredvolbaClick(r); });
        // Fills column by column: entry 10 (1 : 1000) lands in row 1 of column 1.
        mriz->addWidget(r, i % 9, i / 9);
        Predvolby << r;
        ++i;
    }
    xJine = new QRadioButton(QString::fromUtf8("ji&né - 1 :"), skupina);
    xJine->setProperty("Tag", 0);
    Jine = new QLineEdit(skupina);
    Jine->setToolTip(QString::fromUtf8("Ruční zadání měřítka (F4)"));
    Jine->setEnabled(false);
    mriz->addWidget(xJine, 9, 0);
    mriz->addWidget(Jine, 9, 1);
    hlavni->addWidget(skupina);
    // Toggled also fires when code checks the button or a preset unchecks it, so the edit follows
    // in both directions.
    connect(xJine, &QRadioButton::toggled, this, [this] { xJineClick(); });

    aJineMeritko = new QAction(this);
    aJineMeritko->setShortcut(Qt::Key_F4);
    addAction(aJineMeritko);
    connect(aJineMeritko, &QAction::triggered, this, [this] { aJineMeritkoExecute(); });

    btnOk->setText(QStringLiteral("&OK"));
    // Drops whatever the base class connected from the button to this dialog, so that a click runs
    // aOkExecute alone.
    disconnect(btnOk, nullptr, this, nullptr);
    connect(btnOk, &QPushButton::clicked, this, Guarded([this] { aOkExecute(); }));
}

// Created at the first call and kept until the program ends, so mer lasts from one showing to the
// next.
TVyberMeritkaForm& TVyberMeritkaForm::Instance() {
    static TVyberMeritkaForm* form = new TVyberMeritkaForm();
    return *form;
}

void TVyberMeritkaForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    FormShow();
}

void TVyberMeritkaForm::FormShow() {
    bool nasel = false;
    for (QRadioButton* r : Predvolby) {
        // An exact comparison: 100 finds its preset, 100.5 falls through to the other scale.
        if (r->property("Tag").toInt() != 0 && r->property("Tag").toInt() == mer) {
            r->setChecked(true);
            r->setFocus();
            PredvolbaClick(r);
            nasel = true;
        }
    }
    Jine->setText(FloatToStr(std::nearbyint(mer * 1000000) / 1000000));
    if (!nasel) {
        xJine->setChecked(true);
        // Needed in its own right, because setChecked emits nothing when xJine was already
        // checked.
        Jine->setEnabled(true);
        Jine->setFocus();
        Jine->selectAll();
    }
}

void TVyberMeritkaForm::PredvolbaClick(QRadioButton* r) {
    Jine->setText(QString::number(r->property("Tag").toInt()));
    Jine->setEnabled(false);
}

void TVyberMeritkaForm::xJineClick() {
    Jine->setEnabled(xJine->isChecked());
    Jine->selectAll();
    if (Jine->isEnabled()) Jine->setFocus();
}

void TVyberMeritkaForm::aJineMeritkoExecute() {
    xJine->setChecked(true);
    Jine->setFocus();
    Jine->selectAll();
}

void TVyberMeritkaForm::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9') && !Jine->hasFocus()) {
        // Typing a number anywhere in the dialog starts the other scale.
        xJine->setChecked(true);
        // A disabled edit cannot take the focus, so it is enabled first. Of a typed 750 the 7
        // becomes the text here, and the 5 and 0 go to the focused edit.
        Jine->setEnabled(true);
        Jine->setText(t);
        Jine->setCursorPosition(Jine->text().size());
        Jine->setFocus();
        e->accept();
        return;
    }
    TVzorBezPaneluOkForm::keyPressEvent(e);
}

bool TVyberMeritkaForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick && Predvolby.contains(qobject_cast<QRadioButton*>(o))) {
        // The first click of the pair has already put the preset's number into Jine, so OK can
        // read it.
        Guarded([this] { aOkExecute(); })();
        return true;
    }
    if (e->type() == QEvent::KeyPress && o != Jine) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')) {
            keyPressEvent(k);
            return true;
        }
    }
    return TVzorBezPaneluOkForm::eventFilter(o, e);
}

void TVyberMeritkaForm::aOkExecute() {
    // A raised error leaves mer unchanged; zero, negative and tiny values become 0.1.
    mer = std::max(EditFloat(Jine, true), 0.1);
    accept();
}
