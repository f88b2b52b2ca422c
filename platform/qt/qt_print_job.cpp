/*
 * Runs one print job through a single painter, on the printer itself or, for PDF output to a named
 * file, on a PDF writer that fills a memory buffer. ZacniUlohu chooses the device, DalsiStranka
 * moves it to the next page, and DokonciUlohu ends the painter and, for a PDF, saves the buffer
 * through UlozSoubor. ZrusUlohu discards the job instead. A failing step leaves its message in
 * fChyba, which the next ZacniUlohu clears.
 */
#include "platform/qt/qt_print_job.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <utility>

#include "platform/error_causes.h"

namespace {

/// The printer a message names; without one the system has no printer at all.
QString ChybaTiskarny(const QPrinter& aTiskarna, const char* aZprava) {
    if (aTiskarna.printerName().isEmpty() && aTiskarna.outputFileName().isEmpty())
        return QString::fromUtf8(
            "V systému není nastavená žádná tiskárna. Přidejte tiskárnu v nastavení systému, "
            "nebo sestavu uložte do souboru PDF.");
    const QString zprava = QString::fromUtf8(aZprava);
    // arg() on a text without %1 would only log a warning.
    if (!zprava.contains(QStringLiteral("%1"))) return zprava;
    return zprava.arg(aTiskarna.printerName().isEmpty() ? aTiskarna.outputFileName() : aTiskarna.printerName());
}

QString ChybaUlozeni(const QFileDevice& aSoubor, const QString& aPricina) {
    return QString::fromUtf8("Soubor \"%1\" nelze uložit: %2.")
        .arg(QDir::toNativeSeparators(aSoubor.fileName()), aPricina);
}

}  // namespace

tQtTiskovaUloha::tQtTiskovaUloha(QPrinter& aTiskarna) : fTiskarna(aTiskarna) {}

tQtTiskovaUloha::~tQtTiskovaUloha() {
    // The painter must end while its device still exists: fPdf is declared after fMalir and so is
    // destroyed before it.
    if (fMalir.isActive()) fMalir.end();
}

tPopisTiskarny PopisTiskarny(const QPrinter& t) {
    tPopisTiskarny p;
    const int dpi = t.resolution();
    p.DpiX = p.DpiY = dpi;
    const QPageLayout l = t.pageLayout();
    const QRect papir = l.fullRectPixels(dpi);
    const QRect tisk = l.paintRectPixels(dpi);
    p.StrSirkaPx = papir.width();
    p.StrVyskaPx = papir.height();
    p.PotisknutelnaSirkaPx = tisk.width();
    p.PotisknutelnaVyskaPx = tisk.height();
    // The offsets run from the paper's corner to the printable area, so a paper edge at 0 and a
    // printable edge at 50 give 50.
    p.xOffsetPx = tisk.left() - papir.left();
    p.yOffsetPx = tisk.top() - papir.top();
    p.BitsPerPixel = t.colorMode() == QPrinter::Color ? 24 : 8;
    return p;
}

tPopisTiskarny tQtTiskovaUloha::Popis() const { return PopisTiskarny(fTiskarna); }

QPainter* tQtTiskovaUloha::ZacniUlohu(const QString& aNazev, double aSirkaMm, double aVyskaMm, int32_t aDpi) {
    fChyba.clear();
    if (!fTiskarna.isValid()) {
        fChyba = ChybaTiskarny(fTiskarna, "Tiskárna není k dispozici.");
        return nullptr;
    }
    fTiskarna.setDocName(aNazev);
    // Puts the origin at the paper's corner instead of the printable area's.
    fTiskarna.setFullPage(true);
    fTiskarna.setResolution(aDpi);
    // The size is given with the short side first and the orientation turns it: 297 x 210 mm
    // becomes a 210 x 297 page in Landscape. A square sheet counts as Portrait.
    const QPageLayout::Orientation o = aSirkaMm > aVyskaMm ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageSize velikost(QSizeF(std::min(aSirkaMm, aVyskaMm), std::max(aSirkaMm, aVyskaMm)), QPageSize::Millimeter,
                       QString(), QPageSize::FuzzyMatch);
    fTiskarna.setPageOrientation(o);
    fTiskarna.setPageSize(velikost);
    QPaintDevice* zarizeni = &fTiskarna;
    fPdfVPameti = false;
    // Drawing into memory leaves an existing file of that name untouched until the finished job is
    // saved.
    if (fTiskarna.outputFormat() == QPrinter::PdfFormat && !fTiskarna.outputFileName().isEmpty()) {
        // An old writer still refers to the old buffer, so it goes before the data and the buffer
        // are replaced.
        fPdf.reset();
        fData.clear();
        fPdfVPameti = true;
        fBuffer = std::make_unique<QBuffer>(&fData);
        fBuffer->open(QIODevice::WriteOnly);
        fPdf = std::make_unique<QPdfWriter>(fBuffer.get());
        fPdf->setTitle(aNazev);
        fPdf->setCreator(fTiskarna.creator());
        fPdf->setResolution(aDpi);
        fPdf->setPageOrientation(o);
        fPdf->setPageSize(velikost);
        fPdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        zarizeni = fPdf.get();
    }
    if (!fMalir.begin(zarizeni)) {
        fChyba = ChybaTiskarny(fTiskarna, "Tiskárna \"%1\" odmítla tiskovou úlohu.");
        return nullptr;
    }
    return &fMalir;
}

bool tQtTiskovaUloha::DalsiStranka() {
    if ((fPdf ? fPdf->newPage() : fTiskarna.newPage()) && fMalir.isActive()) return true;
    fChyba = ChybaTiskarny(fTiskarna, "Tiskárna \"%1\" nepřijala další stránku.");
    return false;
}

bool tQtTiskovaUloha::DokonciUlohu() {
    // end() completes the document, so it must come before the state check and the saving. The
    // printer's state matters only when the printer was the device; in the PDF case UlozSoubor
    // reports the errors.
    const bool hotovo = fMalir.isActive() && fMalir.end() && (fPdf || fTiskarna.printerState() != QPrinter::Error);
    if (hotovo && (!fPdf || UlozSoubor())) return true;
    // Keeps a more exact message, such as the cause UlozSoubor has just stored.
    if (fChyba.isEmpty()) fChyba = ChybaTiskarny(fTiskarna, "Tiskárna \"%1\" úlohu nedokončila.");
    return false;
}

bool tQtTiskovaUloha::UlozSoubor() {
    // The writer points to the buffer and the buffer to fData, so they are released in that order
    // before the bytes are taken out.
    fPdf.reset();
    fBuffer.reset();
    const QByteArray data = std::exchange(fData, QByteArray());
    // QSaveFile writes to a temporary file and renames it at commit(); leaving before that
    // discards it and keeps the old file.
    QSaveFile f(fTiskarna.outputFileName());
    if (!f.open(QIODevice::WriteOnly)) {
        fChyba = ChybaUlozeni(f, PricinaChybySouboru(f));
        return false;
    }
    // Cleared so that a number left by an earlier call is not taken for the cause of this write.
    errno = 0;
    if (f.write(data) != data.size() || !f.flush()) {
        // the file keeps no error of a short write, the system's number tells it
        const int cislo = errno;
        fChyba = ChybaUlozeni(
            f, f.error() == QFileDevice::NoError && cislo != 0 ? PricinaSystemoveChyby(cislo) : PricinaChybySouboru(f));
        return false;
    }
    if (f.commit()) return true;
    fChyba = ChybaUlozeni(f, PricinaChybySouboru(f));
    return false;
}

void tQtTiskovaUloha::ZrusUlohu() {
    // Tests the flag and not fPdf, which UlozSoubor has already reset: cancelling after a failed
    // save must not reach the removal below and delete the older file.
    if (fPdfVPameti) {
        // the pages were only in memory: the file of that name stays as it was
        if (fMalir.isActive()) fMalir.end();
        fPdf.reset();
        fBuffer.reset();
        fData.clear();
        return;
    }
    // Aborted before the painter ends, since end() would otherwise complete the job.
    fTiskarna.abort();
    if (fMalir.isActive()) fMalir.end();
    // A printer that writes a file has no job to take back: the writer ends
    // the file whatever abort said, so the part of the sheet goes with it.
    if (!fTiskarna.outputFileName().isEmpty()) QFile::remove(fTiskarna.outputFileName());
}
