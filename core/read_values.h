#pragma once
// Values read from files as the program can use them: sizes and settings
// that are not finite numbers (or are absurd) take a default, and plan
// coordinates off every plan make the record damaged. Readers call these for
// every vertex, so the checks are inline and only the error is out of line.
#include <cmath>

/// The farthest a plan coordinate lies from the origin (metres; a national
/// grid stays below 10^7).
inline constexpr double kNejvetsiSouradnice = 1e9;

/// The value when it is a finite number at most limit from zero, else the fallback.
inline double FiniteOr(double value, double fallback, double limit) {
    return std::isfinite(value) && std::fabs(value) <= limit ? value : fallback;
}

/// Raises the tStreamError of a plan coordinate off every plan.
[[noreturn]] void RaiseCoordinateOutOfRange();

/// A plan coordinate read from a file: one that is not a finite number or
/// lies beyond kNejvetsiSouradnice raises tStreamError (a damaged record).
inline double CheckedCoordinate(double value) {
    if (!(std::fabs(value) <= kNejvetsiSouradnice)) RaiseCoordinateOutOfRange();  // also a value that is not a number
    return value;
}
