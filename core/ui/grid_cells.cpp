/*
 * Draws table cells with the painter as the carrier of their state. PrepareGridCellColors must run
 * first: it leaves the background in the brush, the text colour in the pen and the grid's font
 * set, and the drawing functions then fill with that brush and write with that pen. Images are
 * looked up through ImageAt, so a missing list or a bad index leaves the image out.
 */
#include "core/ui/grid_cells.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "core/colour_conversions.h"

namespace {

// The pointer leads into the caller's list and holds only while that list is unchanged; null
// stands for no list, a negative index or one past the end.
const QPixmap* ImageAt(const QList<QPixmap>* images, int index) {
    if (!images || index < 0 || index >= images->size()) return nullptr;
    return &(*images)[index];
}

/// The rectangle of an image of the pixmap's logical size centred in box.
QRect CentredIn(const QRect& box, const QPixmap& image) {
    // The logical size keeps high-resolution images at their intended size: 32 pixels at ratio 2
    // take 16. An image larger than the box overhangs it on both sides.
    const QSize size = image.deviceIndependentSize().toSize();
    return QRect(box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2,
                 size.width(), size.height());
}

/// Black or white, whichever reads on the background.
QColor Contrasting(const QColor& background) {
    const QColor rgb = background.toRgb();
    // TColor keeps red in the lowest byte, so (255, 128, 0) packs to 0x0080FF; the result is
    // unpacked in the same order.
    const TColor c = ContrastingTextColor(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
    return QColor(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF);
}

}  // namespace

void PrepareGridCellColors(QPainter& painter, const QWidget* grid, tGridCellState state) {
    // Without a grid the default palette serves and the painter keeps its font.
    const QPalette palette = grid ? grid->palette() : QPalette();
    if (grid) painter.setFont(grid->font());
    QColor background, text;
    switch (state) {
    case tGridCellState::Selected:
    case tGridCellState::Hot:
        background = palette.color(QPalette::Highlight);
        text = palette.color(QPalette::HighlightedText);
        break;
    case tGridCellState::Fixed:
        background = palette.color(QPalette::Button);
        text = Contrasting(background);
        break;
    case tGridCellState::Normal:
        background = palette.color(QPalette::Base);
        text = palette.color(QPalette::Text);
        break;
    }
    painter.setBrush(QBrush(background, Qt::SolidPattern));
    painter.setPen(text);
}

void DrawCellImage(QPainter& painter, const QRect& rect, const QList<QPixmap>* images, int index, bool draw,
                   int xShift) {
    // The fill precedes the draw and index checks, so the old content is erased even when no image
    // follows.
    if (xShift == -99999) {
        painter.fillRect(rect, painter.brush());
        xShift = 0;
    }
    const QPixmap* image = ImageAt(images, index);
    if (!draw || !image) return;
    painter.drawPixmap(CentredIn(rect, *image).translated(xShift, 0), *image);
}

QImage TintBitmapSilhouette(const QImage& image, const QColor& tint) {
    // ARGB32 stores one QRgb per pixel, which the scan line cast below relies on. A null image
    // leaves before its corner pixel is read.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull()) return result;
    const QRgb background = result.pixel(0, result.height() - 1);
    const QRgb fill = tint.toRgb().rgb() | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        // The comparison includes alpha: with an opaque white corner, a half-transparent white
        // pixel is not background and becomes fully opaque tint.
        for (int x = 0; x < result.width(); ++x)
            line[x] = (line[x] == background || qAlpha(line[x]) == 0) ? 0u : fill;
    }
    return result;
}

void DrawCellImageAndText(QPainter& painter, const QRect& rect, const QList<QPixmap>* images, int index,
                          const QString& text, int margin, std::optional<QColor> tint) {
    painter.fillRect(rect, painter.brush());
    // With margin 4 and a row 20 high the box is 24 wide and the text starts 28 right of the
    // cell's edge, image or not, so texts line up down a column.
    const QRect box(rect.left(), rect.top(), margin + rect.height(), rect.height());
    if (const QPixmap* image = ImageAt(images, index)) {
        const QRect target = CentredIn(box, *image);
        if (tint)
            painter.drawImage(target, TintBitmapSilhouette(image->toImage(), *tint));
        else
            painter.drawPixmap(target, *image);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const int top = rect.top() + (rect.height() - metrics.height()) / 2;
    painter.drawText(QPoint(box.left() + box.width() + margin, top + metrics.ascent()), text);
}

void DrawCellYesNo(QPainter& painter, const QRect& rect, const QList<QPixmap>* images, int yesIndex, int noIndex,
                   bool value, int margin) {
    DrawCellImageAndText(painter, rect, images, value ? yesIndex : noIndex,
                         value ? QStringLiteral("Ano") : QStringLiteral("Ne"), margin);
}

void DrawColorSampleCell(QPainter& painter, const QRect& rect, const QColor& color, bool draw) {
    const QBrush brush = painter.brush();
    const QPen pen = painter.pen();
    painter.fillRect(rect, brush);
    if (draw) {
        // A cell of 60 x 20 gives side 16, placed 22 from the left and 2 from the top.
        const int side = std::min(rect.width(), rect.height()) * 4 / 5;
        const QRect square(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2, side,
                           side);
        painter.fillRect(square, color);
        painter.setPen(Contrasting(brush.color()));
        painter.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen reaches a pixel beyond the rectangle's width and height;
        // the adjustment keeps the outline on the square.
        painter.drawRect(square.adjusted(0, 0, -1, -1));
    }
    painter.setBrush(brush);
    painter.setPen(pen);
}

void DrawCellTextAligned(QPainter& painter, const QRect& rect, int alignment, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    // Negative when the font is taller than the row, hence the lower limits wherever it is used.
    const int gap = (rect.height() - metrics.height()) / 2;
    const int top = rect.top() + std::max(gap, 0);
    const int width = metrics.horizontalAdvance(text);
    const int left = rect.left();
    const int right = rect.left() + rect.width();
    int x = left;
    switch (alignment) {
    case 0: x = left + std::max(gap, 2); break;
    // In a cell 50 wide with gap 3, a text of 30 starts at left + 17; one of 60 starts at left + 2
    // and is cut on the right.
    case 1: x = std::max(right - width - std::max(gap, 1), left + 2); break;
    case 2: x = std::max(left + (rect.width() - width) / 2, left + 2); break;
    default: break;
    }
    painter.save();
    // Intersecting keeps the clip the painter already has, so text cannot spill outside the area
    // being repainted.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(QPoint(x, top + metrics.ascent()), text);
    painter.restore();
}

int SirkaCislaVBunce(const QWidget& grid, const QString& text) {
    // the text's advance, a margin either side as the cells leave one (the
    // drawn cells at least 2 pixels, an item view's text its frame margin
    // and one more), and the grid line
    const int okraj = std::max(2, grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    // An advance of 40 with a frame margin of 2 gives okraj 3 and a width of 48.
    return grid.fontMetrics().horizontalAdvance(text) + 2 * okraj + 2;
}

// A negative d grows the rectangle instead.
void ShrinkRect(QRect& rect, int d) { rect.adjust(d, d, -d, -d); }

void ShowImageListItem(const QList<QPixmap>* images, int index, QLabel* picture) {
    if (!picture) return;
    if (const QPixmap* image = ImageAt(images, index))
        picture->setPixmap(*image);
    else
        picture->clear();
}
