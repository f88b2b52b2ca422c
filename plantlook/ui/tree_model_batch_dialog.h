#pragma once
// "Příprava prostorových modelů dřevin": the batch computation of the trees
// of every databank plant with a model, with a progress bar per worker.
#include <QDateTime>
#include <memory>

#include "core/ui/base_dialogs.h"
#include "plantlook/tree_model_batch.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class tDreviny;

class TModelStromuPripravaForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    /// aBanka: the plants (not owned); aSeminko the views' tree seed.
    TModelStromuPripravaForm(const tDreviny* aBanka, int32_t aSeminko, QWidget* aRodic = nullptr);
    ~TModelStromuPripravaForm() override;

    void aStartExecute();
    void aPrerusitExecute();
    void aZavritExecute();
    void tminfoTimer();

    QLabel* ePolozka = nullptr;
    QLabel* eTaxon = nullptr;
    QLabel* ePocetJader = nullptr;
    QLabel* ePocetVlaken = nullptr;
    QProgressBar* ePrubeh[8] = {};
    QLabel* ePocetNovychJedincu = nullptr;
    QLabel* eUplynulyCas = nullptr;
    QProgressBar* ePrubehCelkem = nullptr;
    QLabel* eProbihaVypocet = nullptr;
    QPlainTextEdit* eDokonceno = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnPrerusit = nullptr;
    QPushButton* btnZavrit = nullptr;
    QTimer* tminfo = nullptr;
    std::unique_ptr<tPripravaModeluStromu> Priprava;

    /// Esc and the close box: close only when no worker runs (as "Zavřít"),
    /// and do nothing while one does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    const tDreviny* fBanka;
    QDateTime VypocetZacatek, VypocetKonec;
    int fZobrazenoDokonceno = 0;
};

/// Opens the dialog modally over the window.
void OtevriPripravuModeluStromu(QWidget* aRodic, const tDreviny* aBanka, int32_t aSeminko);
