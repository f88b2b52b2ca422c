#pragma once
// The layout properties dialog: the sheet's name and net size with quick
// choices of the A formats, the minimum margins, frame and marks, the
// alignment on the paper, the overlap of pages and the layers it shows.
#include <QDialog>

#include "document/layers.h"
#include "layout/page_metrics.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tProjekt;
class tRozvrzeniTisku;
class tBarva;

class TRozvrzeniTiskuForm : public QDialog {
    Q_OBJECT
public:
    explicit TRozvrzeniTiskuForm(QWidget* aRodic = nullptr);

    /// Fills every control from the sheet.
    void Nastav2(tRozvrzeniTisku* aRT, tProjekt* aProjekt, bool aNovy);
    /// Reads and checks every field; on a bad one shows the message, focuses
    /// it and changes nothing. Then writes the sheet and closes with OK.
    void OKClick();

    /// Sets the size of A format i (0 A0 .. 4 A4) in the current orientation.
    void NastavFormat(int i);
    void NaVysku();
    void NaSirku();
    void ProhoditRozmery();
    void PrepniRezervu();
    /// The layer manager on the dialog's working copy of the sheet's layers.
    void UpravViditelnostVrstev();
    /// The format buttons, orientation and margin fields as the texts say.
    void AktualizujOvladace();

    QLineEdit* eNazev = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eVyska = nullptr;
    QPushButton* aFormat[5] = {};  ///< A0 .. A4
    QPushButton* aFormatNaVysku = nullptr;
    QPushButton* aFormatNaSirku = nullptr;
    QPushButton* aProhoditRozmery = nullptr;
    QPushButton* aFormatRezerva20 = nullptr;
    QCheckBox* eTisknoutRamecek = nullptr;
    QCheckBox* eTisknoutHraniceA4 = nullptr;
    QCheckBox* ePresahZnacky = nullptr;
    QCheckBox* eZobrazovatHraniceA4 = nullptr;
    tBarva* eRamecekBarva = nullptr;
    tBarva* eHraniceA4Barva = nullptr;
    tBarva* ePresahZnackyBarva = nullptr;
    QLineEdit* eMinHorni = nullptr;
    QLineEdit* eMinDolni = nullptr;
    QLineEdit* eMinLevy = nullptr;
    QLineEdit* eMinPravy = nullptr;
    QCheckBox* eAzKeKrajum = nullptr;
    QComboBox* eZarovnaniX = nullptr;
    QComboBox* eZarovnaniY = nullptr;
    QLineEdit* ePresahX = nullptr;
    QLineEdit* ePresahY = nullptr;
    QRadioButton* eVrstvyGlobalni = nullptr;
    QRadioButton* eVrstvyIndividualni = nullptr;
    QPushButton* aVrstvy = nullptr;
    /// The previews of 3D views on the sheet must be rendered again.
    bool ObnovitNahledy = false;

private:
    tMm4 Lenient(QLineEdit* e) const;
    tRozvrzeniTisku* fRT = nullptr;
    tProjekt* fProjekt = nullptr;
public:
    /// The working copy of the sheet's layer visibility, written on OK.
    tViditelnostVrstev fVrstvy;

private:
    bool fPuvodniVrstvyPouzit = false;
    bool fProgramove = false;
};
