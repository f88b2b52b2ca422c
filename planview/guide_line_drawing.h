#pragma once
// Drawing of the guide lines of a plan or a sheet: half-transparent
// hairlines in palette colour 75 over the whole visible area, circles as
// outlines.
class tPlatno;
class tVodiciCara;
class tVodiciCary;

/// The pen colour of guide lines on the target (white stands for the background).
void NastavBarvuVodiciCary(tPlatno& Kde);
/// One line, every present component.
void ZobrazVodiciCaru(const tVodiciCara& aCara, tPlatno& Kde);
/// The whole list: hairline pen, opacity halved for the duration.
void ZobrazVodiciCary(const tVodiciCary& aCary, tPlatno& Kde);
