#pragma once
// The property dialog of the free text: text, font and size, the box it
// wraps in, angle (with a dial), spacing, alignment, styles, frame,
// background, leader line with its end mark, and the colour of text and
// lines. Several texts are edited at once: what they share is shown, the
// rest stays empty and is left alone on OK.
#include <QWidget>

#include "document/line_style.h"
#include "document/ui/element_dialog_base.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class tBarva;
class tVolnyText;

/// The angle dial: 24 dots every 15 degrees, a line in the text's direction
/// and the word "Text" turned by it; dragging sets the angle.
class tTextRotationDial : public QWidget {
    Q_OBJECT
public:
    explicit tTextRotationDial(QWidget* parent = nullptr) : QWidget(parent) {}
    /// The angle shown, in degrees (reduced to 0..360 when painting).
    double Uhel = 0;
    /// The angle of a pointer at (x, y): a dot within 5 px snaps, else the direction.
    double UhelZBodu(int x, int y) const;
    QSize sizeHint() const override { return {96, 96}; }

Q_SIGNALS:
    /// The user dragged to a new angle (degrees, rounded to 2 decimals).
    void UhelZmenen(double aUhel);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool tahne = false;
};

/// "Text": the dialog of the free text (code 22).
class TTextForm : public TVecForm {
    Q_OBJECT
public:
    explicit TTextForm(QWidget* parent = nullptr);

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// A new text asked to come from the clipboard takes the clipboard's text.
    void NastavDalsiParametryPrvku(tDalsiParametryPrvku* aDalsiParametryPrvku) override;

    QPlainTextEdit* eText = nullptr;
    QComboBox* ePismo = nullptr;
    QLineEdit* eVelikost = nullptr;
    QLineEdit* eMaxSirka = nullptr;
    QLineEdit* eMaxVyska = nullptr;
    QLineEdit* eUhel = nullptr;
    tTextRotationDial* Rotace = nullptr;
    QComboBox* eRadkovani = nullptr;
    QGroupBox* eZarovnaniX = nullptr;
    QButtonGroup* fZarovnaniX = nullptr;
    QGroupBox* eZarovnaniY = nullptr;
    QButtonGroup* fZarovnaniY = nullptr;
    QCheckBox* eTucne = nullptr;
    QCheckBox* eKurziva = nullptr;
    QCheckBox* ePodtrzene = nullptr;
    QCheckBox* eSkrtnute = nullptr;
    QCheckBox* eVsechnaVelka = nullptr;
    QCheckBox* eZalomit = nullptr;
    QCheckBox* eOriznout = nullptr;
    QCheckBox* eRamecek = nullptr;
    QCheckBox* eRamecekTesneKolemTextu = nullptr;
    QComboBox* eOdsazeniRameckuProcent = nullptr;
    tBarva* ePozadiBarva = nullptr;
    QCheckBox* eVynaseci = nullptr;
    QComboBox* frZnackaNaKonciCary = nullptr;
    QLineEdit* eVelikostZnacky = nullptr;
    QLabel* Ukazka = nullptr;
    QPushButton* bBarvaPismaACar = nullptr;

    /// The working line style "Barva písma a čar..." edits; mixed parts are left alone.
    tCaraBgra CaraPracovni;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    void PoZapisu() override;

private:
    void aBarvaPismaACarExecute();
    void VlozSymbol(const QString& aSymbol);
    void PrekresliRotaci();
    QList<QCheckBox*> Zaskrtavatka() const;

    bool Programove = false;
    /// The numbers read from the edits by PrectiOvladace.
    double fMaxSirka = 0, fMaxVyska = 0, fVelikost = 0, fUhel = 0, fVelikostZnacky = 0;
    int32_t fRadkovani = 0;
    int16_t fOdsazeni = 0;
};

/// Registers the dialogs of the annotation elements by their type codes.
void InstalujDialogyPopisnychPrvku();
