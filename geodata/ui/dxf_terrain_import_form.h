#pragma once
// "Import terénních modelací z DXF": the POINT entities of an attached DXF
// drawing, placed as the drawing is, into the terrain of the current
// terrain window, with the zero's altitude, the counts of points with and
// without a height, and the choices of what becomes auxiliary.
#include "geodata/ui/underlay_terrain_import_form.h"

class tDxf;

class TImportTerenuZDxfForm : public TImportTerenuZPodkladuForm {
    Q_OBJECT
public:
    explicit TImportTerenuZDxfForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno, tDxf* aVychoziDxf);
    void aImportovatExecute() override;
    tDxf* VybranyPodklad() const;

    QComboBox* eDxf = nullptr;

protected:
    void SpocitejStatistiku() override;
};
