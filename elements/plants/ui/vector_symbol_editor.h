#pragma once
// "Ručně kreslená značka": a vector plant symbol drawn with the mouse from
// circles, lines and curves in units of the crown radius, with snapping to
// the centre and to the other elements, a raster, zoom and panning, and the
// list of its elements in drawing order. The editor works on a copy of the
// symbol's elements and writes them back only on OK. "Součást ručně
// kreslené značky" sets the line colour and hatching of one element.
#include <QByteArray>
#include <QDialog>
#include <QPoint>

#include "core/matrix_d3.h"
#include "core/ui/base_dialogs.h"
#include "elements/plants/ui/symbol_editor_view.h"
#include "elements/plants/vector_symbol.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;
class QPainter;
class QRadioButton;
class QScrollBar;
class QSlider;
class tBarva;

/// TZnackaNormPrvekForm: the line colour and hatching of one element.
class TZnackaNormPrvekForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZnackaNormPrvekForm(QWidget* parent = nullptr);
    /// Edits the element directly on OK.
    void Nastav(tElementObecny* aCil);
    void aOkExecute();

    tElementObecny* Cil = nullptr;
    QLabel* eNazev = nullptr;
    QRadioButton *xCaraPrvku = nullptr, *xCaraVlastni = nullptr;
    QRadioButton *xBezSrafovani = nullptr, *xSrafovat = nullptr;
    QRadioButton *xSrafyPrvku = nullptr, *xSrafyVlastni = nullptr;
    tBarva* eBarvaCary = nullptr;
    tBarva* eBarvaSrafovani = nullptr;
};

/// TZnackaNormForm.
class TZnackaNormForm : public QDialog {
    Q_OBJECT
public:
    explicit TZnackaNormForm(QWidget* parent = nullptr);
    ~TZnackaNormForm() override;

    /// Edits the symbol's elements; they change only on OK.
    void Nastav(tNormalniZnacka* aZn);

    void aOkExecute();
    void aVymazatExecute();
    void aPotvrditExecute();
    void aOdstranitNeviditelneExecute();
    void aNastavitCaruASrafovaniExecute();
    void Zoomuj(bool aZvetsit);

    /// Symbol point of a pixel of the preview, and back.
    void NaZnacku(QPoint aPixel, double& x, double& y) const;
    QPoint NaPixel(double x, double y) const;
    /// Ends the editing of the current element.
    void UkonciEditaci();
    /// The list rows and the actions after a change.
    void NaplnSeznam();
    /// Row aOdRadek dropped on row aKamRadek (above its middle when aNad).
    void PresunPrvek(int aOdRadek, int aKamRadek, bool aNad);
    /// The elements' bytes differ from those at opening.
    bool Zmeneno() const;

    tNormalniZnacka* ZnackaVysledek = nullptr;
    tElementy Elem;
    QByteArray PuvodniData;
    tElementObecny* AktElem = nullptr;
    int32_t AktBod = 0;
    double AktKoef = 1;
    tMatrixD3 Matice = tMatrixD3::Identity();
    double LimitTazeni = 1;
    int32_t InitX = 0, InitY = 0;
    bool Pohnul = false;
    bool CaraAkt = false;
    double CaraX = 0, CaraY = 0;
    bool SmiZavrit = false;
    bool Programove = false;
    /// Screen origin of the symbol in the preview.
    int32_t PlusX = 0, PlusY = 0;

    QComboBox* eNovyElement = nullptr;
    QCheckBox *eRastr = nullptr, *eKeStredu = nullptr, *ePrichytavatKPrvkum = nullptr,
              *ePrichytavatKeStredu = nullptr;
    QSlider* Zoom = nullptr;
    tBarva* eBarvaZnacky = nullptr;
    tBarva* eBarvaPozadi = nullptr;
    QWidget* Nahled = nullptr;
    QScrollBar* eScrHor = nullptr;
    QScrollBar* eScrVer = nullptr;
    QTreeWidget* eElementy = nullptr;
    QAction *aVymazat = nullptr, *aPotvrdit = nullptr, *aOdstranitNeviditelne = nullptr,
            *aNastavitCaruASrafovani = nullptr, *aOk = nullptr, *aStorno = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;

    // the preview's events
    void SpoctiMeritko();
    void Kresli(QPainter& p);
    void MysDolu(Qt::MouseButton aTlacitko, QPoint aPixel);
    void MysPohyb(Qt::MouseButtons aTlacitka, QPoint aPixel);
    void MysNahoru(Qt::MouseButton aTlacitko, QPoint aPixel);
    void Kolecko(int aDelta);

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    tPosunNahledu fPosun;
    void Prichyt(double& x, double& y) const;
    int PixeluTazeni() const;
    void PovolAkce();
};
