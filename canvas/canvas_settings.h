#pragma once
// The program settings the drawing layer reads: smallest line width,
// anti-aliased lines, the monitor's width, the plan symbol size, the
// colour scheme of each window kind, the OpenGL work-arounds and the size
// of DXF points. The settings subsystem fills this record
// at start-up and whenever the user changes them; the canvas layer never
// reads the configuration file itself. The defaults are those of a fresh
// installation.
#include <array>
#include <cstdint>

#include "core/colour_conversions.h"
#include "core/shared_types.h"

/// The colours of one window kind (BGRA).
struct tConfigBarvy {
    TAlphaColor BarvaPlochyBgra = 0xFFFFFFFFu;       ///< background
    TAlphaColor BarvaVybranychBgra = 0xFFFF0000u;    ///< selected elements
    TAlphaColor BarvaBoduBgra = 0xFF0000FFu;         ///< element points
    TAlphaColor BarvaBodu1Bgra = 0xFF008000u;        ///< second kind of element points
    TAlphaColor BarvaAktBoduBgra = 0xFFFF00FFu;      ///< the active point
    TAlphaColor BarvaVodicichCarBgra = 0xFF00A0FFu;  ///< guide lines
};

struct tNastaveniKresleni {
    /// Smallest pen width in pixels (the pen's minimum, limited to 0.05..3).
    float NejmensiTloustkaCaryPx = 1;
    /// Anti-aliased 2D lines: line widths keep their fractions.
    bool Vyhlazovani2D = true;
    /// Width of the monitor's image in millimetres.
    double SirkaMonitoru = 520;
    /// Base size of plan symbols in pixels.
    double ZakladniVelikostSymboluPx = 4;
    /// Colour schemes by window kind (index: tTypOkna).
    std::array<tConfigBarvy, 5> Schemata{};
    /// Off-screen 3D pictures (print, export, previews) ask for the software renderer.
    bool OpenGL_Bitmap = false;
    /// Print and export 3D may draw into an off-screen buffer of their own.
    bool OpenGL_SmiPBuffer = true;
    /// The height the main window's caption and menu take in pixels: a
    /// hidden surface for print and export is no higher than the screen
    /// without them and 10 pixels more.
    int32_t VyskaTitulkuAMenuPx = 0;
    /// The GL pixel transfer of the software / hardware renderer is wrong: the
    /// 3D colour modes are then applied to texture pixels in software.
    bool OpenGL_WrongPixelTransferSw = true;
    bool OpenGL_WrongPixelTransferHw = false;
    /// Points of DXF drawings in pixels: below 1 not drawn, 1 a dot, above a
    /// cross of that half-size.
    int16_t DXF_VelikostBodu = 1;

    const tConfigBarvy& DejBarevneSchema(tTypOkna aTypOkna) const {
        const auto i = static_cast<size_t>(aTypOkna);
        return Schemata[i < Schemata.size() ? i : 0];
    }
};

/// The program-wide record (main thread only).
tNastaveniKresleni& NastaveniKresleni();
