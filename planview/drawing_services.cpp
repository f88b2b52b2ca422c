#include "planview/drawing_services.h"

#include "document/area_hatching.h"
#include "document/project_drawing.h"
#include "elements/annotation/annotation_services.h"
#include "elements/built/built_services.h"
#include "elements/plants/symbol_services.h"
#include "planview/drag_state.h"
#include "planview/grid_drawing.h"
#include "planview/guide_line_drawing.h"

namespace {
/// The element records' form of the hatching fill: no backing colour of its own.
void VyplnOblast(tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const tVectorD2* aBody, int32_t aPocet,
                 tObjektQv* aVlastnik) {
    aSrafovani.VysrafujZadanouOblast(Kde, aPocet, aBody, aVlastnik, 0);
}

template <class tZaznam>
void DoplnVypln(tZaznam& aZaznam) {
    if (!aZaznam.VysrafujZadanouOblast) aZaznam.VysrafujZadanouOblast = &VyplnOblast;
}
}  // namespace

void RegisterPlanViewServices() {
    tSluzbyKresleniProjektu& s = SluzbyKresleniProjektu();
    s.ZobrazTazeni = [](tPlatno& Kde) { Tazeni().Zobraz(Kde); };
    s.ZobrazVodiciCaru = [](tPlatno& Kde, tVodiciCara& Cara) { ZobrazVodiciCaru(Cara, Kde); };
    s.DrawGrid = &DrawGrid;
}

void RegisterDrawingServices() {
    DoplnVypln(SluzbyStaveb());
    DoplnVypln(SluzbyAnotaci());
    DoplnVypln(SluzbyZnacek());
}
