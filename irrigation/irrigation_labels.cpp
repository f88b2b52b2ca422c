/*
 * Draws the text labels of irrigation elements, either directly at a base point or at the end of
 * an underlined leader line. Font and size come from the project's labelling settings, and without
 * those settings or a canvas nothing is drawn.
 */
#include "irrigation/irrigation_labels.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "document/irrigation_labelling.h"
#include "document/project_base.h"
#include "plantdb/label_position.h"

QString CisloPopisku(double aHodnota) { return FormatCisla(QStringLiteral("%g"), {aHodnota}); }

namespace {
/// Draws a line, faintly when it is hidden but the element is selected.
void CaraPopisku(tUniCanvas& cv, bool skryta, bool selected, double x1, double y1, double x2, double y2) {
    if (!skryta) {
        cv.Line(x1, y1, x2, y2);
    } else if (selected) {
        const float puvodni = cv.Opacity();
        cv.SetOpacity(0.25f);
        cv.Line(x1, y1, x2, y2);
        cv.SetOpacity(puvodni);
    }
}
}  // namespace

void DrawIrrigationLabel(tPlatno& Kde, const tKota& Kota, bool VynesenaKota, double cx, double cy, double bx, double by,
                         double A, const QString& text, bool selected) {
    tUniCanvas* cv = Kde.UniCanvas;
    const tOznaceniZavlah* o = Kde.Projekt ? Kde.Projekt->OznaceniZavlahProjektu() : nullptr;
    if (!cv || !o) return;
    cv->Brush.SetStyle(tUniBrush::bsClear);
    // Text whose size comes to 1 or less after scaling is skipped; abs makes the sign of the scale
    // irrelevant.
    if (std::abs(o->VelikostPisma * Kde.fKY) <= 1) return;
    std::unique_ptr<tUniCanvasTextLayout> l;
    if (VynesenaKota) {
        double x1 = bx + Kota.x1, y1 = by + Kota.y1, x2 = bx + Kota.x2, y2 = by + Kota.y2;
        RotatePointAround(cx, cy, x1, y1, A);
        RotatePointAround(cx, cy, x2, y2, A);
        int zar = 0;
        double f = 1;
        // zar and f must agree, as f places the underline beneath the text. With x2 = 10 and W =
        // 2, f = 1 draws it from 12 to 10, f = 0.5 from 11 to 9 and f = 0 from 10 to 8. The
        // default case goes by the rotated leader, so a line running left puts the text on its
        // left.
        switch (Kota.Zarovnani) {
            case 1:
                zar = 2;
                f = 0;
                break;
            case 2:
                zar = 1;
                f = 0.5;
                break;
            case 3:
                zar = 0;
                f = 1;
                break;
            default:
                if (x2 < x1) {
                    zar = 2;
                    f = 0;
                }
                break;
        }
        // The layout is made before the lines because the underline needs its width; if it fails,
        // no leader is drawn either.
        l = cv->CreateTextLayout(TextLayoutAt(x2, y2, o->VelikostPisma, 0, zar, 1, o->Pismo, text));
        if (!l) return;
        const double W = l->Metrics().Width;
        if ((Kota.par & 3) != 3) Kde.UseWide(2);
        CaraPopisku(*cv, Kota.par & tKota::kBezVynasecoCary, selected, x1, y1, x2, y2);
        CaraPopisku(*cv, Kota.par & tKota::kBezPodtrzeni, selected, x2 + W * f, y2, x2 + W * (f - 1), y2);
    } else {
        // Without a leader the rotation is not applied, and the text is shifted in y by 0.6 of its
        // size, 0.3 for a size of 0.5.
        l = cv->CreateTextLayout(
            TextLayoutAt(bx, by + 0.6 * o->VelikostPisma, o->VelikostPisma, 0, 1, 1, o->Pismo, text));
        if (!l) return;
    }
    cv->DrawTextLayout(*l, cv->XXPen.GetColor(), 1);
}
