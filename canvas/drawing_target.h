#pragma once
// The drawing target of a view, a printer page or an export: what an element
// draws on. It carries the canvas, the scale and shift from plan to device
// units, the visible plan area, the colour scheme and the curve tolerances,
// and it is the only place where plan lengths become device lengths.
//
// The caller (a view, a printer job, an exporter, the area search) fills it
// with what it needs from the project; the canvas layer never looks into the
// project, so the project and the window are held as opaque pointers here.
#include <QStringList>
#include <cmath>
#include <cstdint>

#include "core/colour_conversions.h"
#include "core/shared_types.h"

class tUniCanvas;
class tProjektZaklad;
class tOkno;
class tRozvrzeniTisku;
class tTeren;
class tVlnLine;
class tPar3D0Obj;
class QImage;
class QPainter;

/// Picture parts of a 2D window, drawn in this order; a redraw request names
/// the earliest part that changed.
enum class tCastiObrazu : uint8_t {
    coPrazdnaPlocha, coPozadi, coPozadiRozvrzeniTisku, coWMS, coRastrPodPrvky,
    coTerenTrojuhelniky, coTerenVrstevnice, coTerenBody, coDxfPodPrvky, coPrvkyPodTerenem,
    coVodiciCary, coPrvkyNevybrane, coPrvkyVybrane, coVykopy, coDxfNadPrvky,
    coRastrNadPrvky, coObsluha, coTazeni, coPopredi
};

/// The drawing target handed to every element's Zobraz and Zobraz_GL.
class tPlatno {
public:
    tUniCanvas* UniCanvas = nullptr;     ///< the canvas it draws on
    QPainter* xxCanvas = nullptr;        ///< device canvas, nil for none
    tProjektZaklad* Projekt = nullptr;   ///< the project drawn
    tOkno* MatOkno = nullptr;            ///< the view's window, nil without a window
    bool Tisk = false;                   ///< output goes to a printer or file
    bool Perspektiva = false;
    tRozvrzeniTisku* AktRT = nullptr;    ///< print layout shown
    tTeren* AktTeren = nullptr;          ///< terrain shown
    bool KreslitTeren = false;

    double Meritko = 1;                  ///< scale
    double PosunX = 0, PosunY = 0;       ///< shift
    double fKX = 1, fKY = 1, fKoef = 1;  ///< plan-to-device factors
    double dpiX = 96, dpiY = 96;
    double LimX1 = 0, LimY1 = 0, LimX2 = 0, LimY2 = 0;  ///< the plan area covered

    TColor Pozadi = 0xFFFFFF;            ///< background
    TColor Pozadi3D = 0xFFFFFF;
    TColor Vybrane = 0x0000FF;           ///< colour of selected elements
    TColor Body = 0;                     ///< vertex markers
    TColor Body1 = 0;                    ///< curve-point markers
    TColor VybranyBod = 0;               ///< the active vertex
    double ZakladniVelikostSymbolu = 0;  ///< marker size in plan units
    double RastrKrat = 1;                ///< grid factor
    double BezierNLQ0 = 0;               ///< squared plan length of 3 pixels: coarse curve tolerance
    double BezierNLQ1 = 0;               ///< squared plan length of 1 pixel: fine curve tolerance

    bool PrevodBarev = false;            ///< colours are mapped to a ramp ...
    TColor PrevodBarvaTmava = 0;         ///< ... from this dark colour
    TColor PrevodBarvaSvetla = 0xFFFFFF; ///< ... to this light one

    tVlnLine* VlnLine = nullptr;         ///< wavy-line generator
    tPar3D0Obj* Par3D = nullptr;
    tZobrazitCasti Co;                   ///< what a 3D pass draws
    bool Dratene3D_obrysy = false;
    bool TexturyBarvou = false;
    bool PovolitCislovaniRostlin = false;
    bool PovoleneSrafovani = true;
    QImage* D3Fotografie = nullptr;
    tBod D3_ClipPlanes[2];
    int D3_ClipPlanesCount = 0;
    QStringList ChybyPriVykreslovani;    ///< drawing errors shown after a paint

    /// Device pen widths of the width codes 1-12 (see SpocitejTloustkyCar).
    float AktWideTab[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    /// A plan length as a rounded device length (x scale).
    int TransMon(double d) const { return int(std::nearbyint(d * fKX)); }
    /// A device length (pixels) as a plan length.
    double TransPrj(double pixels) const { return fKX != 0 ? pixels / fKX : pixels; }
    /// Sets the canvas pen width for a width code: 0 the thinnest, 1-12 the table.
    void UseWide(int code);
};
