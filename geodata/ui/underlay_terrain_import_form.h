#pragma once
// What the terrain imports from an underlay share: the source list, the
// target terrain of the current terrain window, the zero's altitude, the
// choices of what becomes auxiliary, the counts and heights of the source's
// points and the import button. The shapefile and the DXF import add their
// own source, statistics and import.
#include "core/ui/base_dialogs.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class iOknoProjektu;
class tProjekt;
class tTeren;
struct tVysledekImportuZShp;

class TImportTerenuZPodkladuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    TImportTerenuZPodkladuForm(QWidget* parent, const QString& aTitulek);
    virtual void aImportovatExecute() = 0;

    QComboBox* eZdroj = nullptr;
    QLabel* eTeren = nullptr;
    QLineEdit* eNadmorskaVyskaNuly = nullptr;
    QCheckBox *eNuloveJenPomocne = nullptr, *eVsechnyJenPomocne = nullptr;
    QLabel *ePocetBoduSVyskou = nullptr, *ePocetBoduBezVysky = nullptr, *eAbsVyskaMin = nullptr,
           *eAbsVyskaMax = nullptr, *eRelVyskaMin = nullptr, *eRelVyskaMax = nullptr, *eSpustitZTerenu = nullptr;
    QPushButton *bImportovat = nullptr, *bStorno = nullptr;
    QAction* aImportovat = nullptr;

    tProjekt* Projekt = nullptr;
    iOknoProjektu* Okno = nullptr;
    tTeren* Teren = nullptr;
    double AbsVyskaMin = 1e20, AbsVyskaMax = -1e20;
    int32_t PocetBoduSVyskou = 0, PocetBoduBezVysky = 0;
    bool Programove = false;

protected:
    void showEvent(QShowEvent* e) override;
    /// The project, the window and its terrain, the zero's text; the
    /// derived form then fills the source list.
    void NastavZaklad(tProjekt* aProjekt, iOknoProjektu* aOkno);
    /// Selects the item that carries the source (none when it is not there).
    void VyberZdroj(const void* aZdroj);
    const void* VybranyZdroj() const;
    void PridejZdroj(const QString& aText, const void* aZdroj);
    virtual void SpocitejStatistiku() = 0;
    virtual void ZobrazStatistiku();
    /// The zero from its edit into the project's settings; a zero not above
    /// 0 is reported and aborts. False without a target terrain.
    bool PrectiNulu(double& aNula);
    /// The completion message; the dialog closes unless the import stopped early.
    void OznamVysledek(const tVysledekImportuZShp& v);

    QVBoxLayout* fRozvrzeni = nullptr;
    /// Where a derived form puts its own choices, before the common ones.
    int fMistoVoleb = 0;
};
