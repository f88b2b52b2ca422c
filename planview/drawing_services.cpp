#include "planview/drawing_services.h"

#include "document/project_drawing.h"
#include "planview/drag_state.h"
#include "planview/grid_drawing.h"
#include "planview/guide_line_drawing.h"

void RegisterPlanViewServices() {
    tSluzbyKresleniProjektu& s = SluzbyKresleniProjektu();
    s.ZobrazTazeni = [](tPlatno& Kde) { Tazeni().Zobraz(Kde); };
    s.ZobrazVodiciCaru = [](tPlatno& Kde, tVodiciCara& Cara) { ZobrazVodiciCaru(Cara, Kde); };
    s.DrawGrid = &DrawGrid;
}
