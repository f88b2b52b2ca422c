#include "dxf/dxf_gl.h"

#include "canvas/drawing_target.h"

void DxfGlColour(tPlatno& Kde, TColor aColor) {
    glColor4ub(GLubyte(aColor & 0xFF), GLubyte((aColor >> 8) & 0xFF), GLubyte((aColor >> 16) & 0xFF), 255);
}

bool DxfGlLinePass(const tPlatno& Kde) { return (Kde.Co.Bits() & 6u) != 0; }
