#pragma once
// The abstract 2D canvas every element draws on, with its pen and brush and
// the picture parts a view draws in order.
//
// Every point argument is a plan coordinate (metres, y up); the back-end
// maps it through its drawing target (tPlatno). The only device arguments
// are the pen width (pixels) and the destination of DrawBitmapDirect.
// Angles are radians, counter-clockwise; opacity is 0..1.
//
// The pure virtual core is small (segments, polylines, polygons with holes,
// ellipses and arcs, points, text layouts); everything else has one default
// here built from that core, and a back-end overrides only what it does
// better: the painter back-end, the DXF back-end, the hit test and the
// recording canvas of the tests.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "canvas/text_layouts_gradients.h"
#include "core/colour_conversions.h"
#include "core/shared_types.h"

class tPlatno;
class QImage;
class tObrazek;
struct FIBITMAP;

/// Picture parts of a 2D view; a redraw request names the earliest part
/// that changed, and the cache holds a run of parts from the start.
enum class tCastiObrazu : uint8_t {
    coPrazdnaPlocha, coPozadi, coPozadiRozvrzeniTisku, coWMS, coRastrPodPrvky,
    coTerenTrojuhelniky, coTerenVrstevnice, coTerenBody, coDxfPodPrvky, coPrvkyPodTerenem,
    coVodiciCary, coPrvkyNevybrane, coPrvkyVybrane, coVykopy, coDxfNadPrvky,
    coRastrNadPrvky, coObsluha, coTazeni, coPopredi
};

/// What a view shows.
enum class tZobrazovanyObsah : uint8_t { zoPudorys, zoTeren, zoRozvrzeniTisku };

/// The order in which a view of one kind draws its parts. The orders, not the
/// enumeration, decide the drawing order (guide lines come after the elements).
class tZobrazitCastiObrazu : public std::vector<tCastiObrazu> {
public:
    tZobrazovanyObsah Obsah() const { return fObsah; }
    void NastavProPudorys();
    void NastavProRozvrzeniTisku();
    void NastavProTeren();

private:
    tZobrazovanyObsah fObsah = tZobrazovanyObsah::zoPudorys;
};

/// Pen of all lines and outlines. Every setter notifies only a real change,
/// so a back-end rebuilds its device pen only then.
class tRPen {
public:
    /// Pen styles as stored.
    enum : uint8_t {
        psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5,
        psInsideFrame = 6, psUserStyle = 7, psAlternate = 8
    };

    tRPen() { SetDefaults(); }
    tRPen(const tRPen&) = delete;
    tRPen& operator=(const tRPen&) = delete;

    /// Every default back, then one notification.
    void SetDefaults();
    /// Copies the values exactly as stored (the width is not checked against
    /// the minimum), then notifies once. The handler is not copied.
    void Assign(const tRPen& Source);

    TAlphaColor GetColorBgra() const { return fColorBgra; }
    void SetColorBgra(TAlphaColor c);
    /// The colour without alpha; setting it makes the pen opaque.
    TColor GetColor() const { return BgraToColor(fColorBgra); }
    void SetColor(TColor c);
    float GetWidth() const { return fWidth; }
    /// A width below the minimum is raised to it.
    void SetWidth(float w);
    bool GetLineJoinsRounded() const { return fLineJoinsRounded; }
    void SetLineJoinsRounded(bool v);
    bool GetDashCapsRounded() const { return fDashCapsRounded; }
    void SetDashCapsRounded(bool v);
    uint8_t GetStyle() const { return fStyle; }
    void SetStyle(uint8_t s);
    const std::vector<float>& UserDashes() const { return fUserDashes; }
    /// Always notifies.
    void SetUserDashes(std::vector<float> dashes);
    float GetMinWidth() const { return fMinWidth; }
    /// A new minimum above the current width raises the width too.
    void SetMinWidth(float w);

    /// Called after every real change.
    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }

    TAlphaColor fColorBgra = 0xFF000000u;
    float fWidth = 1;
    bool fLineJoinsRounded = true;
    bool fDashCapsRounded = true;
    uint8_t fStyle = psSolid;
    std::vector<float> fUserDashes;
    float fMinWidth = 1;
};

/// Keeps a copy of a pen's settings and puts them back when it goes out of
/// scope, unless told to forget the pen. Wraps a temporary pen change.
class TRPenRecall {
public:
    explicit TRPenRecall(tRPen& aRPen) : fPen(&aRPen) { fStored.Assign(aRPen); }
    ~TRPenRecall() {
        if (fPen) fPen->Assign(fStored);
    }
    TRPenRecall(const TRPenRecall&) = delete;
    TRPenRecall& operator=(const TRPenRecall&) = delete;
    /// Stores the pen's current settings as the ones to put back.
    void Store() {
        if (fPen) fStored.Assign(*fPen);
    }
    void Forget() { fPen = nullptr; }

private:
    tRPen* fPen;
    tRPen fStored;
};

/// Fill of polygons, ellipses and rectangles: a colour and a style.
class tUniBrush {
public:
    enum : uint8_t { bsSolid = 0, bsClear = 1 };
    TColor GetColor() const { return fColor; }
    void SetColor(TColor c) {
        if (c == fColor) return;
        fColor = c;
        Changed();
    }
    uint8_t GetStyle() const { return fStyle; }
    void SetStyle(uint8_t s) {
        if (s == fStyle) return;
        fStyle = s;
        Changed();
    }
    /// Called after every real change.
    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    TColor fColor = 0xFFFFFF;
    uint8_t fStyle = bsSolid;
};

/// The parameters of CreateTextLayout, in the order the callers give them.
struct tUniTextLayoutParams {
    double x = 0, y = 0;                 ///< anchor: top-left corner of the box before rotation
    double BoxWidth = 0, BoxHeight = 0;  ///< plan lengths
    double FontSize = 0;                 ///< plan length of one line
    double Angle = 0;                    ///< radians about the anchor
    int HorizontalAlignment = 0;         ///< 0 leading, 1 centre, 2 trailing, 3 justified
    int VerticalAlignment = 0;           ///< 0 top, 1 bottom, 2 centre
    QString FontFamily;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    QString Text;
    bool Clip = false;                   ///< cut what leaves the box
    int Zalamovani = 0;                  ///< tZalamovani: how lines break
    double LineSpacing = 1;              ///< line distance as a multiple of the font size
};

/// How a text layout breaks its lines.
enum tZalamovani : int {
    zlZalamovat = 0,         ///< at word boundaries; a long word overflows
    zlNezalamovat = 1,       ///< never
    zlNouzove = 2,           ///< at word boundaries, inside a word that does not fit
    zlCelaSlova = 3,         ///< whole words only
    zlZnaky = 4              ///< anywhere
};

/// A text at (x, y) in one font: size, angle, alignments, family, bold and
/// italic; no box, no clipping, no line breaks, single spacing. The caller
/// sets what else its text needs.
tUniTextLayoutParams TextLayoutAt(double x, double y, double aFontSize, double aAngle, int aAlignX, int aAlignY,
                                  const QString& aFont, const QString& aText, bool aBold = false, bool aItalic = false);

/// The abstract canvas. Elements call only these operations; a drawing pass is
/// opened and closed by the target's owner, never by an element.
class tUniCanvas {
public:
    explicit tUniCanvas(tPlatno* aPlatno);
    virtual ~tUniCanvas();
    tUniCanvas(const tUniCanvas&) = delete;
    tUniCanvas& operator=(const tUniCanvas&) = delete;

    tPlatno* Platno() const { return fPlatno; }
    void SetPlatno(tPlatno* p) { fPlatno = p; }
    int16_t Vrstva() const { return fAktVrstva; }
    void SetVrstva(int16_t v) { fAktVrstva = v; }
    int32_t ActiveBuffer() const { return fActiveBuffer; }
    bool IsDrawing() const { return fDrawing; }
    float Opacity() const { return fOpacity; }
    bool AntiAliasing() const { return fAntiAliasing; }
    bool DrawingToCache() const { return fDrawingToCache; }
    tCastiObrazu CacheContent() const { return fCacheContent; }
    void SetCacheContent(tCastiObrazu c) { fCacheContent = c; }
    const tArrayOfDoublePoint& ActiveClipData() const { return fActiveClipData; }

    /// Multiplies the opacity (unless the factor is exactly 1) and returns the
    /// previous value, which the caller writes back when done.
    float OpacityMultiply(float aApplyOpacity);

    // ---- virtual operations ----

    /// Selects point buffer 0 or 1 (clamped).
    virtual void SetActiveBuffer(int32_t value);
    /// Opacity of everything drawn next (clamped to 0..1).
    virtual void SetOpacity(float value);

    virtual void BeginDraw();
    virtual void EndDraw();
    /// Shows what was drawn where the target needs it.
    virtual void Present() {}
    /// Further drawing goes into the off-screen cache.
    virtual void SetTargetToCache();
    /// The cache is finished; drawing goes to the main target again.
    virtual void SetTargetToMain();
    /// Draws the cache picture over the whole target.
    virtual void DrawCacheBitmap() {}
    virtual void DeleteCache();
    /// Fills the whole target with the colour, alpha included.
    virtual void Clear(TAlphaColor aColor) {}

    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    /// Like Line for segments that may run far beyond the view: cut to the
    /// target's limits first.
    virtual void LineTrimmed(double x1, double y1, double x2, double y2);
    /// Filled with the brush, outlined with the pen (corners of the box).
    virtual void Ellipse(double x1, double y1, double x2, double y2) = 0;
    /// Elliptic arc counter-clockwise from the start to the end angle.
    virtual void Arc(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
                     double EndAngle) = 0;
    /// Outline of an axis-parallel rectangle, as one closed polyline.
    virtual void Rectangle(double x1, double y1, double x2, double y2);
    virtual void PolyLine(const tVectorD2* Body, int32_t PocetBodu) = 0;
    /// Closed, filled with the brush and outlined with the pen.
    virtual void Polygon(const tVectorD2* Body, int32_t PocetBodu) = 0;
    /// Rings filled and outlined as one shape with the even-odd rule; ring i
    /// has PocetBodu[i] points at Body[i]. Only the smaller count of rings is used.
    virtual void PolygonWithHoles(const std::vector<const tVectorD2*>& Body,
                                  const std::vector<int32_t>& PocetBodu) = 0;
    /// Several open polylines one after another; polylines of 0 or 1 point are skipped.
    virtual void PolyPolyLine(const tVectorD2* Body, const uint32_t* PoctyBoduVSegmentech,
                              uint32_t PocetSegmentu);
    virtual void PolyPoints(const tVectorD2* Body, uint32_t PocetBodu);
    /// Filled, no outline, never rotated.
    virtual void FillRectangle(double x1, double y1, double x2, double y2);
    /// Rectangle turned about a centre, filled and outlined.
    virtual void FillRotatedRect(double StredX, double StredY, double x1, double y1, double x2, double y2,
                                 double UhelRad);
    /// Segments given as point pairs (P0-P1, P2-P3 ...): the output of hatch
    /// bands and patterned lines. Base: Line for each pair.
    virtual void DrawSegments(const tVectorD2* Body, int32_t PocetUsecek);

    /// Empties the active point buffer and sets its colour and anti-aliasing.
    virtual void PointBuffered_Start(TColor aBarva, bool aVyhlazovani) {}
    virtual void PointBuffered_Point(double x, double y) { Point(x, y); }
    virtual void PointBuffered_Point5(double x, double y) { Point5(x, y); }
    /// Draws and empties the active buffer.
    virtual void PointBuffered_Flush() {}
    virtual void LineBuffered(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2); }
    /// One-pixel dot in the pen colour.
    virtual void Point(double x1, double y1) = 0;
    /// Emphasised dot; each back-end says how it draws it.
    virtual void Point5(double x1, double y1) = 0;

    /// Lays a text out in a box; nullptr when the back-end makes none. The
    /// caller owns the result, which only works with this back-end.
    virtual std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) = 0;
    /// Draws a layout made by this back-end in the colour (opaque).
    virtual void DrawTextLayout(tUniCanvasTextLayout& aTextLayout, TColor Barva, double aXScale) = 0;
    /// Stop collection for gradient brushes; nullptr on failure.
    virtual std::unique_ptr<tUniCanvasGradientStopCollection> CreateGradientStopCollection(
        const tUniCanvasGradientStops& GradientStops);
    /// Linear gradient between two plan points; nullptr when the back-end has none.
    virtual std::unique_ptr<tUniCanvasLinearGradientBrush> CreateLinearGradientBrush(
        double StartX, double StartY, double EndX, double EndY,
        tUniCanvasGradientStopCollection* GradientStopCollection) {
        return nullptr;
    }
    /// The brush fill becomes the gradient; nullptr returns to the plain colour.
    virtual void ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush* aLinearGradientBrush) {}

    /// Bitmap with its top-left corner at (x1, y1), Sirka x Vyska plan units,
    /// turned by UhelRad about that corner.
    virtual void DrawBitmap(const QImage* Bitmap, double x1, double y1, double Sirka, double Vyska,
                            double UhelRad) {}
    /// The same for a loaded FreeImage bitmap.
    virtual void DrawFreeBitmap(FIBITMAP* Bitmap, double x1, double y1, double Sirka, double Vyska,
                                double UhelRad) {}
    /// The same for an image object; nothing for one that holds no picture.
    virtual void DrawImage2(tObrazek* Obrazek, double x1, double y1, double Sirka, double Vyska,
                            double UhelRad) {}
    /// The same for a PNG picture; BmpCache keeps its converted form between
    /// calls, aTintColor (BGRA, 0 none) tints it by luminance.
    virtual void DrawPng(const QImage* PngObrazek, double x1, double y1, double Sirka, double Vyska,
                         double UhelRad, std::unique_ptr<QImage>& BmpCache, TAlphaColor aTintColor) {}
    /// Part of a bitmap into a device rectangle, turned about its top-left corner.
    virtual void DrawBitmapDirect(const QImage* Bitmap, float CilX1, float CilY1, float CilSirka,
                                  float CilVyska, double UhelRad, int32_t ZdrojX1, int32_t ZdrojY1,
                                  int32_t ZdrojSirka, int32_t ZdrojVyska) {}

    /// Restricts drawing to the polygon until the matching ClipReset; clips nest.
    virtual void ClipSet(const tArrayOfDoublePoint& Body);
    /// Removes the newest clip.
    virtual void ClipReset();

    /// Anti-aliasing off / on / as given; each returns the previous state.
    virtual bool VyhlazovaniVypnout();
    virtual bool VyhlazovaniZapnout();
    virtual bool VyhlazovaniNastavit(bool aHodnota);

    // ---- state the callers set ----

    /// Pen of all lines and outlines.
    tRPen XXPen;
    /// Fill of the filled shapes.
    tUniBrush Brush;
    /// Layer index of the element about to draw (the DXF layer).
    int16_t fAktVrstva = 0;

protected:
    tPlatno* fPlatno;
    bool fDrawing = false;
    float fOpacity = 1;
    /// The pen colour takes the canvas opacity as its alpha (always so).
    bool fOpacityUse = true;
    bool fAntiAliasing = false;
    int32_t fActiveBuffer = 0;
    tArrayOfDoublePoint fActiveClipData;
    bool fDrawingToCache = false;
    tCastiObrazu fCacheContent = tCastiObrazu::coPrazdnaPlocha;
};
