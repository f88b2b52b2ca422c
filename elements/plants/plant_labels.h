#pragma once
// The number labels of plants in the plan: the small text with a plant's
// plan number (or name abbreviation, or inventory code, or both) that finds
// its own place inside or beside the crown, or that the user placed with a
// leader line, an underline and a turning handle.
#include <QString>
#include <Qt>
#include <cstdint>

#include "core/shared_types.h"

class tPlatno;
class tProjektZaklad;
class tRostlinaObj;
class tCislovaniRostlinUpresneni0;

/// The label text: the style's designation with its "*" replaced by the
/// number and/or the inventory code (by the project's numbering kind).
QString PlantLabelText(const tProjektZaklad* projekt, const tRostlinaObj& r, const tCislovaniRostlinUpresneni0& style,
                       const QString& suffix);
/// Draws one label of a plant at (x, y); placed labels turn about
/// (centreX, centreY) by angle.
void DrawPlantLabel(tPlatno& Kde, const tProjektZaklad* projekt, bool selected, const tRostlinaObj& r, int16_t kindCode,
                    double centreX, double centreY, double x, double y, double angle, double crownDiameter,
                    const QString& suffix, bool acrossTrunk);
/// The project numbers its plants (it keeps a numbering, and that is on).
bool CislujeRostliny(const tProjektZaklad* projekt);
/// 0 the leader start, 1 the text point, 2 the turning handle (3 m from the text point).
tBodCary PlantLabelPoint(const tRostlinaObj& r, int32_t index, double elementAngle);
/// Moves one label point; Shift keeps the points on one ray from the plant
/// or snaps the angle to 15 degrees.
void SetPlantLabelPoint(tRostlinaObj& r, int32_t index, Qt::KeyboardModifiers shiftState, const tVrchol& v);
/// Points of the placed-label line: 3 with the turning handle, else 2.
int32_t PlantLabelPointCount();
/// Line kind of the placed-label line.
inline constexpr int32_t kTypCaryKoty = 0x4201;
