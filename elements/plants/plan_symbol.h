#pragma once
// A plan symbol: a user-drawn picture that stands in for the built-in plan
// symbol of a tree or shrub. The user keeps a library of them, shared by all
// projects; a plant refers to one by its 16-bit id and asks it to draw
// itself at the plant's position, crown radius and angle. Three kinds
// derive from the base: vector, fractal and picture symbols.
#include <QRect>
#include <QString>
#include <cstdint>

#include "core/colour_conversions.h"

class tStream;
class tPlatno;
class QPaintDevice;
class tSrafovaniVPudoryseObj;

/// The kind of a symbol, one byte in files.
enum class tTypZnacky : uint8_t { zn_Zadna = 0, zn_Normalni = 1, zn_Fraktalni = 2, zn_Obrazkova = 3 };

/// A box carried through load, save and copy; nothing sets or reads it.
struct tHraniceZnacky {
    int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

/// For which plants a symbol is offered (bits of VhodnaPro).
namespace tVhodnaPro {
inline constexpr uint16_t Jehlicnany = 1;
inline constexpr uint16_t Listnace = 2;
inline constexpr uint16_t Stromy = 4;
inline constexpr uint16_t Kere = 8;
inline constexpr uint16_t Popinave = 16;
inline constexpr uint16_t Vse = 31;
}  // namespace tVhodnaPro

/// The version code of records written now, and the one that copies use.
inline constexpr uint16_t kVerzeZnacek = 6280;

/// Base of every plan symbol; owned by the library or by the editor that made it.
class tZnacka {
public:
    virtual ~tZnacka() = default;
    tZnacka(const tZnacka&) = delete;
    tZnacka& operator=(const tZnacka&) = delete;

    tTypZnacky TypZnacky() const { return fTypZnacky; }

    int16_t id = 0;                         ///< 1 and up in the library
    uint16_t VhodnaPro = tVhodnaPro::Vse;
    bool KotovatDovnitr = false;            ///< the plant number is written inside too
    bool ZobrazitStred = false;             ///< the trunk is marked
    QString Popis;
    tHraniceZnacky Hranice;

    /// Writes the common part of the record; each kind appends its own part.
    virtual void Put(tStream& s) const;
    /// Reads the record of a file of version code Verze.
    virtual void Get(tStream& s, uint16_t Verze);
    /// Draws the symbol centred at (sx, sy) for a crown radius koef, turned
    /// counter-clockwise by UhelRad. The base draws the centre mark; every
    /// kind calls it. Called by the plant drawing and the previews.
    virtual void Zobraz(tPlatno& kde, double sx, double sy, double koef, bool NLQ, bool Listnac,
                        tSrafovaniVPudoryseObj* Srafovani, bool PouzitVlastniBarvy, double UhelRad);
    /// True when the symbol must be drawn again after it was cached (pictures).
    virtual bool VyzadujePrekresleni() const { return false; }

    /// Copies everything, id and description included, from a symbol of the
    /// same kind; a symbol of another kind changes nothing.
    void CopyFrom(const tZnacka& z);
    /// Draws the symbol into a rectangle of a paint device on a background,
    /// with the random generator seeded with 0 (restored afterwards), so
    /// that random parts look the same in every preview.
    void ZobrazProNahled(QPaintDevice* aCanvas, const QRect& Rect, TColor aPozadi,
                         tSrafovaniVPudoryseObj* Srafovani);

protected:
    explicit tZnacka(tTypZnacky aTyp) : fTypZnacky(aTyp) {}

private:
    tTypZnacky fTypZnacky;
};
