#pragma once
// The small geometry descriptions of the delivered catalogue products and
// their drawings: one shape per line in drawing units,
//
//   box  x1 y1 x2 y2 z1 z2 colour            a block: outline in plan, six faces in 3D
//   cyl  cx cy r z1 z2 colour                a post, disc or drum: circle in plan, 24 sides in 3D
//   slab x1 y1 z1 x2 y2 z2 width thick colour  a sloping plank (a slide) from one end to the other
//   zone x1 y1 x2 y2 r                       the impact area, a rounded rectangle (plan only)
//   dim  x1 y1 x2 y2                         a dimension line with its length (plan only)
//
// colours are DXF colour indexes; "#" starts a note.
#include <QString>
#include <array>
#include <vector>

class tDxf;

namespace katalog_geometrie {

/// The layers of a product's plan drawing.
inline constexpr const char* kVrstvaObrysu = "OBRYS";
inline constexpr const char* kVrstvaKot = "KOTY";
inline constexpr const char* kVrstvaDopadu = "DOPAD";

struct tTvar {
    QString Druh;
    std::vector<double> Cisla;
};

/// One face of the 3D drawing: its corners and its colour index.
struct tStena {
    std::array<std::array<double, 3>, 4> Rohy;
    int Barva = 7;
};

/// Reads a description; a bad line throws with the file and line.
std::vector<tTvar> CtiPopis(const QString& aSoubor);
/// The faces of the bodies of a description.
std::vector<tStena> Steny(const std::vector<tTvar>& aTvary);
/// The plan drawing: outlines, dimensions and impact areas on their layers.
void NaplnDxf2D(tDxf& d, const std::vector<tTvar>& aTvary);
/// The 3D drawing: the bodies' faces.
void NaplnDxf3D(tDxf& d, const std::vector<tTvar>& aTvary);

}  // namespace katalog_geometrie
