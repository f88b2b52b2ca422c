#pragma once
// The dialog side of pins: a pin is connected to its toggle action and to
// the control whose value it remembers while the dialog of a new element is
// open; its on state and remembered value go into them when connected and
// come back when the dialog is confirmed.
#include <QString>

class QAction;
class QToolButton;
class QWidget;
class tSpendlik;

/// The connection of one pin to a dialog (none at first).
class tPripojenySpendlik {
public:
    explicit tPripojenySpendlik(tSpendlik& aSpendlik) : fSpendlik(aSpendlik) {}
    /// Connects the pin; with aHnedNastavit the dialog gets its data at once.
    void Pripoj(QAction* aAkceSpendliku, QWidget* aSpojitSObjektem, bool aHnedNastavit);
    /// With aZiskat the pin takes the dialog's data first; then disconnects.
    void Odpoj(bool aZiskat);
    /// Pin to dialog: the action's checked state, and for a pin that is on
    /// the control's remembered state (check box) or item (drop-down list).
    void NastavData();
    /// Dialog to pin: the on state from the action, and for a pin that is
    /// (now) on the control's state or item.
    void ZiskejData();
    bool Pripojeny() const { return fAkce != nullptr; }

private:
    tSpendlik& fSpendlik;
    QAction* fAkce = nullptr;
    QWidget* fObjekt = nullptr;
};

/// The hint of every pin button.
QString NapovedaSpendliku();
/// A small flat button for the pin's toggle action (created checkable).
QToolButton* VytvorTlacitkoSpendliku(QAction*& aAkce, QWidget* aRodic);
