#pragma once
// A painter target on a white picture at a scale, centred on a plan point,
// for tests and fuzz targets that draw elements and look at the pixels.
#include <QImage>

#include "canvas/drawing_target.h"

/// The target draws onto img at aPixeluNaMetr pixels a plan metre, the
/// picture centred on the plan point (x, y), at 1:100.
inline void PripravPlatnoNaObrazek(tPlatno& k, QImage& img, double x, double y, double aPixeluNaMetr) {
    img.fill(Qt::white);
    k.PripravProPainter(&img, img.rect(), true, false);
    k.fKX = aPixeluNaMetr;
    k.fKY = -aPixeluNaMetr;
    k.PosunX = x - img.width() / (2 * aPixeluNaMetr);
    k.PosunY = y - img.height() / (2 * aPixeluNaMetr);
    k.PlusX = 0;
    k.PlusY = img.height();
    k.Meritko = 100;
    k.RastrKrat = 1;
    k.TransPrjXy(0, img.height(), k.LimX1, k.LimY1);
    k.TransPrjXy(img.width(), 0, k.LimX2, k.LimY2);
    k.BezierNLQ1 = k.TransPrj(1) * k.TransPrj(1);
    k.BezierNLQ0 = k.TransPrj(3) * k.TransPrj(3);
    k.ZakladniVelikostSymbolu = k.TransPrj(6);
}
