/*
 * Turns drawing calls into lines of text in fCalls, in the order they arrive. Coordinates pass
 * through N, and filled shapes also get the pen and brush state from Pero, which is read at the
 * moment of the call. Clip, cache-target and cache-deletion calls are handed on to tUniCanvas as
 * well, while the shape and picture calls end in the text. Solid fills without an outline can be
 * diverted to fVyplne, and text layouts get computed metrics only in the fixed-pitch mode.
 */
#include "support/recording_canvas.h"

#include <FreeImage.h>

#include <cmath>

#include "canvas/image_object.h"

QString tRecordingCanvas::N(double v) {
    if (std::fabs(v) < 1e-9) v = 0;  // no "-0" and no rounding noise
    // Six significant digits, not six decimals: 0.1 + 0.2 gives 0.3, and 1234567 gives
    // 1.23457e+06, so a change beyond the sixth digit does not show in a line.
    return QString::number(v, 'g', 6);
}

// Starts with a space so that it can be appended to a shape's line. Colours are hexadecimal,
// padded with zeros to eight digits for the pen and six for the brush; the last marker becomes "
// clear" or nothing.
QString tRecordingCanvas::Pero() const {
    return QStringLiteral(" pen %1 w%2 s%3 brush %4%5")
        .arg(XXPen.GetColorBgra(), 8, 16, QLatin1Char('0'))
        .arg(N(XXPen.GetWidth()))
        .arg(XXPen.GetStyle())
        .arg(Brush.GetColor(), 6, 16, QLatin1Char('0'))
        .arg(Brush.GetStyle() == tUniBrush::bsClear ? QStringLiteral(" clear") : QString());
}

// Each point brings its own leading space, so (0, 0) and (1.5, 2) give " 0,0 1.5,2". A null array
// or a count of 0 gives an empty string, and the caller's line then holds no points.
QString tRecordingCanvas::Body(const tVectorD2* b, int32_t n) {
    QString s;
    for (int32_t i = 0; i < n && b; ++i) s += QLatin1Char(' ') + N(b[i].X) + QLatin1Char(',') + N(b[i].Y);
    return s;
}

void tRecordingCanvas::Line(double x1, double y1, double x2, double y2) {
    fCalls << QStringLiteral("Line %1,%2 %3,%4").arg(N(x1), N(y1), N(x2), N(y2));
}
void tRecordingCanvas::Ellipse(double x1, double y1, double x2, double y2) {
    // The + binds tighter than <<, so the shape and its pen state make one entry of the list, not
    // two.
    fCalls << QStringLiteral("Ellipse %1,%2 %3,%4").arg(N(x1), N(y1), N(x2), N(y2)) + Pero();
}
void tRecordingCanvas::Arc(double cx, double cy, double rx, double ry, double a1, double a2) {
    fCalls << QStringLiteral("Arc %1,%2 r%3,%4 a%5..%6").arg(N(cx), N(cy), N(rx), N(ry), N(a1), N(a2));
}
void tRecordingCanvas::PolyLine(const tVectorD2* b, int32_t n) { fCalls << QStringLiteral("PolyLine") + Body(b, n); }
void tRecordingCanvas::Polygon(const tVectorD2* b, int32_t n) {
    // With neither flag set, or with an outline or a brush that is not solid, the polygon falls
    // through to the ordinary line with its pen state. If both flags are set, fVyplneStranou wins
    // and fCalls gets nothing.
    if ((fVyplneJakoSrafy || fVyplneStranou) && Brush.GetStyle() == tUniBrush::bsSolid &&
        XXPen.GetStyle() == tRPen::psClear) {
        if (!fVyplneStranou) fCalls << QStringLiteral("Hatch") + Body(b, n);
        fVyplne << QStringLiteral("fill %1 points colour %2 opacity %3")
                       .arg(n)
                       .arg(XXPen.GetColorBgra(), 8, 16, QLatin1Char('0'))
                       .arg(N(Opacity()));
        return;
    }
    fCalls << QStringLiteral("Polygon") + Body(b, n) + Pero();
}
void tRecordingCanvas::PolygonWithHoles(const std::vector<const tVectorD2*>& b, const std::vector<int32_t>& n) {
    QString s = QStringLiteral("PolygonWithHoles");
    // Each ring stands in its own brackets, as in " [ 0,0 1,0 1,1 ]". The shorter of the two lists
    // sets the number of rings, so neither is read past its end.
    for (size_t i = 0; i < std::min(b.size(), n.size()); ++i) s += QStringLiteral(" [") + Body(b[i], n[i]) + " ]";
    fCalls << s + Pero();
}
void tRecordingCanvas::Point(double x, double y) { fCalls << QStringLiteral("Point %1,%2").arg(N(x), N(y)); }
void tRecordingCanvas::Point5(double x, double y) { fCalls << QStringLiteral("Point5 %1,%2").arg(N(x), N(y)); }

// Computes the metrics from the parameters alone, so they do not depend on the fonts of the
// machine. The text counts as one line whatever it contains, and it is not wrapped when wider than
// its box.
tPevnyTextLayout::tPevnyTextLayout(tPlatno* aPlatno, const tUniTextLayoutParams& p)
    : tUniCanvasTextLayout(aPlatno, p.x, p.y, p.BoxWidth, p.BoxHeight, p.Angle) {
    const double w = 0.5 * p.FontSize * double(p.Text.size()), h = p.FontSize;
    const int zx = p.HorizontalAlignment, zy = p.VerticalAlignment;
    fMetrics.Ready = true;
    fMetrics.Width = fMetrics.WidthIncludingWhiteSpace = w;
    fMetrics.Height = h;
    fMetrics.LineCount = 1;
    // The codes differ between the axes: horizontally 1 centres and 2 aligns right, vertically 1
    // goes to the bottom and 2 centres. Four characters of size 2 in a box 10 x 6 at (0, 0) give w
    // = 4 and h = 2, so Left is 3 or 6 and Top is -4 or -2. The vertical offset is subtracted
    // because plan y grows upwards.
    fMetrics.Left = p.x + (zx == 1 ? (p.BoxWidth - w) / 2 : (zx == 2 ? p.BoxWidth - w : 0));
    fMetrics.Top = p.y - (zy == 1 ? p.BoxHeight - h : (zy == 2 ? (p.BoxHeight - h) / 2 : 0));
}

std::unique_ptr<tUniCanvasTextLayout> tRecordingCanvas::CreateTextLayout(const tUniTextLayoutParams& p) {
    // Written as a negated comparison so that NaN is refused too. It returns before the line is
    // written, so a refused text leaves no trace in fCalls.
    if (fPevnePismo && !(p.FontSize > 0)) return nullptr;
    fCalls << QStringLiteral("Text '%1' at %2,%3 box %4x%5 size %6 angle %7 align %8,%9 '%10'")
                  .arg(p.Text, N(p.x), N(p.y), N(p.BoxWidth), N(p.BoxHeight), N(p.FontSize), N(p.Angle))
                  .arg(p.HorizontalAlignment)
                  .arg(p.VerticalAlignment)
                  .arg(p.FontFamily);
    if (fPevnePismo) return std::make_unique<tPevnyTextLayout>(fPlatno, p);
    return std::make_unique<tUniCanvasTextLayout>(fPlatno, p.x, p.y, p.BoxWidth, p.BoxHeight, p.Angle);
}
void tRecordingCanvas::DrawTextLayout(tUniCanvasTextLayout& l, TColor Barva, double aXScale) {
    fCalls << QStringLiteral("DrawText at %1,%2 colour %3 xscale %4")
                  .arg(N(l.X1), N(l.Y1))
                  .arg(Barva, 6, 16, QLatin1Char('0'))
                  .arg(N(aXScale));
}
// Shared tail of the picture lines, with a leading space to follow the call's name. The angle is
// written as passed, without conversion.
QString tRecordingCanvas::Umisteni(int w, int h, double x1, double y1, double Sirka, double Vyska, double UhelRad) {
    return QStringLiteral(" %1x%2 at %3,%4 size %5x%6 angle %7")
        .arg(w)
        .arg(h)
        .arg(N(x1), N(y1), N(Sirka), N(Vyska), N(UhelRad));
}
// The four unnamed arguments, the source rectangle, are not recorded: calls that differ only in
// them give the same line.
void tRecordingCanvas::DrawBitmapDirect(const QImage* b, float CilX1, float CilY1, float CilSirka, float CilVyska,
                                        double UhelRad, int32_t, int32_t, int32_t, int32_t) {
    fCalls << QStringLiteral("DrawBitmapDirect") +
                  Umisteni(b ? b->width() : 0, b ? b->height() : 0, CilX1, CilY1, CilSirka, CilVyska, UhelRad);
}
void tRecordingCanvas::DrawImage2(tObrazek* o, double x1, double y1, double Sirka, double Vyska, double UhelRad) {
    fCalls << QStringLiteral("DrawImage2") +
                  Umisteni(o ? o->Width() : 0, o ? o->Height() : 0, x1, y1, Sirka, Vyska, UhelRad);
}
void tRecordingCanvas::DrawFreeBitmap(FIBITMAP* b, double x1, double y1, double Sirka, double Vyska,
                                      double UhelRad) {
    fCalls << QStringLiteral("DrawFreeBitmap") + Umisteni(b ? int(FreeImage_GetWidth(b)) : 0,
                                                          b ? int(FreeImage_GetHeight(b)) : 0, x1, y1, Sirka,
                                                          Vyska, UhelRad);
}
void tRecordingCanvas::ClipSet(const tArrayOfDoublePoint& b) {
    tUniCanvas::ClipSet(b);
    fCalls << QStringLiteral("ClipSet") + Body(b.data(), int32_t(b.size()));
}
void tRecordingCanvas::ClipReset() {
    tUniCanvas::ClipReset();
    fCalls << QStringLiteral("ClipReset");
}

// The line is written before the base class runs, whereas ClipSet and ClipReset write theirs after
// it. Changing the order could reorder the golden lines if the base call records anything itself.
void tRecordingCanvas::SetTargetToCache() {
    fCalls << QStringLiteral("SetTargetToCache");
    tUniCanvas::SetTargetToCache();
}
void tRecordingCanvas::SetTargetToMain() {
    fCalls << QStringLiteral("SetTargetToMain");
    tUniCanvas::SetTargetToMain();
}
void tRecordingCanvas::DrawCacheBitmap() { fCalls << QStringLiteral("DrawCacheBitmap"); }
void tRecordingCanvas::DeleteCache() {
    fCalls << QStringLiteral("DeleteCache");
    tUniCanvas::DeleteCache();
}
