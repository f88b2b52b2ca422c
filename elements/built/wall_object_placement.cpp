/*
 * Works out how far a wall object can slide or grow before it meets another object or the end of
 * its wall, and also centres objects and finds the one under a point. ZarovnejObjektNaZdi cleans
 * the list of others and hands it to KPlus for right and up, or to KMinus for left and down. Both
 * see the wall through tOsa, so one routine serves both axes, and ask Sousede for the nearest
 * edges around each copy. The tightest copy decides for the whole object, which is written to only
 * after the refusal tests.
 */
#include "elements/built/wall_object_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/bounded_integers.h"
#include "elements/built/wall_objects.h"

namespace {

/// Metres to whole units of 0.0001 m, halves to even (the default rounding mode).
int64_t R(double v) { return RoundedWithin64(v, -kNejvetsiPresneCele, kNejvetsiPresneCele); }
// R expects a value already scaled to units, U one in metres: U(2.8) is 28000.
int64_t U(double metry) { return R(metry * 10000); }

// Stands for "no neighbour": 1000 km in units, so it never wins a std::min against a real distance
// on a wall.
constexpr int64_t kZadnySoused = 10000000000LL;
// a count from a file is no reason to walk thousands of copies
constexpr int32_t kNejvicKopii = 1000;

/// One axis of a wall object: x (along the side) or y (up the wall).
struct tOsa {
    bool Svisla;
    double& Poloha(tObjektNaZdi& o) const { return Svisla ? o.LevyDolniY : o.LevyDolniX; }
    double Poloha(const tObjektNaZdi& o) const { return Svisla ? o.LevyDolniY : o.LevyDolniX; }
    double Krok(const tObjektNaZdi& o) const { return Svisla ? o.KrokY : o.KrokX; }
    // A negative count becomes 0, so the loops over copies simply do not run.
    int32_t Pocet(const tObjektNaZdi& o) const { return std::clamp(Svisla ? o.PocetY : o.PocetX, 0, kNejvicKopii); }
    double Velikost(const tObjektNaZdi& o) const { return Svisla ? o.VyskaObjektuCelkem() : o.SirkaObjektuCelkem(); }
    // The part of the overall size that stretching must leave alone; only Rozmer, the opening
    // between the frames, changes.
    double Ramy(const tObjektNaZdi& o) const {
        return Svisla ? o.RamSirkaDole + o.RamSirkaNahore : o.RamSirkaVlevo + o.RamSirkaVpravo;
    }
    double& Rozmer(tObjektNaZdi& o) const { return Svisla ? o.Vyska : o.Sirka; }
    tOsa Druha() const { return {!Svisla}; }
};

struct tSousede {
    int64_t p = -kZadnySoused;  ///< the nearest far edge at or before a
    int64_t q = kZadnySoused;   ///< the nearest near edge at or beyond a
};

/// The neighbours along axis o at a, of the copies whose extent across o
/// overlaps the band b..c (touching does not count).
tSousede Sousede(const std::vector<const tObjektNaZdi*>& aOstatni, tOsa o, int64_t a, int64_t b, int64_t c) {
    tSousede s;
    const tOsa d = o.Druha();
    for (const tObjektNaZdi* P : aOstatni) {
        // The size is rounded once per object, so all its copies are equally large in units.
        const int64_t sirkaD = U(d.Velikost(*P)), sirkaO = U(o.Velikost(*P));
        for (int32_t r = 0; r < d.Pocet(*P); ++r) {
            const int64_t g = U(d.Poloha(*P) + r * d.Krok(*P)), t = g + sirkaD;
            if (!(b < t && g < c)) continue;
            for (int32_t k = 0; k < o.Pocet(*P); ++k) {
                const int64_t l = U(o.Poloha(*P) + k * o.Krok(*P)), m = l + sirkaO;
                // An edge exactly at a counts on both sides, which gives an object already
                // touching its neighbour a room of 0.
                if (l >= a && l < s.q) s.q = l;
                if (m <= a && m > s.p) s.p = m;
            }
        }
    }
    return s;
}

QString ZpravaMista() { return QString::fromUtf8("Pro posun objektu není volné místo."); }
QString ZpravaRozmeru(tOsa o) {
    return o.Svisla ? QString::fromUtf8("Objekt není možné roztáhnout - výška by vyšla menší než 0.")
                    : QString::fromUtf8("Objekt není možné roztáhnout - šířka by vyšla menší než 0.");
}

// B is the room from a copy's near edge to the obstacle ahead, the smallest over all copies. With
// Lim 5, an object at 1.0 of width 1.2 and a neighbour starting at 4.0, B is 30000: moving adds
// 30000 - 12000 and ends at 2.8, stretching makes the overall width 3.0.
tVysledekZarovnani KPlus(tObjektNaZdi& O, const std::vector<const tObjektNaZdi*>& aOstatni, tOsa o, double Lim,
                         bool aRoztahnout) {
    const tOsa d = o.Druha();
    if (o.Poloha(O) >= Lim) return {};
    int64_t B = U(Lim - o.Poloha(O));
    // Repeated copies keep their step when stretched, so one may grow no larger than the step or
    // it would run into the next.
    if (aRoztahnout && o.Pocet(O) >= 2) B = U(std::min(double(B) / 10000, o.Krok(O)));
    const int64_t limU = R(Lim * 10000), velD = U(d.Velikost(O));
    for (int32_t r = 0; r < d.Pocet(O); ++r) {
        const int64_t y0 = U(d.Poloha(O) + r * d.Krok(O)), y1 = y0 + velD;
        for (int32_t k = 0; k < o.Pocet(O); ++k) {
            const int64_t x = U(o.Poloha(O) + k * o.Krok(O));
            if (x >= limU) break;
            B = std::min(B, limU - x);
            B = std::min(B, Sousede(aOstatni, o, x, y0, y1).q - x);
        }
    }
    const int64_t W = U(o.Velikost(O));
    if (!aRoztahnout) {
        // A neighbour that starts inside the object gives B < W, so the move is refused, while
        // stretching may still shrink the object to fit.
        if (B < W) return {false, ZpravaMista()};
        o.Poloha(O) = double(U(o.Poloha(O)) + B - W) / 10000;
        return {true, {}};
    }
    const int64_t F = U(o.Ramy(O));
    if (B < F) return {false, ZpravaRozmeru(o)};
    o.Rozmer(O) = double(B - F) / 10000;
    return {true, {}};
}

// Mirror of KPlus: A is the room from a copy's far edge back to the obstacle or to 0. An object at
// 2.0 of width 1.2 with a neighbour ending at 0.5 gets A = 32000 - 5000 = 27000 and S = 15000, so
// it moves to 0.5, or stretches to 2.7 from there.
tVysledekZarovnani KMinus(tObjektNaZdi& O, const std::vector<const tObjektNaZdi*>& aOstatni, tOsa o, bool aRoztahnout) {
    const tOsa d = o.Druha();
    const int32_t n = o.Pocet(O);
    int64_t A = U(o.Poloha(O) + o.Velikost(O) + (n - 1) * o.Krok(O));
    if (A <= 0) return {};
    if (aRoztahnout && n >= 2) A = U(std::min(double(A) / 10000, o.Krok(O)));
    const int64_t W = U(o.Velikost(O)), velD = U(d.Velikost(O));
    for (int32_t r = 0; r < d.Pocet(O); ++r) {
        const int64_t y0 = U(d.Poloha(O) + r * d.Krok(O)), y1 = y0 + velD;
        // Goes from the last copy down, so the break below leaves out only copies lying still
        // further before 0 when the step is positive.
        for (int32_t k = n - 1; k >= 0; --k) {
            const int64_t h = U(o.Poloha(O) + k * o.Krok(O)) + W;
            if (h < 1) break;
            A = std::min(A, h);
            A = std::min(A, h - Sousede(aOstatni, o, h, y0, y1).p);
        }
    }
    const int64_t S = A - W;
    if (!aRoztahnout) {
        if (S < 0) return {false, ZpravaMista()};
        o.Poloha(O) = double(U(o.Poloha(O)) - S) / 10000;
        return {true, {}};
    }
    const int64_t F = U(o.Ramy(O));
    if (A < F) return {false, ZpravaRozmeru(o)};
    o.Rozmer(O) = double(A - F) / 10000;
    // The near edge shifts by the same S that the size gained, which keeps the far edge where it
    // was.
    o.Poloha(O) = double(U(o.Poloha(O)) - S) / 10000;
    return {true, {}};
}

void Vycentruj(tObjektNaZdi& O, tOsa o, double Lim) {
    // The span from the first copy's near edge to the last one's far edge: two copies 1.2 wide at
    // step 2.0 take 3.2, and on a side of 5.0 start at 0.9.
    const int64_t T = U(o.Velikost(O) + (o.Pocet(O) - 1) * o.Krok(O));
    const int64_t limU = U(Lim);
    o.Poloha(O) = T > limU ? 0 : double(R(double(limU - T) / 2)) / 10000;
}

}  // namespace

tVysledekZarovnani ZarovnejObjektNaZdi(tObjektNaZdi& O, const std::vector<const tObjektNaZdi*>& aOstatni,
                                       double aDelkaStrany, double aVyskaStran, tSmerZarovnani aSmer,
                                       bool aRoztahnout) {
    std::vector<const tObjektNaZdi*> ostatni;
    // Null entries and O itself are dropped here, since Sousede dereferences each entry and O
    // would otherwise block its own way.
    for (const tObjektNaZdi* p : aOstatni)
        if (p && p != &O) ostatni.push_back(p);
    switch (aSmer) {
        case tSmerZarovnani::Doprava: return KPlus(O, ostatni, {false}, aDelkaStrany, aRoztahnout);
        case tSmerZarovnani::Nahoru: return KPlus(O, ostatni, {true}, aVyskaStran, aRoztahnout);
        case tSmerZarovnani::Doleva: return KMinus(O, ostatni, {false}, aRoztahnout);
        case tSmerZarovnani::Dolu: return KMinus(O, ostatni, {true}, aRoztahnout);
    }
    return {};
}

void VycentrujObjektVodorovne(tObjektNaZdi& O, double aDelkaStrany) { Vycentruj(O, {false}, aDelkaStrany); }
void VycentrujObjektSvisle(tObjektNaZdi& O, double aVyskaStran) { Vycentruj(O, {true}, aVyskaStran); }

const tObjektNaZdi* NajdiObjektNaZdiVBode(const std::vector<const tObjektNaZdi*>& aObjekty, double x, double y) {
    const int64_t a = U(x), b = U(y);
    const tOsa ox{false}, oy{true};
    for (const tObjektNaZdi* P : aObjekty) {
        if (!P) continue;
        for (int32_t k = 0; k < ox.Pocet(*P); ++k)
            for (int32_t r = 0; r < oy.Pocet(*P); ++r) {
                const double e = double(U(P->LevyDolniX + k * P->KrokX)), h = double(U(P->LevyDolniY + r * P->KrokY));
                // Both edges are inclusive, so a point on the edge shared by two touching objects
                // goes to the one earlier in the list.
                if (e <= a && a <= R(e + P->SirkaObjektuCelkem() * 10000) && h <= b &&
                    b <= R(h + P->VyskaObjektuCelkem() * 10000))
                    return P;
            }
    }
    return nullptr;
}
