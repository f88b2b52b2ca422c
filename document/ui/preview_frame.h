#pragma once
// The preview frame of the property dialogs: a small zoomable and
// scrollable view on which a dialog draws elements or parts of them with the
// plan drawing code. The frame fits a plan rectangle (plus a margin) into
// its paint box and keeps zoom and scroll position in its drawing target;
// the owning dialog paints the paint box through that target.
#include <QWidget>
#include <memory>

#include "core/bounding_boxes.h"

class QAction;
class QScrollBar;
class QToolButton;
class tObjektQv;
class tPlatno;
class tPrvky;
class tProjektZaklad;

/// TfrNahledFrame.
class TfrNahledFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrNahledFrame(QWidget* parent = nullptr);
    ~TfrNahledFrame() override;

    /// The element's envelope (prepared by the element).
    void NASTAV_PRVEK(tProjektZaklad* aProjekt, tObjektQv* aPrvek, double aRezerva);
    void NASTAV_ROZMERY(tProjektZaklad* aProjekt, double x1, double y1, double x2, double y2, double aRezerva);
    /// The first element's prepared envelope extended by the others' stored ones.
    void NASTAV_VYBER(tProjektZaklad* aProjekt, tPrvky& aVyber, double aRezerva);
    void NASTAV_OBALKA(tProjektZaklad* aProjekt, const tObalka& aObalka, double aRezerva);
    /// Shows or hides the grid toggle.
    void NASTAV_MRIZKA(bool Povolit);
    /// Recomputes the drawing target from the rectangle, zoom and scroll bars.
    void PrepocitejPlatno();

    double MKoef() const { return fMKoef; }
    /// Zoom within 0.1 to 100; a change recomputes and repaints.
    void SetMKoef(double v);
    tPlatno& PlatnoNahledu() { return *Platno; }

    QWidget* PaintBox = nullptr;
    QScrollBar* VertScroll = nullptr;
    QScrollBar* HorizScroll = nullptr;
    QToolButton* Centr = nullptr;
    QAction* aZvetsit = nullptr;
    QAction* aZmensit = nullptr;
    QAction* aLupaAkorat = nullptr;
    QAction* aMrizka = nullptr;
    tObalka Obalka;
    double Sirka = 0, Vyska = 0;
    double Rezerva = 1.0;
    tProjektZaklad* Projekt0 = nullptr;
    std::unique_ptr<tPlatno> Platno;
    int vs = 10000, hs = 10000;

protected:
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Nastav(tProjektZaklad* aProjekt, const tObalka& aObalka, double aRezerva);
    void Prekresli();
    double fMKoef = 1.0;
    QToolButton* fMrizkaTlacitko = nullptr;
};
