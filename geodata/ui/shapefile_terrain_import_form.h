#pragma once
// "Import terénních modelací z SHP podkladu": the points (and edges) of a
// shapefile underlay into the terrain of the current terrain window, with
// the zero's altitude, the counts of points with and without a height, and
// the choices of what becomes auxiliary.
#include "geodata/ui/underlay_terrain_import_form.h"

class tVlozenyPodkladShp;

class TImportTerenuZShpForm : public TImportTerenuZPodkladuForm {
    Q_OBJECT
public:
    explicit TImportTerenuZShpForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno, tVlozenyPodkladShp* aVychoziShp);
    void aImportovatExecute() override;
    tVlozenyPodkladShp* VybranyPodklad() const;

    QComboBox* eShp = nullptr;
    QCheckBox *eImportovatBody = nullptr, *eImportovatUsecky = nullptr;
    QLabel *eObsahujeBody = nullptr, *eObsahujeUsecky = nullptr;
    bool PoskytujeBody = false, PoskytujeUsecky = false;

protected:
    void SpocitejStatistiku() override;
    void ZobrazStatistiku() override;
};
