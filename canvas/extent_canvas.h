#pragma once
// A canvas that paints nothing and gathers the plan rectangle that what is
// drawn on it covers: the outline of every line, shape, picture and text
// (texts laid out as the painter lays them out, so their size is the size on
// the screen). Elements without a box of their own measure themselves by
// drawing onto it once after each change.
//
// Asked to estimate texts, it lays out none whose characters the font
// gives the widths of: such a text is bounded from the widths of its
// characters (kerning and rounding allowed for), its lines from its
// breaks, and what the canvas gathers for it holds what it would gather for
// the laid-out text. Its metrics keep that text's alignment, so a drawing
// that places things by them places them the same way, the text's part
// only larger.
#include <QImage>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/bounding_boxes.h"

class tCanvasRozsahu final : public tUniCanvas {
public:
    /// aOdhadTextu: texts are estimated (above), not laid out, where they can be.
    explicit tCanvasRozsahu(tPlatno* aPlatno, bool aOdhadTextu = false);

    /// Forgets what was drawn.
    void Reset() {
        fPrazdny = true;
        fDalsich = false;
        fNejsirsiPero = 0;
    }
    /// Whether anything was drawn since the reset.
    bool NecoNakreslil() const { return !fPrazdny; }
    /// The rectangle of what was drawn (only when something was).
    const tBoundingBox& Rozsah() const;
    /// The widest pen (device pixels) that outlined anything since the reset:
    /// strokes reach past the gathered outline by up to five of its widths
    /// (mitred corners).
    float NejsirsiPero() const { return fNejsirsiPero; }

    void Line(double x1, double y1, double x2, double y2) override;
    void LineTrimmed(double x1, double y1, double x2, double y2) override { Line(x1, y1, x2, y2); }
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Arc(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
             double EndAngle) override;
    void PolyLine(const tVectorD2* Body, int32_t PocetBodu) override;
    void Polygon(const tVectorD2* Body, int32_t PocetBodu) override;
    void PolygonWithHoles(const std::vector<const tVectorD2*>& Body, const std::vector<int32_t>& PocetBodu) override;
    void PolyPoints(const tVectorD2* Body, uint32_t PocetBodu) override;
    void FillRotatedRect(double StredX, double StredY, double x1, double y1, double x2, double y2,
                         double UhelRad) override;
    void Point(double x, double y) override { Pridej(x, y); }
    void Point5(double x, double y) override { Pridej(x, y); }
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override;
    void DrawTextLayout(tUniCanvasTextLayout& aTextLayout, TColor Barva, double aXScale) override;
    void DrawBitmap(const QImage*, double x1, double y1, double Sirka, double Vyska, double UhelRad) override {
        PridejObdelnik(x1, y1, Sirka, Vyska, UhelRad);
    }
    void DrawFreeBitmap(FIBITMAP*, double x1, double y1, double Sirka, double Vyska, double UhelRad) override {
        PridejObdelnik(x1, y1, Sirka, Vyska, UhelRad);
    }
    void DrawImage2(tObrazek*, double x1, double y1, double Sirka, double Vyska, double UhelRad) override {
        PridejObdelnik(x1, y1, Sirka, Vyska, UhelRad);
    }
    void DrawPng(const QImage*, double x1, double y1, double Sirka, double Vyska, double UhelRad,
                 std::unique_ptr<QImage>&, TAlphaColor) override {
        PridejObdelnik(x1, y1, Sirka, Vyska, UhelRad);
    }
    void DrawBitmapDirect(const QImage*, float CilX1, float CilY1, float CilSirka, float CilVyska, double,
                          int32_t, int32_t, int32_t, int32_t) override;

private:
    void Pridej(double x, double y);
    /// A rectangle from its top-left corner (x1, y1), Sirka to the right and
    /// Vyska down, turned about that corner.
    void PridejObdelnik(double x1, double y1, double Sirka, double Vyska, double UhelRad);

    // The first point as it is, the later ones one step of a float outwards
    // (kept in doubles and stepped once when asked: the same rectangle).
    mutable tBoundingBox fRozsah;
    float fPrvniX = 0, fPrvniY = 0;
    double fMinX = 0, fMinY = 0, fMaxX = 0, fMaxY = 0;
    bool fDalsich = false;
    bool fPrazdny = true;
    bool fOdhadTextu = false;
    float fNejsirsiPero = 0;
    QImage fZarizeni;  ///< the device texts are laid out for (screen resolution)
};

/// Whether this thread may lay texts out: the painter's font data are the
/// main thread's. On another thread (the spatial index's workers, which
/// ask rough boxes) a text that cannot be estimated fails the measuring
/// instead, and the main thread measures that element.
bool MeriTextyNaTomtoVlakne();

/// A drawing target for measuring: the canvas above at 200 pixels a metre
/// (what a drawing sizes in pixels comes out small), the whole plane in view
/// and no window; with aOdhadTextu its texts are estimated.
class tPlatnoRozsahu {
public:
    explicit tPlatnoRozsahu(bool aOdhadTextu = false);
    tPlatnoRozsahu(const tPlatnoRozsahu&) = delete;
    tPlatnoRozsahu& operator=(const tPlatnoRozsahu&) = delete;
    tPlatno Kde;
    tCanvasRozsahu Canvas;
};
