#pragma once
// Helpers of the tests that draw through the painter canvas into images and
// onto PDF pages and look at the result.
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

/// The size of the first page of a PDF file in points as pdfinfo reports it;
/// an empty size when it cannot be read.
QSizeF PdfPageSizePts(const QString& pdf);

/// The first page of a PDF file rendered by pdftoppm at the resolution; a
/// null image when that fails.
QImage RenderPdfPage(const QString& pdf, int dpi);
