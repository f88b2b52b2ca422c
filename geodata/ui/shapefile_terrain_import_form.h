#pragma once
// "Import terénních modelací z SHP podkladu": the points (and edges) of a
// shapefile underlay into the terrain of the current terrain window, with
// the zero's altitude, the counts of points with and without a height, and
// the choices of what becomes auxiliary.
#include "core/ui/base_dialogs.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class iOknoProjektu;
class tProjekt;
class tTeren;
class tVlozenyPodkladShp;

class TImportTerenuZShpForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TImportTerenuZShpForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno, tVlozenyPodkladShp* aVychoziShp);
    void aImportovatExecute();
    tVlozenyPodkladShp* VybranyPodklad() const;

    QComboBox* eShp = nullptr;
    QLabel* eTeren = nullptr;
    QLineEdit* eNadmorskaVyskaNuly = nullptr;
    QCheckBox *eNuloveJenPomocne = nullptr, *eVsechnyJenPomocne = nullptr, *eImportovatBody = nullptr,
              *eImportovatUsecky = nullptr;
    QLabel *ePocetBoduSVyskou = nullptr, *ePocetBoduBezVysky = nullptr, *eAbsVyskaMin = nullptr,
           *eAbsVyskaMax = nullptr, *eRelVyskaMin = nullptr, *eRelVyskaMax = nullptr, *eSpustitZTerenu = nullptr;
    QLabel *eObsahujeBody = nullptr, *eObsahujeUsecky = nullptr;
    QPushButton *bImportovat = nullptr, *bStorno = nullptr;
    QAction* aImportovat = nullptr;

    tProjekt* Projekt = nullptr;
    iOknoProjektu* Okno = nullptr;
    tTeren* Teren = nullptr;
    double AbsVyskaMin = 1e20, AbsVyskaMax = -1e20;
    int32_t PocetBoduSVyskou = 0, PocetBoduBezVysky = 0;
    bool Programove = false;
    bool PoskytujeBody = false, PoskytujeUsecky = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SpocitejStatistiku();
    void ZobrazStatistiku();
};
