#pragma once
// A material says how a surface of an element looks: a colour with an
// optional hatch, a built-in texture, or one of the user's own textures,
// with the texture's scale, rotation and hue, saturation and brightness
// shifts. This file holds the material's values, its stored record and
// comparisons, and the list of materials the user confirmed last
// ("Materialy.dat"); drawing samples come with the texture catalogue, and
// preparing OpenGL with a material is in material_gl.cpp.
#include <QByteArray>
#include <QString>
#include <Qt>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"

class QPainter;
class QRect;
class tPlatno;
class tStream;
class tTextura;
class tVlastniTexturyPouziteVProjektu;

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

    /// A plain palette colour with a hatch style and scale.
    void SetBarva(uint8_t aBarva, uint8_t aStylSrafovani, int8_t aMeritko);
    void SetBarvaBgra(TAlphaColor aBarvaBgra, uint8_t aStylSrafovani, int8_t aMeritko);
    /// The built-in texture with that catalogue index.
    void SetTextInt(int16_t aTextura);
    void SetTextExt(const QByteArray& aExtTexturaUid);

    /// Scale, rotation and the three shifts to 0.
    void ResetUpravyTextury();
    void SetUpravyTextury(int8_t aMeritko, int16_t aNatoceni, int16_t aOdstin, int8_t aSytost, int8_t aJas);

    /// True when aMaterial is nullptr or looks different (for a user texture
    /// the shifts are not compared; uids byte for byte).
    bool JeOdlisny(const tMaterial* aMaterial) const;
    /// For a dialog that edits several elements: a different material makes this one mixed.
    void Kombinuj(const tMaterial* aMaterial);
    /// From a catalogue texture: a built-in one by its index, a user's own by
    /// its uid; other locations change nothing.
    void SetText(const tTextura* t);
    /// True when the material shows that catalogue texture.
    bool JeTatoTextura(const tTextura* t) const;
    /// The catalogue texture a texture material shows; nullptr for none.
    tTextura* DejTexturu() const;
    /// Lets the background through: a colour hatch without background, a
    /// texture whose picture has transparency.
    bool JePruhledny() const;
    /// The one colour that stands for the material (red in the low byte).
    TColor NahradniBarva() const;
    /// Drawn as a texture in 3D (line hatches included).
    bool JeTextura() const;
    /// A colour material without background and hatch style 1 draws nothing at all.
    bool JeJenPruhledny() const;
    /// The coefficient of a scale step: 1 + m / 10, or 1 / (1 - m / 10) below 0.
    static double Meritko2Koef(int aMeritko);
    /// The nearest scale step of a coefficient, -90..90 (0 for 0).
    static int8_t Koef2Meritko(double aKoef);
    /// Moves the texture shifts by the difference of two colours when a
    /// colour of a design is replaced; nothing when they are equal.
    void SpocitejNovyHsvPosun(TColor aPuvodniBarva, TColor aNovaBarva);
    /// Draws a sample of the material into the rectangle: a colour with its
    /// hatch (transparent gaps as the checker pattern) framed in black, a
    /// texture tiled with its shifts; nothing for kind 0.
    void FillRect(QPainter& Canvas, const QRect& Rect) const;
    /// Prepares OpenGL for the faces that follow in this material: a colour
    /// material binds its hatch (a solid colour too) as a texture, a texture
    /// material its picture with the shifts and the scale, or sets its
    /// replacement colour where the picture is not drawn (textures as
    /// colours, a picture that failed to load) and grey without a texture;
    /// the texture rotation becomes Natoceni. Nothing in the wire-outline
    /// mode; while textures are off for a pass nothing is loaded.
    void mglPriprav(tPlatno& Kde) const;
    /// A user texture adds its uid to the textures a project being written uses.
    void PridejPouzitouExtTexturu(tVlastniTexturyPouziteVProjektu& aKam) const;
    static void PridejPouziteExtTextury(const std::vector<const tMaterial*>& aMaterialy,
                                        tVlastniTexturyPouziteVProjektu& aKam);

private:
    /// The texture's sample, or the painter's current brush without a texture.
    void VyplnTexturou(QPainter& Canvas, const QRect& Rect) const;
};

/// The materials the user confirmed last, most recent first: 60 entries
/// once loaded or changed.
class tPouziteMaterialy {
public:
    static constexpr int kPocet = 60;

    int Count() const { return int(fSeznam.size()); }
    /// The entry, nullptr outside 0..Count() - 1.
    const tMaterial* Dej(int aPoradi) const;
    /// A copy goes to the front; later entries that look the same go away.
    void PridejPouzity(const tMaterial* aNovy);
    /// Cuts to 60 entries or fills up with the palette colours n + 1 .. 60.
    void DoplnNaPocet();

    void Put(tStream& s) const;
    /// Clears and reads the list's record, keeping its first 60 entries.
    void Get(tStream& s);
    /// Clears, reads the file when it exists (a file without its header is
    /// the old form of version 360), then fills up to 60 entries. A damaged
    /// file raises its error.
    void TryToRead(const QString& aSoubor);
    /// Writes the file; errors are ignored, and the previous file stays
    /// whole until the new one is complete.
    void TryToWrite(const QString& aSoubor) const;

private:
    std::vector<std::unique_ptr<tMaterial>> fSeznam;
};

/// The brush style of a hatch style 0..7 (solid, clear, horizontal,
/// vertical, forward and backward diagonal, cross, diagonal cross).
Qt::BrushStyle StylStetceSrafy(uint8_t aSrafy);

/// The program-wide list.
tPouziteMaterialy& PouziteMaterialy();
