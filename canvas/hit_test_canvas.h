#pragma once
// The hit-test canvas: it draws nothing and only answers whether anything an
// element draws touches a rectangle of the plan. The area search lets each
// candidate element draw itself here through its ordinary Zobraz, so what
// is seen is what is picked. Everything is tested in plan coordinates as the
// element passes them; outlines count, fills, texts and pictures do not.
#include "canvas/uni_canvas.h"

class tTestCanvas : public tUniCanvas {
public:
    /// The rectangle in plan coordinates (put in order here).
    tTestCanvas(double aX1, double aY1, double aX2, double aY2, tPlatno* aPlatno);

    /// Clears the hit before the next element.
    void Reset() { fJeUvnitr = false; }
    bool JeUvnitr() const { return fJeUvnitr; }
    /// Whether the segment crosses an edge of the rectangle or lies inside it;
    /// sets and returns JeUvnitr.
    bool TestujUsecku(double x1, double y1, double x2, double y2);

    void Line(double x1, double y1, double x2, double y2) override;
    void Point(double x1, double y1) override;
    void Point5(double x1, double y1) override { Point(x1, y1); }
    /// The outline as a closed ring (the chord back to the first point counts).
    void PolyLine(const tVectorD2* Body, int32_t PocetBodu) override;
    /// The outline only: a polygon around the whole rectangle is no hit.
    void Polygon(const tVectorD2* Body, int32_t PocetBodu) override;
    void PolygonWithHoles(const std::vector<const tVectorD2*>&, const std::vector<int32_t>&) override {}
    /// 100 chords of the outline.
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Arc(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
             double EndAngle) override;
    /// Texts are never tested.
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams&) override { return nullptr; }
    void DrawTextLayout(tUniCanvasTextLayout&, TColor, double) override {}

private:
    void TestujRetez(const tVectorD2* Body, int32_t PocetBodu, bool aUzavreny);

    double fX1, fY1, fX2, fY2;
    bool fJeUvnitr = false;
};
