#pragma once
// The program's two 32-bit colour forms and the conversions between them.
//
// TColor is the window toolkit's colour: red in byte 0, green in byte 1,
// blue in byte 2, byte 3 zero. A negative value names a system colour; its
// low 24 bits are the index of the system colour (the classic window-system
// numbering: 5 window background, 8 window text, 15 button face ...).
//
// TAlphaColor is the BGRA colour kept by elements, settings and files:
// blue in byte 0, green in byte 1, red in byte 2, alpha in byte 3. The value
// 0 means "no colour"; colours made here are opaque unless an opacity is given.
#include <cstdint>

using TColor = int32_t;
using TAlphaColor = uint32_t;

/// Marks a TColor as a system colour; or-ed with the system colour index.
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);

/// The TColor that names system colour number `index`.
constexpr TColor SystemColor(int index) { return clSystemColor | (index & 0xFFFFFF); }

inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);
inline constexpr TColor clHotLight = SystemColor(26);
inline constexpr TColor clGradientActiveCaption = SystemColor(27);
inline constexpr TColor clGradientInactiveCaption = SystemColor(28);
inline constexpr TColor clMenuHighlight = SystemColor(29);
inline constexpr TColor clMenuBar = SystemColor(30);

/// Builds a TColor from its three channels.
constexpr TColor RGBColor(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<TColor>(uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16);
}
constexpr uint8_t RedOf(TColor c) { return uint8_t(uint32_t(c)); }
constexpr uint8_t GreenOf(TColor c) { return uint8_t(uint32_t(c) >> 8); }
constexpr uint8_t BlueOf(TColor c) { return uint8_t(uint32_t(c) >> 16); }

/// Exchanges bytes 0 and 2 of a 32-bit value; bytes 1 and 3 stay.
constexpr uint32_t SwapRedBlue(uint32_t c) {
    return (c & 0xFF00FF00u) | (c & 0xFFu) << 16 | (c >> 16 & 0xFFu);
}

/// The RGB value of a colour: a system colour is looked up in the current
/// desktop palette (the unknown index gives black); any other value is
/// returned as it is.
TColor ColorToRGB(TColor c);

/// Opaque BGRA of a TColor (system colours resolved).
TAlphaColor ColorToBgra(TColor c);
/// BGRA of a TColor with alpha = opacity · 255, rounded half to even; the
/// opacity is meant in 0..1 and limited to it.
TAlphaColor ColorToBgraWithOpacity(TColor c, float opacity);

/// TColor of a BGRA value: red and blue exchanged, alpha dropped. No system
/// colour handling, so it also turns a TColor into BGRA without alpha.
constexpr TColor BgraToColor(TAlphaColor c) { return static_cast<TColor>(SwapRedBlue(c) & 0x00FFFFFFu); }

/// Black or white, whichever reads on the colour as a background: black when
/// 299·red + 587·green + 114·blue reaches 127500 (system colours resolved).
TColor ContrastingTextColor(TColor c);
