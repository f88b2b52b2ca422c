#pragma once
// "Výběr barvy": the program's one colour dialog. The user picks a colour
// from the fixed palette (16 basic colours, the 216-colour cube, 16 greys),
// from the recently used colours, from a picker plane with a vertical strip,
// or from six channel strips (hue, saturation, value, red, green, blue) with
// their edits; where the caller allows it, also no colour. One instance
// serves every request, through an entry point per colour form: a palette
// index, a BGRA colour or a TColor.
#include <QDialog>
#include <QImage>

#include "core/colour_conversions.h"
#include "core/hsv.h"
#include "core/ui/colour_swatch.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TVyberBarvyForm;

/// The component the vertical strip shows; the picker shows the other two.
enum class tVyberBarvyKomponenta { vbkRed, vbkGreen, vbkBlue, vbkHue, vbkSaturation, vbkValue };

/// A grid of palette cells (or, with a first index of -1, of the recently
/// used colours), sized exactly to its cells.
class tMyDrawGrid : public QWidget {
    Q_OBJECT
public:
    tMyDrawGrid(TVyberBarvyForm& aForm, int aSloupcu, int aRadku, int aBunka, int aPrvniIndex, QWidget* parent);
    /// Selects the cell of the palette index when it lies in this grid.
    bool NastavDleBarvy(int aIndex);
    /// The palette index of a cell, -1 outside the grid.
    int IndexBunky(int aSloupec, int aRadek) const;
    /// The rectangle of a cell.
    QRect Bunka(int aSloupec, int aRadek) const;
    QSize sizeHint() const override;
    int Sloupcu, Radku, VelikostBunky, PrvniIndex;
    int AktSloupec = 0, AktRadek = 0;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool BunkaZBodu(QPoint p, int& s, int& r) const;
    TVyberBarvyForm& fForm;
};

/// A paint box of the dialog (picker, vertical strip, channel strip) that
/// hands painting and mouse input to the dialog.
class tPlochaVyberu : public QWidget {
    Q_OBJECT
public:
    enum class tDruh { Velky, Svisly, H, S, V, R, G, B };
    tPlochaVyberu(TVyberBarvyForm& aForm, tDruh aDruh, QWidget* parent);
    const tDruh Druh;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    TVyberBarvyForm& fForm;
};

/// The colour chooser.
class TVyberBarvyForm : public QDialog, public tSwatchColourChooser {
    Q_OBJECT
public:
    explicit TVyberBarvyForm(QWidget* parent = nullptr);
    ~TVyberBarvyForm() override;

    /// Palette mode: 255 is no colour. 1 on OK, 2 otherwise.
    int VyberBarvu(uint8_t& aKam, bool aSmiBezBarvy) override;
    /// BGRA mode: 0 is no colour; OK always gives an opaque colour.
    int VyberBarvuBgra(TAlphaColor& aKamBgra, bool aSmiBezBarvy) override;
    /// TColor mode: no colour gives white.
    int VyberBarvuRgb(TColor& aKamRgb, bool aSmiBezBarvy);

    /// The current colour of the three RGB edits.
    TColor CurrentRgb() const;
    /// The colour OK would give in the current mode, as the preview shows it.
    TColor NahledovaBarva() const;

    tMyDrawGrid* DrawGridZakladni = nullptr;
    tMyDrawGrid* DrawGridSede = nullptr;
    tMyDrawGrid* DrawGrid216 = nullptr;
    tMyDrawGrid* DrawGridNedavnoPouzite = nullptr;
    tPlochaVyberu* pxVelkyVyber = nullptr;
    tPlochaVyberu* pxSvislyVyber = nullptr;
    tPlochaVyberu* pxStrip[6] = {};  ///< H, S, V, R, G, B
    QRadioButton* Komp[6] = {};      ///< H, S, V, R, G, B
    QSpinBox* Hodnota[6] = {};       ///< H 0..360, S and V 0..100, R, G, B 0..255
    QRadioButton* eZadanaBarva = nullptr;
    QSpinBox* eBarva = nullptr;
    QRadioButton* eBezBarvy = nullptr;
    QWidget* PanelPruhledny = nullptr;
    QWidget* PanelVypln = nullptr;
    QLabel* lVarovaniPribliznaBarva = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bStorno = nullptr;

    int AktBarva = 0;
    tHsvPixelFloat NastaveneHsvPresne;
    tVyberBarvyKomponenta KompSvislyVyber = tVyberBarvyKomponenta::vbkHue;
    /// Renders of the picker so far (the cache is reused while its keys match).
    int PocetVykresleniVelkehoVyberu = 0;

    // ---- used by the grids and paint boxes ----
    void KlikNaMrizku(tMyDrawGrid& aGrid, int aSloupec, int aRadek);
    void KlikNaNedavne(int aSloupec, int aRadek);
    void MysNaPlose(tPlochaVyberu& aPlocha, QPoint aBod);
    void KresliPlochu(tPlochaVyberu& aPlocha, QPainter& p);
    void KresliBunku(tMyDrawGrid& aGrid, QPainter& p, int aSloupec, int aRadek);
    void aOKExecute();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    enum class tRezim { Paleta, Bgra, Rgb };
    int Spust(tRezim aRezim);
    /// The two RGB modes: the controls set for the colour, then the dialog.
    int SpustRgb(tRezim aRezim, TColor aBarva, bool aSmiBezBarvy, bool aBezBarvy);
    void NastavRgb(TColor c);
    void NastavHsv(const tHsvPixelFloat& h);
    void ShowColour(TColor c);
    void SelectPaletteIndex(tMyDrawGrid* aGrid, int aIndex, bool aOdUzivatele);
    void AktualizujVypln();
    void UkazVypln(bool aViditelna, TColor c);
    void PrekresliVse();
    tMyDrawGrid* MrizkaIndexu(int aIndex) const;
    double Komponenta(tPlochaVyberu::tDruh d) const;
    void NastavKomponentu(tPlochaVyberu::tDruh d, double x);

    uint8_t* Kam = nullptr;
    TColor* KamRgb = nullptr;
    TAlphaColor* KamBgra = nullptr;
    tRezim fRezim = tRezim::Paleta;
    tMyDrawGrid* LastAktGrid = nullptr;
    bool Programove = false;
    bool Pripraveno = false;
    bool SmiBezBarvy = false;
    QImage bmpVelkyVyberCache;
    tVyberBarvyKomponenta bmpVelkyVyberCacheKompSvislyVyber = tVyberBarvyKomponenta::vbkHue;
    TColor bmpVelkyVyberCacheRgb = -1;
    tHsvPixelFloat bmpVelkyVyberCacheHsv{-1, -1, -1};
};
