#pragma once
// What the plant elements write to a GIS export: their shapes in the set of
// their kind and the plant's names, inventory code, colour and layer.
#include <vector>

#include "core/shared_types.h"
#include "document/esri_export.h"

struct tRostlinneCasti;

/// "Nazev1" and "Nazev2" (the plant's two names from the databank), "InvKod"
/// (when set), "Barva" and "Vrstva".
void PridejPolozkyRostliny(tEsriObject& aTvar, const tObjektQv& aPrvek, const tRostlinneCasti& aCasti,
                           tProjektZaklad* aProjekt);
/// One point shape per plant position (plan coordinates) in the set of the
/// element's kind; a position that does not convert is left out.
void ExportujBodyRostlin(tEsriExport& aCil, const tObjektQv& aPrvek, const tRostlinneCasti& aCasti,
                         tProjektZaklad* aProjekt, const std::vector<tBod>& aPozice);
