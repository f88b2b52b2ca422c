#pragma once
// The layer manager: the one dialog in which layers are created, copied,
// deleted, edited, reordered, shown, hidden, locked, put to sleep, given a
// highlight and chosen as the working layer; in its other modes it picks a
// layer for the selected elements or edits a set of visible layers. With it
// the dialog of one layer and the question what becomes of the elements of a
// layer being deleted.
#include <QDialog>

#include "core/ui/base_dialogs.h"
#include "document/layers.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class iOknoProjektu;
class tProjekt;

/// "Nastavení vrstvy".
class TVrstvaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    TVrstvaForm(tProjekt* aProjekt, QWidget* parent = nullptr);
    void Nastav(tVrstvaObj* aVrstva);
    /// An empty name keeps the dialog open with its message.
    void aOKExecute();

    tVrstvaObj* CilVrstva = nullptr;
    tVrstvaObj TmpVrstva;
    QLineEdit* eNazev = nullptr;
    QCheckBox *Zobrazit = nullptr, *Zamcena = nullptr, *Uspana = nullptr;
    QPushButton* bUpravitCaru = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    tProjekt* fProjekt = nullptr;
};

/// "Odstranění vrstvy".
class TVrstvyAkcePriMazaniForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TVrstvyAkcePriMazaniForm(QWidget* parent = nullptr);
    void Nastav(tProjekt& aPr, int aOdstranuje);
    void aOKExecute();

    bool Nahradit = false;
    int32_t NahraditCim = -1;
    QLabel* eOdstranovana = nullptr;
    QRadioButton *xPresunout = nullptr, *xOdstranit = nullptr;
    QComboBox* eVrstvy = nullptr;
};

/// "Definice vrstev", "Výběr vrstvy" or "Nastavení viditelnosti vrstev".
class TVrstvyForm : public QDialog {
    Q_OBJECT
public:
    explicit TVrstvyForm(QWidget* parent = nullptr);
    ~TVrstvyForm() override;
    void Nastav(tProjekt* aPr, iOknoProjektu* aOkno, bool aVybira, bool aSmiMenit, int16_t aNastavitVrstvu,
                tViditelnostVrstev* aViditelnostVrstev, const QString& aDodatekTitulkuOkna);

    /// Rebuilds the display list and the grid.
    void Obnov();
    /// The layer index of the selected row; -1 for none.
    int VybranaVrstva() const;
    void VyberVrstvu(int aVrstva);

    void ZmenZobrazeni(int aVrstva);
    void ZmenZamceni(int aVrstva);
    void ZmenUspani(int aVrstva);
    void aPridatExecute();
    void aPridatKopiiExecute();
    void aUpravitExecute();
    void aOdstranitExecute();
    void aPosunoutExecute(int aSmer);
    void aSeraditAbecedneExecute(bool aSestupne);
    void aSeraditUspaneNakonecExecute();
    void aPoradiPrvkuExecute(bool aPrvniNavrch);
    void aHromadneExecute(bool aZobrazeni, bool aZapnout);
    /// "Zobrazení podle tisku...": the layer visibility of a print layout the user picks.
    void aZobrazeniPodleRozvrzeniExecute();
    void aBarvaExecute(uint8_t aBarva);
    void Hledej(int aOd, int aSmer);
    void aOKExecute();
    void aZavritExecute();

    /// A layer's row as the grid shows it, for the tests: name, the three
    /// flags as "1"/"0", count, number.
    QStringList Radek(int aRadek) const;

    int16_t vyb_Vrstva = -1;
    /// Something changed that the windows have to show.
    bool MaPrekreslit = false;

    QTableWidget* Grid = nullptr;
    QLabel* Pracovni = nullptr;
    QLineEdit* eHledanyNazevVrstvy = nullptr;
    QAction *aZobrazit = nullptr, *aZamknout = nullptr, *aUspat = nullptr, *aPridat = nullptr, *aPridatKopii = nullptr,
            *aUpravit = nullptr, *aOdstranit = nullptr, *aNastavitPracovni = nullptr, *aZadnaPracovni = nullptr,
            *aZobrazitVse = nullptr, *aSkrytVse = nullptr, *aZamknoutVse = nullptr, *aOdemknoutVse = nullptr,
            *aPosunoutNahoru = nullptr, *aPosunoutDolu = nullptr, *aSeraditAbecedneAZ = nullptr,
            *aSeraditAbecedneZA = nullptr, *aSeraditUspaneNakonec = nullptr, *aPoradiPrvkuPrvniDospod = nullptr,
            *aPoradiPrvkuPrvniNavrch = nullptr, *aZobrazeniPodleProjektu = nullptr, *aZobrazeniPodleRozvrzeni = nullptr,
            *aNajitPredchozi = nullptr, *aNajitNasledujici = nullptr, *aOK = nullptr, *aStorno = nullptr,
            *aZavrit = nullptr;
    QList<QAction*> Barvy;
    QPushButton *bOK = nullptr, *bStorno = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void UpravAkce();
    void Zmeneno();
    /// Flips the lock or the sleep of the layer.
    void PrepniPriznak(int aVrstva, bool tVrstvaObj::*aPriznak);
    bool Viditelna(int aVrstva) const;

    tProjekt* pr = nullptr;
    iOknoProjektu* Okno = nullptr;
    int16_t fNastavitVrstvu = -1;
    bool Vybira = false, SmiMenit = false, SmiMenitZobrazeni = false;
    tViditelnostVrstev* ViditelnostVrstev = nullptr;
    tViditelnostVrstev TempViditelnostVrstev;
    QString DodatekTitulkuOkna;
    tVrstvySeznamSerazeny SeznamVrstev;
    QString HledanyNazevVrstvy;
};
