#pragma once
// The hatching of an area in the plan (a bed, a paved area, a pond, a
// building ...): a named hatch pattern or a solid fill, with its angle,
// scale, own colour, coverage and an optional solid backing under the
// pattern. Elements store it inside their own record; multi-selection
// dialogs merge and compare it.
#include <QString>
#include <cstdint>

#include "core/colour_conversions.h"
#include "document/line_style.h"

class tStream;

class tSrafovaniVPudoryseObj {
public:
    /// Kinds; any other value draws nothing.
    static constexpr uint8_t kZadne = 0;
    static constexpr uint8_t kVzor = 1;   ///< a named pattern of the library
    static constexpr uint8_t kPlne = 4;   ///< a solid fill

    tSrafovaniVPudoryseObj() { Nuluj(); }

    uint8_t Typ;
    QString NazevSrafy;
    /// Width code of the hatch lines (the codes of the line style).
    uint8_t Cara;
    double UhelSrafDeg;
    double Meritko;
    /// Use BarvaBgra instead of the colour the caller has set.
    bool VlastniBarva;
    TAlphaColor BarvaBgra;
    float Kryti;
    bool PodlozeniPouzit;
    bool PodlozeniVlastniBarva;
    TAlphaColor PodlozeniBarvaBgra;
    float PodlozeniKryti;

    /// The defaults: nothing, scale 1, width code 1, opaque black, full coverage.
    void Nuluj();
    /// Copies every field; nothing for nullptr.
    void Assign(const tSrafovaniVPudoryseObj* aZdroj);

    /// Writes the record (after the fields of the element that owns it).
    void Put(tStream& s) const;
    /// Reads the record of the file being read. Fields an older file lacks
    /// keep the values the object had; files before 4814 name their old
    /// built-in kinds "QUV1" to "QUV3" here.
    void Get(tStream& s);

    /// A solid fill in the element's colour.
    void NastavPlneSrafovani();
    /// A solid fill in its own colour; the coverage is clamped to 0..1.
    void NastavPlnouBarvu(TAlphaColor aBarvaBgra, float aKryti);
    void NastavPlnouBarvuRGB(uint8_t aRed, uint8_t aGreen, uint8_t aBlue, float aKryti);

    /// A line style carrying only the own colour (or only the backing colour).
    tCaraBgra DejCaraBgra() const;
    tCaraBgra DejPodlozeniCaraBgra() const;

    /// True when the two hatchings look different; always true for nullptr
    /// and for two empty hatchings.
    bool JeOdlisne(const tSrafovaniVPudoryseObj* aDruhe) const;
    /// For the settings shown for a multi-selection: takes each field of
    /// aDalsi whose value differs from aPrvni's.
    void Kombinuj(const tSrafovaniVPudoryseObj& aPrvni, const tSrafovaniVPudoryseObj& aDalsi);
};
