#include "view3d/view3d_services.h"

#include "canvas/drawing_target.h"
#include "canvas/gl_drawing_routines.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/sun_position.h"
#include "view3d/terrain_3d.h"
#include "view3d/view_parameters.h"

namespace {

class tSluzbyKresleni3DPohledu : public iSluzbyKresleni3D {
public:
    double ZakladTerenu(const tPlatno& Kde) const override { return ZakladTerenu3D(Kde); }
    double UhelKeSlunci(const tPlatno& Kde) const override {
        const tSlunce* s = nullptr;
        if (const auto* p = dynamic_cast<const tParPerspektivaObj*>(Kde.Par3D)) s = &p->Slunce;
        if (const auto* a = dynamic_cast<const tParAxonometrieObj*>(Kde.Par3D)) s = &a->Slunce;
        if (!s) return 0;
        const tVykres* v = NastaveniVykresu(Kde.Projekt);
        return s->HorUhel * 57.295779513 - (v ? v->Sever : 0);
    }
};

const tSluzbyKresleni3DPohledu gSluzby;

}  // namespace

void RegisterView3DServices(bool aVelkeSceny) {
    InstalujAstronomiiSlunce();
    InstallSluzbyKresleni3D(&gSluzby);
    Nastaveni3D().VelkeSceny = aVelkeSceny;
    RegisterTerrain3DServices();
}
