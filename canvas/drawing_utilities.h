#pragma once
// Routines many element and document drawing routines share: the check that
// lets a long drawing pass be interrupted by the user, the random colour
// mixture of flower-bed swatches, rotated rectangles, lines, frame bands and
// arrow heads drawn on a drawing target, and quadratic curves.
//
// Interruptible drawing: a view draws as a job on the main thread. Loops over
// many elements call UserInterruptPending every 2^k elements (the mask of
// InterruptCheckMask); once a slice of about 10 ms is spent the job yields to
// the event loop, so key and mouse presses are handled as usual, and an
// interrupting press that arrived makes the check answer true: the loop stops
// and the view starts the job again.
#include <QObject>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas/curve_flattening.h"
#include "core/colour_conversions.h"
#include "core/shared_types.h"

class QImage;
class QPainter;
class tPlatno;

// ---- interruption ----

/// The mask of a loop over n elements: check when (i & mask) == 0.
int32_t InterruptCheckMask(int32_t n);

/// The interruption state of one drawing job. It watches the view's input
/// (an event filter that consumes nothing), measures the slice and yields.
class tPreruseniKresleni : public QObject {
public:
    explicit tPreruseniKresleni(QObject* aParent = nullptr);

    /// Watches the keys and mouse buttons that reach the object (the view).
    void Sleduj(QObject* aOkno);
    /// Starts a job (or starts it again): no input seen, a fresh slice.
    void ZacniUlohu();
    /// An interrupting key or mouse press arrived since the job started.
    bool VstupCeka() const { return fVstup; }
    /// Notes an interrupting input (the view may also call this itself).
    void PoznamenejVstup() { fVstup = true; }

    /// Keys that interrupt: all but the bare modifier and lock keys.
    static bool JeKlavesaPreruseni(int aQtKey);

    /// Milliseconds of a steady clock (tests put in their own).
    std::function<int64_t()> Hodiny;
    /// Hands control to the event loop for a moment.
    std::function<void()> Odevzdej;
    /// Length of a slice in milliseconds.
    int64_t DelkaDavkyMs = 10;

    /// Yields when the slice is spent; true when the job must stop.
    bool Zkontroluj();
    int PocetOdevzdani() const { return fOdevzdani; }

protected:
    bool eventFilter(QObject* aObj, QEvent* aEvent) override;

private:
    bool fVstup = false;
    int64_t fZacatekDavky = 0;
    int fOdevzdani = 0;
};

/// True (and Prerusil set) when the job must stop; without a job (nullptr)
/// never. The input is not consumed: the view handles it afterwards.
bool UserInterruptPending(tPreruseniKresleni* HandlePreruseni, bool& Prerusil);

// ---- colour mixture ----

/// 256 BGRA colours; an entry with alpha 0 leaves its pixel unchanged.
extern std::array<TAlphaColor, 256> MixturePalette;
/// Random picks from the palette; only grows.
extern std::vector<TAlphaColor> MixtureBuffer;

/// X = X * 134775813 + 1 (mod 2^32), the upper 16 bits; starts from 0 in every run.
uint16_t NextMixtureRandom();
/// The generator back at its start (tests).
void ResetMixtureRandom();
/// (n + 1) rounded down to even entries, two per random number.
void FillMixtureBuffer(int32_t n);
/// A 24-bit picture (RGB888) filled row by row from the buffer; other formats are left alone.
void FillBitmapFromMixture(QImage& aBitmap);
/// Runs of c1, c2, c3, c4 with jittered borders; p shifts the first two runs.
void BuildFourColourMixture(TAlphaColor c1, TAlphaColor c2, TAlphaColor c3, TAlphaColor c4, int32_t p);
/// Runs of the colours in proportion to their byte weights (missing colours white).
void BuildMixturePalette(const std::vector<TAlphaColor>& colours, const std::vector<uint8_t>& weights);
/// The four palette colours of the codes and their shares (0..100, the largest 100).
void MixtureColourShares(uint8_t k1, uint8_t k2, uint8_t k3, uint8_t k4, int32_t p,
                         std::array<TAlphaColor, 4>& aBarvy, std::array<uint8_t, 4>& aPodily);
/// A swatch of the mixture with its top-left corner at the painter's origin.
void DrawMixtureRect(QPainter* aCanvas, const QRect& aRect);

// ---- rotated shapes and arrows ----

/// (x, y), (x + w, y), (x + w, y - h), (x, y - h) turned about (cx, cy).
void RotatedBoxCorners(double cx, double cy, double x, double y, double w, double h, double a,
                       std::array<tVectorD2, 4>& corners);
/// The w x h rectangle centred on (cx, cy), turned; 5 points when closed.
void RotatedRectPolygon(double cx, double cy, double w, double h, double a, bool closed,
                        std::vector<tVectorD2>& points, int32_t& count);
void DrawRotatedRectangle(tPlatno& target, double cx, double cy, double x1, double y1, double x2, double y2, double a);
void DrawRotatedLine(tPlatno& target, double cx, double cy, double x1, double y1, double x2, double y2, double a);
/// A frame of four mitred bands (widths L, R, T, B) around the box W x H
/// hanging from (x0, y0), turned by a.
void FillBoxBands(tPlatno& target, double x0, double y0, double W, double H, double L, double R, double T,
                  double B, double a);
/// A line with a head at its end: the head's full opening angle and its
/// length as a fraction of the line.
void DrawArrowLine(tPlatno& target, double x0, double y0, double x1, double y1, double angleDeg, double factor);
/// A head of the given length (never longer than the line), optionally with the line.
void DrawArrowHead(tPlatno& target, double x0, double y0, double x1, double y1, double angleDeg, double length,
                   bool withLine);

// ---- curves ----

/// An integer quadratic curve in n steps by forward differencing, drawn
/// with line pieces on a device painter; the last point is exactly P2.
void DrawQuadraticBezierInt(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t steps,
                            QPainter* canvas);
/// The parabola through P0, P1, P2 as 15 pieces passed to the callback.
void DrawCurveThroughThreePoints(tPlatno* target, double x0, double y0, double x1, double y1, double x2, double y2,
                                 tSegmentCallback callback);
/// The same, handing ctx to the callback.
void DrawCurveThroughThreePoints(tPlatno* target, void* ctx, double x0, double y0, double x1, double y1, double x2,
                                 double y2, tSegmentCallback callback);
