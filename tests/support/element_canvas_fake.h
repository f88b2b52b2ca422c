#pragma once
// A canvas for the element core tests that writes one line per call, with
// the pen state that matters for the call.
#include <QStringList>

#include "canvas/uni_canvas.h"

class tElementCanvasFake : public tUniCanvas {
public:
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
    void PolyLine(const tBodFlt* p, int n) override {
        QString s = QStringLiteral("PolyLine");
        for (int i = 0; i < n; ++i) s += QStringLiteral(" %1,%2").arg(p[i].xx).arg(p[i].yy);
        Log(s);
    }
    void Polygon(const tBodFlt* p, int n) override { Log(QStringLiteral("Polygon %1").arg(n)); }
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override {
        Log(QStringLiteral("Text '%1' %2 %3 h%4 v%5 %6").arg(p.Text).arg(p.x).arg(p.y).arg(p.HorizontalAlignment)
                .arg(p.VerticalAlignment).arg(p.FontFamily));
        return std::make_unique<tLayout>(this);
    }
    void DrawTextLayout(tUniCanvasTextLayout&, TAlphaColor c, double) override {
        fCalls << QStringLiteral("DrawText %1").arg(c, 8, 16, QLatin1Char('0'));
    }
    bool VyhlazovaniVypnout() override {
        fCalls << QStringLiteral("AntialiasOff");
        const bool v = fVyhlazovani;
        fVyhlazovani = false;
        return v;
    }
    void VyhlazovaniNastavit(bool v) override {
        fVyhlazovani = v;
        fCalls << QStringLiteral("Antialias %1").arg(v);
    }
    bool fVyhlazovani = true;

private:
    class tLayout : public tUniCanvasTextLayout {
    public:
        explicit tLayout(tElementCanvasFake* c) : fC(c) {}
        void Zobraz(TAlphaColor fill, bool f, TAlphaColor, bool o, float op) override {
            fC->fCalls << QStringLiteral("Box %1 %2 %3 %4").arg(fill, 8, 16, QLatin1Char('0')).arg(f).arg(o).arg(op);
        }
        tElementCanvasFake* fC;
    };
    void Log(const QString& s) {
        fCalls << s + QStringLiteral(" pen %1").arg(XXPen.GetColor(), 6, 16, QLatin1Char('0'));
    }
};
