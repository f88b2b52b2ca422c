#pragma once
// The centre mark of a plant symbol (the trunk): a small circle for a
// deciduous plant, an upward triangle for a conifer. Drawn by the plan
// symbols and by the plant drawing.
class tPlatno;

/// True when the square of half-side h around (x, y) lies wholly outside
/// the target's visible limits.
bool CtverecJeMimoLimity(const tPlatno& kde, double x, double y, double h);

/// The centre mark at (x, y) of width size: a hollow circle of diameter size
/// when Listnac, else the outline of an equilateral triangle of that width
/// pointing up. Nothing when the square of half-side size around the point
/// misses the visible limits. Uses the canvas's current pen.
void ZobrazStredZnacky(tPlatno& kde, double x, double y, double size, bool Listnac);
