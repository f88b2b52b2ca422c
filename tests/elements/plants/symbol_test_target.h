#pragma once
// A drawing target for the plan symbol tests: 100 pixels per metre, the
// plan from -10 to 10 m in both directions visible, curves flattened to a
// pixel, and a recording canvas that also lists pictures and pen changes
// where a test asks for them.
#include <QImage>

#include "canvas/drawing_target.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"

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

struct tZnackyTestPlatno : tRecordingTarget<tZnackyRecordingCanvas> {
    tZnackyTestPlatno() : tRecordingTarget(100, 10) {
        kde.ZakladniVelikostSymbolu = 0.05;
        kde.Vybrane = 0x0000FF;
    }
    QStringList& Volani() { return cv.fCalls; }
};
