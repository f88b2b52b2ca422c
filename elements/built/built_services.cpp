#include "elements/built/built_services.h"

#include <GL/gl.h>

#include "canvas/drawing_target.h"
#include "canvas/gl_cylinder_batch.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "document/polyline_element.h"

void PridejBodObrysu(std::vector<tVectorD2>& aBuffer, double x, double y) {
    const tVectorD2 p{x, y};
    if (aBuffer.empty() || !(aBuffer.back() == p)) aBuffer.push_back(p);
}

void LineSegmentToOutline(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto* b = static_cast<std::vector<tVectorD2>*>(Ctx);
    PridejBodObrysu(*b, x1, y1);
    PridejBodObrysu(*b, x2, y2);
}

void KresliLomenou(tUniCanvas& aCanvas, const tVectorD2* aBody, int32_t aPocet) {
    if (aPocet > 0) aCanvas.PolyLine(aBody, aPocet);
}

namespace {
const iTerenStaveb kBezTerenu;
const iTerenStaveb* gTeren = &kBezTerenu;
}  // namespace

const iTerenStaveb& TerenStaveb() { return *gTeren; }
void InstalujTerenStaveb(const iTerenStaveb* aSluzba) { gTeren = aSluzba ? aSluzba : &kBezTerenu; }

bool MaTeren(const tPlatno& Kde) { return Kde.AktTeren != nullptr; }

bool VyskaTerenu(const tPlatno& Kde, double x, double y, tTrCache& aTr, double& aVyska) {
    if (!Kde.AktTeren) return false;
    if (!gTeren->ZjistiVysku(*Kde.AktTeren, x, y, aTr.LastTroj, aVyska)) return false;
    aTr.Vyska = aVyska;
    return true;
}

double ZakladTerenu3D(const tPlatno& Kde) { return Kde.AktTeren ? gTeren->MinZ(*Kde.AktTeren) : 0; }

void SvislyPanel3D(const tPlatno& Kde, double ax, double ay, double bx, double by, double hA, double hB, double tA,
                   double tB) {
    const TVector3f v[4] = {{float(ax), float(hA), float(-ay)},
                            {float(ax), float(tA), float(-ay)},
                            {float(bx), float(tB), float(-by)},
                            {float(bx), float(hB), float(-by)}};
    DrawFace3f(Kde, 4, v, false);
}

void DrawRoundPost3D(tPlatno& Kde, double x, double y, double aZaklad, double aPolomer, double aVyska, uint8_t aBarva,
                     bool aNaTerenu) {
    double t = 0;
    if (aNaTerenu && MaTeren(Kde)) {
        tTrCache tr;
        if (!VyskaTerenu(Kde, x, y, tr, t)) return;
    }
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslated(x, aZaklad + t, -y);
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT);  // the colour material follows the colour
    glDisable(GL_CULL_FACE);
    if (!Kde.Dratene3D_obrysy) SetGlColour(Kde, Paleta[aBarva]);
    DrawCylinder(Kde, aPolomer, aPolomer, aVyska, true, false, 12, 1);
    glPopAttrib();
    glPopMatrix();
}

void PridejKulatySloupek3D(tPlatno& Kde, tDavkaValcu& aDavka, double x, double y, double aZaklad, double aPolomer,
                           double aVyska, bool aNaTerenu) {
    double t = 0;
    if (aNaTerenu && MaTeren(Kde)) {
        tTrCache tr;
        if (!VyskaTerenu(Kde, x, y, tr, t)) return;
    }
    aDavka.Pridej(x, aZaklad + t, -y, aPolomer, aVyska, 12, false);
}

void KresliKulateSloupky3D(tPlatno& Kde, const tDavkaValcu& aDavka, uint8_t aBarva) {
    if (aDavka.Prazdna()) return;
    glDisable(GL_TEXTURE_2D);
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT);  // the colour material follows the colour
    glDisable(GL_CULL_FACE);
    if (!Kde.Dratene3D_obrysy) SetGlColour(Kde, Paleta[aBarva]);
    aDavka.Vykresli(Kde, false, 0);
    glPopAttrib();
}

bool JePruchodTeles(const tPlatno& Kde) {
    return Kde.Co.Contains(tZobrazitCast::zc3D) || Kde.Co.Contains(tZobrazitCast::zcStin);
}

void NovaCara3m(tLomenice& l, int32_t aTyp) {
    const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
    l.OdstranCary();
    l.VytvorCaru(2, v, aTyp);
}

void NovyCtverec3m(tLomenice& l, int32_t aTyp) {
    const tVrchol v[4] = {{-1.5, -1.5, 0}, {-1.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, -1.5, 0}};
    l.OdstranCary();
    l.VytvorCaru(4, v, aTyp);
}
