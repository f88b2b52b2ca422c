#pragma once
// "Růstová křivka dřeviny": the ten points of a woody plant's growth curve
// dragged up and down on a chart, with the sizes the curve gives at the
// first five ages and the value of the dragged point; the curve as given
// and the standard curve can be put back. OK writes the working copy to
// the caller's curve; Storno leaves it.
#include "core/ui/base_dialogs.h"
#include "plantdb/growth_curves.h"
#include "plantdb/plant_record.h"

#include <QRect>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QPainter;

/// TDrevinyRustForm.
class TDrevinyRustForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TDrevinyRustForm(QWidget* parent = nullptr);

    /// Edits the curve at ad of a plant of the final sizes (cm) and age, the
    /// points lying at the ten ages aStari.
    void NASTAV(tRust* ad, int aVyska, int aSirka, int aVek, const tGrowthAges& aStari);

    void aObnovitExecute();
    void aStandardniExecute();
    void aOkExecute();

    /// The inner rectangle of the chart.
    QRect Vnitrek();
    /// The pixel of point i (1..10).
    QPoint Bod(int i);
    /// The percentage a mouse height gives, 0..100.
    int ProcentoVysky(int aY);
    /// The point under the mouse (1..10), else -1.
    int Zasah(QPoint aMys);
    /// The size text of point i for a size in cm.
    QString TextVelikosti(int i, int aVelikost) const;

    tRust* d = nullptr;
    tRust w{}, kopie{};
    int Vyska = 0, Sirka = 0, Vek = 0;
    tGrowthAges Stari{};
    int tahne = 0;
    QRect fVnitrek;
    bool fVnitrekPripraven = false;

    QWidget* pxRust = nullptr;
    std::array<QLabel*, 5> r{}, v{}, s{};
    QGroupBox* Akt = nullptr;
    QLabel* AktV = nullptr;
    QLabel* AktS = nullptr;
    QLabel* AktP = nullptr;
    QAction* aObnovit = nullptr;
    QAction* aStandardni = nullptr;

    void KresliRust(QPainter& p);
    void MysDolu(QPoint aPixel);
    void MysPohyb(QPoint aPixel);
    void MysNahoru();
    void Popisky();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
};
