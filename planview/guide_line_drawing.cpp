/*
 * Draws one guide line: sets the pen colour, then switches on the line's kind and hands the canvas
 * trimmed segments or an ellipse. Straight lines are segments reaching kDaleko to both sides of a
 * base point, so trimming leaves a line right across the view.
 */
#include "planview/guide_line_drawing.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "document/background_colours.h"
#include "document/guide_lines.h"

namespace {
// Half the length of the segment that stands for an endless line; a view further than this from
// the base point would show its end.
constexpr double kDaleko = 1000000;
}

// Uses the canvas unchecked, so the caller must first rule out a null UniCanvas, as
// ZobrazVodiciCaru does.
void NastavBarvuVodiciCary(tPlatno& Kde) {
    Kde.UniCanvas->XXPen.SetColor(ColourAgainstBackground(Paleta[75], Kde.Pozadi));
}

void ZobrazVodiciCaru(const tVodiciCara& aCara, tPlatno& Kde) {
    tUniCanvas* c = Kde.UniCanvas;
    if (!c) return;
    NastavBarvuVodiciCary(Kde);
    switch (aCara.DejDruh()) {
        case tDruhVodiciCary::vCaraVodorovnaPrimka:
        case tDruhVodiciCary::vCaraSvislaPrimka: {
            const auto& p = static_cast<const tVodiciCaraVodorovnaPrimka&>(aCara);
            const bool svisla = aCara.DejDruh() == tDruhVodiciCary::vCaraSvislaPrimka;
            // With ObeStrany and Vzdalenost 3 the passes use d = 3 and d = -3; at zero both would
            // fall on the same line, so it is drawn once.
            const bool druha = p.ObeStrany && p.Vzdalenost != 0;
            for (int i = 0; i < (druha ? 2 : 1); ++i) {
                const double d = i == 0 ? p.Vzdalenost : -p.Vzdalenost;
                if (svisla) c->LineTrimmed(p.StredX + d, p.StredY - kDaleko, p.StredX + d, p.StredY + kDaleko);
                else c->LineTrimmed(p.StredX - kDaleko, p.StredY + d, p.StredX + kDaleko, p.StredY + d);
            }
            break;
        }
        case tDruhVodiciCary::vCaraSikmaPrimka: {
            const auto& p = static_cast<const tVodiciCaraSikmaPrimka&>(aCara);
            std::array<tBod, tVodiciCaraPrimka::kMaxPrimek> body;
            std::array<double, tVodiciCaraPrimka::kMaxPrimek> smery;
            std::array<bool, tVodiciCaraPrimka::kMaxPrimek> existuje;
            // Drawing leaves the mirror images out a little more readily than snapping.
            p.DejBodySmery(body, smery, existuje, 1e-4);
            for (size_t i = 0; i < body.size(); ++i) {
                if (!existuje[i]) continue;
                const double dx = kDaleko * std::cos(smery[i]), dy = kDaleko * std::sin(smery[i]);
                c->LineTrimmed(body[i].xx - dx, body[i].yy - dy, body[i].xx + dx, body[i].yy + dy);
            }
            break;
        }
        case tDruhVodiciCary::vCaraKruznice: {
            const auto& k = static_cast<const tVodiciCaraKruznice&>(aCara);
            const double r = k.Polomer;
            // A clear brush keeps the inside of the circle unfilled.
            c->Brush.SetStyle(tUniBrush::bsClear);
            c->Ellipse(k.StredX - r, k.StredY + r, k.StredX + r, k.StredY - r);
            break;
        }
    }
}
