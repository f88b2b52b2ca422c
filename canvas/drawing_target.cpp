/*
 * Sets up the transform between plan and device, owns or borrows the canvas, and derives from the
 * scale what elements read while drawing: line widths, limits and curve tolerances. One of the
 * set-up methods has to run first, and the derived values do not follow a later change of fKX by
 * themselves. Gradient objects are made by a canvas and are dropped whenever NastavUniCanvas
 * replaces it. The 3D helpers use the callbacks and the numbers in Hodnoty3D.
 */
#include "canvas/drawing_target.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <algorithm>

#include "canvas/canvas_settings.h"
#include "canvas/painter_canvas.h"
#include "canvas/uni_canvas.h"
#include "core/stream.h"

// ---- drawing errors ----

void tPlatnoChybyPriVykreslovani::PoznamenejChybu(const QString& aText) {
    QString t = aText;
    // The pair goes first; replaced singly, CR and LF would leave two spaces.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!t.isEmpty()) append(t);
}

QString tPlatnoChybyPriVykreslovani::TextProZobrazeni() const {
    QStringList texty;
    for (const QString& s : *this) {
        const QString t = s.trimmed();
        // A text made only of line breaks was recorded as spaces, so it is dropped here.
        if (!t.isEmpty()) texty << t;
    }
    return texty.join(QStringLiteral("\r\n\r\n"));
}

// ---- the target ----

tNastaveniKresleni& NastaveniKresleni() {
    static tNastaveniKresleni n;
    return n;
}

namespace {

/// Width of the screen in pixels for the pixels-per-millimetre factor.
double SirkaObrazovkyPx() {
    if (qGuiApp)
        if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().width();
    // The fallback lets a target be prepared in a process without a GUI application or a screen.
    return 1920;
}

}  // namespace

tPlatno::tPlatno() = default;

tPlatno::~tPlatno() {
    // The canvas goes before the objects it made, which refer to its device.
    GradientBrush.reset();
    GradientStops.reset();
    fVlastniCanvas.reset();
}

void tPlatno::Put(tStream& s) const {
    s.WriteDouble(PosunX);
    s.WriteDouble(PosunY);
}

void tPlatno::Get(tStream& s) {
    PosunX = s.ReadDouble();
    PosunY = s.ReadDouble();
}

void tPlatno::NastavUniCanvas(std::unique_ptr<tUniCanvas> aCanvas) {
    // The brush and stops go before the canvas that made them, as in the destructor. A borrowed
    // canvas is only forgotten here, not freed, because fVlastniCanvas does not hold it.
    GradientBrush.reset();
    GradientStops.reset();
    fVlastniCanvas = std::move(aCanvas);
    UniCanvas = fVlastniCanvas.get();
}

void tPlatno::UvolniUniCanvas() { NastavUniCanvas(nullptr); }

void tPlatno::PripravProPainter(QPaintDevice* aDevice, const QRect& aCilRect, bool aVynulovatPosun,
                                bool aNulaUprostred) {
    NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(aDevice, this, aCilRect));
    // The scale comes first: the tolerances, the symbol size and the width table below are all
    // computed from fKX.
    fKX = 1;
    fKY = -1;
    fKoef = SirkaObrazovkyPx() / NastaveniKresleni().SirkaMonitoru;
    BezierNLQ1 = TransPrj(1) * TransPrj(1);
    BezierNLQ0 = TransPrj(3) * TransPrj(3);
    ZakladniVelikostSymbolu = TransPrjDouble(NastaveniKresleni().ZakladniVelikostSymboluPx);
    SpocitejTloustkyCar(false, 0);
    if (aVynulovatPosun) PosunX = PosunY = 0;
    NastavBarvyBgra(0xFFFFFFFFu);
    if (aNulaUprostred) {
        PlusX = aCilRect.width() / 2;
        PlusY = aCilRect.height() / 2;
    } else {
        PlusX = 0;
        PlusY = aCilRect.height();
    }
    // Needs PlusX, PlusY and the shift to be final. Device y runs down, so the bottom-left corner
    // gives the lower limits: an 800 x 600 rectangle with no shift and a corner origin gives X
    // 0..800 and Y 0..600.
    TransPrjXy(0, aCilRect.height(), LimX1, LimY1);
    TransPrjXy(aCilRect.width(), 0, LimX2, LimY2);
}

void tPlatno::PripravProPainter_Painter(QPainter* aPainter, bool aVynulovatPosun) {
    NastavUniCanvas(std::make_unique<tQuvPainterCanvas>(aPainter, this));
    // Works with the fKX the caller has already set; setting the scale after this call would leave
    // the tolerances and widths fitted to the old one.
    BezierNLQ1 = TransPrj(1) * TransPrj(1);
    BezierNLQ0 = TransPrj(3) * TransPrj(3);
    SpocitejTloustkyCar(false, 0);
    if (aVynulovatPosun) PosunX = PosunY = 0;
    NastavBarvyBgra(0xFFFFFFFFu);
}

void tPlatno::QuickInit(int32_t SizePx, double SizeM, double PosunXM, double PosunYM, int32_t PosunXp,
                        int32_t PosunYp) {
    Tisk = false;
    Perspektiva = false;
    AktRT = nullptr;
    AktTeren = nullptr;
    MatOkno = nullptr;
    PosunX = PosunXM;
    PosunY = PosunYM;
    PlusX = PosunXp;
    PlusY = PosunYp;
    // SizeM and SizePx must not be 0, since fKX is divided by one and the scale by the other. For
    // example, 1000 pixels over 5 units give fKX = 200 and, at 300 dpi, Meritko = 300 / 200 /
    // 0.0254, about 59.
    fKX = SizePx / SizeM;
    fKY = -fKX;
    dpiX = dpiY = 300;
    Meritko = 300 / fKX / 0.0254;
    fKoef = SirkaObrazovkyPx() / NastaveniKresleni().SirkaMonitoru;
    Projekt = nullptr;
    Pozadi = 0;
    Pozadi3D = 0x008000;
    BezierNLQ1 = TransPrj(1) * TransPrj(1);
    BezierNLQ0 = TransPrj(3) * TransPrj(3);
}

void tPlatno::Assign(const tPlatno* Source) {
    // Without the self test, the reset of fVlastniCanvas below would free the very canvas that
    // UniCanvas is then set to. The source has to keep its canvas alive while the copy draws.
    if (!Source || Source == this) return;
    Tisk = Source->Tisk;
    TiskClipRect = Source->TiskClipRect;
    AktRT = Source->AktRT;
    Meritko = Source->Meritko;
    PosunX = Source->PosunX;
    PosunY = Source->PosunY;
    fKX = Source->fKX;
    fKY = Source->fKY;
    dpiX = Source->dpiX;
    dpiY = Source->dpiY;
    fKoef = Source->fKoef;
    PlusX = Source->PlusX;
    PlusY = Source->PlusY;
    Projekt = Source->Projekt;
    Vykres = Source->Vykres;
    Pozadi = Source->Pozadi;
    Vybrane = Source->Vybrane;
    Body = Source->Body;
    Body1 = Source->Body1;
    VybranyBod = Source->VybranyBod;
    RastrKrat = Source->RastrKrat;
    BezierNLQ0 = Source->BezierNLQ0;
    BezierNLQ1 = Source->BezierNLQ1;
    // The copy draws on the source's canvas without owning it.
    fVlastniCanvas.reset();
    UniCanvas = Source->UniCanvas;
    PrevodBarev = Source->PrevodBarev;
    PrevodBarvaTmava = Source->PrevodBarvaTmava;
    PrevodBarvaSvetla = Source->PrevodBarvaSvetla;
    PovolitCislovaniRostlin = Source->PovolitCislovaniRostlin;
    PovoleneSrafovani = Source->PovoleneSrafovani;
}

// ---- 3D helpers ----

void tPlatno::_OTOC_AXON(double& x, double& y, double& z) const {
    const tPlatnoHodnoty3D& p = Hodnoty3D;
    const double x0 = x - p.StredX, y0 = y - p.StredY;
    // First turns the point about (StredX, StredY) in plan, then tilts it. The new x and z are the
    // picture coordinates; y is the depth. With the default values, (2, 3, 4) gives x = 2, z = 4 *
    // 1 + 3 * 1 = 7 and y = 3 * 0 - 4 * 0 = 0.
    const double x1 = x0 * p.Cos3D + y0 * p.Sin3D;
    const double y1 = y0 * p.Cos3D - x0 * p.Sin3D;
    const double z2 = z * p.VyskaCos + y1 * p.PlochaCos;
    const double y2 = y1 * p.PlochaSin - z * p.VyskaSin;
    x = x1 + p.StredX;
    y = y2 + p.StredY;
    z = z2;
}

void tPlatno::_TRANSMONXYZ_AXON(double x, double y, double z, int32_t& nx, int32_t& ny) const {
    if (OTOCXYZ) OTOCXYZ(x, y, z);
    // The rotated z takes the place of plan y, so picture height goes through PosunY and fKY.
    TransMonXy(x, z, nx, ny);
}

void tPlatno::TransBounds(const tBounds3D& Bounds, tArray4OfBod& Kam) const {
    for (size_t i = 0; i < Bounds.size(); ++i) {
        int32_t nx = 0, ny = 0;
        if (TransMonXyz) TransMonXyz(Bounds[i].xx, Bounds[i].yy, Bounds[i].zz, nx, ny);
        Kam[i] = {double(nx), double(ny)};
    }
}

bool tPlatno::SmiKresleneTvary() const {
    if (!Par3D) return true;
    switch (Hodnoty3D.Druh) {
        // The pitch is signed, so steep views both up and down are ruled out; at exactly 50 the
        // answer is already false.
        case tPlatnoHodnoty3D::tDruh::Perspektiva: return std::fabs(Hodnoty3D.SklonPohledu) < 50;
        case tPlatnoHodnoty3D::tDruh::Axonometrie: return Hodnoty3D.Nadhled < 60;
        default: return true;
    }
}

void tPlatno::InitD3Fotografie(const QString& Soubor, int32_t NeedX, int32_t NeedY, bool Refresh) {
    if (Refresh) D3Fotografie.reset();
    // A picture already loaded is kept even if Soubor or the needed size has changed; only Refresh
    // makes it load again.
    if (D3Fotografie || Soubor.isEmpty()) return;
    QImageReader r(Soubor);
    QSize s = r.size();
    if (s.isValid() && NeedX > 0 && NeedY > 0 && (s.width() > NeedX || s.height() > NeedY)) {
        // The reduced size must be set before read(). A 4000 x 3000 photograph for 1000 x 1000 is
        // read as 1000 x 750, and expandedTo keeps a very narrow one at least a pixel wide.
        s.scale(NeedX, NeedY, Qt::KeepAspectRatio);
        r.setScaledSize(s.expandedTo(QSize(1, 1)));
    }
    QImage img = r.read();
    // A failed read leaves D3Fotografie empty, so the next call tries again.
    if (!img.isNull()) D3Fotografie = std::make_unique<QImage>(std::move(img));
}

// ---- limits ----

tKlasifikaceBodu tPlatno::KlasifikujBody(const tVectorD2* Body, int32_t PocetBodu) const {
    if (PocetBodu <= 0 || !Body) return {};
    auto tridaX = [&](double x) -> int16_t { return x < LimX1 ? -1 : (x > LimX2 ? 1 : 0); };
    auto tridaY = [&](double y) -> int16_t { return y < LimY1 ? -1 : (y > LimY2 ? 1 : 0); };
    // Each axis starts with the class of the first point and drops to 0 for good at the first
    // point that differs. With limits 0..10 on both axes, (-5, 5) and (-1, 20) give X = -1 and Y =
    // 0: everything lies to the left.
    tKlasifikaceBodu k{tridaX(Body[0].X), tridaY(Body[0].Y)};
    if (k.X == 0 && k.Y == 0) return {};
    for (int32_t i = 1; i < PocetBodu; ++i) {
        if (tridaX(Body[i].X) != k.X) k.X = 0;
        if (tridaY(Body[i].Y) != k.Y) k.Y = 0;
        if (k.X == 0 && k.Y == 0) return {};
    }
    return k;
}

int32_t tPlatno::ViditelnychCar(int64_t aPocet, double aDelka) const {
    // A length of 50 at 100 pixels per unit is 5000 pixels, so at most 2500 lines; 40000 asked for
    // become 2500, while 300 stay 300.
    const int32_t nejvice = RoundedWithin(std::fabs(TransMonXDouble(aDelka)) / 2, 1000, 100000);
    return int32_t(std::clamp<int64_t>(aPocet, 0, nejvice));
}

int32_t tPlatno::DejPocetPotrebnychSegmentuKruznice(double aPolomer) const {
    return RoundedWithin(2 * TransMonXDouble(aPolomer), 20, 5000);
}

// ---- line widths ----

void tPlatno::SpocitejTloustkyCar(bool RozvrzeniTisku, double PouzitMeritko) {
    // In a print layout, dividing by 100 turns hundredths of a millimetre into millimetres.
    // Otherwise the divisor is 1000 and b adapts the width to the scale: above T it grows with the
    // square root of M, below T in proportion to M, and both formulas give sqrt(T / 100) at M = T,
    // so widths do not jump there. With T = 100, M = 400 gives b = 2 and M = 50 gives b = 0.5.
    double d = 100, b = 1;
    if (!RozvrzeniTisku) {
        d = 1000;
        const double M = PouzitMeritko > 0 ? PouzitMeritko : Meritko;
        if (Projekt) {
            const double T = Vykres.SilneCaryNepouzivatPod;
            if (M > T)
                b = std::sqrt(M / 100);
            else if (T > 0)
                b = std::sqrt(T / 100) * M / T;
        }
    }
    const bool vyhlazovani = NastaveniKresleni().Vyhlazovani2D;
    for (size_t i = 0; i < AktWideTab.size(); ++i) {
        const double w = ZakladniTloustkyCar[i] * fKX * b / d;
        // Without smoothing, widths are whole pixels, and one under half a pixel becomes 0.
        AktWideTab[i] = float(vyhlazovani ? w : std::round(w));
    }
}

bool tPlatno::SilneCaryPlati() const {
    return Projekt && (Tisk ? Vykres.SilneCaryPrn : Vykres.SilneCaryObr);
}

void tPlatno::UseWide(int tl) {
    if (!UniCanvas) return;
    // The range test also guards the table index: code 1 reads slot 0, while 0 or 13 falls back to
    // one pixel.
    UniCanvas->XXPen.SetWidth(SilneCaryPlati() && tl >= 1 && tl <= 12 ? AktWideTab[size_t(tl - 1)] : 1.f);
}

void tPlatno::UseAbsWide(float aWidth) {
    if (!UniCanvas) return;
    UniCanvas->XXPen.SetWidth(SilneCaryPlati() ? aWidth : 1.f);
}

void tPlatno::UpravZakladniVelikostSymboluDleDpi(int32_t aDpi) {
    // 96 dpi is the base, so 192 dpi doubles the symbol size; a dpi of 0 or less counts as 96.
    const double f = aDpi > 0 ? aDpi / 96.0 : 1.0;
    ZakladniVelikostSymbolu = TransPrjDouble(f * NastaveniKresleni().ZakladniVelikostSymboluPx);
}

// ---- colours ----

void tPlatno::NastavBarvyBgra2(tTypOkna aTypOkna, TAlphaColor aVlastniPozadiBgra) {
    const tConfigBarvy& s = NastaveniKresleni().DejBarevneSchema(aTypOkna);
    // The value 0 stands for "no own background" and selects the scheme's colour.
    Pozadi = BgraToColor(aVlastniPozadiBgra != 0 ? aVlastniPozadiBgra : s.BarvaPlochyBgra);
    Vybrane = BgraToColor(s.BarvaVybranychBgra);
    Body = BgraToColor(s.BarvaBoduBgra);
    Body1 = BgraToColor(s.BarvaBodu1Bgra);
    VybranyBod = BgraToColor(s.BarvaAktBoduBgra);
}

void tPlatno::NastavPrevod(bool aPrevod, TColor aBarvaTmava, TColor aBarvaSvetla) {
    PrevodBarev = aPrevod;
    PrevodBarvaTmava = aBarvaTmava;
    PrevodBarvaSvetla = aBarvaSvetla;
}

void tPlatno::NastavPrevodBgra(bool aPrevod, TAlphaColor aBarvaTmava, TAlphaColor aBarvaSvetla) {
    NastavPrevod(aPrevod, BgraToColor(aBarvaTmava), BgraToColor(aBarvaSvetla));
}

void tPlatno::DejPrevod(bool& aPrevod, TColor& aBarvaTmava, TColor& aBarvaSvetla) const {
    aPrevod = PrevodBarev;
    aBarvaTmava = PrevodBarvaTmava;
    aBarvaSvetla = PrevodBarvaSvetla;
}

void tPlatno::PripravKresleniGradientu(const tGradient& aVstup) {
    // Released before the canvas test, so a target without a canvas ends up with no gradient
    // instead of the previous one. The brush goes first because it was created from the stops.
    GradientBrush.reset();
    GradientStops.reset();
    if (!UniCanvas) return;
    tUniCanvasGradientStops stops;
    stops.reserve(aVstup.size());
    for (const tGradientPolozka& p : aVstup) stops.push_back({p.Pozice, ColorToBgra(p.Barva)});
    GradientStops = UniCanvas->CreateGradientStopCollection(stops);
    GradientBrush = UniCanvas->CreateLinearGradientBrush(0, 0, 1, 0, GradientStops.get());
}

void tPlatno::AplikujTiskClipRectMm() {
    if (!UniCanvas) return;
    const tDoubleRect& r = TiskClipRectMm;
    // The corners run round the rectangle in order; swapping two neighbours would make the outline
    // cross itself.
    UniCanvas->ClipSet({{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}});
}
