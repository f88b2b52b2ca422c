#pragma once
// Terrain points (and the edges between them) from the height-bearing shapes
// of a shapefile underlay: the statistics the import dialog shows, and the
// import into a terrain as one undo step of the terrain's window.
#include <QString>
#include <cstdint>

#include "core/esri_display.h"

class iOknoProjektu;
class tProjekt;
class tTeren;
class tVlozenyPodkladShp;

/// What the underlay offers: counts of its points with and without a height.
struct tStatistikaPodkladuShp {
    bool PoskytujeBody = false;
    bool PoskytujeUsecky = false;
    tEsriPoskytnuteBodyJenInfo Info;
};
/// Loads the underlay's file when needed; nothing for a missing file.
tStatistikaPodkladuShp StatistikaPodkladuShp(const tVlozenyPodkladShp& aPodklad);

struct tVolbyImportuZShp {
    bool ImportovatBody = true;      ///< every provided point
    bool ImportovatUsecky = true;    ///< the lines' points and an edge along each segment
    bool NuloveJenPomocne = true;    ///< a point without height becomes auxiliary with Z 0
    bool VsechnyJenPomocne = false;  ///< every point auxiliary (no edges then)
    double VyskaNuly = 0;            ///< the altitude of the project's zero
};

struct tVysledekImportuZShp {
    int32_t Normalnich = 0;
    int32_t Pomocnych = 0;
    int32_t Usecek = 0;
    /// Why the import stopped early (the points added so far stay); empty when it did not.
    QString Chyba;
};

class tBodTerenu;
/// Adds one imported point to the terrain with a new id: Z = z − the zero's
/// altitude, or 0 without a height; auxiliary as the options say; counted.
/// A refusal of the terrain throws. The caller tells the terrain of its new
/// points together (`tTeren::PoVlozeniBodu`).
tBodTerenu* PridejBodImportu(tProjekt& aProjekt, tTeren& aTeren, double x, double y, double z, bool aBezVysky,
                             const tVolbyImportuZShp& aVolby, tVysledekImportuZShp& aVysledek);

/// Adds the underlay's points to the terrain, placed as the underlay is:
/// Z = z − the zero's altitude, or 0 for a point without height (|z| ≤ 1e-8).
/// Points at the same place are made once. Edges join the consecutive
/// points of each line where both are normal points and the terrain allows
/// the edge. One undo step of the window holds whatever was added.
tVysledekImportuZShp ImportujTerenZeShp(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren,
                                        const tVlozenyPodkladShp& aPodklad, const tVolbyImportuZShp& aVolby);
