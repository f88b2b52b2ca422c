#pragma once
// Drawing helpers the built elements share: outlines collected into point
// buffers and drawn as one polyline. Their hatching goes through the
// document's area hatching (document/area_hatching.h).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/shared_types.h"
#include "document/terrain_height_cache.h"

class tPlatno;
class tUniCanvas;
class tLomenice;

/// Draws the points as one polyline on the canvas.
void KresliLomenou(tUniCanvas& aCanvas, const tVectorD2* aBody, int32_t aPocet);

/// The 2D point buffer an outline is collected in: appends a point unless it
/// equals the last one.
void PridejBodObrysu(std::vector<tVectorD2>& aBuffer, double x, double y);
/// Segment routine of WalkPolyline that appends both ends to the
/// std::vector<tVectorD2> given as Ctx (repeats skipped).
void LineSegmentToOutline(tPlatno* Kde, void* Ctx, int Poradi, double x1, double y1, double x2, double y2);

class tTeren;
class tmglDynAxyz_D;

/// What the built elements read of the terrain a 3D view draws (the
/// drawing target's AktTeren); the terrain model installs it. Without it a
/// view's terrain has no triangles and its lowest height is 0.
class iTerenStaveb {
public:
    virtual ~iTerenStaveb() = default;
    /// The terrain height at the plan point, starting the search at
    /// aLastTroj and leaving there the triangle found; false when the point
    /// lies on no triangle.
    virtual bool ZjistiVysku(tTeren& aTeren, double x, double y, int32_t& aLastTroj, double& aVyska) const {
        return false;
    }
    /// The terrain's lowest height.
    virtual double MinZ(tTeren& aTeren) const { return 0; }
    /// Draws the area inside the outline (OpenGL points) laid over the terrain.
    virtual void PridejPlochuNaTeren_GL(tTeren& aTeren, tPlatno& Kde, const tmglDynAxyz_D& aObrys) const {}
};
const iTerenStaveb& TerenStaveb();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujTerenStaveb(const iTerenStaveb* aSluzba);

/// The view draws a terrain.
bool MaTeren(const tPlatno& Kde);
/// The terrain height at the plan point through the cache; false without a
/// terrain or off every triangle.
bool VyskaTerenu(const tPlatno& Kde, double x, double y, tTrCache& aTr, double& aVyska);
/// The level bodies that must meet uneven ground start from: the terrain's
/// lowest height, 0 without a terrain.
double ZakladTerenu3D(const tPlatno& Kde);

/// The quadrilateral a -> b (plan points) standing from the heights hA, hB
/// up to tA, tB, as a face of OpenGL points (bottom a, top a, top b, bottom b).
void SvislyPanel3D(const tPlatno& Kde, double ax, double ay, double bx, double by, double hA, double hB, double tA,
                   double tB);

/// An open round post of the palette colour standing on (x, y) at the base
/// (on the terrain under the point when aNaTerenu and the view has one; a
/// point off the terrain draws nothing). Texturing off, culling off for it.
void DrawRoundPost3D(tPlatno& Kde, double x, double y, double aZaklad, double aPolomer, double aVyska, uint8_t aBarva,
                     bool aNaTerenu);

class tDavkaValcu;
/// Adds the post DrawRoundPost3D would draw to the batch (nothing for a
/// point off the terrain).
void PridejKulatySloupek3D(tPlatno& Kde, tDavkaValcu& aDavka, double x, double y, double aZaklad, double aPolomer,
                           double aVyska, bool aNaTerenu);
/// Draws a batch of round posts of the palette colour: texturing off, culling
/// off for them.
void KresliKulateSloupky3D(tPlatno& Kde, const tDavkaValcu& aDavka, uint8_t aBarva);

/// The drawing target's pass draws raised bodies (zc3D or zcStin).
bool JePruchodTeles(const tPlatno& Kde);
/// The default shape of a new linear built element: one line of the kind
/// from (0, -1.5) to (0, 1.5) in element coordinates.
void NovaCara3m(tLomenice& l, int32_t aTyp);
/// The default shape of a new outline element: the 3 m square of the kind.
void NovyCtverec3m(tLomenice& l, int32_t aTyp);
class tMaterial;
class tmglDynAxyz_D;

/// The plan outline into a 3D buffer in the ground plane (plan y becomes
/// -z), at the buffer's default height.
void ObrysDoBufferu3D(const std::vector<tVectorD2>& aObrys, tmglDynAxyz_D& aBuffer);
/// A ground surface of the built elements in the 3D views: drawn in the
/// surfaces' pass when flat (aVyska 0 or less), in the bodies' and shadows'
/// passes when raised. True when this pass draws it.
bool KresliSePovrch3D(const tPlatno& Kde, double aVyska);
/// The material with ground texture coordinates along (dx, dy), the buffer
/// laid as a ground area raised by aVyska (flat on the ground for 0 or
/// less), texturing off at the end, also on failure. A flat one without a
/// terrain is tessellated once per outline and context and drawn from a
/// display list after.
void KresliPlochuZeme3D(tPlatno& Kde, const tMaterial* aMaterial, tmglDynAxyz_D& aBuffer, double aVyska, double dx,
                        double dy);
/// How many display lists of flat ground surfaces were made, from the start
/// (a surface kept from frame to frame is made once per context).
size_t PocetUdelanychSeznamuPloch();
