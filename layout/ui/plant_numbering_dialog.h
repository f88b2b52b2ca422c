#pragma once
// "Číslování rostlin": how the plants of a project are numbered and labelled:
// the label styles of existing and new plants and per plant category, the
// numbering order and start, the user's own (fixed) numbers, the rules of
// name abbreviations, and the numbers in force.
#include <QGroupBox>
#include <array>
#include <memory>

#include "core/ui/base_dialogs.h"
#include "document/plant_numbers.h"

class QAction;
class QCheckBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class tBarva;
class tCislovaniRostlinUpresneni0;
class tCislovaniRostlinUpresneni;
class tProjekt;

/// One label style.
class TfrCislovaniFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TfrCislovaniFrame(const QString& aNadpis, QWidget* parent = nullptr);
    ~TfrCislovaniFrame() override;
    void Nastav(bool aVzdyZapnuto, bool aSmiMenitZapnuti, bool aStavajici, int16_t aKategorie);
    /// Shows the style (the defaults when none, then switched off).
    void NastavData(const tCislovaniRostlinUpresneni0* aZdroj, bool aPovolitZapnuti);
    /// Writes the frame into the style; a bad font size throws (focused).
    void ZiskejData(tCislovaniRostlinUpresneni0& aCil) const;
    void PovolAkce();
    /// Copy to and paste from the clipboard in the numbering format.
    void Kopirovat();
    void Vlozit();
    /// The designation after the fix for existing or new plants.
    static QString OpravenyPopis(const QString& aPopis, bool aStavajici);
    void OpravaOznaceni();

    int16_t Kategorie() const { return fKategorie; }
    QCheckBox* eZapnuto = nullptr;
    QLineEdit* eOznaceni = nullptr;
    tBarva *eBarvaPisma = nullptr, *eBarvaCary = nullptr;
    QLineEdit* eVelikostPisma = nullptr;
    QFontComboBox* ePismo = nullptr;
    QAction *aTucne = nullptr, *aKurziva = nullptr, *aPodtrzene = nullptr, *aSkrtnute = nullptr;
    QAction *aKopirovat = nullptr, *aVlozit = nullptr, *aOpravaOznaceni = nullptr;

private:
    bool fSmiMenitZapnuti = true;
    bool fVzdyZapnuto = false;
    bool fStavajici = false;
    int16_t fKategorie = -1;
    int fPosluchac = 0;
    QList<QWidget*> fZavisle;
};

class TCislovaniRostlinForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TCislovaniRostlinForm(QWidget* parent = nullptr);
    ~TCislovaniRostlinForm() override;
    void Nastav(tProjekt* aProjekt);
    void NactiNastaveni();
    /// Reads and checks every control first; only then does anything reach
    /// the project (a bad value keeps the dialog open and changes nothing).
    void UlozNastaveni();
    void UpravCislovatOd();
    void PovolOvladaciPrvky();
    void Aktualizuj();

    void VlastniCislaPridat();
    void VlastniCislaUpravit();
    void VlastniCislaOdstranit();
    void VlastniCislaOdstranitVse();
    void ZafixovatCisla();

    QTabWidget* Pages = nullptr;
    QCheckBox *ePovolitZobrazeni = nullptr, *eNeuvadetMnozstvi = nullptr;
    std::array<QRadioButton*, 4> eZobrazeniDruh{};
    std::array<QRadioButton*, 2> ePouzivatZkratky{};
    std::array<QRadioButton*, 2> eNejprveViditelne{};
    QCheckBox* ePoSkupinach = nullptr;
    QLineEdit* eCislovatOd = nullptr;
    QLabel* MinAuto = nullptr;
    QCheckBox* eVlastniCislovani = nullptr;
    QTableWidget *GridVlastni = nullptr, *GridVsechna = nullptr;
    QRadioButton *eNazvosloviVedecke = nullptr, *eNazvosloviNarodni = nullptr;
    QCheckBox *eZkratkyNarodniDoplnitOKultivary = nullptr, *eZkratkyNezkracovat = nullptr;
    std::array<QSpinBox*, 4> eZkratkyDelky{};
    QCheckBox *ePotlacitDruhoveNazvy = nullptr, *ePotlacitNazvyKultivaru = nullptr,
              *eZkratkyPotlacitApostrofy = nullptr, *eZkratkyPotlacitMezery = nullptr;
    std::vector<TfrCislovaniFrame*> Ramce;  ///< the two general frames, then the twelve per category
    QAction *aVlastniCislaPridat = nullptr, *aVlastniCislaUpravit = nullptr, *aVlastniCislaOdstranit = nullptr,
            *aVlastniCislaOdstranitVse = nullptr, *aZafixovatCisla = nullptr;

private:
    void NaplnTabulku(QTableWidget* t, const tCislaRostlin& aSeznam, bool aVlastni);
    tPoradiCislovaniRostlin Poradi(bool aPoSkupinach) const;
    tProjekt* Pr = nullptr;
    tCislaRostlin aVl, aCi;
    int32_t mAuto = 1;
};

/// The dialog on the project; true on OK.
bool OtevriCislovaniRostlin(QWidget* aRodic, tProjekt& aProjekt);
