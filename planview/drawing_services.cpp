#include "planview/drawing_services.h"

#include "document/project_base.h"
#include "document/project_drawing.h"
#include "planview/drag_state.h"
#include "planview/grid_drawing.h"
#include "planview/guide_line_drawing.h"
#include "planview/view.h"

namespace {

/// The drag in progress, guide lines and the grid as the plan view draws them.
class tPomuckyPohledu final : public iPomuckyKresleni {
public:
    void ZobrazTazeni(tPlatno& Kde) const override { Tazeni().Zobraz(Kde); }
    void ZobrazVodiciCaru(tPlatno& Kde, tVodiciCara& Cara) const override { ::ZobrazVodiciCaru(Cara, Kde); }
    void DrawGrid(tPlatno& Kde, const tRastrObj& Rastr, double Krok, double x1, double y1, double x2, double y2,
                  double MeritkoRastru) const override {
        ::DrawProjectGrid(Kde, Rastr, Krok, x1, y1, x2, y2, MeritkoRastru);
    }
};
const tPomuckyPohledu gPomucky;

/// The project of the live view whose window record it is.
class tSluzbyPrvkuPohledu final : public iSluzbyPrvku {
public:
    tProjektZaklad* ProjektOkna(tOkno* aOkno) const override {
        tPohled* p = aOkno ? tPohled::PohledOkna(aOkno) : nullptr;
        return p && p->Projekt ? p->Projekt->Zaklad() : nullptr;
    }
};
const tSluzbyPrvkuPohledu gSluzbyPrvku;

}  // namespace

void InstalujSluzbyPudorysu() {
    InstalujPomuckyKresleni(&gPomucky);
    InstalujSluzbyPrvku(&gSluzbyPrvku);
}
