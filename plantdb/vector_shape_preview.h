#pragma once
// The preview of a plant's vector shape: the shape fitted to a crown
// outline and size, rendered off-screen with OpenGL into a picture that is
// drawn on a form's canvas. The caller keeps the off-screen canvas between
// previews of the same size.
#include <QRect>
#include <cstdint>
#include <memory>

#include "plantdb/plant_record.h"

class QPainter;
class tGlOffscreenSurface;
class tVDFtvar;

/// tDrevinaVdfNahledDataObj.
class tDrevinaVdfNahledDataObj {
public:
    tDrevinaVdfNahledDataObj() = default;
    tDrevinaVdfNahledDataObj(tVDFtvar* aVdfTvar, const tTvar& aTvarKoruny, float aSirka, float aVyska,
                             uint8_t aBarvaListu, uint8_t aBarvaKury);

    /// Draws the preview at aCilRect of aKde on the background colour; the
    /// canvas is made again when missing or of another size. Without OpenGL
    /// the rectangle shows only the background.
    void ZobrazNahled(QPainter& aKde, const QRect& aCilRect, uint32_t aBarvaPozadiBgra,
                      std::unique_ptr<tGlOffscreenSurface>& GlPlatno, int& GlPlatnoSirka, int& GlPlatnoVyska);

    tVDFtvar* VdfTvar = nullptr;  ///< not owned; none draws the background only
    tTvar TvarKoruny;
    float Sirka = 1.0f, Vyska = 1.0f;  ///< metres
    uint8_t BarvaListu = 0, BarvaKury = 0;
    QRect GlRect;
    uint32_t BarvaPozadi = 0;
};
