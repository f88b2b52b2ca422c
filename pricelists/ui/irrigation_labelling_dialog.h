#pragma once
// "Označení závlah": how the project labels its sprinklers and pipes (which
// parts, font, the hatching of watered areas) and the colour of each
// irrigation section, with the sections of the project that have none yet.
#include <QStringList>
#include <vector>

#include "core/ui/base_dialogs.h"
#include "document/irrigation_labelling.h"

class QCheckBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;
class TfrSrafovaniFrame;
class tBarva;
class tProjekt;

/// The colour of one section.
class TZavlahyOznaceniDetForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZavlahyOznaceniDetForm(QWidget* parent = nullptr);
    void Nastav(tOznaceniZavlahBarvaSekce* aOznaceniSekce);
    void Kontrola();

    tOznaceniZavlahBarvaSekce* OznaceniSekce = nullptr;
    QLineEdit* eSekce = nullptr;
    tBarva* eBarva = nullptr;
};

class TZavlahyOznaceniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TZavlahyOznaceniForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt);
    /// Writes the controls into the project's settings; false (with the message) keeps the dialog open.
    bool Potvrd();
    void ObnovSeznamy();
    /// The colour dialog on an entry; aIndex the grid row edited, -1 a new one.
    void UpravSekci(tOznaceniZavlahBarvaSekce aSekce, int aIndex);
    void aPridatExecute();
    void aUpravitExecute();
    void aOdstranitExecute();
    void aPriraditExecute();

    tProjekt* fProjekt = nullptr;
    /// The coloured sections being edited, sorted by name.
    std::vector<tOznaceniZavlahBarvaSekce> SekceSBarvou;
    QStringList SekceVProjektu;

    QTabWidget* Stranky = nullptr;
    QCheckBox *ePostrikovacModel, *ePostrikovacUhel, *ePostrikovacPrutok, *ePostrikovacSekce, *ePostrikovacDosah,
        *ePostrikovacVysrafovat;
    TfrSrafovaniFrame* frPostrikovacSrafovani = nullptr;
    QCheckBox *ePotrubiPrumer, *ePotrubiDelka, *ePotrubiSekce;
    QLineEdit* eVelikostPisma = nullptr;
    QFontComboBox* ePismo = nullptr;
    QCheckBox* eZobrazitBarvySekci = nullptr;
    QTableWidget* grPrirazene = nullptr;
    QListWidget* grNeprirazene = nullptr;
    QPushButton *btnPridat, *btnUpravit, *btnOdstranit, *btnPriradit;
};
