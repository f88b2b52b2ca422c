#pragma once
// A page of a PDF document as a picture of the plan: the raster made at a
// resolution (or at a given pixel size for the preview), encoded as JPEG or
// PNG with the resolution stored in the picture, and the page's own size.
// Every raster is checked against the memory before it is made.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

class tPdfDokument;

/// The lowest and highest resolution a page is imported at.
inline constexpr int kNejmensiDpiPdf = 50, kNejvetsiDpiPdf = 10000;

/// The resolution typed in the dialog: 300 when it is not a whole number,
/// clamped to 50 .. 10000.
int RozliseniImportuPdf(const QString& aText);

/// The pixel size of a page of aSirkaPt x aVyskaPt points at aDpi.
void RozmerStrankyPx(double aSirkaPt, double aVyskaPt, int aDpi, int64_t& aSirkaPx, int64_t& aVyskaPx);

/// Page aStrana (0-based) as a 24-bit picture: at aDpi when it is above 0
/// (the page's own size at that resolution), else at aSirka x aVyska pixels;
/// white background, annotations when aPoznamky. A null image with the
/// message when the page cannot be drawn or the raster would not fit in the
/// memory.
QImage PdfPageToBitmap(const tPdfDokument& aPdf, int aStrana, int aDpi, int aSirka, int aVyska, bool aPoznamky,
                       QString& aChyba);
/// The same picture as JPEG (quality 80) or PNG (compression 9), with the
/// density aDpi stored; empty with the message on failure.
QByteArray PdfPageToJpeg(const tPdfDokument& aPdf, int aStrana, int aDpi, int aSirka, int aVyska, bool aPoznamky,
                         QString& aChyba);
QByteArray PdfPageToPng(const tPdfDokument& aPdf, int aStrana, int aDpi, int aSirka, int aVyska, bool aPoznamky,
                        QString& aChyba);

/// The encodings of an already drawn picture.
QByteArray ZakodujJpeg(const QImage& aObrazek, int aDpi);
QByteArray ZakodujPng(const QImage& aObrazek, int aDpi);
/// The automatic choice: the PNG only when it is strictly smaller.
const QByteArray& MensiZJpgAPng(const QByteArray& aJpeg, const QByteArray& aPng);
