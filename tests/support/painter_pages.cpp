/*
 * Runs the command-line tools pdfinfo and pdftoppm and reads back the printed text or the written
 * picture; a failed start or a timeout gives an empty result.
 */
#include "support/painter_pages.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

QSizeF PdfPageSizePts(const QString& pdf) {
    QProcess info;
    info.start("pdfinfo", {pdf});
    if (!info.waitForFinished(30000)) return {};
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // "Page size: 595 x 842 pts" gives 595 by 842.
    const QRegularExpressionMatch m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(out);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QImage RenderPdfPage(const QString& pdf, int dpi) {
    const QString base = pdf + QStringLiteral(".page");
    QProcess render;
    // With -singlefile no page number joins the name: a.pdf becomes a.pdf.page.png.
    render.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", "-f", "1", "-l", "1", pdf, base});
    if (!render.waitForFinished(60000)) return {};
    return QImage(base + QStringLiteral(".png"));
}
