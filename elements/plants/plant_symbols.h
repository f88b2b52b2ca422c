#pragma once
// The plan symbols of plants: the circle of a plant's crown drawn in plan
// with the crown width as its diameter, either a symbol of the symbol
// library or one of the two built-in symbols (a scalloped broadleaf crown
// with a round trunk mark, a spiky conifer crown with a triangular one);
// the kind code of a plant (conifer, broadleaf or climber, tree or shrub,
// new or existing, felled, breaking a protection zone), which chooses the
// line colour, the standard symbol and the label style; the small marks of
// single plants in groups, rows and beds; and the patterned pieces of a
// hedge outline.
#include <array>
#include <cstdint>

#include "canvas/curve_flattening.h"

class tPlatno;
class tObjektQv;
class tProjektZaklad;
class tProjektZaklad;
class tRostlinaObj;
class tSrafovaniVPudoryseObj;
class tZnacka;
struct tDrevina;

/// One point of an outline table, in units of 1/100 of the symbol's radius.
struct tBodObrysu {
    int32_t x = 0, y = 0;
    friend bool operator==(const tBodObrysu&, const tBodObrysu&) = default;
};
using tTabulkaObrysu = std::array<tBodObrysu, 37>;

/// Kind codes of plants (legend categories).
inline constexpr int16_t kKodVykaceno = 11;
inline constexpr int16_t kKodPorusujePasma = 12;
inline constexpr int16_t kKodTrvalkaNova = 34;
inline constexpr int16_t kKodTrvalkaStavajici = 81;

/// Entries 1..36 at 10 degree steps on the radii 100, 91, 91, 100 ...
/// (truncated); entry 0 a copy of entry 36.
void FillRegularCrownOutline(tTabulkaObrysu& t);
/// Radius 72 on odd entries, 121 on multiples of 4, 95 on the others; each
/// angle jittered by up to a fifth of a step with the program's generator.
void FillIrregularCrownOutline(tTabulkaObrysu& t);
/// The two tables, filled on first use (the irregular one from the
/// generator's state of that moment, so the same for the whole run).
const tTabulkaObrysu& RegularCrownOutline();
const tTabulkaObrysu& IrregularCrownOutline();
/// Refills both tables now, the irregular one from the generator's state
/// (start-up after seeding the generator; tests).
void ReinitPlantOutlineTables();

/// The table as a chain of quadratic curves through the midpoints of its entries.
void DrawSmoothedOutline(tPlatno& Kde, double x, double y, double diameter, const tTabulkaObrysu& t, int count,
                         bool closed, tSegmentCallback callback, void* ctx);
void DrawDeciduousSymbol(tPlatno& Kde, tObjektQv* element, double x, double y, double diameter, bool drawCrown,
                         bool detailed, tSrafovaniVPudoryseObj* hatching);
void DrawConiferSymbol(tPlatno& Kde, tObjektQv* element, double x, double y, double diameter, bool drawCrown,
                       bool detailed, tSrafovaniVPudoryseObj* hatching);
/// The library symbol DrawPlantSymbol draws for the symbol id and kind code
/// (the project's standard symbol of the kind when the id has none);
/// nullptr when it draws a built-in one.
tZnacka* ZnackaRostliny(const tObjektQv* element, int16_t symbolId, int16_t kindCode);
/// The symbol of one plant: the library symbol of symbolId, else the
/// project's standard symbol of the kind, else the built-in one.
void DrawPlantSymbol(tObjektQv* element, int16_t symbolId, tPlatno& Kde, double x, double y, double diameter,
                     double angle, const tDrevina& drevina, int16_t kindCode, bool drawCrown, bool detailed,
                     tSrafovaniVPudoryseObj* hatching, bool useOwnColours);

/// True when the project shows the real state and the plant is felled by then.
bool JeVykacena(const tProjektZaklad* projekt, const tRostlinaObj& r);
/// The kind code of a plant of the record (with states: felled 11, faulty 12).
int16_t PlantKindCode(const tProjektZaklad* projekt, const tDrevina& d, const tRostlinaObj& r, bool withStates);
/// The kind code of a perennial planting: 34 new, 81 existing (or 11, 12).
int16_t PerennialKindCode(const tProjektZaklad* projekt, const tRostlinaObj& r, bool withStates);
/// Prepares the pen of a plant element: the value-grade style when the
/// element is unselected and graded (or ungraded ones are shown), else by
/// the kind code.
void PripravPeroRostliny(tObjektQv& e, tPlatno& Kde, const tProjektZaklad* projekt, const tRostlinaObj& r,
                         int16_t kind);

/// Marks of single plants: 1/2 diagonal crosses, 3/4 upright crosses, 5/6
/// circles, half-size or radius 0.025 / 0.05 m; other kinds nothing.
void DrawPlantPositionMark(tPlatno& Kde, double x, double y, int markKind);

/// One step of a hedge outline pattern: end along, end across, control
/// along, control across, in 1/32 of the piece.
struct tKrokVzoru {
    int8_t ea, ec, ca, cc;
};
/// Draws the piece from (x1, y1) to (x2, y2) with the steps 0..high.
void DrawRowOutlinePiece(tPlatno* Kde, tSegmentCallback callback, void* ctx, double x1, double y1, double x2,
                         double y2, const tKrokVzoru* steps, int high);
