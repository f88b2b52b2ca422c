#pragma once
// One value for several selected elements: a property dialog shows the
// values of the first and the last selected element; where they agree the
// value is shown, otherwise the control shows that there is no common value
// (a grayed check box, no radio button, an empty text, no colour) and the
// field is left untouched in every element on OK. These are the rules; the
// widget side lives in core/ui/multi_selection_widgets.h.
#include <QString>
#include <cstdint>
#include <optional>

enum class tCheckState : uint8_t { Unchecked, Checked, Grayed };

/// a = b: checked = a xor invert; otherwise grayed.
tCheckState CommonCheckState(bool a, bool b, bool invert = false);
/// CommonCheckState of the mask bits of two flag words.
tCheckState CommonFlagCheckState(uint32_t mask, uint32_t flagsA, uint32_t flagsB, bool invert = false);

/// Nothing for a grayed box; otherwise sets the mask bits when checked xor
/// invert, else clears them.
void ApplyCheckToFlags32(uint32_t& flags, tCheckState state, uint32_t mask, bool invert = false);
void ApplyCheckToFlags8(uint8_t& flags, tCheckState state, uint8_t mask, bool invert = false);

/// The stored three-valued form: 1 unchecked, 2 checked, any other grayed.
tCheckState CheckStateFromTriState(uint8_t value);
/// Unchecked 1, checked 2, grayed 0.
uint8_t TriStateFromCheckState(tCheckState state);

/// Two reals agree within max(min(|a|, |b|) * 1e-12, 1e-12).
bool CommonFloatsAgree(double a, double b);
/// a in the user's locale format when a and b agree, else an empty text.
QString CommonFloatText(double a, double b);
/// a when a = b exactly, else an empty text.
QString CommonText(const QString& a, const QString& b);
/// The common value of two flags shown by a pair of radio buttons; nothing
/// (both unchecked) when they differ.
std::optional<bool> CommonRadioValue(bool a, bool b);
/// The BGRA colour a when a = b, else 0 (no colour).
uint32_t CommonColor(uint32_t a, uint32_t b);

/// One field of a multi-selection merge: aCil takes aDalsi's value when it
/// differs from aPrvni's (a NaN differs from everything).
template <class T>
void KombinujHodnotu(T& aCil, const T& aPrvni, const T& aDalsi) {
    if (!(aPrvni == aDalsi)) aCil = aDalsi;
}
