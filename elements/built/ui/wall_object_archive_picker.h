#pragma once
// The picker of the window and door archive: every entry drawn in front view
// in a grid of 120-pixel cells (as many columns as the window is wide), from
// which the user picks one for the wall-object dialog. It only reads the
// archive.
#include <QAbstractScrollArea>

#include "core/ui/base_dialogs.h"

class QAction;
class QMenu;
class QPushButton;
class tObjektyNaZdiArchiv;

/// The grid of the picker's cells.
class tMrizkaArchivuObjektu : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kBunka = 120;
    tMrizkaArchivuObjektu(const tObjektyNaZdiArchiv& aArchiv, QWidget* parent);

    int Sloupce() const { return fSloupce; }
    int Radky() const;
    /// The index of the current cell's entry, -1 for none.
    int AktualniIndex() const { return fAktualni; }
    /// Makes the entry's cell current (an index without an entry is refused).
    void NastavAktualni(int aIndex);
    /// The columns for the viewport's width, keeping the current entry.
    void Rozvrhni();

Q_SIGNALS:
    void Potvrzeno();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int IndexVBode(const QPoint& p) const;
    const tObjektyNaZdiArchiv& fArchiv;
    int fSloupce = 6;
    int fAktualni = -1;
};

/// TObjektyNaZdiArchivFrmForm: "Archiv oken, dveří apod.".
class TObjektyNaZdiArchivFrmForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TObjektyNaZdiArchivFrmForm(const tObjektyNaZdiArchiv& aArchiv, QWidget* parent = nullptr);

    /// Confirms the current cell's entry (nothing for an empty cell).
    void aPouzitExecute();

    tMrizkaArchivuObjektu* Grid = nullptr;
    QWidget* pPravyDolni = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;
    QAction* aPouzit = nullptr;
    QAction* aZavrit = nullptr;
    QAction* aOdstranit = nullptr;
    QMenu* mGrid = nullptr;
    /// The index of the chosen entry, valid after OK.
    int vyb_Index = -1;

protected:
    void showEvent(QShowEvent* e) override;
};
