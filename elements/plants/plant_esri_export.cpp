/*
 * Turns plant positions into GIS points, each carrying the plant's names, inventory code, colour
 * and layer as its own table fields.
 */
#include "elements/plants/plant_esri_export.h"

#include "document/element_root.h"
#include "elements/plants/plant_element_support.h"
#include "plantdb/plant_record.h"

void PridejPolozkyRostliny(tEsriObject& aTvar, const tObjektQv& aPrvek, const tRostlinneCasti& aCasti,
                           tProjektZaklad* aProjekt) {
    // Without a plant record the two names are left out, but the code, colour and layer are still
    // written.
    if (const tDrevina* d = ZaznamRostliny(aPrvek, aCasti.r->Rost)) {
        aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Nazev1"), DrevinaLatinName(*d));
        aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Nazev2"), DrevinaNationalName(*d));
    }
    const tRidkyText& kod = aCasti.r->DejInventarizaci().InvKod;
    if (!kod.isEmpty()) aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("InvKod"), kod.Text());
    PridejBarvuAVrstvu(aTvar, aPrvek, aProjekt);
}

void ExportujBodyRostlin(tEsriExport& aCil, const tObjektQv& aPrvek, const tRostlinneCasti& aCasti,
                         tProjektZaklad* aProjekt, const std::vector<tBod>& aPozice) {
    tEsriShp* shp = nullptr;
    for (const tBod& p : aPozice) {
        tEsriBodXY e;
        if (!EsriBod(aCil, aPrvek, aProjekt, p.xx, p.yy, e)) continue;
        // The set is requested at the first position that converts, so an element with none
        // requests no set.
        if (!shp) shp = aCil.DejShp(aPrvek.DejNazevProEsri(), true);
        // The number is the count before adding: in a set of five shapes the new point gets 5.
        auto bod = std::make_unique<tEsriPoint>(shp->Count());
        bod->CoordX = e.x;
        bod->CoordY = e.y;
        PridejPolozkyRostliny(*bod, aPrvek, aCasti, aProjekt);
        shp->Pridej(std::move(bod), true);
    }
}
