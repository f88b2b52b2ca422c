#pragma once
// Small PDF files written by the tests themselves: pages of given sizes in
// points, each with a coloured area and its page number, drawn through
// QPdfWriter.
#include <QColor>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>
#include <vector>

/// Writes the pages (sizes in points) into aSoubor; false when it cannot.
inline bool ZapisTestovaciPdf(const QString& aSoubor, const std::vector<QSizeF>& aStranky) {
    if (aStranky.empty()) return false;
    QPdfWriter pdf(aSoubor);
    pdf.setResolution(72);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    auto velikost = [](QSizeF s) { return QPageSize(s, QPageSize::Point, QString(), QPageSize::ExactMatch); };
    pdf.setPageSize(velikost(aStranky.front()));
    QPainter p;
    for (size_t i = 0; i < aStranky.size(); ++i) {
        if (i == 0) {
            if (!p.begin(&pdf)) return false;
        } else {
            pdf.setPageSize(velikost(aStranky[i]));
            if (!pdf.newPage()) return false;
        }
        const QSizeF s = aStranky[i];
        p.fillRect(QRectF(s.width() * 0.1, s.height() * 0.1, s.width() * 0.5, s.height() * 0.3), QColor(46, 125, 50));
        p.setBrush(QColor(200, 80, 40));
        p.drawEllipse(QRectF(s.width() * 0.55, s.height() * 0.55, s.width() * 0.3, s.width() * 0.3));
        QFont f = p.font();
        f.setPointSizeF(24);
        p.setFont(f);
        p.drawText(QPointF(s.width() * 0.1, s.height() * 0.08), QStringLiteral("Strana %1").arg(i + 1));
    }
    return p.end();
}

inline const QSizeF kA4Body(595, 842);
inline const QSizeF kA3Body(842, 1191);
