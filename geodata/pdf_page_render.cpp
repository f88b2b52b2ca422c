/*
 * Turns a PDF page into a 24-bit image and encodes images as JPEG or PNG bytes. PdfPageToBitmap
 * settles the pixel size, checks it, and only then draws; PdfPageToJpeg and PdfPageToPng pass its
 * result to the shared encoder. Failure travels as a null image or empty bytes, with the reason in
 * aChyba. A caller wanting both encodings can draw once, call the two encoders and let
 * MensiZJpgAPng pick.
 */
#include "geodata/pdf_page_render.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLocale>
#include <cmath>

#include "core/raster_memory_limit.h"
#include "platform/pdf_document.h"

namespace {

/// What drawing a page takes at once: the library's 32-bit raster and the
/// 24-bit copy made from it.
constexpr int kBajtuNaPixelPriKresleni = 4 + 3;

QByteArray Zakoduj(const QImage& aObrazek, int aDpi, const char* aFormat, int aKvalita) {
    if (aObrazek.isNull()) return {};
    QImage obr = aObrazek;
    // The picture stores dots per metre: 300 dpi gives 300 / 0.0254 = 11811. With aDpi 0, as for a
    // picture of given pixel size, the density stays as it came. The change is made on a copy, so
    // the caller's image keeps its own.
    if (aDpi > 0) {
        const int naMetr = int(std::lround(aDpi / 0.0254));
        obr.setDotsPerMeterX(naMetr);
        obr.setDotsPerMeterY(naMetr);
    }
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, aFormat);
    w.setQuality(aKvalita);
    // The buffer may already hold part of a picture when the writer fails, so the bytes are
    // dropped and empty stands for failure.
    if (!w.write(obr)) return {};
    return data;
}

}  // namespace

int RozliseniImportuPdf(const QString& aText) {
    bool ok = false;
    const int dpi = aText.trimmed().toInt(&ok);
    // Text such as "", "150.5" or a number too large for int gives 300, whereas a readable number
    // out of range is clamped: "20" gives 50 and "20000" gives 10000.
    if (!ok) return 300;
    return std::clamp(dpi, kNejmensiDpiPdf, kNejvetsiDpiPdf);
}

// A point is 1/72 inch, so a page of 595 x 842 points at 300 dpi becomes 2479 x 3508 pixels. The
// results are 64-bit so that a huge page reaches the caller's checks with its real size.
void RozmerStrankyPx(double aSirkaPt, double aVyskaPt, int aDpi, int64_t& aSirkaPx, int64_t& aVyskaPx) {
    aSirkaPx = std::llround(aSirkaPt / 72.0 * aDpi);
    aVyskaPx = std::llround(aVyskaPt / 72.0 * aDpi);
}

QImage PdfPageToBitmap(const tPdfDokument& aPdf, int aStrana, int aDpi, int aSirka, int aVyska, bool aPoznamky,
                       QString& aChyba) {
    aChyba.clear();
    int64_t w = aSirka, h = aVyska;
    // A resolution above 0 takes precedence and the given pixel size is then ignored. Messages
    // count pages from 1, hence aStrana + 1.
    if (aDpi > 0) {
        double sPt = 0, vPt = 0;
        if (!aPdf.VelikostStranky(aStrana, sPt, vPt)) {
            aChyba = QString::fromUtf8("Stránka %1 v dokumentu PDF není.").arg(aStrana + 1);
            return {};
        }
        RozmerStrankyPx(sPt, vPt, aDpi, w, h);
    }
    if (w <= 0 || h <= 0) {
        aChyba = QString::fromUtf8("Stránku %1 nelze vykreslit: má nulový rozměr.").arg(aStrana + 1);
        return {};
    }
    // Counts the raster and its 24-bit copy together, as both exist during the conversion at the
    // end: 2479 x 3508 pixels at 7 bytes are about 60.9 MB. This has to precede the drawing, which
    // allocates the raster.
    if (!OverPametRastru(w, h, kBajtuNaPixelPriKresleni, aChyba)) return {};
    // The raster library counts pixels in int.
    if (w > 1 << 30 || h > 1 << 30) {
        aChyba = QString::fromUtf8("Stránku %1 nelze vykreslit v tak velkém rozměru.").arg(aStrana + 1);
        return {};
    }
    // The drawing itself may take besides its raster what one raster may take.
    const int64_t mez = NejvetsiPametRastru();
    bool presazena = false;
    QImage obr = aPdf.VykresliStranku(aStrana, int(w), int(h), aPoznamky, mez, &presazena);
    // Tested before the null image so that the user learns the memory limit was the cause, not
    // just that drawing failed.
    if (presazena) {
        aChyba = QString::fromUtf8(
                     "Stránku %1 dokumentu PDF nelze vykreslit: její kreslení potřebuje více než %2 MB "
                     "paměti, které jsou k dispozici. Dokument je nejspíš poškozený.")
                     .arg(aStrana + 1)
                     .arg(QLocale().toString(double(mez) / 1e6, 'f', 1));
        return {};
    }
    if (obr.isNull()) {
        aChyba = QString::fromUtf8("Stránku %1 dokumentu PDF se nepodařilo vykreslit.").arg(aStrana + 1);
        return {};
    }
    return obr.convertToFormat(QImage::Format_RGB888);
}

QByteArray ZakodujJpeg(const QImage& aObrazek, int aDpi) { return Zakoduj(aObrazek, aDpi, "JPEG", 80); }
// Quality 0 is the writer's strongest compression (level 9).
QByteArray ZakodujPng(const QImage& aObrazek, int aDpi) { return Zakoduj(aObrazek, aDpi, "PNG", 0); }

// A null image encodes to empty bytes, so a failed drawing needs no early return. The encoder's
// message is set only when there was an image, which keeps the more exact message of the drawing.
QByteArray PdfPageToJpeg(const tPdfDokument& aPdf, int aStrana, int aDpi, int aSirka, int aVyska, bool aPoznamky,
                         QString& aChyba) {
    const QImage obr = PdfPageToBitmap(aPdf, aStrana, aDpi, aSirka, aVyska, aPoznamky, aChyba);
    QByteArray data = ZakodujJpeg(obr, aDpi);
    if (!obr.isNull() && data.isEmpty()) aChyba = QString::fromUtf8("Obrázek stránky nelze uložit ve formátu JPG.");
    return data;
}

QByteArray PdfPageToPng(const tPdfDokument& aPdf, int aStrana, int aDpi, int aSirka, int aVyska, bool aPoznamky,
                        QString& aChyba) {
    const QImage obr = PdfPageToBitmap(aPdf, aStrana, aDpi, aSirka, aVyska, aPoznamky, aChyba);
    QByteArray data = ZakodujPng(obr, aDpi);
    if (!obr.isNull() && data.isEmpty()) aChyba = QString::fromUtf8("Obrázek stránky nelze uložit ve formátu PNG.");
    return data;
}

// Returns a reference to one of the arguments, so both must outlive its use. An empty encoding
// loses to the other one; at equal sizes the JPEG is taken.
const QByteArray& MensiZJpgAPng(const QByteArray& aJpeg, const QByteArray& aPng) {
    if (aPng.isEmpty()) return aJpeg;
    if (aJpeg.isEmpty()) return aPng;
    return aPng.size() < aJpeg.size() ? aPng : aJpeg;
}
