/*
 * Reduces the values of two elements to the one a control shows, and writes a check box state back
 * into flag bits. Each kind of value has its own mark for disagreement, and a grayed state leaves
 * the flags untouched on the way back, so reading and applying must use the same mask and invert.
 */
#include "core/multi_selection.h"

#include <algorithm>
#include <cmath>

#include "core/number_input.h"

tCheckState CommonCheckState(bool a, bool b, bool invert) {
    if (a != b) return tCheckState::Grayed;
    return (a != invert) ? tCheckState::Checked : tCheckState::Unchecked;
}

tCheckState CommonFlagCheckState(uint32_t mask, uint32_t flagsA, uint32_t flagsB, bool invert) {
    return CommonCheckState((flagsA & mask) != 0, (flagsB & mask) != 0, invert);
}

void ApplyCheckToFlags32(uint32_t& flags, tCheckState state, uint32_t mask, bool invert) {
    if (state == tCheckState::Grayed) return;
    // The comparison with invert is an exclusive or, the reverse of the one in CommonCheckState.
    if ((state == tCheckState::Checked) != invert)
        flags |= mask;
    else
        flags &= ~mask;
}

void ApplyCheckToFlags8(uint8_t& flags, tCheckState state, uint8_t mask, bool invert) {
    uint32_t wide = flags;
    ApplyCheckToFlags32(wide, state, mask, invert);
    flags = static_cast<uint8_t>(wide);
}

tCheckState CheckStateFromTriState(uint8_t value) {
    if (value == 1) return tCheckState::Unchecked;
    if (value == 2) return tCheckState::Checked;
    return tCheckState::Grayed;
}

uint8_t TriStateFromCheckState(tCheckState state) {
    switch (state) {
    case tCheckState::Unchecked: return 1;
    case tCheckState::Checked: return 2;
    case tCheckState::Grayed: break;
    }
    return 0;
}

bool CommonFloatsAgree(double a, double b) {
    // The tolerance follows the smaller magnitude, with a floor near zero: around 1e6 it is 1e-6,
    // below 1 it stays 1e-12. A NaN agrees with nothing.
    const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    return std::fabs(a - b) <= tolerance;
}

QString CommonFloatText(double a, double b) { return CommonFloatsAgree(a, b) ? FormatFloatForEdit(a) : QString(); }

QString CommonText(const QString& a, const QString& b) { return a == b ? a : QString(); }

std::optional<bool> CommonRadioValue(bool a, bool b) {
    if (a != b) return std::nullopt;
    return a;
}

uint32_t CommonColor(uint32_t a, uint32_t b) { return a == b ? a : 0; }
