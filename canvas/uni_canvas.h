#pragma once
// The abstract 2D canvas every element draws on. All coordinates are plan
// coordinates; the drawing target (tPlatno) turns them into device
// coordinates for the back-end. The back-ends (the anti-aliased painter, DXF,
// the hit test, the recording canvas of the tests) derive from this class.
//
// The pen and the brush are plain state that the back-ends read when they
// draw; setting them draws nothing.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/colour_conversions.h"
#include "core/shared_types.h"

/// The pen of a canvas: colour, width in device units, style and user dashes.
class tUniPen {
public:
    /// Pen styles: 0 solid, 1 dashed, 5 clear, 7 user dashes.
    enum : int { psSolid = 0, psDash = 1, psClear = 5, psUserStyle = 7 };

    void SetColor(TColor c) { fColor = c; }
    /// Sets the colour from a BGRA value (the alpha is dropped).
    void SetColorBgra(TAlphaColor c) { fColor = BgraToColor(c); }
    TColor GetColor() const { return fColor; }
    void SetWidth(float w) { fWidth = w; }
    float GetWidth() const { return fWidth; }
    void SetStyle(int s) { fStyle = s; }
    int GetStyle() const { return fStyle; }
    void SetUserDashes(std::vector<float> dashes) { fUserDashes = std::move(dashes); }
    const std::vector<float>& UserDashes() const { return fUserDashes; }

private:
    TColor fColor = 0;
    float fWidth = 1;
    int fStyle = psSolid;
    std::vector<float> fUserDashes;
};

/// The brush of a canvas: colour and style (0 solid, 1 clear).
class tUniBrush {
public:
    enum : int { bsSolid = 0, bsClear = 1 };
    void SetColor(TColor c) { fColor = c; }
    TColor GetColor() const { return fColor; }
    void SetStyle(int s) { fStyle = s; }
    int GetStyle() const { return fStyle; }

private:
    TColor fColor = 0xFFFFFF;
    int fStyle = bsSolid;
};

/// A laid-out text made by CreateTextLayout and drawn by DrawTextLayout.
class tUniCanvasTextLayout {
public:
    virtual ~tUniCanvasTextLayout() = default;
    /// Fills and/or frames the layout's box before its text is drawn.
    virtual void Zobraz(TAlphaColor aBarvaVyplne, bool aVyplnit, TAlphaColor aBarvaOhraniceni,
                        bool aOhranicit, float aOpacity) = 0;
};

/// The parameters of CreateTextLayout, in the order the callers give them.
struct tUniTextLayoutParams {
    double x = 0, y = 0;
    double BoxWidth = 0, BoxHeight = 0;  ///< 0: no box size
    double FontSize = 0;                 ///< plan units
    double Angle = 0;                    ///< radians
    int HorizontalAlignment = 0;         ///< alignment codes of the canvas
    int VerticalAlignment = 0;
    QString FontFamily;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    QString Text;
    bool Clip = false;
    bool WordWrapping = false;
    double LineSpacing = 1;
};

/// The abstract canvas. Elements call only these operations.
class tUniCanvas {
public:
    virtual ~tUniCanvas() = default;

    /// Layer of the element being drawn; set before the element draws
    /// (the DXF back-end puts its entities on that layer).
    int16_t fAktVrstva = 0;
    float fOpacity = 1;
    tUniPen XXPen;
    tUniBrush Brush;

    virtual void SetOpacity(float value) { fOpacity = value; }
    /// Multiplies the opacity and returns the previous value.
    float OpacityMultiply(float factor) {
        float old = fOpacity;
        SetOpacity(fOpacity * factor);
        return old;
    }

    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Ellipse(double x1, double y1, double x2, double y2) = 0;
    virtual void Rectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void FillRectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void PolyLine(const tBodFlt* points, int count) = 0;
    virtual void Polygon(const tBodFlt* points, int count) = 0;
    virtual std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) = 0;
    virtual void DrawTextLayout(tUniCanvasTextLayout& layout, TAlphaColor colour, double xScale) = 0;

    /// Switches anti-aliasing off and returns the previous setting.
    virtual bool VyhlazovaniVypnout() = 0;
    virtual void VyhlazovaniNastavit(bool setting) = 0;
};
