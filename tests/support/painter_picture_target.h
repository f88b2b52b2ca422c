#pragma once
// Painter targets on a picture or another paint device at a scale, for tests
// and fuzz targets that draw elements and look at the pixels.
#include <QImage>
#include <QPaintDevice>
#include <QRect>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"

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

/// A white picture of 320 x 240 with a target on it showing aStrana plan
/// metres across centred on (x, y), its pen black: for the drawings that are
/// timed and then looked at.
struct tCernaNaBilem {
    QImage img{320, 240, QImage::Format_ARGB32_Premultiplied};
    tPlatno kde;
    tCernaNaBilem(double x, double y, double aStrana) {
        PripravPlatnoNaObrazek(kde, img, x, y, img.width() / aStrana);
        kde.UniCanvas->XXPen.SetColor(0x000000);
    }
    /// The pixels of the middle row and column darker than mid grey.
    int TmavychNaKrizi() const {
        int n = 0;
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, img.height() / 2)) < 128;
        for (int y = 0; y < img.height(); ++y) n += qGray(img.pixel(img.width() / 2, y)) < 128;
        return n;
    }
};
