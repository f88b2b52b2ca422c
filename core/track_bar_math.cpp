/*
 * Turns slider positions into exponential factors and back; both directions take the centre from
 * EffectiveCentre, so a factor and its position agree up to truncation.
 */
#include "core/track_bar_math.h"

#include <algorithm>
#include <cmath>

namespace {

double EffectiveCentre(double centre, int minimum, int maximum) {
    // A centre equal to the maximum is replaced too, because the callers divide by or scale with
    // maximum - centre, which must stay above zero.
    if (centre < minimum || centre >= maximum) return minimum + (maximum - minimum) / 2.0;
    return centre;
}

}  // namespace

double TrackBarToFactor(int position, int minimum, int maximum, double centre, double base) {
    if (maximum <= minimum || base == 0) return 1;
    const int p = std::clamp(position, minimum, maximum);
    const double c = EffectiveCentre(centre, minimum, maximum);
    return std::pow(base, (p - c) / (maximum - c));
}

std::optional<int> FactorToTrackBarPosition(double factor, int minimum, int maximum, double centre, double base) {
    if (maximum <= minimum || factor <= 0 || !(base > 0) || base == 1 || !std::isfinite(factor)) return std::nullopt;
    const double c = EffectiveCentre(centre, minimum, maximum);
    // For 0..100, centre 50, base 4 and factor 2 this is 50 + 0.5 * 50 = 75.
    const double position = std::trunc(c + std::log(factor) / std::log(base) * (maximum - c));
    return static_cast<int>(std::clamp(position, static_cast<double>(minimum), static_cast<double>(maximum)));
}

double TrackBarToSymmetricFactor(int position, int minimum, int maximum, double base) {
    if (maximum <= minimum || base == 0) return 1;
    const int p = std::clamp(position, minimum, maximum);
    const double h = (maximum - minimum) / 2.0;
    return std::pow(base, (p - (minimum + h)) / h);
}
