#pragma once
// "Šrafování": the chooser of an area's hatching. The user picks no
// hatching, a solid fill or a named pattern from the categories of the
// pattern library (a grid of previews whose cells and previews can be made
// larger or smaller), or one of the hatchings used last, and sets the angle,
// scale, own colour, opacity, line width and the solid backing under the
// pattern. It is opened with two hatchings: the first selected element's and
// the combined one of every selected element; what the two do not share is
// shown empty, grayed or without colour and is left alone when read back.
#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <vector>

#include "core/ui/base_dialogs.h"
#include "document/area_hatching.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QToolButton;
class QTreeWidget;
class tBarva;
class tSrafovaniKompletni;
class TfrKrytiFrame;
class TfrTloustkaCary;

/// A paint box that shows a picture drawn by its owner at its own size; a
/// click or double click is reported.
class tUkazkaSrafovani : public QWidget {
    Q_OBJECT
public:
    explicit tUkazkaSrafovani(QWidget* parent = nullptr) : QWidget(parent) {}
    /// Draws the picture (24-bit, the paint box's size in device pixels).
    std::function<void(QImage&)> Kresli;

Q_SIGNALS:
    void Klepnuto();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

/// A grid of square cells drawn by the owner, scrolled by rows. The current
/// cell is the selected one; a cell the owner refuses cannot become current.
class tMrizkaUkazek : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit tMrizkaUkazek(QWidget* parent = nullptr);

    static constexpr int kCaraMrizky = 1;
    /// Lays out aPocet cells of side aBunka: as many columns as fit the
    /// width (at least one) and the rows they need (at least one). The
    /// current cell keeps its index when it is below aPocet, else the first
    /// cell becomes current.
    void Rozvrhni(int aPocet, int aBunka);
    int Sloupcu() const { return fSloupcu; }
    int Radku() const { return fRadku; }
    int Pocet() const { return fPocet; }
    int VelikostBunky() const { return fBunka; }
    int AktSloupec() const { return fAktSloupec; }
    int AktRadek() const { return fAktRadek; }
    int AktIndex() const { return fAktRadek * fSloupcu + fAktSloupec; }
    void NastavAktualni(int aSloupec, int aRadek);
    int HorniRadek() const;
    void NastavHorniRadek(int aRadek);
    /// The rectangle of a cell in the viewport.
    QRect Bunka(int aSloupec, int aRadek) const;
    /// The cell under a viewport point; false outside the cells.
    bool BunkaZBodu(QPoint aBod, int& aSloupec, int& aRadek) const;

    /// Paints one cell: its rectangle, its index, selected, focused.
    std::function<void(QPainter&, const QRect&, int, bool, bool)> KresliBunku;
    /// Asked before the user makes a cell current; false refuses.
    std::function<bool(int)> MuzeVybrat;

Q_SIGNALS:
    /// The user made the cell of the index current.
    void Vybrano(int aIndex);
    void Poklepano();
    void ZmenaVelikosti();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Zkus(int aSloupec, int aRadek);
    void NastavPosuvnik();
    int fPocet = 0, fBunka = 150, fSloupcu = 1, fRadku = 1;
    int fAktSloupec = 0, fAktRadek = 0;
};

/// Two angles of a hatching agree within max(min(|a|, |b|) x 1e-12, 1e-12),
/// two coverages within 0.00001 (the tolerances of the hatching's own
/// comparisons).
bool StejnyUhelSraf(double a, double b);
bool StejneKrytiSraf(float a, float b);

/// The factor of a slider: base^((p - h) / h) around the middle h of its range.
double FaktorPosuvniku(const QSlider* aPosuvnik, double aZaklad);

/// TVyberSrafovaniForm, "Šrafování".
class TVyberSrafovaniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVyberSrafovaniForm(QWidget* parent = nullptr);
    ~TVyberSrafovaniForm() override;

    /// Fills the controls from the two hatchings (nothing for nil;
    /// aDruhy defaults to aPuvodni).
    void Nastav(const tSrafovaniVPudoryseObj* aPuvodni, const tSrafovaniVPudoryseObj* aDruhy = nullptr);
    /// Writes what the user set into the hatching (nothing for nil).
    void ZiskejNastaveni(tSrafovaniVPudoryseObj* aCil) const;

    /// The patterns of the selected category, in library order (not owned).
    std::vector<tSrafovaniKompletni*> SrafyVKategorii;
    bool Programove = false;
    /// The chosen pattern, empty for none.
    QString fNazevSrafy;
    tSrafovaniVPudoryseObj fKopiePuvodni, fKopieDruhy;

    QRadioButton* eSrafovani0 = nullptr;
    QRadioButton* eSrafovani4 = nullptr;
    QRadioButton* eSrafovani1 = nullptr;
    QLineEdit* eUhel = nullptr;
    QToolButton* eUhelNahoru = nullptr;
    QToolButton* eUhelDolu = nullptr;
    QComboBox* eMeritko = nullptr;
    QCheckBox* eVlastniBarva = nullptr;
    tBarva* eBarva = nullptr;
    TfrKrytiFrame* frKryti = nullptr;
    TfrTloustkaCary* frTloustkaCary = nullptr;
    QWidget* pNastaveni = nullptr;
    QWidget* pPodlozeni = nullptr;
    QCheckBox* ePodlozeniPouzit = nullptr;
    QCheckBox* ePodlozeniVlastniBarva = nullptr;
    tBarva* ePodlozeniBarva = nullptr;
    TfrKrytiFrame* frPodlozeniKryti = nullptr;
    tUkazkaSrafovani* eNahled = nullptr;
    QTreeWidget* eKategorie = nullptr;
    tMrizkaUkazek* grSrafy = nullptr;
    QSlider* eVelikostCtverecku = nullptr;
    QSlider* eZvetseniUkazek = nullptr;
    tMrizkaUkazek* grMinule = nullptr;
    QAction* aOK = nullptr;

    /// The angle ± 15, kept within 0..360 (the spin buttons).
    void UhelSpin(int aSmer);
    /// The OK action: the modal result OK, and a result that all the
    /// selected elements share goes to the top of the recently used list.
    void aOKExecute();

protected:
    void showEvent(QShowEvent* e) override;
    /// A double click on a kind confirms.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void RozvrhniSrafy();
    void ZmenaKategorie();
    void UkazSrafuVMrizce(const QString& aNazev);
    void VyberSrafu(int aIndex);
    void VyberMinule(int aIndex);
    void KresliNahled(QImage& aObrazek);
    void KresliSrafu(QPainter& p, const QRect& r, int aIndex, bool aVybrana);
    void KresliMinule(QPainter& p, const QRect& r, int aIndex, bool aVybrana, bool aFokus);
    void ZmenaDruhu();
    void ZmenaBarvy(tBarva* aBarva, QCheckBox* aZadat, TfrKrytiFrame* aKryti);
    int VybranaKategorie() const;
    double FaktorUkazek() const;
};
