#pragma once
// A one-byte flag with three values: false (0), true (1) and not set (255),
// for example a check box of a dialog that edits several elements that
// disagree. Records store it as its single byte.
#include <cstdint>

class tStream;

struct tNullableBoolean {
    /// 0 false, 1 true, 255 not set; any other byte (a corrupt file) is none
    /// of them and converts to false.
    uint8_t fValue = 0;

    static constexpr uint8_t kFalse = 0;
    static constexpr uint8_t kTrue = 1;
    static constexpr uint8_t kNull = 255;

    constexpr tNullableBoolean() = default;
    constexpr explicit tNullableBoolean(bool value) : fValue(value ? kTrue : kFalse) {}
    static constexpr tNullableBoolean NotSet() {
        tNullableBoolean n;
        n.fValue = kNull;
        return n;
    }

    constexpr void Clear() { fValue = kNull; }
    constexpr void SetBoolean(bool aNewValue) { fValue = aNewValue ? kTrue : kFalse; }
    constexpr bool IsFalse() const { return fValue == kFalse; }
    constexpr bool IsTrue() const { return fValue == kTrue; }
    constexpr bool IsNull() const { return fValue == kNull; }
    constexpr bool IsSet() const { return fValue < 2; }

    void Put(tStream& s) const;
    void Get(tStream& s);

    /// True only for the value true.
    constexpr explicit operator bool() const { return fValue == kTrue; }
    /// The stored byte as a number (0, 1, 255).
    constexpr int ToInteger() const { return fValue; }
    constexpr explicit operator int() const { return fValue; }

    /// Round trip through a pointer-sized tag such as the data of a list
    /// item: 0 comes back false, 1 true, anything else not set.
    constexpr intptr_t ToTag() const { return fValue; }
    static constexpr tNullableBoolean FromTag(intptr_t tag) {
        tNullableBoolean n;
        n.fValue = tag == 0 ? kFalse : tag == 1 ? kTrue : kNull;
        return n;
    }

    friend constexpr bool operator==(tNullableBoolean a, tNullableBoolean b) { return a.fValue == b.fValue; }
};
