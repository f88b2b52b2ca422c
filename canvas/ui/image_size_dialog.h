#pragma once
// "Nastavení exportovaného obrázku": the size, colour and format of a picture
// the image export is about to write, and the file it goes to.
#include "core/ui/base_dialogs.h"
#include "canvas/exported_picture.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TRozmerObrazkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TRozmerObrazkuForm(QWidget* aRodic = nullptr);

    /// Fills the dialog for a picture of the proposed size: the options of
    /// the file's format enabled (colour choice and quality for JPG, the
    /// transparent background for a PNG of a layout, the white background
    /// for 3D pictures), the remembered options when aInfo holds some.
    void Nastav(int aSirka, int aVyska, const QString& aSoubor, const QString& aPopis, bool a3D, bool aRozvrzeni,
                const tExportovanyObrazekInfo& aInfo);
    /// After OK: the size, the options and the (possibly edited) file name
    /// into the record; the record is then set.
    void Precti(tExportovanyObrazekInfo& aInfo, QString& aSoubor) const;

    QLabel* ePohled = nullptr;
    QSpinBox* xSirka = nullptr;
    QSpinBox* xVyska = nullptr;
    QCheckBox* eProporce = nullptr;
    QRadioButton* eBarevny = nullptr;
    QRadioButton* eCernobily = nullptr;
    QSpinBox* xJPGkvalita = nullptr;
    QCheckBox* eBezPozadi = nullptr;
    QCheckBox* ePngPruhlednePozadi = nullptr;
    QLabel* ePamet = nullptr;
    QLineEdit* eSoubor = nullptr;

    /// The size shown at opening, in 1/10000 pixel.
    int64_t OrigSirka = 0, OrigVyska = 0;
    /// The dialog is setting a value itself.
    bool Programove = true;

protected:
    void showEvent(QShowEvent* aUdalost) override;

private:
    void SpocitejPamet();
    void ZmenaStrany(bool aSirka);
};
