/*
 * Paints the small pictures of the WMS windows at run time with QPainter, so no image files are
 * loaded. The two public functions turn a number into a colour and a sign or text, and a helper
 * paints that as one shape on a transparent 16 by 16 canvas. Nothing is cached: a call with a
 * known number paints a new pixmap, and QPixmap needs a running QGuiApplication.
 */
#include "geodata/ui/wms_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap Platno(int s = 16) {
    QPixmap p(s, s);
    // A new QPixmap has undefined content; without this fill the area around the shape would not
    // be transparent.
    p.fill(Qt::transparent);
    return p;
}

QPixmap Kolecko(const QColor& barva, const QString& znak) {
    QPixmap p = Platno();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(barva.darker(140));
    g.setBrush(barva);
    // The outline is centred on this edge, so the half pixels make it cover whole ones: 1.5 + 13 =
    // 14.5, which is pixels 1 to 14.
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(10);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, znak);
    return p;
}

QPixmap Sipka(bool nahoru) {
    QPixmap p = Platno();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 110, 200));
    QPainterPath t;
    // The y axis points down, so the tip at y = 2 is the top. The other polygon is the same one
    // mirrored by 16 - y.
    if (nahoru) t.addPolygon(QPolygonF{{8, 2}, {14, 9}, {10, 9}, {10, 14}, {6, 14}, {6, 9}, {2, 9}});
    else t.addPolygon(QPolygonF{{8, 14}, {14, 7}, {10, 7}, {10, 2}, {6, 2}, {6, 7}, {2, 7}});
    g.drawPath(t);
    return p;
}

QPixmap Vrstva(const QColor& barva, bool slozka) {
    QPixmap p = Platno();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(barva.darker(150));
    g.setBrush(barva);
    if (slozka) {
        g.drawRect(QRectF(1.5, 4.5, 13, 9));
        g.drawRect(QRectF(1.5, 2.5, 6, 2));
    } else {
        // Painted from the lowest sheet (i = 2, y from 8 to 14) to the highest (i = 0, y from 2 to
        // 8), so that the upper sheets cover the lower ones.
        for (int i = 2; i >= 0; --i) g.drawPolygon(QPolygonF{{8, 2.0 + 3 * i}, {15, 5.0 + 3 * i}, {8, 8.0 + 3 * i}, {1, 5.0 + 3 * i}});
    }
    return p;
}

QPixmap Stitek(const QColor& pozadi, const QString& text) {
    QPixmap p = Platno();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(pozadi);
    g.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    g.setPen(Qt::white);
    QFont f = g.font();
    // Three letters such as OSM fit the label only in the smaller font.
    f.setPixelSize(text.size() > 2 ? 6 : 8);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
    return p;
}

}  // namespace

QPixmap ObrazekWms(int aIndex) {
    switch (aIndex) {
        case 93: return Kolecko(QColor(40, 160, 60), QStringLiteral("✓"));
        case 46: return Kolecko(QColor(200, 40, 40), QStringLiteral("✕"));
        case 22: return Kolecko(QColor(150, 150, 150), QStringLiteral("?"));
        case 103: return Kolecko(QColor(230, 140, 20), QStringLiteral("‖"));
        case 104: return Kolecko(QColor(40, 120, 200), QStringLiteral("▶"));
        // With an empty sign only the plain disc is drawn.
        case 107: return Kolecko(QColor(40, 160, 60), QString());
        case 108: return Kolecko(QColor(190, 190, 190), QString());
        case 95: return Vrstva(QColor(170, 170, 170), false);
        case 96: return Vrstva(QColor(230, 190, 80), true);
        case 98: return Vrstva(QColor(70, 150, 90), false);
        case 99: return Sipka(true);
        case 100: return Sipka(false);
        // An unknown number gives a null pixmap, whereas IkonaWmsServeru falls back to a grey
        // label.
        default: return {};
    }
}

QPixmap IkonaWmsServeru(int aIndex) {
    switch (aIndex) {
        case 0: return Stitek(QColor(0, 83, 155), QStringLiteral("CZ"));
        case 6: return Stitek(QColor(126, 188, 111), QStringLiteral("OSM"));
        case 7: return Stitek(QColor(11, 78, 162), QStringLiteral("SK"));
        case 8: return Stitek(QColor(140, 90, 40), QStringLiteral("GS"));
        default: return Stitek(QColor(110, 110, 110), QStringLiteral("W"));
    }
}
