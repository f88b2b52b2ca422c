/*
 * Draws a project in 3D with fixed-function OpenGL and needs a current context. Prekresli_GL_Axon
 * and Prekresli_GL_Persp set up the viewport, projection, camera, cleared background and ground,
 * then leave the scene to PREKRESLI_GL_UNI. That function walks the elements in one or more
 * passes, choosing through Kde.Co which parts are drawn, and puts the stencil shadows between
 * surfaces and bodies. The terrain provider, the 3D settings and the shadow flag are shared by the
 * whole process. OpenGL state carries over from step to step, so the order of the calls matters.
 */
#include "view3d/project_3d_drawing.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "core/plane_geometry.h"
#include "document/element_root.h"
#include "document/project.h"
#include "dxf/attached_dxf_drawing.h"
#include "elements/plants/crown_3d.h"
#include "platform/user_interaction.h"
#include "view3d/sky_dome.h"
#include "view3d/view_parameters.h"

namespace {

const iTeren3D kBezTerenu;
// Starts at the empty provider and returns to it when null is installed, so Teren3D() can
// dereference it without a test.
const iTeren3D* gTeren3D = &kBezTerenu;
bool gShadowPass = false;
/// The plan width a perspective picture is taken to cover when its curves are flattened.
constexpr double kSirkaPerspektivyM = 50;

/// Puts a value back when the scope ends, also on an exception.
template <class T>
class tVratit {
public:
    // The old value is copied by the initialiser before the body overwrites it. The object holds a
    // reference, so the variable must outlive it.
    tVratit(T& aCo, T aNova) : fCo(aCo), fStara(aCo) { aCo = aNova; }
    ~tVratit() { fCo = fStara; }
    tVratit(const tVratit&) = delete;
    tVratit& operator=(const tVratit&) = delete;

private:
    T& fCo;
    T fStara;
};

/// The colour transfer back to plain colours and the frame's textures
/// freed, whatever way the drawing ends.
class tKonecKresleni3D {
public:
    explicit tKonecKresleni3D(tPlatno& Kde) : fKde(Kde) {}
    // Runs on each way out of PREKRESLI_GL_UNI, including early returns after an interruption. It
    // ends what the callers began: the textures made by GenTextures and the surface size that the
    // perspective sets for hidden crowns.
    ~tKonecKresleni3D() {
        gShadowPass = false;
        GlTexturesOff = false;
        NastavPovrchZakrytychKorun(0, 0);
        PrepareGlColourMode(fKde, 2, true);
        MglTexturyCache().DeleteTextures();
    }

private:
    tPlatno& fKde;
};

// The condition covers the whole "or": large scenes or a depth buffer of more than 16 bits give
// 50000. A 16-bit buffer otherwise keeps the nearer limit, since its few depth steps are spread
// over the whole range.
double DepthFar(int aHloubka, double aMalyFar) { return Nastaveni3D().VelkeSceny || aHloubka > 16 ? 50000 : aMalyFar; }

void GL_OutlineMode(tProjekt& aProjekt, tPlatno& Kde, bool aZapnout) {
    if (aZapnout) {
        // The line is at least 2 pixels wide. With fKoef at 11.81, a thickness of 0.25 gives 2.95
        // and smoothing is on, while 0.1 gives 1.18, is raised to 2 and stays unsmoothed.
        const double sirka = std::max(Kde.fKoef * aProjekt.Vykres.TloustkaObrysu3D, 2.0);
        glLineWidth(GLfloat(sirka));
        if (sirka > 2)
            glEnable(GL_LINE_SMOOTH);
        else
            glDisable(GL_LINE_SMOOTH);
        glEnable(GL_POLYGON_OFFSET_LINE);
        // The outlines are drawn before the filled faces. The negative offset stores them slightly
        // nearer, so the faces that follow fail the depth test along the lines and do not paint
        // over them.
        glPolygonOffset(0, -5);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glEnable(GL_CULL_FACE);
        const TAlphaColor c = aProjekt.Vykres.BarvaObrysu3DBgra;
        glColor3ub(GLubyte(c >> 16), GLubyte(c >> 8), GLubyte(c));
        Kde.Dratene3D_obrysy = true;
    } else {
        Kde.Dratene3D_obrysy = false;
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_POLYGON_OFFSET_LINE);
        // A section plane opens bodies up and shows the inner side of their faces, so back faces
        // must not be culled while one is set.
        if (Kde.D3_ClipPlanesCount != 0)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        PrepareGlColourMode(Kde, 2, true);
    }
}

/// One pass over the attached drawings and the visible elements.
void GL_DrawElementsPass(tProjekt& aProjekt, tPlatno& Kde, bool aObrys, tZobrazitCasti aCo,
                         tPreruseniKresleni* aPreruseni, bool& Prerusil, const tViditelnostVrstev* aViditelnost) {
    if (aObrys) GL_OutlineMode(aProjekt, Kde, true);
    {
        // Elements read from Kde.Co which of their parts to draw. The inner block ends before
        // outline mode is switched off, so what is left for the end of the pass is still drawn in
        // the right mode.
        tVratit<tZobrazitCasti> co(Kde.Co, aCo);
        // Declared after co and therefore destroyed before it, so the postponed bodies still see
        // aCo and not the restored value.
        const tOdlozenaTelesa telesa;  // the trees' crowns and trunks at the end of the pass
        ZobrazPripojeneDxf_GL(Kde, aProjekt.PripojeneDXF, aPreruseni, Prerusil);
        const tPrvky& prvky = aProjekt.VsechnyPrvky;
        const int n = prvky.Count();
        // Only drawn elements are counted, and the user is asked when the masked bits are zero: a
        // mask of 15 would mean after every 16th one.
        const int32_t maska = InterruptCheckMask(n);
        int32_t nakresleno = 0;
        for (int i = 0; i < n && !Prerusil; ++i) {
            tObjektQv* p = prvky[i];
            if (!p->JeViditelny(&aProjekt, aViditelnost)) continue;
            p->Zobraz_GL(Kde);
            if ((++nakresleno & maska) == 0 && UserInterruptPending(aPreruseni, Prerusil)) break;
        }
    }
    if (aObrys) GL_OutlineMode(aProjekt, Kde, false);
}

/// The shadow mask of the bodies on the ground plane, then the shading of
/// the ground where the mask is set.
void GL_DrawShadows(tProjekt& aProjekt, tPlatno& Kde, tSlunce& aSlunce, const tMlhaObj* aMlha,
                    tPreruseniKresleni* aPreruseni, bool& Prerusil, const tViditelnostVrstev* aViditelnost) {
    glDisable(GL_FOG);
    // Nothing visible is drawn in the mask pass: with colour and depth writing off, the stencil is
    // all that changes.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glStencilMask(1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    // The comparison 1 < (stencil & 1) can't be true for a stored 0 or 1, so the test fails for
    // each fragment and the fail action GL_REPLACE writes 1. Overlapping bodies write the same 1
    // again, so their shadows do not add up.
    glStencilFunc(GL_LESS, 1, 1);
    glDisable(GL_ALPHA_TEST);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const float zem[4] = {0, 1, 0, 0};
    const float svetlo[4] = {aSlunce.SluncePos.X, aSlunce.SluncePos.Y, aSlunce.SluncePos.Z, aSlunce.SluncePos.W};
    GL_ShadowMatrix(zem, svetlo);
    gShadowPass = true;
    GlTexturesOff = true;
    // The matrix pushed above has to be popped on an exception too, or the modelview stack would
    // keep growing.
    try {
        GL_DrawElementsPass(aProjekt, Kde, false, {tZobrazitCast::zcStin}, aPreruseni, Prerusil, aViditelnost);
    } catch (...) {
        gShadowPass = false;
        GlTexturesOff = false;
        glPopMatrix();
        throw;
    }
    gShadowPass = false;
    GlTexturesOff = false;
    // Leaves colour and depth writing off. The next drawing turns both on again before it clears.
    if (Prerusil) {
        glPopMatrix();
        return;
    }
    GL_NastavMlhu(aMlha, 64);
    // the shade darkens the colours only: the picture stays opaque, in a window's framebuffer too
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Passes where 0 < (stencil & 1), so just where the mask holds 1. One quad shades all the
    // shadows evenly.
    glStencilFunc(GL_LESS, 0, 1);
    // An alpha of 64 out of 255 takes about a quarter of the brightness away: a ground value of
    // 200 becomes about 150.
    glColor4ub(0, 0, 0, 64);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // The shadow matrix is still in force here. It leaves points of the plane y = 0 where they
    // are, so the quad is not displaced by it.
    glBegin(GL_QUADS);
    glNormal3f(0, 1, 0);
    glVertex3f(-1000, 0, -1000);
    glVertex3f(-1000, 0, 1000);
    glVertex3f(1000, 0, 1000);
    glVertex3f(1000, 0, -1000);
    glEnd();
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPopMatrix();
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);
    GL_NastavMlhu(aMlha, 256);
}

/// A disc of the season's ground material around (x, y, z): a cone from the
/// ground point under it to a rim of radius r at its height.
void GL_DrawGroundCone(tProjekt& aProjekt, tPlatno& Kde, double x, double y, double z, double r) {
    if (aProjekt.Vykres.PodkladTyp != 1) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The attributes saved here bring back culling, depth testing, depth writing, polygon mode and
    // texture state at the end, so the changes below need no undoing one by one.
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT | GL_TEXTURE_BIT);
    glTranslated(x, y, z);
    glDisable(GL_CULL_FACE);
    // The ground neither tests nor writes depth, so whatever is drawn later covers it, even bodies
    // lying at the same height.
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDepthMask(GL_FALSE);
    glColor3ub(255, 255, 255);
    const tMaterial& m =
        JeZima(aProjekt.Vykres.AktMesic) ? aProjekt.Vykres.PodkladZimaMaterial : aProjekt.Vykres.PodkladLetoMaterial;
    m.mglPriprav(Kde);
    TexGenGround(1, 0, 1, 0);
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0, 1, 0);
    // The origin was moved to height y, so -y is world height 0. In perspective y is the eye
    // height, which lifts the rim to the horizon; in axonometry y is 0 and the cone is a flat
    // disc.
    glVertex3d(0, -y, 0);
    for (int i = 0; i <= 128; ++i) {
        // The remainder makes step 128 use the angle of step 0, so the last rim point equals the
        // first exactly and the fan closes without a crack.
        const double a = 2 * M_PI * (i % 128) / 128;
        glVertex3d(r * std::sin(a), 0, r * std::cos(a));
    }
    glEnd();
    EnableTexturing(false);
    glPopAttrib();
    glPopMatrix();
}

// Cuts off what lies more than 1 cm below zero, unless a terrain is shown, which may go lower.
// Call it after the camera is set, because glClipPlane uses the current modelview matrix, and
// after GL_ZakladniNastaveni, which switches off planes missing from its mask. The order of the
// three points decides which side is kept.
void GL_ClipBelowGround(tPlatno& Kde) {
    if (Kde.AktTeren) return;
    tRovinaD r;
    PlaneFromThreePoints(0, -0.01, 0, 0, -0.01, 1, 1, -0.01, 0, r);
    const GLdouble rov[4] = {r.aa, r.bb, r.cc, r.dd};
    glClipPlane(GL_CLIP_PLANE1, rov);
    glEnable(GL_CLIP_PLANE1);
}

// The caller must have enabled GL_SCISSOR_TEST, otherwise glClear fills the whole surface. Red is
// in the lowest byte of a TColor, unlike in the Bgra colours used for fog and outlines. Empty
// strips are skipped, so callers may pass a height of 0.
void GL_ClearWithColour(TColor aBarva, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    glScissor(x, y, w, h);
    glClearColor(GLfloat(aBarva & 0xFF) / 255, GLfloat((aBarva >> 8) & 0xFF) / 255,
                 GLfloat((aBarva >> 16) & 0xFF) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The background photograph on a plane in eye coordinates.
void GL_DrawBackgroundPhoto(tPlatno& Kde, const QRect& aTotalRect, tParPerspektivaObj& Persp) {
    if (!Persp.Fotografie.Zapnuta || Persp.Fotografie.Soubor.isEmpty()) return;
    QImage obr(Persp.Fotografie.Soubor);
    if (obr.isNull()) return;
    obr = obr.scaled(aTotalRect.width() + 1, aTotalRect.height() + 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB888);
    // Half the width of the plane at distance 20: an angle of 60 degrees gives 20 * tan(30°) =
    // 11.55. Dividing by 360 halves the angle and turns degrees into radians in one step.
    const double w = 20 * std::tan(Persp.Fotografie.ZornyUhel * M_PI / 360);
    const double v = w * obr.height() / obr.width();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Without the camera's rotation and shift the photograph stays fixed to the picture, whichever
    // way the view turns.
    glLoadIdentity();
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDepthMask(GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor3ub(255, 255, 255);
    glEnable(GL_TEXTURE_2D);
    // The photograph is cut into squares of 128 pixels, rounded up: a width of 1001 gives 1000 /
    // 128 + 1 = 8. A single texture is refilled for each square.
    const int nx = (obr.width() - 1) / 128 + 1, ny = (obr.height() - 1) / 128 + 1;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The step dy is negative because image rows run downwards while y in eye coordinates runs
    // upwards; row 0 thus lands at the top edge.
    const double x0 = -w, y0 = Persp.StredZ + v, dx = 2 * w / obr.width(), dy = -2 * v / obr.height();
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            QImage dil(128, 128, QImage::Format_RGB888);
            dil.fill(Qt::black);
            // At the right and bottom edges the copy reaches past the image, but QImage still
            // returns the full 128 x 128, so each of the 128 rows copied below exists. A row of
            // 384 bytes needs no padding, and the square can be uploaded as one block.
            const QImage kus = obr.copy(i * 128, j * 128, 128, 128);
            for (int r = 0; r < 128; ++r) std::copy_n(kus.constScanLine(r), 128 * 3, dil.scanLine(r));
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 128, 128, 0, GL_RGB, GL_UNSIGNED_BYTE, dil.constBits());
            const double ax = x0 + i * 128 * dx, bx = x0 + (i + 1) * 128 * dx;
            const double ay = y0 + j * 128 * dy, by = y0 + (j + 1) * 128 * dy;
            glBegin(GL_QUADS);
            glTexCoord2d(0, 0), glVertex3d(ax, ay, -20);
            glTexCoord2d(0, 1), glVertex3d(ax, by, -20);
            glTexCoord2d(1, 1), glVertex3d(bx, by, -20);
            glTexCoord2d(1, 0), glVertex3d(bx, ay, -20);
            glEnd();
        }
    glDeleteTextures(1, &tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPopAttrib();
    glPopMatrix();
}

/// The hourglass for the duration of a drawing, the cursor before put back.
class tCekaciKurzor {
public:
    tCekaciKurzor() : fPredtim(UserInteraction().BeginWaitCursor()) {}
    ~tCekaciKurzor() { UserInteraction().RestoreCursor(fPredtim); }

private:
    tCursorHandle fPredtim;
};

}  // namespace

// Keeps the pointer without taking ownership, so the provider must live until another one or null
// is installed.
void InstalujTeren3D(const iTeren3D* aTeren) { gTeren3D = aTeren ? aTeren : &kBezTerenu; }
const iTeren3D& Teren3D() { return *gTeren3D; }

tNastaveni3D& Nastaveni3D() {
    static tNastaveni3D n;
    return n;
}

bool ShadowPassActive() { return gShadowPass; }

void NastavTerenProZobrazeni(tProjekt& aProjekt, tPlatno& Kde) {
    // Reset first, so a terrain from an earlier drawing does not remain when the display is off or
    // the index is out of range.
    Kde.AktTeren = nullptr;
    const int i = aProjekt.Vykres.AktTerenIndex;
    if (aProjekt.Vykres.Teren3D && i >= 0 && i < aProjekt.Teren.Count())
        Kde.AktTeren = Teren3D().TerenSPrvky(aProjekt.Teren[i]);
}

void GL_NastavMlhu(const tMlhaObj* aMlha, int aKoef) {
    glDisable(GL_FOG);
    if (!aMlha || !aMlha->Zapnuta) return;
    glFogi(GL_FOG_MODE, GL_EXP);
    // The fog is exponential: a Hustota of 5 gives density 0.005, and at a distance of 200 a body
    // keeps e^-1, about 37 %, of its own colour.
    glFogf(GL_FOG_DENSITY, GLfloat(aMlha->Hustota) / 1000);
    const TAlphaColor c = aMlha->BarvaBgra;
    // aKoef scales the fog colour, with 256 as full strength. The shade quad of the shadows uses
    // 64, so a component of 200 becomes 200 / 255 / 4 = 0.196.
    const GLfloat barva[4] = {GLfloat((c >> 16) & 0xFF) / 255 * aKoef / 256,
                              GLfloat((c >> 8) & 0xFF) / 255 * aKoef / 256, GLfloat(c & 0xFF) / 255 * aKoef / 256, 1};
    glFogfv(GL_FOG_COLOR, barva);
    glEnable(GL_FOG);
}

/// Curves of the plan (a path's rounded end, a round pond) are flattened to one pixel of the
/// whole picture, so a window and an exported picture of the same size draw the same chords,
/// whatever the drawing target was set up for before.
void NastavPresnostKrivek3D(tPlatno& Kde, double aMetruNaPixel) {
    // Written as a negated comparison so that NaN is caught along with zero and negative sizes;
    // infinity needs its own test.
    if (!(aMetruNaPixel > 0) || !std::isfinite(aMetruNaPixel)) aMetruNaPixel = 0.01;
    // Both limits are squared distances, of one pixel and of three. At 0.05 m per pixel they are
    // 0.0025 and 0.0225.
    Kde.BezierNLQ1 = aMetruNaPixel * aMetruNaPixel;
    Kde.BezierNLQ0 = 9 * aMetruNaPixel * aMetruNaPixel;
}

// Brings OpenGL to a known state before a scene, whatever was drawn earlier. The camera must
// already be in the modelview matrix, because glLightfv transforms the sun's position by it;
// called earlier, the light would turn with the viewer.
void GL_ZakladniNastaveni(tProjekt& aProjekt, tPlatno& Kde, tSlunce& aSlunce, uint8_t aClipPlanes, int aRezim) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_COLOR_MATERIAL);
    if (aClipPlanes != 0)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glLineWidth(1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // The matrix mode is remembered because the texture matrix is reset in between, and the code
    // that follows goes on with the mode the caller had chosen.
    GLint rezim = 0;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GLenum(rezim));
    PrepocitejPolohuSlunce(aProjekt.Vykres, aProjekt.Stiny, aSlunce);
    glEnable(GL_LIGHTING);
    const GLfloat pozice[4] = {aSlunce.SluncePos.X, aSlunce.SluncePos.Y, aSlunce.SluncePos.Z, aSlunce.SluncePos.W};
    // Diffuse 0.6 and ambient 0.4 add up to 1: a face square to the sun shows its full colour, one
    // turned away keeps 40 % of it.
    const GLfloat difuzni[4] = {0.6f, 0.6f, 0.6f, 1}, okolni[4] = {0.4f, 0.4f, 0.4f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, pozice);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
    glEnable(GL_LIGHT0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glShadeModel(GL_SMOOTH);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glPolygonMode(GL_FRONT_AND_BACK, aRezim == 1 ? GL_LINE : GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    PrepareGlColourMode(Kde, 2, true);
    // aClipPlanes is a bit mask in which bit i stands for clip plane i. The axonometry passes its
    // count of planes, 0 or 1, which read as a mask also means none or plane 0.
    for (int i = 0; i < 6; ++i) {
        if (aClipPlanes & (1 << i))
            glEnable(GLenum(GL_CLIP_PLANE0 + i));
        else
            glDisable(GLenum(GL_CLIP_PLANE0 + i));
    }
}

// Multiplies the current matrix by a projection from light l onto plane p, computed as (p·l)·I −
// l·pᵀ and stored by columns as OpenGL expects. For the plane y = 0 and the light direction (1, 2,
// 0, 0), d is 2 and the point (0, 3, 0, 1) becomes (-3, 0, 0, 2), that is (-1.5, 0, 0) on the
// ground.
void GL_ShadowMatrix(const float p[4], const float l[4]) {
    const float d = p[0] * l[0] + p[1] * l[1] + p[2] * l[2] + p[3] * l[3];
    GLfloat m[16];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[c * 4 + r] = (r == c ? d : 0) - l[r] * p[c];
    glMultMatrixf(m);
}

void PREKRESLI_GL_UNI(tProjekt& aProjekt, tPlatno& Kde, tSlunce& aSlunce, const tMlhaObj* aMlha, uint8_t aClipPlanes,
                      bool aSmiPrerusit, bool& Prerusil, const tViditelnostVrstev* aViditelnost) {
    // Declared first, so it is destroyed last, after every pass has ended.
    tKonecKresleni3D konec(Kde);
    tPreruseniKresleni* preruseni = aSmiPrerusit ? Kde.Preruseni : nullptr;
    NastavTerenProZobrazeni(aProjekt, Kde);
    const bool obrysy = aProjekt.Vykres.Dratene3D;
    const tZobrazitCasti vse{tZobrazitCast::zcPovrch, tZobrazitCast::zc3D};
    // With a terrain the ground is not flat, so the shadow mask, which projects onto y = 0, is
    // left out on this whole branch. The terrain is drawn before the elements, and its provider
    // decides whether they are drawn at all.
    if (tTeren* t = Kde.AktTeren) {
        const iTeren3D& ter = Teren3D();
        ter.PripravKresleni(t);
        GL_NastavMlhu(aMlha, 256);
        {
            tVratit<tZobrazitCasti> co(Kde.Co, {tZobrazitCast::zc3D});
            if (!ter.Zobraz_GL(t, Kde, preruseni)) {
                Prerusil = true;
                return;
            }
        }
        if (!ter.ZobrazitPrvkyVykresu(t)) return;
        if (obrysy) GL_DrawElementsPass(aProjekt, Kde, true, {tZobrazitCast::zc3D}, preruseni, Prerusil, aViditelnost);
        GL_DrawElementsPass(aProjekt, Kde, false, vse, preruseni, Prerusil, aViditelnost);
        return;
    }
    GL_NastavMlhu(aMlha, 256);
    if (!aSlunce.ZobrazitStiny) {
        if (obrysy) GL_DrawElementsPass(aProjekt, Kde, true, vse, preruseni, Prerusil, aViditelnost);
        GL_DrawElementsPass(aProjekt, Kde, false, vse, preruseni, Prerusil, aViditelnost);
        return;
    }
    // Surfaces come first, then the shadows, then the bodies. The shade thus darkens just what
    // lies on the ground, and the bodies drawn later are not dimmed by it.
    const tZobrazitCasti povrch{tZobrazitCast::zcPovrch}, telesa{tZobrazitCast::zc3D};
    if (obrysy) GL_DrawElementsPass(aProjekt, Kde, true, povrch, preruseni, Prerusil, aViditelnost);
    GL_DrawElementsPass(aProjekt, Kde, false, povrch, preruseni, Prerusil, aViditelnost);
    // What each pass drew goes to the rasteriser before the next is gathered:
    // a software rasteriser's threads then fill the ground and the shadow mask
    // while the main thread walks the elements again, instead of starting on
    // all of it only when the nearest crowns are sent (the picture is the same).
    glFlush();
    if (Prerusil) return;
    GL_DrawShadows(aProjekt, Kde, aSlunce, aMlha, preruseni, Prerusil, aViditelnost);
    glFlush();
    if (Prerusil) return;
    if (obrysy) GL_DrawElementsPass(aProjekt, Kde, true, telesa, preruseni, Prerusil, aViditelnost);
    GL_DrawElementsPass(aProjekt, Kde, false, telesa, preruseni, Prerusil, aViditelnost);
}

void Prekresli_GL_Axon(tProjekt& aProjekt, tPlatno& Kde, const QRect& aGlRect, const QRect& aTotalRect,
                       double aTotalSirkaM, const QRect& aAktRect, tParAxonometrieObj& Axon, bool aSmiPrerusit,
                       bool& Prerusil, int aHloubka, const tViditelnostVrstev* aViditelnost, bool aBilePozadi) {
    tCekaciKurzor kurzor;
    NastavTerenProZobrazeni(aProjekt, Kde);
    // window coordinates count from the bottom; QRect bottom() is inclusive
    const int glSpodek = aGlRect.top() + aGlRect.height();
    const int aktSpodek = aAktRect.top() + aAktRect.height();
    // The distance is turned over to count from the bottom: on a surface 1024 high, a tile of
    // height 452 at the top starts at 1024 - 452 = 572.
    glViewport(aAktRect.left(), glSpodek - aktSpodek, aAktRect.width(), aAktRect.height());
    const double w = aTotalSirkaM * Kde.Meritko;
    const double tw = std::max(aTotalRect.width(), 1), th = std::max(aTotalRect.height(), 1);
    const double a = th / tw;
    NastavPresnostKrivek3D(Kde, w / tw);
    const double far = DepthFar(aHloubka, 500);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The edges are fractions of the whole picture measured from its middle. In a picture 3000
    // wide the tile from 1024 to 2048 runs from -0.159 to 0.183 of the width. The right edge of
    // one tile and the left edge of the next come from the same formula, so tiles join exactly.
    const double left = ((aAktRect.left() - aTotalRect.left()) / tw - 0.5) * w + Axon.StredX;
    const double right = ((aAktRect.left() + aAktRect.width() - aTotalRect.left()) / tw - 0.5) * w + Axon.StredX;
    const double bottom = (0.5 - (aktSpodek - aTotalRect.top()) / th) * w * a + Axon.StredY;
    const double top = (0.5 - (aAktRect.top() - aTotalRect.top()) / th) * w * a + Axon.StredY;
    // A parallel projection may have a negative near distance, so bodies on both sides of the
    // origin are kept.
    glOrtho(left, right, bottom, top, -far, far);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(Axon.Nadhled(), 1, 0, 0);
    glRotated(-Axon.Otoceni, 0, 1, 0);
    if (Axon.RezZapnout) {
        const double e = Axon.Nadhled();
        // StredY is measured in the tilted picture and is divided by the sine of the tilt to get a
        // length on the plan: at 30 degrees it doubles. Near zero the sine would blow the result
        // up, so the value is taken as it is.
        double sx = Axon.StredX, sy = e > 0.01 ? Axon.StredY / std::sin(e / 57.295779513) : Axon.StredY;
        const double o = Axon.Otoceni / 57.295779513;
        RotatePoint(sx, sy, o);
        double p[2][2];
        for (int i = 0; i < 2; ++i) {
            p[i][0] = Axon.Rez[size_t(i)].xx, p[i][1] = Axon.Rez[size_t(i)].yy;
            RotatePoint(p[i][0], p[i][1], o);
            p[i][0] += sx, p[i][1] += sy;
        }
        tRovinaD r;
        // Two points share a place at heights 100 and 0, which makes the plane vertical along the
        // section line. Plan y enters as -z. The plane is set after the rotations, since
        // glClipPlane uses the current modelview matrix.
        PlaneFromThreePoints(p[1][0], 100, -p[1][1], p[1][0], 0, -p[1][1], p[0][0], 0, -p[0][1], r);
        const GLdouble rov[4] = {r.aa, r.bb, r.cc, r.dd};
        glClipPlane(GL_CLIP_PLANE0, rov);
        Kde.D3_ClipPlanes[0] = {p[0][0], p[0][1], p[1][0], p[1][1]};
        Kde.D3_ClipPlanesCount = 1;
    } else {
        Kde.D3_ClipPlanesCount = 0;
    }
    // Clearing obeys the write masks, so they must be opened first; an interrupted shadow pass
    // leaves them closed.
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    TColor zeme = 0, nebe = 0;
    aProjekt.DejBarvyZemeANebe(aBilePozadi, zeme, nebe);
    Kde.Pozadi3D = zeme;
    // The viewport does not limit glClear. The scissor does, and it keeps the clearing inside this
    // part of the surface.
    glEnable(GL_SCISSOR_TEST);
    glClearDepth(1);
    glClearStencil(0);
    GL_ClearWithColour(zeme, aAktRect.left(), glSpodek - aktSpodek, aAktRect.width(), aAktRect.height());
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    MglTexturyCache().GenTextures();
    GL_ZakladniNastaveni(aProjekt, Kde, Axon.Slunce, Kde.D3_ClipPlanesCount, 0);
    if (!aBilePozadi) GL_DrawGroundCone(aProjekt, Kde, Axon.StredX, 0, -Axon.StredY, 100000);
    GL_ClipBelowGround(Kde);
    PREKRESLI_GL_UNI(aProjekt, Kde, Axon.Slunce, nullptr, Kde.D3_ClipPlanesCount, aSmiPrerusit, Prerusil, aViditelnost);
}

void Prekresli_GL_Persp(tProjekt& aProjekt, tPlatno& Kde, const QRect& aGlRect, const QRect& aTotalRect,
                        const QRect& aAktRect, tParPerspektivaObj& Persp, bool aSmiPrerusit, bool& Prerusil,
                        int aHloubka, const tViditelnostVrstev* aViditelnost, bool aBilePozadi) {
    tCekaciKurzor kurzor;
    NastavTerenProZobrazeni(aProjekt, Kde);
    const int glSpodek = aGlRect.top() + aGlRect.height();
    const int aktSpodek = aAktRect.top() + aAktRect.height();
    glViewport(aAktRect.left(), glSpodek - aktSpodek, aAktRect.width(), aAktRect.height());
    const double tw = aTotalRect.width(), th = aTotalRect.height();
    const double a = tw > 0 ? th / tw : 1;
    // The full width of the near plane at distance 0.8, as 2 * 0.8 = 1.6 times the tangent of half
    // the angle. For 60 degrees it is 0.924.
    const double t = std::tan(Persp.ZornyUhel() * M_PI / 360) * 1.6;
    const double h = Persp.Horizont() / 100;
    const double far = DepthFar(aHloubka, 1000);
    const double twd = tw > 0 ? tw : 1, thd = th > 0 ? th : 1;
    NastavPresnostKrivek3D(Kde, kSirkaPerspektivyM / twd);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The horizon's share h is counted from the top: with h = 0.3 the line of sight passes 30 %
    // below the upper edge. Each tile takes its own section of the same frustum.
    glFrustum(((aAktRect.left() - aTotalRect.left()) / twd - 0.5) * t,
              ((aAktRect.left() + aAktRect.width() - aTotalRect.left()) / twd - 0.5) * t,
              (h - (aktSpodek - aTotalRect.top()) / thd) * t * a,
              (h - (aAktRect.top() - aTotalRect.top()) / thd) * t * a, 0.8, far);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(Persp.Otoceni, 0, 1, 0);
    // The tilt goes around the x axis turned by the same angle as the view, so it raises or lowers
    // the view whatever its direction.
    double c = 1, s = 0;
    RotatePoint(c, s, Persp.Otoceni / 57.295779513);
    glRotated(Persp.SklonPohledu(), c, 0, s);
    double hx = 0, hz = -10000;
    RotatePoint(hx, hz, Persp.Otoceni / 57.295779513);
    // Projects a point 10000 ahead at eye height. This has to happen before the shift below, while
    // the eye is still the origin.
    const double horizont = ProjectToWindow(hx, 0, hz).Y;
    double e = 0;
    // With a terrain the eye can stand on it: the ground height at the viewpoint is added to
    // StredZ.
    if (Kde.AktTeren && Persp.VyskaDleTerenu) e = Teren3D().ZjistiVysku(Kde.AktTeren, Persp.StredX, Persp.StredY);
    glTranslated(-Persp.StredX, -Persp.StredZ - e, Persp.StredY);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    TColor zeme = 0, nebe = 0;
    aProjekt.DejBarvyZemeANebe(aBilePozadi, zeme, nebe);
    Kde.Pozadi3D = zeme;
    glEnable(GL_SCISSOR_TEST);
    const int b = glSpodek - aktSpodek, u = glSpodek - aAktRect.top();
    const int x0 = aAktRect.left(), sirka = aAktRect.width();
    // The horizon crosses this part, so it is cleared in two strips. With b = 100, u = 900 and a
    // horizon at 500.4, ground fills 100 to 500 and sky 500 to 900.
    if (b <= horizont && horizont <= u) {
        const int y = int(std::lround(horizont));
        GL_ClearWithColour(zeme, x0, b, sirka, y - b);
        GL_ClearWithColour(nebe, x0, y, sirka, u - y);
    } else if (Persp.SklonPohledu() > 75 || (Persp.SklonPohledu() > -75 && horizont > u)) {
        // All ground when the tilt exceeds 75 degrees, or when the horizon lies above this part.
        // Beyond 75 degrees either way the projected horizon is not consulted.
        GL_ClearWithColour(zeme, x0, b, sirka, u - b);
    } else {
        GL_ClearWithColour(nebe, x0, b, sirka, u - b);
    }
    glDisable(GL_SCISSOR_TEST);
    MglTexturyCache().GenTextures();
    GL_ZakladniNastaveni(aProjekt, Kde, Persp.Slunce, 0, Persp.Rezim);
    // The sky is drawn before the ground, so the ground disc covers the dome where they overlap.
    if (!aBilePozadi && aProjekt.Vykres.OblohaTyp == 1)
        GL_DrawSkyDome(aProjekt, Kde, Persp.Slunce, aProjekt.Vykres.OblohaNebe, Persp.StredX, Persp.StredZ + e,
                       -Persp.StredY);
    if (!aBilePozadi) {
        // Fog is switched on before the ground so that the disc fades into the distance like the
        // elements, for which it is set again later.
        GL_NastavMlhu(&Persp.MlhaObj, 256);
        GL_DrawGroundCone(aProjekt, Kde, Persp.StredX, Persp.StredZ, -Persp.StredY, 800);
    }
    GL_ClipBelowGround(Kde);
    GL_DrawBackgroundPhoto(Kde, aTotalRect, Persp);
    // the whole surface is drawn on: the crowns hidden behind the nearer ones need not be sent
    NastavPovrchZakrytychKorun(aGlRect.width(), aGlRect.height());
    PREKRESLI_GL_UNI(aProjekt, Kde, Persp.Slunce, &Persp.MlhaObj, 0, aSmiPrerusit, Prerusil, aViditelnost);
}
