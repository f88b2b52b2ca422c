#pragma once
// "Rozvržení tisku": every print layout sheet of a project in a grid, worked
// on as a whole: new, copy, parameters, delete, clipboard, open, print,
// preview, picture and PDF exports (one file or several), order, names,
// ticks, colour marks and a search; or, in pick mode, choosing one sheet.
#include <QDialog>
#include <array>
#include <set>

#include "layout/print_layout_sheet.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class tProjekt;

class TRozvrzeniForm : public QDialog {
    Q_OBJECT
public:
    explicit TRozvrzeniForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aPr, bool aVybira);
    void NactiSeznam();
    void AktualizujAkce();
    void Obnov();

    /// The sheet of the current row; nullptr for the header or an empty row.
    tRozvrzeniTisku* Aktualni() const;
    void PrepniOznaceni(int aRadek);
    void NastavBarevneOdliseni(uint8_t aBarva);
    void ProhodRozvrzeni(int i, int j);
    void SeradPodleNazvu(bool aSestupne);
    void NajdiRozvrzeni(int aOd, bool aDopredu);
    void Odstranit();
    void SchrankaVlozit();
    void ExportujOznaceneDoPdf(bool aJednotlive);
    /// The cell texts as the grid shows them (row from 0 = the first sheet).
    QString TextBunky(int aRadek, int aSloupec) const;

    QTableWidget* grRozvrzeni = nullptr;
    QLineEdit* eHledanyNazevRozvrzeni = nullptr;
    QAction *aNove = nullptr, *aKopie = nullptr, *aUpravit = nullptr, *aOdstranit = nullptr,
            *aSchrankaKopirovat = nullptr, *aSchrankaVlozit = nullptr, *aOtevrit = nullptr, *aTisk = nullptr,
            *aNahled = nullptr, *aExportovatObrazek = nullptr, *aExportovatPdf = nullptr,
            *aExportovatOznaceneJednoPdf = nullptr, *aExportovatOznaceneVicePdf = nullptr, *aPosunoutNahoru = nullptr,
            *aPosunoutDolu = nullptr, *aSeraditAbecedneAZ = nullptr, *aSeraditAbecedneZA = nullptr,
            *aNajitPredchozi = nullptr, *aNajitNasledujici = nullptr, *aOK = nullptr, *aStorno = nullptr,
            *aZavrit = nullptr;
    std::array<QAction*, 8> aBarvy{};
    QPushButton *bOK = nullptr, *bZavrit = nullptr;

    /// The pick: an index of the project's sheet list; -1 none.
    int32_t vyb_Rozvrzeni = -1;
    /// The sheet to open in a window after the manager closed (new, copy, open).
    tRozvrzeniTisku* Otevrit = nullptr;
    QString HledanyNazevRozvrzeni;
    tRozvrzeniTiskuSeznamSerazeny SeznamRozvrzeni2;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void NovaKopie(tRozvrzeniTisku* aZdroj);
    bool Shoduje(const tRozvrzeniTisku& rt) const;
    tProjekt* pr = nullptr;
    bool Vybira = false;
    std::set<const tRozvrzeniTisku*> OtevrenaRozvrzeni;
};

/// The manager as the layouts' dialogs show it (manage mode).
tRozvrzeniTisku* OtevriSpravceRozvrzeni(QWidget* aRodic, tProjekt& aProjekt);
