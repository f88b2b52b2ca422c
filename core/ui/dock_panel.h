#pragma once
// The main window's bottom dock panel: a window of the program (the budget
// window, later the plant overview) may sit in it instead of floating. It
// holds at most one window and is hidden while it holds none.
#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QDockWidget;
class QMainWindow;
class QWidget;

class iDokovaciPanel {
public:
    virtual ~iDokovaciPanel() = default;
    /// The window docked in the panel, nil when it is empty.
    virtual QWidget* Dokovane() const = 0;
    /// Puts aOkno into the panel (filling it), aVyska pixels high, and shows it.
    virtual void Dokuj(QWidget* aOkno, int aVyska) = 0;
    /// Takes aOkno out of the panel as a hidden floating window of aFlags and hides the panel.
    virtual void Uvolni(QWidget* aOkno, Qt::WindowFlags aFlags) = 0;
};

/// The panel of the main window; nil without one.
iDokovaciPanel* DokovaciPanel();
void InstalujDokovaciPanel(iDokovaciPanel* aPanel);

/// The panel as a bottom dock area of a main window, without a title bar.
class tDolniDokovaciPanel final : public iDokovaciPanel {
public:
    explicit tDolniDokovaciPanel(QMainWindow* aHlavni);
    QWidget* Dokovane() const override;
    void Dokuj(QWidget* aOkno, int aVyska) override;
    void Uvolni(QWidget* aOkno, Qt::WindowFlags aFlags) override;
    QDockWidget* Panel() const { return fPanel; }

private:
    /// Hides the panel and gives the other bottom panels the heights they had before it showed.
    void Skryj();

    QMainWindow* fHlavni;
    QDockWidget* fPanel;
    QPointer<QWidget> fOkno;
    QMetaObject::Connection fKonecOkna;  ///< hides the panel when its window is freed
    std::vector<std::pair<QPointer<QDockWidget>, int>> fVyskyOstatnich;  ///< bottom panels before it showed
};

/// The docking of one window that may sit in the panel (Ctrl+D): docked, or
/// floating at the place it had before it was docked.
class tDokovani {
public:
    explicit tDokovani(QWidget* aOkno) : fOkno(aOkno) {}
    bool Dokovan() const { return fDokovan; }
    /// Docks the window aVyska pixels high, or floats it back to its place
    /// and shows it; a window that finds the panel taken is warned.
    void Prepni(int aVyska);
    /// Floats a docked window again, shown or (before it closes) hidden.
    void Uvolni(bool aUkazat);
    /// The dock action is offered while docked or while the panel is empty.
    bool LzePrepnout() const;
    /// The window's dock action and its button show the picture of the
    /// state the action leads from: floating ("dock-float") or docked
    /// ("dock-docked"); the button shows the picture only, the text stays
    /// the action's name and hint.
    void PripojAkci(QAction* aAkce, QAbstractButton* aTlacitko);

private:
    void UkazStav();

    QWidget* fOkno;
    QPointer<QAction> fAkce;
    QPointer<QAbstractButton> fTlacitko;
    Qt::WindowFlags fFlags;
    bool fDokovan = false;
    QRect fOldR;
};
