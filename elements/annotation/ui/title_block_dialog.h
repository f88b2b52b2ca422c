#pragma once
// The property dialog of title blocks: size, kind, turn, font, colours and
// border, the column and row boundaries, the 36 texts with their formatting
// through a grid and an editor, and the logo; a schematic preview shows the
// kind's layout and picks a field by a click. Several blocks are edited at
// once: what they share is shown, the rest stays empty and is left alone.
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "document/ui/element_dialog_base.h"
#include "elements/annotation/title_block.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class tBarva;

class TPopisovePoleForm;

/// The preview of the chosen kind's layout; a click picks a field.
class tNahledPopisovehoPole : public QWidget {
    Q_OBJECT
public:
    explicit tNahledPopisovehoPole(TPopisovePoleForm* aForm, QWidget* parent);
    QSize sizeHint() const override { return {300, 110}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TPopisovePoleForm* fForm;
};

/// "Popisové pole": the dialog of the title block (code 8).
class TPopisovePoleForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPopisovePoleForm(QWidget* parent = nullptr);
    ~TPopisovePoleForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    /// Grid units to preview pixels and back (0 for an empty layout).
    QPoint MrizkaNaPixel(int gx, int gy, const QRect& r) const;
    QPoint PixelNaMrizku(int x, int y, const QRect& r) const;
    /// Selects a text in the grid (field 0..17, part 1 caption, 2 value) and loads the editor.
    void VyberText(int aPole, int aPoradi);
    /// A logo file the user chose (the frame's button does this after its file dialog).
    void NastavLogoZeSouboru(const QString& aSoubor);
    /// The kind chosen in eTyp, or -1.
    int ZvolenyTyp() const;

    QLineEdit* eSirka = nullptr;
    QLineEdit* eVyska = nullptr;
    QLineEdit* eStdVelikost = nullptr;
    QComboBox* ePismo = nullptr;
    QGroupBox* eTyp = nullptr;
    QButtonGroup* fTyp = nullptr;
    QGroupBox* eNatoceni = nullptr;
    QButtonGroup* fNatoceni = nullptr;
    tBarva* ePozadiBarva = nullptr;
    tBarva* eVnejsiOkrajBarva = nullptr;
    QLineEdit* eVnejsiOkrajSirka = nullptr;
    std::array<QLineEdit*, 5> ePoziceSloupcu{};
    QWidget* pPoziceRadku = nullptr;
    std::array<QLineEdit*, 9> ePoziceRadku{};
    QGroupBox* frLogo = nullptr;
    QLabel* eLogoNahled = nullptr;
    tNahledPopisovehoPole* eNahled = nullptr;
    QTableWidget* Grid1 = nullptr;
    QGroupBox* grEditor = nullptr;
    QLabel* ePoleOznaceni = nullptr;
    QPlainTextEdit* ePoleText = nullptr;
    QWidget* pFormatovani = nullptr;
    QLineEdit* ePoleVelikostPisma = nullptr;
    tBarva* ePoleBarvaPozadi = nullptr;
    QPushButton* pMinulaBarva = nullptr;

    QAction* aFormatovaniTucne = nullptr;
    QAction* aFormatovaniKurziva = nullptr;
    QAction* aFormatovaniPodtrzene = nullptr;
    QAction* aFormatovaniSkrtnute = nullptr;
    std::array<QAction*, 4> aZarovnaniX{};  ///< left, centre, right, justified
    std::array<QAction*, 3> aZarovnaniY{};  ///< by AlignY: top, bottom, centre
    QAction* aVychoziFormatPoli = nullptr;
    QAction* aSloupceStejneSiroke = nullptr;
    QAction* aRadkyStejneVysoke = nullptr;

    tBunkyPopPoleObj BunkyPuvodniObj, BunkyPracovniObj;
    std::vector<tPopisovePole_DefiniceBunky> Rozlozeni;
    int32_t RozlozeniMaxX = 0, RozlozeniMaxY = 0;
    int32_t fEditorPole = -1, fEditorPoradi = -1;
    int32_t fEditorMinulyEdit = 0;
    std::unique_ptr<tPopisovePole> q1, q2;
    /// The logo as the dialog shows it (written to a single block on OK).
    tVlozenyObrazek fLogo;

protected:
    void showEvent(QShowEvent* e) override;
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    friend class tNahledPopisovehoPole;
    void NaplnEditor(int aPole, int aPoradi);
    /// Stores the editor into the working texts; throws when the size cannot be evaluated.
    void UlozEditor();
    void ObnovMrizku();
    void ObnovRozlozeni();
    /// The row panel and its action: only when the first, the mixing copy and the chosen kind agree.
    void ObnovRadky();
    bool DruhySouhlasi() const;
    void ObnovLogoNahled();
    void VychoziFormat();
    void SloupceStejneSiroke();
    void RadkyStejneVysoke();
    void MinulaBarva(TAlphaColor c);

    bool Programove = false;
    bool fJeden = true;
    TAlphaColor fMinulaBarva = 0;
    bool fLogoZmeneno = false;
    // numbers read by PrectiOvladace
    double fSirka = 0, fVyska = 0, fStdVelikost = 0, fVnejsiOkrajSirka = 0;
    std::array<double, 5> fSloupce{};
    std::array<double, 9> fRadky{};
};
