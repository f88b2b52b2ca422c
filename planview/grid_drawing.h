#pragma once
// Drawing of the project's drawing grid in a plan: dots or lines at the grid
// step, turned by the grid's rotation about its origin, every 5th or 10th
// line emphasised in the second colour, at the grid's opacity.
class tPlatno;
class tRastrObj;

/// The grid of step Krok (plan units, already multiplied for the screen)
/// over the plan rectangle of the corners (x1, y1) and (x2, y2). Draws
/// nothing for a step that would give more lines than the target has pixels.
void DrawGrid(tPlatno& Kde, const tRastrObj& Rastr, double Krok, double x1, double y1, double x2, double y2,
              double MeritkoRastru);
