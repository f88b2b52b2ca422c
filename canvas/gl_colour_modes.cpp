#include "canvas/gl_colour_modes.h"

#include <GL/gl.h>

#include <algorithm>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "core/pixel_conversions.h"

void PrepareGlColourMode(tPlatno& Kde, int32_t aDruh, bool aVynutitStandardni) {
    int32_t bias = 0, scale = 256;
    tRezimBarev0 rezim = tRezimBarev0::trbStandardni;
    float prenosBias = 0, prenosScale = 1;
    if (aVynutitStandardni) {
    } else if (aDruh == GlBarvySede) {
        rezim = tRezimBarev0::trbSeda;
    } else {
        const tPlatnoVykres& v = Kde.Vykres;
        const tPlatnoRezimBarev& r = aDruh == GlBarvyRostliny ? v.BarvyRostliny
                                     : aDruh == GlBarvyTeren  ? v.BarvyTeren
                                                              : v.BarvyOstatni;
        bias = r.Min;
        scale = int32_t(r.Max) - int32_t(r.Min) + 1;
        rezim = r.Rezim;
        if (rezim == tRezimBarev0::trbBila) {
            // everything white: GL clamps the biased components to 1
            prenosBias = 1;
            prenosScale = 0;
        } else {
            prenosBias = r.Min / 255.0f;
            prenosScale = (int32_t(r.Max) - int32_t(r.Min)) / 255.0f;
        }
    }
    Kde.D3_OpenGlColorBias = uint8_t(bias);
    Kde.D3_OpenGlColorScale = int16_t(scale);
    Kde.D3_OpenGlRezimBarev = rezim;
    Kde.D3_OpenGlColorTrans = bias != 0 || scale != 256 || rezim != tRezimBarev0::trbStandardni;
    const tNastaveniKresleni& n = NastaveniKresleni();
    const bool prenosSpatny = Kde.D3_OpenGlAktSw ? n.OpenGL_WrongPixelTransferSw : n.OpenGL_WrongPixelTransferHw;
    Kde.D3_OpenGlPixelTransferWorkAround = (bias != 0 || scale != 256) && prenosSpatny;
    if (Kde.D3_OpenGlPixelTransferWorkAround) return;
    for (GLenum s : {GLenum(GL_RED_SCALE), GLenum(GL_GREEN_SCALE), GLenum(GL_BLUE_SCALE)})
        glPixelTransferf(s, prenosScale);
    for (GLenum b : {GLenum(GL_RED_BIAS), GLenum(GL_GREEN_BIAS), GLenum(GL_BLUE_BIAS)}) glPixelTransferf(b, prenosBias);
}

namespace {

/// One colour byte through the brightness range.
uint8_t Rozsah(const tPlatno& Kde, uint8_t c) {
    return uint8_t(std::clamp(Kde.D3_OpenGlColorBias + ((Kde.D3_OpenGlColorScale * int32_t(c)) >> 8), 0, 255));
}

/// The brightness range applied to the colour bytes of a BGRA colour; alpha kept.
TAlphaColor Rozsah(const tPlatno& Kde, TAlphaColor c) {
    const uint8_t b = Rozsah(Kde, uint8_t(c)), g = Rozsah(Kde, uint8_t(c >> 8)), r = Rozsah(Kde, uint8_t(c >> 16));
    return (c & 0xFF000000u) | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TAlphaColor Sedy(TAlphaColor c, uint8_t s) { return (c & 0xFF000000u) | uint32_t(s) << 16 | uint32_t(s) << 8 | s; }

}  // namespace

TAlphaColor GlColourThroughTransform(const tPlatno& Kde, TAlphaColor aBgra) {
    if (!Kde.D3_OpenGlColorTrans) return aBgra;
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbBila) return aBgra | 0x00FFFFFFu;
    const TAlphaColor c = Rozsah(Kde, aBgra);
    if (Kde.D3_OpenGlRezimBarev != tRezimBarev0::trbSeda) return c;
    const uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return Sedy(c, uint8_t((30 * r + 59 * g + 11 * b) / 100));
}

TAlphaColor ApplyGlColourTransform(const tPlatno& Kde, TAlphaColor aBgra) {
    if (!Kde.D3_OpenGlColorTrans) return aBgra;
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbBila) return 0xFFFFFFFFu;
    const TAlphaColor c = Rozsah(Kde, aBgra);
    if (Kde.D3_OpenGlRezimBarev != tRezimBarev0::trbSeda) return c;
    return ColorToGray(c);
}

void SetGlColourBgra(const tPlatno& Kde, TAlphaColor aBgra) {
    const TAlphaColor c = GlColourThroughTransform(Kde, aBgra);
    glColor4ub(GLubyte(c >> 16), GLubyte(c >> 8), GLubyte(c), GLubyte(c >> 24));
}

void SetGlColourRgb(const tPlatno& Kde, uint8_t r, uint8_t g, uint8_t b) {
    SetGlColourBgra(Kde, 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b);
}

void SetGlColour(const tPlatno& Kde, TColor aRgb) { SetGlColourRgb(Kde, RedOf(aRgb), GreenOf(aRgb), BlueOf(aRgb)); }
