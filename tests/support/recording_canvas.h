#pragma once
// A canvas back-end for tests that draws nothing and writes one line per
// call, with the values the call depends on (pen and brush state where it
// matters). Golden tests compare these lines. Numbers are written with up to
// six significant digits so that the lines are stable across compilers.
// Texts have no metrics unless the canvas is asked to lay them out in a
// fixed-pitch font, whose metrics are plan positions as every canvas's are.
#include <QStringList>

#include "canvas/uni_canvas.h"

/// A text laid out in a fixed-pitch font: each character half the size wide,
/// one line as high as the size, placed in its box by the alignment codes.
/// Its metrics are plan positions: the anchor plus the text's offset in the
/// box (before the layout's rotation), as every canvas gives them.
class tPevnyTextLayout : public tUniCanvasTextLayout {
public:
    tPevnyTextLayout(tPlatno* aPlatno, const tUniTextLayoutParams& p);
};

class tRecordingCanvas : public tUniCanvas {
public:
    explicit tRecordingCanvas(tPlatno* aPlatno = nullptr) : tUniCanvas(aPlatno) {}

    QStringList fCalls;
    /// Also record pen and brush changes as lines.
    bool fZapisovatPero = false;
    /// Record a polygon filled with a solid brush and no outline (what an
    /// area hatching's solid fill draws) as "Hatch" and its points, and list
    /// it in fVyplne as "fill <n> points colour <bgra> opacity <o>".
    bool fVyplneJakoSrafy = false;
    /// List such fills in fVyplne only, leaving them out of fCalls.
    bool fVyplneStranou = false;
    QStringList fVyplne;
    /// Lay texts out as tPevnyTextLayout (with metrics); a size of 0 or
    /// less then gives no layout, as on the drawing canvases.
    bool fPevnePismo = false;

    static QString N(double v);

    void Line(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Arc(double cx, double cy, double rx, double ry, double a1, double a2) override;
    void PolyLine(const tVectorD2* Body, int32_t PocetBodu) override;
    void Polygon(const tVectorD2* Body, int32_t PocetBodu) override;
    void PolygonWithHoles(const std::vector<const tVectorD2*>& Body, const std::vector<int32_t>& PocetBodu) override;
    void Point(double x, double y) override;
    void Point5(double x, double y) override;
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override;
    void DrawTextLayout(tUniCanvasTextLayout& l, TColor Barva, double aXScale) override;
    /// Pictures are recorded with their pixel size (0x0 for none) and placement.
    void DrawImage2(tObrazek* Obrazek, double x1, double y1, double Sirka, double Vyska, double UhelRad) override;
    void DrawFreeBitmap(FIBITMAP* Bitmap, double x1, double y1, double Sirka, double Vyska, double UhelRad) override;
    void DrawBitmapDirect(const QImage* Bitmap, float CilX1, float CilY1, float CilSirka, float CilVyska,
                          double UhelRad, int32_t ZdrojX1, int32_t ZdrojY1, int32_t ZdrojSirka,
                          int32_t ZdrojVyska) override;
    void ClipSet(const tArrayOfDoublePoint& Body) override;
    /// The cache operations are recorded by name.
    void SetTargetToCache() override;
    void SetTargetToMain() override;
    void DrawCacheBitmap() override;
    void DeleteCache() override;
    void ClipReset() override;

private:
    QString Pero() const;
    static QString Body(const tVectorD2* b, int32_t n);
    static QString Umisteni(int w, int h, double x1, double y1, double Sirka, double Vyska, double UhelRad);
};
