/*
 * Supplies the drawing orders of three kinds of view, the pen's change tracking and the canvas
 * behaviour that back-ends inherit. Composite shapes are broken down into the pure virtual Line,
 * PolyLine, Polygon and Point, so a back-end that implements those gets the rest. The drawing,
 * cache, clip and smoothing methods only record state in the canvas members here; they reach no
 * device. Opacity and smoothing changes hand back the former value, which the caller must set
 * again after a temporary change.
 */
#include "canvas/uni_canvas.h"

#include <algorithm>
#include <cmath>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "core/plane_geometry.h"

// ---- picture part orders ----

void tZobrazitCastiObrazu::NastavProPudorys() {
    using enum tCastiObrazu;
    fObsah = tZobrazovanyObsah::zoPudorys;
    assign({coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coTerenTrojuhelniky, coTerenVrstevnice,
            coTerenBody, coDxfPodPrvky, coPrvkyNevybrane, coPrvkyVybrane, coDxfNadPrvky, coRastrNadPrvky,
            coVodiciCary, coObsluha, coTazeni, coPopredi});
}

void tZobrazitCastiObrazu::NastavProRozvrzeniTisku() {
    using enum tCastiObrazu;
    fObsah = tZobrazovanyObsah::zoRozvrzeniTisku;
    assign({coPrazdnaPlocha, coPozadi, coPozadiRozvrzeniTisku, coPrvkyNevybrane, coPrvkyVybrane, coVodiciCary,
            coObsluha, coTazeni, coPopredi});
}

// Leaves out the three coTeren parts of the plan order and adds coPrvkyPodTerenem before the
// elements and coVykopy after them.
void tZobrazitCastiObrazu::NastavProTeren() {
    using enum tCastiObrazu;
    fObsah = tZobrazovanyObsah::zoTeren;
    assign({coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coDxfPodPrvky, coPrvkyPodTerenem,
            coPrvkyNevybrane, coPrvkyVybrane, coVykopy, coDxfNadPrvky, coRastrNadPrvky, coVodiciCary, coObsluha,
            coTazeni, coPopredi});
}

// ---- pen ----

void tRPen::SetDefaults() {
    fColorBgra = 0xFF000000u;
    fWidth = 1;
    fLineJoinsRounded = true;
    fDashCapsRounded = true;
    fStyle = psSolid;
    fUserDashes.clear();
    // The minimum goes back to 1 too, so a smaller or larger one set earlier has to be set again.
    fMinWidth = 1;
    Changed();
}

void tRPen::Assign(const tRPen& Source) {
    fColorBgra = Source.fColorBgra;
    // Written directly because SetWidth would check it against this pen's old minimum and notify
    // before the remaining fields are copied.
    fWidth = Source.fWidth;
    fLineJoinsRounded = Source.fLineJoinsRounded;
    fDashCapsRounded = Source.fDashCapsRounded;
    fStyle = Source.fStyle;
    fUserDashes = Source.fUserDashes;
    fMinWidth = Source.fMinWidth;
    Changed();
}

void tRPen::SetColorBgra(TAlphaColor c) {
    if (c == fColorBgra) return;
    fColorBgra = c;
    Changed();
}

// The comparison includes alpha, so setting the same colour on a translucent pen still counts as a
// change.
void tRPen::SetColor(TColor c) { SetColorBgra(ColorToBgra(c)); }

void tRPen::SetWidth(float w) {
    // Raising comes before the comparison: with a minimum of 0.5 and a width already 0.5, asking
    // for 0.2 changes nothing and notifies nobody.
    if (!(w >= fMinWidth)) w = fMinWidth;  // NaN too
    if (w == fWidth) return;
    fWidth = w;
    Changed();
}

void tRPen::SetLineJoinsRounded(bool v) {
    if (v == fLineJoinsRounded) return;
    fLineJoinsRounded = v;
    Changed();
}

void tRPen::SetDashCapsRounded(bool v) {
    if (v == fDashCapsRounded) return;
    fDashCapsRounded = v;
    Changed();
}

void tRPen::SetStyle(uint8_t s) {
    if (s == fStyle) return;
    fStyle = s;
    Changed();
}

void tRPen::SetUserDashes(std::vector<float> dashes) {
    fUserDashes = std::move(dashes);
    Changed();
}

void tRPen::SetMinWidth(float w) {
    if (w == fMinWidth) return;
    fMinWidth = w;
    // The new minimum is stored first, so SetWidth accepts w as it is and sends the notification.
    // From width 1, a minimum of 3 gives width 3; a minimum of 0.5 leaves width 1 and notifies
    // nobody.
    if (w > fWidth) SetWidth(w);
}

// ---- canvas ----

tUniCanvas::tUniCanvas(tPlatno* aPlatno) : fPlatno(aPlatno) {
    // The pen starts at width 1, so a configured minimum of 2 also widens it to 2, while 0.5 only
    // permits thinner lines later.
    XXPen.SetMinWidth(std::clamp(NastaveniKresleni().NejmensiTloustkaCaryPx, 0.05f, 3.0f));
}

tUniCanvas::~tUniCanvas() = default;

float tUniCanvas::OpacityMultiply(float aApplyOpacity) {
    const float previous = fOpacity;
    // Goes through the virtual setter so that a back-end override sees the change. From 0.8, a
    // factor of 0.5 gives 0.4 and returns 0.8; dividing back would fail after a factor of 0.
    if (aApplyOpacity != 1) SetOpacity(fOpacity * aApplyOpacity);
    return previous;
}

void tUniCanvas::SetActiveBuffer(int32_t value) { fActiveBuffer = std::clamp(value, 0, 1); }

// NaN is tested separately because std::clamp would let it through.
void tUniCanvas::SetOpacity(float value) { fOpacity = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f); }

void tUniCanvas::BeginDraw() { fDrawing = true; }
void tUniCanvas::EndDraw() { fDrawing = false; }
void tUniCanvas::SetTargetToCache() { fDrawingToCache = true; }
void tUniCanvas::SetTargetToMain() { fDrawingToCache = false; }
void tUniCanvas::DeleteCache() { fCacheContent = tCastiObrazu::coPrazdnaPlocha; }

void tUniCanvas::LineTrimmed(double x1, double y1, double x2, double y2) {
    if (fPlatno)
        ClipSegmentToRect(fPlatno->LimX1, fPlatno->LimY1, fPlatno->LimX2, fPlatno->LimY2, x1, y1, x2, y2);
    Line(x1, y1, x2, y2);
}

void tUniCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    // PolyLine does not close its shape, so the first corner is repeated as the fifth point.
    const tVectorD2 p[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    PolyLine(p, 5);
}

void tUniCanvas::PolyPolyLine(const tVectorD2* Body, const uint32_t* PoctyBoduVSegmentech,
                              uint32_t PocetSegmentu) {
    if (!Body || !PoctyBoduVSegmentech) return;
    size_t j = 0;
    for (uint32_t s = 0; s < PocetSegmentu; ++s) {
        const uint32_t n = PoctyBoduVSegmentech[s];
        // Starting at 1 keeps the unsigned arithmetic from wrapping for an empty polyline. Counts
        // 3, 1, 2 draw 0-1 and 1-2, then nothing, then 4-5.
        for (uint32_t k = 1; k < n; ++k) Line(Body[j + k - 1].X, Body[j + k - 1].Y, Body[j + k].X, Body[j + k].Y);
        // Skipped polylines still advance the offset, since their points occupy places in Body.
        j += n;
    }
}

void tUniCanvas::PolyPoints(const tVectorD2* Body, uint32_t PocetBodu) {
    if (!Body) return;
    for (uint32_t i = 0; i < PocetBodu; ++i) Point(Body[i].X, Body[i].Y);
}

void tUniCanvas::FillRectangle(double x1, double y1, double x2, double y2) {
    FillRotatedRect(0, 0, x1, y1, x2, y2, 0);
}

void tUniCanvas::FillRotatedRect(double StredX, double StredY, double x1, double y1, double x2, double y2,
                                 double UhelRad) {
    tDoublePoints4 c{{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}};
    // At exactly zero the corners stay as given and the centre is not used, which is why
    // FillRectangle can pass 0, 0.
    if (UhelRad != 0) RotatedRectCorners(StredX, StredY, UhelRad, x1, y1, x2, y2, c);
    Polygon(c.data(), 4);
}

void tUniCanvas::DrawSegments(const tVectorD2* Body, int32_t PocetUsecek) {
    // The count is of segments, not points: 3 reads Body[0] to Body[5]. Body is not checked for
    // null; zero or a negative count draws nothing.
    for (int32_t i = 0; i < PocetUsecek; ++i) Line(Body[2 * i].X, Body[2 * i].Y, Body[2 * i + 1].X, Body[2 * i + 1].Y);
}

std::unique_ptr<tUniCanvasGradientStopCollection> tUniCanvas::CreateGradientStopCollection(
    const tUniCanvasGradientStops& GradientStops) {
    auto c = std::make_unique<tUniCanvasGradientStopCollection>(fPlatno);
    c->SetStops(GradientStops);
    return c;
}

void tUniCanvas::ClipSet(const tArrayOfDoublePoint& Body) { fActiveClipData = Body; }
void tUniCanvas::ClipReset() { fActiveClipData.clear(); }

bool tUniCanvas::VyhlazovaniVypnout() { return VyhlazovaniNastavit(false); }
bool tUniCanvas::VyhlazovaniZapnout() { return VyhlazovaniNastavit(true); }
// The two shortcuts above call this virtual method, so overriding it alone covers all three.
bool tUniCanvas::VyhlazovaniNastavit(bool aHodnota) {
    const bool previous = fAntiAliasing;
    fAntiAliasing = aHodnota;
    return previous;
}

tUniTextLayoutParams TextLayoutAt(double x, double y, double aFontSize, double aAngle, int aAlignX, int aAlignY,
                                  const QString& aFont, const QString& aText, bool aBold, bool aItalic) {
    tUniTextLayoutParams p;
    p.x = x;
    p.y = y;
    p.FontSize = aFontSize;
    p.Angle = aAngle;
    p.HorizontalAlignment = aAlignX;
    p.VerticalAlignment = aAlignY;
    p.FontFamily = aFont;
    p.Bold = aBold;
    p.Italic = aItalic;
    p.Text = aText;
    // Has to be set explicitly, because the structure's default of 0 means zlZalamovat, which
    // breaks at word boundaries.
    p.Zalamovani = zlNezalamovat;
    p.LineSpacing = 1;
    return p;
}
