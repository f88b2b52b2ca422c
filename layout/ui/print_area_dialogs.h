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
class QFormLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

/// The rectangle (its name, size and top-left corner) or the irregular
/// area (its name and the centre its vertices lie about) of the plan.
class TRamecForm : public TVecForm {
    Q_OBJECT
public:
    explicit TRamecForm(bool aObdelnik = true, QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QLineEdit* eNazev = nullptr;
    QLineEdit* eSirka = nullptr;  ///< the rectangle's only
    QLineEdit* eVyska = nullptr;  ///< the rectangle's only
    QLineEdit* eX = nullptr;
    QLineEdit* eY = nullptr;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    bool fObdelnik;
    double fSirka = 0, fVyska = 0, fX = 0, fY = 0;
    bool fMaSirku = false, fMaVysku = false, fMaX = false, fMaY = false;
};

/// The print area on a sheet.
class TOblastTiskuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TOblastTiskuForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// The chosen plan area's size and the result fields for the typed
    /// scale or box.
    void PrepocitejVysledky();

    QComboBox* eRamec = nullptr;
    QLineEdit* eSirka = nullptr;  ///< the plan area's width (read-only)
    QLineEdit* eVyska = nullptr;  ///< the plan area's height (read-only)
    QRadioButton* eObsahPudorys = nullptr;
    QRadioButton* eObsahTeren = nullptr;
    QCheckBox* eRamecek = nullptr;
    tBarva* eBarvaRamecku = nullptr;
    QCheckBox* eRastr = nullptr;
    QCheckBox* eTisknoutWms = nullptr;
    QCheckBox* eTisknoutDxf = nullptr;
    QCheckBox* eTisknoutCislovaniRostlin = nullptr;
    tBarva* ePozadiBarva = nullptr;
    QRadioButton* eVrstvyGlobalni = nullptr;
    QRadioButton* eVrstvyIndividualni = nullptr;
    QPushButton* aVrstvy = nullptr;
    QRadioButton* eSrafovaniGlobalni = nullptr;
    QRadioButton* eSrafovaniIndividualni = nullptr;
    QCheckBox* eSrafovaniIndividualniHodnota = nullptr;
    /// tmZadane, tmAutomatickyZaokrouhlene, tmAutomatickyMaximalni
    QRadioButton* eTypMeritka[3] = {};
    QLineEdit* eMeritko = nullptr;
    /// The preset scales 1:50 to 1:2500, each putting its number into eMeritko.
    std::vector<QPushButton*> aMeritka;
    QLineEdit* eSirkaMm = nullptr;
    QLineEdit* eVyskaMm = nullptr;
    QLineEdit* eVysledneMeritko = nullptr;
    QLineEdit* eVyslednaSirkaMm = nullptr;
    QLineEdit* eVyslednaVyskaMm = nullptr;
    QLineEdit* eX = nullptr;
    QLineEdit* eY = nullptr;
    /// The working copy of the first area's layer visibility, written on OK
    /// when one area is edited.
    tViditelnostVrstev fVrstvy;

    /// The layer manager on the working copy ("Viditelnost vrstev...").
    void UpravViditelnostVrstev();
    /// The controls as the mode, layer and hatching choices and the number
    /// of areas allow.
    void AktualizujOvladace();

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    /// Whether the scale, and the size, count as entered by the mode buttons
    /// (with mixed modes both do).
    bool MeritkoZadane() const;
    bool VelikostZadana() const;

    std::vector<int32_t> fIdRamcu;  ///< element ids of the list's entries
    QButtonGroup* fSkupinaMeritka = nullptr;
    QFormLayout* fFormularMeritka = nullptr;
    QWidget* fRadkyMeritka[3] = {};  ///< the rows of the scale, width and height
    int32_t fCisloRamce = -1;
    int fTypMeritka = -1;
    bool fMaMeritko = false, fMaSirku = false, fMaVysku = false, fMaX = false, fMaY = false;
    double fMeritko = 0, fSirkaMm = 0, fVyskaMm = 0, fX = 0, fY = 0;
};

/// Registers the dialogs of the print area kinds.
void InstalujDialogyPrvkuRozvrzeni();
