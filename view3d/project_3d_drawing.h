#pragma once
// The 3D drawing of a project into the OpenGL context the caller made
// current: the camera of an axonometric or a perspective view for one
// rectangle of the picture (a window or a tile of a large picture), the
// background of ground and sky, and the common drawing of the terrain, the
// attached DXF drawings and every visible element in passes (ground
// surfaces, raised bodies, the shadow mask), with wire outlines on request
// and planar stencil shadows of the sun when there is no terrain.
#include <QRect>
#include <cstdint>

#include "core/shared_types.h"

class tMlhaObj;
class tObjektQv;
class tParAxonometrieObj;
class tParPerspektivaObj;
class tPlatno;
class tPreruseniKresleni;
class tProjekt;
class tTeren;
class tViditelnostVrstev;
struct tSlunce;

/// What the 3D drawing asks of the terrain; the terrain subsystem installs
/// one at start-up. Without one no terrain is drawn.
class iTeren3D {
public:
    virtual ~iTeren3D() = default;
    /// The terrain of a project's terrain list element when it has elements
    /// to draw, else nullptr.
    virtual tTeren* TerenSPrvky(tObjektQv* aTeren) const { return nullptr; }
    /// Colours, neighbours and sorted triangles ready for a drawing.
    virtual void PripravKresleni(tTeren* aTeren) const {}
    /// Draws the terrain with the target's parts; false when the user
    /// interrupted it through aPreruseni.
    virtual bool Zobraz_GL(tTeren* aTeren, tPlatno& Kde, tPreruseniKresleni* aPreruseni) const { return true; }
    /// The terrain's 3D display includes the drawing's elements.
    virtual bool ZobrazitPrvkyVykresu(const tTeren* aTeren) const { return true; }
    /// Height at a plan point; 0 outside.
    virtual double ZjistiVysku(const tTeren* aTeren, double x, double y) const { return 0; }
};
/// Installs the terrain's 3D services (nullptr: none); the caller keeps them.
void InstalujTeren3D(const iTeren3D* aTeren);
const iTeren3D& Teren3D();

/// Settings of the 3D drawing the program's configuration gives.
struct tNastaveni3D {
    /// Large scenes: the far plane at 50000 whatever the depth buffer.
    bool VelkeSceny = false;
};
tNastaveni3D& Nastaveni3D();

/// The shadow mask pass is running (textures are not set up meanwhile).
bool ShadowPassActive();

/// Kde.AktTeren := the drawing's active terrain when it is shown in 3D and has elements.
void NastavTerenProZobrazeni(tProjekt& aProjekt, tPlatno& Kde);

/// Fog off; with aMlha on, exponential fog of density Hustota / 1000 in its
/// colour times aKoef / 256.
void GL_NastavMlhu(const tMlhaObj* aMlha, int aKoef);

/// The basic state of a 3D drawing: depth, culling, lighting by the sun,
/// polygon mode (aRezim 1: lines) and the clip planes of the bits of aClipPlanes.
void GL_ZakladniNastaveni(tProjekt& aProjekt, tPlatno& Kde, tSlunce& aSlunce, uint8_t aClipPlanes, int aRezim);

/// Multiplies the projection onto the plane p from the light l onto the current matrix.
void GL_ShadowMatrix(const float p[4], const float l[4]);

/// The terrain, the attached drawings and the elements in their passes.
void PREKRESLI_GL_UNI(tProjekt& aProjekt, tPlatno& Kde, tSlunce& aSlunce, const tMlhaObj* aMlha, uint8_t aClipPlanes,
                      bool aSmiPrerusit, bool& Prerusil, const tViditelnostVrstev* aViditelnostVrstev);

/// An axonometric view. aGlRect: the whole GL surface; aTotalRect: the whole
/// picture; aAktRect: the part drawn now; aTotalSirkaM: the physical width
/// of the whole picture in metres; aHloubka: depth buffer bits.
void Prekresli_GL_Axon(tProjekt& aProjekt, tPlatno& Kde, const QRect& aGlRect, const QRect& aTotalRect,
                       double aTotalSirkaM, const QRect& aAktRect, tParAxonometrieObj& Axon, bool aSmiPrerusit,
                       bool& Prerusil, int aHloubka, const tViditelnostVrstev* aViditelnostVrstev, bool aBilePozadi);
/// A perspective view.
void Prekresli_GL_Persp(tProjekt& aProjekt, tPlatno& Kde, const QRect& aGlRect, const QRect& aTotalRect,
                        const QRect& aAktRect, tParPerspektivaObj& Persp, bool aSmiPrerusit, bool& Prerusil,
                        int aHloubka, const tViditelnostVrstev* aViditelnostVrstev, bool aBilePozadi);
