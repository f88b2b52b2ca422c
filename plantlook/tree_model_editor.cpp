/*
 * Holds the working parts behind the tree-model editor: slider conversions, stored definitions, a
 * background computation and the preview. A sample tree is started with Spust, watched through
 * atomic flags, and handed over by Vyzvedni, which joins the worker before touching its result.
 * The preview then picks a model size, refreshes the branch diameters if that size changed, and
 * draws branches, foliage and helper overlays in that order. Diameters are stored in the tree
 * itself, so drawing modifies the tModelStromuJedinec it is given.
 */
#include "plantlook/tree_model_editor.h"

#include <GL/gl.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/generalized_cylinders.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/gl_tiled_renderer.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "core/palette.h"
#include "core/random_generator.h"
#include "plantdb/growth_curves.h"
#include "plantlook/tree_growth.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_drawing.h"
#include "plantlook/tree_model_nodes.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Zaokrouhli(double v) { return static_cast<int>(std::nearbyint(v)); }

void BarvaPalety(uint8_t aIndex) {
    const TColor c = Paleta[aIndex];
    glColor3ub(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

/// The lines of a grid over the rectangle P0 P1 P2 P3 (in order round it):
/// n divisions along P0-P1, q along P0-P3.
void Mrizka(const TVector3f& P0, const TVector3f& P1, const TVector3f& P2, const TVector3f& P3, int n, int q) {
    auto lerp = [](const TVector3f& a, const TVector3f& b, float t) {
        return TVector3f{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
    };
    // Besides having nothing to draw, zero divisions would divide by zero below.
    if (n <= 0 || q <= 0) return;
    glBegin(GL_LINES);
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / float(n);
        const TVector3f a = lerp(P0, P1, t), b = lerp(P3, P2, t);
        glVertex3f(a.X, a.Y, a.Z);
        glVertex3f(b.X, b.Y, b.Z);
    }
    for (int j = 0; j <= q; ++j) {
        const float t = float(j) / float(q);
        const TVector3f a = lerp(P0, P3, t), b = lerp(P1, P2, t);
        glVertex3f(a.X, a.Y, a.Z);
        glVertex3f(b.X, b.Y, b.Z);
    }
    glEnd();
}

// Half the width and the full height are rounded up to whole metres, so each cell is one metre. A
// plant 450 cm wide and 720 cm high gets a = 3 and b = 8: two upright planes 6 m wide and 8 m
// high, crossing at the trunk axis, and a 6 by 6 m ground.
void MetrovaMrizka(const tRostlinaModelu& r) {
    const int a = static_cast<int>(std::ceil(r.Sirka / 200.0)), b = static_cast<int>(std::ceil(r.Vyska / 100.0));
    const float A = float(a), B = float(b);
    glColor3ub(255, 200, 200);
    Mrizka({-A, 0, 0}, {A, 0, 0}, {A, B, 0}, {-A, B, 0}, 2 * a, b);
    glColor3ub(200, 200, 255);
    Mrizka({0, 0, -A}, {0, 0, A}, {0, B, A}, {0, B, -A}, 2 * a, b);
    glColor3ub(100, 200, 100);
    Mrizka({-A, 0, -A}, {A, 0, -A}, {A, 0, A}, {-A, 0, A}, 2 * a, 2 * a);
}

}  // namespace

// ---- track bars ----

double KubickaHodnotaPozice(int p, int aMin, int aMax) {
    if (p == 0) return 0;
    const double m = p > 0 ? aMax : aMin;
    if (m == 0) return 0;
    // Dividing by the limit of the same sign keeps t positive on both sides. With limits -100 and
    // 100, position 50 gives 12.5 and -50 gives -12.5, so steps are fine near zero and coarse
    // towards the ends.
    const double t = p / m;
    return m * t * t * t;
}

int KubickaPoziceHodnoty(double v, int aMin, int aMax) {
    if (std::fabs(v) <= 0.000001) return 0;
    const double m = v > 0 ? aMax : aMin;
    if (m == 0) return 0;
    // A value beyond the bar's range is held at its end: 800 on a bar up to 100 works out as 200
    // and becomes 100.
    return std::clamp(Zaokrouhli(m * std::cbrt(v / m)), aMin, aMax);
}

// The two sides are reciprocal: 100 gives 2 and -100 gives 0.5.
double TloustkaKmenePozice(int p) {
    if (p > 0) return 1 + p / 100.0;
    if (p < 0) return 1 / (1 + std::abs(p) / 100.0);
    return 1;
}

int PoziceTloustkyKmene(double v) {
    if (v >= 1) return Zaokrouhli((v - 1) * 100);
    if (v > 0) return -Zaokrouhli((1 / v - 1) * 100);
    return 0;
}

// ---- memory slots ----

const tModelStromuDefinice* tPametModeluStromu::Slot(int aCislo) const {
    // The slot keeps ownership, so the returned pointer is valid only until that slot is stored
    // again or cleared.
    if (aCislo < 1 || aCislo > kPocet) return nullptr;
    return fSloty[size_t(aCislo - 1)].get();
}

void tPametModeluStromu::Uloz(int aCislo, const tModelStromuDefinice& aDefinice) {
    if (aCislo < 1 || aCislo > kPocet) return;
    fSloty[size_t(aCislo - 1)] = std::make_unique<tModelStromuDefinice>(aDefinice);
}

void tPametModeluStromu::Vyprazdni() {
    for (auto& s : fSloty) s.reset();
}

tPametModeluStromu& PametModeluStromu() {
    static tPametModeluStromu p;
    return p;
}

// ---- computation ----

tVypocetModeluStromu::tVypocetModeluStromu() = default;

// The worker uses this object's members, and destroying a std::thread that is still joinable ends
// the program, so the join can't be skipped.
tVypocetModeluStromu::~tVypocetModeluStromu() {
    Prerus();
    if (fVlakno.joinable()) fVlakno.join();
}

void tVypocetModeluStromu::Spust(const tModelStromuDefinice& aDefinice, const tTvar& aTvarKoruny, float aSirkaMetru,
                                 float aVyskaMetru, int32_t aSeminko) {
    // The old worker must be gone before anything below is reset, because it writes the same
    // members; assigning to a joinable std::thread would also end the program. A finished result
    // not yet collected is dropped.
    if (fVlakno.joinable()) {
        Prerus();
        fVlakno.join();
    }
    fHotovo = false;
    fPrerusit = false;
    fPostup = 0;
    fChyba = nullptr;
    fDefinice = std::make_unique<tModelStromuDefinice>(aDefinice);
    fVysledek = {};
    fVysledek.Priprava = std::make_unique<tModelStromuPripravaJedince>();
    fVysledek.Jedinec = std::make_unique<tModelStromuJedinec>();
    // The crown shape and the numbers are captured by value because the caller's objects may be
    // gone while the worker runs; the definition was copied above for the same reason.
    fVlakno = std::thread([this, tvar = aTvarKoruny, aSirkaMetru, aVyskaMetru, aSeminko] {
        QElapsedTimer cas;
        cas.start();
        try {
            fVysledek.Priprava->PripravCelyModel(
                *fDefinice, *fVysledek.Jedinec, tvar, aSirkaMetru, aVyskaMetru, aSeminko,
                [this](float procent) { fPostup.store(procent); }, [this](bool&) { return fPrerusit.load(); });
        } catch (...) {
            // An exception leaving a thread function would end the program, so it is kept here for
            // Vyzvedni to rethrow.
            fChyba = std::current_exception();
        }
        fVysledek.Sekundy = double(cas.nsecsElapsed()) / 1e9;
        // Set last, after a success or a failure alike, so that whoever sees it true finds the
        // result, the time and any exception already written.
        fHotovo.store(true);
    });
}

tVypocetModeluStromu::tVysledek tVypocetModeluStromu::Vyzvedni() {
    if (fVlakno.joinable()) fVlakno.join();
    tVysledek v = std::move(fVysledek);
    // Moving empties the pointers but leaves Sekundy as it was, hence the reset.
    fVysledek = {};
    if (fChyba) {
        // The stored exception is cleared before it is thrown, so a second call doesn't throw it
        // again. The partial result in v is destroyed on the way out.
        const std::exception_ptr e = std::exchange(fChyba, nullptr);
        std::rethrow_exception(e);
    }
    return v;
}

// ---- sizes ----

void PouzijVelikostNaPrumery(tModelStromuJedinec& j, const tModelStromuDefinice& d, const tRostlinaModelu* r,
                             float m) {
    // The diameters are first built up with 1 at the tips, then all scaled so that the total
    // matches the wanted trunk. If the total comes out as 12 and 0.06 is wanted, the factor is
    // 0.005. A total of zero skips the scaling, which would divide by it.
    if (r && j.AktualniDelitelVelikosti != 0) {
        const int h = Zaokrouhli(r->Vyska * double(m) / 100), w = Zaokrouhli(r->Sirka * double(m) / 100);
        const float f = DrevinaSizeFactor(h, w);
        const float chtene = f * d.KmenyTloustka() / j.AktualniDelitelVelikosti;
        const float celkem = j.Koren().SpocitejCelkovyPrumer(1.0f, d.SpojovaniVetviKoeficient(), m);
        if (celkem > 0) j.Koren().UpravPrumer(chtene / celkem, m);
    } else {
        j.Koren().SpocitejCelkovyPrumer(0.001f, d.SpojovaniVetviKoeficient(), m);
    }
}

// The product m * k is s in both cases. With s = 40 and r = 60, the model is taken at m = 50 and
// shrunk by k = 0.8. At s = 0, k is 0 and the preview leaves out branches and foliage.
void VelikostModeluProZobrazeni(float s, float r, float& m, float& k) {
    if (r > s) {
        m = (s + r) / 2;
        k = s / m;
    } else {
        m = s;
        k = 1;
    }
}

// ---- preview ----

void VykresliNahledModeluStromu(tNahledModeluStromu& n, const tGlDlazdice& aDlazdice) {
    // Set before any return, so a frame without a tree doesn't keep the previous time.
    n.CasVykresleniMs = -1;
    const int w = aDlazdice.Obraz.width(), h = aDlazdice.Obraz.height();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    aDlazdice.NasobProjekci();
    // The view is 1.4 units high, from -0.35 to 1.05, and its width follows the picture's
    // proportions: 800 by 400 pixels gives sw = 1.4, that is 2.8 units across.
    const double sw = double(w) * 1.4 / std::max(h, 1) / 2;
    glOrtho(-sw, sw, -0.35, 1.05, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Converts the pixel offsets to view units; PosunY is negated because GL's y axis points up.
    const double q = 1.4 / (h + 1);
    glTranslated(n.PosunX * q, -n.PosunY * q, 0);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the colour mask, the depth mask and the scissor box, so state left by earlier
    // drawing has to be undone first.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const TColor pozadi = Paleta[n.BarvaPozadi];
    glClearColor((pozadi & 0xFF) / 255.0f, ((pozadi >> 8) & 0xFF) / 255.0f, ((pozadi >> 16) & 0xFF) / 255.0f, 1);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!n.Definice || !n.Jedinec || !n.Jedinec->JeZadany()) return;
    const tModelStromuDefinice& d = *n.Definice;
    tModelStromuJedinec& j = *n.Jedinec;

    float m = 0, k = 1;
    VelikostModeluProZobrazeni(n.VelikostProcent, d.OpravdovyRust(), m, k);
    // The diameters stay in the tree between frames and are recomputed only when m differs from
    // the size they were made for.
    if (m != j.MinulaVelikost) {
        PouzijVelikostNaPrumery(j, d, n.Rostlina, m);
        j.MinulaVelikost = m;
    }
    // Drawn before the rotations and the zoom, so the axes stay fixed on the screen while the tree
    // turns.
    if (n.Koruna) {
        glColor3ub(80, 200, 80);
        glBegin(GL_LINES);
        glVertex3f(-10, 0, 0), glVertex3f(10, 0, 0);
        glVertex3f(0, -10, 0), glVertex3f(0, 10, 0);
        glVertex3f(0, 0, -10), glVertex3f(0, 0, 10);
        glEnd();
    }
    // Vertices are scaled first, then turned about the trunk's vertical axis, then tilted towards
    // the viewer; swapping the two rotations would make the turning axis stay upright on the
    // screen.
    glRotated(n.Naklon, 1, 0, 0);
    glRotated(n.Otoceni, 0, 1, 0);
    glScaled(n.Zoom, n.Zoom, n.Zoom);
    // The scale k must cover the tree, crown mesh, nodes and attractors but not the metre grid,
    // which is drawn after the matching pop.
    glPushMatrix();
    if (k != 1) glScalef(k, k, k);

    const GLfloat pozice[4] = {-100, 0, 100, 0}, difuzni[4] = {0.6f, 0.6f, 0.6f, 1}, odlesk[4] = {1, 1, 1, 1},
                  okolni[4] = {0.4f, 0.4f, 0.4f, 1};
    // The fourth component 0 makes the light directional. GL transforms it by the current
    // modelview matrix, so it turns together with the tree.
    glLightfv(GL_LIGHT0, GL_POSITION, pozice);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
    glLightfv(GL_LIGHT0, GL_SPECULAR, odlesk);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
    glEnable(GL_LIGHT0);
    // The zoom and k also scale the normals, which would falsify the lighting without
    // renormalising.
    glEnable(GL_NORMALIZE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_LINE_SMOOTH);
    glShadeModel(GL_SMOOTH);

    if (k > 0) {
        tGeneralizedCylinders3D valce(true);
        tDynAxyFlt profil;
        // An octagon of radius 0.5, thus diameter 1, with a point every 45 degrees.
        for (int i = 0; i < 8; ++i) {
            const double a = i * 2 * kPi / 8;
            profil.LineTo(float(0.5 * std::cos(a)), float(0.5 * std::sin(a)));
        }
        valce.PouzijTvar(profil);
        tModelStromuVykreslovani v;
        v.Cylindry = &valce;
        v.MaxVelikost = m;
        tPlatno kde;
        kde.Meritko = 1000;
        kde.dpiX = kde.dpiY = 300;
        kde.Pozadi = 0xFFFFFF;
        kde.LimX1 = kde.LimY1 = -1000000;
        kde.LimX2 = kde.LimY2 = 1000000;
        kde.Co = tZobrazitCasti{tZobrazitCast::zc3D};
        tMglTexturyCache textury(GL_TEXTURE_2D);
        // The cache is a local of this block, so the previous one has to be put back before the
        // block ends.
        tMglTexturyCache* predchozi = NastavMglTexturyCache(&textury);
        textury.GenTextures();
        if ((d.PouzitMaterialKmene || !n.Rostlina) && n.MaterialKmene) {
            n.MaterialKmene->mglPriprav(kde);
            valce.SetTexturaMapovat(n.MaterialKmene->JeTextura());
        } else {
            EnableTexturing(false);
            valce.SetTexturaMapovat(false);
            const uint32_t kura = n.Rostlina ? ColourCodeBgra(n.Rostlina->Kura) : 0;
            // A colour of 0, also used when there is no plant, selects the fixed fallback.
            SetGlColourBgra(kde, kura ? kura : 0xFF404A55u);
        }
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        tGeneralizedCylinders3D::PripravVykresleni();
        const long opakovani = std::lround(n.ZakladniPrumerKmene * d.KmenyTloustka() * kPi * GlTextureScale);
        // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
        // bounds are reversed.
        valce.SetTexturaSirka(float(std::clamp<long>(opakovani, 1, std::max<long>(1, d.TexturuKmeneOpakovatMax()))));
        QElapsedTimer cas;
        cas.start();
        j.GlVykresli(v);
        if (n.Olisteni) {
            d.NastavVykreslovaniListu(v, j.AktualniDelitelVelikosti * k);
            if (n.MaterialListu) n.MaterialListu->mglPriprav(kde);
            glMatrixMode(GL_TEXTURE);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            const tRandomSeedScope seminko(11);  // the leaves lie the same in every frame
            // Leaves supply their own texture coordinates, which generated ones would override.
            // Culling is off because both faces of a leaf can be seen.
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
            glDisable(GL_CULL_FACE);
            glEnable(GL_ALPHA_TEST);
            // Drops fragments with alpha of 0.5 or less; they don't write depth either, so the
            // empty corners of a leaf quad hide nothing behind them.
            glAlphaFunc(GL_GREATER, 0.5f);
            j.GlVykresliOlisteni(v);
            glDisable(GL_ALPHA_TEST);
        }
        // Waits until GL has finished, so the measured time covers the drawing and not just the
        // issuing of commands.
        glFinish();
        n.CasVykresleniMs = double(cas.nsecsElapsed()) / 1e6;
        EnableTexturing(false);
        textury.DeleteTextures();
        NastavMglTexturyCache(predchozi);
    }
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    if (n.Koruna && n.Priprava) n.Priprava->GlVykresliMrizku(n.BarvaMrizky);
    auto velikostBodu = [](int s) {
        glPointSize(float(std::max(1, s)));
        if (s >= 2) glEnable(GL_POINT_SMOOTH);
        else glDisable(GL_POINT_SMOOTH);
    };
    if (n.Uzly && n.Priprava) {
        velikostBodu(n.VelikostUzlu);
        BarvaPalety(n.BarvaUzlu);
        // GlVykresliUzlyFast emits only vertices and needs this pair round it, whereas
        // GlVykresliAtraktory opens its own.
        glBegin(GL_POINTS);
        j.GlVykresliUzlyFast();
        glEnd();
    }
    if (n.Atraktory && n.Priprava) {
        velikostBodu(n.VelikostAtraktoru);
        n.Priprava->GlVykresliAtraktory();
    }
    glDisable(GL_POINT_SMOOTH);
    glPopMatrix();
    if (n.Mrizka && n.Rostlina && j.AktualniDelitelVelikosti != 0) {
        glPushMatrix();
        // Converts metres to tree units: with a divisor of 8, one metre becomes 0.125.
        const float s = 1 / j.AktualniDelitelVelikosti;
        glScalef(s, s, s);
        MetrovaMrizka(*n.Rostlina);
        glPopMatrix();
    }
}
