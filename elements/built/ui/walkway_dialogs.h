#pragma once
// The property dialogs of the footbridge and the stairs. Both share their
// side boards, railings and raising above the terrain; they differ in the
// basic parameters and in how the side boards are kept narrower than the
// structure.
#include "elements/built/footbridge.h"
#include "elements/built/stairs.h"
#include "document/ui/element_field_bindings.h"

class QComboBox;
class QGridLayout;
class QToolButton;

/// The texts in which the two dialogs' shared groups differ.
struct tTextyLavky {
    const char* VyskaPostranic;
    const char* VyskaPostranicNapoveda;
    const char* RoztecZabradli;
    const char* RoztecZabradliNapoveda;
    const char* Vyvyseni;
    const char* NadZemiZacatekNapoveda;
    const char* NadZemiKonecNapoveda;
};

/// The shared groups of the walkway T (tMustek or tSchody).
template <class T>
class TLavkaForm : public tFormularVazanychPoli<T> {
public:
    using tFormularVazanychPoli<T>::tFormularVazanychPoli;

    QLineEdit *eSirkaPostranic = nullptr, *eVyskaPostranic = nullptr;
    TfrMaterialUkazkaFrame* eMaterialPostranic = nullptr;
    QLineEdit *eVyskaZabradli = nullptr, *eRoztecZabradli = nullptr, *ePrumerSloupkuZabradli = nullptr;
    QComboBox *eZabradliVlevo = nullptr, *eZabradliVpravo = nullptr;
    TfrMaterialUkazkaFrame *eMaterialZabradli = nullptr, *eMaterialSloupkuZabradli = nullptr;
    QLineEdit *eNadZemiZacatek = nullptr, *eNadZemiKonec = nullptr;

protected:
    /// The side boards, the railing and the raising, below the basic group.
    void PridejSpolecneSkupiny(QGridLayout* g, const tTextyLavky& t);
};

class TMustekForm : public TLavkaForm<tMustek> {
    Q_OBJECT
public:
    explicit TMustekForm(QWidget* parent = nullptr);

    QLineEdit *eSirkaMustku, *eSirkaPrkna, *eSirkaMezery, *eTloustkaPrkna, *eVyskaOblouku;
    TfrMaterialUkazkaFrame* eMaterial;

protected:
    /// Side boards wider than the bridge become half its width.
    void ZapisNavic(tMustek& m) override;
};

class TSchodyForm : public TLavkaForm<tSchody> {
    Q_OBJECT
public:
    explicit TSchodyForm(QWidget* parent = nullptr);

    QLineEdit *eSirkaSchoduNaZacatku, *eSirkaSchoduNaKonci, *ePodestaPo0, *eTloustkaStupne, *eDelkaKroku;
    /// The up-down buttons of the landing interval (0 to 100, step 1).
    QToolButton *ePodestaPoNahoru, *ePodestaPoDolu;
    TfrMaterialUkazkaFrame* eMaterial;

protected:
    /// Side boards that together are wider than the narrower end become
    /// half of that end's width.
    void ZapisNavic(tSchody& s) override;
};

/// Registers the two dialogs for their type codes.
void InstalujDialogyChodniku();
