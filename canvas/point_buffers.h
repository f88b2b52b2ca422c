#pragma once
// Growable point buffers in which drawing routines collect the points of what
// they draw before handing them to the 2D canvas or to OpenGL, without a
// copy: integer device points, plan points with an order number and a line
// flag, Double and single-precision plan points, and OpenGL points. Each is
// one contiguous block of packed records (the record layouts are binding:
// callers index the memory directly) and remembers its last appended point.
// Also the shared scratch buffers and the NURBS curve of DXF splines.
//
// 3D axis convention: a plan point (x, y) at height h is the OpenGL point
// (x, h, -y).
#include <QRectF>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/shared_types.h"
#include "core/vectors_matrices.h"

class tPlatno;

/// Integer device point, 8 bytes.
struct tBod2 {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const tBod2&, const tBod2&) = default;
};
static_assert(sizeof(tBod2) == 8 && sizeof(tBod) == 16 && sizeof(tBodFlt) == 8 && sizeof(TVector3d) == 24);
static_assert(sizeof(tBod) == sizeof(tVectorD2), "tDynAxyF hands its points to the canvas as they are");

/// Integer device points with their extent.
class tDynAxy {
public:
    int32_t PocetBodu() const { return int32_t(fBody.size()); }
    tBod2* Body() { return fBody.data(); }
    const tBod2* Body() const { return fBody.data(); }
    tBod2 PosledniBod;
    bool ExtremNastaven = false;
    double ExX1 = 0, ExY1 = 0, ExX2 = 0, ExY2 = 0;

    /// Appends unless equal to the last point.
    void LineTo(int32_t x, int32_t y);
    void PridejBody(int32_t n, const tBod2* src);
    void UpravExtrem(double x, double y);
    /// n device points of plan points through the target's transform.
    void TransFromBody(const tPlatno& Kde, int32_t n, const tBod* src);
    /// Through the target's 3D projection at height 0.
    void TransXYZFromBody(const tPlatno& Kde, int32_t n, const tBod* src);
    /// x and z of 3D records through the plan transform.
    void TransFromBody3D(const tPlatno& Kde, int32_t n, const tBod3D* src);
    void Vymaz();

private:
    std::vector<tBod2> fBody;
};

class tmglDynAxyz_D;

/// Plan points with order number and line flag (roofs, stairs, walls, rows).
class tDynAxyz {
public:
    int32_t PocetBodu() const { return int32_t(fBody.size()); }
    /// nullptr (and a beep) for an empty buffer.
    tBod3D* Body();
    tBod3D PosledniBod;

    /// A point equal to the last one (x, y, z and flag) only renumbers it.
    void LineTo(double x, double y, double z, int32_t Poradi, bool li);
    void PridejBody(int32_t n, const tBod3D* src);
    /// OpenGL points back to plan records (x = X, y = -Z, z = Y).
    void PridejBody(const tmglDynAxyz_D& aOdkud);
    /// Appends the records and moves the appended run sideways by Posun
    /// (positive to the right of the direction of travel).
    void PridejPosunuteBody(int32_t n, const tBod3D* src, double Posun, bool Uzavrene);
    void Vymaz() { fBody.clear(); }

private:
    std::vector<tBod3D> fBody;
};

/// Double plan points: the buffer most element drawing in plan uses.
class tDynAxyF {
public:
    int32_t PocetBodu() const { return int32_t(fBody.size()); }
    tBod* Bod() { return fBody.data(); }
    tBod* Body() { return fBody.data(); }
    const tBod* Body() const { return fBody.data(); }
    /// The same memory as canvas points.
    const tVectorD2* DoublePoints() const { return reinterpret_cast<const tVectorD2*>(fBody.data()); }
    tBod PosledniBod;

    void LineTo(double x, double y);
    void PridejBody(int32_t n, const tBod* src);
    void PridejBody(const tDynAxyF& aOdkud);
    /// Appends the first point again (no repeat test).
    void Uzavri();
    void PosunBody(double dx, double dy);
    void OtocBody(double uhel);
    void OtocBody(double uhel, double cx, double cy);
    double DejDelku() const;
    /// n + 1 points of a circle (the last repeats the first); empty for n < 3.
    void PripravKruznici(double cx, double cy, double r, int32_t n);
    /// Appends an elliptic arc of n pieces; with side lines a sector.
    void PripravEliptickyOblouk(double cx, double cy, double rx, double ry, double zacatek, double konec, int32_t n,
                                bool bocniCary);
    /// Appends the corners of a sx x sy rectangle centred on (cx, cy), turned.
    void PripravObdelnik(double cx, double cy, double sx, double sy, double uhel, bool uzavrit);
    /// Division points of this polyline into aCil: pocet pieces, or pieces of
    /// about rozestup; even asks for an even number of pieces, at most 10^6.
    /// Nothing when the length or the spacing is not a finite number.
    void Rozdel(tDynAxyF& aCil, double rozestup, int32_t pocet, bool even) const;
    void Vymaz();

private:
    std::vector<tBod> fBody;
};

/// Single-precision plan points (profiles of swept tubes).
class tDynAxyFlt {
public:
    int32_t PocetBodu() const { return int32_t(fBody.size()); }
    tBodFlt* Body() { return fBody.data(); }
    const tBodFlt* Body() const { return fBody.data(); }
    tBodFlt PosledniBod;
    void LineTo(float x, float y);
    void PridejBody(int32_t n, const tBodFlt* src);
    void PridejBody(const tDynAxyFlt& aOdkud);
    void PripravKruznici(float cx, float cy, float r, int32_t n);
    /// Empties; the last point is kept.
    void Vymaz() { fBody.clear(); }

private:
    std::vector<tBodFlt> fBody;
};

/// OpenGL points: faces, outlines and tessellated polygons in 3D.
class tmglDynAxyz_D {
public:
    int32_t PocetBodu() const { return int32_t(fBody.size()); }
    TVector3d* Body() { return fBody.data(); }
    const TVector3d* Body() const { return fBody.data(); }
    TVector3d PosledniBod;
    /// Third coordinate of the two-coordinate appends.
    double StdHodnota = 0;
    /// The plan y given to LineToXZ and LineToXYZ is negated.
    bool NegovatY = true;

    /// Appends (x, y, StdHodnota) unless x and y equal the last point's.
    void LineToXY(double x, double y);
    void LineToXZ(double x, double z);
    void LineToXYZ(double x, double y, double z);
    /// The plan point (x, y) at height h as (x, h, -y), always negated.
    void PridejXYZ(double x, double y, double h);
    void PridejBod(const TVector3d& v);
    void PridejBod_Single(const TVector3f& v);
    void PridejVrchol(const tVrchol& v, double vyska);
    void PridejBody(int32_t n, const TVector3d* src);
    void PridejBody(const tmglDynAxyz_D& aOdkud);
    void PridejBody(int32_t n, const tBod3D* src);
    void PridejBody_Single(int32_t n, const TVector3f* src);
    void PosunBody(double dx, double dy, double dz);
    /// Unit normal of the polygon; (0, 0, 1) when it has none.
    TVector3f DejNormalu() const;
    /// Extent in the ground plane: X and Z.
    QRectF PlanBounds() const;
    /// Wall texture planes along the plan direction from point i to point j
    /// (nothing for an index outside the buffer).
    void GenSouradniceSvisle(int32_t i, int32_t j) const;
    /// Texture planes through three of the points: s from levyDolni towards
    /// pravy, t towards horni (nothing for an index outside the buffer).
    void GenSouradniceObecne(int32_t levyDolni, int32_t pravy, int32_t horni) const;
    void Vymaz();

private:
    bool StejnyJakoPosledni(double x, double y, double z, bool sZ) const;
    void Pridej(const TVector3d& v) {
        fBody.push_back(v);
        PosledniBod = v;
    }
    std::vector<TVector3d> fBody;
};

/// Holes for the tessellation.
class tMglDynAxyz_D_List : public std::vector<std::unique_ptr<tmglDynAxyz_D>> {
public:
    tmglDynAxyz_D* Get(size_t i) const { return at(i).get(); }
};

/// A plain list of OpenGL points (the terrain export).
class tDynAXyz_D : public std::vector<TVector3d> {
public:
    int32_t PocetBodu() const { return int32_t(size()); }
    void PridejXYZ(double x, double y, double z) { push_back({x, y, z}); }
    void Vymaz() { clear(); }
};

/// Shared scratch buffers (main thread only): emptied and refilled by the
/// drawing routines instead of making buffers of their own.
tDynAxy& ScratchDynAxy();
tDynAxyz& ScratchDynAxyz();
tDynAxyF& ScratchDynAxyF();
tmglDynAxyz_D& ScratchMglDynAxyz();

/// A NURBS curve (DXF splines).
class tNurbs {
public:
    tNurbs(int32_t aDegree, int32_t aNumberOfControlPoints);
    tNurbs(int32_t aDegree, std::vector<TVector3d> aControlPoints, std::vector<double> aKnots,
           std::vector<double> aWeights);

    /// A curve of a higher degree is not drawn: each of its points would
    /// take the square of the degree in work.
    static constexpr int32_t kNejvyssiStupen = 100;

    int32_t Degree;
    int32_t Jemnost = 20;  ///< pieces per knot span
    int32_t PocetBodu;
    std::vector<TVector3d> ControlPoints;
    std::vector<double> Knots, Weights, Koef;

    void SetControlPoint(int32_t i, double x, double y, double z);
    void SetKnot(int32_t i, double v);
    void SetWeight(int32_t i, double v);
    /// The degree lies between 1 and kNejvyssiStupen and below the count
    /// of control points, and the knots and weights match them.
    bool ParamsOk() const;
    /// Appends the curve with LineToXYZ: Jemnost pieces per span.
    void ZobrazDynAxyz(tmglDynAxyz_D& aCil);

private:
    /// fBaze[m]: the basis function of control point k - Degree + m at u,
    /// for m from 0 to Degree.
    void SpocitejBaze(int32_t k, double u);
    std::vector<double> fBaze;
};
