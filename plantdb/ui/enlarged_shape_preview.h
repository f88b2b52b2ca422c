#pragma once
// "Zvětšený vzhled rostliny": a plant's vector shape fitted to its crown
// outline and size, shown large on a background colour the user picks.
#include <QDialog>
#include <memory>

#include "plantdb/plant_record.h"

class tBarva;
class tGlOffscreenSurface;
class tVDFtvar;

/// TVzhledVelkyForm.
class TVzhledVelkyForm : public QDialog {
    Q_OBJECT
public:
    explicit TVzhledVelkyForm(QWidget* parent = nullptr);
    ~TVzhledVelkyForm() override;

    void Nastav(const tTvar& aTvarKoruny, tVDFtvar* aVDFTvar, float aSirka, float aVyska, uint8_t aBarvaListu,
                uint8_t aBarvaKmene);

    tTvar TvarKoruny;
    tVDFtvar* VDFTvar = nullptr;
    float Sirka = 1, Vyska = 1;
    uint8_t BarvaListu = 0, BarvaKmene = 0;
    std::unique_ptr<tGlOffscreenSurface> GlPlatnoDreviny;
    int GlPlatnoSirka = 0, GlPlatnoVyska = 0;

    QWidget* Panel = nullptr;
    QWidget* Nahled = nullptr;
    tBarva* Pozadi = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
};

/// The shape shown large in a modal window (tVDFtvar.UkazVelkyNahled).
void UkazVelkyNahled(tVDFtvar* aTvar, const tTvar& TvarKoruny, float aSirka, float aVyska, uint8_t BarvaListu,
                     uint8_t BarvaKmene, QWidget* aOwner);
