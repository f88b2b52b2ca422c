#pragma once
// "Vložení souboru ve formátu PDF": one page of a PDF file chosen with a
// preview, rendered at a resolution and handed back encoded as JPEG or PNG
// with the page's own size, for a picture in the plan.
#include <QByteArray>
#include <memory>

#include "core/ui/base_dialogs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class tPdfDokument;

class TImportPdfForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TImportPdfForm(QWidget* parent = nullptr);
    ~TImportPdfForm() override;

    /// The open dialog, then the file.
    void aOtevritExecute();
    /// Opens the file as the open dialog does after its choice.
    void OtevriSoubor(const QString& aSoubor);
    /// Renders the chosen page at the resolution and closes with OK.
    void aOKExecute();
    /// The preview timer's work (tests call it instead of waiting).
    void ObnovNahled();

    // the result, after OK
    QByteArray vyb_Vystup;  ///< JPEG or PNG
    double vyb_PuvodniSirkaMm = 0, vyb_PuvodniVyskaMm = 0;

    std::unique_ptr<tPdfDokument> Pdf;
    int AktualniNahled = -1;
    int PotrebujiNahled = -2;
    bool PrvniNacteni = true;

    QLabel *eSoubor = nullptr, *ePocetStranek = nullptr, *eSirka = nullptr, *eVyska = nullptr;
    QLabel *eRozmer = nullptr, *ePametMB = nullptr, *imgNahled = nullptr;
    QSpinBox* eStranka = nullptr;
    QComboBox* ePouzitRozliseni = nullptr;
    QRadioButton *eFormatJpg = nullptr, *eFormatPng = nullptr, *eFormatAuto = nullptr;
    QCheckBox* eZobrazitPoznamky = nullptr;
    QWidget* pNahled = nullptr;
    QPushButton *bOtevrit = nullptr, *bOk = nullptr, *bStorno = nullptr;
    QTimer* tmObnovitNahled = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
    void ObnovInformace();
    void ObnovStavAkci();
    void SpustNahled(bool aZrusitAktualni);
    /// The page number of the page edit when it lies in the document, else -1.
    int ZvolenaStranka() const;

    bool fVytvoreno = false;
    bool fZobrazeno = false;
};
