#pragma once
// Rotated rectangles, lines, frame bands and arrow heads drawn on a drawing
// target, and quadratic curves.
#include <array>
#include <cstdint>
#include <vector>

#include "canvas/curve_flattening.h"
#include "core/shared_types.h"

class QPainter;
class tPlatno;

/// (x, y), (x + w, y), (x + w, y - h), (x, y - h) turned about (cx, cy).
void RotatedBoxCorners(double cx, double cy, double x, double y, double w, double h, double a,
                       std::array<tVectorD2, 4>& corners);
/// The w x h rectangle centred on (cx, cy), turned; 5 points when closed.
void RotatedRectPolygon(double cx, double cy, double w, double h, double a, bool closed,
                        std::vector<tVectorD2>& points, int32_t& count);
void DrawRotatedRectangle(tPlatno& target, double cx, double cy, double x1, double y1, double x2, double y2, double a);
void DrawRotatedLine(tPlatno& target, double cx, double cy, double x1, double y1, double x2, double y2, double a);
/// A frame of four mitred bands (widths L, R, T, B) around the box W x H
/// hanging from (x0, y0), turned by a.
void FillBoxBands(tPlatno& target, double x0, double y0, double W, double H, double L, double R, double T,
                  double B, double a);
/// A line with a head at its end: the head's full opening angle and its
/// length as a fraction of the line.
void DrawArrowLine(tPlatno& target, double x0, double y0, double x1, double y1, double angleDeg, double factor);
/// A head of the given length (never longer than the line), optionally with the line.
void DrawArrowHead(tPlatno& target, double x0, double y0, double x1, double y1, double angleDeg, double length,
                   bool withLine);

/// An integer quadratic curve in n steps by forward differencing, drawn
/// with line pieces on a device painter; the last point is exactly P2.
void DrawQuadraticBezierInt(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t steps,
                            QPainter* canvas);
/// The parabola through P0, P1, P2 as 15 pieces passed to the callback.
void DrawCurveThroughThreePoints(tPlatno* target, double x0, double y0, double x1, double y1, double x2, double y2,
                                 tSegmentCallback callback);
/// The same, handing ctx to the callback.
void DrawCurveThroughThreePoints(tPlatno* target, void* ctx, double x0, double y0, double x1, double y1, double x2,
                                 double y2, tSegmentCallback callback);
