// The 3D drawing of group and row plantings: every plant of the planting at
// its position on the terrain, through the woody plant drawing in the
// project's mode for groups.
#include <GL/gl.h>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "elements/plants/ground_3d.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/plant_symbols.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/woody_plant_3d.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_record.h"

namespace {

/// Draws the planting's plant at every position its walker gives.
void KresliRostlinyVysadby(tPlatno& Kde, const tObjektQv& e, const tRostlinaObj& r, tKresleniRostlin aKreslit,
                           double aNadTerenem, int aOmezSirkaCm,
                           const std::function<void(const std::function<void(double, double)>&)>& aPozice) {
    if (!Kde.Co.Contains(tZobrazitCast::zc3D) && !Kde.Co.Contains(tZobrazitCast::zcStin)) return;
    const auto [p, v, d, koruna] = KresleniRostliny(e, r);
    if (!d || JeVykacena(p, r)) return;
    PrepareGlColourMode(Kde, 0, false);
    const tKresleniRostlin projekt = v ? v->KreslitSkupiny : tKresleniRostlin::kr_Stinovane;
    const tKresleniRostlin rezim = EffectivePlantDrawing(Kde, aKreslit, projekt);
    const tKresleniRostlin nahradni = FallbackPlantDrawing(Kde, projekt);
    glMatrixMode(GL_MODELVIEW);
    aPozice([&](double x, double y) {
        double h = 0;
        if (Kde.AktTeren) {
            const auto& vyska = TerenPlochy3D().ZjistiVysku;
            if (!vyska || !vyska(Kde, x, y, h)) return;  // no plant outside the terrain
            h += 0.01;
        }
        glPushMatrix();
        glTranslated(x, 0, -y);
        DrawWoodyPlantGL(Kde, e, r, x, y, aNadTerenem + h, *d, 0, rezim, nahradni, aOmezSirkaCm);
        glPopMatrix();
    });
}

}  // namespace

void tSkupina::Zobraz_GL(tPlatno& Kde) {
    // a ground cover is a slab of the plants' height, not single plants (not drawn yet)
    if (Pokryv) return;
    KresliRostlinyVysadby(Kde, *this, *r, Kreslit, NadTerenem, 0,
                          [&](const auto& f) { Rozmisti(&Kde, X, Y, Uhel, f); });
}

void tRadovaVysadba::Zobraz_GL(tPlatno& Kde) {
    // climbing plants make a wall of their height along the axis (not drawn yet)
    if (Typ == 4) return;
    KresliRostlinyVysadby(Kde, *this, *r, Kreslit, NadTerenem, Typ == 3 ? OmezSirka : 0,
                          [&](const auto& f) { PoziceRostlin(&Kde, X, Y, Uhel, true, f); });
}
