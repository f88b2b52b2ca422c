#pragma once
// Objects a canvas hands out to its caller: text layouts (a text laid out in
// a box, whose size can be asked before it is drawn) and linear gradients
// (stops and a brush that paints fills). They keep the drawing target they
// were made for, belong to the caller, and work only with the back-end that
// made them. Also the program's colour ramp tGradient (terrain colours by
// height), from which the drawing target builds canvas gradients.
#include <cstdint>
#include <vector>

#include "core/colour_conversions.h"

class tPlatno;

/// Base of every object a canvas makes for its caller.
class tUniCanvasBasicObject {
public:
    explicit tUniCanvasBasicObject(tPlatno* aPlatno) : fPlatno(aPlatno) {}
    virtual ~tUniCanvasBasicObject() = default;
    tPlatno* Platno() const { return fPlatno; }

protected:
    tPlatno* fPlatno;
};

/// Size of a laid-out text in plan units.
struct tUniCanvasTextMetrics {
    bool Ready = false;
    double Left = 0, Top = 0;
    double Width = 0, WidthIncludingWhiteSpace = 0, Height = 0;
    int32_t LineCount = 0;
    void Clear() { *this = tUniCanvasTextMetrics{}; }
};

/// A text laid out in a box whose top-left corner (before rotation) is the anchor.
class tUniCanvasTextLayout : public tUniCanvasBasicObject {
public:
    tUniCanvasTextLayout(tPlatno* aPlatno, double aX1, double aY1, double aSirkaPole, double aVyskaPole,
                         double aUhelRad)
        : tUniCanvasBasicObject(aPlatno), X1(aX1), Y1(aY1), SirkaPole(aSirkaPole), VyskaPole(aVyskaPole),
          UhelRad(aUhelRad) {}

    /// The laid-out size; the base has none (not ready).
    virtual tUniCanvasTextMetrics Metrics() { return fMetrics; }
    /// Moves the anchor; metrics read before keep their old position.
    virtual void MoveTo(double aNewX1, double aNewY1) {
        X1 = aNewX1;
        Y1 = aNewY1;
    }
    /// The point is first turned about (aStredX, aStredY) by the layout's own angle.
    virtual void MoveToWithRotation(double aStredX, double aStredY, double aNewX1, double aNewY1);

    /// Draws the box behind or around the text (not the text) on the
    /// target's canvas, unrotated, at the given opacity; afterwards the brush
    /// is clear, the pen solid and the opacity 1.
    void Zobraz(TColor aBarvaVyplne, bool aVyplnit, TColor aBarvaOhraniceni, bool aOhranicit, float aOpacity);

    double X1, Y1, SirkaPole, VyskaPole, UhelRad;

protected:
    tUniCanvasTextMetrics fMetrics;
};

struct tUniCanvasGradientStop {
    float Position = 0;          ///< 0..1 along the gradient
    TAlphaColor ColorBgra = 0;
    static tUniCanvasGradientStop Create(float aPosition, TAlphaColor aColorBgra) {
        return {aPosition, aColorBgra};
    }
};
using tUniCanvasGradientStops = std::vector<tUniCanvasGradientStop>;

class tUniCanvasGradientStopCollection : public tUniCanvasBasicObject {
public:
    using tUniCanvasBasicObject::tUniCanvasBasicObject;
    const tUniCanvasGradientStops& Stops() const { return fStops; }
    void AddStop(const tUniCanvasGradientStop& aStop) { fStops.push_back(aStop); }
    void SetStops(const tUniCanvasGradientStops& aStops) { fStops = aStops; }
    void Clear() { fStops.clear(); }

protected:
    tUniCanvasGradientStops fStops;
};

/// A linear gradient between two plan points over a stop collection (not owned).
class tUniCanvasLinearGradientBrush : public tUniCanvasBasicObject {
public:
    tUniCanvasLinearGradientBrush(tPlatno* aPlatno, double aStartX, double aStartY, double aEndX, double aEndY,
                                  tUniCanvasGradientStopCollection* aGradientStopCollection)
        : tUniCanvasBasicObject(aPlatno), fStartX(aStartX), fStartY(aStartY), fEndX(aEndX), fEndY(aEndY),
          fGradientStopCollection(aGradientStopCollection) {}
    double StartX() const { return fStartX; }
    double StartY() const { return fStartY; }
    double EndX() const { return fEndX; }
    double EndY() const { return fEndY; }
    tUniCanvasGradientStopCollection* GradientStopCollection() const { return fGradientStopCollection; }
    /// New start and end point.
    virtual void ChangeDirection(double aStartX, double aStartY, double aEndX, double aEndY) {
        fStartX = aStartX;
        fStartY = aStartY;
        fEndX = aEndX;
        fEndY = aEndY;
    }

protected:
    double fStartX, fStartY, fEndX, fEndY;
    tUniCanvasGradientStopCollection* fGradientStopCollection;
};

struct tGradientPolozka {
    float Pozice = 0;
    TColor Barva = 0;
    static tGradientPolozka Create(float aPozice, TColor aBarva) { return {aPozice, aBarva}; }
};

/// The program's colour ramp: items ordered by position as long as their
/// users add them in order (or sort the list).
class tGradient : public std::vector<tGradientPolozka> {
public:
    /// Orders by position: -1, 0, 1.
    static int Compare(const tGradientPolozka& a, const tGradientPolozka& b) {
        return a.Pozice < b.Pozice ? -1 : (a.Pozice > b.Pozice ? 1 : 0);
    }
    /// Index of an item at the position, or where it would be inserted.
    int32_t DejPoradi(float aPozice) const;
    /// The colour at the position, interpolated between its neighbours.
    /// Throws std::out_of_range on an empty list.
    TColor DejBarvu(float aPozice) const;
    /// Each channel Round(od · k + do · (1 − k)), halves to even; byte 3 is 0.
    static TColor PrechodBarev(TColor BarvaOd, TColor BarvaDo, float KoefBarva1);
};
