#pragma once
// The texts of a title block: 18 fields (who authorised, designed, drew and
// checked the drawing, district, place, investor, construction, object,
// contents, firm, date, format, stage, order, archive and annex numbers,
// scale), each with a caption and a value, every text with its own size,
// styles, background and alignment.
#include <QString>
#include <array>
#include <cstdint>

#include "core/colour_conversions.h"

class tStream;

/// One caption or one value of a title block.
struct tBunkaPopPoleNova0 {
    QString Text;
    double Velikost = 0;  ///< 0 or less: the block's standard size
    bool VelikostVProcentech = false;
    bool Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false;
    TAlphaColor BarvaPozadiBgra = 0;  ///< alpha 0: no background
    uint8_t AlignX = 0;               ///< 0 left, 1 centre, 2 right, 3 justified
    uint8_t AlignY = 2;               ///< 0 top, 1 bottom, 2 centre

    /// The defaults; the text is emptied only when asked.
    void Init(bool aSmazatText);
    /// How a picture fits the text's area horizontally: AlignX 0..2, else 0.
    int ObrazekAlignX() const;
    /// The same vertically (y points up): top keeps the far side (2), bottom
    /// the near side (0), centre and anything else centres (1).
    int ObrazekAlignY() const;
    void Put(tStream& s) const;
    void Get(tStream& s);
    friend bool operator==(const tBunkaPopPoleNova0&, const tBunkaPopPoleNova0&) = default;
};

inline constexpr int kPocetPoliPopisovehoPole = 18;
/// The field of the firm, whose empty value shows the logo.
inline constexpr int kPoleFirma = 10;

class tBunkyPopPoleObj {
public:
    tBunkyPopPoleObj();

    /// Field 0..17, part 1 caption or 2 value.
    tBunkaPopPoleNova0& Bunka(int aPole, int aPoradi) { return Data[size_t(aPole)][size_t(aPoradi - 1)]; }
    const tBunkaPopPoleNova0& Bunka(int aPole, int aPoradi) const { return Data[size_t(aPole)][size_t(aPoradi - 1)]; }
    void Assign(const tBunkyPopPoleObj* aSource);
    void Put(tStream& s) const;
    /// Reads the stored fields; fields the record does not hold keep their texts.
    void Get(tStream& s);
    /// The default formatting of a kind of block (kind 3 centres, and makes
    /// the contents, scale and annex number larger); with aNastavitNazvy the
    /// captions become the default ones.
    void NastavVychoziParametry(uint8_t aTypPole, bool aNastavitNazvy);

    std::array<std::array<tBunkaPopPoleNova0, 2>, kPocetPoliPopisovehoPole> Data;
    friend bool operator==(const tBunkyPopPoleObj&, const tBunkyPopPoleObj&) = default;
};

/// The default caption of a field in the report language (1 Slovak,
/// otherwise Czech); empty outside 0..17.
QString DejNazevBunky(int aIndex, int aJazykSestavy);
