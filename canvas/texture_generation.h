#pragma once
#include <GL/gl.h>
// How a texture lies on the faces of a 3D element: the texture state that a
// material sets before its surface is drawn (scale, aspect, rotation), the
// generation planes of the s and t coordinates for walls, the ground, general
// planes and the eye, the texture matrices of cylinders and disks, the switch
// of texturing, the upload of a texture that goes through no cache, the three
// see-through textures of fences and meshes, and the 16 x 16 hatch pattern of
// hatched materials. Everything works on the current OpenGL context; main
// thread only.
#include <array>
#include <cstdint>

#include "core/colour_conversions.h"
#include "core/vectors_matrices.h"

class tPlatno;

/// Texture repeats per unit of length; every generation routine multiplies
/// its own factor by it.
extern double GlTextureScale;
/// Extra scale of the t direction, applied in the texture matrix.
extern double GlTextureScaleT;
/// Rotation of the texture in degrees, added to every texture matrix rotation.
extern int32_t GlTextureRotation;
/// Texturing was last switched on by EnableTexturing.
extern bool GlTexturingOn;
/// Textures are suppressed for the current drawing pass.
extern bool GlTexturesOff;

/// With zapnout (and textures not suppressed): 2D texturing and the s and t
/// generation on. Otherwise all of it off with the alpha test, and the
/// rotation back to 0.
void EnableTexturing(bool zapnout);

/// The texture object of the current OpenGL context that takes the pictures
/// loaded for one drawing at a time (the hatch patterns, the sky's tiles),
/// made on first use and forgotten with its context; 0 without a context.
/// The default object 0 is never loaded: the driver keeps it in the state its
/// contexts share, and a picture loaded into it after another context had
/// gone brought the software driver down.
GLuint OkamzitaTextura();

/// The s and t planes of the object-linear generation, each along the plan
/// direction (dx, dy) of a wall (t vertical) or of the ground (t turned 90
/// degrees to the left); then the texture matrix rotated by r.
void TexGenWall(double dx, double dy, double k, double r);
void TexGenGround(double dx, double dy, double k, double r);
/// The planes of TexGenWall and TexGenGround alone, the texture matrix left
/// as it is: for the faces of a shape that share one texture matrix.
void TexGenWallPlanes(double dx, double dy, double k);
void TexGenGroundPlanes(double dx, double dy, double k);
/// The s and t planes those two set, for a routine that gives each vertex
/// its coordinates itself (s = plane . (x, y, z, 1)): a plane change between
/// faces makes the driver send every face as a draw of its own.
using tRovinyTextury = std::array<std::array<double, 4>, 2>;
tRovinyTextury WallTexturePlanes(double dx, double dy, double k);
tRovinyTextury GroundTexturePlanes(double dx, double dy, double k);
/// s along p1 - p0, t along p2 - p0.
void TexGenPlane(const TVector3f& p0, const TVector3f& p1, const TVector3f& p2, double k);
void TexGenPlaneD(const TVector3d& p0, const TVector3d& p1, const TVector3d& p2, double k);
/// Eye-linear generation: s along X, t along Z or Y of the eye.
void TexGenEyeXZ(double k);
void TexGenEyeXY(double k);

/// The texture matrix: identity when reset, the t aspect, then a rotation
/// of uhel degrees about (x, y, z).
void TextureMatrixRotate(double uhel, double x, double y, double z, bool reset);
/// Multiplies the texture matrix by a uniform scale f x GlTextureScale.
void TextureMatrixScale(double f);
/// For the quadrics' own coordinates (0 to 1 around and along): texture
/// units become lengths on a cylinder of that diameter and height, or on a
/// disk of that diameter.
void TextureMatrixCylinder(double prumer, double vyska, double k, double r);
void TextureMatrixDisk(double prumer, double k, double r);

/// Uploads sirka x vyska RGBA pixels (red first) as the current texture,
/// through the colour mode of the target; meritko becomes the scale.
/// Nothing while textures are off or in the wire-outline mode.
void SetImmediateTexture(tPlatno& Kde, int32_t sirka, int32_t vyska, const uint8_t* pixely, double meritko);

/// Side of the built-in textures and of the hatch pattern.
inline constexpr int kTextura16 = 16;
/// One of the built-in see-through textures (0 diagonal cross, 1 vertical
/// slats, 2 horizontal slats) as RGBA bytes, rows in memory order; all zero
/// for any other kind.
std::array<uint8_t, kTextura16 * kTextura16 * 4> BuiltInAlphaTexture(int32_t druh);
/// Makes a built-in see-through texture current (fences and palisades).
void SetBuiltInAlphaTexture(tPlatno& Kde, int32_t druh, double meritko);

/// Fills the hatch pattern buffer with the style's mask in the two colours
/// (red in the lowest byte) and returns the foreground colour in the
/// buffer's blue-green-red order.
uint32_t BuildHatchPattern16(int32_t styl, TColor barva, TColor pozadi);
/// The hatch pattern buffer: 16 x 16 pixels of 32 bits, blue in the lowest
/// byte, the bottom row first.
const std::array<uint32_t, kTextura16 * kTextura16>& HatchPattern16();
/// The 16 rows of a hatch style's mask, the leftmost pixel in the highest bit.
std::array<uint16_t, kTextura16> HatchMask16(int32_t styl);

/// The state of a picture standing in the scene (a plant billboard): the
/// bound texture clamped, modulated by white, unfiltered, pixels of alpha
/// 0.5 or less left out, no lighting, no coordinate generation, the texture
/// matrix reset (the matrix mode kept). The caller pushes and pops the
/// enable and texture attributes.
void PrepareBillboardTextureGL();
