#pragma once
// Drawing of the project's drawing grid in a plan, a print or a print layout:
// dots or lines at the grid step, turned and shifted by the grid's matrices,
// clipped to the visible area's outline in grid coordinates, every 5th or
// 10th line (or dot) in the second colour, at the grid's opacity.
class tPlatno;
class tRastrObj;

/// The grid of step Krok (plan units, already multiplied for the screen)
/// over the plan area of the corners (x1, y1) and (x2, y2), at the print
/// scale denominator MeritkoRastru. The step grows tenfold while the dots or
/// lines would take more than 30 % of it.
void DrawProjectGrid(tPlatno& Kde, const tRastrObj& Rastr, double Krok, double x1, double y1, double x2, double y2,
                     double MeritkoRastru);
