#pragma once
// Painter targets on a picture or another paint device at a scale, for tests
// and fuzz targets that draw elements and look at the pixels.
#include <QImage>
#include <QPaintDevice>
#include <QRect>

#include "canvas/drawing_target.h"

/// The target draws onto the rectangle r of the device at aPixeluNaMetr
/// device pixels a plan metre, the plan point (x0, y0) at the rectangle's
/// bottom-left corner, with the limits of the rectangle.
inline void PripravPlatnoNaZarizeni(tPlatno& k, QPaintDevice* d, const QRect& r, double aPixeluNaMetr, double x0 = 0,
                                    double y0 = 0) {
    k.PripravProPainter(d, r, true, false);
    k.fKX = aPixeluNaMetr;
    k.fKY = -aPixeluNaMetr;
    k.PosunX = x0;
    k.PosunY = y0;
    k.TransPrjXy(0, r.height(), k.LimX1, k.LimY1);
    k.TransPrjXy(r.width(), 0, k.LimX2, k.LimY2);
    k.BezierNLQ1 = k.TransPrj(1) * k.TransPrj(1);
    k.BezierNLQ0 = k.TransPrj(3) * k.TransPrj(3);
}

/// The target draws onto img, filled white, at aPixeluNaMetr pixels a plan
/// metre, the plan point (x0, y0) at the picture's bottom-left corner.
inline void PripravPlatnoOdRohu(tPlatno& k, QImage& img, double x0, double y0, double aPixeluNaMetr) {
    img.fill(Qt::white);
    PripravPlatnoNaZarizeni(k, &img, img.rect(), aPixeluNaMetr, x0, y0);
}

/// The target draws onto img at aPixeluNaMetr pixels a plan metre, the
/// picture centred on the plan point (x, y), at 1:100.
inline void PripravPlatnoNaObrazek(tPlatno& k, QImage& img, double x, double y, double aPixeluNaMetr) {
    PripravPlatnoOdRohu(k, img, x - img.width() / (2 * aPixeluNaMetr), y - img.height() / (2 * aPixeluNaMetr),
                        aPixeluNaMetr);
    k.Meritko = 100;
    k.RastrKrat = 1;
    k.ZakladniVelikostSymbolu = k.TransPrj(6);
}
