/*
 * Puts the print layout elements at the program's disposal: one function enters a factory for each
 * element kind in the type registry, and a service without state of its own answers questions
 * about a sheet. Control comes in through the interface of that service, and each answer is read
 * at that moment from the sheet handed in.
 */
#include "layout/layout_services.h"

#include <memory>

#include "document/element_types.h"
#include "layout/layout_print_area.h"
#include "layout/legend_table.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"

namespace {

template <class T>
std::unique_ptr<tObjektQv> Vytvor(tProjektZaklad* pr) {
    return std::make_unique<T>(pr);
}

const tRozvrzeniKresleniSluzba gSluzba;

}  // namespace

void InstalujPrvkyRozvrzeni() {
    RegisterElementFactory(kKodRozvrzeniTisku, &Vytvor<tRozvrzeniTisku>);
    RegisterElementFactory(kKodOblastTiskuVTisku, &Vytvor<tOblastTiskuVTisku>);
    RegisterElementFactory(kKodRamec, &Vytvor<tRamec>);
    RegisterElementFactory(kKodRamecNepravidelny, &Vytvor<tRamecNepravidelny>);
    RegisterElementFactory(kKodVlozenaLegenda, &Vytvor<tVlozenaLegenda>);
}

bool tRozvrzeniKresleniSluzba::RozmeryRozvrzeni(tRozvrzeniTisku* rt, double& Sirka, double& Vyska,
                                                bool& HraniceA4) const {
    // Without a sheet the three outputs keep what the caller had in them, so they count only after
    // true.
    if (!rt) return false;
    Sirka = rt->SirkaMm();
    Vyska = rt->VyskaMm();
    HraniceA4 = rt->ZobrazithraniceA4;
    return true;
}

const tViditelnostVrstev* tRozvrzeniKresleniSluzba::ViditelneVrstvyRozvrzeni(tRozvrzeniTisku* rt) const {
    return rt ? rt->DejViditelneVrstvy() : nullptr;
}

tVodiciCary* tRozvrzeniKresleniSluzba::VodiciCaryRozvrzeni(tRozvrzeniTisku* rt) const {
    return rt ? &rt->VodiciCary : nullptr;
}

const iRozvrzeniKresleni& SluzbaRozvrzeniKresleni() { return gSluzba; }
