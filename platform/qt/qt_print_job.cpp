#include "platform/qt/qt_print_job.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>

namespace {

/// The printer a message names; without one the system has no printer at all.
QString ChybaTiskarny(const QPrinter& aTiskarna, const char* aZprava) {
    if (aTiskarna.printerName().isEmpty() && aTiskarna.outputFileName().isEmpty())
        return QString::fromUtf8(
            "V systému není nastavená žádná tiskárna. Přidejte tiskárnu v nastavení systému, "
            "nebo sestavu uložte do souboru PDF.");
    const QString zprava = QString::fromUtf8(aZprava);
    if (!zprava.contains(QStringLiteral("%1"))) return zprava;
    return zprava.arg(aTiskarna.printerName().isEmpty() ? aTiskarna.outputFileName() : aTiskarna.printerName());
}

}  // namespace

tQtTiskovaUloha::tQtTiskovaUloha(QPrinter& aTiskarna) : fTiskarna(aTiskarna) {}

tQtTiskovaUloha::~tQtTiskovaUloha() {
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
    fTiskarna.setFullPage(true);
    fTiskarna.setResolution(aDpi);
    const QPageLayout::Orientation o = aSirkaMm > aVyskaMm ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageSize velikost(QSizeF(std::min(aSirkaMm, aVyskaMm), std::max(aSirkaMm, aVyskaMm)), QPageSize::Millimeter,
                       QString(), QPageSize::FuzzyMatch);
    fTiskarna.setPageOrientation(o);
    fTiskarna.setPageSize(velikost);
    if (!fMalir.begin(&fTiskarna)) {
        fChyba = ChybaTiskarny(fTiskarna, "Tiskárna \"%1\" odmítla tiskovou úlohu.");
        return nullptr;
    }
    return &fMalir;
}

bool tQtTiskovaUloha::DalsiStranka() {
    if (fTiskarna.newPage() && fMalir.isActive()) return true;
    fChyba = ChybaTiskarny(fTiskarna, "Tiskárna \"%1\" nepřijala další stránku.");
    return false;
}

bool tQtTiskovaUloha::DokonciUlohu() {
    if (fMalir.isActive() && fMalir.end() && fTiskarna.printerState() != QPrinter::Error) return true;
    fChyba = ChybaTiskarny(fTiskarna, "Tiskárna \"%1\" úlohu nedokončila.");
    return false;
}

void tQtTiskovaUloha::ZrusUlohu() {
    fTiskarna.abort();
    if (fMalir.isActive()) fMalir.end();
    // A printer that writes a file has no job to take back: the writer ends
    // the file whatever abort said, so the part of the sheet goes with it.
    if (!fTiskarna.outputFileName().isEmpty()) QFile::remove(fTiskarna.outputFileName());
}
