#pragma once
// "Tvar koruny": the crown outline of a plant shaped by dragging its points
// on a paint box, with points added and removed, the other outline of the
// plant copied in and the outline as given put back. OK writes the working
// copy to the caller's outline; Storno leaves it.
#include "core/ui/base_dialogs.h"
#include "plantdb/crown_outline_editing.h"
#include "plantdb/plant_record.h"

class QAction;

/// TDrevinyTvarForm.
class TDrevinyTvarForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDrevinyTvarForm(QWidget* parent = nullptr);

    /// Edits the outline at ad; aKopie is the plant's other outline (the
    /// source of "Kopírovat"); the sizes in cm give the proportion box.
    void NASTAV(tTvar* ad, const tTvar& aKopie, int aVyska, int aSirka);

    void aPridatBodExecute();
    void aOdstranitBodExecute();
    void aKopirovatExecute();
    void aObnovitExecute();
    void aOkExecute();

    /// The drawing area for the paint box's present size and DPI.
    tPlochaTvaru Plocha() const;

    tTvar* d = nullptr;
    tTvar w;
    tTvar ko;
    int vyska = 0, sirka = 0;
    int oznaceny = 0;
    int tahne = 0;

    QWidget* pxTvar = nullptr;
    QAction* aPridatBod = nullptr;
    QAction* aOdstranitBod = nullptr;
    QAction* aKopirovat = nullptr;
    QAction* aObnovit = nullptr;

    void KresliTvar(class QPainter& p);
    void MysDolu(QPoint aPixel);
    void MysPohyb(QPoint aPixel);
    void MysNahoru();

protected:
    void showEvent(QShowEvent* e) override;
};
