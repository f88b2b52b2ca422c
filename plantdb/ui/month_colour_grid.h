#pragma once
// "Nastavení barev": the twelve monthly colour codes of the leaves, flowers
// and fruit of a woody plant in a grid of months, for a plant record (with
// the two shading parameters of its 3D look) or for the filter criteria. A
// left click puts the chosen colour into a cell, a right click picks the
// cell's colour up; OK writes the working copy back to the caller.
#include "core/ui/base_dialogs.h"
#include "plantdb/plant_filter.h"
#include "plantdb/plant_record.h"

class QGroupBox;
class tBarva;
class tTrackBar;

/// TDrevinyFrm2Form.
class TDrevinyFrm2Form : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDrevinyFrm2Form(QWidget* parent = nullptr);

    /// Record mode over the caller's record (not owned).
    void Nastav(tDrevina* ad);
    /// Filter mode over the caller's filter (not owned).
    void NastavFiltr(tDrevinaFiltr* af);
    /// "Obnovit": back to the values as given, after a question.
    void aObnovitExecute();
    void aOKExecute();

    /// The month codes of row 1 (leaves), 2 (flowers) or 3 (fruit) of the working copy.
    tMesice& Radek(int aRadek);
    /// A button released over a cell (column 1..12, row 1..3) it was pressed on.
    void KlikNaBunku(int aSloupec, int aRadek, bool aPrave);

    tDrevina* d = nullptr;
    tDrevina w, kopie;
    tDrevinaFiltr* f = nullptr;
    tDrevinaFiltr fw, fKopie;

    QWidget* Grid = nullptr;  ///< the 13 x 4 grid of months
    tBarva* Vybrana = nullptr;
    QGroupBox* gSvetlost = nullptr;
    tTrackBar* eSvetlost = nullptr;
    tTrackBar* ePlnost = nullptr;
};
