#pragma once
// The dialogs of the surveying baseline: the property dialog (label, font,
// font size and decimals of every selected baseline, and the point list of
// a single one) and the small dialog of one point.
#include <memory>

#include "core/ui/base_dialogs.h"
#include "document/ui/element_dialog_base.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class tBodMerickePrimkyObj;
class tMerickaPrimka;
class tMemoryStream;

/// TBodMerickePrimkyForm: "Bod měřické přímky".
class TBodMerickePrimkyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TBodMerickePrimkyForm(QWidget* parent = nullptr);
    /// Binds the point to edit (not owned).
    void Nastav(tBodMerickePrimkyObj* aBod) { pBod = aBod; }
    void aOkExecute();

    QLineEdit* eY = nullptr;
    QLineEdit* eX = nullptr;
    QLineEdit* ePoznamka = nullptr;
    tBodMerickePrimkyObj* pBod = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

/// TMerickaPrimkaForm: "Měřická přímka".
class TMerickaPrimkaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TMerickaPrimkaForm(QWidget* parent = nullptr);
    ~TMerickaPrimkaForm() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// Cancelling puts back the point list as it was when the dialog was filled.
    void reject() override;
    /// The point actions.
    void aPridatExecute();
    void aUpravitExecute();
    void aOdstranitExecute();
    void aOdstranitVseExecute();
    void aSeraditExecute();
    /// Fills the point grid from the baseline.
    void ObnovMrizku();

    QGroupBox* eMetoda = nullptr;
    QLineEdit* eNazev = nullptr;
    QLineEdit* ePocetDesetinnychMist = nullptr;
    QComboBox* ePismo = nullptr;
    QLineEdit* eVelikostPisma = nullptr;
    QGroupBox* gBody = nullptr;
    QTableWidget* grBody = nullptr;
    QAction* aPridat = nullptr;
    QAction* aUpravit = nullptr;
    QAction* aOdstranit = nullptr;
    QAction* aSeradit = nullptr;
    QAction* aOdstranitVse = nullptr;

    tMerickaPrimka* AktMP = nullptr;
    double AktMpDelka = 0;
    std::unique_ptr<tMemoryStream> BodyMem;
    bool Obnovit = false;
    std::unique_ptr<TBodMerickePrimkyForm> fBod;

protected:
    void showEvent(QShowEvent* e) override;
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    void PoZapisu() override;

private:
    TBodMerickePrimkyForm& BodForm();
    int VybranyBod() const;
    double fVelikostPisma = 0;
    int16_t fPocetDesetinnychMist = 0;
};

void InstalujDialogyMericiZakladny();
