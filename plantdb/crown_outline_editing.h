#pragma once
// Editing a crown outline by its points on a square drawing area: the
// conversion between outline points (percent of the half width from the
// axis, percent of the height from the top) and pixels, the hit test of the
// point handles, and adding, removing and moving points so that the points
// keep running downwards.
#include <QPoint>

#include "plantdb/plant_record.h"

/// The drawing area of the outline in pixels of its paint box and its axis.
struct tPlochaTvaru {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, xs = 0;
};

/// The area inside a margin of a paint box of the given size.
tPlochaTvaru CrownEditorArea(int aSirka, int aVyska, int aOkraj);
/// Outline point (1-based) to pixel, in truncating integers.
QPoint CrownPointToPixel(const tPlochaTvaru& a, int aX, int aY);
/// Pixel to outline point, rounded; left of the axis counts as on it.
void CrownPixelToPoint(const tPlochaTvaru& a, QPoint aPixel, int& aX, int& aY);
/// The point (1-based) whose handle is under the mouse, else -1.
int CrownHitTest(const tTvar& t, const tPlochaTvaru& a, QPoint aMys);
/// Inserts a point before point aOznaceny (at least 2), half-way between its
/// neighbours. False with five points already.
bool CrownInsertPoint(tTvar& t, int aOznaceny);
/// Removes point k (1-based). False with two points or fewer.
bool CrownRemovePoint(tTvar& t, int k);
/// Moves point k towards (x, y), kept right of the axis, inside the edge and
/// between the heights of its neighbours. True when the point moved.
bool CrownDragPoint(tTvar& t, int k, int aX, int aY);
/// The places after Pocet set to zero, as the record stores them.
void CrownClearUnusedPlaces(tTvar& t);
