#pragma once
// "Import bodů terénu": a surveyor's point file (TXT, PBD + PSP, DMB + DMH)
// or the waypoints of a GPX file become points and edges of a terrain, one
// page at a time.
#include <QStringList>
#include <vector>

#include "core/ui/base_dialogs.h"
#include "geodata/surveyed_points.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class TfrKrokyFrame;
class iOknoProjektu;
class tProjekt;
class tTeren;

class TImportJtskForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TImportJtskForm(QWidget* parent = nullptr);
    ~TImportJtskForm() override;
    /// The window, its project and the terrain the points go into.
    void Nastav(iOknoProjektu* aOkno, tProjekt* aProjekt, tTeren* aTeren);
    /// The page shown, 1 to 7.
    int Stranka() const;

    QStackedWidget* Pages = nullptr;
    std::vector<TfrKrokyFrame*> Kroky;  ///< the step frame of each page
    // page 1
    QLineEdit* eSoubor = nullptr;
    QPushButton* aNajitSoubor = nullptr;
    // page 2
    QLineEdit *eJtskCislo = nullptr, *eJtskSloupecY = nullptr, *eJtskSloupecX = nullptr, *eJtskVyska = nullptr,
              *eJtskPoznamka = nullptr;
    QPlainTextEdit* eVstup = nullptr;
    // page 3
    QTableWidget* Grid = nullptr;
    QLabel *ePocetOK = nullptr, *ePocetChybnych = nullptr;
    // page 4
    QRadioButton *ePosunAutomaticky = nullptr, *ePosunRucne = nullptr;
    QLineEdit *ePocatekVodorovne = nullptr, *ePocatekSvisle = nullptr, *ePocatekVyska = nullptr;
    QCheckBox *ePreklopitVodorovne = nullptr, *ePreklopitSvisle = nullptr;
    QPushButton *aPocatekPodleProjektu = nullptr, *aPocatekPodleImportu = nullptr, *aPocatekNula = nullptr;
    QLabel *eMinJtskY = nullptr, *eMaxJtskY = nullptr, *eMinJtskX = nullptr, *eMaxJtskX = nullptr,
           *eMinJtskZ = nullptr, *eMaxJtskZ = nullptr;
    QLabel *nMinX = nullptr, *nMaxX = nullptr, *nMinY = nullptr, *nMaxY = nullptr, *nMinZ = nullptr,
           *nMaxZ = nullptr;
    // page 5
    QCheckBox *eVsechnyJenPomocne = nullptr, *eNuloveJenPomocne = nullptr, *eImportovatUsecky = nullptr;
    QButtonGroup* eVyhladit = nullptr;
    // page 6
    QLineEdit* eGpxZ0 = nullptr;
    QCheckBox* eGpxImportovatIBezVysky = nullptr;
    QTableWidget* eGpxBody = nullptr;
    QLabel* eGpxPocetChybnych = nullptr;
    // page 7
    QCheckBox *eGpxJenPomocne = nullptr, *eGpxNastavitPoziciPozemku = nullptr;
    QPushButton* aStorno = nullptr;

private:
    QVBoxLayout* NovaStranka(const QString& aNazev, const QString& aText, bool aPosledni);
    void UkazStranku(int aCislo);
    void Dalsi(int aCislo);
    void Zpet(int aCislo);
    void NajitSoubor();
    void ZvolSoubor();
    void NactiBody();
    void NavrhniPocatek();
    void PocatekPodleProjektu();
    void PocatekPodleImportu();
    tPrevodBodu PrectiNastaveni();
    /// The converted ranges; with aTise an error shows "-" and is swallowed.
    void UkazPrevedeneMeze(bool aTise);
    void ObnovPovoleni();
    void Dokoncit();
    void DokoncitGpx();
    void NactiGpxSoubor(const QByteArray& aData);
    bool JePozice() const;
    /// After an import: a report of the points left out, OK; a failure stays.
    void PoImportu(const tVysledekImportu& v);

    iOknoProjektu* Okno = nullptr;
    tProjekt* Projekt = nullptr;
    tTeren* Teren = nullptr;
    QString Soubor;
    tSloupceJtsk Sloupce;
    std::vector<tJtskBodObj> Body;
    std::vector<tJtskSpojniceObj> Spojnice;
    std::vector<tGpxBod> GpxBody;
    tRozsahBodu Meze;
    double PosunVyska = 0;
    bool Programove = false;
};
