#pragma once
// A scoped change of a canvas's opacity.
#include "canvas/uni_canvas.h"

/// Multiplies the canvas opacity by a factor while it lives (when asked) and
/// puts the previous opacity back on every way out.
class tObnovaKryti {
public:
    tObnovaKryti(tUniCanvas& aCanvas, float aFaktor, bool aPouzit = true)
        : fCanvas(aCanvas), fPuvodni(aPouzit ? aCanvas.OpacityMultiply(aFaktor) : aCanvas.Opacity()),
          fPouzito(aPouzit) {}
    ~tObnovaKryti() {
        if (fPouzito) fCanvas.SetOpacity(fPuvodni);
    }
    tObnovaKryti(const tObnovaKryti&) = delete;
    tObnovaKryti& operator=(const tObnovaKryti&) = delete;

private:
    tUniCanvas& fCanvas;
    float fPuvodni;
    bool fPouzito;
};
