#include "canvas/extent_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/painter_canvas.h"

tCanvasRozsahu::tCanvasRozsahu(tPlatno* aPlatno) : tUniCanvas(aPlatno), fZarizeni(1, 1, QImage::Format_ARGB32) {
    // 96 dpi: the screen's texts
    fZarizeni.setDotsPerMeterX(3780);
    fZarizeni.setDotsPerMeterY(3780);
}

void tCanvasRozsahu::Pridej(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if ((XXPen.GetStyle() & 0x0F) != tRPen::psClear) fNejsirsiPero = std::max(fNejsirsiPero, XXPen.GetWidth());
    if (fPrazdny) {
        fRozsah.SetPoint(float(x), float(y));
        fPrazdny = false;
        return;
    }
    fRozsah.x1 = std::min(fRozsah.x1, std::nextafter(float(x), -INFINITY));
    fRozsah.y1 = std::min(fRozsah.y1, std::nextafter(float(y), -INFINITY));
    fRozsah.x2 = std::max(fRozsah.x2, std::nextafter(float(x), INFINITY));
    fRozsah.y2 = std::max(fRozsah.y2, std::nextafter(float(y), INFINITY));
}

void tCanvasRozsahu::PridejObdelnik(double x1, double y1, double Sirka, double Vyska, double UhelRad) {
    const double c = std::cos(UhelRad), s = std::sin(UhelRad);
    const double rohy[4][2] = {{0, 0}, {Sirka, 0}, {Sirka, -Vyska}, {0, -Vyska}};
    for (const auto& r : rohy) Pridej(x1 + r[0] * c - r[1] * s, y1 + r[0] * s + r[1] * c);
}

void tCanvasRozsahu::Line(double x1, double y1, double x2, double y2) {
    Pridej(x1, y1);
    Pridej(x2, y2);
}

void tCanvasRozsahu::Ellipse(double x1, double y1, double x2, double y2) {
    Pridej(x1, y1);
    Pridej(x2, y2);
}

void tCanvasRozsahu::Arc(double cx, double cy, double rx, double ry, double, double) {
    // the whole ellipse: an arc never leaves it
    Pridej(cx - std::fabs(rx), cy - std::fabs(ry));
    Pridej(cx + std::fabs(rx), cy + std::fabs(ry));
}

void tCanvasRozsahu::PolyLine(const tVectorD2* Body, int32_t PocetBodu) {
    if (!Body) return;
    for (int32_t i = 0; i < PocetBodu; ++i) Pridej(Body[i].X, Body[i].Y);
}

void tCanvasRozsahu::Polygon(const tVectorD2* Body, int32_t PocetBodu) { PolyLine(Body, PocetBodu); }

void tCanvasRozsahu::PolygonWithHoles(const std::vector<const tVectorD2*>& Body,
                                      const std::vector<int32_t>& PocetBodu) {
    for (size_t i = 0; i < Body.size() && i < PocetBodu.size(); ++i) PolyLine(Body[i], PocetBodu[i]);
}

void tCanvasRozsahu::PolyPoints(const tVectorD2* Body, uint32_t PocetBodu) { PolyLine(Body, int32_t(PocetBodu)); }

void tCanvasRozsahu::FillRotatedRect(double StredX, double StredY, double x1, double y1, double x2, double y2,
                                     double UhelRad) {
    tUniCanvas::FillRotatedRect(StredX, StredY, x1, y1, x2, y2, UhelRad);
}

std::unique_ptr<tUniCanvasTextLayout> tCanvasRozsahu::CreateTextLayout(const tUniTextLayoutParams& p) {
    return std::make_unique<tUniCanvasTextLayout_Painter>(fPlatno, p, &fZarizeni);
}

void tCanvasRozsahu::DrawTextLayout(tUniCanvasTextLayout& l, TColor, double aXScale) {
    // The box and the laid-out lines in the text's own frame (x along the
    // text, y down from the anchor), grown by half a line for the glyphs
    // that reach past their advance (italics, accents).
    const tUniCanvasTextMetrics m = l.Metrics();
    const double sx = aXScale > 0 && std::isfinite(aXScale) ? aXScale : 1;
    double vlevo = 0, vpravo = std::fabs(l.SirkaPole), nahore = 0, dole = std::fabs(l.VyskaPole);
    double okraj = 0;
    if (m.Ready) {
        // The metrics stay where the text was laid out; the layout may have
        // moved since (a text laid out at its origin and then placed).
        double x0 = l.X1, y0 = l.Y1;
        if (const auto* painter = dynamic_cast<const tUniCanvasTextLayout_Painter*>(&l)) {
            x0 = painter->MetrikyX1();
            y0 = painter->MetrikyY1();
        }
        vlevo = std::min(vlevo, m.Left - x0);
        vpravo = std::max(vpravo, m.Left - x0 + std::max(m.Width, m.WidthIncludingWhiteSpace));
        nahore = std::min(nahore, y0 - m.Top);
        dole = std::max(dole, y0 - m.Top + m.Height);
        okraj = m.LineCount > 0 ? m.Height / m.LineCount / 2 : 0;
    }
    vlevo = vlevo * sx - okraj;
    vpravo = vpravo * sx + okraj;
    nahore -= okraj;
    dole += okraj;
    PridejObdelnik(l.X1, l.Y1, 0, 0, 0);
    const double c = std::cos(l.UhelRad), s = std::sin(l.UhelRad);
    const double rohy[4][2] = {{vlevo, -nahore}, {vpravo, -nahore}, {vpravo, -dole}, {vlevo, -dole}};
    for (const auto& r : rohy) Pridej(l.X1 + r[0] * c - r[1] * s, l.Y1 + r[0] * s + r[1] * c);
}

void tCanvasRozsahu::DrawBitmapDirect(const QImage*, float CilX1, float CilY1, float CilSirka, float CilVyska,
                                      double, int32_t, int32_t, int32_t, int32_t) {
    // device rectangle: back to the plan
    double x1, y1, x2, y2;
    fPlatno->TransPrjXyDouble(CilX1, CilY1, x1, y1);
    fPlatno->TransPrjXyDouble(double(CilX1) + CilSirka, double(CilY1) + CilVyska, x2, y2);
    const double r = std::hypot(x2 - x1, y2 - y1);
    Pridej(x1 - r, y1 - r);
    Pridej(x1 + r, y1 + r);
}

tPlatnoRozsahu::tPlatnoRozsahu() {
    Kde.UniCanvas = &Canvas;
    Kde.fKX = 200;
    Kde.fKY = -200;
    Kde.fKoef = 96 / 25.4;
    Kde.dpiX = Kde.dpiY = 96;
    Kde.Meritko = 100;
    constexpr double kDaleko = 1e7;
    Kde.LimX1 = Kde.LimY1 = -kDaleko;
    Kde.LimX2 = Kde.LimY2 = kDaleko;
    Kde.BezierNLQ1 = 2.5e-5;
    Kde.BezierNLQ0 = 2.25e-4;
    Kde.Pozadi = 0xFFFFFF;
    Kde.RastrKrat = 1;
}
