#pragma once
// "Obrázková značka": a PNG picture taken into the symbols folder as a plant
// symbol, on which the user marks the crown circle with a centre and a
// radius handle, with zoom and panning. The editor works on a copy and
// writes the symbol only on OK; it asks before throwing changes away.
#include <QDialog>
#include <functional>
#include <memory>

#include "elements/plants/picture_symbol.h"
#include "elements/plants/ui/symbol_editor_view.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QScrollBar;
class QSlider;
class tBarva;

/// TZnackaObrazkovaForm.
class TZnackaObrazkovaForm : public QDialog {
    Q_OBJECT
public:
    explicit TZnackaObrazkovaForm(QWidget* parent = nullptr);
    ~TZnackaObrazkovaForm() override;

    void Nastav(tObrazkovaZnacka* aZn);
    void aOtevritObrazekExecute();
    void aOKExecute();
    bool Zmeneno() const;
    void reject() override;

    /// Picture units (the picture's longer side spans -1..1, y up) of a pixel, and back.
    void NaObrazek(QPoint aPixel, double& x, double& y) const;
    QPoint NaPixel(double x, double y) const;
    void SpoctiMeritko();
    /// The handle under the mouse: 0 centre, 1 radius, -1 none.
    int Zasah(double x, double y) const;

    void Kresli(QPainter& p);
    void MysDolu(Qt::MouseButton aTlacitko, QPoint aPixel);
    void MysPohyb(Qt::MouseButtons aTlacitka, QPoint aPixel);
    void MysNahoru(Qt::MouseButton aTlacitko, QPoint aPixel);

    /// The file the user chooses to open (a file dialog; tests put their own).
    std::function<QString()> VyberObrazek;

    std::unique_ptr<tObrazkovaZnacka> ZnackaPracovni;
    tObrazkovaZnacka* ZnackaCil = nullptr;
    double PracovniStredX = 0.5, PracovniStredY = 0.5, PracovniPolomer = 0.5;
    double AktKoef = 1;
    double LimitTazeni = 0.1;
    int VybranyBod = -1;
    int InitX = 0, InitY = 0;
    bool Pohnul = false;
    int PlusX = 0, PlusY = 0;
    bool SmiZavrit = false;

    QLineEdit* eSouborSObrazkem = nullptr;
    QCheckBox* ePovolitOtaceni = nullptr;
    QSlider* Zoom = nullptr;
    tBarva* eBarvaPozadi = nullptr;
    QWidget* Nahled = nullptr;
    QScrollBar* eScrHor = nullptr;
    QScrollBar* eScrVer = nullptr;
    QAction *aOtevritObrazek = nullptr, *aOK = nullptr, *aStorno = nullptr;
    QPushButton* btnOtevrit = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    tPosunNahledu fPosun;
    void Uchop(double x, double y);
};
