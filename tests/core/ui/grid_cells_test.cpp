// Grid cells: colour samples are centred squares four fifths of the smaller
// side, outlined in the colour contrasting with the cell; silhouettes take
// the tint where the image is not its background; aligned text stays inside
// its cell; images outside the list draw nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTableView>

#include "core/ui/grid_cells.h"

namespace {

// The tests paint into small images in memory, so no window has to be shown, and then read single
// pixels or count those that are no longer white. Where pixels are checked, the painter lives in
// an inner block, so painting has ended before the image is read. The cell helpers take their
// background from the painter's brush, which is why some tests set it first.
QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int CountNonWhite(const QImage& image) {
    // Each comparison adds 0 or 1. An RGB32 image reports alpha 255 just as qRgb does, so only the
    // colour decides, and any shade off pure white counts.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

}  // namespace

TEST(GridCells, ColorSample) {
    QImage image = Blank(60, 30);
    {
        QPainter painter(&image);
        // A shade just off the white of the image, so the checks beside the square also prove that
        // the cell was filled. The helper must put this brush and the pen back.
        painter.setBrush(QColor(250, 250, 250));
        painter.setPen(Qt::green);
        DrawColorSampleCell(painter, QRect(0, 0, 60, 30), QColor(200, 0, 0), true);
        EXPECT_EQ(painter.brush().color(), QColor(250, 250, 250));
        EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    }
    // 24 x 24 square at (18, 3): outline black (light cell), inside the colour.
    EXPECT_EQ(image.pixel(18, 3), qRgb(0, 0, 0));
    // The side is 30 * 4 / 5 = 24, the left edge (60 - 24) / 2 = 18 and the top (30 - 24) / 2 = 3,
    // so the last pixel is at (18 + 23, 3 + 23).
    EXPECT_EQ(image.pixel(41, 26), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(30, 15), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(17, 15), qRgb(250, 250, 250));
    EXPECT_EQ(image.pixel(42, 15), qRgb(250, 250, 250));
}

TEST(GridCells, Silhouette) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    // One pixel differs from the other fifteen; it must take the tint, opaque, while the common
    // colour turns transparent.
    image.setPixel(1, 1, qRgb(200, 0, 0));
    const QImage s = TintBitmapSilhouette(image, QColor(0, 0, 255));
    EXPECT_EQ(qAlpha(s.pixel(0, 3)), 0);
    EXPECT_EQ(s.pixel(1, 1), qRgb(0, 0, 255));
}

TEST(GridCells, TextAndImagesStayInTheCell) {
    QImage image = Blank(200, 40);
    const QRect cell(50, 10, 30, 20);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        DrawCellTextAligned(painter, cell, 0, QStringLiteral("a rather long text that overflows"));
    }
    const int inside = CountNonWhite(image.copy(cell));
    EXPECT_GT(inside, 0);
    // Equal counts mean that no ink lies outside the cell; the check above keeps an empty drawing
    // from passing.
    EXPECT_EQ(CountNonWhite(image), inside);

    QImage images = Blank(40, 20);
    QList<QPixmap> list{QPixmap(8, 8)};
    // A new QPixmap has undefined contents, so it is filled before use.
    list[0].fill(Qt::red);
    {
        QPainter painter(&images);
        // With a white brush, filling the background would still count as drawing nothing.
        painter.setBrush(Qt::white);
        DrawCellImage(painter, QRect(0, 0, 40, 20), &list, 1, true, 0);  // no such image
        DrawCellImage(painter, QRect(0, 0, 40, 20), nullptr, 0, true, 0);
    }
    EXPECT_EQ(CountNonWhite(images), 0);
    {
        QPainter painter(&images);
        DrawCellImage(painter, QRect(0, 0, 40, 20), &list, 0, true, 5);
    }
    // The 8 x 8 image starts at (40 - 8) / 2 = 16 across and (20 - 8) / 2 = 6 down.
    EXPECT_EQ(images.pixel(16 + 5, 6), qRgb(255, 0, 0));  // centred, shifted right by 5
    EXPECT_EQ(images.pixel(15 + 5, 6), qRgb(255, 255, 255));

    QLabel label;
    ShowImageListItem(&list, 0, &label);
    EXPECT_FALSE(label.pixmap().isNull());
    // An index outside the list has to clear the earlier picture, not leave it standing.
    ShowImageListItem(&list, -1, &label);
    EXPECT_TRUE(label.pixmap().isNull());
    ShowImageListItem(&list, 0, nullptr);
}

TEST(GridCells, StateColours) {
    QTableView grid;
    QImage image = Blank(4, 4);
    QPainter painter(&image);
    PrepareGridCellColors(painter, &grid, tGridCellState::Selected);
    EXPECT_EQ(painter.brush().color(), grid.palette().color(QPalette::Highlight));
    EXPECT_EQ(painter.pen().color(), grid.palette().color(QPalette::HighlightedText));
    QPalette dark = grid.palette();
    dark.setColor(QPalette::Button, QColor(127, 127, 127));
    grid.setPalette(dark);
    // 127 lies just below the middle of the range, so this grey counts as dark and gets white
    // text.
    PrepareGridCellColors(painter, &grid, tGridCellState::Fixed);
    EXPECT_EQ(painter.brush().color(), QColor(127, 127, 127));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::white));
    PrepareGridCellColors(painter, &grid, tGridCellState::Normal);
    EXPECT_EQ(painter.brush().color(), grid.palette().color(QPalette::Base));
    QRect r(0, 0, 10, 10);
    // The rectangle is changed in place and loses 2 on every side: 10 - 2 * 2 = 6.
    ShrinkRect(r, 2);
    EXPECT_EQ(r, QRect(2, 2, 6, 6));
}
