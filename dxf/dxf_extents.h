#pragma once
// The extents of a drawing with the sums and medians of its points, and the
// context of an entity drawn inside a block reference.
#include <cstdint>
#include <vector>

#include "core/colour_conversions.h"
#include "dxf/dxf_transforms.h"

class tDxfInsert;
class tDxfLayer;
class tPreruseniKresleni;

/// Collects the points that bound entities.
class tDxfLimits {
public:
    /// With aUkladatDataProMedian every coordinate is kept for the median.
    explicit tDxfLimits(bool aUkladatDataProMedian = false);

    tDxfVector Bod1, Bod2, SouradniceSoucet;

    double x1() const { return Bod1.x; }
    double y1() const { return Bod1.y; }
    double z1() const { return Bod1.z; }
    double x2() const { return Bod2.x; }
    double y2() const { return Bod2.y; }
    double z2() const { return Bod2.z; }
    double SouradniceX() const { return SouradniceSoucet.x; }
    double SouradniceY() const { return SouradniceSoucet.y; }
    double SouradniceZ() const { return SouradniceSoucet.z; }
    int32_t Pocet() const { return fPocet; }

    /// Extents 1e20 / -1e20, sums and count 0, no median data.
    void Vynuluj();
    /// Adds a point, taken through the matrix first when one is given.
    void PridejSouradnice(const tDxfVector& p, const tDxfMatrix* M);
    void PridejSouradnice(double x, double y, double z, const tDxfMatrix* M) { PridejSouradnice({x, y, z}, M); }
    void PridejSouradnice2D(double x, double y, const tDxfMatrix* M) { PridejSouradnice({x, y, 0}, M); }
    /// The sums become the means (a second call changes nothing).
    void VydelSouradnicePoctem();
    /// Per coordinate the element of rank (n - 1) div 2; zero without data.
    tDxfVector DejMedian();

private:
    int32_t fPocet = 0;
    bool fUkladatDataProMedian;
    std::vector<double> fJednotliveSouradnice[3];
};

/// Extents, means and medians of a drawing.
struct tDxfLimitsWithSum {
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    double xx = 0, yy = 0, zz = 0;
    double MedianX = 0, MedianY = 0, MedianZ = 0;
    void Clear() { *this = tDxfLimitsWithSum{}; }
};

/// One drawing of a document as it goes: the entities that its
/// inserts draw count towards the interruption check, so that one insert of
/// a large block stops as soon as the user asks, not after its last entity.
struct tDxfPrubehKresleni {
    /// Entities drawn inside inserts between two checks.
    static constexpr int kKrokuMeziKontrolami = 256;
    tPreruseniKresleni* Preruseni = nullptr;
    bool* Prerusil = nullptr;
    int Kroku = 0;
    /// The drawing stopped: nothing more is drawn.
    bool Zastaveno = false;
    /// Counts one entity; true once the drawing must stop.
    bool Krok();
};

/// The context of an entity drawn inside a block reference.
struct tDxfDisplayInfo {
    const tDxfDisplayInfo* ParentDxfDisplayInfo = nullptr;
    const tDxfInsert* CurrentDxfInsert = nullptr;
    /// The layer that entities on layer "0" inherit.
    tDxfLayer* Layer = nullptr;
    /// The resolved colour of the reference, for entities coloured by block.
    TColor Color = 0;
    /// The drawing this one is part of; none where one entity is drawn alone.
    tDxfPrubehKresleni* Prubeh = nullptr;
    void Init() { *this = tDxfDisplayInfo{}; }
};
