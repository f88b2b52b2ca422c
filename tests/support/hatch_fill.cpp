/*
 * Cuts the outline into hatch lines one pattern family at a time, splits each line into dashes and
 * dots in a callback, and draws the family's buffered pieces before the next begins.
 */
#include "support/hatch_fill.h"

#include <algorithm>
#include <cmath>

#include "canvas/hatch_drawer.h"
#include "canvas/scanline_hatching.h"

void HatchFill(tPlatno& k, const tSrafovaniKompletni& vzor, const std::vector<tBod>& obrys, double meritko) {
    for (int i = 0; i < vzor.Count(); ++i) {
        const tSrafovaniJednaCara& c = *vzor.GetItem(i);
        tDataSrafovaniObj d(&k);
        d.SetUhelStupne(c.UhelStupnu);
        d.NastavCarky(c.Carky(), meritko);
        const double si = std::sin(d.Uhel()), co = std::cos(d.Uhel());
        std::vector<tBod> body;
        // Turning the outline by minus the hatch angle makes the family's lines horizontal: at 90
        // degrees, (0, 5) becomes (5, 0). The outline is not scaled; only the pattern's values
        // are.
        for (const tBod& b : obrys) body.push_back({b.xx * co + b.yy * si, -b.xx * si + b.yy * co});
        const double ox = (c.OriginX * co + c.OriginY * si) * meritko;
        const double oy = (-c.OriginX * si + c.OriginY * co) * meritko;
        HatchPolygon(&k, int32_t(body.size()), body.data(), ox, oy, c.DeltaX * meritko, c.DeltaY * meritko,
                     [&d](tPlatno*, tDataSrafovaniZakladniObj*, int32_t, double x1, double y, double x2, double) {
                         // Without dashes the piece stays whole; this also keeps a zero length out
                         // of the division below.
                         if (d.fCarky.empty() || d.fDelkaCarek <= 0) {
                             d.PridejUseckuDoBufferu(x1, y, x2, y);
                             return;
                         }
                         // Starts at the last period boundary not after x1: with origin 0, length
                         // 4 and x1 = 10, t is 8, and a dash of 3 is clipped to 10..11.
                         double t = d.fAktOriginX + std::floor((x1 - d.fAktOriginX) / d.fDelkaCarek) * d.fDelkaCarek;
                         while (t <= x2) {
                             for (double v : d.fCarky) {
                                 // Positive is a dash, zero a dot, and a negative value only
                                 // advances t as a gap.
                                 if (v > 0 && t + v > x1 && t < x2)
                                     d.PridejUseckuDoBufferu(std::max(t, x1), y, std::min(t + v, x2), y);
                                 else if (v == 0 && t >= x1 && t <= x2)
                                     d.PridejBodDoBufferu(t, y);
                                 t += std::fabs(v);
                             }
                         }
                     },
                     &d);
        d.VykresliBuffery();
    }
}
