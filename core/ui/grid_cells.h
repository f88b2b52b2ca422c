#pragma once
// Drawing the cells of the program's tables (in their item delegates):
// state colours, images from an image list, text beside an image, yes/no
// cells, colour samples and aligned text.
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QPainter;
class QWidget;

enum class tGridCellState : uint8_t { Normal, Fixed, Selected, Hot };

/// Sets the painter for a cell of the grid: the grid's font, a solid brush
/// and a pen in the cell's text colour. Selected and hot cells take the
/// highlight colours, fixed cells the button colour with a contrasting text
/// colour, other cells the base colours.
void PrepareGridCellColors(QPainter& painter, const QWidget* grid, tGridCellState state);

/// x shift -99999 fills the rectangle with the current brush first and then
/// counts as 0. When draw is set and images holds the index, the image is
/// drawn centred in the rectangle, moved right by the shift.
void DrawCellImage(QPainter& painter, const QRect& rect, const QList<QPixmap>* images, int index, bool draw,
                   int xShift);

/// Fills the cell; the image box is the left part of the cell, margin + cell
/// height wide; an image (index >= 0) is drawn centred in it, as it is or,
/// with a tint, as a silhouette in the tint colour; the text follows one
/// margin right of the box, vertically centred.
void DrawCellImageAndText(QPainter& painter, const QRect& rect, const QList<QPixmap>* images, int index,
                          const QString& text, int margin, std::optional<QColor> tint = std::nullopt);

/// The image as a silhouette: its bottom-left pixel gives the background,
/// which becomes transparent (as do transparent pixels); every other pixel
/// takes the tint colour.
QImage TintBitmapSilhouette(const QImage& image, const QColor& tint);

/// DrawCellImageAndText with the image of the value and "Ano" or "Ne".
void DrawCellYesNo(QPainter& painter, const QRect& rect, const QList<QPixmap>* images, int yesIndex, int noIndex,
                   bool value, int margin);

/// Fills the cell with the current brush; when draw is set, a centred square
/// of the colour (side four fifths of the smaller cell side) outlined in
/// the colour contrasting with the cell's background. Brush and pen are kept.
void DrawColorSampleCell(QPainter& painter, const QRect& rect, const QColor& color, bool draw);

/// Text vertically centred (never above the top) and clipped to the cell;
/// alignment 0 left with a margin of the vertical gap (at least 2), 1 right
/// with a margin of the gap (at least 1) but never left of left + 2, 2
/// centred but never left of left + 2, other values at the left edge.
void DrawCellTextAligned(QPainter& painter, const QRect& rect, int alignment, const QString& text);

/// The width (pixels) a cell of the grid needs to show the text whole in the
/// grid's font, its margins included: a number column widens to it, so that
/// a large value is never cut.
int SirkaCislaVBunce(const QWidget& grid, const QString& text);

/// Moves all four sides inwards by d.
void ShrinkRect(QRect& rect, int d);

/// Puts the image of the index into the label, or clears the picture for a
/// negative index or no list; a null label is ignored.
void ShowImageListItem(const QList<QPixmap>* images, int index, QLabel* picture);
