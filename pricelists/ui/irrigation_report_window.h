#pragma once
// "Seznam prvků závlah": the project's irrigation summaries in three grids
// (sprinklers, pipes, sections) with the scope and the split by sections,
// printed through the report preview.
#include "core/ui/base_dialogs.h"
#include "pricelists/irrigation_report.h"

class QButtonGroup;
class QCheckBox;
class QTabWidget;
class QTableWidget;
class tProjekt;

class TrZavlahyRep : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TrZavlahyRep(QWidget* parent = nullptr);
    ~TrZavlahyRep() override;
    void Nastav(tProjekt* aProjekt);
    /// Builds the summaries again from the controls and fills the grids.
    void Sestav();
    void aPostrikovaceTiskExecute();

    tProjekt* fProjekt = nullptr;
    tSouhrnyZavlah Souhrny;
    QButtonGroup* eRozsah = nullptr;  ///< 0 all, 1 shown, 2 working layer
    QCheckBox* ePodleSekci = nullptr;
    QTabWidget* Stranky = nullptr;
    QTableWidget *grPostrikovace, *grPotrubi, *grSekce;
};
