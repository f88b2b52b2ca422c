#pragma once
// Vector plant shapes: flat pictures of plants (".VDF" files named by the
// list "TVARY.DAT" in the textures folder) that are stretched to a plant's
// crown outline and size and drawn with OpenGL as a billboard. Each shape's
// polygons are triangulated once when it is read; a drawing only scales the
// buffered vertices band by band to the crown's width profile.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "plantdb/plant_record.h"

class tPlatno;

/// Shape header (16 bytes in the file).
struct tVdfHlavickaCelkova {
    uint16_t sx = 0, sy = 0;  ///< picture width and height
    uint16_t stredx = 0;      ///< x of the picture's vertical axis
    uint16_t stredy = 0;
    uint16_t PocetPolygonu = 0;
    uint16_t PocetBodu = 0;  ///< vertices of all polygons
    std::array<uint8_t, 4> rez{};
};

/// One colour code: fix 0 the fixed palette colour barva, 1..6 CTab[fix - 1].
struct tVDF_kod {
    uint8_t fix = 0, barva = 0, r = 0, g = 0, b = 0, pat = 0, obrys = 0;
};

/// The crown lines of the picture (picture y grows downwards).
struct tVDF_koruna {
    int16_t y1 = 0, y2 = 0, polomer = 0;
};

using tVDF_kody = std::array<tVDF_kod, 30>;
using tVDF_pasy = std::array<int16_t, 12>;
using tglVDF_TransPasy = std::array<float, 122>;
/// The crown's half-width per band in picture pixels (ddd) or metres.
using tVDF_TransPasy = std::array<int32_t, 122>;

/// One vector shape.
class tVDFtvar {
public:
    uint16_t id = 0;
    tVdfHlavickaCelkova Hlavicka;
    uint8_t PocetKodu = 0;
    tVDF_kody Kody{};
    std::array<uint8_t, 6> CTab{};
    tVDF_koruna koruna;
    tVDF_pasy Pasy{};
    tVDF_TransPasy TrPasy{};
    QByteArray Data;    ///< polygon data of the file
    QByteArray glData;  ///< triangulated primitives: 4-byte header, 9 bytes per vertex
    int32_t glPocetPolygonu = 0;
    tglVDF_TransPasy glTrPasy{};
    float glVyska = 0;

    /// Reads a ".VDF" file, expands the bands and triangulates. Throws
    /// tQuvError with the damaged-file message.
    void LOADFROMFILE(const QString& AFileName);
    /// The same from the file's bytes; aNazev names the file in messages.
    void NactiZBajtu(const QByteArray& aBajty, const QString& aNazev);
    void EXPANDPASY();
    void PrevedNaGl();
    /// The colour table of a drawing from the leaf and trunk colour codes.
    void SpoctiCTab(uint8_t aBarvaListu, uint8_t aBarvaKmene);
};

/// The ".VDF" file of a shape with its header, colour codes, bands, crown
/// lines and polygon data, as the reader takes it.
QByteArray VdfFileBytes(const tVDFtvar& aTvar);

/// The library of shapes by shape number.
class tVDFtvary {
public:
    /// Reads "TVARY.DAT" of the folder and every shape it names; a shape that
    /// fails is reported and left out.
    void Nacti(const QString& aSlozkaTextur);
    void Pridej(int i, std::unique_ptr<tVDFtvar> co);
    tVDFtvar* DejTvar(int i) const;
    void Clear() { fTvary.clear(); }
    int Count() const { return int(fTvary.size()); }

private:
    std::vector<std::unique_ptr<tVDFtvar>> fTvary;
};

/// The program's library, loaded at start-up.
tVDFtvary& VDFtvary();

/// One line of "TVARY.DAT": the file name (upper case, with ".VDF") and the
/// shape number; false for an empty or comment line. A name that would
/// leave the shapes folder gives aPlatny false.
bool ParseShapeListLine(const QString& aRadek, QString& aSoubor, int& aCislo, bool& aCisloOk, bool& aPlatny,
                        QString* aCisloText = nullptr);

/// The 122 band half-widths in metres of a crown outline of half width aW.
void CrownWidthProfile(const tTvar& O, float aW, tglVDF_TransPasy& aProfil);
/// Crown outline points (x, y) from (0, H) at the top along quadratic curves
/// through the midpoints of the outline's points; at most aKapacita points.
int SampleCrownOutline(const tTvar& O, float aW, float aH, int aRozpocet, int aKapacita, float* aBody);

/// Draws the shape into the current OpenGL context in the plane z = 0
/// (x across, y up, metres, the plant's axis at x = 0). Nothing for none.
void DrawVdfShapeInCrown(const tPlatno& Kde, tVDFtvar* aTvar, const tTvar& O, float aPolosirka, float aVyska,
                         uint8_t aBarvaListu, uint8_t aBarvaKmene);
