#pragma once
// Drawing of the guide lines of a plan or a sheet: half-transparent
// hairlines in palette colour 75 over the whole visible area, circles as
// outlines.
class tPlatno;
class tVodiciCara;

/// The pen colour of guide lines on the target (white stands for the background).
void NastavBarvuVodiciCary(tPlatno& Kde);
/// One line, every present component.
void ZobrazVodiciCaru(const tVodiciCara& aCara, tPlatno& Kde);
