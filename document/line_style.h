#pragma once
// The line style of an element, a layer or an element category: colour,
// line type, dash scale and pen width. Each of the four may instead say that
// the value comes from the element's layer or from its category, or (in a
// dialog that edits several elements) that the selected elements disagree.
//
// File form, 13 bytes in the current version: Byte width, UInt32 BGRA colour,
// Int32 line type, Single type scale. Files before 5089 hold the colour as
// one palette byte; files before 6090 end after the colour and leave type and
// scale as they were.
#include <array>
#include <cstdint>

#include "core/colour_conversions.h"

class tStream;

/// Colour codes that are not colours.
inline constexpr TAlphaColor kBarvaVrstvy = 1;     ///< the layer's colour
inline constexpr TAlphaColor kBarvaKategorie = 2;  ///< the element category's colour
inline constexpr TAlphaColor kBarvaNevim = 3;      ///< mixed (a multi-selection)
inline constexpr TAlphaColor kBarvaCerna = 0xFF000000u;

/// Line type codes; values above 3 are numeric codes of line types.
inline constexpr int32_t kTypCaryPlna = 0;       ///< solid
inline constexpr int32_t kTypCaryVrstvy = 1;     ///< the layer's line type
inline constexpr int32_t kTypCaryKategorie = 2;  ///< the category's line type
inline constexpr int32_t kTypCaryNevim = 3;      ///< mixed

/// The largest line-type scale the line dialog takes (the smallest is 0.01).
inline constexpr float kNejvetsiMeritkoCary = 1e6f;

/// Width codes; 1..12 are the pen widths of kTloustkyCar.
inline constexpr uint8_t kTloustkaVlasova = 0;     ///< hairline
inline constexpr uint8_t kTloustkaNevim = 252;     ///< not set or mixed
inline constexpr uint8_t kTloustkaKategorie = 253; ///< the category's width
inline constexpr uint8_t kTloustkaVrstvy = 254;    ///< the layer's width

/// Pen widths of the width codes 1..12 in hundredths of a millimetre on paper
/// (index 0 is code 1).
inline constexpr std::array<int, 12> kTloustkyCar = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200, 280, 400};

/// The pen width of width code 1..12 in hundredths of a millimetre; 0 for any
/// other code (hairline and the codes that are not widths).
constexpr int TloustkaCaryVSetinachMm(uint8_t aTloustka) {
    return aTloustka >= 1 && aTloustka <= 12 ? kTloustkyCar[aTloustka - 1] : 0;
}

/// a / sqrt(b / 100) when b > 0, else a. The width texts of the dialogs scale
/// a width by a percentage with it.
double DivideBySqrtOfPercent(double a, double b);

/// A line style. Kept on elements, layers and the project's category table.
struct tCaraBgra {
    TAlphaColor BarvaBgra = kBarvaCerna;
    int32_t TypCary = kTypCaryPlna;
    float TypCaryMeritko = 1.0f;
    uint8_t Tloustka = kTloustkaVlasova;

    /// Size of the current file form.
    static constexpr int kVelikostVSouboru = 13;

    /// Hairline, opaque black, solid, scale 1.0 (also the default value).
    void Init();
    /// Only the colour is known: the colour, width 252, type 3, scale 0.
    void Init_BarvaBgra(TAlphaColor aBarva);
    /// Nothing known: colour 3, width 252, type 3, scale 0.
    void Init_Nevim();
    /// Merges the style of one more selected element: each of the four that
    /// differs becomes its "mixed" code.
    void Kombinuj(const tCaraBgra& aJina);
    /// Applies the values of a pattern style that are set (colour unless 3,
    /// width unless 252, type unless 3, scale when above 0).
    void NastavPodleVzoru(const tCaraBgra& aVzor);
    /// Colour from an old palette index: 254 the layer's, 253 the category's,
    /// any other index its palette colour.
    void NastavIndexBarvy(uint8_t aIndex);

    /// Writes the 13-byte file form.
    void Put(tStream& s) const;
    /// Reads the file form of the file being read (LoadedFileVersion gates).
    void Get(tStream& s);
    /// Reads the current file form's kVelikostVSouboru bytes from a tStream
    /// or a tBajtyZaznamu (CtiPevnaPole).
    template <class R>
    void CtiSoucasnyTvar(R& r) {
        Tloustka = r.ReadByte();
        BarvaBgra = r.ReadUInt32();
        TypCary = r.ReadInt32();
        // What the line dialog takes: a scale from another file that is no
        // number, negative or beyond the dialog's limit is the plain 1 (an
        // infinite one showed as "INF", which the dialog's own OK refused, also
        // where its scale field is off, as for a category or a layer).
        const float meritko = r.ReadSingle();
        TypCaryMeritko = meritko >= 0 && meritko <= kNejvetsiMeritkoCary ? meritko : 1.0f;
    }

    friend bool operator==(const tCaraBgra&, const tCaraBgra&) = default;
};
