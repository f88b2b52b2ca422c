#pragma once
// The hit-test canvas: drawing on it only asks whether anything drawn
// crosses or lies inside a rectangle. Picking an area is "draw the element
// here and ask", so what is seen is what is picked.
#include "canvas/uni_canvas.h"

class tPlatno;

class tTestCanvas : public tUniCanvas {
public:
    /// The rectangle in plan coordinates (any corner order).
    tTestCanvas(double aX1, double aY1, double aX2, double aY2, tPlatno* aPlatno);

    /// Clears the flag for the next element.
    void Reset() { fJeUvnitr = false; }
    bool JeUvnitr() const { return fJeUvnitr; }

    void Line(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Rectangle(double x1, double y1, double x2, double y2) override;
    void FillRectangle(double x1, double y1, double x2, double y2) override;
    void PolyLine(const tBodFlt* points, int count) override;
    void Polygon(const tBodFlt* points, int count) override;
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override;
    void DrawTextLayout(tUniCanvasTextLayout& layout, TAlphaColor colour, double xScale) override;
    bool VyhlazovaniVypnout() override { return false; }
    void VyhlazovaniNastavit(bool) override {}

    bool fJeUvnitr = false;

private:
    bool BodUvnitr(double x, double y) const;
    bool UsekaZasahuje(double x1, double y1, double x2, double y2) const;
    void Obdelnik(double x1, double y1, double x2, double y2);

    double fX1, fY1, fX2, fY2;
    tPlatno* fPlatno;
};
