// Preparing OpenGL for the faces of a surface in its material.
#include <GL/gl.h>
#include <QImage>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_catalogue.h"
#include "canvas/texture_generation.h"
#include "core/colour_conversions.h"
#include "core/hsv.h"

namespace {

/// The hatch pattern of the style in the two colours (BGRA, background 0
/// for none) as the cache uploads it: red first, the pattern's first row at
/// the texture's t = 0.
QImage ObrazekSrafy(uint8_t aSrafy, TAlphaColor aBarva1Bgra, TAlphaColor aBarva2Bgra) {
    // the pattern takes its colours red lowest, alpha kept
    BuildHatchPattern16(aSrafy, TColor(SwapRedBlue(aBarva1Bgra)), TColor(SwapRedBlue(aBarva2Bgra)));
    const auto& vzor = HatchPattern16();
    QImage img(kTextura16, kTextura16, QImage::Format_ARGB32);
    for (int r = 0; r < kTextura16; ++r) {
        auto* radek = reinterpret_cast<uint32_t*>(img.scanLine(kTextura16 - 1 - r));
        for (int c = 0; c < kTextura16; ++c) radek[c] = SwapRedBlue(vzor[size_t(r * kTextura16 + c)]);
    }
    return img;
}

}  // namespace

void tMaterial::mglPriprav(tPlatno& Kde) const {
    if (Kde.Dratene3D_obrysy) return;
    switch (Typ) {
    case tTypMaterialu::tmBarva: {
        glColor4ub(255, 255, 255, 255);
        if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbBila) {
            EnableTexturing(false);  // white shows no hatch; the face before may have had a texture
            break;
        }
        if (!GlTexturesOff) {
            const tMipMapId klic = tMipMapId::CreateBgra(Kde.D3_OpenGlColorBias, Kde.D3_OpenGlColorScale, Barva1Bgra,
                                                         Barva2Bgra, Srafy);
            if (MglTexturyCache().TexturaPripravena(klic)) {
                MglTexturyCache().PouzijTexturu(Kde, klic, nullptr);
            } else {
                const QImage srafy = ObrazekSrafy(Srafy, Barva1Bgra, Barva2Bgra);
                MglTexturyCache().PouzijTexturu(Kde, klic, &srafy);
            }
        }
        glAlphaFunc(GL_GREATER, 0.5f);
        GlTextureScale = 6 / Meritko2Koef(Meritko);
        GlTextureScaleT = 1;
        if (Srafy == 0 || Barva2Bgra != 0)
            glDisable(GL_ALPHA_TEST);
        else
            glEnable(GL_ALPHA_TEST);
        EnableTexturing(true);
        break;
    }
    case tTypMaterialu::tmTextInt:
    case tTypMaterialu::tmTextExt: {
        tTextura* t = DejTexturu();
        if (!t) {
            SetGlColourRgb(Kde, 128, 128, 128);
            EnableTexturing(false);
            break;
        }
        // as a colour: a picture that is not drawn as one, or cannot be
        const bool barvou = (Kde.TexturyBarvou && !t->TexturaJePruhledna()) || GlTexturesOff;
        if (barvou || !t->ImageBmp()) {
            SetGlColour(Kde, AdjustColorHsv(t->NahradniBarva(), Odstin, Sytost, Jas));
            EnableTexturing(false);
            break;
        }
        t->mglNahraj(Kde, Odstin, Sytost, Jas, Meritko2Koef(Meritko));
        EnableTexturing(true);
        break;
    }
    case tTypMaterialu::tmNezadany: break;
    }
    GlTextureRotation = Natoceni;
}
