#pragma once
// The layout print dialog: the sheet's data and the chosen printer's page,
// the grid of paper sheets the layout needs, the resolution and the pages to
// print, a preview of the pages, and printing. A failure to print keeps the
// dialog open with its reason.
#include <QDialog>
#include <memory>

#include "layout/page_metrics.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTimer;
class tProjekt;
class tRozvrzeniTisku;

class TTiskPudorysuForm : public QDialog {
    Q_OBJECT
public:
    explicit TTiskPudorysuForm(QWidget* aRodic = nullptr);
    ~TTiskPudorysuForm() override;

    void Nastav(tRozvrzeniTisku* aRT, tProjekt* aProjekt, bool aRovnouNahled);
    /// Reads the printer and recomputes margins, grid, page range and memory.
    void PrepocitejStranku();
    void ZobrazUdajeRozvrzeni();
    void NactiRozliseni();
    /// Puts a resolution the dialog chose into the field, which blinks.
    void NastavRozliseni(int32_t aDpi);
    void SpocitejPamet();
    /// Renders every page of the grid into the preview.
    void Nahled();
    /// Prints the pages of the range; true when the job went to the printer.
    bool Tisk();
    void NastavitTiskarnu();
    void ParametryRozvrzeni();

    tInfoOStrance Stranka;
    QPrinter& Tiskarna() { return *fTiskarna; }

    QLabel* xRozvrzeni = nullptr;
    QLabel* xVelikost = nullptr;
    QLabel* xMinOkraje = nullptr;
    QLabel* xVystup = nullptr;
    QLabel* xPlocha = nullptr;
    QLabel* xPapir = nullptr;
    QLabel* xRozliseni = nullptr;
    QLabel* xOkrajeTiskarny = nullptr;
    QLabel* xVodorovne = nullptr;
    QLabel* xSvisle = nullptr;
    QLabel* xCelkem = nullptr;
    QLabel* ePametMB = nullptr;
    QLineEdit* eStranky = nullptr;
    QComboBox* ePouzitRozliseni = nullptr;
    QPushButton* aTisk = nullptr;
    QPushButton* aNastavitTiskarnu = nullptr;
    QPushButton* aNahled = nullptr;
    QPushButton* aParametryRozvrzeni = nullptr;
    QPushButton* aZavrit = nullptr;
    QLabel* JvNahled = nullptr;

private:
    std::unique_ptr<QPrinter> fTiskarna;
    QScrollArea* fPosuv = nullptr;
    tRozvrzeniTisku* fRT = nullptr;
    tProjekt* fProjekt = nullptr;
    void Blikni();
    bool fRovnouNahled = false;
    /// The larger resolution of the printer the grid was last computed for.
    int32_t fMinuleRozliseniTiskarny = 0;
    QTimer* fBlikani = nullptr;
    int fBliknuti = 0;
};
