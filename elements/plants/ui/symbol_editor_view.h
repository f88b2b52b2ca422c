#pragma once
// What the symbol editors share: the preview box that hands painting, the
// mouse and the wheel to its editor, the zoom slider and the scroll bars
// that pan it (plus or minus ten symbol units), the keys that zoom, pan,
// centre and redraw, and the buttons that follow their actions.
#include <QPoint>
#include <QWidget>
#include <functional>

class QAction;
class QGridLayout;
class QPainter;
class QPushButton;
class QScrollBar;
class QSlider;

class QBoxLayout;
class tPlatno;
class tZnacka;

/// A button that triggers the action and follows its enabled state.
QPushButton* TlacitkoAkceEditoru(QAction* a, QWidget* rodic);
/// The OK (default) and Storno buttons on the right of a new row of aKam.
void PridejOkStorno(QBoxLayout* aKam, QWidget* aOkno, QAction* aOk, QAction* aStorno, QPushButton*& aBtnOk,
                    QPushButton*& aBtnStorno);
/// A changed symbol is thrown away only after the user's Yes.
bool SmiZahoditZmenyZnacky(bool aZmeneno);
/// Draws the working symbol at the origin of a begun canvas for a crown
/// radius aKoef, in its own colours, and ends the drawing (also on a throw).
void KresliZnackuEditoruAUkonci(tZnacka& aZnacka, tPlatno& kde, double aKoef);

/// The preview box of an editor.
class tPlochaEditoru : public QWidget {
public:
    tPlochaEditoru(QWidget* rodic, QSize aNejmensi);

    std::function<void(QPainter&)> Kresli;
    std::function<void(Qt::MouseButton, QPoint)> Dolu, Nahoru;
    std::function<void(Qt::MouseButtons, QPoint)> Pohyb;
    std::function<void(int)> Kolecko;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

/// Zoom and pan of a preview: symbol (x, y up) to pixel through AktKoef
/// pixels per unit from the origin (PlusX, PlusY).
class tPosunNahledu {
public:
    /// The slider (100..10000), the scroll bars round the preview in aMrizka,
    /// and the keys in aOkno; every change repaints the preview.
    void Vytvor(QWidget* aOkno, tPlochaEditoru* aNahled, QGridLayout* aMrizka);
    /// Zoom 800, scroll bars at 0.
    void Vychozi();
    /// Zoom by 1.1 in or out.
    void Zoomuj(bool aZvetsit);
    /// The scale for the preview's present size.
    void Spocti();
    void NaZnacku(QPoint aPixel, double& x, double& y) const;
    QPoint NaPixel(double x, double y) const;
    /// A middle-button pan: the symbol point under the press stays under the mouse.
    void ZacniPosun(QPoint aPixel);
    /// False until the mouse has moved far enough from the press.
    bool Posun(QPoint aPixel, int aPrah);
    void KonecPosunu() { fPosouva = fPohnul = false; }
    bool Posouva() const { return fPosouva; }

    QSlider* Zoom = nullptr;
    QScrollBar* eScrHor = nullptr;
    QScrollBar* eScrVer = nullptr;
    double AktKoef = 1;
    int PlusX = 0, PlusY = 0;

private:
    tPlochaEditoru* fNahled = nullptr;
    bool fPosouva = false, fPohnul = false;
    QPoint fStisk;
    double fChytilX = 0, fChytilY = 0;
};
