#pragma once
// The 3D body of a closed outline element: vertical walls along the outline
// up to a side height, round posts at its points, a face on the ground, and
// a top that is a flat face, a hip roof from the straight skeleton, a hip
// roof over an overhang or a rim. Buildings, pergolas, gazebos, fountains
// and sandpits draw their bodies through it after translating the GL matrix
// to their position.
#include <cstdint>

#include "core/shared_types.h"

class tPlatno;
class tLomenice;
class tMaterial;
class tDynAxyz;
class tMglDynAxyz_D_List;

/// Bits of the parts to draw.
enum : uint8_t {
    kZdVrsek = 1,    ///< the top
    kZdSteny = 2,    ///< the walls
    kZdSloupky = 4,  ///< posts at the outline's points
    kZdLem = 8,      ///< the rim ring or the overhang's underside in every view
    kZdPas = 16,     ///< the edge band
    kZdDno = 32      ///< the bottom face
};

/// The openings that objects on the walls cut into one side.
class iOtvoryVeZdech {
public:
    virtual ~iOtvoryVeZdech() = default;
    /// Appends to Diry the outlines (OpenGL points) of the openings on side
    /// Strana, which runs from (x1, y1) at its start vertex to (x2, y2) at
    /// its end vertex in element coordinates, between the heights zB and zH.
    virtual void PripravOtvory(tMglDynAxyz_D_List& Diry, int32_t Strana, double x1, double y1, double x2, double y2,
                               double RelVyska, double zB, double zH) const = 0;
};

/// What DrawOutlineWalls_GL builds, with the names of its arguments.
struct tParametryZdi {
    double PoziceX = 0, PoziceY = 0;  ///< the element's plan position (terrain lookups under posts)
    double VyskaPlochy = 0;           ///< the top level: top face, rim surface, eaves, post tops
    double MaxVyskaStrany = 0;        ///< the upper edge of the walls and the top of a rim
    double Uhel = 0;                  ///< rotation of the outline, radians
    uint8_t Casti = 0;                ///< kZd* bits
    uint8_t TypVrsku = 0;             ///< 0 flat, 1 hip roof, 2 hip roof over an overhang, 3 rim
    double Presah = 0;                ///< the overhang of kind 2
    double TloustkaPasu = 0;          ///< the edge band's height above VyskaPlochy
    double SklonNeboOkraj = 0;        ///< the roof pitch (kinds 1, 2) or the rim width (kind 3)
    double PrumerSloupku = 0;
    bool DvoustranneSteny = false;
    bool DvoustrannyVrsek = false;
    const tMaterial* MaterialSten = nullptr;
    const tMaterial* MaterialPasu = nullptr;
    const tMaterial* MaterialSloupku = nullptr;
    const tMaterial* MaterialVrsku = nullptr;  ///< required for kinds 1 and 2
    const tMaterial* MaterialLemu = nullptr;
    const tMaterial* MaterialDna = nullptr;
    const iOtvoryVeZdech* ObjektyNaZdi = nullptr;
    double RelVyska = 0;  ///< base of the walls and of the bottom face of a lifted body
    double PosunY = 0;    ///< vertical shift of the whole body
};

/// Draws the body of the element's first line (line kind from the element).
/// The caller has translated the matrix to (X, 0, -Y) and set the colour mode.
void DrawOutlineWalls_GL(tPlatno& Kde, const tLomenice& Prvek, const tParametryZdi& p);

/// The outline ring the builder walks (element coordinates turned by
/// aUhel): both ends of every segment, each with the index of the vertex
/// its segment starts at; a last point equal to the first is dropped.
void OutlineRing(const tLomenice& Prvek, double aUhel, tDynAxyz& aRing);
