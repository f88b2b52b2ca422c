#pragma once
// The property dialogs of saved 3D views ("Pohled v perspektivě", "Pohled v
// axonometrii": the name, the arrow's length and the camera's values) and of
// a 3D view placed on a print layout sheet ("3D pohled v rozvržení tisku":
// which view, the rectangle, its frame, background, axonometric scale and
// month). Several selected elements show a value only where all agree; an
// empty edit, a grey check box or no chosen item leaves that value alone.
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "document/ui/element_dialog_base.h"
#include "view3d/saved_views.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class tBarva;
class tTrackBar;
class tProjekt;

/// One number of the camera shown in an edit: read, and written only when filled in.
template <class D>
struct tCiselnePolePohledu {
    QLineEdit* Edit = nullptr;
    std::function<double(const D&)> Cti;
    std::function<void(D&, double)> Zapis;
    bool Drzeno = false;
    double Hodnota = 0;
};

/// One flag of the camera shown in a check box (grey where the views differ).
template <class D>
struct tPriznakPohledu {
    QCheckBox* Box = nullptr;
    std::function<bool(const D&)> Cti;
    std::function<void(D&, bool)> Zapis;
};

/// The dialog of saved views of one kind V, whose camera is V::DataPohledu
/// (D). It edits either the selected saved views, or (the window entry,
/// Nastav2) the current view of a 3D window: then the name and the arrow
/// are not edited and confirming writes into the window's parameters alone.
template <class V>
class TPohledForm : public TVecForm {
public:
    using D = std::remove_cvref_t<decltype(std::declval<V&>().DataPohledu)>;

    explicit TPohledForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QLineEdit* eJmeno = nullptr;
    QLineEdit* eDelkaSipky = nullptr;
    std::vector<tCiselnePolePohledu<D>> Cisla;
    std::vector<tPriznakPohledu<D>> Priznaky;
    /// The window's parameters when the dialog edits a window's view; none for saved views.
    D* ParOkna = nullptr;

protected:
    /// The window entry: the controls from the window's parameters alone.
    void NastavOkno(D& aPar, const QString& aJmeno);
    /// Fills the camera's controls from the parameter sets of the edited
    /// views: a value shows where all of them agree.
    virtual void NaplnKameru(const std::vector<const D*>& t, bool aSmiSedou);
    /// Reads the camera's controls (the expression reader's error stops here).
    virtual void PrectiKameru();
    /// Writes every held value of the camera into one parameter set.
    virtual void ZapisKameru(D& d);
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    void showEvent(QShowEvent* e) override;
    QLineEdit* PridejCislo(QWidget* aSkupina, const char* aPopisek, std::function<double(const D&)> aCti,
                           std::function<void(D&, double)> aZapis);
    QCheckBox* PridejPriznak(QWidget* aSkupina, const char* aPopisek, std::function<bool(const D&)> aCti,
                             std::function<void(D&, bool)> aZapis);
    QWidget* Skupina(const char* aNadpis);
    /// The groups after this go into a new column beside the earlier ones.
    void DalsiSloupec();
    /// The column the groups go into (none: one below the other).
    QVBoxLayout* fSloupec = nullptr;

private:
    QHBoxLayout* fSloupce = nullptr;
    bool fDelkaDrzena = false;
    double fDelka = 0;
};

class TPohledPerspektivaForm : public TPohledForm<tPohledPerspektiva> {
    Q_OBJECT
public:
    explicit TPohledPerspektivaForm(QWidget* parent = nullptr);
    /// The window entry for the current view of a perspective window.
    void Nastav2(tParPerspektiva0Obj& aPer, tProjekt* aProjekt);

    QLineEdit* eStredX = nullptr;
    QLineEdit* eStredY = nullptr;
    QLineEdit* eOtoceni = nullptr;
    tTrackBar* eMlhaHustota = nullptr;
    QLabel* eHustotaV = nullptr;
    tBarva* eMlhaBarva = nullptr;
    QLineEdit* eFotografieSoubor = nullptr;
    QLineEdit* eFotografieZornyUhel = nullptr;
    QCheckBox* eFotografieZapnuta = nullptr;
    QAction* aVybratFotografii = nullptr;
    /// The open dialog of the photo (tests answer it): false on Cancel.
    std::function<bool(QString& aSoubor)> fDialogFotografie;

    /// Attaches the photo file: its name, then what its EXIF data tell.
    void PripojFotografii(const QString& aSoubor);

protected:
    void NaplnKameru(const std::vector<const tParPerspektiva0Obj*>& t, bool aSmiSedou) override;
    void ZapisKameru(tParPerspektiva0Obj& d) override;

private:
    void VyberFotografii();
    void UkazHustotu();
    /// The project, for its GPS position.
    tProjekt* fProjekt = nullptr;
    /// The photo file shown when the controls were filled.
    QString OrgFotografieSoubor;
};

class TPohledAxonometrieForm : public TPohledForm<tPohledAxonometrie> {
    Q_OBJECT
public:
    explicit TPohledAxonometrieForm(QWidget* parent = nullptr);
    /// The window entry for the current view of an axonometric window: the
    /// section is switched off and cannot be edited.
    void Nastav2(tParAxonometrie0Obj& aAx);

    QCheckBox* eRezZapnout = nullptr;
    /// The section's four coordinates and its mark length.
    std::vector<QLineEdit*> eRez;
};

/// A 3D view on a print layout sheet.
class TPohledVTiskuForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPohledVTiskuForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// Puts the size into the width and height edits.
    void NastavRozmery(int aSirka, int aVyska);

    QComboBox* ePohled = nullptr;
    QLineEdit* eSirka = nullptr;
    QLineEdit* eVyska = nullptr;
    QLineEdit* eX = nullptr;
    QLineEdit* eY = nullptr;
    QCheckBox* eRamecek = nullptr;
    QCheckBox* eTisknoutBezPozadi = nullptr;
    QRadioButton* eDodrzetMeritkoAxon[2] = {};
    QComboBox* eMesic = nullptr;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    QButtonGroup* fMeritko = nullptr;
    double fHodnoty[4] = {};
    bool fDrzeno[4] = {};
};

/// Registers the dialogs of saved views and of views on sheets.
void InstalujDialogy3D();
