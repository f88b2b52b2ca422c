#pragma once
// "Nastavení parametrů projektu": the drawing settings of one project on
// seven pages (plant size and date, the site's GPS position, plan display,
// 3D colour modes and outlines, sky and ground, rounding of plant counts,
// saving, notes), with the defaults for new projects ("Projekt.dat" in the
// data folder) saved, loaded and reset to the factory ones.
#include <QDialog>
#include <array>

#include "document/drawing_settings.h"
#include "planview/ui/grid_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class TfrKreslitVe3dVyberFrame;
class TfrMaterialUkazkaFrame;
class TfrZaokrouhlovaniFrame;
class tBarva;
class tProjekt;

/// One colour-mode row of the 3D page.
struct tRadekBarev {
    QComboBox* eRezim = nullptr;
    QSpinBox *eMin = nullptr, *eMax = nullptr;
    QLabel *xVzorekA = nullptr, *xVzorekB = nullptr;
    bool Obnovit = false;
};

/// The colour sample of the colour-mode previews: 18 × 12 pixels, the 216
/// colours of the palette's colour cube.
QImage VzorekBarevPalety();
/// The sample as a colour mode shows it.
QImage PrepocitejVzorek(const QImage& aVzorek, int aMin, int aMax, tRezimBarev0 aRezim);

class TNastaveniForm : public QDialog {
    Q_OBJECT
public:
    explicit TNastaveniForm(QWidget* parent = nullptr);
    ~TNastaveniForm() override;

    /// aZobrazit: the command code that opened the dialog; aTypOkna: the
    /// kind of the view it was opened from.
    void Nastav(tProjekt* aPr, int aZobrazit, tTypOkna aTypOkna);
    void NactiZVykresu(const tVykres& V);
    /// A bad number raises its message with the focus in that edit.
    void UlozDoVykresu(tVykres& V);
    void ObnovJtsk();
    void ObnovVzorky();
    void NastavProfil(int aSkupina, int aProfil);
    void aOkExecute();
    void aTovarniNastaveniExecute();
    void aUlozitVychoziExecute();
    void aNacistVychoziExecute();
    void aDratene3DExecute();
    void aStandardni3DExecute();
    void aVlozitSouradniceExecute();
    void OtevriMapu(bool aDruha);
    /// Loads the chosen sky picture into the preview.
    void PripravNahledOblohy();
    /// The sky chooser over the drop-down's picture.
    void aOblohaVyberExecute();

    /// Set by OK when the rounding of plant counts changed.
    bool AktualizovatPrvky = false;

    QTabWidget* Stranky = nullptr;
    QWidget *pgObecne, *pgPudorys, *pg3D, *pgObloha, *pgPocitaniRostlin, *pgUkladani, *pgPoznamky;
    QRadioButton *xRealna1, *xRealna0;
    QLineEdit *xStari, *xPomerna;
    QSpinBox* xAktDen;
    QComboBox* xAktMesic;
    QLineEdit *eGpsPoziceSirka, *eGpsPoziceDelka, *eNadmorskaVyskaNuly, *eSouradniceJtsk, *eKonvergenceJtsk;
    QCheckBox *xNLQ_Pudorys, *xNLQ_Tahne, *xOdlisitChybne, *xDelkyPriNavrhu, *xPrubehTerenuTroj, *xPrubehTerenuVrst,
        *xPrubehTerenuBody, *xSilneCaryObr, *xSilneCaryPrn, *xSkupinyJednoduse, *xZobrazitSrafovani,
        *xZobrazitBezpecnostniZonu;
    std::array<QRadioButton*, 3> xVykacene{};
    QLineEdit* xSilneCaryNepouzivatPod;
    QCheckBox *xDratene3D, *xZobrazitKvety, *xZobrazitPlody, *xVybarvitHranicePozemku, *xNLQ_D3, *xTeren3D,
        *xTexturyBarvou;
    tBarva* xBarvaObrysu3D;
    QLineEdit* xTloustkaObrysu3D;
    TfrKreslitVe3dVyberFrame *frKreslitSolitery, *frKreslitSkupiny;
    std::array<tRadekBarev, 3> Barvy;
    QRadioButton *eOblohaTyp0, *eOblohaTyp1, *eZemeTyp0, *eZemeTyp1;
    tBarva *xOblohaBarva, *xPodkladLeto, *xPodkladZima;
    QComboBox* xOblohaNebe;
    QLabel* xOblohaNebePreview;
    TfrMaterialUkazkaFrame *MatLeto, *MatZima;
    QCheckBox* eZaokrouhlovaniZaokrouhlovat;
    std::array<QLineEdit*, 3> eZaokrouhlovaniHranice{};
    std::array<TfrZaokrouhlovaniFrame*, 3> frZaokrouhlovaniHranice{};
    QCheckBox *eVlastniTexturyUlozit, *ePoznamkyZobrazitPoOtevreni;
    QPlainTextEdit* ePoznamky;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ZmenaBarev(int aSkupina);
    void PrekresliVzorky();
    void ZmenaStranky();

    tProjekt* pr = nullptr;
    int Zobrazit = 0;
    bool Programove = false;
    tTypOkna TypOkna = tTypOkna::toPudorys;
    QImage VzorekBarev;
    tMaterial PomMatLeto, PomMatZima;
    QTimer* Timer = nullptr;
    /// The sky preview is loaded when the sky page is first shown.
    bool PripravitNahledOblohy = false;
    /// Each rounding row as filled, and as its frame then read.
    std::array<std::pair<tZaokrouhlovani, tZaokrouhleniVolba>, 3> fZaokrouhleni{};
};
