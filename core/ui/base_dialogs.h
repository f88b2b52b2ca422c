#pragma once
// The program's two base dialog forms, from which the small dialogs of every
// subsystem derive: a main panel pHlavni for the dialog's own controls above
// a bottom panel pDolni. The OK form adds the OK and Cancel buttons on the
// right of the bottom panel. In both, Esc cancels the dialog and Enter moves
// on to the next field (on a focused button Enter presses it).
#include <QDialog>
#include <functional>

class QAction;
class QHBoxLayout;
class QPushButton;

/// The plain base dialog: pHlavni and an empty pDolni for the dialog's own
/// buttons.
class TVzorBezPaneluForm : public QDialog {
    Q_OBJECT
public:
    explicit TVzorBezPaneluForm(QWidget* parent = nullptr);

    QWidget* pHlavni = nullptr;  ///< the dialog's controls
    QWidget* pDolni = nullptr;   ///< bottom panel

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// Lays out pDolni's children: a derived form adds its buttons here.
    QHBoxLayout* fDolniLayout = nullptr;
};

/// The base OK/Cancel dialog: btnOk (accepts, the default button) and
/// btnStorno (rejects) in pPravyDolni on the right of pDolni.
class TVzorBezPaneluOkForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TVzorBezPaneluOkForm(QWidget* parent = nullptr);

    /// btnOk ("&OK") and F9 run the form's own confirmation instead of
    /// accepting at once; the confirmation accepts when it succeeds.
    /// Returns the action that carries F9.
    QAction* NastavPotvrzeni(std::function<void()> aPotvrzeni);

    QWidget* pPravyDolni = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;
};
