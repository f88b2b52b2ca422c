#pragma once
// Helpers of the tests that draw through the painter canvas into images and
// onto PDF pages and look at the result.
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

class tPlatno;
class QPaintDevice;

/// Prepares the target for the painter canvas on the device with px device
/// pixels a plan metre, the plan's origin at the bottom-left corner and the
/// limits of the rectangle.
void PripravNaZarizeni(tPlatno& k, QPaintDevice* d, const QRect& r, double px);

/// The size of the first page of a PDF file in points as pdfinfo reports it;
/// an empty size when it cannot be read.
QSizeF PdfPageSizePts(const QString& pdf);

/// The first page of a PDF file rendered by pdftoppm at the resolution; a
/// null image when that fails.
QImage RenderPdfPage(const QString& pdf, int dpi);
