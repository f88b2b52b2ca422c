#include "canvas/drawing_target.h"

#include "canvas/uni_canvas.h"

void tPlatno::UseWide(int code) {
    if (!UniCanvas) return;
    if (code >= 1 && code <= 12)
        UniCanvas->XXPen.SetWidth(AktWideTab[code - 1]);
    else
        UniCanvas->XXPen.SetWidth(0);  // hairline
}
