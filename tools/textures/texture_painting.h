#pragma once
// Draws the picture of one built-in texture row: the recipe is chosen from
// the row's category and name (material, format, laying pattern, colour).
#include <QImage>
#include <QSize>

struct tTextureRow;

/// The picture of the row at the given pixel size (24-bit, or 32-bit with
/// transparency for leaf sheets); the same row always gives the same pixels.
QImage PaintTexture(const tTextureRow& row, QSize size);
