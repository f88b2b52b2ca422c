#include "support/painter_pages.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "canvas/drawing_target.h"

void PripravNaZarizeni(tPlatno& k, QPaintDevice* d, const QRect& r, double px) {
    k.PripravProPainter(d, r, true, false);
    k.fKX = px;
    k.fKY = -px;
    k.TransPrjXy(0, r.height(), k.LimX1, k.LimY1);
    k.TransPrjXy(r.width(), 0, k.LimX2, k.LimY2);
    k.BezierNLQ1 = k.TransPrj(1) * k.TransPrj(1);
    k.BezierNLQ0 = k.TransPrj(3) * k.TransPrj(3);
}

QSizeF PdfPageSizePts(const QString& pdf) {
    QProcess info;
    info.start("pdfinfo", {pdf});
    if (!info.waitForFinished(30000)) return {};
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(out);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QImage RenderPdfPage(const QString& pdf, int dpi) {
    const QString base = pdf + QStringLiteral(".page");
    QProcess render;
    render.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", "-f", "1", "-l", "1", pdf, base});
    if (!render.waitForFinished(60000)) return {};
    return QImage(base + QStringLiteral(".png"));
}
