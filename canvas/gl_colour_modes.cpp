/*
 * Reduces a content kind's brightness range and mode to a bias, a scale and a mode kept on the
 * target, then runs colours through them. PrepareGlColourMode comes first, with a GL context
 * current, because the other functions only read what it stored. Colours set one by one are
 * converted here in integers, while uploaded pixels get the same range from GL's own pixel
 * transfer, in floats.
 */
#include "canvas/gl_colour_modes.h"

#include <GL/gl.h>
#include <algorithm>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"

namespace {

uint8_t Prevod(const tPlatno& Kde, uint8_t c) {
    // The scale is in 256ths, so 256 with bias 0 changes nothing. A range of 50 to 200 gives bias
    // 50 and scale 151: 0 becomes 50, and 255 becomes 50 + (38505 >> 8) = 200.
    return uint8_t(std::clamp(int(Kde.D3_OpenGlColorBias) + ((int(Kde.D3_OpenGlColorScale) * c) >> 8), 0, 255));
}

void NastavPixelTransfer(float aBias, float aScale) {
    for (const GLenum b : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS}) glPixelTransferf(b, aBias);
    for (const GLenum s : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE}) glPixelTransferf(s, aScale);
}

/// Changes r, g, b as the target's colour transform says.
void Transformuj(const tPlatno& Kde, uint8_t& r, uint8_t& g, uint8_t& b) {
    if (!Kde.D3_OpenGlColorTrans) return;
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbBila) {
        r = g = b = 255;
        return;
    }
    r = Prevod(Kde, r);
    g = Prevod(Kde, g);
    b = Prevod(Kde, b);
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbSeda) r = g = b = uint8_t((30 * r + 59 * g + 11 * b) / 100);
}

}  // namespace

void PrepareGlColourMode(tPlatno& Kde, int32_t druh, bool vynutitStandardni) {
    int bias = 0, scale = 256;
    tRezimBarev0 rezim = tRezimBarev0::trbStandardni;
    float prenosBias = 0, prenosScale = 1;
    // The empty branch keeps the neutral values set above, so the pixel transfer is put back to
    // bias 0 and scale 1 as well.
    if (vynutitStandardni) {
    } else if (druh == kGlBarvySede) {
        rezim = tRezimBarev0::trbSeda;
    } else {
        const tRezimBarevVykresu& r = druh == kGlBarvyRostliny ? Kde.Vykres.BarvyRostliny
                                      : druh == kGlBarvyTeren  ? Kde.Vykres.BarvyTeren
                                                               : Kde.Vykres.BarvyOstatni;
        bias = r.Min;
        // The 1 added makes the full range 0 to 255 come out as exactly 256, which the test for
        // "no change" below relies on.
        scale = int(r.Max) - int(r.Min) + 1;
        rezim = r.Rezim;
        if (rezim == tRezimBarev0::trbBila) {
            prenosBias = 1;  // every channel clamps to white
            prenosScale = 0;
        } else {
            prenosBias = float(r.Min) / 255.f;
            // GL works on 0 to 1, where full intensity is exactly 1, so nothing is added here: 50
            // to 200 gives 50/255 + 150/255 = 200/255. Grey cannot be expressed by a bias and
            // scale per channel, so only the range goes this way.
            prenosScale = float(int(r.Max) - int(r.Min)) / 255.f;
        }
    }
    Kde.D3_OpenGlColorBias = uint8_t(bias);
    Kde.D3_OpenGlColorScale = int16_t(scale);
    Kde.D3_OpenGlRezimBarev = rezim;
    Kde.D3_OpenGlColorTrans = bias != 0 || scale != 256 || rezim != tRezimBarev0::trbStandardni;
    const tNastaveniKresleni& n = NastaveniKresleni();
    const bool prenosChybny = Kde.D3_OpenGlAktSw ? n.OpenGL_WrongPixelTransferSw : n.OpenGL_WrongPixelTransferHw;
    Kde.D3_OpenGlPixelTransferWorkAround = (bias != 0 || scale != 256) && prenosChybny;
    if (!Kde.D3_OpenGlPixelTransferWorkAround) NastavPixelTransfer(prenosBias, prenosScale);
}

TAlphaColor ApplyGlColourTransform(const tPlatno& Kde, TAlphaColor bgra) {
    if (!Kde.D3_OpenGlColorTrans) return bgra;
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbBila) return 0xFFFFFFFFu;
    uint8_t b = Prevod(Kde, uint8_t(bgra)), g = Prevod(Kde, uint8_t(bgra >> 8)), r = Prevod(Kde, uint8_t(bgra >> 16));
    // The weights add up to 256, so the shift is an exact division and white stays 255.
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbSeda) r = g = b = uint8_t((77 * r + 150 * g + 29 * b) >> 8);
    return (bgra & 0xFF000000u) | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

void SetGlColourRgb(const tPlatno& Kde, uint8_t r, uint8_t g, uint8_t b) {
    Transformuj(Kde, r, g, b);
    glColor3ub(r, g, b);
}

void SetGlColour(const tPlatno& Kde, TColor rgb) {
    const auto c = uint32_t(rgb);
    SetGlColourRgb(Kde, uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16));
}

void SetGlColourBgra(const tPlatno& Kde, TAlphaColor bgra) {
    uint8_t r = uint8_t(bgra >> 16), g = uint8_t(bgra >> 8), b = uint8_t(bgra);
    Transformuj(Kde, r, g, b);
    glColor4ub(r, g, b, uint8_t(bgra >> 24));
}
