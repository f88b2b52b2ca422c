#pragma once
// The property dialogs of saved 3D views ("Pohled v perspektivě", "Pohled v
// axonometrii": the name, the arrow's length and the camera's values) and of
// a 3D view placed on a print layout sheet ("3D pohled v rozvržení tisku":
// which view, the rectangle, its frame, background, axonometric scale and
// month). Several selected elements show a value only where all agree; an
// empty edit, a grey check box or no chosen item leaves that value alone.
#include <QString>
#include <functional>
#include <vector>

#include "document/ui/element_dialog_base.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class QLabel;
class tPohledAxonometrie;
class tPohledPerspektiva;

/// One number of the camera shown in an edit: read, and written only when filled in.
template <class V>
struct tCiselnePolePohledu {
    QLineEdit* Edit = nullptr;
    std::function<double(const V&)> Cti;
    std::function<void(V&, double)> Zapis;
    bool Drzeno = false;
    double Hodnota = 0;
};

/// One flag of the camera shown in a check box (grey where the elements differ).
template <class V>
struct tPriznakPohledu {
    QCheckBox* Box = nullptr;
    std::function<bool(const V&)> Cti;
    std::function<void(V&, bool)> Zapis;
};

/// The dialog of saved views of one kind V.
template <class V>
class TPohledForm : public TVecForm {
public:
    explicit TPohledForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QLineEdit* eJmeno = nullptr;
    QLineEdit* eDelkaSipky = nullptr;
    std::vector<tCiselnePolePohledu<V>> Cisla;
    std::vector<tPriznakPohledu<V>> Priznaky;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    void showEvent(QShowEvent* e) override;
    QLineEdit* PridejCislo(QWidget* aSkupina, const char* aPopisek, std::function<double(const V&)> aCti,
                           std::function<void(V&, double)> aZapis);
    QCheckBox* PridejPriznak(QWidget* aSkupina, const char* aPopisek, std::function<bool(const V&)> aCti,
                             std::function<void(V&, bool)> aZapis);
    QWidget* Skupina(const char* aNadpis);

private:
    tCiselnePolePohledu<V> fDelka;
};

class TPohledPerspektivaForm : public TPohledForm<tPohledPerspektiva> {
    Q_OBJECT
public:
    explicit TPohledPerspektivaForm(QWidget* parent = nullptr);
};

class TPohledAxonometrieForm : public TPohledForm<tPohledAxonometrie> {
    Q_OBJECT
public:
    explicit TPohledAxonometrieForm(QWidget* parent = nullptr);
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
void RegisterView3DDialogs();
