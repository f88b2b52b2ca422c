#pragma once
// A tree or shrub in the 3D views: one routine draws it in one of four
// looks, chosen from the element's and the project's drawing mode: its
// grown tree model (or, small on screen, a snapshot picture of it facing
// the viewer), a raster drawing, a vector shape, or a shaded crown of
// revolution. It stands on the current GL origin, sized by its age and
// coloured by the displayed month.
#include <cstddef>
#include <cstdint>

#include "core/shared_types.h"

class tPlatno;
class tObjektQv;
class tRostlinaObj;
struct tDrevina;
struct tTvar;
class tModelStromuDefinice;
class tModelStromuJedinec;

/// What the 3D plant drawing reads of the configuration; the shell fills it at
/// start-up and when the settings are confirmed.
struct tNastaveniStromu3D {
    /// Screen sizes (pixels) at and below which a model gives way to its
    /// snapshot or to the shaded crown; 0 never.
    int32_t SnimkyMistoModeluOdVelikosti = 384;
    int32_t StinovaneMistoModeluOdVelikosti = 16;
    /// The sun's elevation (degrees) for the shadow pass of a view without a sun of its own.
    double VyskaSlunceStupne = 45;
};
tNastaveniStromu3D& NastaveniStromu3D();
/// The seed of every tree-model individual and snapshot (the user number).
uint16_t SeminkoStromu3D();

tKresleniRostlin EffectivePlantDrawing(const tPlatno& Kde, tKresleniRostlin aElementMode,
                                       tKresleniRostlin aProjectMode);
tKresleniRostlin FallbackPlantDrawing(const tPlatno& Kde, tKresleniRostlin aProjectMode);
/// Pixels a tree of width w and height h (m) covers with the current matrices.
double TreeScreenSize(double w, double h);
/// Turns the modelview about the vertical toward the viewer.
void TurnBillboardToViewer(const tPlatno& Kde, double x, double y);
/// Whole degrees 0..90 the viewer looks down on a tree.
int ViewElevationForTree(const tPlatno& Kde, double x, double y, double aBaseHeight);

/// Draws the woody plant of element e (plant data r, record d) at the GL
/// origin; month 0 or less is the drawing's month, a width cap (cm) above 0
/// limits the crown.
void DrawWoodyPlantGL(tPlatno& Kde, const tObjektQv& e, const tRostlinaObj& r, double x, double y, double aBaseHeight,
                      const tDrevina& d, int aMonth, tKresleniRostlin aMode, tKresleniRostlin aFallbackMode,
                      int aMaxWidthCm);

/// A computed tree at the GL origin, y up: scale s (metres per size unit),
/// size limit g, turned by the angle (degrees); the trunk in the bark code's
/// colour or the definition's material, the foliage (foliage code not 0)
/// hue-shifted to the foliage colour. aProfil is the number of points of
/// the branch cross-section (4 in views, 8 in snapshots).
void KresliModelStromuGL(tPlatno& Kde, const tModelStromuDefinice& aDefinice, const tModelStromuJedinec& aJedinec,
                         float aMeritko, float aVelikost, double aUhel, uint8_t aKura, uint8_t aListy, int aVyskaCm,
                         int aSirkaCm, int aProfil);

/// The tree geometry kept in GL buffers for the current context.
struct tUlozenaGeometrieStromu {
    int Pocet = 0;
    size_t Bajtu = 0;
};
tUlozenaGeometrieStromu UlozenaGeometrieStromu();
/// The most bytes of tree geometry kept per context (256 MB); the least
/// recently drawn trees give theirs up first.
size_t& LimitGeometrieStromu();
