/*
 * Small helpers for elements placed at a point: ground height and visibility tests, reading of
 * older files, and short drawing wrappers for the plan and 3D. They keep no state of their own;
 * the ground height is handed back in the caller's terrain cache.
 */
#include "elements/built/point_elements.h"

#include <QLocale>
#include <algorithm>
#include <numbers>

#include <GL/gl.h>

#include "canvas/drawing_target.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/material.h"
#include "canvas/shape_drawing.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "document/import_info.h"
#include "elements/built/built_services.h"

// The height is returned in aTr.Vyska, 0.01 above the terrain, or zero without one. On false it
// has not been set here.
bool ZemPodBodem3D(const tPlatno& Kde, double x, double y, tTrCache& aTr) {
    if (!MaTeren(Kde)) {
        aTr.Vyska = 0;
        return true;
    }
    double v = 0;
    if (!VyskaTerenu(Kde, x, y, aTr, v)) return false;
    aTr.Vyska = v + 0.01;
    return true;
}

bool MimoLimityKresleni(const tPlatno& Kde, double ax, double ay, double a) {
    // The limits may be stored in either order, so they are sorted before the test.
    const double x1 = std::min(Kde.LimX1, Kde.LimX2), x2 = std::max(Kde.LimX1, Kde.LimX2);
    const double y1 = std::min(Kde.LimY1, Kde.LimY2), y2 = std::max(Kde.LimY1, Kde.LimY2);
    return ax + a < x1 || ax - a > x2 || ay + a < y1 || ay - a > y2;
}

double CtverecVzdalenosti(double ax, double ay, double x, double y) {
    const double dx = ax - x, dy = ay - y;
    return dx * dx + dy * dy;
}

QString CisloInfa(double v, int aDesetin) { return QLocale().toString(v, 'f', aDesetin); }

void CtiMaterialNeboBarvu(tStream& s, tMaterial& m, uint16_t aOdVerze) {
    // Older files hold a single colour byte here; each branch reads exactly what its version
    // wrote.
    if (LoadedFileVersion() >= aOdVerze)
        m.Get(s);
    else
        m.SetBarva(s.ReadByte(), 0, 0);
}

double StaraDelka(tStream& s, const tImportInfo& ii) { return ii.Souradnice(s.ReadInt16()); }

// Whole degrees with the opposite sense of rotation: 90 becomes -pi/2.
double StaryUhel(tStream& s) { return -s.ReadInt16() * std::numbers::pi / 180; }

void VodorovnaTrubka3D(const tPlatno& Kde, double r, double aDelka, int32_t aDilu) {
    glPushMatrix();
    // Turning by -90 degrees about z lays the axis along +x.
    glRotated(-90, 0, 0, 1);  // the cylinder stands along +y
    DrawCylinder(Kde, r, r, aDelka, false, false, aDilu, 1);
    glPopMatrix();
}

std::vector<tVectorD2> ObdelnikKolem(double cx, double cy, double w, double l, double uhel) {
    std::vector<tVectorD2> b;
    int32_t n = 0;
    RotatedRectPolygon(cx, cy, w, l, uhel, true, b, n);
    b.resize(size_t(std::max(n, 0)));
    return b;
}

void KruhNaPlatne(tUniCanvas& cv, double x, double y, double r) { cv.Ellipse(x - r, y + r, x + r, y - r); }

void PaletovaBarva3D(const tPlatno& Kde, uint8_t aBarva) {
    if (!Kde.Dratene3D_obrysy) SetGlColour(Kde, Paleta[aBarva]);
}
