#pragma once
// The program settings that the plan view reads: pick and drag tolerances,
// the snapping distance of guide lines, what the wheel and the middle button
// do, the tool of the left button. The shell
// fills the program-wide record from its configuration at start-up; a bare
// model (the tests) uses the defaults here.
#include <cstdint>

struct tNastaveniPohledu {
    /// SirkaObrazovkyPx, or the primary screen's width.
    double DejSirkuObrazovky() const;

    /// Pick tolerances in screen pixels (scaled by the screen's density).
    double VzdalenostProVyberPrvkuPx = 50;
    double VzdalenostProVyberBoduPx = 10;
    double TazeniLimit = 2;
    /// Snapping distance to guide lines and element points, screen pixels
    /// (not scaled by the density).
    double VodiciCaryVzdalenostPrichyceniPx = 12;
    /// Shift steps of rotations and the ortho constraint follow the grid's rotation.
    bool OrtoZohlednitOtoceniRastru = true;
    /// The wheel zooms (Ctrl+wheel scrolls); false turns it round.
    bool KoleckoMeritko = true;
    /// A middle press always pans, even with a selection.
    bool KoleckoStiskVzdyPosouva = false;
    /// Tool of the left button in 2D windows: 0 measuring, 1 zoom, 2 pan, else rectangle selection.
    int LevePudorys = 3;
    /// Tool of the left button in axonometric windows: 1 zoom, 2 pan, else rotation.
    int Leve3D = 0;
    /// Screen width in pixels (the whole screen, not the window); 0: the
    /// primary screen's. The monitor's physical width and the symbol size
    /// are the drawing layer's settings.
    int SirkaObrazovkyPx = 0;
    /// Redraw of the 2D windows that are not the active one after a change:
    /// 0 only when the window is activated, 1 after each operation, 2 at once.
    int DalsiOkna2D = 1;
    /// The same of the 3D windows: 0 only when activated, 1 after each operation.
    int DalsiOkna3D = 1;
    /// The mouse cursor is hidden over a 3D window while it draws its picture.
    bool SkryvatMys3D = false;
};

/// The program-wide record.
tNastaveniPohledu& NastaveniPohledu();
