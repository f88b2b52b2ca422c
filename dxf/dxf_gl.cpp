/*
 * Tests the pass flags first, so a refused pass changes no colours.
 */
#include "dxf/dxf_gl.h"

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"

bool DxfGlLinePass(tPlatno& Kde) {
    if ((Kde.Co.Bits() & 6u) == 0) return false;
    PrepareGlColourMode(Kde, GlBarvyOstatni, false);
    return true;
}
