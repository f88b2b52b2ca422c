#pragma once
// Values read from files as the program can use them: sizes and settings
// that are not finite numbers (or are absurd) take a default, and plan
// coordinates off every plan make the record damaged. Readers call these for
// every vertex, so the checks are inline and only the error is out of line.
#include <cmath>
#include <cstdint>
#include <optional>

class tStream;

/// The farthest a plan coordinate lies from the origin (metres; a national
/// grid stays below 10^7).
inline constexpr double kNejvetsiSouradnice = 1e9;

/// The largest size of one element (metres): more than any garden or park
/// spans. A larger width, length or spacing in a file is not one the user drew.
inline constexpr double kNejvetsiRozmerPrvku = 1e5;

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

/// A size read from the stream: one that is not a finite number or lies
/// beyond limit from zero takes the fallback (the element's default).
/// (From a tStream or the bytes of a record taken at once, tBajtyZaznamu.)
template <class R>
double ReadSizeOr(R& s, double fallback, double limit = kNejvetsiRozmerPrvku) {
    return FiniteOr(s.ReadDouble(), fallback, limit);
}

/// As ReadSizeOr, the fallback asked of aFallback() only when it is needed.
template <class R, class F>
double ReadSizeOrElse(R& s, F&& aFallback, double limit = kNejvetsiRozmerPrvku) {
    const double v = s.ReadDouble();
    return std::isfinite(v) && std::fabs(v) <= limit ? v : aFallback();
}

/// The element of a kind with its defaults, made only when a value read
/// needs its default: making an element costs far more than reading one.
template <class T>
class tVychoziPrvek {
public:
    const T& operator*() {
        if (!fPrvek) fPrvek.emplace(nullptr);
        return *fPrvek;
    }
    const T* operator->() { return &**this; }

private:
    std::optional<T> fPrvek;
};

/// A value read from the stream that a dialog takes only within lo..hi: one
/// outside (or not a number) takes the fallback, so the dialog never shows a
/// value it would refuse on OK.
template <class R>
double ReadInRangeOr(R& s, double fallback, double lo, double hi) {
    const double v = s.ReadDouble();
    return v >= lo && v <= hi ? v : fallback;  // false also for a value that is not a number
}

/// A count read from the stream (Int32): one outside lo..hi takes the fallback.
int32_t ReadCountOr(tStream& s, int32_t fallback, int32_t lo, int32_t hi);

/// As ReadInRangeOr, the fallback asked of aFallback() only when it is needed.
template <class R, class F>
double ReadInRangeOrElse(R& s, F&& aFallback, double lo, double hi) {
    const double v = s.ReadDouble();
    return v >= lo && v <= hi ? v : aFallback();  // false also for a value that is not a number
}
