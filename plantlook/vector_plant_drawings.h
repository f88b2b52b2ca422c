#pragma once
// Vector plant drawings ("VD2"): flat pictures of a perennial standing in
// the 3D scene, a foliage part and optional bud, flower and fruit parts, each
// a list of filled OpenGL primitives in 2D with a small colour table whose
// entries may follow the plant's leaf or flower colour. The program-wide
// cache finds and keeps the drawing of each plant of the databank (or of a
// project's small bank) by its number, its key or its Latin name, with "$"
// alias files naming another file of the folder.
//
// File: 10-byte header ("VD2", 0x1A, 6 bytes), a 128-byte directory (4
// bytes, the Int32 offsets of foliage, bud, flower and fruit counted from
// the end of the header, 108 bytes), then the part records.
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"
#include "core/hsv.h"
#include "platform/errors.h"

class tStream;
class tProjektZaklad;
struct tDrevina;

/// A damaged drawing file.
class eChybaVdf2 : public tQuvError {
public:
    eChybaVdf2();
};

#pragma pack(push, 1)
/// One colour of a part, 24 bytes as stored.
struct tVdf2Barva {
    uint8_t SvgCast = 0;  ///< 1 or 2 follow the leaf colour, 4 the flower colour, others fixed
    uint32_t Barva = 0;   ///< window colour (red in the lowest byte)
    double Zastoupeni = 0;
    uint8_t ZakladniSlozkaCasti = 0;
    uint16_t Hue = 0;
    uint8_t Saturation = 0;
    uint8_t Value = 0;
    uint16_t ShiftHue = 0;
    int16_t ShiftSaturation = 0;
    int16_t ShiftValue = 0;
};
#pragma pack(pop)
static_assert(sizeof(tVdf2Barva) == 24);

/// The colour a role colour takes from a leaf or flower colour: the hue
/// shifted round the circle, saturation and value shifted and clamped.
tHsvPixelInt PosunBarvyVdf2(tHsvPixelInt aZaklad, const tVdf2Barva& aBarva);

/// OpenGL primitive modes a drawing may use (points .. polygon).
bool PlatnyRezimVdf2(int32_t aRezim);

/// Walks a part's drawing data: aSkupina for each group's colour index,
/// aPrimitiv for each primitive (mode, aPocet x, y pairs). A group or
/// primitive cut short by the end of the data, a negative vertex count or a
/// mode that is no primitive ends the walk.
void ProjdiDataVdf2(const QByteArray& aData, const std::function<void(int32_t aBarva)>& aSkupina,
                    const std::function<void(int32_t aRezim, const float* aXy, int32_t aPocet)>& aPrimitiv);

/// One part of a drawing.
class tVdf2Tvar {
public:
    void LoadFromStream(tStream& s);
    void SaveToStream(tStream& s) const;
    /// Draws the part in the plane z = 0; leaf and flower colours as window
    /// colours. Colours are set only with aNastavovatBarvu.
    void GlVykresli(TColor aListy, TColor aKvety, bool aNastavovatBarvu) const;
    /// The colour table with the role colours worked out.
    std::vector<TColor> PracovniBarvy(TColor aListy, TColor aKvety) const;

    std::vector<tVdf2Barva> Barvy;
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    QByteArray Data;  ///< drawing commands: groups of a colour index and primitives
};

/// One drawing.
class tVdf2Kresba {
public:
    enum tCast { cOlisteni = 1, cPoupe = 2, cKvet = 3, cPlod = 4 };

    /// Clears and reads a whole "VD2" file from the stream's position;
    /// throws eChybaVdf2 on a damaged file.
    void LoadFromStream(tStream& s);
    /// Writes the file: the header and directory bytes the reader does not
    /// examine as they were read (zeros for a new drawing), the parts one
    /// after the other.
    void SaveToStream(tStream& s) const;
    void Clear();

    /// The part to draw for aSlozeneCasti (2..4 fall back to the foliage);
    /// nullptr for other values or when absent.
    const tVdf2Tvar* Cast(int aSlozeneCasti) const;
    /// Leaf and flower colours as palette indices.
    void GlVykresli(int aSlozeneCasti, uint8_t aBarvaListu, uint8_t aBarvaKvetu, bool aNastavovatBarvu) const;
    /// Leaf and flower colours as BGRA values.
    void GlVykresliBgra(int aSlozeneCasti, TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu,
                        bool aNastavovatBarvu) const;

    std::unique_ptr<tVdf2Tvar> TvarOlisteni, TvarPoupe, TvarKvet, TvarPlod;
    std::array<uint8_t, 6> HlavickaZbytek{};
    std::array<uint8_t, 4> AdresarZacatek{};
    std::array<uint8_t, 108> AdresarKonec{};
};

/// One plant's entry of the cache.
struct tVdf2CachePolozka {
    int32_t Rostlina = -1;
    const tProjektZaklad* Projekt = nullptr;
    QString Nazev;
    std::unique_ptr<tVdf2Kresba> Kresba;
};

/// The drawings of the plants, found and read on first use.
class tVdf2Cache {
public:
    void NastavSlozku(const QString& aSlozka);
    const QString& SlozkaSKresbami() const { return fSlozkaSKresbami; }

    /// The drawing of plant aRostlina (databank index, or of the project's
    /// small bank); nullptr when it has none.
    const tVdf2Kresba* DejKresbu(int32_t aRostlina, const tProjektZaklad* aProjekt);
    /// The drawing file of a record: by its drawing number or its key, then
    /// by its Latin name, then the alias of the first; empty when none exists.
    QString SouborKresby(const tDrevina& d) const;
    /// A drawing read by its number, not kept; nullptr on any failure.
    std::unique_ptr<tVdf2Kresba> DejKresbuPrimo(int32_t aKresbaId) const;
    void OdstranPolozkyProRostlinu(int32_t aRostlina, const tProjektZaklad* aProjekt);
    /// The file an alias names, or empty.
    QString NactiAlias(const QString& aPuvodniNazev) const;
    void Clear() { fCache.clear(); }
    int Count() const { return int(fCache.size()); }

    /// The file name of a drawing number: 8 upper-case hex digits + ".vd2".
    static QString JmenoSouboru(uint32_t aCislo);
    /// Reads a drawing file; nullptr when it cannot be opened or is damaged.
    static std::unique_ptr<tVdf2Kresba> NactiSoubor(const QString& aSoubor);

private:
    std::vector<std::unique_ptr<tVdf2CachePolozka>> fCache;
    QString fSlozkaSKresbami;
};

tVdf2Cache& Vdf2Cache();
