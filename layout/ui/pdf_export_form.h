#pragma once
// "Export do formátu .PDF": the chosen print layouts shown one at a time,
// the margins added around each sheet, the resolution with the memory it
// needs, JPEG compression, fonts, PDF/A and the document information.
#include <vector>

#include "core/ui/base_dialogs.h"
#include "layout/pdf_export.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class tProjekt;
class tRozvrzeniTisku;

/// The subject made of the layouts' names: empty names skipped, joined by
/// ", " while each fits below 249 characters, ", ..." once when any was left out.
QString PredmetZNazvuRozvrzeni(const std::vector<tRozvrzeniTisku*>& aSeznam);
/// The default margins: over the layouts that do not print to the paper
/// edge the largest minimum margin of each side (0 when there is none).
void VychoziOkrajeExportu(const std::vector<tRozvrzeniTisku*>& aSeznam, tMm4& aLevy, tMm4& aHorni, tMm4& aPravy,
                          tMm4& aDolni);
/// The bytes the largest sheet needs with the margins at aDpi (4 a pixel).
int64_t PametExportuPdf(const std::vector<tRozvrzeniTisku*>& aSeznam, double aLevy, double aHorni, double aPravy,
                        double aDolni, int aDpi);

class TExportPdfForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TExportPdfForm(QWidget* aRodic = nullptr);
    void Nastav(const std::vector<tRozvrzeniTisku*>& aSeznamRozvrzeni, tProjekt* aProjekt,
                bool aViceRozvrzeniJednotlive);
    /// "Export...": reads every field; a bad margin shows its message and keeps the dialog open.
    void aExportExecute();
    void OKClick() { aExportExecute(); }
    void aPoradiPredchoziExecute();
    void aPoradiNasledujiciExecute();
    /// "Upravit parametry...": the layout's own dialog for the layout shown.
    void aParametryRozvrzeniExecute();
    /// The memory label from the margins, the resolution and the quality.
    void PrepocitejPamet();

    tMoznostiExportuPdf Moznosti;  ///< the vyb_ values after Export

    std::vector<tRozvrzeniTisku*> SeznamRozvrzeni;
    bool ViceRozvrzeniJednotlive = false;
    tProjekt* Projekt = nullptr;
    int32_t PouzitRozliseni = 600;
    int AktualniRozvrzeni = 0;
    QString gVybraneRozvrzeni_OrgCaption;

    QGroupBox* gVybraneRozvrzeni = nullptr;
    QLabel *eRozvrzeni = nullptr, *eVelikost = nullptr, *eMinOkrajeX = nullptr, *eMinOkrajeY = nullptr;
    QLabel* ePoradi = nullptr;
    QPushButton *bParametryRozvrzeni = nullptr, *bPoradiPredchozi = nullptr, *bPoradiNasledujici = nullptr;
    QLineEdit *eOkrajHorni = nullptr, *eOkrajLevy = nullptr, *eOkrajPravy = nullptr, *eOkrajDolni = nullptr;
    QCheckBox *eVlozitPisma = nullptr, *eVlozitPismaJenPouzite = nullptr;
    QLineEdit *eTitul = nullptr, *eAutor = nullptr, *ePredmet = nullptr;
    QLabel* lPredmet = nullptr;
    QPlainTextEdit* eKlicovaSlova = nullptr;
    QCheckBox *ePdfA = nullptr, *ePoExportuOtevrit = nullptr, *eJpgPouzit = nullptr;
    QLineEdit* eJpgKvalita = nullptr;
    QComboBox* ePouzitRozliseni = nullptr;
    QLabel* ePametMB = nullptr;
    QPushButton *bExport = nullptr, *bStorno = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void UkazRozvrzeni();
    void NastavStavy();
    /// The four margins in mm; false after the message (the edit has the focus).
    bool CtiOkraje(double aOkraje[4], bool aZprava);
    int CtiRozliseni() const;

    bool fPlneni = false;
};
