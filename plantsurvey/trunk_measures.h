#pragma once
// The two conversions of a surveyed tree's trunks between circumferences in
// cm and diameters: the plant dialog's inventory page, the inventory table
// and the sheet import share them.
#include <QString>

/// Each circumference in cm of a ";" list as a diameter in m ("%.2f" in the
/// user's number format); items that are no numbers are copied.
QString TrunkCircumferencesToDiameters(const QString& aObvody);
/// Each diameter of a ";" list (m with divisor 1, mm with divisor 1000) as a
/// circumference in whole cm, halves to even; items that are no numbers are copied.
QString TrunkDiametersToCircumferences(const QString& aPrumery, int aDelitel = 1);
