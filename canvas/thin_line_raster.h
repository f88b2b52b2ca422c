#pragma once
// Thin solid anti-aliased lines written straight into the scan lines of a
// 32-bit picture. The painter's raster engine spends most of a hedge's
// redraw on its own overhead for each of the many short segments of the
// band outlines; here a segment costs little more than its pixels. The
// coverage is that of the painter's lines of a pen of one pixel (the ends
// taken in 1/64 pixel, the coverage along the line by the part of each
// pixel column or row it spans, across it split between the two pixels
// nearest the line at the column's or row's centre), laid over the picture
// with SourceOver, so that a picture drawn either way looks the same and
// the joints of separate segments are as dark as they were.
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRect>
#include <vector>

/// Where lines of a painter can be written straight into its picture.
struct tCilTenkychCar {
    QImage* Obraz = nullptr;
    QRect Orez;          ///< the pixels that may change (within the picture)
    QRgb Barva = 0;      ///< the pen's colour, premultiplied
    bool Konce = false;  ///< caps (square or round) half a pixel beyond the ends
};

/// Whether the lines the painter would draw now with its pen can go
/// straight into its picture: an active raster painter on a picture of 32
/// bits (premultiplied ARGB or RGB) of ratio 1, anti-aliased, SourceOver,
/// opacity 1, no transform, a solid pen of one pixel (or cosmetic) of a
/// plain colour, and no clip other than the rectangle given (the caller
/// knows the painter's clip is that rectangle, or that it has none when
/// aOrez is null). False: the painter draws them.
bool CilTenkychCar(QPainter& p, const QRect* aOrez, tCilTenkychCar& aCil);

/// Writes the lines into the picture (the coverage of the painter's lines
/// of a pen of one pixel, each line on its own); pixels outside the clip
/// stay as they were. A line with an end beyond the picture, which the
/// painter cuts at its edge first, goes to aMalirovi instead.
void KresliTenkeCary(const tCilTenkychCar& aCil, const QLineF* aCary, int aPocet, std::vector<QLineF>& aMalirovi);

/// The lines with the painter's pen: written straight into its picture
/// where CilTenkychCar allows, the rest drawn by the painter (aPomocne:
/// scratch for those).
void KresliCaryNa(QPainter& p, const QRect* aOrez, const QLineF* aCary, int aPocet, std::vector<QLineF>& aPomocne);
