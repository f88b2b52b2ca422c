#pragma once
// "Import bodů terénu": a surveyor's point file (TXT, PBD + PSP, DMB + DMH)
// or the waypoints of a GPX file become points and edges of a terrain, one
// page at a time.
#include <QStringList>
#include <vector>

#include "geodata/ui/jtsk_point_wizard.h"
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

class TImportJtskForm : public TPruvodceBoduJtskForm {
    Q_OBJECT
public:
    explicit TImportJtskForm(QWidget* parent = nullptr);
    ~TImportJtskForm() override;
    /// The window, its project and the terrain the points go into.
    void Nastav(iOknoProjektu* aOkno, tProjekt* aProjekt, tTeren* aTeren);

    // page 1
    QPushButton* aNajitSoubor = nullptr;
    // page 2
    QLineEdit *eJtskCislo = nullptr, *eJtskSloupecY = nullptr, *eJtskSloupecX = nullptr, *eJtskVyska = nullptr,
              *eJtskPoznamka = nullptr;
    QPlainTextEdit* eVstup = nullptr;
    // page 3
    QTableWidget* Grid = nullptr;
    QLabel *ePocetOK = nullptr, *ePocetChybnych = nullptr;
    // page 4 (with the origin's controls)
    QPushButton* aPocatekPodleImportu = nullptr;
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

private:
    void Dalsi(int aCislo) override;
    /// The page before; the waypoints go back to the file.
    void Zpet(int aCislo) override;
    void NajitSoubor();
    void ZvolSoubor();
    void NactiBody();
    void NavrhniPocatek();
    void PocatekPodleProjektu();
    void PocatekPodleImportu();
    tPrevodBodu PrectiNastaveni();
    /// The converted ranges; with aTise an error shows "-" and is swallowed.
    void UkazPrevedeneMeze(bool aTise);
    void Dokoncit();
    void DokoncitGpx();
    void NactiGpxSoubor(const QByteArray& aData);
    /// After an import: a report of the points left out, OK; a failure stays.
    void PoImportu(const tVysledekImportu& v);

    tSloupceJtsk Sloupce;
    std::vector<tJtskBodObj> Body;
    std::vector<tJtskSpojniceObj> Spojnice;
    std::vector<tGpxBod> GpxBody;
    tRozsahZamerenychBodu Meze;
    double PosunVyska = 0;
    bool Programove = false;
};
