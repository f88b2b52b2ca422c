#pragma once
// Terrain points from the POINT entities of an attached DXF drawing, placed
// as the drawing is (divisor, shift, rotation): the statistics the import
// dialog shows, and the import into a terrain as one undo step of the
// terrain's window.
#include <cstdint>

#include "geodata/shapefile_terrain_import.h"

class tDxf;

/// A point whose |z| is at most this has no height.
inline constexpr double kDxfBodBezVysky = 0.0001;

struct tStatistikaBoduDxf {
    int32_t SVyskou = 0;
    int32_t BezVysky = 0;
    double Min = 1e20, Max = -1e20;
};
/// Counts the drawing's points; with aNuloveJenPomocne a point without a
/// height is counted as such, otherwise every point counts as one with it.
tStatistikaBoduDxf StatistikaBoduDxf(tDxf& aDxf, bool aNuloveJenPomocne);

/// Adds a terrain point for every POINT of model space in the drawing's
/// order: Z = z − the zero's altitude, or 0 for a point without height;
/// auxiliary as the options say (segments are not asked of a drawing).
/// The points added before a failure stay, reported in Chyba.
tVysledekImportuZShp ImportujTerenZDxf(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren, tDxf& aDxf,
                                       const tVolbyImportuZShp& aVolby);
