#pragma once
// The grid of the plant drawing pickers: square-ish cells in a fixed number
// of columns inside a vertical scroll area, painted by the picker, a current
// cell moved by the mouse and the arrow keys, Enter and a double click
// confirming it. Only cells the picker allows can become current.
#include <QScrollArea>
#include <functional>

class tMrizkaKreseb : public QWidget {
    Q_OBJECT
public:
    explicit tMrizkaKreseb(QWidget* aRodic = nullptr);

    /// Paints cell i (column + row x columns) into r; aVybrana: it is the current one.
    std::function<void(QPainter&, const QRect& r, int i, bool aVybrana)> KresliBunku;
    /// Whether cell i can become current (by default: i < Pocet).
    std::function<bool(int i)> SmiVybrat;

    void NastavRozmery(int aSloupcu, int aSirkaBunky, int aVyskaBunky, int aMezera = 0);
    /// The number of cells with content; the rows follow, at least one.
    void NastavPocet(int aPocet);
    int Sloupcu() const { return fSloupcu; }
    int Radku() const { return fPocet <= 0 ? 1 : (fPocet - 1) / fSloupcu + 1; }
    int Pocet() const { return fPocet; }
    int SirkaBunky() const { return fSirka; }
    QRect Bunka(int i) const;
    int BunkaV(QPoint p) const;
    /// The current cell, -1 for none.
    int Vybrana() const { return fVybrana; }
    /// Makes cell i current when it may be; false (nothing changes) otherwise.
    bool Vyber(int i);
    /// The scroll area the grid lives in.
    QScrollArea* Oblast() const { return fOblast; }
    /// Keeps the cell in view.
    void UkazBunku(int i);

Q_SIGNALS:
    void VybranaZmenena(int i);
    void Potvrzena(int i);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Prepocitej();
    QScrollArea* fOblast;
    int fSloupcu = 1, fSirka = 100, fVyska = 100, fMezera = 0, fPocet = 0, fVybrana = -1;
};
