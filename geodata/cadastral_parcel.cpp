/*
 * Gives a cadastral parcel its default outline, draws it in the plan and registers the element
 * kinds of the geodata subsystem. A new parcel gets its outline from the constructor; drawing
 * walks the first line of the inherited list into a shared scratch buffer and hands those points
 * to the canvas. Registration ties each kind code to a function that makes a new element for a
 * project, then lets the catalogue products add their own kinds.
 */
#include "geodata/cadastral_parcel.h"

#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/number_format.h"
#include "document/element_types.h"
#include "document/polyline_walker.h"
#include "elements/annotation/annotation_services.h"
#include "geodata/catalogue_dxf_element.h"
#include "geodata/retired_raster_map.h"
#include "geodata/shapefile_underlay.h"

tRuianParcela::tRuianParcela(tProjektZaklad* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tRuianParcela::VratitVychoziTvar() {
    tLomenice::VratitVychoziTvar();
    // Lines left by the base reset go first, because Zobraz draws only the front line and that has
    // to be the parcel outline.
    OdstranCary();
    const tVrchol body[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    VytvorCaru(4, body, 0xC009);
}

void tRuianParcela::Assign(const tObjektQv* source) {
    tLomenice::Assign(source);
    // A copy starts shown in 2D and hidden in 3D, whatever the source's own switches say.
    Zobrazit2D = true;
    Zobrazit3D = false;
}

uint16_t tRuianParcela::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        auto* ja = const_cast<tRuianParcela*>(this);  // the area and length walks change nothing
        info->Kat = 11;
        info->KKat = 40;
        info->Info1 = CisloPozemku;
        const tNumberFormat f = UserNumberFormat();
        info->Info2 = FormatFloatValue(QStringLiteral("plocha %.2f m²"), ja->SpocitejPlochu(), f) +
                      QStringLiteral(", ") +
                      FormatFloatValue(QStringLiteral("obvod %.2f m"), ja->SpocitejDelku(false), f);
    }
    return kKodRuianParcela;
}

void tRuianParcela::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || fCary.empty()) return;
    UniBarvaBgra(Kde, 73, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const tLomenaCara& l = fCary.front();
    tDynAxyF& buf = ScratchDynAxyF();
    // The scratch buffer is shared, so points of an earlier user must go before the walk adds this
    // outline.
    buf.Vymaz();
    WalkPolyline(&Kde, &buf, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                 LineSegmentToDynAxyF, 0);
    cv->PolyLine(buf.DoublePoints(), buf.PocetBodu());
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void InstalujPrvkyGeodat() {
    RegisterElementFactory(kKodPripojenaMapa, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
        return std::make_unique<tPripojenaMapa>(pr);
    });
    RegisterElementFactory(kKodRuianParcela, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
        return std::make_unique<tRuianParcela>(pr);
    });
    RegisterElementFactory(kKodVlozenyPodkladShp, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
        return std::make_unique<tVlozenyPodkladShp>(pr);
    });
    InstalujPrvkyKatalogu();
}
