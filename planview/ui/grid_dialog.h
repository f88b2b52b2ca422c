#pragma once
// "Nastavení rastru": the drawing grid of the project (display, step,
// origin, rotation, colours, highlighting, print sizes, opacity, snapping);
// and the rounding frame of the drawing settings.
#include <QWidget>

#include "core/ui/base_dialogs.h"
#include "document/project_settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TfrKrytiFrame;
class tBarva;
class tProjekt;

class TRastrForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TRastrForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aPr);
    /// The settings replace the project's; a bad number keeps the dialog open.
    void aOKExecute();
    void aPosunPodlePrvkuExecute();
    /// The rotation field takes the element's angle, brought into 0..360.
    void OtocitPodlePrvku(double aUhelRadiany);

    QRadioButton* Zobr[4] = {};
    QRadioButton* Odlisit[3] = {};
    QCheckBox *ePrichyt = nullptr, *eOdlisitVelikosti = nullptr;
    QLineEdit *eVelikost = nullptr, *ePlusX = nullptr, *ePlusY = nullptr, *eOtoceni = nullptr;
    tBarva *bBarva = nullptr, *bBarva2 = nullptr, *bTiskBarva = nullptr, *bTiskBarva2 = nullptr;
    QLineEdit *eTiskPrumerTecek = nullptr, *eTiskPrumerTecek2 = nullptr, *eTiskTloustka = nullptr,
              *eTiskTloustka2 = nullptr;
    QRadioButton *ePopredi = nullptr, *ePozadi = nullptr;
    TfrKrytiFrame* frKryti = nullptr;
    QPushButton *bPosunPodlePrvku = nullptr, *bOtocitPodlePrvku = nullptr;

private:
    void BarvaZmenena(bool aZvyrazneni);
    tProjekt* pr = nullptr;
    bool nastavuji = false;
    bool MuzePosunoutNaPrvek = false;
    double PosunNaPrvekX = 0, PosunNaPrvekY = 0;
    double UhelPrvku = 0;
    bool MaUhelPrvku = false;
};

/// The rounding rule: multiples of a number, one of four ways.
struct tZaokrouhleniVolba {
    uint8_t Smer = 0;  ///< statistically, up, down, mathematically
    double NaNasobky = 1;
};

class TfrZaokrouhlovaniFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrZaokrouhlovaniFrame(QWidget* parent = nullptr);
    void Nastav(const tZaokrouhleniVolba& aZaokr);
    /// An empty text or a multiple not above 0 gives 1; a bad expression raises its error.
    tZaokrouhleniVolba Dej() const;
    QComboBox* eNaNasobky = nullptr;
    QComboBox* eSmer = nullptr;
};
