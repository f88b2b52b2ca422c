/*
 * Maps shapes, text and pictures from plan units to device pixels and draws them through a
 * QPainter. Drawing goes straight to the painter or, while fKresbaCil points to an image, into the
 * list fKresba, which is replayed on that image later. Thin lines wait in a batch first, so
 * whatever changes the pen, brush, clip or target, or draws another kind of shape, finishes the
 * batch beforehand to keep the painting order. Pen, brush and smoothing are held by the canvas and
 * passed on to both painter and list. A pass runs from BeginDraw to EndDraw, and may turn aside to
 * a cache picture in between.
 */
#include "canvas/painter_canvas.h"

#include <QPainterPath>
#include <QTextLine>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/image_object.h"
#include "canvas/thin_line_raster.h"

namespace {

constexpr double kRadNaStupne = 180.0 / std::numbers::pi;
// Longest side in pixels that DrawTiledImage hands over in one piece; a picture 5000 pixels wide
// goes out in columns of 2048, 2048 and 904.
constexpr int kDlazdice = 2048;

// Without a device, or with one that reports no resolution, text is laid out for 96 dpi.
double DpiZarizeni(const QPaintDevice* d) { return d && d->logicalDpiY() > 0 ? d->logicalDpiY() : 96.0; }

/// The farthest a device coordinate may lie from the target: a shape with a
/// point beyond it, or with one that is not a finite number, is dropped
/// (the rasteriser would overflow or walk it for ever).
constexpr double kNejdalePx = 1e9;

bool Kreslitelne(double v) { return std::fabs(v) <= kNejdalePx; }  // false for a value that is not a number
bool Kreslitelny(const QPointF& p) { return Kreslitelne(p.x()) && Kreslitelne(p.y()); }

}  // namespace

// ---- text layout ----

size_t tRozlozeneTexty::tHash::operator()(const tKlic& k) const {
    // Equal keys must hash equally, so a field mixed in here has to take part in the key's
    // equality too.
    size_t h = qHash(k.Text);
    const auto pridej = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    pridej(qHash(k.Rodina));
    for (double d : {k.Vyska, k.SirkaPole, k.VyskaPole, k.Rozestup, k.Dpi}) pridej(std::hash<double>()(d));
    // The small fields share one number without overlapping as long as both alignments stay below
    // 16: horizontal from bit 0, vertical from bit 4, wrapping from bit 8, the four style flags in
    // bits 16 to 19.
    pridej(size_t(k.Zarovnani) | size_t(k.ZarovnaniSvisle) << 4 | size_t(k.Zalamovani) << 8 | size_t(k.Tucne) << 16 |
           size_t(k.Kurziva) << 17 | size_t(k.Podtrzene) << 18 | size_t(k.Preskrtnute) << 19);
    return h;
}

std::shared_ptr<const tRozlozenyText> tRozlozeneTexty::Najdi(const tKlic& k) const {
    const auto it = fTexty.find(k);
    return it == fTexty.end() ? nullptr : it->second;
}

void tRozlozeneTexty::Pridej(const tKlic& k, std::shared_ptr<const tRozlozenyText> t) {
    // A full store is emptied as a whole instead of dropping single entries. Layout objects that
    // still use a text keep it alive through their shared pointer.
    if (int(fTexty.size()) >= kNejvice) fTexty.clear();
    fTexty.emplace(k, std::move(t));
}

namespace {

/// Lays the text out in device pixels: lines broken to the box width when
/// asked, aligned in it, the block placed vertically in the box.
std::shared_ptr<const tRozlozenyText> RozlozText(const tUniTextLayoutParams& p, QPaintDevice* aDevice, double aDpi,
                                                  double vyska, double aBoxW, double aBoxH) {
    auto v = std::make_shared<tRozlozenyText>();
    QTextLayout& layout = v->Rozvrzeni;
    TRPainterFont font;
    font.SetName(p.FontFamily.isEmpty() ? QStringLiteral("Arial") : p.FontFamily);
    font.SetHeight(float(vyska));
    font.SetStyle(p.Bold, p.Italic);
    QFont f = font.Handle(aDpi);
    f.setUnderline(p.Underline);
    f.setStrikeOut(p.StrikeOut);
    const double baseline = vyska * font.Baseline(aDpi);
    const double radek = vyska * p.LineSpacing;

    QTextOption o;
    // Wrapping needs a box width; without one the text is treated as unwrapped, whatever mode was
    // asked for.
    const bool zalamovat = p.Zalamovani != zlNezalamovat && aBoxW > 0;
    switch (p.Zalamovani) {
        case zlNezalamovat: o.setWrapMode(QTextOption::NoWrap); break;
        case zlNouzove: o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); break;
        case zlZnaky: o.setWrapMode(QTextOption::WrapAnywhere); break;
        default: o.setWrapMode(QTextOption::WordWrap); break;
    }
    if (!zalamovat) o.setWrapMode(QTextOption::NoWrap);
    // Justifying stretches lines to the box width, so it applies only to wrapped text; otherwise
    // alignment 3 falls back to the left edge.
    const bool doBloku = p.HorizontalAlignment == 3 && zalamovat;
    o.setAlignment(doBloku ? Qt::AlignJustify : Qt::AlignLeft);
    QString text = p.Text;
    // The pair has to be replaced before the single characters, or a CR LF would become two line
    // breaks. The line separator makes QTextLayout break the line within one layout.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(aDevice ? QFont(f, aDevice) : f);  // sized for the device
    layout.setTextOption(o);
    layout.setCacheEnabled(true);

    layout.beginLayout();
    int n = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // An unwrapped line gets a width no real text reaches, so it ends only at a line
        // separator.
        line.setLineWidth(zalamovat ? aBoxW : 1e7);
        const double w = line.naturalTextWidth();
        double x = 0;
        if (!doBloku) {
            const double volno = aBoxW - w;
            if (p.HorizontalAlignment == 1) x = volno / 2;
            else if (p.HorizontalAlignment == 2) x = volno;
        }
        // Lines are spaced by their baselines, independent of the font's own leading. setPosition
        // takes the top of the line, hence the ascent is subtracted: with radek 20 and baseline 16
        // the baselines lie at 16, 36 and 56.
        line.setPosition(QPointF(x, n * radek + baseline - line.ascent()));
        ++n;
    }
    layout.endLayout();

    // Vertical placement of the whole block in the box.
    const double celkem = n * radek;
    // The vertical codes differ from the horizontal ones: 1 is the bottom and 2 the middle. A
    // block 60 pixels high in a box of 100 moves down by 40 or by 20; one taller than the box gets
    // a negative shift and sticks out at the top.
    double dy = 0;
    if (p.VerticalAlignment == 1) dy = aBoxH - celkem;
    else if (p.VerticalAlignment == 2) dy = (aBoxH - celkem) / 2;
    double vlevo = 1e300, sirka = 0, sirkaSMezerami = 0;
    // A second pass is needed because the block's height, and with it dy, is known only after the
    // last line has been made.
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition(line.position() + QPointF(0, dy));
        vlevo = std::min(vlevo, line.naturalTextRect().left());
        // A justified line is stretched over the box; the last line of a
        // paragraph and a line ending at a line break keep their own width.
        const int konec = line.textStart() + line.textLength();
        const bool roztazena = doBloku && i + 1 < layout.lineCount() && konec > 0 &&
                               text.at(konec - 1) != QChar::LineSeparator;
        sirka = std::max(sirka, roztazena ? std::max(line.width(), line.naturalTextWidth()) : line.naturalTextWidth());
        sirkaSMezerami = std::max(sirkaSMezerami, double(line.horizontalAdvance()));
    }
    // No line has lowered the huge starting value, which must not get into the metrics.
    if (n == 0) vlevo = 0;
    v->Vlevo = vlevo;
    v->Dy = dy;
    v->Sirka = sirka;
    v->SirkaSMezerami = sirkaSMezerami;
    v->Celkem = celkem;
    v->Radku = n;
    return v;
}

}  // namespace

tUniCanvasTextLayout_Painter::tUniCanvasTextLayout_Painter(tPlatno* aPlatno, const tUniTextLayoutParams& p,
                                                           QPaintDevice* aDevice, tRozlozeneTexty* aRozlozene)
    : tUniCanvasTextLayout(aPlatno, p.x, p.y, p.BoxWidth, p.BoxHeight, p.Angle),
      fClip(p.Clip), fMetrikyX1(p.x), fMetrikyY1(p.y) {
    const double aDpi = DpiZarizeni(aDevice);
    const tPlatno& k = *aPlatno;
    // A size that is not positive is replaced by 0.01 plan units, so the layout never works with a
    // zero font size from the parameters. The absolute values here and below keep lengths positive
    // when a scale factor is negative.
    const double vyska = p.FontSize > 0 ? std::fabs(k.TransMonXSingle(p.FontSize)) : std::fabs(k.TransMonXSingle(0.01));
    fBoxW = std::fabs(k.TransMonXSingle(p.BoxWidth));
    fBoxH = std::fabs(k.TransMonYSingle(p.BoxHeight));
    if (aRozlozene) {
        // The key holds what RozlozText reads from the parameters. A new parameter that affects
        // the layout must be added here as well, or two different texts would share one result.
        // Position, angle and clip are left out on purpose, so the same label at many places is
        // laid out once.
        const tRozlozeneTexty::tKlic klic{p.Text, p.FontFamily, vyska, fBoxW, fBoxH, p.LineSpacing, aDpi,
                                          p.HorizontalAlignment, p.VerticalAlignment, p.Zalamovani, p.Bold,
                                          p.Italic, p.Underline, p.StrikeOut};
        fRozlozeni = aRozlozene->Najdi(klic);
        if (!fRozlozeni) {
            fRozlozeni = RozlozText(p, aDevice, aDpi, vyska, fBoxW, fBoxH);
            aRozlozene->Pridej(klic, fRozlozeni);
        }
    } else {
        fRozlozeni = RozlozText(p, aDevice, aDpi, vyska, fBoxW, fBoxH);
    }
    const tRozlozenyText& r = *fRozlozeni;
    fPlatne = true;
    fMetrics.Clear();
    // Pixels to plan units: x along the x factor, y signed so that it goes
    // down in the plan also on a target whose y grows up (the DXF export's).
    fMetrics.Left = X1 + k.TransPrjDouble(r.Vlevo);
    fMetrics.Top = Y1 - std::copysign(k.TransPrjYSingle(float(r.Dy)), r.Dy);
    fMetrics.Width = std::fabs(k.TransPrjDouble(r.Sirka));
    fMetrics.WidthIncludingWhiteSpace = std::fabs(k.TransPrjDouble(r.SirkaSMezerami));
    fMetrics.Height = std::fabs(k.TransPrjYSingle(float(r.Celkem)));
    fMetrics.LineCount = r.Radku;
    fMetrics.Ready = true;
}

tUniCanvasTextMetrics tUniCanvasTextLayout_Painter::Metrics() {
    if (!fPlatne) return {};
    return fMetrics;
}

// ---- gradient ----

tUniCanvasLinearGradientBrush_Painter::tUniCanvasLinearGradientBrush_Painter(
    tPlatno* aPlatno, double aStartX, double aStartY, double aEndX, double aEndY,
    tUniCanvasGradientStopCollection* aStops, float aOpacity)
    : tUniCanvasLinearGradientBrush(aPlatno, aStartX, aStartY, aEndX, aEndY, aStops) {
    QGradientStops stops;
    if (aStops)
        for (const tUniCanvasGradientStop& s : aStops->Stops()) {
            QColor c = BgraToQColor(s.ColorBgra);
            // The opacity is worked into the stops when the brush is made: alpha 0.8 at opacity
            // 0.5 becomes 0.4. A later change of the canvas opacity does not reach a brush that
            // already exists.
            c.setAlphaF(c.alphaF() * aOpacity);
            stops << QGradientStop(std::clamp(double(s.Position), 0.0, 1.0), c);
        }
    // Stops must be ordered for the device.
    std::stable_sort(stops.begin(), stops.end(), [](const QGradientStop& a, const QGradientStop& b) {
        // Compares the positions only; together with the stable sort, stops at the same position
        // stay in the order given.
        return a.first < b.first;
    });
    fGradient.setStops(stops);
    fGradient.setSpread(QGradient::PadSpread);
    Umisti();
}

void tUniCanvasLinearGradientBrush_Painter::ChangeDirection(double aStartX, double aStartY, double aEndX,
                                                            double aEndY) {
    tUniCanvasLinearGradientBrush::ChangeDirection(aStartX, aStartY, aEndX, aEndY);
    Umisti();
}

// The gradient's ends are stored in device pixels, mapped with the view valid at this moment. A
// brush kept while the view moves or zooms stays at its old place until ChangeDirection runs
// again.
void tUniCanvasLinearGradientBrush_Painter::Umisti() {
    double sx, sy, ex, ey;
    fPlatno->TransMonXyDouble(fStartX, fStartY, sx, sy);
    fPlatno->TransMonXyDouble(fEndX, fEndY, ex, ey);
    fGradient.setStart(sx, sy);
    fGradient.setFinalStop(ex, ey);
}

// ---- canvas ----

tQuvPainterCanvas::tQuvPainterCanvas(QPaintDevice* aDevice, tPlatno* aPlatno, const QRect& aRect)
    : tUniCanvas(aPlatno), fDevice(aDevice), fVlastniMalir(std::make_unique<QPainter>()),
      fRenderTarget(fVlastniMalir.get()), fRect(aRect) {
    VyhlazovaniZapnout();
    // The callbacks rebuild the device pen and brush when a property changes. They do not fire for
    // the initial values, so both handlers are called once by hand below.
    XXPen.OnChange = [this] { PenChanged(); };
    Brush.OnChange = [this] { BrushChanged(); };
    PenChanged();
    BrushChanged();
}

// Draws with a painter the caller has opened. fVlastniMalir stays empty, so BeginDraw, EndDraw and
// the destructor neither start nor end that painter.
tQuvPainterCanvas::tQuvPainterCanvas(QPainter* aPainter, tPlatno* aPlatno)
    : tUniCanvas(aPlatno), fDevice(aPainter ? aPainter->device() : nullptr), fRenderTarget(aPainter) {
    VyhlazovaniZapnout();
    XXPen.OnChange = [this] { PenChanged(); };
    Brush.OnChange = [this] { BrushChanged(); };
    PenChanged();
    BrushChanged();
}

tQuvPainterCanvas::~tQuvPainterCanvas() {
    // Pending lines go out first, while pen, clips and target are still in place.
    VyprazdniCary();
    // The callbacks capture this canvas, so they are cut before its members are torn down.
    XXPen.OnChange = nullptr;
    Brush.OnChange = nullptr;
    while (!fClipStack.empty()) ClipReset();
    // A QPainter has to end before the picture it paints on is destroyed.
    if (fCachePainter && fCachePainter->isActive()) fCachePainter->end();
    if (fVlastniMalir && fVlastniMalir->isActive()) fVlastniMalir->end();
}

void tQuvPainterCanvas::BindDevice(QPaintDevice* aDevice, const QRect& aRect) {
    VyprazdniCary();
    fRect = aRect;
    // The device changes only while the canvas's own painter is idle. During a pass, or with a
    // caller's painter, the call replaces just fRect.
    if (fVlastniMalir && !fVlastniMalir->isActive()) fDevice = aDevice;
}

// Checks the whole shape before anything is drawn, so a single unusable point drops it entirely
// instead of leaving a part.
bool tQuvPainterCanvas::KreslitelneBody(const tVectorD2* Body, int32_t PocetBodu) const {
    for (int32_t i = 0; i < PocetBodu; ++i)
        if (!Kreslitelny(Screen(Body[i].X, Body[i].Y))) return false;
    return true;
}

// Moves by the view's origin, scales, then adds the pixel offset: x = 12 with PosunX 10, fKX 50
// and PlusX 5 gives 105. The sign of fKY decides whether y grows down or up on the device.
QPointF tQuvPainterCanvas::Screen(double x, double y) const {
    const tPlatno& k = *fPlatno;
    return {(x - k.PosunX) * k.fKX + k.PlusX, (y - k.PosunY) * k.fKY + k.PlusY};
}

// True only when both ends lie beyond the same edge. A line passing outside a corner is not
// caught, so false does not mean visible. Comparisons with a value that is not a number are false,
// which leaves such input to the Kreslitelny checks.
bool tQuvPainterCanvas::MimoLimity(double x1, double y1, double x2, double y2) const {
    const tPlatno& k = *fPlatno;
    return (x1 < k.LimX1 && x2 < k.LimX1) || (x1 > k.LimX2 && x2 > k.LimX2) || (y1 < k.LimY1 && y2 < k.LimY1) ||
           (y1 > k.LimY2 && y2 > k.LimY2);
}

void tQuvPainterCanvas::PenChanged() {
    // Batched lines belong to the old pen and have to be finished before fD2Pen is replaced.
    DokonciDavku();
    // The canvas opacity is applied to the pen only when fOpacityUse is set; otherwise the pen's
    // own alpha counts. BrushChanged has no such switch and applies the opacity every time.
    const TAlphaColor c = fOpacityUse ? ColorToBgraWithOpacity(XXPen.GetColor(), fOpacity) : XXPen.GetColorBgra();
    fD2Pen = MakeDevicePen(XXPen, c);
    // Outside a pass the painter may be inactive; ObnovStavMalire then hands the pen over when the
    // pass begins.
    if (fRenderTarget && fRenderTarget->isActive()) fRenderTarget->setPen(fD2Pen);
    if (fKresbaCil) fKresba.Pero(fD2Pen);
}

void tQuvPainterCanvas::BrushChanged() {
    DokonciDavku();
    // A change of the plain brush replaces a gradient, as a recoloured brush does.
    fGradientAktivni = false;
    if (Brush.GetStyle() == tUniBrush::bsClear)
        fD2Brush = QBrush(Qt::NoBrush);
    else
        fD2Brush = QBrush(BgraToQColor(ColorToBgraWithOpacity(Brush.GetColor(), fOpacity)));
    if (fRenderTarget && fRenderTarget->isActive()) fRenderTarget->setBrush(fD2Brush);
    if (fKresbaCil) fKresba.Stetec(fD2Brush);
}

void tQuvPainterCanvas::VyhlazovaniAplikovat() {
    DokonciDavku();
    if (!fRenderTarget || !fRenderTarget->isActive()) return;
    // The flag governs only the edges of shapes. Text and scaled pictures are kept smooth even
    // when it is off, for instance during PolyPoints.
    fRenderTarget->setRenderHint(QPainter::Antialiasing, fAntiAliasing);
    fRenderTarget->setRenderHint(QPainter::TextAntialiasing, true);
    fRenderTarget->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (fKresbaCil) fKresba.Vyhlazovani(fAntiAliasing);
}

// Pushes the canvas's own state into the painter again. This is needed wherever the painter has
// lost it: after begin(), which starts with defaults, after restore(), which returns an older pen
// and brush, and after a change of target.
void tQuvPainterCanvas::ObnovStavMalire() {
    DokonciDavku();
    if (!fRenderTarget || !fRenderTarget->isActive()) return;
    fRenderTarget->setPen(fD2Pen);
    fRenderTarget->setBrush(fD2Brush);
    if (fKresbaCil) {
        fKresba.Pero(fD2Pen);
        fKresba.Stetec(fD2Brush);
    }
    VyhlazovaniAplikovat();
}

void tQuvPainterCanvas::SetOpacity(float value) {
    if (value == fOpacity) return;
    tUniCanvas::SetOpacity(value);
    // Opacity is part of the device colours, so pen and brush are both rebuilt. BrushChanged also
    // ends an active gradient; a gradient has to be applied after the opacity is set.
    PenChanged();
    BrushChanged();
}

// ---- drawing pass ----

void tQuvPainterCanvas::BeginDraw() {
    DokonciDavku();
    // The painter is opened only if it is the canvas's own and still idle, so a second BeginDraw
    // does not begin it twice.
    if (fVlastniMalir && !fVlastniMalir->isActive() && fDevice) fVlastniMalir->begin(fDevice);
    fOrezyPruchodu.clear();
    ObnovStavMalire();
    // Recording starts after the state has been restored, because ZacniKresbu copies the pen,
    // brush and smoothing as its starting point.
    ZacniKresbu();
    tUniCanvas::BeginDraw();
}

void tQuvPainterCanvas::EndDraw() {
    // Pending drawing must be out before fKresbaCil is cleared, since PrehrajKresbu does nothing
    // without a target image.
    VyprazdniCary();
    fKresbaCil = nullptr;
    if (fDrawingToCache) SetTargetToMain();
    while (!fClipStack.empty()) ClipReset();
    EndDrawResult = true;
    // end() reports whether the device took the drawing. With a caller's painter the result stays
    // true.
    if (fVlastniMalir && fVlastniMalir->isActive()) EndDrawResult = fVlastniMalir->end();
    fOrezyPruchodu.clear();
    tUniCanvas::EndDraw();
}

void tQuvPainterCanvas::Clear(TAlphaColor aColor) {
    DokonciDavku();
    if (!fRenderTarget || !fRenderTarget->isActive()) return;
    if (fKresbaCil) {
        // Recorded like any other step, so that it covers what came before it in the list and not
        // what follows.
        fKresba.Smaz(BgraToQColor(aColor));
        return;
    }
    const QPainter::CompositionMode m = fRenderTarget->compositionMode();
    // Source mode replaces the pixels together with their alpha. The normal mode would blend, and
    // clearing with a transparent colour would change nothing.
    fRenderTarget->setCompositionMode(QPainter::CompositionMode_Source);
    const QRect r = fRenderTarget->device() ? QRect(0, 0, fRenderTarget->device()->width(),
                                                    fRenderTarget->device()->height())
                                            : fRect;
    fRenderTarget->fillRect(r, BgraToQColor(aColor));
    fRenderTarget->setCompositionMode(m);
}

// ---- lines and points ----

void tQuvPainterCanvas::VyprazdniCaryVzdy() {
    // fKusyDavky tells how the two buffers interleave in drawing order: -n stands for n separate
    // lines from fDavkaCar, +n for a chain of n points from fDavkaBodu. With -3, 5, 4, -1 three
    // lines are drawn, then two chains in one call, then one line. A piece of 0 must not be
    // stored, as neither branch would get past it.
    size_t car = 0, bodu = 0;
    for (size_t k = 0; k < fKusyDavky.size();) {
        if (fKusyDavky[k] < 0) {
            const int n = -fKusyDavky[k++];
            KresliCary(fDavkaCar.data() + car, n);
            car += size_t(n);
            continue;
        }
        // a run of chains goes on in one call
        size_t j = k, b = 0;
        for (; j < fKusyDavky.size() && fKusyDavky[j] > 0; ++j) b += size_t(fKusyDavky[j]);
        KresliRetezce(fDavkaBodu.data() + bodu, fKusyDavky.data() + k, int(j - k));
        bodu += b;
        k = j;
    }
    // The buffers, the piece list and the chain count describe one batch and have to be emptied
    // together.
    fDavkaCar.clear();
    fDavkaBodu.clear();
    fKusyDavky.clear();
    fDavkaRetezcu = 0;
    // A list that reports itself full is replayed at once, which keeps it from growing through a
    // long pass.
    if (fKresbaCil && fKresba.Plna()) PrehrajKresbu();
}

void tQuvPainterCanvas::KresliCary(const QLineF* aCary, int aPocet) {
    if (fKresbaCil) {
        fKresba.Cary(aCary, aPocet);
    } else if (fRenderTarget && fRenderTarget->isActive()) {
        // On a picture of the canvas's own painter, whose clips the canvas
        // knows, thin solid lines go straight into its pixels.
        const bool vlastni = (fVlastniMalir && fRenderTarget == fVlastniMalir.get()) ||
                             (fCachePainter && fRenderTarget == fCachePainter.get());
        // A clip by a path on this painter rules out the direct way, which is given just one
        // rectangle to stay within; QPainter then draws the lines itself.
        const bool cestou = std::any_of(fClipStack.begin(), fClipStack.end(),
                                        [this](const tClipData& c) { return c.fRenderTarget == fRenderTarget; });
        if (!vlastni || cestou) {
            fRenderTarget->drawLines(aCary, aPocet);
            return;
        }
        const QPaintDevice* d = fRenderTarget->device();  // there: the painter is active
        // Starts with the whole picture and is narrowed by the pass clips set on this painter, so
        // direct pixels obey the same limits as the painter's own drawing.
        QRect orez(0, 0, d->width(), d->height());
        for (const auto& [malir, r] : fOrezyPruchodu)
            if (malir == fRenderTarget) orez &= r;
        KresliCaryNa(*fRenderTarget, &orez, aCary, aPocet, fZbyleCary);
    }
}

void tQuvPainterCanvas::KresliRetezce(const QPointF* aBody, const int32_t* aPocty, int aRetezcu) {
    if (fKresbaCil) {
        fKresba.Retezce(aBody, aPocty, aRetezcu);
    } else if (fRenderTarget && fRenderTarget->isActive()) {
        // The loop's step reads aPocty[i] before raising i, so aBody moves past the chain just
        // drawn.
        for (int i = 0; i < aRetezcu; aBody += aPocty[i++]) fRenderTarget->drawPolyline(aBody, aPocty[i]);
    }
}

void tQuvPainterCanvas::ZacniKresbu() {
    // Recording is off unless the checks below pass. The other methods test this pointer to choose
    // between list and painter.
    fKresbaCil = nullptr;
    QPaintDevice* d = fRenderTarget ? fRenderTarget->device() : nullptr;
    // only a picture of this canvas's own painter (not a page of a printer
    // or of a document, not a painter the caller opened)
    const bool vlastni = fRenderTarget && fRenderTarget->isActive() &&
                         ((fVlastniMalir && fRenderTarget == fVlastniMalir.get()) ||
                          (fCachePainter && fRenderTarget == fCachePainter.get()));
    // The device type is checked before the cast below, which relies on the device being a QImage.
    if (!vlastni || !d || d->devType() != QInternal::Image) return;
    auto* obr = static_cast<QImage*>(d);
    // With fewer than two strips recording is not used and shapes are painted directly.
    if (tKresbaVPruzich::PocetPruhu(*obr) < 2) return;
    tKresbaVPruzich::tStav s;
    // The list needs the state the painter has now, including clips already set on it, because
    // later calls record just the changes.
    s.Pero = fD2Pen;
    s.Stetec = fD2Brush;
    s.Vyhlazovani = fAntiAliasing;
    for (const auto& [malir, r] : fOrezyPruchodu)
        if (malir == fRenderTarget) s.OrezyPruchodu.push_back(r);
    for (const tClipData& c : fClipStack)
        if (c.fRenderTarget == fRenderTarget) s.Orezy.push_back(c.fCesta);
    fKresba.Zacni(std::move(s));
    fKresbaCil = obr;
}

// Callers need no check of their own: without a recording this does nothing. When Prehraj returns
// false, drawing goes directly to the painter until ZacniKresbu runs again.
void tQuvPainterCanvas::PrehrajKresbu() {
    // a pass of many texts goes on directly (the painter is in the state the list ended in)
    if (fKresbaCil && !fKresba.Prehraj(*fKresbaCil, fRenderTarget)) fKresbaCil = nullptr;
}

void tQuvPainterCanvas::Line(double x1, double y1, double x2, double y2) {
    // The view test works in plan units and comes first, so lines out of sight cost no mapping.
    // What remains joins the batch and is painted when the batch is flushed.
    if (MimoLimity(x1, y1, x2, y2)) return;
    const QPointF a = ScreenCary(x1, y1), b = ScreenCary(x2, y2);
    if (!Kreslitelny(a) || !Kreslitelny(b)) return;
    DoDavky(a, b);
    if (UsekuVDavce() >= kDavkaCar) VyprazdniCaryVzdy();
}

void tQuvPainterCanvas::Point(double x1, double y1) {
    DokonciDavku();
    const QPointF p = Screen(x1, y1);
    if (!Kreslitelny(p)) return;
    // A point is a line one pixel long and one wide, whatever the width of the current pen. The
    // flat cap keeps it from growing at its ends. Without a pen it is drawn transparent.
    QPen pen(fD2Pen.style() == Qt::NoPen ? QColor(Qt::transparent) : fD2Pen.color(), 1);
    pen.setCapStyle(Qt::FlatCap);
    fRenderTarget->setPen(pen);
    if (fKresbaCil) {
        fKresba.Pero(pen);
        const QLineF c(p, p + QPointF(1, 0));
        KresliCary(&c, 1);
        fKresba.Pero(fD2Pen);
    } else {
        fRenderTarget->drawLine(QLineF(p, p + QPointF(1, 0)));
    }
    // The temporary pen went to the painter, and to the list while recording; each has to get
    // fD2Pen back, or the following lines would be drawn one pixel wide.
    fRenderTarget->setPen(fD2Pen);
}

void tQuvPainterCanvas::PolyLine(const tVectorD2* Body, int32_t PocetBodu) {
    if (!Body || PocetBodu < 2 || fPlatno->KlasifikujBody(Body, PocetBodu).Celkova() != 0) return;
    // A wide pen needs proper corner joins: the chain goes out as one polyline.
    if (fRenderTarget->pen().widthF() > 1.5) {
        if (!KreslitelneBody(Body, PocetBodu)) return;
        DokonciDavku();
        fBody.resize(size_t(PocetBodu));
        for (int32_t i = 0; i < PocetBodu; ++i) fBody[size_t(i)] = ScreenCary(Body[i].X, Body[i].Y);
        if (fKresbaCil)
            fKresba.Lomena(fBody.data(), PocetBodu);
        else
            fRenderTarget->drawPolyline(fBody.data(), PocetBodu);
        return;
    }
    // Thin lines join the batch of lines of the pen. One walk maps each
    // point once; a point the device cannot take drops the whole polyline,
    // what it had put in the batch too.
    const QPointF stred(0.5, 0.5);
    QPointF a = Screen(Body[0].X, Body[0].Y);
    if (!Kreslitelny(a)) return;
    if (fD2Pen.style() != Qt::SolidLine) {
        // Dashes go on along the whole polyline, from its first point
        // wherever the view lies (separate segments began the pattern anew
        // each: a curve of segments shorter than a dash came out solid).
        const size_t bodu = fDavkaBodu.size();
        fDavkaBodu.push_back(a + stred);
        for (int32_t i = 1; i < PocetBodu; ++i) {
            const QPointF b = Screen(Body[i].X, Body[i].Y);
            if (!Kreslitelny(b)) {
                // Takes back the points of this polyline. Its piece has not been entered yet, so
                // the piece list needs no repair.
                fDavkaBodu.resize(bodu);
                return;
            }
            const QPointF c = b + stred, &posledni = fDavkaBodu.back();
            // Repeated points are left out, as they add no length to the dash pattern.
            if (c.x() != posledni.x() || c.y() != posledni.y()) fDavkaBodu.push_back(c);
        }
        if (const size_t n = fDavkaBodu.size() - bodu; n >= 2) {
            fKusyDavky.push_back(int32_t(n));
            ++fDavkaRetezcu;
        } else {  // all at one point: the dot a line of no length draws
            // The lone point belongs to no piece; left in the buffer it would shift the points of
            // the chains that follow.
            fDavkaBodu.pop_back();
            DoDavky(a + stred, a + stred);
        }
    } else {
        // Solid: separate segments, each pixel of a joint as dark as the
        // line. A segment wholly beyond the target with the pen's reach
        // around it puts nothing on it and is left out (a long band or
        // outline of which the view shows a part).
        const tOkoliCil okoli = OkoliCile();
        // Remembers the batch as it was, to undo this polyline if a later point cannot be drawn.
        const size_t car = fDavkaCar.size(), kusu = fKusyDavky.size();
        // New segments may be added to the last piece instead of opening another, so its value is
        // kept besides the number of pieces: a piece of -4 that has grown to -7 goes back to -4.
        const int32_t posledniKus = kusu > 0 ? fKusyDavky.back() : 0;
        for (int32_t i = 1; i < PocetBodu; ++i) {
            const QPointF b = Screen(Body[i].X, Body[i].Y);
            if (!Kreslitelny(b)) {
                fDavkaCar.resize(car);
                fKusyDavky.resize(kusu);
                if (kusu > 0) fKusyDavky.back() = posledniKus;
                return;
            }
            const tVectorD2 &p = Body[i - 1], &q = Body[i];
            if (!okoli.Mimo(p.X, p.Y, q.X, q.Y)) DoDavky(a + stred, b + stred);
            // The start moves on even past a segment that was left out; otherwise the next one
            // would begin at the wrong point.
            a = b;
        }
    }
    // The limit is tested after the whole polyline. A flush in the middle would empty the buffers,
    // and the sizes remembered for undoing would no longer fit.
    if (UsekuVDavce() >= kDavkaCar) VyprazdniCaryVzdy();
}

tQuvPainterCanvas::tOkoliCil tQuvPainterCanvas::OkoliCile() const {
    // the pen's half width, its anti-aliased edge and the half pixel a line's end is moved by, with room to spare
    const double px = double(fD2Pen.widthF()) + 3;
    const tPlatno& k = *fPlatno;
    // (a scale of 0 or one that is no number makes the reach endless: nothing is left out)
    const double ox = px / std::fabs(k.fKX), oy = px / std::fabs(k.fKY);
    return {k.LimX1 - ox, k.LimY1 - oy, k.LimX2 + ox, k.LimY2 + oy};
}

void tQuvPainterCanvas::PolyPoints(const tVectorD2* Body, uint32_t PocetBodu) {
    // Points are drawn without smoothing; the previous setting comes back afterwards, so the
    // caller's choice survives.
    const bool predtim = VyhlazovaniVypnout();
    tUniCanvas::PolyPoints(Body, PocetBodu);
    VyhlazovaniNastavit(predtim);
}

void tQuvPainterCanvas::DrawSegments(const tVectorD2* Body, int32_t PocetUsecek) {
    if (!Body || PocetUsecek <= 0) return;
    // Body holds pairs of ends, 2 * PocetUsecek points in all. The segments are independent: one
    // that is out of view or cannot be drawn is skipped alone, unlike in PolyLine, where a bad
    // point drops everything.
    for (int32_t i = 0; i < PocetUsecek; ++i) {
        const tVectorD2 &a = Body[2 * i], &b = Body[2 * i + 1];
        if (MimoLimity(a.X, a.Y, b.X, b.Y)) continue;
        const QPointF p = ScreenCary(a.X, a.Y), q = ScreenCary(b.X, b.Y);
        if (Kreslitelny(p) && Kreslitelny(q)) DoDavky(p, q);
    }
    if (UsekuVDavce() >= kDavkaCar) VyprazdniCaryVzdy();
}

void tQuvPainterCanvas::Arc(double CenterX, double CenterY, double RadiusX, double RadiusY, double StartAngle,
                            double EndAngle) {
    DokonciDavku();
    const QPointF c = Screen(CenterX, CenterY);
    const double rx = std::fabs(fPlatno->TransMonXDouble(RadiusX));
    const double ry = std::fabs(RadiusY * fPlatno->fKY);
    float sweep = float(EndAngle - StartAngle);
    // An arc across the zero angle has an end smaller than its start: from 350 to 10 degrees the
    // difference of -340 becomes a sweep of 20.
    if (sweep < 0) sweep += float(2 * std::numbers::pi);
    if (!Kreslitelny(c) || !Kreslitelne(rx) || !Kreslitelne(ry) || !std::isfinite(StartAngle) ||
        !std::isfinite(sweep))
        return;
    const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    QPainterPath path;
    // Positive painter angles turn counter-clockwise on the screen, as plan angles do.
    path.arcMoveTo(r, StartAngle * kRadNaStupne);
    path.arcTo(r, StartAngle * kRadNaStupne, double(sweep) * kRadNaStupne);
    // Only the outline is stroked, so the current brush does not fill the arc.
    if (fKresbaCil)
        fKresba.TahCesty(path, fD2Pen);
    else
        fRenderTarget->strokePath(path, fD2Pen);
}

// ---- filled shapes ----

void tQuvPainterCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    DokonciDavku();
    // Opposite corners may come in either order: the centre is their mean, the radii are absolute
    // values and the view test sorts the coordinates.
    const QPointF c = Screen((x1 + x2) / 2, (y1 + y2) / 2);
    const double rx = std::fabs(fPlatno->TransMonXDouble((x2 - x1) / 2));
    const double ry = std::fabs((y2 - y1) / 2 * fPlatno->fKY);
    if (!Kreslitelny(c) || !Kreslitelne(rx) || !Kreslitelne(ry)) return;
    // one wholly beyond the target puts nothing on it (the marks of a row's
    // plants along the whole row, of which the view shows a part)
    if (OkoliCile().Mimo(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) return;
    if (fKresbaCil)
        fKresba.Elipsa(c, rx, ry);
    else
        fRenderTarget->drawEllipse(c, rx, ry);
}

void tQuvPainterCanvas::Polygon(const tVectorD2* Body, int32_t PocetBodu) {
    DokonciDavku();
    if (!Body || PocetBodu < 3 || fPlatno->KlasifikujBody(Body, PocetBodu).Celkova() != 0) return;
    if (!KreslitelneBody(Body, PocetBodu)) return;
    fBody.resize(size_t(PocetBodu));
    for (int32_t i = 0; i < PocetBodu; ++i) fBody[size_t(i)] = Screen(Body[i].X, Body[i].Y);
    if (fKresbaCil)
        fKresba.Mnohouhelnik(fBody.data(), PocetBodu);
    else
        fRenderTarget->drawPolygon(fBody.data(), PocetBodu, Qt::OddEvenFill);
}

void tQuvPainterCanvas::PolygonWithHoles(const std::vector<const tVectorD2*>& Body,
                                         const std::vector<int32_t>& PocetBodu) {
    DokonciDavku();
    // Rings without a count, or counts without a ring, are ignored.
    const size_t n = std::min(Body.size(), PocetBodu.size());
    QPainterPath path;
    // Under the odd-even rule a ring inside another one cuts a hole, whichever way its points run.
    path.setFillRule(Qt::OddEvenFill);
    bool neco = false;
    for (size_t r = 0; r < n; ++r) {
        const tVectorD2* b = Body[r];
        const int32_t m = PocetBodu[r];
        // An unusable ring is left out by itself and the others are still drawn.
        if (!b || m <= 2 || fPlatno->KlasifikujBody(b, m).Celkova() != 0 || !KreslitelneBody(b, m)) continue;
        QPolygonF ring;
        ring.reserve(m + 1);
        for (int32_t i = 0; i < m; ++i) ring << Screen(b[i].X, b[i].Y);
        ring << ring.first();
        path.addPolygon(ring);
        path.closeSubpath();
        neco = true;
    }
    if (!neco) return;
    if (fKresbaCil)
        fKresba.Cesta(path);
    else
        fRenderTarget->drawPath(path);
}

void tQuvPainterCanvas::FillRectangle(double x1, double y1, double x2, double y2) {
    DokonciDavku();
    // A gradient fills even when the plain brush is clear, because ApplyLinearGradientBrush has
    // put it into fD2Brush.
    if (Brush.GetStyle() == tUniBrush::bsClear && !fGradientAktivni) return;
    const QPointF a = Screen(x1, y1), b = Screen(x2, y2);
    if (!Kreslitelny(a) || !Kreslitelny(b)) return;
    // Mapping may turn the corners round, for example with a negative y factor; normalized()
    // restores a positive width and height.
    if (fKresbaCil)
        fKresba.Obdelnik(QRectF(a, b).normalized(), fD2Brush);
    else
        fRenderTarget->fillRect(QRectF(a, b).normalized(), fD2Brush);
}

// ---- point buffers ----

void tQuvPainterCanvas::PointBuffered_Start(TColor aBarva, bool aVyhlazovani) {
    const size_t k = size_t(fActiveBuffer);
    // Points collected earlier in this buffer and not yet flushed are discarded, so a series has
    // to end with PointBuffered_Flush.
    fPointBufPocetBodu[k] = 0;
    fPointBufBarvy[k] = aBarva;
    fPointBufVyhlazovani[k] = aVyhlazovani;
}

void tQuvPainterCanvas::PointBuffered_Point(double x, double y) {
    const size_t k = size_t(fActiveBuffer);
    const QPointF p = Screen(x, y);
    if (!Kreslitelny(p)) return;
    // Two places are needed. The flush empties the buffer but keeps its colour and smoothing, so
    // the series simply goes on.
    if (fPointBufPocetBodu[k] + 1 >= kPointBufSize) PointBuffered_Flush();
    fPointBuf[k][size_t(fPointBufPocetBodu[k]++)] = p;
    // The buffer holds pairs of line ends; a point is stored as a line of no length.
    fPointBuf[k][size_t(fPointBufPocetBodu[k]++)] = p;
}

void tQuvPainterCanvas::PointBuffered_Point5(double x, double y) {
    const size_t k = size_t(fActiveBuffer);
    const QPointF p = Screen(x, y);
    if (!Kreslitelny(p)) return;
    // Four places are needed for the two lines, 2 pixels long each, that cross at the point.
    if (fPointBufPocetBodu[k] + 3 >= kPointBufSize) PointBuffered_Flush();
    auto& b = fPointBuf[k];
    int& n = fPointBufPocetBodu[k];
    b[size_t(n++)] = p - QPointF(1, 0);
    b[size_t(n++)] = p + QPointF(1, 0);
    b[size_t(n++)] = p - QPointF(0, 1);
    b[size_t(n++)] = p + QPointF(0, 1);
}

void tQuvPainterCanvas::LineBuffered(double x1, double y1, double x2, double y2) {
    if (MimoLimity(x1, y1, x2, y2)) return;
    const QPointF a = Screen(x1, y1), b = Screen(x2, y2);
    if (!Kreslitelny(a) || !Kreslitelny(b)) return;
    const size_t k = size_t(fActiveBuffer);
    // The same test as for a single point: the line's two ends have to fit, because a pair must
    // not be split between two flushes.
    if (fPointBufPocetBodu[k] + 1 > kPointBufSize - 1) PointBuffered_Flush();
    fPointBuf[k][size_t(fPointBufPocetBodu[k]++)] = a;
    fPointBuf[k][size_t(fPointBufPocetBodu[k]++)] = b;
}

void tQuvPainterCanvas::PointBuffered_Flush() { FlushBuffer(fActiveBuffer); }

void tQuvPainterCanvas::FlushBuffer(int k) {
    // Lines batched earlier were drawn before these points and have to be painted first.
    DokonciDavku();
    const size_t b = size_t(k);
    const int n = fPointBufPocetBodu[b];
    if (n == 0) return;
    ++fPointBufFlushes[b];
    const bool predtim = VyhlazovaniNastavit(fPointBufVyhlazovani[b]);
    const TAlphaColor barva = XXPen.GetColorBgra();
    // Setting the colour triggers PenChanged, which builds the device pen used below. The old
    // colour was saved with its alpha and returns the same way.
    XXPen.SetColor(fPointBufBarvy[b]);
    // the buffer holds the ends of each line one after the other, as a line does
    KresliCary(reinterpret_cast<const QLineF*>(fPointBuf[b].data()), n / 2);
    XXPen.SetColorBgra(barva);
    fPointBufPocetBodu[b] = 0;
    VyhlazovaniNastavit(predtim);
}

// ---- text ----

std::unique_ptr<tUniCanvasTextLayout> tQuvPainterCanvas::CreateTextLayout(const tUniTextLayoutParams& p) {
    // Written as a negated comparison so that a size that is not a number is refused too. The
    // caller has to expect nullptr.
    if (!(p.FontSize > 0) || !Kreslitelne(p.FontSize) || !std::isfinite(p.x) || !std::isfinite(p.y) ||
        !std::isfinite(p.Angle))
        return nullptr;
    return std::make_unique<tUniCanvasTextLayout_Painter>(fPlatno, p, fDevice, &fRozlozeneTexty);
}

void tQuvPainterCanvas::DrawTextLayout(tUniCanvasTextLayout& aTextLayout, TColor Barva, double aXScale) {
    DokonciDavku();
    // Only this canvas's kind of layout carries the laid-out text needed here; other kinds are
    // ignored.
    auto* l = dynamic_cast<tUniCanvasTextLayout_Painter*>(&aTextLayout);
    if (!l) return;
    const QPointF o = Screen(l->X1, l->Y1);
    if (!Kreslitelny(o) || !std::isfinite(l->UhelRad) || !std::isfinite(aXScale)) return;
    // Text is drawn opaque whatever the canvas opacity.
    const double uhel = std::fabs(l->UhelRad) > 1e-6 ? -l->UhelRad * kRadNaStupne : 0;
    const QSizeF box(l->BoxWidthPx(), l->BoxHeightPx());
    const QColor barva = BgraToQColor(ColorToBgra(Barva));
    if (fKresbaCil)
        fKresba.Text(l->Rozlozeni(), o, uhel, aXScale, l->Clip(), box, barva);
    else
        KresliRozlozenyText(*fRenderTarget, *l->Rozlozeni(), o, uhel, aXScale, l->Clip(), box, barva);
}

// ---- gradients ----

std::unique_ptr<tUniCanvasLinearGradientBrush> tQuvPainterCanvas::CreateLinearGradientBrush(
    double StartX, double StartY, double EndX, double EndY, tUniCanvasGradientStopCollection* GradientStopCollection) {
    return std::make_unique<tUniCanvasLinearGradientBrush_Painter>(fPlatno, StartX, StartY, EndX, EndY,
                                                                    GradientStopCollection, fOpacity);
}

void tQuvPainterCanvas::ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush* aLinearGradientBrush) {
    DokonciDavku();
    if (auto* g = dynamic_cast<tUniCanvasLinearGradientBrush_Painter*>(aLinearGradientBrush)) {
        // The brush takes a copy of the gradient. After ChangeDirection the gradient has to be
        // applied again to show at its new place.
        fD2Brush = QBrush(g->LinearGradientBrush());
        fGradientAktivni = true;
        if (fRenderTarget && fRenderTarget->isActive()) fRenderTarget->setBrush(fD2Brush);
        if (fKresbaCil) fKresba.Stetec(fD2Brush);
    } else {
        // nullptr or another kind of gradient brings the plain brush back.
        BrushChanged();
    }
}

// ---- bitmaps ----

bool tQuvPainterCanvas::BitmapTargetRect(double x1, double y1, double Sirka, double Vyska, double UhelRad,
                                         QRectF& r) const {
    // r is the target before turning, in device pixels, and it is filled in even when the result
    // is false. The picture reaches from y1 down to y1 - Vyska, as y grows upwards in the plan.
    r = QRectF(Screen(x1, y1), Screen(x1 + Sirka, y1 - Vyska));
    tVectorD2 c[4] = {{x1, y1}, {x1 + Sirka, y1}, {x1 + Sirka, y1 - Vyska}, {x1, y1 - Vyska}};
    if (UhelRad != 0) {
        const double s = std::sin(UhelRad), co = std::cos(UhelRad);
        for (tVectorD2& p : c) {
            const double dx = p.X - x1, dy = p.Y - y1;
            // Turns the corner about (x1, y1) counter-clockwise: at a quarter turn the corner 2 to
            // the right of it moves to 2 above it.
            p = {x1 + dx * co - dy * s, y1 + dy * co + dx * s};
        }
    }
    double minX = c[0].X, maxX = c[0].X, minY = c[0].Y, maxY = c[0].Y;
    for (const tVectorD2& p : c) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    // The view test uses the box around the turned corners. That box can be larger than the
    // picture, so one just outside the view may still pass.
    return maxX != minX && maxY != minY && !fPlatno->ObdelnikMinMaxJeMimoLimity(minX, minY, maxX, maxY) &&
           Kreslitelny(r.topLeft()) && Kreslitelny(r.bottomRight()) && std::isfinite(UhelRad);
}

void tQuvPainterCanvas::DrawDeviceImage(const QImage& img, const QRectF& r, const QPointF& pivot, double UhelRad) {
    DokonciDavku();
    // QPainter turns clockwise for positive degrees and the plan counter-clockwise, hence the
    // sign: a quarter turn becomes -90. Tiny angles count as none.
    const double uhel = std::fabs(UhelRad) > 1e-12 ? -UhelRad * kRadNaStupne : 0;
    if (fKresbaCil) {
        fKresba.Obraz(img, r, pivot, uhel, fOpacity);
    } else {
        KresliObrazZarizeni(*fRenderTarget, img, r, pivot, uhel, fOpacity);
    }
}

void tQuvPainterCanvas::DrawBitmap(const QImage* Bitmap, double x1, double y1, double Sirka, double Vyska,
                                   double UhelRad) {
    QRectF r;
    if (!Bitmap || Bitmap->isNull() || !BitmapTargetRect(x1, y1, Sirka, Vyska, UhelRad, r)) return;
    DrawDeviceImage(*Bitmap, r, r.topLeft(), UhelRad);
}

void tQuvPainterCanvas::DrawFreeBitmap(FIBITMAP* Bitmap, double x1, double y1, double Sirka, double Vyska,
                                       double UhelRad) {
    QRectF r;
    // Visibility is tested before the conversion below, so a picture out of view is never
    // converted.
    if (!Bitmap || !BitmapTargetRect(x1, y1, Sirka, Vyska, UhelRad, r)) return;
    const QImage img = FreeBitmapToImage(Bitmap);
    if (!img.isNull()) DrawDeviceImage(img, r, r.topLeft(), UhelRad);
}

void tQuvPainterCanvas::DrawImage2(tObrazek* Obrazek, double x1, double y1, double Sirka, double Vyska,
                                   double UhelRad) {
    if (!Obrazek || Obrazek->Chyba() || !Obrazek->JePlatny()) return;
    DrawTiledImage(Obrazek->Bitmap32(), x1, y1, Sirka, Vyska, UhelRad);
}

// Returns the number of pieces drawn, 0 when nothing was visible.
int tQuvPainterCanvas::DrawTiledImage(const QImage& Bitmap, double x1, double y1, double Sirka, double Vyska,
                                      double UhelRad) {
    const int W = Bitmap.width(), H = Bitmap.height();
    if (W <= 0 || H <= 0) return 0;
    QRectF r;
    if (!BitmapTargetRect(x1, y1, Sirka, Vyska, UhelRad, r)) return 0;
    if (W <= kDlazdice && H <= kDlazdice) {
        DrawDeviceImage(Bitmap, r, r.topLeft(), UhelRad);
        return 1;
    }
    // The tiles turn about the corner of the whole picture. Turned about their own corners they
    // would come apart.
    const QPointF pivot = Screen(x1, y1);
    const double s = std::sin(UhelRad), co = std::cos(UhelRad);
    int pocet = 0;
    for (int rr = 0; rr < H; rr += kDlazdice)
        for (int c = 0; c < W; c += kDlazdice) {
            const int g = std::min(kDlazdice, W - c), b = std::min(kDlazdice, H - rr);
            // Maps the tile's pixel offset to plan units: in a picture 5000 pixels wide drawn 10
            // units wide, the second column starts at x1 + 4.096.
            const double tx = x1 + c * Sirka / W, ty = y1 - rr * Vyska / H;
            const double tw = g * Sirka / W, th = b * Vyska / H;
            // Visibility of the tile turned about the image's corner.
            tVectorD2 k[4] = {{tx, ty}, {tx + tw, ty}, {tx + tw, ty - th}, {tx, ty - th}};
            double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
            for (tVectorD2& p : k) {
                if (UhelRad != 0) {
                    const double dx = p.X - x1, dy = p.Y - y1;
                    p = {x1 + dx * co - dy * s, y1 + dy * co + dx * s};
                }
                minX = std::min(minX, p.X);
                maxX = std::max(maxX, p.X);
                minY = std::min(minY, p.Y);
                maxY = std::max(maxY, p.Y);
            }
            // Tiles out of view are skipped before their pixels are copied.
            if (maxX == minX || maxY == minY || fPlatno->ObdelnikMinMaxJeMimoLimity(minX, minY, maxX, maxY)) continue;
            const QImage tile = Bitmap.copy(c, rr, g, b);
            DrawDeviceImage(tile, QRectF(Screen(tx, ty), Screen(tx + tw, ty - th)), pivot, UhelRad);
            ++pocet;
        }
    return pocet;
}

void tQuvPainterCanvas::DrawPng(const QImage* PngObrazek, double x1, double y1, double Sirka, double Vyska,
                                double UhelRad, std::unique_ptr<QImage>& BmpCache, TAlphaColor aTintColor) {
    if (!PngObrazek) return;
    if (!BmpCache) {
        // The caller's cache is filled at the first call and used from then on without comparing
        // it to PngObrazek. A caller that changes the picture has to empty the cache.
        QImage img = PngObrazek->convertToFormat(QImage::Format_ARGB32);
        if (img.isNull()) return;
        BmpCache = std::make_unique<QImage>(std::move(img));
    }
    QRectF r;
    if (!BitmapTargetRect(x1, y1, Sirka, Vyska, UhelRad, r)) return;
    if (aTintColor != 0) {
        // The tint goes into a copy. Qt shares the pixels until bits() detaches them, so the cache
        // stays untinted for the next colour.
        QImage t = BmpCache->convertToFormat(QImage::Format_ARGB32);
        // ARGB32 rows have no padding, so the whole picture can be treated as one run of pixels.
        TintBgraPixels(reinterpret_cast<uint32_t*>(t.bits()), int64_t(t.width()) * t.height(), aTintColor);
        DrawDeviceImage(t, r, r.topLeft(), UhelRad);
    } else {
        DrawDeviceImage(*BmpCache, r, r.topLeft(), UhelRad);
    }
}

// The target is given in device pixels and the source in picture pixels, so the view's mapping and
// its visibility test are not used; the canvas opacity still applies.
void tQuvPainterCanvas::DrawBitmapDirect(const QImage* Bitmap, float CilX1, float CilY1, float CilSirka,
                                         float CilVyska, double UhelRad, int32_t ZdrojX1, int32_t ZdrojY1,
                                         int32_t ZdrojSirka, int32_t ZdrojVyska) {
    if (!Bitmap) return;
    const QImage part = BitmapPartToDeviceImage(*Bitmap, ZdrojX1, ZdrojY1, ZdrojSirka, ZdrojVyska);
    if (part.isNull() || !Kreslitelny(QPointF(CilX1, CilY1)) || !Kreslitelny(QPointF(CilSirka, CilVyska)) ||
        !std::isfinite(UhelRad))
        return;
    DrawDeviceImage(part, QRectF(CilX1, CilY1, CilSirka, CilVyska), QPointF(CilX1, CilY1), UhelRad);
}

// ---- cache ----

void tQuvPainterCanvas::SetTargetToCache() {
    DokonciDavku();
    // Caches do not nest: a second call while one is being drawn changes nothing.
    if (fDrawingToCache || fMainRenderTarget) return;
    if (fRect.width() <= 0 || fRect.height() <= 0) return;
    QImage cache(fRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (cache.isNull()) return;  // stays on the main target
    cache.fill(Qt::transparent);
    fCacheImage = std::move(cache);
    tUniCanvas::SetTargetToCache();
    // What has been recorded so far belongs to the main picture and must be replayed while
    // fRenderTarget is still its painter.
    PrehrajKresbu();
    fKresbaCil = nullptr;
    fMainRenderTarget = fRenderTarget;
    // The painter is opened on the member after the picture has been moved there, so it paints on
    // the image that is kept.
    fCachePainter = std::make_unique<QPainter>(&fCacheImage);
    fRenderTarget = fCachePainter.get();
    ObnovStavMalire();
    ZacniKresbu();
}

void tQuvPainterCanvas::SetTargetToMain() {
    DokonciDavku();
    if (!fDrawingToCache) return;
    if (fCachePainter) {
        // Clips pushed on the cache end with it.
        while (!fClipStack.empty() && fClipStack.back().fRenderTarget == fCachePainter.get()) ClipReset();
        // The cache's recording needs its painter and picture, so it is replayed before both are
        // given up.
        PrehrajKresbu();
        fKresbaCil = nullptr;
        fCachePainter->end();
        fCachePainter.reset();
        fRenderTarget = fMainRenderTarget;
        fMainRenderTarget = nullptr;
        // The main painter missed changes of pen, brush and smoothing made while the cache was the
        // target; they are handed over before a new recording copies them.
        ObnovStavMalire();
        ZacniKresbu();
        // Only a finished cache becomes the picture DrawCacheBitmap shows; until then the previous
        // one stays available.
        fCacheBitmap = std::move(fCacheImage);
        fCacheImage = QImage();
    }
    tUniCanvas::SetTargetToMain();
}

void tQuvPainterCanvas::DrawCacheBitmap() {
    DokonciDavku();
    if (fCacheBitmap.isNull() || !fRenderTarget) return;
    if (fKresbaCil) {
        fKresba.ObrazVBode(fCacheBitmap, QPointF(0, 0));
        return;
    }
    // Opacity was already applied when the cache was drawn and must not be applied a second time.
    fRenderTarget->setOpacity(1);
    fRenderTarget->drawImage(QPointF(0, 0), fCacheBitmap);
}

void tQuvPainterCanvas::DeleteCache() {
    tUniCanvas::DeleteCache();
    fCacheBitmap = QImage();
}

// ---- clip ----

void tQuvPainterCanvas::OrizniPruchod(const QRect& aOblast) {
    DokonciDavku();
    if (!fRenderTarget || !fRenderTarget->isActive()) return;
    fRenderTarget->setClipRect(aOblast, Qt::IntersectClip);
    // The rectangle is kept with its painter, because KresliCary and ZacniKresbu have to know the
    // clip without asking QPainter.
    fOrezyPruchodu.emplace_back(fRenderTarget, aOblast);
    if (fKresbaCil) fKresba.OrezPruchodu(aOblast);
}

void tQuvPainterCanvas::ClipSet(const tArrayOfDoublePoint& Body) {
    DokonciDavku();
    tUniCanvas::ClipSet(Body);
    if (Body.size() < 3 || !fRenderTarget) return;
    QPolygonF poly;
    poly.reserve(qsizetype(Body.size()));
    for (const tVectorD2& b : Body) poly << Screen(b.X, b.Y);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(poly);
    path.closeSubpath();
    QPainter& p = *fRenderTarget;
    // A first clip replaces, a nested one intersects, so an inner clip can only narrow the area.
    const bool uzOrezano = p.hasClipping();
    p.save();
    p.setClipPath(path, uzOrezano ? Qt::IntersectClip : Qt::ReplaceClip);
    // The entry pairs the save() above with the restore() in ClipReset. It names the painter
    // because the target may change in between, and keeps the path for a recording started later.
    fClipStack.push_back({fRenderTarget, Body, path});
    if (fKresbaCil) fKresba.Orez(path);
}

void tQuvPainterCanvas::ClipReset() {
    DokonciDavku();
    tUniCanvas::ClipReset();
    if (fClipStack.empty()) return;
    // Restores the painter the clip was set on, which need not be the current target.
    fClipStack.back().fRenderTarget->restore();
    if (fKresbaCil && fClipStack.back().fRenderTarget == fRenderTarget) fKresba.OrezZpet();
    fClipStack.pop_back();
    // restore() also brings back the pen and brush from the time of ClipSet, so the current ones
    // are set again.
    ObnovStavMalire();
}

// ---- anti-aliasing ----

bool tQuvPainterCanvas::VyhlazovaniNastavit(bool aHodnota) {
    const bool predtim = tUniCanvas::VyhlazovaniNastavit(aHodnota);
    // The painter is touched only when the value changes. The previous value is returned so that a
    // caller can put it back.
    if (predtim != aHodnota) VyhlazovaniAplikovat();
    return predtim;
}
