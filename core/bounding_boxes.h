#pragma once
// Axis-parallel rectangles that elements and lists use to skip work: the
// Double envelope tObalka (every element's Obalka) and the single-precision 2D
// bounding box tBoundingBox (every element's BBox2D), with the classification
// of point sets against them; and the clipping of a terrain triangle by
// another triangle or by a rectangle (cut-and-fill volumes, reach tests).
// y is up throughout.
#include <array>
#include <cstdint>

#include "core/shared_types.h"

/// A Double envelope: (x1, y1) lower-left, (x2, y2) upper-right. There is no
/// empty state: an envelope always starts from a point or a rectangle.
struct tObalka {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    tBod Roh1() const { return {x1, y1}; }
    tBod Roh2() const { return {x2, y2}; }

    /// The single point (x, y).
    void NastavPrazdnouObalku(double x, double y);
    /// Rectangle around the centre, |Sirka| wide along x, |Delka| long along y.
    void NastavObdelnikovou_Stred(double x, double y, double Sirka, double Delka);
    /// Rectangle from the top-left corner (x, y), Vyska going down.
    void NastavObdelnikovou_LevyHorni(double x, double y, double Sirka, double Vyska);
    /// Extent of the centred rectangle turned by UhelRad about its centre.
    void NastavObdelnikovouOtocenou_Stred(double x, double y, double UhelRad, double Sirka, double Delka);
    /// Extent of the rectangle (0, 0)..(Sirka, -Delka) turned about its
    /// top-left corner and moved to (x, y).
    void NastavObdelnikovouOtocenou_LevyHorni(double x, double y, double UhelRad, double Sirka, double Delka);
    void ZvetsiOBod(double x, double y);
    void ZvetsiOObalku(const tObalka& PridatObalku);
    void ZvetsiOKruh(double x, double y, double Polomer);
    /// Extends by the circle through the corners of a Sirka x Delka rectangle
    /// centred at (x, y).
    void ZvetsiOOkoli(double x, double y, double Sirka, double Delka);
    /// True when the two overlap; touching counts.
    bool ObalkySeProtinaji(const tObalka& Obalka2) const;
    double StredX() const { return (x1 + x2) / 2; }
    double StredY() const { return (y1 + y2) / 2; }
    /// Per axis: -1 when every point lies before the envelope, 1 when every
    /// point lies after it, else 0. Celkova() != 0 lets a caller skip them.
    void KlasifikujBody(const tVectorD2* Body, int PocetBodu, tKlasifikaceBodu& Klasifikace) const;
};

/// State of an element's cached box.
enum class tBoundingBoxState : uint8_t { bbsNull, bbsUnableToCompute, bbsReady };

/// tKlasifikaceBodu for single-precision boxes; Z and W stay 0.
struct tBoundingBoxPointClassification {
    int8_t X = 0;
    int8_t Y = 0;
    int8_t Z = 0;
    int8_t W = 0;
    void Init() { X = Y = Z = W = 0; }
    /// The four values as one 32-bit word (X in the low byte); 0 exactly when
    /// all are 0.
    int32_t Total() const {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(X)) |
                                    static_cast<uint32_t>(static_cast<uint8_t>(Y)) << 8 |
                                    static_cast<uint32_t>(static_cast<uint8_t>(Z)) << 16 |
                                    static_cast<uint32_t>(static_cast<uint8_t>(W)) << 24);
    }
};

/// A single-precision 2D box: Corner1 the minimum, Corner2 the maximum. A
/// cleared box is all zeros.
struct tBoundingBox {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;

    tSinglePoint Corner1() const { return {x1, y1}; }
    tSinglePoint Corner2() const { return {x2, y2}; }

    void Clear();
    void SetPoint(float x, float y);
    /// The square around the circle (absolute radius).
    void SetCircle(float CenterX, float CenterY, float Radius);
    void SetRectangle_Center(float CenterX, float CenterY, float SizeX, float SizeY);
    /// x from LeftTopX over SizeX, y from LeftTopY down over SizeY; negative
    /// sizes give the same rectangle with the bounds in order.
    void SetRectangle_LeftTop(float LeftTopX, float LeftTopY, float SizeX, float SizeY);
    /// No turning when |AngleRad| <= 1e-4 (also for the two below).
    void SetRectangle_CenterRotated(float CenterX, float CenterY, float AngleRad, float SizeX, float SizeY);
    void SetRectangle_LeftTopRotated(float LeftTopX, float LeftTopY, float AngleRad, float SizeX, float SizeY);
    /// The rectangle of two corners relative to the centre, turned about the
    /// centre (inserted DXF blocks).
    void SetRectangle_TwoCornersRotated(float CenterX, float CenterY, float AngleRad, float RelX1, float RelY1,
                                        float RelX2, float RelY2);
    /// The extent of the points; Count <= 0 leaves the box unchanged.
    void SetPoints2F(const tSinglePoint* Points, int Count);
    void SetPoints2D(const tVectorD2* Points, int Count);
    void AddPoint(float x, float y);
    void AddPoints2F(const tSinglePoint* Points, int Count);
    void AddBoundingBox(const tBoundingBox& Box);
    void AddCircle(float CenterX, float CenterY, float Radius);
    /// The square around the circle of radius sqrt(SizeX² + SizeY²) / 2.
    void AddCircle2(float CenterX, float CenterY, float SizeX, float SizeY);
    /// Grows by |Value| on every side.
    void Enlarge(float Value);
    /// True when the two overlap; touching counts.
    bool HasIntersection(const tBoundingBox& BoundingBox2) const;
    float Width() const { return x2 - x1; }
    float Height() const { return y2 - y1; }
    tBoundingBoxPointClassification ClassifyPoints2F(const tSinglePoint* Points, int Count) const;
    tBoundingBoxPointClassification ClassifyPoints2D(const tVectorD2* Points, int Count) const;
};

// ---------------------------------------------------------------------------
// Triangle clipping

using tTriangleD2 = std::array<tVectorD2, 3>;

/// Room for every clipped polygon: a triangle cut by a triangle has at most
/// six corners and by a rectangle at most seven; degenerate input (points on
/// the clipping lines) cannot push a pass beyond 3/2 of its input, which
/// stays below this.
inline constexpr int kClipMaxPoints = 16;
using tClipPolygon = std::array<tVectorD2, kClipMaxPoints>;

/// Cuts the subject triangle by a counter-clockwise clipping triangle; points
/// on a clipping edge count as outside. No repeated points are removed.
void ClipTriangleByTriangle(const tTriangleD2& subject, const tTriangleD2& clip, tClipPolygon& points, int& count);
/// The part of the triangle strictly inside the rectangle (corners in any
/// order); points nearer than 1e-6 to the point kept before them are dropped.
void ClipTriangleToRect(const tTriangleD2& triangle, double x1, double y1, double x2, double y2,
                        tClipPolygon& points, int& count);
