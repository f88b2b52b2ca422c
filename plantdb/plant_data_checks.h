#pragma once
// The plant data as read from a file, made drawable: a value that is not a
// finite number, lies beyond anything the plant dialogs write, or picks an
// entry no dialog offers takes the default of a new plant.
#include <cstdint>

#include "core/read_values.h"

class tRostlinaObj;

/// Largest angle of the number label's text (radians): a thousand turns,
/// more than the label's rotation handle ever leaves.
inline constexpr double kNejvetsiUhelKoty = 6283.2;

/// Thickest mulch layer the dialog takes (mm).
inline constexpr int kNejtlustsiMulc = 1000;

/// Last entry of the horticultural value list ("- ? -", "5" ... "1").
inline constexpr int kPosledniSadovnickaHodnota = 9;

/// Last entry of the didactic value list ("- ? -", "1" ... "5").
inline constexpr int kPosledniDidaktickaHodnota = 5;

/// Last row of each inventory scale a plant keeps a code of (physiological
/// age, health state, functional and aesthetic importance: five rows each).
inline constexpr int kPosledniKodStupnice = 5;

/// Last row of the urgency of an intervention (rows 1 to 4 shown as "0" to
/// "3"); 0 and kNalehavostNezadana mean not set.
inline constexpr int kPosledniNalehavostZasahu = 4;
inline constexpr uint8_t kNalehavostNezadana = 255;

/// A list entry or scale code as read: one past the last row is "not
/// assessed" (0), as the dialog's chooser shows it.
inline uint8_t KodZeSeznamu(uint8_t aKod, int aPosledni) { return aKod <= aPosledni ? aKod : 0; }

/// Largest latitude and longitude entered by hand (degrees).
inline constexpr double kNejvetsiSirkaGps = 90;
inline constexpr double kNejvetsiDelkaGps = 180;

/// A GPS degree entered by hand, as read: one that is not a finite number or
/// lies beyond the limit is "not entered" (0), so the position follows the
/// plant again where the plant asks for that.
inline double StupenGps(double aStupne, double aMez) { return FiniteOr(aStupne, 0, aMez); }

/// Checks the fields read so far (everything up to the mulch radius): the
/// hand-placed label's offsets, alignment and angle, the own crown outline,
/// the mulch and the horticultural value of an assessment the plant holds
/// (the plant data's reader checks the one it reads where it reads it).
void OverPrecteneHodnoty(tRostlinaObj& r);
