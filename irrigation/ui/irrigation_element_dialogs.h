#pragma once
// The property dialogs of the sprinkler ("Postřikovač"), the irrigation pipe
// ("Závlahové potrubí") and the coupling ("Spojka potrubí"), for one element
// or several of the same kind: a value shows only where all agree, and only
// what is filled in is written. Every box is read and checked before any
// element changes; a bad value leaves all of them as they were and keeps the
// dialog open. The sprinkler dialog takes a model over from the catalogue,
// and a new sprinkler opens the catalogue choice by itself.
#include "document/ui/element_dialog_base.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TfrKotyFrame;

/// The section box: the project's sections, those with a colour included, sorted.
QComboBox* VytvorPoleSekce(QWidget* aRodic);

class TZavlahaPostrikovacForm : public TVecForm {
    Q_OBJECT
public:
    explicit TZavlahaPostrikovacForm(QWidget* parent = nullptr);

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;
    /// Fills the boxes from a catalogue entry chosen in the catalogue window.
    void aPrevzitExecute();
    /// Fills the boxes from the entry at that index of the catalogue.
    void PrevzitZKatalogu(int aIndex);

    QComboBox* eVyrobce = nullptr;
    QLineEdit* eModel = nullptr;
    QPlainTextEdit* ePopis = nullptr;
    QGroupBox* eTyp = nullptr;
    QRadioButton *eTypKruh = nullptr, *eTypObdelnik = nullptr;
    QComboBox* eZavit = nullptr;
    QLineEdit *eTlak = nullptr, *ePrutok = nullptr, *eVysuv = nullptr, *ePrumerPotrubi = nullptr, *eCena = nullptr;
    QLineEdit *eDosah = nullptr, *eVelikostVPudoryse = nullptr;
    QComboBox* eSekce = nullptr;
    QGroupBox *pgKruh = nullptr, *pgObdelnik = nullptr;
    QLineEdit *ePolomerOd = nullptr, *ePolomerDo = nullptr, *eUhelOd = nullptr, *eUhelDo = nullptr;
    QLineEdit *ePolomer = nullptr, *eUhelPostrikovace = nullptr, *eSirka = nullptr, *eDelka = nullptr;
    TfrKotyFrame* frKoty = nullptr;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    void showEvent(QShowEvent* e) override;

private:
    void UkazStranky();
    /// A number read from a box: whether to write it, and the value (-1 for an empty box).
    struct tCislo {
        bool Zapsat = false;
        double Hodnota = -1;
    };
    tCislo fCisla[15];
};

class TZavlahaPotrubiForm : public TVecForm {
    Q_OBJECT
public:
    explicit TZavlahaPotrubiForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QLineEdit* ePrumerPotrubi = nullptr;
    QComboBox* eSekce = nullptr;
    TfrKotyFrame* frKoty = nullptr;
    QCheckBox *eNeprichytavat0 = nullptr, *eNeprichytavat1 = nullptr;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    double fPrumer = 0;
};

class TZavlahaSpojkaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TZavlahaSpojkaForm(QWidget* parent = nullptr);
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QCheckBox* eZvyraznit2Potrubi = nullptr;
    QLineEdit* eDosah = nullptr;
    QComboBox* eSekce = nullptr;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    double fDosah = 0;
};

/// Registers the three dialogs for their type codes.
void InstalujDialogyZavlah();
