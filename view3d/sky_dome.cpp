/*
 * Paints the sky as a grid of textured patches on a dome, each with its own tile of the loaded
 * picture. GL_DrawSkyDome loads the picture into the object shared through Obloha(), moves and
 * turns the model view, then calls tSkyDome::Draw. Draw projects each patch, skips those outside
 * the view and has mglPriprav upload a tile just before its patch is drawn, so one texture serves
 * them all. The camera's matrices and viewport must already be set. The dome ignores depth, so it
 * has to be drawn before the scene that should cover it.
 */
#include "view3d/sky_dome.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>

#include "canvas/image_files.h"
#include "canvas/texture_catalogue.h"
#include "canvas/texture_generation.h"
#include "document/project.h"
#include "document/project_sun.h"

namespace {

/// Azimuths of the sun in the pictures, in 1/10000 of a turn.
constexpr std::array<int16_t, tObloha::PocetSnimkuOblohy> kSlunceVObloze = {
    3795, 6767, 9600, 9661, 4619, 7698, 1790, 3121, 2340, 7776, 55,   8789, 8925, 9902, 280,
    524,  1198, 3299, 5053, 4583, 3330, 5284, 3564, 5226, 2216, 3299, 8032, 1151, 2398, 3565};

/// Attributes and matrices put back at the end of the dome, also on failure.
class tStavOblohy {
public:
    // The groups cover what Draw changes: enable flags, texture binding, depth mask, polygon mode
    // and colour. The model view matrix is not among them; GL_DrawSkyDome pushes and pops it.
    tStavOblohy() {
        glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    }
    ~tStavOblohy() { glPopAttrib(); }
    // A copy would pop the attribute stack a second time.
    tStavOblohy(const tStavOblohy&) = delete;
    tStavOblohy& operator=(const tStavOblohy&) = delete;
};

}  // namespace

QString tObloha::DejJmenoSouboru(int n) { return QStringLiteral("Nebe%1.jpg").arg(n + 1, 2, 10, QLatin1Char('0')); }

// Picture 0 has 3795, which is 0.3795 of a turn: 2.384 radians or 136.62 degrees.
double tObloha::DejPoziciSlunceX(int n) {
    if (n < 0 || n >= PocetSnimkuOblohy) return 0;
    return kSlunceVObloze[size_t(n)] * 2 * M_PI / 10000;
}

void tObloha::Load(const QString& aName, int aNeedX, int aNeedY) {
    const QString plne = (NastaveniTextur().SlozkaTextur + aName).toUpper();
    // The upper-case path is the key, so a name differing only in case counts as the same picture.
    // A failed load leaves no bitmap, so IsPrepared() sends the next call to the disk again.
    if (plne == fAktFile && IsPrepared()) {
        if (aNeedX != 0 && fBitmap.width() >= aNeedX && fBitmap.height() >= aNeedY) return;
        // The bitmap already has the file's full size, so loading again could not give more
        // pixels. This is also the test that answers a request with aNeedX 0.
        if (fBitmap.width() == OrigX && fBitmap.height() == OrigY) return;
    }
    Clear();
    // the folder's own spelling of the name: the upper-case form is only the key
    tNactenyObrazek o =
        LoadJpegFileScaled(NastaveniTextur().SlozkaTextur + aName, aNeedX ? aNeedX : 32768, aNeedY ? aNeedY : 32768);
    fAktFile = plne;
    if (o.Bitmap.isNull()) return;
    // Three bytes per pixel is what the pointer arithmetic and the GL_RGB upload in mglPriprav
    // count on.
    fBitmap = o.Bitmap.convertToFormat(QImage::Format_RGB888);
    OrigX = o.OriginalWidth, OrigY = o.OriginalHeight;
}

void tObloha::mglPriprav(int AktX, int AktY, int TotalX, int TotalY) const {
    if (!IsPrepared() || TotalX <= 0 || TotalY <= 0) return;
    if (fBitmap.width() % TotalX != 0 || fBitmap.height() % TotalY != 0) return;
    // A 2048 x 1024 picture divided 16 x 8 gives tiles of 128 x 128 pixels. AktX and AktY must lie
    // below TotalX and TotalY; they are not checked here.
    const int w = fBitmap.width() / TotalX, h = fBitmap.height() / TotalY;
    // OpenGL reads rows upwards: start at the tile's bottom row and step back a row each time
    QImage dil(w, h, QImage::Format_RGB888);
    for (int r = 0; r < h; ++r) {
        // For AktY = 1 and h = 128, r = 0 reads picture row 255 and r = 127 reads row 128.
        const uchar* z = fBitmap.constScanLine(AktY * h + (h - 1 - r)) + size_t(AktX) * w * 3;
        std::copy_n(z, size_t(w) * 3, dil.scanLine(r));
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, OkamzitaTextura());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, dil.constBits());
    // Pixel store settings are not part of the attributes tStavOblohy saves, so OpenGL's default
    // of 4 is set by hand.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void tObloha::Clear() {
    fBitmap = QImage();
    fAktFile.clear();
    OrigX = OrigY = 0;
}

tObloha& Obloha() {
    static tObloha o;
    return o;
}

void tSkyDome::Draw(tPlatno&, double aSirka, double aVyska, const tObloha* aObloha) {
    const tObloha& obl = Obloha();
    if (obl.Bitmap().width() <= 0) return;
    int dlazdice = 128;
    // Finds the largest power of two up to 128 that divides both sides, which mglPriprav requires.
    // A 2048 x 1024 picture keeps 128 and gets 16 x 8 patches; 1000 x 500 falls to 4 and gets 250
    // x 125, each visible one with its own upload. The search ends at 1 at the latest.
    while (dlazdice > 1 && (obl.Bitmap().width() % dlazdice != 0 || obl.Bitmap().height() % dlazdice != 0))
        dlazdice /= 2;
    const int C = obl.Bitmap().width() / dlazdice, R = obl.Bitmap().height() / dlazdice;
    GLdouble model[16], proj[16];
    GLint viewport[4];
    // Read after the caller's translation and rotation, so the visibility test below sees the
    // patches where OpenGL will draw them.
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, viewport);
    tStavOblohy stav;
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_FOG);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The dome leaves no depth behind, so objects drawn later cover it even if they lie farther
    // away than its radius.
    glDepthMask(GL_FALSE);
    glColor3ub(255, 255, 255);
    if (obl.IsPrepared()) {
        glBindTexture(GL_TEXTURE_2D, OkamzitaTextura());  // the tiles are loaded into it one by one
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // Only level 0 is uploaded; OpenGL's default minifying filter expects mipmaps and would
        // leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    } else {
        EnableTexturing(false);
    }
    auto kod = [](double v, double min, double max) { return v < min ? -1 : (v > max ? 1 : 0); };
    for (int j = 0; j < R; ++j) {
        // The angle runs from the zenith (j = 0) to the horizon (j = R), as the picture's rows run
        // from top to bottom. At j = 0 the upper radius is 0, so those patches shrink to
        // triangles.
        const double a0 = double(j) / R * M_PI / 2, a1 = double(j + 1) / R * M_PI / 2;
        const double y0 = aVyska * std::cos(a0), r0 = aSirka * std::sin(a0);
        const double y1 = aVyska * std::cos(a1), r1 = aSirka * std::sin(a1);
        for (int i = 0; i < C; ++i) {
            // The picture's left edge lies towards -z, its first quarter towards +x and its middle
            // towards +z; the right edge closes the circle at -z.
            const double b0 = M_PI - double(i) / C * 2 * M_PI, b1 = M_PI - double(i + 1) / C * 2 * M_PI;
            const std::array<std::array<double, 3>, 4> v = {{{r1 * std::sin(b0), y1, r1 * std::cos(b0)},
                                                             {r0 * std::sin(b0), y0, r0 * std::cos(b0)},
                                                             {r0 * std::sin(b1), y0, r0 * std::cos(b1)},
                                                             {r1 * std::sin(b1), y1, r1 * std::cos(b1)}}};
            int za = 0, vlevo = 0, vpravo = 0, dole = 0, nahore = 0;
            for (const auto& p : v) {
                GLdouble wx, wy, wz;
                gluProject(p[0], p[1], p[2], model, proj, viewport, &wx, &wy, &wz);
                const int h = kod(wx, viewport[0], viewport[0] + viewport[2]);
                const int s = kod(wy, viewport[1], viewport[1] + viewport[3]);
                za += wz < 0 || wz > 1;  // beyond the near plane when behind the eye
                vlevo += h == -1, vpravo += h == 1, dole += s == -1, nahore += s == 1;
            }
            // All four corners must be off the same side. A patch with corners off different sides
            // may still cross the view, so it is drawn.
            if (za == 4 || vlevo == 4 || vpravo == 4 || dole == 4 || nahore == 4) continue;
            // Uploaded after the test to spare hidden tiles, and before glBegin because OpenGL
            // does not allow a texture upload between glBegin and glEnd.
            if (aObloha) aObloha->mglPriprav(i, j, C, R);
            glBegin(GL_TRIANGLE_FAN);
            glTexCoord2d(0, 0), glVertex3dv(v[0].data());
            glTexCoord2d(0, 1), glVertex3dv(v[1].data());
            glTexCoord2d(1, 1), glVertex3dv(v[2].data());
            glTexCoord2d(1, 0), glVertex3dv(v[3].data());
            glEnd();
        }
    }
}

void GL_DrawSkyDome(tProjekt& aProjekt, tPlatno& Kde, const tSlunce& aSlunce, int n, double x, double y, double z) {
    tObloha& obl = Obloha();
    obl.Load(tObloha::DejJmenoSouboru(n), 0, 0);
    if (!obl.IsPrepared()) return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(x, y, z);
    // In degrees: picture 0 with Sever 0 gives 136.62 + 180 = 316.62. The sun's own angle, kept in
    // radians, is added only while ZobrazitStiny is set.
    double d = tObloha::DejPoziciSlunceX(n) * 180 / M_PI - aProjekt.Vykres.Sever + 180;
    if (aSlunce.ZobrazitStiny) d += aSlunce.HorUhel * 180 / M_PI;
    glRotated(d, 0, 1, 0);
    // Equal radius and height make a half sphere of 800 units, so the projection's far plane has
    // to lie beyond that.
    tSkyDome::Draw(Kde, 800, 800, &obl);
    glPopMatrix();
}
