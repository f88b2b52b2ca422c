#pragma once
// The tab bar of the view windows: one tab per window of the MDI area, with
// the window's icon and caption (the whole caption as a hint when the tab
// cuts it), a close button, and a menu button listing every window. A click
// on a tab activates its window. The bar only follows the area; the windows
// stay ordinary MDI windows that can still be moved and tiled.
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QToolButton;

class TZalozkyOken : public QWidget {
    Q_OBJECT
public:
    TZalozkyOken(QMdiArea* aPlocha, QWidget* aRodic);

    /// Rule of the configuration: shows the bar with a tab for every
    /// window, or hides it; nothing changes when it already is as asked.
    void Nastav(bool aZobrazit);
    bool Pripojeno() const { return fPripojeno; }
    /// Brings the tabs in line with the area's windows, their captions,
    /// icons and the active one.
    void Obnov();

    /// The largest width of a tab (the window's width / 6), kept within 100 to 300 pixels.
    void NastavNejvetsiSirku(int aSirka);

    QTabBar* Lista() const { return fLista; }
    QToolButton* TlacitkoNabidky() const { return fNabidka; }

protected:
    bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
    void PripojOkno(QMdiSubWindow* aOkno);
    QMdiSubWindow* OknoZalozky(int aIndex) const;

    QMdiArea* fPlocha;
    QTabBar* fLista;
    QToolButton* fNabidka;
    bool fPripojeno = false;
    bool fObnovuji = false;
};
