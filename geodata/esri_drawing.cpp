// The placement of a shapefile in the plan, its parts as the lines of an
// element, its hit test and envelope, its drawing in 2D and 3D, and the
// points it provides to the terrain import.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/uni_canvas.h"
#include "core/plane_geometry.h"
#include "core/esri_display.h"
#include "core/esri_shp.h"

namespace {

// The distance reported when there is nothing to measure. Hit tests return squared distances, so
// it is a squared value as well.
constexpr double kDaleko = 1e20;
// 32752, which is below the 32767 of int16_t, so a count limited to it fits the result of
// DejPocetCar.
constexpr int32_t kMaxCar = 0x7FF0;
// With -0.5 it gives the lower corners of an equilateral triangle whose top corner is (0, 1).
constexpr double kSin60 = 0.8660254037844;

// ---- parts of the shapes with parts ----

/// The parts of a polygon, polyline or PolyLineZ: first(k), last(k).
template <class B>
struct tCasti {
    // Both members are references, so the vectors of the shape must outlive this view; it is built
    // for the length of one call.
    const std::vector<int32_t>& zacatky;
    const std::vector<B>& body;

    int32_t Pocet() const { return int32_t(zacatky.size()); }
    // Part 0 begins at point 0 whatever its stored start is. With starts {2, 5} and 8 points the
    // parts are 0 to 4 and 5 to 7.
    int32_t Prvni(int32_t k) const { return k > 0 ? zacatky[size_t(k)] : 0; }
    int32_t Posledni(int32_t k) const {
        const int32_t konec = int32_t(body.size()) - 1;
        // A part ends just before the next one starts, but no later than the last point; the last
        // part runs to the end.
        return k + 1 < Pocet() ? std::min(zacatky[size_t(k) + 1] - 1, konec) : konec;
    }
    /// The point count of part k; 0 outside or for parts out of order.
    int32_t PocetBodu(int32_t k) const {
        if (k < 0 || k >= Pocet()) return 0;
        // Starts {0, 5, 3} give part 1 the range 5 to 2, a count of -2, which becomes 0.
        return std::max(0, Posledni(k) - Prvni(k) + 1);
    }
    // The points of a part lie next to each other in the vector, so a caller that has checked the
    // count may index onward from Bod(k, 0).
    const B* Bod(int32_t k, int32_t p) const {
        if (p < 0 || p >= PocetBodu(k)) return nullptr;
        return &body[size_t(Prvni(k) + p)];
    }
};

template <class B>
tCasti<B> Casti(const std::vector<int32_t>& z, const std::vector<B>& b) {
    return {z, b};
}

int32_t PocetCarCasti(int32_t aNumParts, size_t aZacatku) {
    // The lower of the declared count and the starts really held, so a line number never goes past
    // the stored starts; a negative count becomes 0.
    return std::clamp<int32_t>(std::min<int32_t>(aNumParts, int32_t(aZacatku)), 0, kMaxCar);
}

/// Every part as one open polyline of its placed points.
template <class B>
void ZobrazCasti(tPlatno& Kde, const tCasti<B>& c, const tEsriMatice& m) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    std::vector<tVectorD2> buf;
    for (int32_t k = 0; k < c.Pocet(); ++k) {
        const int32_t n = c.PocetBodu(k);
        if (n < 2) continue;
        buf.resize(size_t(n));
        const B* b = c.Bod(k, 0);
        for (int32_t i = 0; i < n; ++i) {
            m.Transformuj(b[i].x, b[i].y, buf[size_t(i)].X, buf[size_t(i)].Y);
        }
        cv->PolyLine(buf.data(), n);
    }
}

// Finds the smallest distance from (ax, ay) to a segment of the placed parts and returns its
// square, comparable with HowFarBodu: a nearest segment 3 units away gives 9. Parts with fewer
// than two points have no segment and are passed over.
template <class B>
double HowFarCasti(const tCasti<B>& c, const tEsriMatice& m, double ax, double ay) {
    // The square of this limit is kDaleko, so a measured result never exceeds the value for
    // nothing found.
    double nejmene = 1e10;
    bool nejakaUsecka = false;
    for (int32_t k = 0; k < c.Pocet(); ++k) {
        const int32_t n = c.PocetBodu(k);
        if (n < 2) continue;
        const B* b = c.Bod(k, 0);
        double x0, y0;
        m.Transformuj(b[0].x, b[0].y, x0, y0);
        for (int32_t i = 1; i < n; ++i) {
            double x1, y1;
            m.Transformuj(b[i].x, b[i].y, x1, y1);
            nejmene = std::min(nejmene, std::abs(DistancePointToSegment(x0, y0, x1, y1, ax, ay, kSegmentBothEnds)));
            nejakaUsecka = true;
            x0 = x1, y0 = y1;
        }
    }
    return nejakaUsecka ? nejmene * nejmene : kDaleko;
}

double HowFarBodu(double x, double y, const tEsriMatice& m, double ax, double ay) {
    double px, py;
    m.Transformuj(x, y, px, py);
    return (px - ax) * (px - ax) + (py - ay) * (py - ay);
}

/// A point at plan (x, y): the symbol, or a dot when the size is 1 pixel or less or the kind is 0.
void ZobrazBod(const tEsriObject& aTvar, tPlatno& Kde, const tEsriZobrazeni& p, double x, double y) {
    double px, py;
    p.Matrix.Transformuj(x, y, px, py);
    // The pixel size is converted by TransPrj and then halved, because ZobrazSymbolBodu takes the
    // distance from the centre to the edge.
    if (p.SymbolBodu2DVelikostPx > 1 && p.SymbolBodu != 0)
        aTvar.ZobrazSymbolBodu(Kde, p.SymbolBodu, px, py, Kde.TransPrj(p.SymbolBodu2DVelikostPx) / 2);
    else
        aTvar.ZobrazSymbolBodu(Kde, 0, px, py, 0);
}

/// The 3D point symbol at plan (x, y): vertices (x, v, −y).
void ZobrazBod3D(const tEsriZobrazeni& p, double x, double y) {
    // Written as a negation so that a NaN size is refused along with zero and negative ones.
    if (!(p.SymbolBodu3DVelikostM > 0)) return;
    double px, py;
    p.Matrix.Transformuj(x, y, px, py);
    const double h = p.SymbolBodu3DVelikostM / 2;
    std::vector<double> v;
    // The plan lies in the x and z axes with y pointing up, so the plan's y goes in negated as the
    // third coordinate.
    const auto bod = [&](double bx, double by, double vyska = 0) { v.insert(v.end(), {bx, vyska, -by}); };
    GLenum primitiv = GL_LINE_STRIP;
    switch (p.SymbolBodu) {
        case 0:
            bod(px, py);
            // A short upright stroke of 0.1 stands for the dot, which has no size of its own.
            bod(px, py, 0.1);
            break;
        case 1:
            // Seventeen vertices in steps of 22.5 degrees; the one for i = 16 falls on the first
            // again and closes the strip.
            for (int i = 0; i <= 16; ++i)
                bod(px + h * std::sin(i * std::numbers::pi / 8), py + h * std::cos(i * std::numbers::pi / 8));
            break;
        case 2:
            primitiv = GL_LINES;
            // GL_LINES takes the vertices in pairs, so their order decides which ends are joined.
            bod(px - h, py), bod(px + h, py), bod(px, py - h), bod(px, py + h);
            break;
        case 3:
            primitiv = GL_LINES;
            bod(px - h, py - h), bod(px + h, py + h), bod(px - h, py + h), bod(px + h, py - h);
            break;
        case 4:
            bod(px, py + h), bod(px + kSin60 * h, py - 0.5 * h), bod(px - kSin60 * h, py - 0.5 * h), bod(px, py + h);
            break;
        case 5:
            bod(px - h, py + h), bod(px + h, py + h), bod(px + h, py - h), bod(px - h, py - h), bod(px - h, py + h);
            break;
        // An unknown kind leaves here, before any GL state is changed.
        default: return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    // GL keeps the pointer and reads the data at glDrawArrays, so v must not change or go away
    // between the two calls.
    glVertexPointer(3, GL_DOUBLE, 0, v.data());
    glDrawArrays(primitiv, 0, GLsizei(v.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
}

bool JeCarovyPruchod(const tPlatno& Kde) {
    return Kde.Co.Contains(tZobrazitCast::zc3D) || Kde.Co.Contains(tZobrazitCast::zcStin);
}

}  // namespace

// ---- matrices ----

tEsriMatice tEsriMatice::Posun(double dx, double dy, double dz) {
    tEsriMatice t;
    // The shift sits in the last row, so points are multiplied as row vectors from the left, and
    // in a product the left matrix acts first.
    t.m[3][0] = dx, t.m[3][1] = dy, t.m[3][2] = dz;
    return t;
}

tEsriMatice tEsriMatice::Otoceni(double aTheta) {
    tEsriMatice r;
    const double c = std::cos(aTheta), s = std::sin(aTheta);
    // For row vectors this gives x' = c·x - s·y and y' = s·x + c·y, a counterclockwise turn for a
    // positive angle in radians.
    r.m[0][0] = c, r.m[0][1] = s;
    r.m[1][0] = -s, r.m[1][1] = c;
    return r;
}

tEsriMatice tEsriMatice::operator*(const tEsriMatice& b) const {
    tEsriMatice r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

// Subtracts the shift first and then turns by -aRotace degrees about the new origin; the other
// order would turn about the origin of the file. With shift (100, 200) and rotation 90, point
// (110, 200) becomes (10, 0) and then (0, -10).
tEsriMatice EsriUmisteni(double aPosunX, double aPosunY, double aPosunZ, double aRotace) {
    tEsriMatice m = tEsriMatice::Posun(-aPosunX, -aPosunY, -aPosunZ);
    if (aRotace != 0) m = m * tEsriMatice::Otoceni(aRotace * (-std::numbers::pi / 180));
    return m;
}

// ---- collectors ----

void tEsriPoskytnuteBodyZaklad::PridejBodXYZ(double aX, double aY, double aZ) {
    auto b = std::make_unique<tEsriPoskytnutyBod>();
    b->X = aX, b->Y = aY, b->Z = aZ;
    PridejBod(b);  // a point not taken over goes with b
}

void tEsriPoskytnuteBodyJenInfo::Clear() {
    fPocetBodu = fPocetBoduBezVysky = 0;
    // The zeros mean nothing until a point arrives; fPocetBodu tells whether the limits are valid.
    MinX = MinY = MinZ = MaxX = MaxY = MaxZ = 0;
}

void tEsriPoskytnuteBodyJenInfo::PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) {
    const tEsriPoskytnutyBod& b = *aBod;
    // The first point sets both limits. Starting from the zeros of Clear, points with X from 500
    // to 600 would report a minimum of 0.
    if (fPocetBodu == 0) {
        MinX = MaxX = b.X, MinY = MaxY = b.Y, MinZ = MaxZ = b.Z;
    } else {
        MinX = std::min(MinX, b.X), MaxX = std::max(MaxX, b.X);
        MinY = std::min(MinY, b.Y), MaxY = std::max(MaxY, b.Y);
        MinZ = std::min(MinZ, b.Z), MaxZ = std::max(MaxZ, b.Z);
    }
    ++fPocetBodu;
    // A point without height is still part of fPocetBodu and of the limits; this is a subset
    // count.
    if (std::abs(b.Z) <= 1e-8) ++fPocetBoduBezVysky;
    // This collector keeps no points, so the one handed over is released here and the caller's
    // pointer is left empty.
    aBod.reset();
}

void tEsriPoskytnuteBody::Clear() {
    fBody.clear();
    fCary.clear();
    fCaraOtevrena = false;
}

void tEsriPoskytnuteBody::ZacniCaru() {
    // A line is a half-open range of indices into fBody, empty at first. If 3 points are held and
    // 2 more follow, {3, 3} grows to {3, 5}.
    fCary.emplace_back(uint32_t(fBody.size()), uint32_t(fBody.size()));
    fCaraOtevrena = true;
}

void tEsriPoskytnuteBody::PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) {
    fBody.push_back(*aBod);
    // While no line is open the point is stored but belongs to no range, as happens with the
    // points of a multipoint.
    if (fCaraOtevrena) fCary.back().second = uint32_t(fBody.size());
    aBod.reset();
}

// ---- shapes ----

void tEsriObject::ZobrazSymbolBodu(tPlatno& Kde, uint8_t aDruh, double x, double y, double h) const {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    // Corners are given as multiples of h around the centre, so h is half the side of the square
    // and the radius of the circle.
    const auto bod = [&](double fx, double fy) { return tVectorD2{x + fx * h, y + fy * h}; };
    switch (aDruh) {
        case 0: cv->Point(x, y); break;
        case 1: cv->Ellipse(x - h, y - h, x + h, y + h); break;
        case 2:
            cv->Line(x - h, y, x + h, y);
            cv->Line(x, y - h, x, y + h);
            break;
        case 3:
            cv->Line(x - h, y - h, x + h, y + h);
            cv->Line(x - h, y + h, x + h, y - h);
            break;
        case 4: {
            const tVectorD2 b[] = {bod(0, 1), bod(kSin60, -0.5), bod(-kSin60, -0.5), bod(0, 1)};
            cv->PolyLine(b, 4);
            break;
        }
        case 5: {
            const tVectorD2 b[] = {bod(-1, 1), bod(1, 1), bod(1, -1), bod(-1, -1), bod(-1, 1)};
            cv->PolyLine(b, 5);
            break;
        }
        default: break;
    }
}

void tEsriPoint::Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const {
    // The brush is cleared so that the circle symbol is drawn as an outline and does not cover
    // what lies beneath.
    if (Kde.UniCanvas) Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    ZobrazBod(*this, Kde, p, CoordX, CoordY);
}

void tEsriPoint::Zobraz_GL(tPlatno&, const tEsriZobrazeni& p) const { ZobrazBod3D(p, CoordX, CoordY); }

double tEsriPoint::HowFar(double ax, double ay, const tEsriMatice& m) const {
    return HowFarBodu(CoordX, CoordY, m, ax, ay);
}

tEsriBodXY tEsriPoint::DejBodCary(int32_t aCara, int32_t aPoradi) const {
    return aCara == 0 && aPoradi == 0 ? tEsriBodXY{CoordX, CoordY} : tEsriBodXY{};
}

void tEsriPolygon::Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const {
    ZobrazCasti(Kde, Casti(PartsStart, Points), p.Matrix);
}

void tEsriPolygon::Zobraz_GL(tPlatno&, const tEsriZobrazeni& p) const {
    const auto c = Casti(PartsStart, Points);
    std::vector<double> v;
    for (int32_t k = 0; k < c.Pocet(); ++k) {
        const int32_t n = c.PocetBodu(k);
        if (n < 2) continue;
        // The buffer is reused between parts and may move when it grows, so the vertex pointer is
        // set again for each part.
        v.clear();
        const tEsriBodXY* b = c.Bod(k, 0);
        for (int32_t i = 0; i < n; ++i) {
            double x, y;
            p.Matrix.Transformuj(b[i].x, b[i].y, x, y);
            // The part is drawn at height 0, with the plan's y negated as in ZobrazBod3D.
            v.insert(v.end(), {x, 0.0, -y});
        }
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_DOUBLE, 0, v.data());
        glDrawArrays(GL_LINE_STRIP, 0, n);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
}

double tEsriPolygon::HowFar(double ax, double ay, const tEsriMatice& m) const {
    return HowFarCasti(Casti(PartsStart, Points), m, ax, ay);
}

int32_t tEsriPolygon::DejPocetCar() const { return PocetCarCasti(NumParts, PartsStart.size()); }

int32_t tEsriPolygon::DejPocetBodu(int32_t aCara) const { return Casti(PartsStart, Points).PocetBodu(aCara); }

tEsriBodXY tEsriPolygon::DejBodCary(int32_t aCara, int32_t aPoradi) const {
    const tEsriBodXY* b = Casti(PartsStart, Points).Bod(aCara, aPoradi);
    return b ? *b : tEsriBodXY{};
}

void tEsriPolylineZ::Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const {
    // Heights play no part in the plan drawing or in the hit test; they are used when points are
    // provided to the import.
    ZobrazCasti(Kde, Casti(PartsStart, Points), p.Matrix);
}

double tEsriPolylineZ::HowFar(double ax, double ay, const tEsriMatice& m) const {
    return HowFarCasti(Casti(PartsStart, Points), m, ax, ay);
}

int32_t tEsriPolylineZ::DejPocetCar() const { return PocetCarCasti(NumParts, PartsStart.size()); }

int32_t tEsriPolylineZ::DejPocetBodu(int32_t aCara) const { return Casti(PartsStart, Points).PocetBodu(aCara); }

tEsriBodXY tEsriPolylineZ::DejBodCary(int32_t aCara, int32_t aPoradi) const {
    const tEsriBodXYZM* b = Casti(PartsStart, Points).Bod(aCara, aPoradi);
    return b ? tEsriBodXY{b->x, b->y} : tEsriBodXY{};
}

void tEsriPolylineZ::PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriMatice& m) const {
    const auto c = Casti(PartsStart, Points);
    const auto dej = [&](const tEsriBodXYZM& b) {
        double x, y, z;
        m.Transformuj(b.x, b.y, b.z, x, y, z);
        aCil.PridejBodXYZ(x, y, z);
    };
    if (c.Pocet() == 0) {  // vertices without parts are still surveyed points
        for (const tEsriBodXYZM& b : Points) dej(b);
        return;
    }
    // Vertices before the first part's start would belong to no line.
    for (int32_t k = 0; k < c.Pocet(); ++k) {
        // A part without points still begins and ends a line, so tEsriPoskytnuteBody can hold an
        // empty range.
        aCil.ZacniCaru();
        for (int32_t i = 0, n = c.PocetBodu(k); i < n; ++i) dej(*c.Bod(k, i));
        aCil.UkonciCaru();
    }
}

void tEsriMultiPointZ::Zobraz(tPlatno& Kde, const tEsriZobrazeni& p) const {
    if (Kde.UniCanvas) Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    for (const tEsriBodXYZM& b : Points) ZobrazBod(*this, Kde, p, b.x, b.y);
}

double tEsriMultiPointZ::HowFar(double ax, double ay, const tEsriMatice& m) const {
    // Stays the result for a multipoint without points.
    double r = kDaleko;
    for (const tEsriBodXYZM& b : Points) r = std::min(r, HowFarBodu(b.x, b.y, m, ax, ay));
    return r;
}

tEsriBodXY tEsriMultiPointZ::DejBodCary(int32_t aCara, int32_t aPoradi) const {
    if (aCara != 0 || aPoradi < 0 || aPoradi >= int32_t(Points.size())) return {};
    return {Points[size_t(aPoradi)].x, Points[size_t(aPoradi)].y};
}

void tEsriMultiPointZ::PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriMatice& m) const {
    // No line is begun here: the points of a multipoint are not joined to each other.
    for (const tEsriBodXYZM& b : Points) {
        double x, y, z;
        m.Transformuj(b.x, b.y, b.z, x, y, z);
        aCil.PridejBodXYZ(x, y, z);
    }
}

// ---- the container ----

void tEsriShp::PrepareMatrix(double aPosunX, double aPosunY, double aPosunZ, double aRotace) {
    // The matrix is rebuilt only when a value differs. The drawing, hit test, envelope and line
    // points share this one cache, so each calls this method before it reads fMatrix.
    if (aPosunX == fMatrixPosunX && aPosunY == fMatrixPosunY && aPosunZ == fMatrixPosunZ && aRotace == fMatrixRotace)
        return;
    fMatrix = EsriUmisteni(aPosunX, aPosunY, aPosunZ, aRotace);
    fMatrixPosunX = aPosunX, fMatrixPosunY = aPosunY, fMatrixPosunZ = aPosunZ, fMatrixRotace = aRotace;
}

void tEsriShp::Zobraz(tPlatno& Kde, tEsriZobrazeni* aParametry, double ax, double ay, double au) {
    if (!aParametry) return;
    PrepareMatrix(aParametry->PosunX, aParametry->PosunY, aParametry->PosunZ, aParametry->Rotace);
    // The extra turn and shift go into the caller's copy. Put into fMatrix, they would survive
    // under unchanged cache keys and displace the next hit test or envelope.
    aParametry->Matrix = fMatrix;
    // Applied after the placement, the turn first and the shift second, so ax and ay are not
    // rotated by au.
    if (au != 0) aParametry->Matrix = aParametry->Matrix * tEsriMatice::Otoceni(au);
    if (ax != 0 || ay != 0) aParametry->Matrix = aParametry->Matrix * tEsriMatice::Posun(ax, ay, 0);
    for (const auto& tvar : fShapes) tvar->Zobraz(Kde, *aParametry);
}

void tEsriShp::Zobraz_GL(tPlatno& Kde, tEsriZobrazeni* aParametry) {
    if (!aParametry || !JeCarovyPruchod(Kde)) return;
    PrepareMatrix(aParametry->PosunX, aParametry->PosunY, aParametry->PosunZ, aParametry->Rotace);
    aParametry->Matrix = fMatrix;
    PrepareGlColourMode(Kde, 2, false);
    for (const auto& tvar : fShapes) tvar->Zobraz_GL(Kde, *aParametry);
}

double tEsriShp::HowFar(double aPosunX, double aPosunY, double aPosunZ, double aRotace, double ax, double ay) {
    PrepareMatrix(aPosunX, aPosunY, aPosunZ, aRotace);
    // The least squared distance over the shapes; an empty container answers kDaleko.
    double r = kDaleko;
    for (const auto& tvar : fShapes) r = std::min(r, tvar->HowFar(ax, ay, fMatrix));
    return r;
}

// Stores for each shape the number of its first line in the whole container. Shapes with 2, 0 and
// 3 lines give the starts {0, 2, 2} and a total of 5. Later calls return at once while the flag is
// set, so a change of the shapes must clear it.
void tEsriShp::PripravCaryCache() {
    if (fCaryCachePripravena) return;
    fCaryCache.resize(fShapes.size());
    int64_t celkem = 0;
    for (size_t i = 0; i < fShapes.size(); ++i) {
        // The sum is kept in 64 bits and limited on storing, so the starts stay in ascending
        // order, which the binary search in TvarCary needs.
        fCaryCache[i] = int32_t(std::min<int64_t>(celkem, INT32_MAX));
        celkem += fShapes[i]->DejPocetCar();
    }
    fCaryCachePocetCar = int32_t(std::min<int64_t>(celkem, kMaxCar));
    fCaryCachePripravena = true;
}

int16_t tEsriShp::DejPocetCar() {
    PripravCaryCache();
    return int16_t(fCaryCachePocetCar);
}

const tEsriObject* tEsriShp::TvarCary(int32_t aCara, int32_t* aCaraVTvaru) {
    PripravCaryCache();
    // The line number is 16-bit signed; the upper bits pass on unchanged.
    const int32_t c = int16_t(aCara & 0xFFFF);
    // A low half of 0x8000 or more reads as negative and is refused here.
    if (c < 0 || c >= fCaryCachePocetCar) return nullptr;
    // The last shape with lines whose start is at most c.
    auto it = std::upper_bound(fCaryCache.begin(), fCaryCache.end(), c);
    while (it != fCaryCache.begin()) {
        --it;
        const size_t i = size_t(it - fCaryCache.begin());
        if (fShapes[i]->DejPocetCar() > 0) {
            if (c - *it >= fShapes[i]->DejPocetCar()) return nullptr;
            // The upper bits are put back onto the local number. With the start 2, 0x10003 is
            // passed to the shape as 0x10001.
            if (aCaraVTvaru) *aCaraVTvaru = (aCara & ~0xFFFF) | (c - *it);
            return fShapes[i].get();
        }
    }
    return nullptr;
}

int32_t tEsriShp::DejPocetBodu(int32_t aCara) {
    int32_t k = 0;
    const tEsriObject* t = TvarCary(aCara, &k);
    return t ? t->DejPocetBodu(k) : 0;
}

int32_t tEsriShp::DejTypCary(int32_t aCara) {
    int32_t k = 0;
    const tEsriObject* t = TvarCary(aCara, &k);
    return t ? t->DejTypCary(k) : 0x0800;
}

tBodCary tEsriShp::DejBodCary(double aPosunX, double aPosunY, double aPosunZ, double aRotace, int32_t aCara,
                              int32_t aPoradi) {
    tBodCary r;
    int32_t k = 0;
    const tEsriObject* t = TvarCary(aCara, &k);
    // Without a matching shape the default point goes back and the matrix is left as it was.
    if (!t) return r;
    PrepareMatrix(aPosunX, aPosunY, aPosunZ, aRotace);
    const tEsriBodXY b = t->DejBodCary(k, aPoradi);
    double x, y;
    fMatrix.Transformuj(b.x, b.y, x, y);
    r.v.xx = x;
    r.v.yy = y;
    return r;
}

tObalka tEsriShp::DejObalku(const tEsriZobrazeni* aParametry) {
    tObalka o;
    if (!aParametry) return o;
    PrepareMatrix(aParametry->PosunX, aParametry->PosunY, aParametry->PosunZ, aParametry->Rotace);
    // All four corners are needed because of the rotation. A unit square turned by 45 degrees can
    // have two opposite corners at the same y, and the height of the envelope then comes from the
    // other two.
    const double rohy[4][2] = {{XMin, YMin}, {XMax, YMin}, {XMax, YMax}, {XMin, YMax}};
    for (int i = 0; i < 4; ++i) {
        double x, y;
        fMatrix.Transformuj(rohy[i][0], rohy[i][1], x, y);
        // The first corner starts the envelope, so the origin is not drawn into it by default.
        if (i == 0)
            o.NastavPrazdnouObalku(x, y);
        else
            o.ZvetsiOBod(x, y);
    }
    return o;
}

void tEsriShp::PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriZobrazeni& aParametry) const {
    // Takes the matrix as it stands in aParametry and does not prepare it, so it must be filled in
    // beforehand. Zobraz leaves its extra turn and shift in there as well, and these would move
    // the points provided.
    for (const auto& tvar : fShapes) tvar->PoskytniBody(aCil, aParametry.Matrix);
}

bool tEsriShp::ProImportPoskytujeBody() const {
    // One shape that provides points is enough; an empty container gives false.
    return std::any_of(fShapes.begin(), fShapes.end(), [](const auto& t) { return t->ProImportPoskytujeBody(); });
}

bool tEsriShp::ProImportPoskytujeUsecky() const {
    return std::any_of(fShapes.begin(), fShapes.end(), [](const auto& t) { return t->ProImportPoskytujeUsecky(); });
}

QStringList tEsriShp::DejDoplnujiciInformace(int32_t aCara) {
    // The position within the shape is not asked for, because the attributes belong to the shape
    // as a whole and are the same for all its lines.
    const tEsriObject* t = TvarCary(aCara);
    return t ? DejAtributyTvaru(t) : QStringList();
}
