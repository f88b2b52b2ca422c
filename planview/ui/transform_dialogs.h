#pragma once
// The dialogs of exact editing of the selection: a shift by given distances,
// a rotation by an angle about a centre, a scaling by a factor (with the
// positions, or by a percentage about each element's own point), and the
// alignment of an element to the edges of a print-layout sheet. Each only
// gathers and checks its values; the project's command applies them.
#include <QList>

#include "core/ui/base_dialogs.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;
class tPrvky;

/// "Posun prvků".
class TPosunPrvkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TPosunPrvkuForm(QWidget* parent = nullptr);
    void Nastav(const tPrvky* aVyber) { fVyber = aVyber; }
    void FormShow();
    /// The shift that brings the middle of the selection to the origin.
    void aPosunAutomatickyExecute();
    void aOKExecute();

    double PosunX = 0, PosunY = 0;
    bool PosunoutDxf = false, PosunoutTeren = false;

    QLineEdit* ePosunX = nullptr;
    QLineEdit* ePosunY = nullptr;
    QCheckBox* ePosunoutDxf = nullptr;
    QCheckBox* ePosunoutTeren = nullptr;
    QPushButton* bPosunAutomaticky = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const tPrvky* fVyber = nullptr;
};

/// "Otočení prvků".
class TOtoceniPrvkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TOtoceniPrvkuForm(QWidget* parent = nullptr);
    void Nastav(const tPrvky* aVyber) { fVyber = aVyber; }
    void FormShow();
    /// The centre of the selection's bounding box.
    void aStredDlePrvkuExecute();
    void aOKExecute();

    double UhelStupnu = 0, StredX = 0, StredY = 0;
    bool OtocitTeren = false;

    QLineEdit* eUhel = nullptr;
    QLineEdit* eStredX = nullptr;
    QLineEdit* eStredY = nullptr;
    QCheckBox* eOtocitTeren = nullptr;
    QPushButton* bStredDlePrvku = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const tPrvky* fVyber = nullptr;
};

/// "Změna velikosti prvků": the factor follows the two sizes and the new
/// size the factor.
class TZmenaVelikostiPrvkuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZmenaVelikostiPrvkuForm(QWidget* parent = nullptr);
    void Nastav(const tPrvky* aVyber) { fVyber = aVyber; }
    void eVelikostPuvodniChange();
    void eKoeficientChange();
    /// A starting size of 0 gives no factor: refused with a message.
    void aOKExecute();

    double Koeficient = 1;
    bool ZmenaVelikostiDxf = false, ZmenaVelikostiTeren = false;

    QLineEdit* eVelikostPuvodni = nullptr;
    QLineEdit* eVelikostNova = nullptr;
    QLineEdit* eKoeficient = nullptr;
    QCheckBox* eZmenaVelikostiDxf = nullptr;
    QCheckBox* eZmenaVelikostiTeren = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const tPrvky* fVyber = nullptr;
    bool Programove = false;
};

/// "Zarovnání prvku v rozvržení tisku". The distances and the sides chosen
/// last are remembered within the program run.
class TZarovnaniPrvkuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TZarovnaniPrvkuForm(QWidget* parent = nullptr);
    void FormShow();
    void aOKExecute();
    /// Forgets the remembered choice (the start of a program run).
    static void Zapomen();

    double vyb_Vodorovne = 0, vyb_Svisle = 0;
    bool vyb_Doleva = false, vyb_VodorovneNaStred = false, vyb_Doprava = false;
    bool vyb_Nahoru = false, vyb_SvisleNaStred = false, vyb_Dolu = false;

    QLineEdit* eVodorovne = nullptr;
    QLineEdit* eSvisle = nullptr;
    QAction *aDoleva = nullptr, *aDolevaNahoru = nullptr, *aNahoru = nullptr, *aDopravaNahoru = nullptr;
    QAction *aDoprava = nullptr, *aDopravaDolu = nullptr, *aDolu = nullptr, *aDolevaDolu = nullptr;
    QAction *aNaStredVodorovne = nullptr, *aNaStredSvisle = nullptr, *aProvazat = nullptr;
    QAction *aOK = nullptr, *aStorno = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bStorno = nullptr;

    /// A click on a direction button (as the user's click: the state toggles).
    void aDolevaExecute(QAction* aSmer);
    void aNaStredVodorovneExecute();
    void aNaStredSvisleExecute();
    void aProvazatExecute();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void PovolOK();
    QList<QAction*> Smery() const;
    bool Programove = false;
};

/// "Změna velikosti vybraných prvků": a percentage on a track bar and in an edit.
class TZmenaVelikostiForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZmenaVelikostiForm(QWidget* parent = nullptr);
    void FormShow();
    void aOkExecute();

    double ZmenaProcent = 100;
    QSlider* eHodnotaPosuvnik = nullptr;
    QLineEdit* eHodnotaCislo = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool Programove = false;
};
