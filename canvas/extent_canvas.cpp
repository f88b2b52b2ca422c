#include "canvas/extent_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <numbers>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QThread>
#include <array>
#include <mutex>
#include <unordered_map>

#include "canvas/painter_canvas.h"
#include "canvas/painter_resources.h"

namespace {

/// The advance of each character below U+0250 in one font, per pixel of
/// line height (as the painter sizes its fonts: by the whole line); a
/// negative value for one the font lacks (another font would stand in) or
/// whose width depends on where it falls (controls, the soft hyphen).
struct tSirkyZnaku {
    static constexpr int kZnaku = 0x250;
    std::array<float, kZnaku> NaVysku{};
};

/// Thrown where a worker would need what only the main thread may do (a
/// text laid out, a font's table made); the measuring catches it and fails.
struct tJenHlavniVlakno {};

const tSirkyZnaku& SirkyZnaku(const QString& aRodina, bool aTucne, bool aKurziva, QPaintDevice* aZarizeni) {
    // The painter's own choice of family and size: a line 1000 pixels high.
    // A table is made on the main thread only (the painter's font data) and
    // never changes after; workers read the tables made so far.
    static std::mutex zamek;
    static std::unordered_map<QString, std::unique_ptr<tSirkyZnaku>> tabulky;
    thread_local const tSirkyZnaku* posledni = nullptr;
    thread_local QString posledniRodina;
    thread_local bool posledniTucne = false, posledniKurziva = false;
    if (posledni && aTucne == posledniTucne && aKurziva == posledniKurziva && aRodina == posledniRodina)
        return *posledni;
    const QString klic = aRodina.toCaseFolded() + QLatin1Char(aTucne ? '1' : '0') + QLatin1Char(aKurziva ? '1' : '0');
    const std::lock_guard zamceno(zamek);
    std::unique_ptr<tSirkyZnaku>& t = tabulky[klic];
    if (!t) {
        if (!MeriTextyNaTomtoVlakne()) {
            tabulky.erase(klic);
            throw tJenHlavniVlakno();
        }
        t = std::make_unique<tSirkyZnaku>();
        constexpr double kVyska = 1000;
        TRPainterFont font;
        font.SetName(aRodina.isEmpty() ? QStringLiteral("Arial") : aRodina);
        font.SetHeight(float(kVyska));
        font.SetStyle(aTucne, aKurziva);
        const QFont f(font.Handle(aZarizeni ? aZarizeni->logicalDpiY() : 96.0), aZarizeni);
        const QFontMetricsF m(f);
        for (int c = 0; c < tSirkyZnaku::kZnaku; ++c) {
            const QChar z(c);
            const bool znamy = c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xAD && m.inFont(z);
            t->NaVysku[size_t(c)] = znamy ? float(std::max(0.0, m.horizontalAdvance(z)) / kVyska) : -1.0f;
        }
    }
    posledniRodina = aRodina;
    posledniTucne = aTucne;
    posledniKurziva = aKurziva;
    posledni = t.get();
    return *t;
}

/// A text bounded instead of laid out: metrics whose left and right, top
/// and bottom hold the laid-out text's, aligned as the layout aligns it
/// (a centred text keeps its middle, a trailing one its end), and the
/// rectangle around the anchor that the canvas gathers for it.
class tOdhadnutyText final : public tUniCanvasTextLayout {
public:
    tOdhadnutyText(tPlatno* aPlatno, const tUniTextLayoutParams& p)
        : tUniCanvasTextLayout(aPlatno, p.x, p.y, p.BoxWidth, p.BoxHeight, p.Angle), MetrikyX1(p.x), MetrikyY1(p.y) {}
    tUniCanvasTextMetrics Metrics() override { return fMetrics; }
    void NastavMetriky(const tUniCanvasTextMetrics& m) { fMetrics = m; }

    double MetrikyX1, MetrikyY1;
    double Okraj = 0;  ///< half a line, as the canvas grows a laid-out text
};

/// The estimate of a text on the target (sizes as tUniCanvasTextLayout_Painter
/// takes them); nullptr for a text with a character of unknown width.
std::unique_ptr<tOdhadnutyText> OdhadniText(tPlatno& k, const tUniTextLayoutParams& p, QPaintDevice* aZarizeni) {
    if (p.Text.isEmpty() || k.fKX == 0 || k.fKY == 0) return nullptr;
    const tSirkyZnaku& sirky = SirkyZnaku(p.FontFamily, p.Bold, p.Italic, aZarizeni);
    const double vyska = p.FontSize > 0 ? std::fabs(k.TransMonXSingle(p.FontSize)) : std::fabs(k.TransMonXSingle(0.01));
    const double boxW = std::fabs(k.TransMonXSingle(p.BoxWidth)), boxH = std::fabs(k.TransMonYSingle(p.BoxHeight));
    // Fonts of a few pixels are drawn wider than their size says (the font
    // keeps its smallest sizes readable), spacings below none stack the lines
    // upwards: such texts are laid out.
    if (!(vyska >= 3) || !std::isfinite(vyska) || !std::isfinite(boxW) || !std::isfinite(boxH) ||
        !(p.LineSpacing >= 0) || !std::isfinite(p.LineSpacing))
        return nullptr;
    const bool zalamovat = p.Zalamovani != zlNezalamovat && boxW > 0;
    // Per character: its advance, a tenth of the line for kerning and a
    // tenth of a pixel for the rounding of glyph positions.
    const double navic = 0.1 * vyska + 0.1;
    double sirka = 0, mezery = 0;   // the widest line, the most trailing space a line can have
    double radku = 0;
    double odstavec = 0, mezeryOdstavce = 0, slovo = 0, nejdelsiSlovo = 0;
    int32_t znakuOdstavce = 0;
    const auto konecSlova = [&] {
        nejdelsiSlovo = std::max(nejdelsiSlovo, slovo);
        slovo = 0;
    };
    const auto konecOdstavce = [&] {
        konecSlova();
        double w = odstavec;
        double n = 1;
        // A paragraph that fits its box is one line; otherwise every line
        // holds a character at least, and none is wider than the box or a
        // word (a word that does not fit goes on a line of its own) and the
        // spaces after it.
        if (zalamovat && odstavec >= boxW * 0.999) {
            n = std::max(1, znakuOdstavce);
            w = std::min(odstavec, std::max(boxW, nejdelsiSlovo) + mezeryOdstavce);
        }
        sirka = std::max(sirka, w);
        mezery = std::max(mezery, mezeryOdstavce);
        radku += n;
        odstavec = mezeryOdstavce = nejdelsiSlovo = 0;
        znakuOdstavce = 0;
    };
    const QString& t = p.Text;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == u'\r' || c == u'\n' || c == 0x2028) {
            if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') ++i;
            konecOdstavce();
            continue;
        }
        const float a = c < tSirkyZnaku::kZnaku ? sirky.NaVysku[c] : -1.0f;
        if (a < 0) return nullptr;
        const double w = a * vyska + navic;
        odstavec += w;
        ++znakuOdstavce;
        if (c == u' ') {
            mezeryOdstavce += w;
            konecSlova();
        } else {
            slovo += w;
        }
    }
    konecOdstavce();

    // Across: where the lines start and how far they reach, by the alignment.
    const bool doBloku = p.HorizontalAlignment == 3 && zalamovat;
    const int zarovnani = doBloku ? 0 : (p.HorizontalAlignment == 1 || p.HorizontalAlignment == 2 ? p.HorizontalAlignment : 0);
    if (doBloku) sirka = std::max(sirka, boxW);
    double vlevo = 0;
    if (zarovnani == 1) vlevo = (boxW - sirka) / 2;
    else if (zarovnani == 2) vlevo = boxW - sirka;
    // Down: the lines' height and the block's place in the box.
    const double radek = vyska * p.LineSpacing;
    const double celkem = radku * radek;
    double dy = 0;
    if (p.VerticalAlignment == 1) dy = boxH - celkem;
    else if (p.VerticalAlignment == 2) dy = (boxH - celkem) / 2;
    if (!std::isfinite(vlevo) || !std::isfinite(dy) || !std::isfinite(celkem) || !std::isfinite(radek)) return nullptr;

    auto o = std::make_unique<tOdhadnutyText>(&k, p);
    tUniCanvasTextMetrics m;
    m.Ready = true;
    m.Left = p.x + k.TransPrjDouble(vlevo);
    m.Width = std::fabs(k.TransPrjDouble(sirka));
    m.WidthIncludingWhiteSpace = std::fabs(k.TransPrjDouble(sirka + mezery));
    m.Top = p.y + k.TransPrjYSingle(float(dy));
    m.Height = std::fabs(k.TransPrjYSingle(float(celkem)));
    m.LineCount = int32_t(std::min(radku, 1e9));
    o->NastavMetriky(m);
    o->Okraj = std::fabs(k.TransPrjDouble(radek)) / 2;
    return o;
}

}  // namespace

tCanvasRozsahu::tCanvasRozsahu(tPlatno* aPlatno, bool aOdhadTextu)
    : tUniCanvas(aPlatno), fOdhadTextu(aOdhadTextu), fZarizeni(1, 1, QImage::Format_ARGB32) {
    // 96 dpi: the screen's texts
    fZarizeni.setDotsPerMeterX(3780);
    fZarizeni.setDotsPerMeterY(3780);
}

void tCanvasRozsahu::Pridej(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if ((XXPen.GetStyle() & 0x0F) != tRPen::psClear) fNejsirsiPero = std::max(fNejsirsiPero, XXPen.GetWidth());
    if (fPrazdny) {
        fPrvniX = float(x);
        fPrvniY = float(y);
        fPrazdny = false;
        return;
    }
    if (!fDalsich) {
        fMinX = fMaxX = x;
        fMinY = fMaxY = y;
        fDalsich = true;
        return;
    }
    fMinX = std::min(fMinX, x);
    fMinY = std::min(fMinY, y);
    fMaxX = std::max(fMaxX, x);
    fMaxY = std::max(fMaxY, y);
}

const tBoundingBox& tCanvasRozsahu::Rozsah() const {
    fRozsah.SetPoint(fPrvniX, fPrvniY);
    if (fDalsich) {
        fRozsah.x1 = std::min(fRozsah.x1, std::nextafter(float(fMinX), -INFINITY));
        fRozsah.y1 = std::min(fRozsah.y1, std::nextafter(float(fMinY), -INFINITY));
        fRozsah.x2 = std::max(fRozsah.x2, std::nextafter(float(fMaxX), INFINITY));
        fRozsah.y2 = std::max(fRozsah.y2, std::nextafter(float(fMaxY), INFINITY));
    }
    return fRozsah;
}

namespace {

/// cos and sin of an angle; most texts and their boxes stand upright, and
/// take cos 0 and sin 0 without asking.
std::pair<double, double> CosSin(double aUhel) {
    if (aUhel == 0) return {1, 0};
    return {std::cos(aUhel), std::sin(aUhel)};
}

}  // namespace

void tCanvasRozsahu::PridejObdelnik(double x1, double y1, double Sirka, double Vyska, double UhelRad) {
    const auto [c, s] = CosSin(UhelRad);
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
    if (fOdhadTextu)
        if (std::unique_ptr<tOdhadnutyText> o = OdhadniText(*fPlatno, p, &fZarizeni)) return o;
    if (!MeriTextyNaTomtoVlakne()) throw tJenHlavniVlakno();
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
        const auto* odhad = dynamic_cast<const tOdhadnutyText*>(&l);
        if (const auto* painter = dynamic_cast<const tUniCanvasTextLayout_Painter*>(&l)) {
            x0 = painter->MetrikyX1();
            y0 = painter->MetrikyY1();
        } else if (odhad) {
            x0 = odhad->MetrikyX1;
            y0 = odhad->MetrikyY1;
        }
        vlevo = std::min(vlevo, m.Left - x0);
        vpravo = std::max(vpravo, m.Left - x0 + std::max(m.Width, m.WidthIncludingWhiteSpace));
        nahore = std::min(nahore, y0 - m.Top);
        dole = std::max(dole, y0 - m.Top + m.Height);
        okraj = odhad ? odhad->Okraj : m.LineCount > 0 ? m.Height / m.LineCount / 2 : 0;
        // the estimate is grown by what the rounding of its sizes could take
        if (odhad) okraj += 1e-4 * (m.Height + m.Width) + 2 * std::fabs(fPlatno->TransPrjDouble(1));
    }
    vlevo = vlevo * sx - okraj;
    vpravo = vpravo * sx + okraj;
    nahore -= okraj;
    dole += okraj;
    Pridej(l.X1, l.Y1);
    const auto [c, s] = CosSin(l.UhelRad);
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

bool MeriTextyNaTomtoVlakne() {
    const QCoreApplication* a = QCoreApplication::instance();
    return !a || QThread::currentThread() == a->thread();
}

tPlatnoRozsahu::tPlatnoRozsahu(bool aOdhadTextu) : Canvas(&Kde, aOdhadTextu) {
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
