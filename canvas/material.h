#pragma once
// A material says how a surface of an element looks: a colour with an
// optional hatch, a built-in texture, or one of the user's own textures,
// with the texture's scale, rotation and hue, saturation and brightness
// shifts. This file holds the material's values and its stored record;
// drawing samples and preparing OpenGL with it come with the texture
// catalogue.
#include <QByteArray>
#include <cstdint>

#include "core/colour_conversions.h"

class tStream;

enum class tTypMaterialu : uint8_t {
    tmNezadany = 0,  ///< not set, or mixed in a multi-selection
    tmBarva = 1,     ///< colour with hatch style
    tmTextInt = 2,   ///< built-in texture
    tmTextExt = 3    ///< user texture
};

class tMaterial {
public:
    virtual ~tMaterial() = default;

    tTypMaterialu Typ = tTypMaterialu::tmNezadany;
    /// Hatch style of a colour material: 0 solid, 1 none, 2..7 line hatches.
    uint8_t Srafy = 0;
    TAlphaColor Barva1Bgra = 0xFF000000u;
    /// Background of a hatch; 0 = transparent gaps.
    TAlphaColor Barva2Bgra = 0;
    /// Catalogue index of a built-in texture.
    int16_t TextInt = 0;
    /// Uid of a user texture.
    QByteArray TextExt;
    int16_t Odstin = 0;
    int8_t Sytost = 0;
    int8_t Jas = 0;
    /// Scale step -90..90.
    int8_t Meritko = 0;
    int16_t Natoceni = 0;

    /// Copies every field; nothing for nullptr.
    virtual void Assign(const tMaterial* aSource);
    /// Reads the record of the file being read; fields an older record lacks
    /// keep their values.
    virtual void Get(tStream& s);
    virtual void Put(tStream& s) const;

    /// True when aMaterial is nullptr or looks different: another kind; for
    /// a colour the hatch style or a colour; the scale or the rotation; for a
    /// built-in texture the index or a shift; for a user texture the uid.
    bool JeOdlisny(const tMaterial* aMaterial) const;
    /// For a dialog that edits several elements: the kind becomes mixed
    /// (tmNezadany) when aMaterial is different.
    void Kombinuj(const tMaterial* aMaterial);

    /// A plain palette colour with a hatch style and scale.
    void SetBarva(uint8_t aBarva, uint8_t aStylSrafovani, int8_t aMeritko);
    void SetBarvaBgra(TAlphaColor aBarvaBgra, uint8_t aStylSrafovani, int8_t aMeritko);
    /// The built-in texture with that catalogue index.
    void SetTextInt(int16_t aTextura);
    void SetTextExt(const QByteArray& aExtTexturaUid);
};
