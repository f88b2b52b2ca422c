#pragma once
// The shapes elements draw in the 3D views: flat faces and fans, polylines,
// cylinders, cones and spheres, stacks of them, prisms with a sloped top,
// beams, boxes and wall sections, each with its normals, its sidedness, its
// colours and its automatic texture coordinates. A plan point (x, y) at
// height h is the OpenGL point (x, h, -y); up is +Y.
//
// Every routine leaves the polygon state, the current matrix and the matrix
// mode as it found them; the colours and texture planes it sets stay. In
// wire-outline mode (Kde.Dratene3D_obrysy) faces show only their outer edges
// and no colours or texture planes are set.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/shared_types.h"
#include "core/vectors_matrices.h"

class tPlatno;
class tmglDynAxyz_D;

/// What the 3D routines read of the terrain, the 3D view and the project of
/// a drawing target; the subsystems that own them install it at start-up.
/// Without one the base level is 0 and pictures face north.
class iSluzbyKresleni3D {
public:
    virtual ~iSluzbyKresleni3D() = default;
    /// The lowest height of Kde.AktTeren, 0 without one: the base of prisms
    /// and walls.
    virtual double ZakladTerenu(const tPlatno& Kde) const = 0;
    /// The horizontal angle of the sun of Kde.Par3D (the perspective's or
    /// the axonometry's) less the north direction of the project's drawing,
    /// in degrees.
    virtual double UhelKeSlunci(const tPlatno& Kde) const = 0;
    /// The sun's altitude of Kde.Par3D in degrees; negative when the view
    /// has no sun (the default).
    virtual double VyskaSlunce(const tPlatno&) const { return -1; }
};
/// Installs the services (nullptr: none); the caller keeps them alive.
void InstalujSluzbyKresleni3D(const iSluzbyKresleni3D* aSluzby);
/// The sun's altitude of the view in degrees through the installed
/// services; negative without them or without a sun.
double SunElevationOfView(const tPlatno& Kde);

/// unit((a - b) x (b - c)); a zero vector stays zero.
TVector3f TriangleNormal(const TVector3f& a, const TVector3f& b, const TVector3f& c);
/// unit((a - b) x (b - c)) in single precision; a zero vector stays zero.
TVector3f TriangleNormalD(const TVector3d& a, const TVector3d& b, const TVector3d& c);
/// (p.X, p.Y + h, p.Z).
TVector3d RaisedVector3d(const TVector3d& p, double h);
/// Window coordinates (x, y from the viewport's bottom-left, depth) of a
/// point with the current matrices and viewport.
TVector3d ProjectToWindow(double x, double y, double z);
/// True when the box (GL coordinates of the current modelview) lies wholly
/// outside one side of the view volume of the current matrices, so nothing
/// in it can show; never while a display list is compiled (a list is
/// called later under other matrices).
bool BoxOutsideView(double x0, double y0, double z0, double x1, double y1, double z1);
/// The clip matrix (projection times modelview, column-major) of the current
/// matrices; false while a display list is compiled (nothing may be left out then).
bool ClipMatrixOfView(std::array<double, 16>& c);
/// Whether the box lies wholly beyond one side of the clip volume of c.
bool BoxOutsideClip(const std::array<double, 16>& c, double x0, double y0, double z0, double x1, double y1, double z1);
/// Turns the modelview matrix about the vertical axis so that pictures that
/// stand in the scene face the sun: by the sun's horizontal angle less the
/// drawing's north direction (iSluzbyKresleni3D::UhelKeSlunci).
void RotateToViewDirection(const tPlatno& Kde);

// Faces. jednostranna false shows the face from both sides (culling off for
// it); true leaves culling as the caller set it.

/// A convex face of n points given clockwise as seen from its front
/// (nothing for fewer than three).
void DrawFace3f(const tPlatno& Kde, int32_t n, const TVector3f* v, bool jednostranna);
void DrawFace3fArray(const tPlatno& Kde, std::span<const TVector3f> v, bool jednostranna);
/// A fan from stred over the ring of n points (nothing for fewer than two).
void DrawFan3f(const tPlatno& Kde, const TVector3f& stred, int32_t n, const TVector3f* v, bool jednostranna);
/// A convex face of n double points; normala nullptr: from the first three
/// points.
void DrawFace3d(const tPlatno& Kde, int32_t n, const TVector3d* v, const TVector3f* normala, bool jednostranna);
/// The same through pointers to the points; nothing in wire-outline mode.
void DrawFace3dPtrs(const tPlatno& Kde, std::span<const TVector3d* const> p, const TVector3f* normala,
                    bool jednostranna);
/// A face that may be concave, through the tessellator: in wire-outline
/// mode only its outline shows.
void DrawFaceOutline(const tPlatno& Kde, int32_t n, const TVector3f* v, const TVector3f& normala);
/// The points as one line loop (uzavrena) or line strip.
void DrawPolyline3d(const tPlatno& Kde, const tmglDynAxyz_D& body, bool uzavrena);

// Solids.

/// An upright cylinder or cone standing on the current origin, radius r1 at
/// the bottom and r2 at the top; r2 < 0 is a sphere of radius r1 resting on
/// the origin. Closed by disks unless otevreny; textura: the quadric's own
/// texture coordinates, made lengths along the surface at the texture scale
/// of the material.
void DrawCylinder(const tPlatno& Kde, double r1, double r2, double vyska, bool otevreny, bool textura, int32_t dilu,
                  int32_t pater);

#pragma pack(push, 1)
/// One cone of a stack (lamps, carousels).
struct tKuzel3D {
    double NadZemi = 0;  ///< height of its base above the current origin
    double Vyska = 0;
    double rHorni = 0;                              ///< top radius
    double rDolni = 0;                              ///< bottom radius
    uint8_t Barva = 0;                              ///< palette index
    uint8_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, k = 0;  ///< the callers' own; k is 0
};
#pragma pack(pop)
static_assert(sizeof(tKuzel3D) == 38);
using tKuzele3D = std::vector<tKuzel3D>;

/// n closed cones of the table, each in its palette colour.
void DrawCylinderStack(const tPlatno& Kde, int32_t n, const tKuzel3D* tabulka, bool textura);

/// Bits of the faces of DrawPrism and DrawBeam; 0 draws all six.
enum : int32_t {
    kHranolVrch = 1,
    kHranolSpodek = 2,
    kHranolStrana12 = 4,
    kHranolStrana23 = 8,
    kHranolStrana34 = 16,
    kHranolStrana41 = 32
};

/// A prism over the plan quadrilateral of corners 1 to 4 (clockwise),
/// rotated by uhel radians about the plan origin, from the base height
/// (zaklad with vlastniZaklad, else the active terrain's lowest height) to
/// vyska1 over corners 1 and 4 and vyska2 over corners 2 and 3. Colours are
/// palette indices (negative: the current colour); textury sets the
/// texture planes of each face at the material's texture scale, the top and
/// bottom turned by otoceniTextury degrees.
void DrawPrism(const tPlatno& Kde, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, bool vlastniZaklad, double zaklad, double vyska1, double vyska2, double uhel,
               int32_t barvaHorni, int32_t barvaBocni, int32_t barvaDolni, int32_t maska, bool textury,
               double otoceniTextury, bool oboustranna);
/// A beam sirka wide from (x1, y1) to (x2, y2), between the heights zaklad
/// and zaklad + tloustka (pergolas).
void DrawBeam(const tPlatno& Kde, double x1, double y1, double x2, double y2, double zaklad, double tloustka,
              double sirka, int32_t barvaHorni, int32_t barvaBocni, int32_t barvaDolni, int32_t maska, bool textury,
              bool oboustranna);

/// A block over the plan corners b1 to b4 rotated by uhel radians: the
/// bottom at vyska1 over corners 4 and 1 and vyska2 over corners 3 and 2,
/// tloustka1 and tloustka2 thick over them; each face only when its flag is
/// set (A is corner 4, B corner 3, C corner 2, D corner 1). Sets no colours. Drawn relative
/// to corner 4, so a block far from the plan origin is as exact as one near
/// it (stairs, bridges).
void DrawBox3D(const tPlatno& Kde, const tBod& b1, const tBod& b2, const tBod& b3, const tBod& b4, double uhel,
               double vyska1, double vyska2, double tloustka1, double tloustka2, bool stranaAB, bool stranaCD,
               bool stranaAD, bool stranaBC, bool vrch, bool spodek, bool textury);

/// A wall section over the plan corners b1 to b4 (ends b4-b1 and b3-b2, each
/// sirka long) rotated by uhel: the top at vyskaHorni1 over the first end
/// and vyskaHorni2 over the second, narrower than the base by the insets
/// zuzeni1 and zuzeni2 of the long sides. With vyskaNominalni the corners
/// lie that far below the top and the sides run on down to the active
/// terrain's lowest height. Colours are packed RGB (negative: the current
/// colour). No bottom face.
void DrawWallBlock(const tPlatno& Kde, const tBod& b1, const tBod& b2, const tBod& b3, const tBod& b4, double uhel,
                   double vyskaNominalni, double vyskaHorni1, double vyskaHorni2, double zuzeni1, double zuzeni2,
                   double sirka, bool delsiStrana1, bool delsiStrana2, bool cel1, bool cel2, bool vrch,
                   int32_t barvaVrchu, int32_t barvaStran, int32_t barvaCel, bool textury);

/// The corners of a wall section as DrawWallBlock draws them, in OpenGL axes
/// relative to corner 4 (Pocatek, the plan point): B[i] at the bottom and
/// T[i] at the top of corner i + 1, and the insets after fitting them.
struct tGeometrieZdi {
    tBod Pocatek;
    TVector3f B[4];
    TVector3f T[4];
    double Zuzeni1 = 0, Zuzeni2 = 0;
};
tGeometrieZdi WallBlockGeometry(const tPlatno& Kde, const tBod& b1, const tBod& b2, const tBod& b3, const tBod& b4,
                                double uhel, double vyskaNominalni, double vyskaHorni1, double vyskaHorni2,
                                double zuzeni1, double zuzeni2, double sirka, bool delsiStrany, bool cela);
