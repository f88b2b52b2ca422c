/*
 * Spreads a layout sheet over a grid of paper pages and renders each page as image tiles.
 * PripravOkrajeAMrizku comes first and needs the millimetre fields of tInfoOStrance; it sets the
 * margins and the grid. ProjdiStranky then walks the grid, has PripravPlatnoProStranku set up the
 * canvas for each page and calls back, and ProvedVystupStranky can render the page so prepared
 * through KresliObsahStranky. The position on the sheet and the extent of the current page travel
 * between them in tPodkladyKVystupu. Sheet coordinates have their origin in the middle and y
 * pointing up, while pixels run down.
 */
#include "layout/page_output.h"

#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/painter_canvas.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "document/project.h"
#include "layout/print_layout_sheet.h"

// Zero or a negative value gives 600, not the lower bound; 5 gives 10 and 20000 gives 10000.
int32_t RozliseniVystupu(int32_t aPouzitRozliseni) {
    return aPouzitRozliseni <= 0 ? 600 : std::clamp(aPouzitRozliseni, 10, 10000);
}

namespace {

tMm4 Zaokrouhli(double aHodnota) { return ZaokrouhliSude(aHodnota); }

/// The paper distance of a column's (row's) content start from the paper edge.
tMm4 Zacatek(int32_t aIndex, int32_t aPocet, tMm4 aStrana, tMm4 aSirkaListu, tMm4 aPresah, tMm4 aVnitrniKonec,
             tMm4 aVnitrniZacatek, tMm4 aVnejsiZacatek, tMm4 aVnejsiKonec, tMm4 aMinZacatek, tMm4 aMinKonec,
             uint8_t aZarovnani, bool aAzKeKrajum) {
    // U is the length of all the papers side by side, T what the sheet takes of it with the
    // overlaps and inner margins between pages, so U - T is the free length to share out.
    const tMm4 U = tMm4(aPocet) * aStrana;
    const tMm4 T = aSirkaListu + tMm4(aPocet - 1) * (aPresah + aVnitrniKonec + aVnitrniZacatek);
    switch (aZarovnani) {
        case 1:
            if (aAzKeKrajum) return Zaokrouhli(double(U - T) / 2);
            if (aIndex > 0) return aVnitrniZacatek;
            {
                // Centres between the minimum margins, not the paper edges: 30 mm free with
                // minimums of 10 and 5 gives (30 - 15) / 2 + 10 = 17.5 mm.
                tMm4 v = Zaokrouhli(double(U - T - aMinZacatek - aMinKonec) / 2 + double(aMinZacatek));
                v = std::min(v, U - T - aVnejsiKonec);
                // The start margin is applied last, so it wins when there is no room for both
                // margins.
                return std::max(v, aVnejsiZacatek);
            }
        case 2:
            if (aAzKeKrajum) return U - T;
            if (aIndex > 0) return aVnitrniZacatek;
            return std::max(U - T - std::max(aMinKonec, aVnejsiKonec), aVnejsiZacatek);
        default:
            if (aAzKeKrajum) return 0;
            if (aIndex > 0) return aVnitrniZacatek;
            return std::max(aMinZacatek, aVnejsiZacatek);
    }
}

}  // namespace

// Expects P.AktPoziceX and P.AktPoziceY to hold the sheet point where this page's content begins
// at the top left, and leaves the extent of the page in P. The pixel shift moves the origin away
// from the paper corner: with xOffsetPx and yOffsetPx passed, the printable area begins at pixel
// 0.
void PripravPlatnoProStranku(const tRozvrzeniTisku& rt, tPlatno& Kde, const tInfoOStrance& s, tProjekt* pr, int32_t c,
                             int32_t r, tPodkladyKVystupu& P, int32_t aPosunXPx, int32_t aPosunYPx) {
    const int32_t N = std::max(1, s.PocetX), M = std::max(1, s.PocetY);
    // 1. scale
    Kde.Tisk = true;
    Kde.AktRT = const_cast<tRozvrzeniTisku*>(&rt);
    Kde.Projekt = pr;
    if (pr) Kde.Vykres = pr->Vykres.ProPlatno();
    Kde.Meritko = 1.0;
    Kde.dpiX = s.DpiX;
    Kde.dpiY = s.DpiY;
    Kde.fKX = s.DpiX / 25.4;
    // Negative because sheet y grows upwards and pixel rows grow downwards.
    Kde.fKY = -s.DpiY / 25.4;
    Kde.fKoef = Kde.fKX;
    Kde.PlusX = Kde.PlusY = 0;
    const double pixel = Kde.fKX > 0 ? 1 / Kde.fKX : 0;
    // The squares of one and of three pixels in millimetres; at 600 dpi a pixel is 0.0423 mm,
    // which gives about 0.0018 and 0.0161.
    Kde.BezierNLQ1 = pixel * pixel;
    Kde.BezierNLQ0 = 9 * pixel * pixel;
    Kde.PosunX = Mm4NaMm(P.AktPoziceX);
    Kde.PosunY = Mm4NaMm(P.AktPoziceY);
    // 2. limits
    Kde.LimX1 = Mm4NaMm(P.AktPoziceX);
    Kde.LimX2 = Mm4NaMm(P.AktPoziceX + s.StrSirkaMm);
    Kde.LimY1 = Mm4NaMm(P.AktPoziceY - s.PotisknutelnaVyskaMm);
    Kde.LimY2 = Mm4NaMm(P.AktPoziceY);
    // 3. and 4. where the content starts on the paper
    const tMm4 v = Zacatek(c, N, s.StrSirkaMm, rt.Sirka, rt.PresahX, s.PouzitOkrajP1Mm, s.PouzitOkrajL3Mm,
                           s.PouzitOkrajL1Mm, s.PouzitOkrajP3Mm, rt.MinLevy, rt.MinPravy, rt.ZarovnaniX, rt.AzKeKrajum);
    const tMm4 a =
        Zacatek(r, M, s.StrVyskaMm, rt.Vyska, rt.PresahY, s.PouzitOkrajD1Mm, s.PouzitOkrajH3Mm, s.PouzitOkrajH1Mm,
                s.PouzitOkrajD3Mm, rt.MinHorni, rt.MinDolni, rt.ZarovnaniY, rt.AzKeKrajum);
    // 5. halves of the overlap
    const tMm4 B = c > 0 ? Zaokrouhli(double(rt.PresahX) / 2) : 0;
    const tMm4 C = c < N - 1 ? Zaokrouhli(double(rt.PresahX) / 2) : 0;
    const tMm4 E = r > 0 ? Zaokrouhli(double(rt.PresahY) / 2) : 0;
    const tMm4 F = r < M - 1 ? Zaokrouhli(double(rt.PresahY) / 2) : 0;
    // 6. and 7. the printed part and the mark lines
    P.VytistenoXMm = std::min(s.OkrajLevyMm + s.PotisknutelnaSirkaMm - v - 2 * C, rt.Sirka / 2 - P.AktPoziceX);
    P.StredPresahuX1 = P.AktPoziceX + B;
    // The middle of the overlap, which both pages must place at the same sheet point: in the
    // example above 40 + 5 = 45 here, and the next page's StredPresahuX1 is 40 + 5 = 45 as well.
    P.StredPresahuX2 = std::min(P.AktPoziceX + P.VytistenoXMm + C, rt.Sirka / 2);
    P.VytistenoYMm = std::min(s.OkrajHorniMm + s.PotisknutelnaVyskaMm - a - 2 * F, rt.Vyska / 2 + P.AktPoziceY);
    P.StredPresahuY1 = P.AktPoziceY - E;
    P.StredPresahuY2 = std::max(P.AktPoziceY - P.VytistenoYMm - F, -rt.Vyska / 2);
    // 8. origin
    Kde.PlusX = int32_t(ZaokrouhliSude(Mm4NaMm(v) / 25.4 * s.DpiX)) - aPosunXPx;
    Kde.PlusY = int32_t(ZaokrouhliSude(Mm4NaMm(a) / 25.4 * s.DpiY)) - aPosunYPx;
    // 9. colours
    Kde.NastavBarvyBgra(0xFFFFFFFFu);
    Kde.RastrKrat = 1.0;
    Kde.SpocitejTloustkyCar(true, 0);
    // 10. clip in sheet millimetres: the page inside its margins, cut to the sheet
    const double sx = rt.SirkaMm() / 2, sy = rt.VyskaMm() / 2;
    auto papirNaList = [&](double xMm, double yMm, double& x, double& y) {
        Kde.TransPrjXyDouble(xMm / 25.4 * s.DpiX - aPosunXPx, yMm / 25.4 * s.DpiY - aPosunYPx, x, y);
    };
    // The first and last pages of a row or column use the outer margins; edges that meet a
    // neighbour use the inner ones.
    const tMm4 L = c == 0 ? s.PouzitOkrajL1Mm : s.PouzitOkrajL3Mm, H = r == 0 ? s.PouzitOkrajH1Mm : s.PouzitOkrajH3Mm;
    const tMm4 Pp = c == N - 1 ? s.PouzitOkrajP3Mm : s.PouzitOkrajP1Mm,
               D = r == M - 1 ? s.PouzitOkrajD3Mm : s.PouzitOkrajD1Mm;
    double x1, y1, x2, y2;
    papirNaList(Mm4NaMm(L), Mm4NaMm(H), x1, y1);
    papirNaList(Mm4NaMm(s.StrSirkaMmPresne - Pp), Mm4NaMm(s.StrVyskaMmPresne - D), x2, y2);
    // Ordered left, top, right, bottom; as y points up, the top is limited with min and the bottom
    // with max.
    Kde.TiskClipRectMm = {std::max(x1, -sx), std::min(y1, sy), std::min(x2, sx), std::max(y2, -sy)};
    // 11. clip in pixels
    int32_t X1, Y1, X2, Y2;
    Kde.TransMonXy(-sx, sy, X1, Y1);
    Kde.TransMonXy(sx, -sy, X2, Y2);
    const int32_t l = std::max(s.xOffsetPx - aPosunXPx, X1), t = std::max(s.yOffsetPx - aPosunYPx, Y1);
    // The right and bottom bounds are exclusive with two pixels to spare, and QRect built from two
    // points includes both, hence the - 1 below: 4760 printable pixels starting at 0 give columns
    // 0 to 4761.
    const int32_t rr = std::min(X2, s.xOffsetPx + s.PotisknutelnaSirkaPx - aPosunXPx) + 2;
    const int32_t b = std::min(Y2, s.yOffsetPx + s.PotisknutelnaVyskaPx - aPosunYPx) + 2;
    Kde.TiskClipRect = QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
    // KresliZnackySestaveni reads these to know on which sides the page has neighbours.
    P.AktStrankaX = c;
    P.AktStrankaY = r;
    P.PocetX = N;
    P.PocetY = M;
}

// Pages are numbered from 1 along the rows, so with three columns the second row starts with 4.
// The callback stops the walk by returning false, which is passed on. It must leave the position
// and extent in P alone, as the step to the next page uses them.
bool ProjdiStranky(const tRozvrzeniTisku& rt, tPlatno& Kde, const tInfoOStrance& s, tProjekt* pr, tPodkladyKVystupu& P,
                   const std::function<bool(int32_t)>& aStranka) {
    // A grid count of 0, which PripravOkrajeAMrizku gives when the pages cannot cover the sheet,
    // is walked as one page.
    const int32_t N = std::max(1, s.PocetX), M = std::max(1, s.PocetY);
    P.AktPoziceY = Zaokrouhli(double(rt.Vyska) / 2);
    for (int32_t r = 0; r < M; ++r) {
        P.AktPoziceX = Zaokrouhli(-double(rt.Sirka) / 2);
        for (int32_t c = 0; c < N; ++c) {
            PripravPlatnoProStranku(rt, Kde, s, pr, c, r, P);
            if (!aStranka(r * N + c + 1)) return false;
            P.AktPoziceX += P.VytistenoXMm;
        }
        // The height comes from the row's last page, but it depends on the row alone, so any
        // column would give the same.
        P.AktPoziceY -= P.VytistenoYMm;
    }
    return true;
}

// Covers w x h row by row without gaps or overlaps, the last column and row taking what is left: a
// width of 20000 with the default edge gives 8192, 8192 and 3616. An empty area gives no tiles.
std::vector<QRect> DejDilky(int32_t w, int32_t h, int32_t aMax) {
    std::vector<QRect> d;
    const int32_t e = aMax <= 0 ? 8192 : aMax;
    if (w <= 0 || h <= 0) return d;
    // Rounds up without forming w + e - 1, which could overflow for a large edge.
    const int32_t sloupcu = (w - 1) / e + 1, radku = (h - 1) / e + 1;
    d.reserve(size_t(sloupcu) * size_t(radku));
    for (int32_t r = 0; r < radku; ++r)
        for (int32_t c = 0; c < sloupcu; ++c) {
            const int32_t x0 = c * e, y0 = r * e;
            d.emplace_back(x0, y0, std::min(e, w - x0), std::min(e, h - y0));
        }
    return d;
}

// Bytes of the largest tile at 4 per pixel; 20000 x 5000 with the default edge needs 8192 * 5000 *
// 4 = 163840000. The default has to stay the same as in DejDilky.
int64_t PametDilku(int32_t w, int32_t h, int32_t aMax) {
    const int32_t e = aMax <= 0 ? 8192 : aMax;
    return int64_t(std::min(e, std::max(w, 0))) * int64_t(std::min(e, std::max(h, 0))) * 4;
}

// ---- what a page shows ----

namespace {

void NastavPero(tPlatno& Kde, uint32_t aBarvaBgra) {
    tUniCanvas& cv = *Kde.UniCanvas;
    cv.XXPen.SetStyle(tRPen::psSolid);
    cv.XXPen.SetColor(BgraToColor(aBarvaBgra));
    cv.XXPen.SetWidth(Kde.AktWideTab[1]);
    // Keeps the sheet frame, drawn as a rectangle, an outline.
    cv.Brush.SetStyle(tUniBrush::bsClear);
}

void KresliHraniceA4(const tRozvrzeniTisku& rt, tPlatno& Kde) {
    tUniCanvas& cv = *Kde.UniCanvas;
    const double sx = rt.SirkaMm() / 2, sy = rt.VyskaMm() / 2;
    int k = 0;
    // The A4 grid is counted from the bottom right corner: a 600 mm wide sheet gets ticks at 300,
    // 90 and -120. The first tick has no arm to the outside, which k tells.
    for (double x = std::nearbyint(sx); x >= -sx; x -= 210, k = 1) {
        const double od = x - 5, po = k == 0 ? x : x + 5;
        cv.Line(x, -sy, x, -sy + 5);
        cv.Line(od, -sy, po, -sy);
        cv.Line(x, sy, x, sy - 5);
        cv.Line(od, sy, po, sy);
    }
    k = 0;
    for (double y = std::nearbyint(-sy); y <= sy; y += 297, k = 1) {
        const double od = y + 5, po = k == 0 ? y : y - 5;
        cv.Line(sx, y, sx - 5, y);
        cv.Line(sx, od, sx, po);
        cv.Line(-sx, y, -sx + 5, y);
        cv.Line(-sx, od, -sx, po);
    }
}

// Every corner gets two arms pointing into the page, and further arms only towards a neighbour. An
// outer corner of the grid is thus an angle, one with a single neighbour a T and one between four
// pages a cross. Neighbouring pages draw the mark at the same sheet point, so laid over each other
// the marks coincide.
void KresliZnackySestaveni(tPlatno& Kde, const tPodkladyKVystupu& P) {
    tUniCanvas& cv = *Kde.UniCanvas;
    const double X1 = Mm4NaMm(P.StredPresahuX1), X2 = Mm4NaMm(P.StredPresahuX2);
    const double Y1 = Mm4NaMm(P.StredPresahuY1), Y2 = Mm4NaMm(P.StredPresahuY2);
    const bool vlevo = P.AktStrankaX > 0, vpravo = P.AktStrankaX < P.PocetX - 1;
    const bool nahoru = P.AktStrankaY > 0, dolu = P.AktStrankaY < P.PocetY - 1;
    constexpr double d = 3;
    auto rameno = [&](double x, double y, double dx, double dy) { cv.Line(x, y, x + dx, y + dy); };
    // top-left corner
    rameno(X1, Y1, d, 0);
    rameno(X1, Y1, 0, -d);
    if (vlevo) rameno(X1, Y1, -d, 0);
    if (nahoru) rameno(X1, Y1, 0, d);
    // top-right
    rameno(X2, Y1, -d, 0);
    rameno(X2, Y1, 0, -d);
    if (vpravo) rameno(X2, Y1, d, 0);
    if (nahoru) rameno(X2, Y1, 0, d);
    // bottom-left
    rameno(X1, Y2, d, 0);
    rameno(X1, Y2, 0, d);
    if (vlevo) rameno(X1, Y2, -d, 0);
    if (dolu) rameno(X1, Y2, 0, -d);
    // bottom-right
    rameno(X2, Y2, -d, 0);
    rameno(X2, Y2, 0, d);
    if (vpravo) rameno(X2, Y2, d, 0);
    if (dolu) rameno(X2, Y2, 0, -d);
}

}  // namespace

void KresliObsahStranky(tRozvrzeniTisku& rt, tPlatno& Kde, tProjekt* pr, const tPodkladyKVystupu& P,
                        bool PovolitZnackyProSkladani) {
    if (!Kde.UniCanvas) return;
    tUniCanvas& cv = *Kde.UniCanvas;
    const double sx = rt.SirkaMm() / 2, sy = rt.VyskaMm() / 2;
    // The frame and the A4 ticks lie on the sheet edge, where the clip ends, so they are drawn
    // before it is set.
    if (rt.TisknoutRamecek) {
        NastavPero(Kde, rt.RamecekBarvaBgra);
        cv.Rectangle(-sx, sy, sx, -sy);
    }
    if (rt.TisknoutHraniceA4) {
        NastavPero(Kde, rt.HraniceA4BarvaBgra);
        KresliHraniceA4(rt, Kde);
    }
    Kde.AplikujTiskClipRectMm();
    {
        // Resets the clip even when an element throws while drawing.
        const auto orez = qScopeGuard([&cv] { cv.ClipReset(); });
        // List order is drawing order, so later elements cover earlier ones.
        for (tObjektQv* p : rt.Prvky)
            if (p->JeViditelny(pr, P.AktualniViditelnostVrstev)) p->Zobraz(Kde, p->GetX(), p->GetY(), 0);
    }
    // Comes after the clip is reset, as an arm may pass the end of the page: with a 4 mm overlap
    // the mark is 2 mm from that end and its arm 3 mm long.
    if (PovolitZnackyProSkladani && rt.PresahZnacky) {
        NastavPero(Kde, rt.PresahZnackyBarvaBgra);
        KresliZnackySestaveni(Kde, P);
    }
}

// Needs Kde prepared for the page and the total pixel size set in P; a size of zero gives no tiles
// and returns true without calling aPredani. The whole content is drawn again for every tile, but
// only one tile is in memory here at a time. A false result can come after some tiles have been
// handed over.
bool ProvedVystupStranky(tRozvrzeniTisku& rt, tPlatno& Kde, const tInfoOStrance& s, tProjekt* pr, tPodkladyKVystupu& P,
                         const tPredaniDilku& aPredani, bool PovolitZnackyProSkladani, bool NastavitBilePozadi) {
    const int32_t plusX = Kde.PlusX, plusY = Kde.PlusY;
    // The origin is moved for each tile, so every way out must put it back for the caller.
    const auto zpet = qScopeGuard([&] {
        Kde.PlusX = plusX;
        Kde.PlusY = plusY;
        Kde.UvolniUniCanvas();
    });
    for (const QRect& d : DejDilky(P.CelkovaSirkaPx, P.CelkovaVyskaPx, P.MaxVelikostDilku)) {
        QImage dilek(d.size(), QImage::Format_ARGB32_Premultiplied);
        // QImage reports a failed allocation as a null image.
        if (dilek.isNull()) return false;
        // Dots per metre: 600 dpi gives 600 / 0.0254 = 23622.
        dilek.setDotsPerMeterX(RoundedWithin(s.DpiX / 0.0254, 1, INT32_MAX));
        dilek.setDotsPerMeterY(RoundedWithin(s.DpiY / 0.0254, 1, INT32_MAX));
        dilek.fill(NastavitBilePozadi ? Qt::white : Qt::transparent);
        // Taken from the saved origin, not the current one, so the shifts of earlier tiles do not
        // add up.
        Kde.PlusX = plusX - d.left();
        Kde.PlusY = plusY - d.top();
        {
            QPainter malir(&dilek);
            if (!malir.isActive()) return false;
            Kde.NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(&malir, &Kde));
            Kde.UniCanvas->BeginDraw();
            KresliObsahStranky(rt, Kde, pr, P, PovolitZnackyProSkladani);
            Kde.UniCanvas->EndDraw();
            // The canvas holds a pointer to the painter, so it goes first; the painter must then
            // end before the image is handed on.
            Kde.UvolniUniCanvas();
            if (!malir.end()) return false;
        }
        if (!aPredani(dilek, d)) return false;
    }
    return true;
}

namespace {

// W is the sheet, S the paper and V the overlap. Beyond two pages, d is the length still uncovered
// and q what each middle page adds. With W 600, S 210, margins of 5 and V 10, d = 610 - 400 = 210
// and q = 190, so 3 + 1 = 4 pages. The result is 0 when a middle page would add nothing.
int32_t PocetStranek(tMm4 W, tMm4 S, tMm4 V, tMm4 L1, tMm4 L3, tMm4 P1, tMm4 P3) {
    if (W <= S - L1 - P3) return 1;
    const tMm4 d = W + V - (S - L1 - P1) - (S - L3 - P3);
    if (d <= 0) return 2;
    const tMm4 q = S - L3 - P1 - V;
    if (q <= 0) return 0;
    return int32_t(3 + d / q);
}

}  // namespace

// The layout's minimum margins count only at the outer edges of the grid, where the larger of them
// and the printer's margin applies; edges between pages keep the printer's margin.
void PripravOkrajeAMrizku(const tRozvrzeniTisku& rt, tInfoOStrance& s) {
    auto vetsi = [](tMm4 a, tMm4 b) { return MmNaMm4(std::max(Mm4NaMm(a), Mm4NaMm(b))); };
    if (rt.AzKeKrajum) {
        s.PouzitOkrajL1Mm = s.PouzitOkrajL3Mm = s.PouzitOkrajP1Mm = s.PouzitOkrajP3Mm = 0;
        s.PouzitOkrajH1Mm = s.PouzitOkrajH3Mm = s.PouzitOkrajD1Mm = s.PouzitOkrajD3Mm = 0;
    } else {
        s.PouzitOkrajL1Mm = vetsi(s.OkrajLevyMm, rt.MinLevy);
        s.PouzitOkrajL3Mm = s.OkrajLevyMm;
        s.PouzitOkrajP1Mm = s.OkrajPravyMm;
        s.PouzitOkrajP3Mm = vetsi(s.OkrajPravyMm, rt.MinPravy);
        s.PouzitOkrajH1Mm = vetsi(s.OkrajHorniMm, rt.MinHorni);
        s.PouzitOkrajH3Mm = s.OkrajHorniMm;
        s.PouzitOkrajD1Mm = s.OkrajDolniMm;
        s.PouzitOkrajD3Mm = vetsi(s.OkrajDolniMm, rt.MinDolni);
    }
    // The counts depend on the margins set above, so they come last.
    s.PocetX = PocetStranek(rt.Sirka, s.StrSirkaMm, rt.PresahX, s.PouzitOkrajL1Mm, s.PouzitOkrajL3Mm, s.PouzitOkrajP1Mm,
                            s.PouzitOkrajP3Mm);
    s.PocetY = PocetStranek(rt.Vyska, s.StrVyskaMm, rt.PresahY, s.PouzitOkrajH1Mm, s.PouzitOkrajH3Mm, s.PouzitOkrajD1Mm,
                            s.PouzitOkrajD3Mm);
}

// Bytes for the whole page in one piece, whatever the tile size: A4 at 600 dpi is 4961 x 7016
// pixels, about 139 million bytes. The product is formed in 64 bits.
int64_t PametProPripravuStranky(const tInfoOStrance& s) {
    const int32_t r = RozliseniVystupu(s.PouzitRozliseni);
    const int64_t w = ZaokrouhliSude(Mm4NaMm(s.StrSirkaMmPresne) / 25.4 * r);
    const int64_t h = ZaokrouhliSude(Mm4NaMm(s.StrVyskaMmPresne) / 25.4 * r);
    return 4 * w * h;
}
