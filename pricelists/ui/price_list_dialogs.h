#pragma once
// The windows in which the user keeps the price lists and the
// delivery forms and picks a price-list item for a plant: the price-list
// browser "Ceníky rostlin", one price list "Ceník (name, short name)", the
// price list's properties, one item, the delivery form list and one
// delivery form.
#include <QString>

#include "core/ui/base_dialogs.h"
#include "pricelists/ui/price_frame.h"
#include "pricelists/price_lists.h"

class QAction;
class QLabel;
class QLineEdit;
class QComboBox;
class QSpinBox;
class QTableWidget;
class tProjekt;

/// "Vlastnosti ceníku".
class TCenikDetForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TCenikDetForm(QWidget* parent = nullptr);
    void Nastav(tCenik* aCenik);
    /// Reads and checks the fields; false (with the warning shown) keeps the dialog open.
    bool Potvrd();

    tCenik* Cenik = nullptr;
    QLineEdit* eZkratka = nullptr;
    QLineEdit* eJmeno = nullptr;
    QLineEdit* ePorizNaklady = nullptr;
    QLineEdit* eMinOdber = nullptr;
};

/// "Položka ceníku".
class TCenikPolozkaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TCenikPolozkaForm(QWidget* parent = nullptr);
    void NASTAV(tPolozkaCeniku* aData, bool aRovnouCena);
    bool Potvrd();

    tPolozkaCeniku* Data = nullptr;
    bool RovnouCena = false;
    QLineEdit* eTaxon = nullptr;
    QLineEdit* eOd = nullptr;
    QLineEdit* eDo = nullptr;
    QComboBox* eSpecifikace = nullptr;
    QLineEdit* eCena = nullptr;
    QLineEdit* eHmotnost = nullptr;
    QSpinBox* ePocetKulu = nullptr;
    QComboBox* eDelkaKulu = nullptr;
    QComboBox* eJama = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

/// "Ceník (%s, %s)": the items of one price list.
class TCenikForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TCenikForm(QWidget* parent = nullptr);
    void NASTAV(tCenik* aCenik, tPolozkaCeniku* aOldNovaPolozka, bool aSmiUpravit);
    /// Selection mode; QDialog::Accepted with the chosen item's index.
    int VyberPolozku(int16_t aRost, int16_t aSpecifikace, int16_t aVyska, int& VybIndex);
    void Obnov();
    /// The tab-separated text of every item.
    QString TextPolozek() const;
    /// The item dialog on a copy; true and the copy when the user confirmed.
    bool UpravPolozku(tPolozkaCeniku& aPolozka, bool aRovnouCena);

    tCenik* Data = nullptr;
    tPolozkaCeniku* OldNovaPolozka = nullptr;
    bool SmiUpravit = false;
    bool Vybira = false;
    int16_t OldRost = 0, OldSpecifikace = 0, OldVyska = 0;
    int vyb_Index = -1;
    /// Another item dialog for the tests to drive; the form's own by default.
    TCenikPolozkaForm* fPo = nullptr;

    QTableWidget* Grid = nullptr;
    QAction *aPridat, *aPridatKopii, *aUpravit, *aOdstranit, *aOdstranitVse, *aKopirovat, *aExportExcel, *aOK,
        *aZavrit;

    void aPridatExecute();
    void aPridatKopiiExecute();
    void aUpravitExecute();
    void aOdstranitExecute();
    void aOdstranitVseExecute();
    void aExportExcelExecute(const QString& aSoubor = QString());

private:
    int Vybrany() const;
    void VyberRadek(int aIndex);
    void Povol();
    /// The duplicate check and the insertion; false with the warning.
    bool VlozNovou(const tPolozkaCeniku& p);
};

/// "Ceníky rostlin": the price-list browser.
class TDbfCenikyForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TDbfCenikyForm(QWidget* parent = nullptr);
    /// Selection mode: the chosen price list (0-based) and item; the modal result.
    int VyberPolozku(int aCenik, int16_t aRost, int16_t aSpecifikace, int16_t aVyska, tPolozkaCeniku* aNovaPolozka,
                     int& VybCenik, int& VybIndex);
    void Obnov();

    bool Vybira = false;
    int OldCenik = -1;
    int16_t OldRost = 0, OldSpecifikace = 0, OldVyska = 0;
    tPolozkaCeniku* OldNovaPolozka = nullptr;
    int vyb_Cenik = -1, vyb_Index = -1;

    QTableWidget* Grid = nullptr;
    QAction *aPridat, *aUpravit, *aUpravitPopis, *aOK, *aZavrit;

    void aPridatExecute();
    void aUpravitExecute();
    void aUpravitPopisExecute();
    void aOKExecute();

protected:
    void done(int r) override;

private:
    int Vybrany() const;
    void Povol();
};

/// "Specifikace rostliny".
class TSpecifikaceDetForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TSpecifikaceDetForm(QWidget* parent = nullptr);
    void Nastav(tSpecifikaceObj* aData);
    bool Potvrd();

    tSpecifikaceObj* Data = nullptr;
    QLineEdit* eZkratka = nullptr;
    QLineEdit* eNazev = nullptr;
    QLineEdit* eZtratne = nullptr;
};

/// "Specifikace rostlin".
class TDbfSpecifikaceForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TDbfSpecifikaceForm(QWidget* parent = nullptr);
    void Obnov();
    void aPridatExecute();
    void aUpravitExecute();

    QTableWidget* Grid = nullptr;
    QAction *aPridat, *aUpravit, *aZavrit;

protected:
    void done(int r) override;
};

/// The program's price lists as the plant dialogs' price frame sees them.
class tCenikyRostlinProgramu : public iCenikyRostlin {
public:
    QStringList Specifikace() const override;
    QStringList Ceniky() const override;
    int Vyhledej(int aCenik, int16_t aRost, int16_t aSpec, int aVyska, bool aIgnorovatVysku,
                 tPolozkaCeniku& aPolozka) const override;
    bool VyberPolozku(int aCenik, int16_t aRost, int aSpecifikace, int aVyska, int& aVybCenik,
                      tPolozkaCeniku& aPolozka) override;
};

/// The Data menu's "Ceníky rostlin..." and "Specifikace rostlin...".
void OtevriCenikyRostlin(QWidget* aRodic);
void OtevriSpecifikaceRostlin(QWidget* aRodic);
