#pragma once
// The two pickers of a plant's look in 3D that the plant record editor opens:
// "Vzhled rostliny" shows every old vector shape of a woody plant with the
// plant's crown outline, size and colours; "Vzhled květiny" shows every
// vector drawing file of the drawings folder in flower, in the plant's leaf
// and flower colours, at a preview size the user sets.
#include <QDialog>
#include <QImage>
#include <memory>
#include <vector>

#include "plantdb/plant_record.h"

class QPushButton;
class QSlider;
class tBarva;
class tGlOffscreenSurface;
class tMrizkaKreseb;
class tVDFtvar;
class tVdf2Kresba;

class TVzhledForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSloupcu = 7, kBunka = 100;

    explicit TVzhledForm(QWidget* aRodic = nullptr);
    ~TVzhledForm() override;

    /// The plant's look; selects the cell of shape aId (no change when none has it).
    void Nastav(uint16_t aId, const tTvar& aTvarKoruny, float aSirka, float aVyska, uint8_t aBarvaListu,
                uint8_t aBarvaKmene);
    void aPouzitExecute();
    void aVelkyExecute();
    const tVDFtvar* TvarBunky(int i) const;

    std::vector<tVDFtvar*> Seznam;
    tTvar TvarKoruny;
    float Sirka = 1, Vyska = 1;
    uint8_t BarvaListu = 0, BarvaKmene = 0;
    std::unique_ptr<tGlOffscreenSurface> GlPlatno;
    int GlPlatnoSirka = 0, GlPlatnoVyska = 0;
    uint16_t vyb_id = 0;

    tMrizkaKreseb* Grid = nullptr;
    QPushButton *aPouzit = nullptr, *aZavrit = nullptr, *aVelky = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
};

class TVzhledKvetinyForm : public QDialog {
    Q_OBJECT
public:
    explicit TVzhledKvetinyForm(QWidget* aRodic = nullptr);
    ~TVzhledKvetinyForm() override;

    void Nastav(uint8_t aBarvaListu, uint8_t aBarvaKvetu, int32_t aVychoziKresba);
    /// Reads every drawing file of the drawings folder anew.
    void NactiKresby();
    /// Columns and rows for the current preview size, keeping the selection.
    void Rozvrhni();
    void aOKExecute();
    /// The preview of drawing i at the size of a cell (background by selection).
    QImage NahledKresby(int i, QSize aVelikost, bool aVybrana);

    std::vector<std::unique_ptr<tVdf2Kresba>> KresbyKDispozici;
    std::vector<int32_t> KresbyId;
    std::unique_ptr<tGlOffscreenSurface> GlPlatno;
    QSize GlPlatnoVelikost;
    double KoeficientZvetseni = 1.0;
    uint8_t BarvaListu = 2, BarvaKvetu = 14;
    int32_t VychoziKresba = 0;
    int32_t VybralKresbu = 0;

    tMrizkaKreseb* grKresby = nullptr;
    tBarva* ePozadi = nullptr;
    QSlider* eVelikost = nullptr;
    QPushButton *aOK = nullptr, *aStorno = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};
