#pragma once
// What the built elements ask of the subsystems above them: how selected
// elements show their hatching (program settings) and the filling of an
// area by a hatching. The shell and the hatching engine fill this record at
// start-up; a bare model (and a test) keeps the defaults: selected elements
// hatch at full opacity, and nothing is filled.
#include <cstdint>
#include <vector>

#include "core/shared_types.h"

class tPlatno;
class tUniCanvas;
class tObjektQv;
class tSrafovaniVPudoryseObj;

struct tSluzbyStaveb {
    /// Fills a closed polygon (plan coordinates) with the hatching on the
    /// target's canvas, the owner element giving the colours.
    void (*VysrafujZadanouOblast)(tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const tVectorD2* aBody,
                                  int32_t aPocet, tObjektQv* aVlastnik) = nullptr;
    /// Selected elements draw their hatching too, at this share of the opacity.
    bool SrafyVybranychPrvkuZobrazit = true;
    float SrafyVybranychPrvkuKryti = 1.0f;
};

/// The program-wide record.
tSluzbyStaveb& SluzbyStaveb();

/// Whether an element draws its hatching now: a hatching kind, a target that
/// allows hatching, and the element unselected or selected hatching shown.
bool SmiSrafovat(const tSrafovaniVPudoryseObj& aSrafovani, const tPlatno& Kde, bool aVybrany);

/// Multiplies the canvas opacity by a factor while it lives (when asked)
/// and puts the previous opacity back.
class tObnovaKryti {
public:
    tObnovaKryti(tUniCanvas& aCanvas, float aFaktor, bool aPouzit);
    ~tObnovaKryti();
    tObnovaKryti(const tObnovaKryti&) = delete;
    tObnovaKryti& operator=(const tObnovaKryti&) = delete;

private:
    tUniCanvas& fCanvas;
    float fPuvodni;
    bool fPouzito;
};

/// Fills the polygon with the hatching, a selected element at the opacity
/// share of the settings (restored afterwards). Nothing without a canvas,
/// without a filler or for fewer than 3 points.
void VyplnSrafovanim(tSrafovaniVPudoryseObj& aSrafovani, tPlatno& Kde, const std::vector<tVectorD2>& aBody,
                     tObjektQv* aVlastnik, bool aVybrany);

/// Draws the points as one polyline on the canvas.
void KresliLomenou(tUniCanvas& aCanvas, const tVectorD2* aBody, int32_t aPocet);

/// The 2D point buffer an outline is collected in: appends a point unless it
/// equals the last one.
void PridejBodObrysu(std::vector<tVectorD2>& aBuffer, double x, double y);
/// Segment routine of WalkPolyline that appends both ends to the
/// std::vector<tVectorD2> given as Ctx (repeats skipped).
void LineSegmentToOutline(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);
