#pragma once
// The property dialogs of print areas: the rectangle and the irregular area
// of the plan (name, and the rectangle's size) and the print area on a sheet
// (which plan area, the scale or the box it fills, what it shows).
#include <QString>
#include <vector>

#include "document/layers.h"
#include "document/ui/element_dialog_base.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class tBarva;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

/// The rectangle (with its size) or the irregular area of the plan.
class TRamecForm : public TVecForm {
    Q_OBJECT
public:
    explicit TRamecForm(bool aObdelnik = true, QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QLineEdit* eNazev = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eVyska = nullptr;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    bool fObdelnik;
    double fSirka = 0, fVyska = 0;
    bool fMaSirku = false, fMaVysku = false;
};

/// The print area on a sheet.
class TOblastTiskuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TOblastTiskuForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// The result fields for the chosen plan area and the typed scale or box.
    void PrepocitejVysledky();

    QComboBox* eRamec = nullptr;
    QRadioButton* eTypMeritka[3] = {};
    QLineEdit* eMeritko = nullptr;
    QLineEdit* eSirkaMm = nullptr;
    QLineEdit* eVyskaMm = nullptr;
    QLabel* xVysledek = nullptr;
    QCheckBox* eTisknoutRamecek = nullptr;
    QCheckBox* eTisknoutRastr = nullptr;
    QCheckBox* eTisknoutWms = nullptr;
    QCheckBox* eTisknoutDxf = nullptr;
    QCheckBox* eTisknoutCislovaniRostlin = nullptr;
    QRadioButton* eObsahPudorys = nullptr;
    QRadioButton* eObsahTeren = nullptr;
    tBarva* eBarvaRamecku = nullptr;
    tBarva* ePozadiBarva = nullptr;
    QRadioButton* eVrstvyGlobalni = nullptr;
    QRadioButton* eVrstvyIndividualni = nullptr;
    QPushButton* aVrstvy = nullptr;
    QRadioButton* eSrafovaniGlobalni = nullptr;
    QRadioButton* eSrafovaniIndividualni = nullptr;
    QCheckBox* eSrafovaniIndividualniHodnota = nullptr;
    /// The working copy of the first area's layer visibility, written on OK
    /// when one area is edited.
    tViditelnostVrstev fVrstvy;

    /// The layer manager on the working copy ("Viditelnost vrstev...").
    void UpravViditelnostVrstev();
    /// The layer button as the layer choice and the number of areas allow.
    void AktualizujVrstvy();

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    std::vector<int32_t> fIdRamcu;  ///< element ids of the list's entries
    QButtonGroup* fSkupinaMeritka = nullptr;
    int32_t fCisloRamce = -1;
    int fTypMeritka = -1;
    bool fMaMeritko = false, fMaSirku = false, fMaVysku = false;
    double fMeritko = 0, fSirkaMm = 0, fVyskaMm = 0;
};

/// Registers the dialogs of the print area kinds.
void InstalujDialogyPrvkuRozvrzeni();
