#pragma once
// The plant data as read from a file, made drawable: a value that is not a
// finite number, lies beyond anything the plant dialogs write, or picks an
// entry no dialog offers takes the default of a new plant.
class tRostlinaObj;

/// Largest angle of the number label's text (radians): a thousand turns,
/// more than the label's rotation handle ever leaves.
inline constexpr double kNejvetsiUhelKoty = 6283.2;

/// Thickest mulch layer the dialog takes (mm).
inline constexpr int kNejtlustsiMulc = 1000;

/// Last entry of the horticultural value list ("- ? -", "5" ... "1").
inline constexpr int kPosledniSadovnickaHodnota = 9;

/// Checks the fields read so far (everything up to the mulch radius): the
/// hand-placed label's offsets, alignment and angle, the own crown outline,
/// the mulch and the horticultural value of an assessment the plant holds
/// (the plant data's reader checks the one it reads where it reads it).
void OverPrecteneHodnoty(tRostlinaObj& r);
