#pragma once
// Exponential track bars: a slider position maps to a factor
// base^((position - centre) / (maximum - centre)), so the centre gives 1 and
// the maximum gives base. The dialog of a placed picture positions its zoom
// slider with base 2 and the centre at seven eighths of the range; the hatch
// chooser uses the symmetric form around the middle of the range.
#include <optional>

/// The factor of a position (clamped into minimum..maximum). A centre below
/// the minimum or not below the maximum is replaced by the middle of the
/// range. 1 when maximum <= minimum or base = 0.
double TrackBarToFactor(int position, int minimum, int maximum, double centre, double base);

/// The inverse: the position (truncated, clamped into the range) that gives
/// the factor; nothing when maximum <= minimum, factor <= 0, or base is not
/// positive or is 1 (no inverse exists).
std::optional<int> FactorToTrackBarPosition(double factor, int minimum, int maximum, double centre, double base);

/// base^((p - m) / h) with p the clamped position, h half the range and m its
/// middle: 1/base at the minimum, 1 in the middle, base at the maximum.
/// 1 when maximum <= minimum or base = 0.
double TrackBarToSymmetricFactor(int position, int minimum, int maximum, double base);
