#pragma once
// Values read from files as the program can use them: sizes and settings
// that are not finite numbers (or are absurd) take a default, and plan
// coordinates off every plan make the record damaged.

/// The farthest a plan coordinate lies from the origin (metres; a national
/// grid stays below 10^7).
inline constexpr double kNejvetsiSouradnice = 1e9;

/// The value when it is a finite number at most limit from zero, else the fallback.
double FiniteOr(double value, double fallback, double limit);

/// A plan coordinate read from a file: one that is not a finite number or
/// lies beyond kNejvetsiSouradnice raises tStreamError (a damaged record).
double CheckedCoordinate(double value);
