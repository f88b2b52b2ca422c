#pragma once
// The walk that footbridges and stairs share: their path cut into pieces of
// one length (corners cut by straight chords), the piece ends collected as
// division points, and the small plan geometry of their blocks.
#include <cstdint>
#include <vector>

#include "core/shared_types.h"

class tPlatno;
class tLomenice;

/// The division points of line 0 of the element placed at (x, y) turned by
/// aUhel: its first point, every piece end and the closing point (equal
/// consecutive points merged). aKusu: the pieces counted, the closing
/// remainder included. Nothing for an element without a line.
void DeliciBody(tPlatno* Kde, const tLomenice& e, double x, double y, double aUhel, double aDelka, double aTolerance,
                std::vector<tBod>& aBody, int32_t& aKusu);

/// The crossing of the line through P along (dx, dy) with the line through
/// Q along (ex, ey); P itself when they are parallel.
tBod PrusecikPrimek(const tBod& P, double dx, double dy, const tBod& Q, double ex, double ey);
class tUniCanvas;
/// The canvas line between two plan points.
void KresliUsek(tUniCanvas& aCanvas, const tBod& a, const tBod& b);
/// The unit vector; (0, 0) stays.
void Normalizuj(double& x, double& y);

#include <QString>
/// A value in the user's number format by a format piece of one conversion
/// ("%f" two decimals, "%.3f" three).
QString Hodnota(const char* aFormat, double v);

class tProjektZaklad;
/// The height of the project's active terrain at the plan point; false
/// without a terrain (aMaTeren false) or off it (aMaTeren true).
bool VyskaTerenuProjektu(tProjektZaklad* pr, double x, double y, double& aVyska, bool& aMaTeren);
/// The note the info text adds for a start point off the terrain.
inline constexpr const char* kStartMimoTeren = "začátek leží mimo terén, bere výšku 0";

/// The rails of a railing side read from a file: 0 to 3 as the dialog
/// offers them, any other number the default.
inline uint8_t PocetPricekZabradli(uint8_t aPrecteno, uint8_t aVychozi) {
    return aPrecteno <= 3 ? aPrecteno : aVychozi;
}
