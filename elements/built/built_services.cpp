#include "elements/built/built_services.h"

#include <GL/gl.h>

#include <QObject>
#include <QOpenGLContext>
#include <map>
#include <unordered_map>
#include <utility>

#include "canvas/drawing_target.h"
#include "canvas/gl_cylinder_batch.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "document/polyline_element.h"
#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "elements/plants/ground_3d.h"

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

void ObrysDoBufferu3D(const std::vector<tVectorD2>& aObrys, tmglDynAxyz_D& aBuffer) {
    for (const tVectorD2& b : aObrys) aBuffer.LineToXZ(b.X, b.Y);
}

bool KresliSePovrch3D(const tPlatno& Kde, double aVyska) {
    if (aVyska <= 0) return Kde.Co.Contains(tZobrazitCast::zcPovrch);
    return Kde.Co.Contains(tZobrazitCast::zc3D) || Kde.Co.Contains(tZobrazitCast::zcStin);
}

namespace {

/// Flat ground surfaces tessellated once per outline: the tessellator's
/// triangles of an outline are the same from frame to frame, so they are
/// compiled into a display list of the current context under the outline's
/// points and the wire-outline mode, and only called after. A changed
/// element gives other points, so it never meets the list of its old form.
/// Beyond kNejviceSeznamuPloch lists of a context, that context's go and
/// are made again as they are drawn (each context counts its own, so that
/// two 3D windows drawn in turn do not evict each other's every frame).
using tKlicPlochy = std::pair<const void*, QByteArray>;
struct tSeznamyPloch {
    std::map<tKlicPlochy, GLuint> Seznamy;
    std::unordered_map<const void*, size_t> VKontextu;
    size_t Udelano = 0;  ///< lists made, from the start
};
tSeznamyPloch& SeznamyPloch() {
    // kept to the very end: a context may go after the program's statics
    static auto* s = new tSeznamyPloch;
    return *s;
}
constexpr size_t kNejviceSeznamuPloch = 8192;

void ZapomenSeznamyPloch(const void* aKontext, bool aSmazat) {
    tSeznamyPloch& s = SeznamyPloch();
    std::erase_if(s.Seznamy, [&](const auto& p) {
        if (p.first.first != aKontext) return false;
        if (aSmazat) glDeleteLists(p.second, 1);
        return true;
    });
    s.VKontextu.erase(aKontext);
}

bool PlochaMimoPohled(const tmglDynAxyz_D& aObrys) {
    const TVector3d* b = aObrys.Body();
    const int32_t n = aObrys.PocetBodu();
    if (n <= 0) return false;
    TVector3d od = b[0], po = b[0];
    for (int32_t i = 1; i < n; ++i) {
        od.X = std::min(od.X, b[i].X), od.Y = std::min(od.Y, b[i].Y), od.Z = std::min(od.Z, b[i].Z);
        po.X = std::max(po.X, b[i].X), po.Y = std::max(po.Y, b[i].Y), po.Z = std::max(po.Z, b[i].Z);
    }
    return BoxOutsideView(od.X, od.Y, od.Z, po.X, po.Y, po.Z);
}

void KresliRovnouPlochu(const tPlatno& Kde, const tmglDynAxyz_D& aObrys) {
    const TVector3f nahoru{0, 1, 0};
    QOpenGLContext* ctx = QOpenGLContext::currentContext();
    GLint kompilovany = 0;
    glGetIntegerv(GL_LIST_INDEX, &kompilovany);
    if (!ctx || kompilovany) {  // lists do not nest
        DrawTessPolygon(Kde, aObrys, nahoru, nullptr, 0, false, nullptr, nullptr, nullptr);
        return;
    }
    // wholly beyond one side of the view: its triangles would all be clipped
    // away, so neither its list is looked up nor its vertices sent (the
    // normal it leaves current is set as its drawing sets it)
    if (PlochaMimoPohled(aObrys)) {
        glNormal3f(nahoru.X, nahoru.Y, nahoru.Z);
        return;
    }
    QByteArray body(reinterpret_cast<const char*>(aObrys.Body()), qsizetype(aObrys.PocetBodu() * sizeof(TVector3d)));
    body.append(char(Kde.Dratene3D_obrysy));
    tKlicPlochy klic{ctx, std::move(body)};
    tSeznamyPloch& s = SeznamyPloch();
    auto it = s.Seznamy.find(klic);
    if (it == s.Seznamy.end() || !glIsList(it->second)) {
        if (it == s.Seznamy.end() && s.VKontextu[ctx] >= kNejviceSeznamuPloch) ZapomenSeznamyPloch(ctx, true);
        if (ctx->property("florvane_plochy").isNull()) {
            ctx->setProperty("florvane_plochy", true);
            QObject::connect(ctx, &QOpenGLContext::aboutToBeDestroyed, [ctx] { ZapomenSeznamyPloch(ctx, false); });
        }
        const GLuint seznam = glGenLists(1);
        glNewList(seznam, GL_COMPILE);
        DrawTessPolygon(Kde, aObrys, nahoru, nullptr, 0, false, nullptr, nullptr, nullptr);
        glEndList();
        ++s.Udelano;
        if (it == s.Seznamy.end()) {
            it = s.Seznamy.emplace(std::move(klic), seznam).first;
            ++s.VKontextu[ctx];
        } else {
            it->second = seznam;
        }
    }
    glCallList(it->second);
}

class tTexturyVypnout {
public:
    tTexturyVypnout() = default;
    ~tTexturyVypnout() { EnableTexturing(false); }
    tTexturyVypnout(const tTexturyVypnout&) = delete;
    tTexturyVypnout& operator=(const tTexturyVypnout&) = delete;
};
}  // namespace

size_t PocetUdelanychSeznamuPloch() { return SeznamyPloch().Udelano; }

void KresliPlochuZeme3D(tPlatno& Kde, const tMaterial* aMaterial, tmglDynAxyz_D& aBuffer, double aVyska, double dx,
                        double dy) {
    tTexturyVypnout konec;
    if (aMaterial && !Kde.Dratene3D_obrysy) {
        aMaterial->mglPriprav(Kde);
        TexGenGround(dx, dy, 1, 0);
    }
    if (aBuffer.PocetBodu() < 3) return;
    if (aVyska > 0 || Kde.AktTeren) {
        DrawGroundAreaGL(Kde, aBuffer, std::max(aVyska, 0.0));
        return;
    }
    KresliRovnouPlochu(Kde, aBuffer);
}
