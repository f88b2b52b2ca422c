#pragma once
// Guide lines: construction lines the user lays over a plan or a print
// layout to place elements precisely (horizontal and vertical lines at a
// distance from a starting point, an inclined line at an angle, a circle).
// They are not elements: the project keeps one list for the plan and every
// print layout one for its sheet, stored with them. Points being placed
// snap to the lines and to their intersections. Drawing and the edit
// dialogs belong to the plan view.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/shared_types.h"

class tStream;

/// Kind codes as stored.
enum class tDruhVodiciCary : uint8_t {
    vCaraVodorovnaPrimka = 0,
    vCaraSvislaPrimka = 1,
    vCaraSikmaPrimka = 2,
    vCaraKruznice = 3
};

/// One guide line; each kind adds its fields.
class tVodiciCara {
public:
    virtual ~tVodiciCara() = default;

    /// Stored and copied, never consulted when drawing; false for new lines.
    bool Zobrazovat = false;
    /// The starting point (sheet millimetres on a print layout).
    double StredX = 0;
    double StredY = 0;

    virtual void Put(tStream& s) const;
    virtual void Get(tStream& s);
    /// Copies the common fields, and the kind's own when aZdroj is of the same kind.
    virtual void Assign(const tVodiciCara* aZdroj);
    virtual tDruhVodiciCary DejDruh() const = 0;
    void NastavStred(double aStredX, double aStredY);
    /// Sets the line from a second point (the angle of an inclined line,
    /// the radius of a circle); horizontal and vertical lines ignore it.
    virtual void NastavDruhyBod(double aDruhyBodX, double aDruhyBodY);
    /// Snaps a point to the nearest component of this line when it lies
    /// strictly nearer than aMinVzdalenostSqr, which then becomes its
    /// squared distance.
    virtual void ZkusPrichytit(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                               double& aMinVzdalenostSqr) const = 0;
};

/// A straight guide line made of up to four component lines.
class tVodiciCaraPrimka : public tVodiciCara {
public:
    static constexpr int kMaxPrimek = 4;
    /// The component lines in their numbering order; a flag for each that is present.
    virtual void DejRovnicePrimek(std::array<tPrimkaD, kMaxPrimek>& aRovnice,
                                  std::array<bool, kMaxPrimek>& aExistuje) const = 0;
    void ZkusPrichytit(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                       double& aMinVzdalenostSqr) const override;
};

/// Horizontal (or, for tVodiciCaraSvislaPrimka, vertical) lines at a
/// distance above and below the starting point.
class tVodiciCaraVodorovnaPrimka : public tVodiciCaraPrimka {
public:
    double Vzdalenost = 0;
    bool ObeStrany = true;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tVodiciCara* aZdroj) override;
    tDruhVodiciCary DejDruh() const override { return tDruhVodiciCary::vCaraVodorovnaPrimka; }
    void DejRovnicePrimek(std::array<tPrimkaD, kMaxPrimek>& aRovnice,
                          std::array<bool, kMaxPrimek>& aExistuje) const override;
};

class tVodiciCaraSvislaPrimka : public tVodiciCaraVodorovnaPrimka {
public:
    tDruhVodiciCary DejDruh() const override { return tDruhVodiciCary::vCaraSvislaPrimka; }
    void DejRovnicePrimek(std::array<tPrimkaD, kMaxPrimek>& aRovnice,
                          std::array<bool, kMaxPrimek>& aExistuje) const override;
};

/// A line at an angle (degrees), its parallel at the opposite distance, and
/// with both sides their mirror images about the horizontal through the
/// starting point.
class tVodiciCaraSikmaPrimka : public tVodiciCaraPrimka {
public:
    double Uhel = 0;
    double Vzdalenost = 0;
    bool ObeStrany = false;

    void Put(tStream& s) const override;
    /// The distance is stored from code 4805 on.
    void Get(tStream& s) override;
    void Assign(const tVodiciCara* aZdroj) override;
    tDruhVodiciCary DejDruh() const override { return tDruhVodiciCary::vCaraSikmaPrimka; }
    void NastavDruhyBod(double aDruhyBodX, double aDruhyBodY) override;
    void DejRovnicePrimek(std::array<tPrimkaD, kMaxPrimek>& aRovnice,
                          std::array<bool, kMaxPrimek>& aExistuje) const override;
    /// Lines 1..4 as a point and a direction angle in radians (for drawing).
    void DejBodySmery(std::array<tBod, kMaxPrimek>& aBody, std::array<double, kMaxPrimek>& aSmery,
                      std::array<bool, kMaxPrimek>& aExistuje, double aTolerance) const;
};

class tVodiciCaraKruznice : public tVodiciCara {
public:
    double Polomer = 0;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tVodiciCara* aZdroj) override;
    tDruhVodiciCary DejDruh() const override { return tDruhVodiciCary::vCaraKruznice; }
    void NastavDruhyBod(double aDruhyBodX, double aDruhyBodY) override;
    void ZkusPrichytit(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                       double& aMinVzdalenostSqr) const override;
    /// The circle's equation; false for a radius of 0 or less.
    bool DejRovniciKruznice(tKruzniceD& aRovnice) const;
};

/// An empty line of kind 0..3; nullptr for any other code.
std::unique_ptr<tVodiciCara> NewGuideLine(int aDruh);

/// The limits of lines per kind, from the program settings (filled at
/// start-up; without them every limit is 0).
struct tNastaveniVodicichCar {
    std::function<int(tDruhVodiciCary)> MaxPocetCar;
};
tNastaveniVodicichCar& NastaveniVodicichCar();

/// The guide lines of a plan or a print layout; owns its lines.
class tVodiciCary {
public:
    /// Snapping to these lines is on.
    bool Prichytavat = true;

    int Count() const { return int(fSeznam.size()); }
    tVodiciCara* GetItem(int i) const { return fSeznam[size_t(i)].get(); }
    void SetItem(int i, std::unique_ptr<tVodiciCara> aCara) { fSeznam[size_t(i)] = std::move(aCara); }
    void Add(std::unique_ptr<tVodiciCara> aCara);
    void Delete(int i) { fSeznam.erase(fSeznam.begin() + i); }
    void Clear() { fSeznam.clear(); }

    void Put(tStream& s) const;
    /// Clears first; an unknown kind stops with "Neznámý druh vodící čáry."
    /// (the lines read before it stay).
    void Get(tStream& s);
    /// A copy through the stored record; nothing for nullptr.
    void Assign(const tVodiciCary* aZdroj);

    static int DejMaxPocetCarOdDruhu(int aDruh);
    /// Before a line of the kind is added: keeps only the max - 1 newest lines of it.
    void UvolniStareCary(int aDruh);

    /// The nearest foot on any line, the earliest at equal distance.
    void ZkusPrichytitKCaram(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                             double& aMinVzdalenostSqr) const;
    /// The nearest intersection of two different lines; starts from 1e20.
    void ZkusPrichytitKPrusecikuCar(double aBodX, double aBodY, double& aPrichytitX, double& aPrichytitY,
                                    double& aMinVzdalenostSqr) const;
    /// Snaps a point being placed: an intersection within the caller's
    /// squared limit wins, else the nearest line point within it; a taken
    /// point replaces the output and the limit becomes its squared distance.
    /// Nothing when snapping is off.
    void Prichyt(double aBodX, double aBodY, double& aVysledekX, double& aVysledekY,
                 double& aMinVzdalenostSqr) const;

private:
    std::vector<std::unique_ptr<tVodiciCara>> fSeznam;
};
