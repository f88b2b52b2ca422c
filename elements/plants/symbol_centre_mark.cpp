/*
 * Draws the mark in plan coordinates after a visibility test.
 */
#include "elements/plants/symbol_centre_mark.h"

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"

bool CtverecJeMimoLimity(const tPlatno& kde, double x, double y, double h) {
    return kde.ObdelnikMinMaxJeMimoLimity(x - h, y - h, x + h, y + h);
}

void ZobrazStredZnacky(tPlatno& kde, double x, double y, double size, bool Listnac) {
    // The full size serves as half-side because the triangle's tip lies 0.577 × size above the
    // centre, beyond h.
    if (!kde.UniCanvas || CtverecJeMimoLimity(kde, x, y, size)) return;
    tUniCanvas& c = *kde.UniCanvas;
    const double h = size / 2;
    if (Listnac) {
        const uint8_t styl = c.Brush.GetStyle();
        c.Brush.SetStyle(tUniBrush::bsClear);
        c.Ellipse(x - h, y + h, x + h, y - h);
        c.Brush.SetStyle(styl);
        return;
    }
    // Height 0.866 × size with the centroid at (x, y); the first corner is repeated to close the
    // outline.
    const tVectorD2 body[4] = {
        {x - h, y - 0.28867 * size}, {x + h, y - 0.28867 * size}, {x, y + 0.57734 * size}, {x - h, y - 0.28867 * size}};
    c.PolyLine(body, 4);
}
