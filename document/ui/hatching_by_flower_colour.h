#pragma once
// "Šrafování podle barvy kvetení": asks for the opacity and the share of
// white of the solid fill that the selected plantings get in their
// flowering colour. The sliders show the sample colour; the values start
// from the ones the project used last and go back into it on OK.
#include "core/colour_conversions.h"
#include "core/ui/base_dialogs.h"

class QAction;
class QLabel;
class TfrKrytiFrame;
class TfrMichaniBarevFrame;
class iProjektDialoguPrvku;

/// TSrafovaniPodleBarvyKvetuForm.
class TSrafovaniPodleBarvyKvetuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TSrafovaniPodleBarvyKvetuForm(QWidget* parent = nullptr);

    /// The project (or nil) and the sample colour (BGRA; 0 keeps red).
    void Nastav(iProjektDialoguPrvku* aProjekt, TAlphaColor aBarvaProUkazku);
    /// OK: the chosen values, stored into the project too.
    void aOKExecute();

    iProjektDialoguPrvku* fProjekt = nullptr;
    TColor fBarvaProUkazku = 0x0000FF;
    float vyb_Kryti = 0.6f;
    float vyb_PomerBile = 0.6f;

    QLabel* lPopis = nullptr;
    TfrKrytiFrame* frKryti = nullptr;
    TfrMichaniBarevFrame* frMichaniBarev = nullptr;
    QAction* aOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
