/*
 * Checks the pass and the colour before touching any GL state, then prepares colour and matrix and
 * runs the caller's callback inside a guard object.
 */
#include "elements/annotation/drawing_tools_3d.h"

#include <GL/gl.h>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/texture_generation.h"

namespace {

/// The matrix popped and texturing off when the line is done.
class tKonecCary3D {
public:
    tKonecCary3D() { glPushMatrix(); }
    ~tKonecCary3D() {
        glPopMatrix();
        EnableTexturing(false);
    }
    tKonecCary3D(const tKonecCary3D&) = delete;
    tKonecCary3D& operator=(const tKonecCary3D&) = delete;
};

}  // namespace

void KresliCaruNastroje3D(tPlatno& Kde, bool aZobrazitVe3D, TAlphaColor aBarva3DBgra, double x, double aVyska, double y,
                          double aUhelDeg, const std::function<void()>& aKresli) {
    if (!aZobrazitVe3D || aBarva3DBgra == 0 || Kde.Dratene3D_obrysy) return;
    if (!Kde.Co.Contains(tZobrazitCast::zc3D) && !Kde.Co.Contains(tZobrazitCast::zcStin)) return;
    PrepareGlColourMode(Kde, 2, false);
    // Selected before the guard is built, because push and pop act on the stack of the current
    // matrix mode.
    glMatrixMode(GL_MODELVIEW);
    tKonecCary3D konec;
    SetGlColourBgra(Kde, aBarva3DBgra);
    // Plan y becomes negative z. Moving before turning makes the rotation pivot on the element's
    // own place.
    glTranslated(x, aVyska, -y);
    if (aUhelDeg != 0) glRotated(aUhelDeg, 0, 1, 0);
    aKresli();
}
