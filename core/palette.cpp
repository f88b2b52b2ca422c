/*
 * Searches the fixed palette for the entry closest to a colour and draws the small checker bitmap,
 * which is kept in a function static and shared by later callers.
 */
#include "core/palette.h"

#include <QPainter>

uint8_t NearestPaletteIndex(TColor c) {
    const TColor rgb = ColorToRGB(c);
    const int r = RedOf(rgb), g = GreenOf(rgb), b = BlueOf(rgb);
    int best = 0;
    // The largest distance is 3 * 255 * 255 = 195075, so entry 0 replaces this start value.
    int bestDistance = 0x7FFFFFFF;
    for (int i = 0; i < 256; ++i) {
        const int dr = RedOf(Paleta[i]) - r, dg = GreenOf(Paleta[i]) - g, db = BlueOf(Paleta[i]) - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return uint8_t(best);
}

QImage CreateCheckerBitmap() {
    QImage image(8, 8, QImage::Format_RGB888);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    const QColor grey(0xCC, 0xCC, 0xCC);
    painter.fillRect(0, 0, 4, 4, grey);
    painter.fillRect(4, 4, 4, 4, grey);
    return image;
}

const QImage& CheckerBitmap() {
    static const QImage bitmap = CreateCheckerBitmap();
    return bitmap;
}
