#pragma once
// "Odeslání diagnostických informací o počítači": what the diagnostics report
// says about this computer, the two graphics tests running live, and the
// user's choice to send the report or not and to be asked again in a year.
// Nothing is sent until the user chose to send; a failed upload is shown and
// leaves the schedule as it was, so the offer comes again.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/ui/base_dialogs.h"

class QWindow;
class tInformaceOPocitaci;
class tInformaceOPocitaciNastaveni;
class tTimer;

/// The black panel of the 2D test: shows the test's last frame.
class TPanel2DTestu final : public QWidget {
    Q_OBJECT
public:
    TPanel2DTestu(const tInformaceOPocitaci& aInfo, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const tInformaceOPocitaci& fInfo;
};

class TOdeslaniInformaciOPocitaciForm final : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TOdeslaniInformaciOPocitaciForm(QWidget* parent = nullptr);
    ~TOdeslaniInformaciOPocitaciForm() override;

    /// "Diagnostika.dat" in the data folder (empty without a data folder).
    static QString SouborNastaveni();
    /// The offer is due at the moment (the main window's first showing).
    static bool JeNabidkaNaRade();

    tInformaceOPocitaci& Info() { return *fInfo; }
    tInformaceOPocitaciNastaveni& Nastaveni() { return *fNastaveni; }

    /// Fills the information labels from Info.
    void ZobrazInformace();
    /// Sets up both graphics tests and starts their frames.
    void SpustGrafiku();
    /// Ends both tests (a move to a screen of another density starts them again).
    void UkonciGrafiku();
    /// The action btnOk carries now.
    QAction* AkceTlacitka() const { return fAkceTlacitka; }

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* eProcesor1 = nullptr;
    QLabel* eProcesor2 = nullptr;
    QLabel* ePamet = nullptr;
    QLabel* eMonitor = nullptr;
    QLabel* eWindows = nullptr;
    QLabel* eOpenGl1 = nullptr;
    QLabel* eOpenGl2 = nullptr;
    QLabel* eOpenGl3 = nullptr;
    QWidget* pOpenGl = nullptr;
    QLabel* ePainter1 = nullptr;
    TPanel2DTestu* pPainter = nullptr;
    QGroupBox* grVyber = nullptr;
    QRadioButton* eOdeslat1 = nullptr;
    QRadioButton* eOdeslat0 = nullptr;
    QCheckBox* eDotazatPriste = nullptr;
    QPushButton* btnOk = nullptr;
    QAction* aOkOdeslat = nullptr;
    QAction* aOkNeodesilat = nullptr;
    QAction* aNic = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormShow();
    void aOkOdeslatExecute();
    void aOkNeodesilatExecute();
    /// The next offer as chosen, written to the file; then the window closes.
    void UlozPlanAZavri();
    void NastavTlacitko();
    void ZobrazOpenGl();
    void ZobrazPainter();
    void GrafikaKroky();

    std::unique_ptr<tInformaceOPocitaci> fInfo;
    std::unique_ptr<tInformaceOPocitaciNastaveni> fNastaveni;
    QWindow* fOknoOpenGl = nullptr;  ///< the OpenGL test's surface in pOpenGl (none where OpenGL windows cannot show)
    std::unique_ptr<tTimer> tmGrafikaInicializace;
    std::unique_ptr<tTimer> tmGrafikaKroky;
    QAction* fAkceTlacitka = nullptr;
    double fHustota = 0;  ///< the device pixel ratio the tests were set up for
};
