#pragma once
// The canvas back-end that really draws, anti-aliased, through QPainter: on a
// view's image, into any QImage, on a printer page and on a PDF page. It maps
// every plan coordinate through its drawing target into device pixels and
// draws with an identity world transform, keeps a device pen and brush in
// step with the canvas pen and brush, batches dots and small marks in two
// point buffers, can draw into an off-screen cache picture of the lower parts
// of a view and put it back, and nests polygonal clips.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "canvas/banded_drawing.h"
#include "canvas/painter_resources.h"
#include "canvas/uni_canvas.h"

/// A text laid out in device pixels: the lines placed relative to the box's
/// top-left corner, and what the metrics are made from.
struct tRozlozenyText {
    QTextLayout Rozvrzeni;
    double Vlevo = 0, Dy = 0, Sirka = 0, SirkaSMezerami = 0, Celkem = 0;
    int Radku = 0;
};

/// The texts a canvas laid out, by what their layout depends on (text, font,
/// size in pixels, box, breaking, alignment, spacing, resolution): a view
/// drawn again lays out none of the texts it drew before. Bounded: it starts
/// empty again once it holds kNejvice texts.
class tRozlozeneTexty {
public:
    static constexpr int kNejvice = 4096;  // a few megabytes
    struct tKlic {
        QString Text, Rodina;
        double Vyska, SirkaPole, VyskaPole, Rozestup, Dpi;
        int Zarovnani, ZarovnaniSvisle, Zalamovani;
        bool Tucne, Kurziva, Podtrzene, Preskrtnute;
        bool operator==(const tKlic&) const = default;
    };
    std::shared_ptr<const tRozlozenyText> Najdi(const tKlic& k) const;
    void Pridej(const tKlic& k, std::shared_ptr<const tRozlozenyText> t);
    int Pocet() const { return int(fTexty.size()); }

private:
    struct tHash {
        size_t operator()(const tKlic& k) const;
    };
    std::unordered_map<tKlic, std::shared_ptr<const tRozlozenyText>, tHash> fTexty;
};

/// A text laid out with the painter's text engine in device pixels.
class tUniCanvasTextLayout_Painter : public tUniCanvasTextLayout {
public:
    /// Laid out for the device it will be drawn on (its resolution sizes the
    /// font); a text already in aRozlozene is taken from there.
    tUniCanvasTextLayout_Painter(tPlatno* aPlatno, const tUniTextLayoutParams& p, QPaintDevice* aDevice,
                                 tRozlozeneTexty* aRozlozene = nullptr);
    tUniCanvasTextMetrics Metrics() override;

    /// The laid-out lines, positioned relative to the box's top-left corner (pixels).
    const QTextLayout& TextLayout() const { return fRozlozeni->Rozvrzeni; }
    double BoxWidthPx() const { return fBoxW; }
    double BoxHeightPx() const { return fBoxH; }
    bool Clip() const { return fClip; }
    const std::shared_ptr<const tRozlozenyText>& Rozlozeni() const { return fRozlozeni; }
    /// The anchor the metrics were laid out at (they stay there when the layout moves).
    double MetrikyX1() const { return fMetrikyX1; }
    double MetrikyY1() const { return fMetrikyY1; }

private:
    std::shared_ptr<const tRozlozenyText> fRozlozeni;
    double fBoxW = 0, fBoxH = 0;
    bool fClip = false;
    double fMetrikyX1 = 0, fMetrikyY1 = 0;
    bool fPlatne = false;
};

/// A linear gradient made for the painter canvas.
class tUniCanvasLinearGradientBrush_Painter : public tUniCanvasLinearGradientBrush {
public:
    tUniCanvasLinearGradientBrush_Painter(tPlatno* aPlatno, double aStartX, double aStartY, double aEndX,
                                          double aEndY, tUniCanvasGradientStopCollection* aStops, float aOpacity);
    /// The device gradient between the screen points of start and end.
    const QLinearGradient& LinearGradientBrush() const { return fGradient; }
    void ChangeDirection(double aStartX, double aStartY, double aEndX, double aEndY) override;

private:
    void Umisti();
    QLinearGradient fGradient;
};

class tQuvPainterCanvas : public tUniCanvas {
public:
    /// A canvas that opens its own painter on the device for each drawing pass;
    /// aRect sizes the cache picture.
    tQuvPainterCanvas(QPaintDevice* aDevice, tPlatno* aPlatno, const QRect& aRect);
    /// A canvas on a painter that is already active (print pages); passes do
    /// not open or close it.
    tQuvPainterCanvas(QPainter* aPainter, tPlatno* aPlatno);
    ~tQuvPainterCanvas() override;

    /// A new device or size of the window image.
    void BindDevice(QPaintDevice* aDevice, const QRect& aRect);
    /// The painter all drawing goes to now (the cache's while drawing to it).
    /// The lines still waiting in the batch are drawn first, so whatever the
    /// caller draws on it comes after them.
    QPainter* RenderTarget() {
        VyprazdniCary();
        return fRenderTarget;
    }
    /// Draws what waits: the lines in the batch and the calls kept for the
    /// bands. Line, PolyLine and DrawSegments collect the segments of one
    /// pen; every other call, every change of pen, brush, opacity,
    /// anti-aliasing, clip or target and the end of the pass pass them on
    /// first, so the drawing order is kept. A pass on a picture of the
    /// canvas's own painter keeps its calls (tKresbaVPruzich) and plays them
    /// into bands of the picture at once at the pass's end, when the painter
    /// is asked for, when the target changes and when they grow many. A
    /// caller that shows the picture of an unfinished pass calls this first.
    void VyprazdniCary() {
        DokonciDavku();
        PrehrajKresbu();
    }
    /// Whether this pass's calls are kept to be played into bands (tests).
    bool KresliVPruzich() const { return fKresbaCil != nullptr; }
    /// Number of segments waiting in the batch, those of its chains too (tests).
    int PocetCekajicichCar() const { return int(fDavkaCar.size() + fDavkaBodu.size()) - fDavkaRetezcu; }
    const QPen& D2Pen() const { return fD2Pen; }
    const QBrush& D2Brush() const { return fD2Brush; }
    /// True when the last pass ended without a device failure.
    bool EndDrawResult = true;
    /// Number of flushes of point buffer k (tests).
    int PocetVyprazdneni(int k) const { return fPointBufFlushes[size_t(k & 1)]; }
    int PocetBoduVBufferu(int k) const { return fPointBufPocetBodu[size_t(k & 1)]; }
    const QImage* CacheBitmap() const { return fCacheBitmap.isNull() ? nullptr : &fCacheBitmap; }
    int HloubkaOrezu() const { return int(fClipStack.size()); }

    void SetOpacity(float value) override;
    void BeginDraw() override;
    void EndDraw() override;
    void SetTargetToCache() override;
    void SetTargetToMain() override;
    void DrawCacheBitmap() override;
    void DeleteCache() override;
    void Clear(TAlphaColor aColor) override;

    void Line(double x1, double y1, double x2, double y2) override;
    void Ellipse(double x1, double y1, double x2, double y2) override;
    void Arc(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
             double EndAngle) override;
    void PolyLine(const tVectorD2* Body, int32_t PocetBodu) override;
    void Polygon(const tVectorD2* Body, int32_t PocetBodu) override;
    void PolygonWithHoles(const std::vector<const tVectorD2*>& Body, const std::vector<int32_t>& PocetBodu) override;
    void PolyPoints(const tVectorD2* Body, uint32_t PocetBodu) override;
    void FillRectangle(double x1, double y1, double x2, double y2) override;
    void DrawSegments(const tVectorD2* Body, int32_t PocetUsecek) override;
    void PointBuffered_Start(TColor aBarva, bool aVyhlazovani) override;
    void PointBuffered_Point(double x, double y) override;
    void PointBuffered_Point5(double x, double y) override;
    void PointBuffered_Flush() override;
    void LineBuffered(double x1, double y1, double x2, double y2) override;
    void Point(double x1, double y1) override;
    /// Draws nothing.
    void Point5(double, double) override {}

    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override;
    void DrawTextLayout(tUniCanvasTextLayout& aTextLayout, TColor Barva, double aXScale) override;
    std::unique_ptr<tUniCanvasLinearGradientBrush> CreateLinearGradientBrush(
        double StartX, double StartY, double EndX, double EndY,
        tUniCanvasGradientStopCollection* GradientStopCollection) override;
    void ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush* aLinearGradientBrush) override;

    void DrawBitmap(const QImage* Bitmap, double x1, double y1, double Sirka, double Vyska, double UhelRad) override;
    void DrawFreeBitmap(FIBITMAP* Bitmap, double x1, double y1, double Sirka, double Vyska, double UhelRad) override;
    void DrawImage2(tObrazek* Obrazek, double x1, double y1, double Sirka, double Vyska, double UhelRad) override;
    void DrawPng(const QImage* PngObrazek, double x1, double y1, double Sirka, double Vyska, double UhelRad,
                 std::unique_ptr<QImage>& BmpCache, TAlphaColor aTintColor) override;
    void DrawBitmapDirect(const QImage* Bitmap, float CilX1, float CilY1, float CilSirka, float CilVyska,
                          double UhelRad, int32_t ZdrojX1, int32_t ZdrojY1, int32_t ZdrojSirka,
                          int32_t ZdrojVyska) override;
    /// A 32-bit picture of any size placed like DrawBitmap, cut into tiles of
    /// at most 2048 x 2048 pixels that join into the turned picture (the
    /// image object draws through this). Returns the number of tiles drawn.
    int DrawTiledImage(const QImage& Bitmap, double x1, double y1, double Sirka, double Vyska, double UhelRad);

    /// Keeps the rest of this pass inside a rectangle of the device (a
    /// redraw of part of a window); the pass's end lifts it.
    void OrizniPruchod(const QRect& aOblast);

    void ClipSet(const tArrayOfDoublePoint& Body) override;
    void ClipReset() override;
    bool VyhlazovaniNastavit(bool aHodnota) override;

private:
    static constexpr int kPointBufSize = 800;
    /// Segments drawn with one call at most; bounds the batch's memory.
    static constexpr size_t kDavkaCar = 4096;

    void VyprazdniCaryVzdy();
    /// Passes the batch of lines on (keeps the order; nothing is played).
    /// A list of calls grown large is played here too.
    void DokonciDavku() {
        if (!fKusyDavky.empty()) VyprazdniCaryVzdy();
        if (fKresbaCil && fKresba.Plna()) PrehrajKresbu();
    }
    /// Segments waiting in the batch, chains included.
    size_t UsekuVDavce() const { return fDavkaCar.size() + fDavkaBodu.size() - size_t(fDavkaRetezcu); }
    /// A separate line into the batch.
    void DoDavky(const QPointF& a, const QPointF& b) {
        if (fKusyDavky.empty() || fKusyDavky.back() > 0) fKusyDavky.push_back(0);
        --fKusyDavky.back();
        fDavkaCar.emplace_back(a, b);
    }
    /// Lines drawn or kept for the bands.
    void KresliCary(const QLineF* aCary, int aPocet);
    /// Chains of thin lines drawn or kept for the bands: aPocty[i] points each.
    void KresliRetezce(const QPointF* aBody, const int32_t* aPocty, int aRetezcu);
    /// Starts keeping the calls for the current target when it is a picture
    /// that is played in bands.
    void ZacniKresbu();
    /// Plays the kept calls into their picture.
    void PrehrajKresbu();

    QPointF Screen(double x, double y) const;
    /// The device point of a line's end: the centre of the pixel the plan
    /// point falls on, so a one-pixel line along a pixel row or column
    /// covers that row or column instead of half of two.
    QPointF ScreenCary(double x, double y) const { return Screen(x, y) + QPointF(0.5, 0.5); }
    /// False when a point's device position is not a finite number or lies
    /// too far from the target for the rasteriser: the shape is then dropped.
    bool KreslitelneBody(const tVectorD2* Body, int32_t PocetBodu) const;
    bool MimoLimity(double x1, double y1, double x2, double y2) const;
    /// The target's limits grown by what the current pen reaches beyond a
    /// line (plan units): what lies wholly outside it puts nothing on the target.
    struct tOkoliCil {
        double x1, y1, x2, y2;
        /// Whether the box of the two points lies wholly outside.
        bool Mimo(double ax, double ay, double bx, double by) const {
            return (ax < x1 && bx < x1) || (ax > x2 && bx > x2) || (ay < y1 && by < y1) || (ay > y2 && by > y2);
        }
    };
    tOkoliCil OkoliCile() const;
    void PenChanged();
    void BrushChanged();
    void VyhlazovaniAplikovat();
    /// Puts the device pen, brush and mode back on the painter (after a restore).
    void ObnovStavMalire();
    /// Destination rectangle and visibility of a bitmap placed in plan units.
    bool BitmapTargetRect(double x1, double y1, double Sirka, double Vyska, double UhelRad, QRectF& r) const;
    void DrawDeviceImage(const QImage& img, const QRectF& r, const QPointF& pivot, double UhelRad);
    void FlushBuffer(int k);

    QPaintDevice* fDevice = nullptr;
    std::unique_ptr<QPainter> fVlastniMalir;
    QPainter* fRenderTarget = nullptr;
    QRect fRect;
    QPen fD2Pen;
    QBrush fD2Brush;
    bool fGradientAktivni = false;
    std::array<TColor, 2> fPointBufBarvy{};
    std::array<std::array<QPointF, kPointBufSize>, 2> fPointBuf;
    std::array<int, 2> fPointBufPocetBodu{};
    std::array<bool, 2> fPointBufVyhlazovani{};
    std::array<int, 2> fPointBufFlushes{};
    QImage fCacheBitmap;
    QImage fCacheImage;                      ///< the picture being drawn while drawing to the cache
    std::unique_ptr<QPainter> fCachePainter;
    QPainter* fMainRenderTarget = nullptr;   ///< saved while drawing to the cache
    struct tClipData {
        QPainter* fRenderTarget;
        tArrayOfDoublePoint fLastClipData;
        QPainterPath fCesta;  ///< in device pixels
    };
    std::vector<tClipData> fClipStack;
    std::vector<QPointF> fBody;              ///< scratch of converted points
    std::vector<QLineF> fDavkaCar;           ///< separate segments of the current pen not drawn yet
    std::vector<QLineF> fZbyleCary;          ///< scratch of the lines left to the painter
    /// Polylines of the current pen not drawn yet (a thin dashed line's
    /// polyline goes as one, its dashes carried on).
    std::vector<QPointF> fDavkaBodu;
    /// The batch in its order: a count above 0 is a chain of that many of
    /// fDavkaBodu, one below 0 that many of fDavkaCar.
    std::vector<int32_t> fKusyDavky;
    int32_t fDavkaRetezcu = 0;  ///< chains in the batch
    tRozlozeneTexty fRozlozeneTexty;
    std::vector<std::pair<QPainter*, QRect>> fOrezyPruchodu;  ///< the pass's clip rectangles, by painter
    tKresbaVPruzich fKresba;
    QImage* fKresbaCil = nullptr;  ///< the picture the kept calls are for; none: drawn directly
};
