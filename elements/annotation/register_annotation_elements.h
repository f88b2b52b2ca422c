#pragma once
// Registration of the annotation and drafting element kinds (texts, north
// arrows, scale bars, dimensions, drawn lines, arcs, circles and curves,
// slope hatchings) in the element type registry; called once at start-up.
void InstalujPopisnePrvky();
