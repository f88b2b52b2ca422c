#include "canvas/gl_drawing_routines.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_transform_snapshot.h"
#include "canvas/point_buffers.h"
#include "canvas/tessellation.h"
#include "canvas/texture_generation.h"
#include "core/palette.h"

namespace {

/// While it lives the polygon state is saved; a two-sided face switches
/// culling off.
class tStavPolygonu {
public:
    explicit tStavPolygonu(bool aOboustranna) {
        glPushAttrib(GL_POLYGON_BIT);
        if (aOboustranna) glDisable(GL_CULL_FACE);
    }
    ~tStavPolygonu() { glPopAttrib(); }
    tStavPolygonu(const tStavPolygonu&) = delete;
    tStavPolygonu& operator=(const tStavPolygonu&) = delete;
};

/// While it lives the modelview matrix is current and saved; the caller's
/// matrix mode comes back after.
class tModelovaMatice {
public:
    tModelovaMatice() {
        glGetIntegerv(GL_MATRIX_MODE, &fRezim);
        if (fRezim != GL_MODELVIEW) glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
    ~tModelovaMatice() {
        glMatrixMode(GL_MODELVIEW);  // what ran meanwhile may have switched
        glPopMatrix();
        if (fRezim != GL_MODELVIEW) glMatrixMode(GLenum(fRezim));
    }
    tModelovaMatice(const tModelovaMatice&) = delete;
    tModelovaMatice& operator=(const tModelovaMatice&) = delete;

private:
    GLint fRezim = GL_MODELVIEW;
};

void Vrchol(const TVector3f& v) { glVertex3f(v.X, v.Y, v.Z); }
void Vrchol(const TVector3d& v) { glVertex3d(v.X, v.Y, v.Z); }
void Normala(const TVector3f& n) { glNormal3f(n.X, n.Y, n.Z); }

/// One quad with the normal of its first three vertices.
void Ctyruhelnik(const TVector3f& a, const TVector3f& b, const TVector3f& c, const TVector3f& d) {
    glBegin(GL_QUADS);
    Normala(TriangleNormal(a, b, c));
    Vrchol(a);
    Vrchol(b);
    Vrchol(c);
    Vrchol(d);
    glEnd();
}

/// The palette colour through the colour modes; a negative or unknown index
/// leaves the current colour.
void BarvaPalety(const tPlatno& Kde, int32_t aIndex) {
    if (aIndex >= 0 && aIndex < int32_t(Paleta.size())) SetGlColour(Kde, Paleta[size_t(aIndex)]);
}

/// A packed RGB colour through the colour modes; negative leaves the current one.
void BarvaRgb(const tPlatno& Kde, int32_t aBarva) {
    if (aBarva >= 0) SetGlColour(Kde, TColor(aBarva));
}

/// The plan point turned about the plan origin by uhel radians (counter-clockwise).
tBod Otoc(const tBod& b, double s, double c) { return {b.xx * c - b.yy * s, b.xx * s + b.yy * c}; }

void OtocRohy(tBod (&r)[4], double uhel) {
    if (uhel == 0) return;
    const double s = std::sin(uhel), c = std::cos(uhel);
    for (tBod& b : r) b = Otoc(b, s, c);
}

/// The plan point at height h in OpenGL axes relative to the plan point o.
TVector3f Mistne(const tBod& b, const tBod& o, double h) {
    return {float(b.xx - o.xx), float(h), float(-(b.yy - o.yy))};
}

TVector3f Zvednuty(const TVector3f& v, double h) { return {v.X, float(v.Y + h), v.Z}; }

/// The plan direction from a to b of two OpenGL points.
void PlanSmer(const TVector3f& a, const TVector3f& b, double& dx, double& dy) {
    dx = double(b.X) - a.X;
    dy = -(double(b.Z) - a.Z);
}

/// Wall texture generation along the plan direction from a to b, scale 1.
void TexturaSteny(const TVector3f& a, const TVector3f& b) {
    double dx, dy;
    PlanSmer(a, b, dx, dy);
    TexGenWall(dx, dy, 1, 0);
}

/// The faces of a box or a wall all lie unturned: their one texture matrix
/// is set once. Each face gives its vertices the coordinates the object-linear
/// generation would give them from its own planes, with the generation off
/// while the block is drawn: a change of the planes between faces would make
/// the driver send every face as a draw of its own, which is what a frame of
/// many boxes spends its time on. Where the generation is off already, the
/// faces draw as they would with it: without coordinates of their own.
class tTexturaBloku {
public:
    explicit tTexturaBloku(bool aTextury)
        : fTextury(aTextury), fVlastni(aTextury && glIsEnabled(GL_TEXTURE_GEN_S) && glIsEnabled(GL_TEXTURE_GEN_T)) {
        if (aTextury) TextureMatrixRotate(GlTextureRotation, 0, 0, 1, true);
        if (!fVlastni) return;
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    }
    ~tTexturaBloku() {
        if (!fVlastni) return;
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
    }
    tTexturaBloku(const tTexturaBloku&) = delete;
    tTexturaBloku& operator=(const tTexturaBloku&) = delete;

    /// The planes of a wall face (t vertical) or a ground face along the plan
    /// direction from a to b, scale 1.
    void Stena(const TVector3f& a, const TVector3f& b) { Smer(a, b, false); }
    void Zeme(const TVector3f& a, const TVector3f& b) { Smer(a, b, true); }

    /// One quad with the normal of its first three vertices and, with the
    /// planes given, their texture coordinates.
    void Ctyruhelnik(const TVector3f& a, const TVector3f& b, const TVector3f& c, const TVector3f& d) const {
        if (!fVlastni) return ::Ctyruhelnik(a, b, c, d);
        glBegin(GL_QUADS);
        Normala(TriangleNormal(a, b, c));
        for (const TVector3f* v : {&a, &b, &c, &d}) {
            glTexCoord2d(Souradnice(fRoviny[0], *v), Souradnice(fRoviny[1], *v));
            Vrchol(*v);
        }
        glEnd();
    }

private:
    static double Souradnice(const std::array<double, 4>& r, const TVector3f& v) {
        return r[0] * v.X + r[1] * v.Y + r[2] * v.Z + r[3];
    }
    void Smer(const TVector3f& a, const TVector3f& b, bool aZeme) {
        if (!fTextury) return;
        double dx, dy;
        PlanSmer(a, b, dx, dy);
        if (!fVlastni) return aZeme ? TexGenGroundPlanes(dx, dy, 1) : TexGenWallPlanes(dx, dy, 1);
        fRoviny = aZeme ? GroundTexturePlanes(dx, dy, 1) : WallTexturePlanes(dx, dy, 1);
    }

    bool fTextury, fVlastni;
    tRovinyTextury fRoviny{};
};

/// Ground texture generation along the plan direction from a to b, scale 1,
/// turned by r degrees.
void TexturaZeme(const TVector3f& a, const TVector3f& b, double r) {
    double dx, dy;
    PlanSmer(a, b, dx, dy);
    TexGenGround(dx, dy, 1, r);
}

const iSluzbyKresleni3D* gSluzby = nullptr;

/// The lowest height of the active terrain, 0 without one.
double ZakladTerenu(const tPlatno& Kde) { return gSluzby ? gSluzby->ZakladTerenu(Kde) : 0; }

}  // namespace

void InstalujSluzbyKresleni3D(const iSluzbyKresleni3D* aSluzby) { gSluzby = aSluzby; }

TVector3f TriangleNormal(const TVector3f& a, const TVector3f& b, const TVector3f& c) {
    return Vector3fNormalized(Vector3fCross(Vector3fSubtract(a, b), Vector3fSubtract(b, c)));
}

TVector3f TriangleNormalD(const TVector3d& a, const TVector3d& b, const TVector3d& c) {
    const double ux = a.X - b.X, uy = a.Y - b.Y, uz = a.Z - b.Z;
    const double vx = b.X - c.X, vy = b.Y - c.Y, vz = b.Z - c.Z;
    const double x = uy * vz - uz * vy, y = uz * vx - ux * vz, z = ux * vy - uy * vx;
    const double d = std::sqrt(x * x + y * y + z * z);
    if (d == 0) return {};
    return {float(x / d), float(y / d), float(z / d)};
}

TVector3d RaisedVector3d(const TVector3d& p, double h) { return {p.X, p.Y + h, p.Z}; }

TVector3d ProjectToWindow(double x, double y, double z) {
    TVector3d okno;
    tOpenglTransformace().Transformuj(TVector3d{x, y, z}, okno);
    return okno;
}

bool ClipMatrixOfView(std::array<double, 16>& c) {
    GLint seznam = 0;
    glGetIntegerv(GL_LIST_INDEX, &seznam);
    if (seznam != 0) return false;
    GLdouble m[16], p[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    // clip = P * M (column-major)
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += p[k * 4 + i] * m[j * 4 + k];
            c[size_t(j * 4 + i)] = s;
        }
    return true;
}

bool BoxOutsideClip(const std::array<double, 16>& c, double x0, double y0, double z0, double x1, double y1, double z1) {
    // the bits of the six sides (x < -w, x > w, y ..., z ...) every corner is outside of
    unsigned vsechny = 0x3F;
    for (int r = 0; r < 8 && vsechny; ++r) {
        const double x = r & 1 ? x1 : x0, y = r & 2 ? y1 : y0, z = r & 4 ? z1 : z0;
        double v[4];
        for (size_t i = 0; i < 4; ++i) v[i] = c[i] * x + c[4 + i] * y + c[8 + i] * z + c[12 + i];
        unsigned mimo = 0;
        for (int i = 0; i < 3; ++i) {
            if (v[i] < -v[3]) mimo |= 1u << (2 * i);
            if (v[i] > v[3]) mimo |= 2u << (2 * i);
        }
        vsechny &= mimo;
    }
    return vsechny != 0;
}

bool BoxOutsideView(double x0, double y0, double z0, double x1, double y1, double z1) {
    std::array<double, 16> c;
    return ClipMatrixOfView(c) && BoxOutsideClip(c, x0, y0, z0, x1, y1, z1);
}

double SunElevationOfView(const tPlatno& Kde) { return gSluzby ? gSluzby->VyskaSlunce(Kde) : -1; }

void RotateToViewDirection(const tPlatno& Kde) {
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_MODELVIEW);
    glRotated(gSluzby ? gSluzby->UhelKeSlunci(Kde) : 0, 0, 1, 0);
    glMatrixMode(GLenum(rezim));
}

// ---------------------------------------------------------------------------
// Faces

void DrawFace3f(const tPlatno& Kde, int32_t n, const TVector3f* v, bool jednostranna) {
    if (n < 3 || !v) return;
    const tStavPolygonu stav(!jednostranna);
    const TVector3f normala = TriangleNormal(v[2], v[1], v[0]);
    if (Kde.Dratene3D_obrysy) {
        DrawFaceOutline(Kde, n, v, normala);
        return;
    }
    glBegin(GL_TRIANGLE_FAN);
    Normala(normala);
    for (int32_t i = n - 1; i >= 0; --i) Vrchol(v[i]);
    glEnd();
}

void DrawFace3fArray(const tPlatno& Kde, std::span<const TVector3f> v, bool jednostranna) {
    const std::vector<TVector3f> kopie(v.begin(), v.end());
    DrawFace3f(Kde, int32_t(kopie.size()), kopie.data(), jednostranna);
}

void DrawFan3f(const tPlatno& Kde, const TVector3f& stred, int32_t n, const TVector3f* v, bool jednostranna) {
    if (n < 2 || !v) return;
    const tStavPolygonu stav(!jednostranna);
    const TVector3f normala = TriangleNormal(stred, v[1], v[0]);
    if (Kde.Dratene3D_obrysy) {
        DrawFaceOutline(Kde, n, v, normala);
        return;
    }
    glBegin(GL_TRIANGLE_FAN);
    Normala(normala);
    Vrchol(stred);
    for (int32_t i = n - 1; i >= 0; --i) Vrchol(v[i]);
    Vrchol(v[n - 1]);
    glEnd();
}

void DrawFace3d(const tPlatno& Kde, int32_t n, const TVector3d* v, const TVector3f* normala, bool jednostranna) {
    if (n < 3 || !v) return;
    const tStavPolygonu stav(!jednostranna);
    Normala(normala ? *normala : TriangleNormalD(v[2], v[1], v[0]));
    if (!Kde.Dratene3D_obrysy) {
        glBegin(GL_TRIANGLE_FAN);
        for (int32_t i = n - 1; i >= 0; --i) Vrchol(v[i]);
        glEnd();
        return;
    }
    // Separate triangles from the last point whose edge flags keep only the
    // face's own edges: the diagonals inside it are not drawn.
    const auto vlajka = qScopeGuard([] { glEdgeFlag(GL_TRUE); });
    glBegin(GL_TRIANGLES);
    for (int32_t k = n - 2; k >= 1; --k) {
        glEdgeFlag(k == n - 2 ? GL_TRUE : GL_FALSE);
        Vrchol(v[n - 1]);
        glEdgeFlag(GL_TRUE);
        Vrchol(v[k]);
        glEdgeFlag(k == 1 ? GL_TRUE : GL_FALSE);
        Vrchol(v[k - 1]);
    }
    glEnd();
}

void DrawFace3dPtrs(const tPlatno& Kde, std::span<const TVector3d* const> p, const TVector3f* normala,
                    bool jednostranna) {
    const auto n = int32_t(p.size());
    if (n < 3 || Kde.Dratene3D_obrysy) return;
    const tStavPolygonu stav(!jednostranna);
    Normala(normala ? *normala : TriangleNormalD(*p[2], *p[1], *p[0]));
    glBegin(GL_TRIANGLE_FAN);
    for (int32_t i = n - 1; i >= 0; --i) Vrchol(*p[i]);
    glEnd();
}

void DrawFaceOutline(const tPlatno& Kde, int32_t n, const TVector3f* v, const TVector3f& normala) {
    if (n < 3 || !v) return;
    // through the tessellator, so a concave face comes out right; in the
    // wire-outline mode its edge flags leave only the outline
    tmglDynAxyz_D obrys;
    for (int32_t i = 0; i < n; ++i) obrys.PridejBod_Single(v[i]);
    DrawTessPolygon(Kde, obrys, normala, nullptr, 0, false, nullptr, nullptr, nullptr);
}

void DrawPolyline3d(const tPlatno& Kde, const tmglDynAxyz_D& body, bool uzavrena) {
    Q_UNUSED(Kde);
    glBegin(uzavrena ? GL_LINE_LOOP : GL_LINE_STRIP);
    const TVector3d* p = body.Body();
    for (int32_t i = 0; i < body.PocetBodu(); ++i) Vrchol(p[i]);
    glEnd();
}

// ---------------------------------------------------------------------------
// Solids

void DrawCylinder(const tPlatno& Kde, double r1, double r2, double vyska, bool otevreny, bool textura, int32_t dilu,
                  int32_t pater) {
    const tStavPolygonu stav(!Kde.Dratene3D_obrysy && otevreny && r2 > 0);  // the inside of an open tube shows
    const std::unique_ptr<GLUquadric, decltype(&gluDeleteQuadric)> q(gluNewQuadric(), gluDeleteQuadric);
    if (!q) return;
    gluQuadricDrawStyle(q.get(), GLU_FILL);
    gluQuadricNormals(q.get(), GLU_SMOOTH);
    const bool koule = r2 < 0;
    if (textura) {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        gluQuadricTexture(q.get(), GL_TRUE);
        TextureMatrixCylinder(2 * std::max(r1, r2), koule ? 2 * r1 : vyska, 1, 0);
    }
    const tModelovaMatice matice;
    if (koule) {
        glTranslated(0, r1, 0);
        glRotated(-90, 1, 0, 0);
        gluSphere(q.get(), r1, dilu, dilu / 2);
        return;
    }
    glRotated(-90, 1, 0, 0);  // the quadric's axis becomes +Y
    gluCylinder(q.get(), r1, r2, vyska, dilu, pater);
    if (otevreny) return;
    if (r2 > 0) {
        glPushMatrix();
        glTranslated(0, 0, vyska);
        if (textura) TextureMatrixDisk(2 * r2, 1, 0);
        gluDisk(q.get(), 0, r2, 20, 1);
        glPopMatrix();
    }
    if (r1 > 0) {
        glPushMatrix();
        glRotated(180, 0, 1, 0);  // facing down
        if (textura) TextureMatrixDisk(2 * r1, 1, 0);
        gluDisk(q.get(), 0, r1, 20, 1);
        glPopMatrix();
    }
}

void DrawCylinderStack(const tPlatno& Kde, int32_t n, const tKuzel3D* tabulka, bool textura) {
    if (!tabulka) return;
    for (int32_t i = 0; i < n; ++i) {
        const tKuzel3D& k = tabulka[i];
        const tModelovaMatice matice;
        // the colour is read and set back itself: the attribute stack of the
        // software renderer loses a colour set between two begin-end pairs
        GLfloat puvodni[4];
        glGetFloatv(GL_CURRENT_COLOR, puvodni);
        const auto barva = qScopeGuard([&puvodni] { glColor4fv(puvodni); });
        glTranslated(0, k.NadZemi, 0);
        if (!Kde.Dratene3D_obrysy) BarvaPalety(Kde, k.Barva);
        DrawCylinder(Kde, k.rDolni, k.rHorni, k.Vyska, false, textura, 20, 1);
    }
}

void DrawPrism(const tPlatno& Kde, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, bool vlastniZaklad, double zaklad, double vyska1, double vyska2, double uhel,
               int32_t barvaHorni, int32_t barvaBocni, int32_t barvaDolni, int32_t maska, bool textury,
               double otoceniTextury, bool oboustranna) {
    const double z = vlastniZaklad ? zaklad : ZakladTerenu(Kde);
    if (maska == 0) maska = 63;
    tBod r[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    OtocRohy(r, uhel);
    const tBod o{0, 0};
    TVector3f V[9];  // V[1] to V[8]
    for (int i = 0; i < 4; ++i) {
        V[1 + i] = Mistne(r[i], o, z);
        V[5 + i] = Mistne(r[i], o, i == 0 || i == 3 ? vyska1 : vyska2);
    }
    const bool dratene = Kde.Dratene3D_obrysy;
    const bool tex = textury && !dratene;
    const tStavPolygonu stav(oboustranna);
    if (maska & kHranolVrch) {
        if (!dratene) BarvaPalety(Kde, barvaHorni);
        if (tex) TexturaZeme(V[1], V[2], otoceniTextury);
        Ctyruhelnik(V[8], V[7], V[6], V[5]);
    }
    if (maska & kHranolSpodek) {
        if (!dratene) BarvaPalety(Kde, barvaDolni);
        if (tex) TexturaZeme(V[1], V[2], otoceniTextury);
        Ctyruhelnik(V[1], V[2], V[3], V[4]);
    }
    struct tStrana {
        int32_t bit, a, b, c, d;
    };
    static constexpr tStrana strany[] = {{kHranolStrana12, 5, 6, 2, 1},
                                         {kHranolStrana23, 6, 7, 3, 2},
                                         {kHranolStrana34, 7, 8, 4, 3},
                                         {kHranolStrana41, 8, 5, 1, 4}};
    bool barvaBokuNastavena = false;
    for (const tStrana& s : strany) {
        if (!(maska & s.bit)) continue;
        if (!dratene && !barvaBokuNastavena) BarvaPalety(Kde, barvaBocni);
        barvaBokuNastavena = true;
        if (tex) TexturaSteny(V[s.d], V[s.c]);  // along the side, from its first corner
        Ctyruhelnik(V[s.a], V[s.b], V[s.c], V[s.d]);
    }
}

void DrawBeam(const tPlatno& Kde, double x1, double y1, double x2, double y2, double zaklad, double tloustka,
              double sirka, int32_t barvaHorni, int32_t barvaBocni, int32_t barvaDolni, int32_t maska, bool textury,
              bool oboustranna) {
    const double dx = x2 - x1, dy = y2 - y1, d = std::hypot(dx, dy);
    // half the width to the right of the direction of travel
    const double px = d > 0 ? dy / d * sirka / 2 : 0, py = d > 0 ? -dx / d * sirka / 2 : 0;
    const double vrch = zaklad + tloustka;
    DrawPrism(Kde, x1 + px, y1 + py, x1 - px, y1 - py, x2 - px, y2 - py, x2 + px, y2 + py, true, zaklad, vrch, vrch, 0,
              barvaHorni, barvaBocni, barvaDolni, maska, textury, 0, oboustranna);
}

void DrawBox3D(const tPlatno& Kde, const tBod& b1, const tBod& b2, const tBod& b3, const tBod& b4, double uhel,
               double vyska1, double vyska2, double tloustka1, double tloustka2, bool stranaAB, bool stranaCD,
               bool stranaAD, bool stranaBC, bool vrch, bool spodek, bool textury) {
    tBod r[4] = {b1, b2, b3, b4};
    OtocRohy(r, uhel);
    const tBod& o = r[3];
    const TVector3f A = Mistne(r[3], o, vyska1), B = Mistne(r[2], o, vyska2), C = Mistne(r[1], o, vyska2),
                    D = Mistne(r[0], o, vyska1);
    const TVector3f Ah = Zvednuty(A, tloustka1), Dh = Zvednuty(D, tloustka1), Bh = Zvednuty(B, tloustka2),
                    Ch = Zvednuty(C, tloustka2);
    const bool tex = textury && !Kde.Dratene3D_obrysy;
    tTexturaBloku t(tex && (stranaAD || stranaBC || vrch || spodek || stranaAB || stranaCD));
    const tModelovaMatice matice;
    glTranslated(o.xx, 0, -o.yy);
    if (stranaAD) {
        t.Stena(A, D);
        t.Ctyruhelnik(A, Ah, Dh, D);
    }
    if (stranaBC) {
        t.Stena(B, C);
        t.Ctyruhelnik(B, C, Ch, Bh);
    }
    if (vrch) {
        t.Zeme(Ah, Bh);
        t.Ctyruhelnik(Ah, Bh, Ch, Dh);
    }
    if (spodek) {
        t.Zeme(D, C);
        t.Ctyruhelnik(D, C, B, A);
    }
    if (stranaAB) {
        t.Stena(A, B);
        t.Ctyruhelnik(A, B, Bh, Ah);
    }
    if (stranaCD) {
        t.Stena(C, D);
        t.Ctyruhelnik(C, D, Dh, Ch);
    }
}

tGeometrieZdi WallBlockGeometry(const tPlatno& Kde, const tBod& b1, const tBod& b2, const tBod& b3, const tBod& b4,
                                double uhel, double vyskaNominalni, double vyskaHorni1, double vyskaHorni2,
                                double zuzeni1, double zuzeni2, double sirka, bool delsiStrany, bool cela) {
    tGeometrieZdi g;
    tBod r[4] = {b1, b2, b3, b4};
    OtocRohy(r, uhel);
    g.Pocatek = r[3];
    if (zuzeni1 + zuzeni2 > sirka && (delsiStrany || cela)) {
        const double k = sirka / (zuzeni1 + zuzeni2) * 0.99;
        zuzeni1 *= k;
        zuzeni2 *= k;
    }
    g.Zuzeni1 = zuzeni1;
    g.Zuzeni2 = zuzeni2;
    for (int i = 0; i < 4; ++i) g.B[i] = Mistne(r[i], g.Pocatek, 0);
    const double u1 = sirka > 0 ? zuzeni1 / sirka : 0, u2 = sirka > 0 ? (sirka - zuzeni2) / sirka : 1;
    auto naHrane = [](const TVector3f& z, const TVector3f& k, double u, double h) {
        return TVector3f{float(z.X + (k.X - z.X) * u), float(h), float(z.Z + (k.Z - z.Z) * u)};
    };
    // the end edges B4 -> B1 and B3 -> B2 carry the top's edges
    g.T[3] = naHrane(g.B[3], g.B[0], u1, vyskaHorni1);
    g.T[0] = naHrane(g.B[3], g.B[0], u2, vyskaHorni1);
    g.T[2] = naHrane(g.B[2], g.B[1], u1, vyskaHorni2);
    g.T[1] = naHrane(g.B[2], g.B[1], u2, vyskaHorni2);
    if (vyskaNominalni != 0) {
        const double zaklad = ZakladTerenu(Kde);
        for (int i = 0; i < 4; ++i) {
            const TVector3f& t = g.T[i];
            const double u = (t.Y - zaklad) / vyskaNominalni;
            g.B[i] = {float(t.X + (g.B[i].X - t.X) * u), float(zaklad), float(t.Z + (g.B[i].Z - t.Z) * u)};
        }
    }
    return g;
}

void DrawWallBlock(const tPlatno& Kde, const tBod& b1, const tBod& b2, const tBod& b3, const tBod& b4, double uhel,
                   double vyskaNominalni, double vyskaHorni1, double vyskaHorni2, double zuzeni1, double zuzeni2,
                   double sirka, bool delsiStrana1, bool delsiStrana2, bool cel1, bool cel2, bool vrch,
                   int32_t barvaVrchu, int32_t barvaStran, int32_t barvaCel, bool textury) {
    const tGeometrieZdi g = WallBlockGeometry(Kde, b1, b2, b3, b4, uhel, vyskaNominalni, vyskaHorni1, vyskaHorni2,
                                              zuzeni1, zuzeni2, sirka, delsiStrana1 && delsiStrana2, cel1 || cel2);
    const TVector3f &B1 = g.B[0], &B2 = g.B[1], &B3 = g.B[2], &B4 = g.B[3];
    const TVector3f &T1 = g.T[0], &T2 = g.T[1], &T3 = g.T[2], &T4 = g.T[3];
    const bool dratene = Kde.Dratene3D_obrysy, tex = textury && !dratene;
    tTexturaBloku t(tex && (cel1 || cel2 || vrch || delsiStrana1 || delsiStrana2));
    const tModelovaMatice matice;
    glTranslated(g.Pocatek.xx, 0, -g.Pocatek.yy);
    /// One face; a wall's texture runs along its bottom edge from u to v.
    auto stena = [&](bool aKreslit, int32_t aBarva, bool aZeme, const TVector3f& u, const TVector3f& v,
                     const TVector3f& a, const TVector3f& b, const TVector3f& c, const TVector3f& d) {
        if (!aKreslit) return;
        if (!dratene) BarvaRgb(Kde, aBarva);
        if (aZeme)
            t.Zeme(u, v);
        else
            t.Stena(u, v);
        t.Ctyruhelnik(a, b, c, d);
    };
    stena(cel1, barvaCel, false, B4, B1, B4, T4, T1, B1);
    stena(cel2, barvaCel, false, B3, B2, B3, B2, T2, T3);
    stena(vrch, barvaVrchu, true, T4, T3, T4, T3, T2, T1);
    stena(delsiStrana1, barvaStran, false, B4, B3, B4, B3, T3, T4);
    stena(delsiStrana2, barvaStran, false, B2, B1, B2, B1, T1, T2);
}
