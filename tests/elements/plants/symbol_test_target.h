#pragma once
// A drawing target for the plan symbol tests: 100 pixels per metre, the
// plan from -10 to 10 m in both directions visible, curves flattened to a
// pixel, and a recording canvas that also lists pictures and pen changes
// where a test asks for them.
#include <QImage>

#include "canvas/drawing_target.h"
#include "support/recording_canvas.h"

class tZnackyRecordingCanvas : public tRecordingCanvas {
public:
    using tRecordingCanvas::tRecordingCanvas;
    void DrawPng(const QImage* PngObrazek, double x1, double y1, double Sirka, double Vyska, double UhelRad,
                 std::unique_ptr<QImage>& BmpCache, TAlphaColor aTintColor) override {
        fCalls << QStringLiteral("DrawPng %1x%2 at %3,%4 size %5x%6 angle %7 tint %8")
                      .arg(PngObrazek->width())
                      .arg(PngObrazek->height())
                      .arg(N(x1), N(y1), N(Sirka), N(Vyska), N(UhelRad))
                      .arg(aTintColor, 8, 16, QLatin1Char('0'));
        if (!BmpCache) BmpCache = std::make_unique<QImage>(*PngObrazek);
    }
};

struct tZnackyTestPlatno {
    tPlatno k;
    tZnackyRecordingCanvas cv{&k};

    tZnackyTestPlatno() {
        k.UniCanvas = &cv;
        k.fKX = 100;
        k.fKY = -100;
        k.LimX1 = k.LimY1 = -10;
        k.LimX2 = k.LimY2 = 10;
        k.BezierNLQ1 = 1e-4;
        k.BezierNLQ0 = 9e-4;
        k.ZakladniVelikostSymbolu = 0.05;
        k.Vybrane = 0x0000FF;
    }
    QStringList& Volani() { return cv.fCalls; }
};
