#pragma once
// The scale chooser: the usual scales as radio buttons, or another scale
// typed into the edit. One instance serves the whole program; the view puts
// its scale into mer, shows it and on OK takes mer back.
#include <QList>

#include "core/ui/base_dialogs.h"

class QLineEdit;
class QRadioButton;
class QAction;

class TVyberMeritkaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVyberMeritkaForm(QWidget* parent = nullptr);

    /// The scale number n of 1 : n.
    double mer = 100;

    QList<QRadioButton*> Predvolby;  ///< the preset scales, tag = scale number
    QRadioButton* xJine = nullptr;
    QLineEdit* Jine = nullptr;
    QAction* aJineMeritko = nullptr;

    /// Checks the preset equal to mer, or the other scale with mer in the edit.
    void FormShow();
    /// mer := the edit's value, at least 0.1; a bad text keeps the dialog open.
    void aOkExecute();
    void aJineMeritkoExecute();

    /// The program-wide instance.
    static TVyberMeritkaForm& Instance();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void PredvolbaClick(QRadioButton* r);
    void xJineClick();
};
