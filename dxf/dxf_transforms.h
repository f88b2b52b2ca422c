#pragma once
// The numeric ground of the DXF library: vectors, 4x4 matrices with row
// vectors (x, y, z, 1) multiplied from the left, the object coordinate system
// of an extrusion direction and the normals of point sets.
#include <cstdint>
#include <vector>

/// A point or direction of a drawing.
struct tDxfVector {
    double x = 0, y = 0, z = 0;
    friend bool operator==(const tDxfVector&, const tDxfVector&) = default;
};

/// A 2D point of a drawing.
struct tDxfVector2 {
    double x = 0, y = 0;
    friend bool operator==(const tDxfVector2&, const tDxfVector2&) = default;
};

/// Row by row; the fourth row holds the translation, the fourth column is not
/// used for points.
struct tDxfMatrix {
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static tDxfMatrix Identity() { return {}; }
};

using tDxfVectorArray = std::vector<tDxfVector>;
using tDxfNumberArray = std::vector<double>;

double DxfVectorLength(const tDxfVector& v);
/// The length of f times v.
double DxfScaledVectorLength(double f, const tDxfVector& v);
/// Divides v by its length unless that is 0; returns the former length.
double DxfNormalize(tDxfVector& v);
tDxfVector DxfCrossProduct(const tDxfVector& a, const tDxfVector& b);
tDxfVector DxfTransformPoint(const tDxfVector& p, const tDxfMatrix& M);
tDxfMatrix DxfTranslationMatrix(double dx, double dy, double dz);
tDxfMatrix DxfScaleMatrix(double sx, double sy, double sz);
/// Counter-clockwise by the angle in radians.
tDxfMatrix DxfRotationZMatrix(double angle);
/// A then B: transforming by the product equals transforming by A, then by B.
tDxfMatrix DxfMultiplyMatrix(const tDxfMatrix& A, const tDxfMatrix& B);
/// The x and y axes of the object coordinate system of the direction N.
void DxfArbitraryAxis(const tDxfVector& N, tDxfVector& Ax, tDxfVector& Ay);
/// Takes object coordinates of the extrusion direction N to world coordinates.
tDxfMatrix DxfOcsMatrix(const tDxfVector& N);
/// (p1 - p2) x (p2 - p3), normalised.
tDxfVector DxfPlaneNormal(const tDxfVector& p1, const tDxfVector& p2, const tDxfVector& p3);
/// The plane normal of the first three distinct points (within 1e-6); (0, 0, 1) with fewer.
tDxfVector DxfPolygonNormal(const tDxfVector* points, int32_t count);
/// The same over the n points named by indexes[start .. start + n - 1]; indexes
/// outside the point list are passed over.
tDxfVector DxfIndexedPolygonNormal(const tDxfVector* points, int32_t pointCount, const int32_t* indexes,
                                   int32_t start, int32_t n);
