#pragma once
// Surfaces laid on the ground of the 3D views: a polygon raised by a height
// with side faces down to the ground, a round disc, and the mulch material.
// Plan x is GL x, plan y is GL -z, heights are GL y.
#include <cstdint>
#include <functional>

struct tBod;
class tMaterial;
class tPlatno;
class tmglDynAxyz_D;

/// The random seed of a plan element's pattern: the low 32 bits of the IEEE
/// double of the mean of its position and angle, so that the element looks
/// the same in every drawing and moving it changes its pattern.
uint32_t SeedOfPosition(double x, double y, double aUhel);

/// The GL model-view matrix pushed and raised by a height above the ground
/// for the lifetime; texturing off and the matrix popped at the end.
class tNadTerenemGL {
public:
    explicit tNadTerenemGL(double aVyska);
    ~tNadTerenemGL();
    tNadTerenemGL(const tNadTerenemGL&) = delete;
    tNadTerenemGL& operator=(const tNadTerenemGL&) = delete;
};

/// The terrain's part of the ground surfaces: lays the polygon of the buffer
/// on the target's terrain raised by the height, and gives the terrain height
/// at a plan point (false outside). The terrain installs them; without them
/// the ground is flat at 0.
struct tTerenPlochy3D {
    std::function<void(tPlatno& Kde, const tmglDynAxyz_D& aObrys, double aVyska)> PridejPlochuNaTeren_GL;
    std::function<bool(tPlatno& Kde, double x, double y, double& aVyska)> ZjistiVysku;
};
tTerenPlochy3D& TerenPlochy3D();

/// The polygon of the buffer (points in the XZ plane) as a ground surface
/// raised by aVyska, with the current material; a height not 0 adds the
/// side faces along its outline.
void DrawGroundAreaGL(tPlatno& Kde, tmglDynAxyz_D& aBuffer, double aVyska);
/// Reverses the buffer's points when they run anticlockwise in the plan, so
/// that the surfaces drawn from it face up.
void OrientGroundBufferUp(tmglDynAxyz_D& aBuffer);
/// A wall of height H standing on the ground (the terrain's, when there is
/// one) along the plan polyline of n points.
void DrawGroundWallGL(tPlatno& Kde, int32_t n, const tBod* aBody, double H);
/// A disc of radius r at (x, y) raised by aVyska (nothing for a height of 0 or less).
void DrawGroundDiscGL(tPlatno& Kde, double x, double y, double aVyska, double r);
/// The view's colour mode and the material (built-in texture 74 without one).
void PrepareMulchMaterialGL(tPlatno& Kde, const tMaterial* aMaterial);
