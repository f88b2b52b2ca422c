#pragma once
// Small pictures of parts of a plant record in forms, in pixel coordinates
// of a paint box: the crown outline with its trunk, the twelve monthly
// colours as a strip of cells with the month numbers, and a lighter variant
// of a palette colour code. Colours are codes of the program's palette.
#include <QPoint>
#include <cstdint>
#include <vector>

#include "plantdb/plant_record.h"

class QPainter;
class QRect;

/// The outline mirrored about the vertical axis of the rectangle, with its
/// trunk in the trunk colour (255: no trunk). An outline without points
/// draws nothing. Nothing without a painter.
void DrawCrownOutline(const tTvar& aTvar, int aLeft, int aTop, int aRight, int aBottom, uint8_t aBarvaObrysu,
                      uint8_t aBarvaKmene, QPainter* aCanvas);
/// The two trunk lines under the outline's last point; with aPolygon its
/// closed outline is put there too. An outline without points has no trunk.
void DrawCrownTrunk(const tTvar& aTvar, int aLeft, int aTop, int aRight, int aBottom, QPainter* aCanvas,
                    std::vector<QPoint>* aPolygon = nullptr);
/// The quadratic B-spline through P[0..m] drawn in aUseky straight pieces per span.
void DrawSmoothedPolyline(int aPosledni, bool aUzavrena, const QPoint* aBody, uint8_t aUseky, QPainter* aCanvas);
/// The twelve monthly colour cells across the rectangle, white separators
/// and a white frame round aRamecek (the paint box within its parent).
void PaintMonthColours(QPainter& aCanvas, const QRect& aPlocha, const QRect& aRamecek, const tMesice& aBarvy);
/// The same cells with the month numbers 1 to 12 in black.
void PaintMonthNumbers(QPainter& aCanvas, const QRect& aPlocha, const QRect& aRamecek);
/// The palette code of a lighter colour.
uint8_t LighterColourCode(uint8_t aKod);
