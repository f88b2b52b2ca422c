#pragma once
// The property dialog of a picture standing in the 3D scene: its size
// (kept in the proportions of the picture when wanted), the height above
// the terrain, which built-in picture it shows, whether its plan symbol is
// printed and how it turns toward the viewer.
#include "elements/built/standing_picture.h"
#include "document/ui/element_field_bindings.h"

class TfrVlozenyObrazekFrame;

class TVlozenyObrazek3DForm : public tFormularVazanychPoli<tVlozenyObrazek3D> {
    Q_OBJECT
public:
    explicit TVlozenyObrazek3DForm(QWidget* parent = nullptr);

    /// The original size of the chosen picture; the size edits take it when
    /// a new picture was chosen or when both are empty.
    void NactiPuvodniVelikost(bool aNovyObrazek);

    QLineEdit *eSirka, *eVyska, *ePuvodniSirka, *ePuvodniVyska, *eNadZemi, *eNezobrazovatPresOdklon;
    QCheckBox *eZachovatProporce, *ePotlacitPudorysPriTisku, *eOtacetKPozorovateli;
    TfrVlozenyObrazekFrame* frObrazek;
    double OrigVyskaM = 0, OrigSirkaM = 0;
    bool Programove = false;

protected:
    void showEvent(QShowEvent* e) override;
    void PoNastaveni() override;
    void ZapisNavic(tVlozenyObrazek3D& p) override;

private:
    /// Keeps the proportions: the other edit follows the one changed.
    void Proporce(QLineEdit* aZmeneny, QLineEdit* aDruhy, double aZ, double aDo);
};

/// Registers the dialog for the 3D picture's type code.
void InstalujDialogStojicihoObrazku();
