/*
 * Answers the element 3D routines' questions about the sun and the terrain base for the view a
 * canvas is drawing. One stateless object reads the canvas's Par3D at every call, so
 * NastavPlatno3D has to have set that pointer first; InstalujSluzby3D registers the object
 * together with the terrain services.
 */
#include "view3d/view3d_services.h"

#include "canvas/drawing_target.h"
#include "canvas/gl_drawing_routines.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "elements/built/built_services.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/terrain_3d.h"
#include "view3d/view_parameters.h"

namespace {

class tSluzbyKresleni3DPohledu : public iSluzbyKresleni3D {
public:
    double ZakladTerenu(const tPlatno& Kde) const override { return ZakladTerenu3D(Kde); }
    double UhelKeSlunci(const tPlatno& Kde) const override {
        const tSlunce* s = SluncePohledu(Kde);
        if (!s) return 0;
        const tVykres* v = NastaveniVykresu(Kde.Projekt);
        // Radians to degrees, less the drawing's north: pi/2 with Sever 10 gives 80.
        return s->HorUhel * 57.295779513 - (v ? v->Sever : 0);
    }
    double VyskaSlunce(const tPlatno& Kde) const override {
        const tSlunce* s = SluncePohledu(Kde);
        // -1 stands for no sun, because 0 is a sun on the horizon.
        return s ? s->VerUhel * 57.295779513 : -1;
    }

private:
    // A stored record that is not one of the two working forms carries no sun and gives nullptr,
    // as does a null Par3D.
    static const tSlunce* SluncePohledu(const tPlatno& Kde) {
        if (const auto* p = dynamic_cast<const tParPerspektivaObj*>(Kde.Par3D)) return &p->Slunce;
        if (const auto* a = dynamic_cast<const tParAxonometrieObj*>(Kde.Par3D)) return &a->Slunce;
        return nullptr;
    }
};

const tSluzbyKresleni3DPohledu gSluzby;

}  // namespace

void InstalujSluzby3D(bool aVelkeSceny) {
    InstalujSluzbyKresleni3D(&gSluzby);
    Nastaveni3D().VelkeSceny = aVelkeSceny;
    InstalujSluzbyTerenu3D();
}
