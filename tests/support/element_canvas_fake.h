/*
 * Turns each overridden drawing call into a text line in fCalls, in call order, so that a test can
 * compare what an element drew as plain strings. Shape calls and the creation of a text layout go
 * through Log, which adds the pen colour; drawing a finished layout and the antialiasing switches
 * add their line directly, without it.
 */
#pragma once
// A canvas for the element core tests that writes one line per call, with
// the pen state that matters for the call.
#include <QStringList>

#include "canvas/uni_canvas.h"

class tElementCanvasFake : public tUniCanvas {
public:
    // The qualified call sets the base class's state without passing through the override below,
    // so a new canvas starts with an empty fCalls.
    tElementCanvasFake() : tUniCanvas(nullptr) { tUniCanvas::VyhlazovaniNastavit(true); }
    QStringList fCalls;

    void Line(double x1, double y1, double x2, double y2) override {
        Log(QStringLiteral("Line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
    }
    void Ellipse(double x1, double y1, double x2, double y2) override {
        Log(QStringLiteral("Ellipse %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
    }
    void Rectangle(double x1, double y1, double x2, double y2) override {
        Log(QStringLiteral("Rectangle %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
    }
    void FillRectangle(double x1, double y1, double x2, double y2) override {
        Log(QStringLiteral("FillRectangle %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
    }
    void Arc(double cx, double cy, double rx, double ry, double a1, double a2) override {
        Log(QStringLiteral("Arc %1 %2 %3 %4 %5 %6").arg(cx).arg(cy).arg(rx).arg(ry).arg(a1).arg(a2));
    }
    void PolyLine(const tVectorD2* p, int32_t n) override {
        QString s = QStringLiteral("PolyLine");
        for (int i = 0; i < n; ++i) s += QStringLiteral(" %1,%2").arg(p[i].X).arg(p[i].Y);
        Log(s);
    }
    void Polygon(const tVectorD2*, int32_t n) override { Log(QStringLiteral("Polygon %1").arg(n)); }
    // Logs how many entries n has, not the points: two contours give "PolygonWithHoles 2".
    void PolygonWithHoles(const std::vector<const tVectorD2*>&, const std::vector<int32_t>& n) override {
        Log(QStringLiteral("PolygonWithHoles %1").arg(n.size()));
    }
    void Point(double x, double y) override { Log(QStringLiteral("Point %1 %2").arg(x).arg(y)); }
    void Point5(double x, double y) override { Log(QStringLiteral("Point5 %1 %2").arg(x).arg(y)); }
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override {
        Log(QStringLiteral("Text '%1' %2 %3 h%4 v%5 %6").arg(p.Text).arg(p.x).arg(p.y).arg(p.HorizontalAlignment)
                .arg(p.VerticalAlignment).arg(p.FontFamily));
        return std::make_unique<tLayout>(this);
    }
    void DrawTextLayout(tUniCanvasTextLayout&, TColor c, double) override {
        fCalls << QStringLiteral("DrawText %1").arg(c, 8, 16, QLatin1Char('0'));
    }
    // Goes straight to the base class's setter; through the override it would log a second line,
    // "Antialias 0", for the one call.
    bool VyhlazovaniVypnout() override {
        fCalls << QStringLiteral("AntialiasOff");
        return tUniCanvas::VyhlazovaniNastavit(false);
    }
    bool VyhlazovaniNastavit(bool v) override {
        fCalls << QStringLiteral("Antialias %1").arg(v);
        return tUniCanvas::VyhlazovaniNastavit(v);
    }

private:
    class tLayout : public tUniCanvasTextLayout {
    public:
        explicit tLayout(tElementCanvasFake* c) : tUniCanvasTextLayout(nullptr, 0, 0, 0, 0, 0), fC(c) {}
        tElementCanvasFake* fC;
    };
    void Log(const QString& s) {
        // The + binds before the <<, so call and pen become one list entry. Six is a minimum
        // width: the colour 0xFF is written as "0000ff", and a longer value is not cut.
        fCalls << s + QStringLiteral(" pen %1").arg(XXPen.GetColor(), 6, 16, QLatin1Char('0'));
    }
};
