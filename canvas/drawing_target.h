#pragma once
// The drawing target of a view, a printer page, an image or DXF export, a
// dialog preview or the area search: what an element draws on. It is the
// only place where plan coordinates become device coordinates (rounding,
// limits, the line-width table; plan y up, device y down), it owns the canvas
// every 2D call goes to, and it carries the interruption check of a long
// drawing pass.
//
// The caller fills it with what it needs from the project; the canvas layer
// never looks into the project, so the project, the window, the layout and
// the terrain are opaque pointers here, and the drawing settings that the
// line widths read are copied into `Vykres` by whoever sets `Projekt`.
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "canvas/text_layouts_gradients.h"
#include "canvas/uni_canvas.h"
#include "core/bounded_integers.h"
#include "core/colour_conversions.h"
#include "core/shared_types.h"

class tUniCanvas;
class tProjektZaklad;
class tOkno;
class tRozvrzeniTisku;
class tTeren;
class tDxf;
class tVlnLine;
class tPreruseniKresleni;
class tStream;
class QPainter;
class QPaintDevice;

/// The 12 base line widths in hundredths of a millimetre on paper (index 1..12 at [0..11]).
inline constexpr std::array<int, 12> ZakladniTloustkyCar = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200, 280, 400};

/// Drawing errors of one paint, shown by the view after it.
class tPlatnoChybyPriVykreslovani : public QStringList {
public:
    /// Line breaks (CR LF, CR, LF) become single spaces; an empty text is not recorded.
    void PoznamenejChybu(const QString& aText);
    /// The recorded texts, trimmed, empty ones skipped, an empty line between them.
    QString TextProZobrazeni() const;
};

/// How one kind of content is coloured in 3D: normal, grey or white, within
/// a brightness range.
struct tPlatnoRezimBarev {
    tRezimBarev0 Rezim = tRezimBarev0::trbStandardni;
    uint8_t Min = 0;    ///< darkest colour byte
    uint8_t Max = 255;  ///< lightest colour byte
};

/// The drawing settings of the project that the line widths and the 3D
/// colour modes depend on.
struct tPlatnoVykres {
    bool SilneCaryObr = true;            ///< thick lines on screen
    bool SilneCaryPrn = true;            ///< thick lines in print and export
    double SilneCaryNepouzivatPod = 100; ///< scale denominator below which widths stop shrinking
    tPlatnoRezimBarev BarvyRostliny;     ///< plants
    tPlatnoRezimBarev BarvyOstatni;      ///< everything but plants and the terrain
    tPlatnoRezimBarev BarvyTeren;        ///< the terrain
};

/// The values of the current 3D view that the drawing target reads; the view
/// fills them when it sets Par3D (the parameter objects live with the project).
struct tPlatnoHodnoty3D {
    enum class tDruh : uint8_t { Zadny, Axonometrie, Perspektiva };
    tDruh Druh = tDruh::Zadny;
    double StredX = 0, StredY = 0;
    double Sin3D = 0, Cos3D = 1;
    double PlochaSin = 0, PlochaCos = 1;
    double VyskaSin = 0, VyskaCos = 1;
    double Nadhled = 0;      ///< elevation angle of an axonometric view, degrees
    double SklonPohledu = 0; ///< pitch of a perspective view, degrees
};

/// The drawing target handed to every element's Zobraz and Zobraz_GL.
class tPlatno {
public:
    tPlatno();
    virtual ~tPlatno();
    tPlatno(const tPlatno&) = delete;
    tPlatno& operator=(const tPlatno&) = delete;

    bool Tisk = false;                   ///< drawing for a printer or an export
    bool JenNahled = false;              ///< a preview only: consumers lower their detail
    QRect TiskClipRect;                  ///< device clip of a print area
    tDoubleRect TiskClipRectMm;          ///< plan clip of a print area
    bool Perspektiva = false;
    tRozvrzeniTisku* AktRT = nullptr;    ///< print layout being drawn
    tTeren* AktTeren = nullptr;          ///< terrain being drawn or edited
    tDxf* AktDxf = nullptr;              ///< DXF document being drawn
    tOkno* MatOkno = nullptr;            ///< the view that owns this target
    bool KreslitTeren = false;
    double Meritko = 0;                  ///< scale denominator (100 for 1:100)
    double PosunX = 0, PosunY = 0;       ///< plan point shown at (PlusX, PlusY)
    double* DalsiPosunX = nullptr;
    double* DalsiPosunY = nullptr;
    double fKX = 1, fKY = 1;             ///< pixels per plan unit; fKY = -fKX once prepared
    int32_t dpiX = 72, dpiY = 72;
    double LimX1 = 0, LimY1 = 0, LimX2 = 0, LimY2 = 0;  ///< visible plan rectangle
    double fKoef = 0;                    ///< screen pixels per millimetre of the monitor
    int32_t PlusX = 0, PlusY = 0;        ///< device position of (PosunX, PosunY)
    tProjektZaklad* Projekt = nullptr;   ///< the project drawn; nullptr for none
    tPlatnoVykres Vykres;                ///< the project's line settings, copied by the caller
    TColor Pozadi = 0;
    TColor Vybrane = 0;
    TColor Body = 0;
    TColor Body1 = 0;
    TColor VybranyBod = 0;
    TColor Pozadi3D = 0;
    double RastrKrat = 0;
    double BezierNLQ0 = 0;               ///< squared plan length of 3 pixels
    double BezierNLQ1 = 0;               ///< squared plan length of 1 pixel
    double ZakladniVelikostSymbolu = 0;
    tWideTabSingle AktWideTab{};         ///< pixels of width codes 1..12 at [0..11]
    tPar3D0Obj* Par3D = nullptr;         ///< nullptr outside 3D
    tPlatnoHodnoty3D Hodnoty3D;          ///< what the target reads of Par3D
    bool Dratene3D = false;
    bool TexturyBarvou = false;
    tZobrazitCasti Co;
    bool Dratene3D_obrysy = false;
    double AktVyska = 0;
    bool PrevodBarev = false;
    TColor PrevodBarvaTmava = 0;
    TColor PrevodBarvaSvetla = 0;
    bool PovolitCislovaniRostlin = true;
    int32_t PovoleneSrafovani = 0;
    std::unique_ptr<QImage> D3Fotografie;
    uint8_t D3_OpenGlColorBias = 0;
    int16_t D3_OpenGlColorScale = 256;  ///< 256: unchanged
    bool D3_OpenGlPixelTransferWorkAround = false;
    bool D3_OpenGlAktSw = false;
    tRezimBarev0 D3_OpenGlRezimBarev = tRezimBarev0::trbStandardni;
    bool D3_OpenGlColorTrans = false;
    uint8_t D3_ClipPlanesCount = 0;
    std::array<std::array<double, 4>, 6> D3_ClipPlanes{};
    QString D3_OpenGlVendor;
    bool D3_HwGenerovaniNpotMipmap = false;
    bool DxfNemenitTloustkuCary = false;
    bool DxfNemenitBarvy = false;
    /// The canvas all 2D drawing goes to. The target owns the canvases it
    /// makes (PripravProPainter) or is given (NastavUniCanvas); a caller may
    /// also point it at a canvas of its own, and a copy made by Assign refers
    /// to the source's canvas.
    tUniCanvas* UniCanvas = nullptr;
    tVlnLine* VlnLine = nullptr;         ///< patterned-line walker, owned by its subsystem
    std::function<void(double x, double y, double z, int32_t& nx, int32_t& ny)> TransMonXyz;
    std::function<void(double& x, double& y, double& z)> OTOCXYZ;
    std::unique_ptr<tUniCanvasGradientStopCollection> GradientStops;
    std::unique_ptr<tUniCanvasLinearGradientBrush> GradientBrush;
    tPlatnoChybyPriVykreslovani ChybyPriVykreslovani;
    /// The interruption check of a long pass; nullptr: the pass may not be interrupted.
    tPreruseniKresleni* Preruseni = nullptr;

    virtual void Put(tStream& s) const;
    virtual void Get(tStream& s);

    // ---- set-up ----

    /// Prepares the target for a window image, a QImage, a printer or PDF
    /// page: a new painter canvas on the device, scale 1, origin at the
    /// bottom-left corner (or the centre), white plan scheme, limits of the rectangle.
    void PripravProPainter(QPaintDevice* aDevice, const QRect& aCilRect, bool aVynulovatPosun, bool aNulaUprostred);
    /// The same on a painter that is already active (print pages); the
    /// transform, PlusX/PlusY and the limits stay as the caller set them.
    void PripravProPainter_Painter(QPainter* aPainter, bool aVynulovatPosun);
    /// A target without a window for a square picture of SizePx pixels
    /// showing SizeM plan units; canvas, limits and widths untouched.
    void QuickInit(int32_t SizePx, double SizeM, double PosunXM, double PosunYM, int32_t PosunXp, int32_t PosunYp);
    /// Frees the canvas; the next paint makes a new one.
    void UvolniUniCanvas();
    /// Takes over a canvas (freed with the target).
    void NastavUniCanvas(std::unique_ptr<tUniCanvas> aCanvas);
    /// Copies the set-up of another target, its canvas by reference only.
    void Assign(const tPlatno* Source);

    // ---- transforms: model to device ("Mon") and back ("Prj") ----

    void TransMonXy(double x, double y, int32_t& nx, int32_t& ny) const {
        // device pixels far beyond any device are held at the bound
        nx = RoundedWithin((x - PosunX) * fKX, -kNejdalePixelu, kNejdalePixelu) + PlusX;
        ny = RoundedWithin((y - PosunY) * fKY, -kNejdalePixelu, kNejdalePixelu) + PlusY;
    }
    void TransMonXyDouble(double x, double y, double& nx, double& ny) const {
        nx = (x - PosunX) * fKX + PlusX;
        ny = (y - PosunY) * fKY + PlusY;
    }
    void TransMonXySingle(double x, double y, float& nx, float& ny) const {
        nx = float((x - PosunX) * fKX + PlusX);
        ny = float((y - PosunY) * fKY + PlusY);
    }
    int32_t TransMon(double x) const { return RoundedWithin(x * fKX, -kNejdalePixelu, kNejdalePixelu); }
    double TransMonXDouble(double x) const { return x * fKX; }
    float TransMonXSingle(double x) const { return float(x * fKX); }
    float TransMonYSingle(double y) const { return float(y * fKY); }
    void TransPrjXy(int32_t x, int32_t y, double& nx, double& ny) const { TransPrjXyDouble(x, y, nx, ny); }
    void TransPrjXySingle(float x, float y, double& nx, double& ny) const { TransPrjXyDouble(x, y, nx, ny); }
    void TransPrjXyDouble(double x, double y, double& nx, double& ny) const {
        nx = (x - PlusX) / fKX + PosunX;
        ny = (y - PlusY) / fKY + PosunY;
    }
    double TransPrj(double x) const { return x / fKX; }
    double TransPrjDouble(double x) const { return x / fKX; }
    double TransPrjSingle(float x) const { return x / fKX; }
    double TransPrjXSingle(float x) const { return x / fKX; }
    double TransPrjYSingle(float y) const { return y / fKY; }
    /// A device length in millimetres as a plan length.
    double TransMmNaPrj(double aDelkaMm) const { return aDelkaMm / 25.4 * dpiX / fKX; }

    /// How far a device point in integers may lie from the device's origin;
    /// beyond it a point is held at the bound (no device is that large, and
    /// the offsets added to it stay within an int).
    static constexpr int32_t kNejdalePixelu = 1 << 28;

    /// How many of aPocet lines spread over a plan length aDelka are worth
    /// drawing: all of them while they lie two pixels apart or more, else as
    /// many as fit two pixels apart (closer lines make one band), never fewer
    /// than 1000 and never more than 100000 in one element.
    int32_t ViditelnychCar(int64_t aPocet, double aDelka) const;

    // ---- 3D helpers ----

    /// The axonometric rotation of a point with the values of Par3D.
    void _OTOC_AXON(double& x, double& y, double& z) const;
    /// OTOCXYZ of a copy, then the device point of the rotated x and z.
    void _TRANSMONXYZ_AXON(double x, double y, double z, int32_t& nx, int32_t& ny) const;
    void TransBounds(const tBounds3D& Bounds, tArray4OfBod& Kam) const;
    /// Whether drawn plant shapes may be used in the current view.
    bool SmiKresleneTvary() const;
    /// Loads the background photograph of a perspective view scaled to fit.
    void InitD3Fotografie(const QString& Soubor, int32_t NeedX, int32_t NeedY, bool Refresh);

    // ---- limits ----

    bool BodJeMimoLimity(double x, double y) const { return x < LimX1 || y < LimY1 || x > LimX2 || y > LimY2; }
    /// The rectangle of two corners in any order lies wholly outside one edge.
    bool ObdelnikJeMimoLimity(double X1, double Y1, double X2, double Y2) const {
        return (X1 < LimX1 && X2 < LimX1) || (X1 > LimX2 && X2 > LimX2) || (Y1 < LimY1 && Y2 < LimY1) ||
               (Y1 > LimY2 && Y2 > LimY2);
    }
    bool ObdelnikMinMaxJeMimoLimity(double MinX, double MinY, double MaxX, double MaxY) const {
        return MaxX < LimX1 || MaxY < LimY1 || MinX > LimX2 || MinY > LimY2;
    }
    /// Per axis -1 / +1 when every point lies below / above the limits, else 0.
    tKlasifikaceBodu KlasifikujBody(const tVectorD2* Body, int32_t PocetBodu) const;
    /// Segments of a circle of that plan radius: 2 per device pixel of radius, 20..5000.
    int32_t DejPocetPotrebnychSegmentuKruznice(double aPolomer) const;

    // ---- line widths ----

    /// Recomputes AktWideTab for the current scale.
    void SpocitejTloustkyCar(bool RozvrzeniTisku, double PouzitMeritko);
    /// Whether width codes give thick lines on this target.
    bool SilneCaryPlati() const;
    /// Pen width of width code tl (1..12), or 1.
    void UseWide(int tl);
    /// Pen width in pixels when thick lines apply, else 1.
    void UseAbsWide(float aWidth);
    void UpravZakladniVelikostSymboluDleDpi(int32_t aDpi);

    // ---- colours ----

    void NastavBarvyBgra2(tTypOkna aTypOkna, TAlphaColor aVlastniPozadiBgra);
    void NastavBarvyBgra(TAlphaColor aPozadiBgra) { NastavBarvyBgra2(tTypOkna::toPudorys, aPozadiBgra); }
    void NastavPrevod(bool aPrevod, TColor aBarvaTmava, TColor aBarvaSvetla);
    void NastavPrevodBgra(bool aPrevod, TAlphaColor aBarvaTmava, TAlphaColor aBarvaSvetla);
    void DejPrevod(bool& aPrevod, TColor& aBarvaTmava, TColor& aBarvaSvetla) const;
    /// Builds GradientStops and GradientBrush (from (0, 0) to (1, 0)) on the canvas.
    void PripravKresleniGradientu(const tGradient& aVstup);

    /// Clips the canvas to the print area's plan rectangle.
    void AplikujTiskClipRectMm();

private:
    std::unique_ptr<tUniCanvas> fVlastniCanvas;
};
