// Frames of the perspective view at 1600 x 1000 off screen: a garden of
// 2,000 trees and 500 paved areas and paths (250 of each) on 200 x 200 m,
// with the sun's shadows off and on, and from the garden's other side
// without them (the elements then come from the farthest), beside the
// baseline of the same view of an empty garden (ground and sky only), and
// beside a bare OpenGL loop that draws the same geometry without shadows
// from buffers and lists made once: each crown's triangles at the detail the
// view gives it, with its own speckle texture, each trunk, each area and
// path, under the view's camera and sun. Frames per second = 1 / time;
// "skryte": the crowns' groups a frame of the view leaves out as hidden
// behind the nearer crowns, "skryte_kmeny" the trunks left out so,
// "rohy_stinu" the corners of the crowns' shadow outlines a frame leaves out
// as setting no pixel of their own.
// Needs a display with OpenGL (run it under xvfb-run). With
// FLORVANE_BENCH_SNIMKY set to a folder, each scene's last frame is saved
// there as a PNG to look at.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <memory>
#include <vector>

#include "bench/frame_picture.h"
#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_context.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/gl_geometry_recorder.h"
#include "canvas/material.h"
#include "core/random_generator.h"
#include "document/project.h"
#include "elements/built/path.h"
#include "elements/built/paved_area.h"
#include "platform/heap_settings.h"
#include "plantdb/plant_services.h"
#include "elements/plants/crown_3d.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/single_plant.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/project_plant_services.h"
#include "tests/support/plant_bank_fixture.h"
#include "view3d/project_3d_drawing.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"

namespace {

constexpr int kW = 1600, kH = 1000;

void ZajistiAplikaci() {
    static int argc = 1;
    static char name[] = "view3d_bench";
    static char* argv[] = {name, nullptr};
    if (qGuiApp) return;
    // the heap as the program sets it at start: the rasteriser's memory of a
    // frame, freed at its end, is kept for the next one instead of being
    // given back and faulted in again page by page
    NastavHalduProgramu();
    new QGuiApplication(argc, argv);
}

tGlOffscreenSurface* Povrch() {
    static std::unique_ptr<tGlOffscreenSurface> p = [] {
        ZajistiAplikaci();
        QSurfaceFormat f;
        f.setProfile(QSurfaceFormat::CompatibilityProfile);
        f.setDepthBufferSize(24);
        f.setStencilBufferSize(8);
        auto s = std::make_unique<tGlOffscreenSurface>();
        if (!s->Create({kW, kH}, f, nullptr)) s.reset();
        return s;
    }();
    return p.get();
}

/// The plant elements' databank (without it no plant is drawn).
struct tSluzbyZahrady : iSluzbyRostlin {
    const tDreviny* b = nullptr;
    const tDreviny* Banka() const override { return b; }
};

/// A bank of one tree with a crown and the garden, made once.
struct tZahrada {
    QTemporaryDir dir;
    tSluzbyZahrady sluzby;
    std::unique_ptr<tDreviny> banka;
    tProjekt plna, prazdna;

    tZahrada() {
        tDrevina d = TestPlant(1, 1, "Tilia cordata");
        d.Cha.Vyska = 1400, d.Cha.Sirka = 900, d.Cha.Vek = 20;
        d.Cha.Rust.fill(100);
        d.Cha.Koruna.Pocet = 3;
        d.Cha.Koruna.x = {50, 100, 60, 0, 0};
        d.Cha.Koruna.y = {0, 40, 85, 0, 0};
        d.Cha.kListy.fill(82);
        d.Cha.Kura = 130;
        const QString soubor = dir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(soubor, TestBankBytes({d}));
        banka = std::make_unique<tDreviny>(soubor);
        InstalujRostlinneSluzbyProjektu(banka.get());
        sluzby.b = banka.get();
        InstalujSluzbyRostlin(&sluzby);
        InstalujSluzby3D(false);
        for (tProjekt* p : {&plna, &prazdna}) {
            p->Vykres.OblohaTyp = 0;
            p->Stiny = tStiny::Vychozi();
            p->Stiny.Cas.Hodiny = 16;
            p->Vykres.AktMesic = 6, p->Vykres.AktDen = 21;
        }
        bool ok = false;
        for (int i = 0; i < 2000; ++i) {
            auto* t = new tRostlina(&plna);
            t->r->Rost = 0;
            t->X = -100 + (i % 50) * 4 + (i / 50 % 2) * 2;
            t->Y = -100 + (i / 50) * 5;
            plna.PridejPrvek(&plna.VsechnyPrvky, t, true, ok);
            t->Changed(tTypZmeny::chVlastnosti, 0, 0);  // its bounds, so the view does not cull it
        }
        for (int i = 0; i < 250; ++i) {
            auto* a = new tZpevnenaPlocha(&plna);
            a->X = -95 + (i % 25) * 8;
            a->Y = -97.5 + (i / 25) * 20;
            a->Material->SetBarvaBgra(0xFFB8B0A0u, 0, 0);
            plna.PridejPrvek(&plna.VsechnyPrvky, a, true, ok);
            auto* c = new tCesta(&plna);
            const double y = -99 + (i / 25) * 20 + 2.5, x = -100 + (i % 25) * 8;
            const tVrchol osa[3] = {{x, y, 0}, {x + 3, y + 1, 0}, {x + 7, y, 0}};
            c->OdstranCary();
            c->VytvorCaru(3, osa, 0xF003);
            c->Sirka = 1.2;
            plna.PridejPrvek(&plna.VsechnyPrvky, c, true, ok);
        }
    }
};

tZahrada& Zahrada() {
    static tZahrada z;
    return z;
}

/// The view of the scenes: at the garden's south edge, eye height, looking
/// north, where the elements come from the nearest; or from the north edge
/// looking south, where they come from the farthest.
tParPerspektivaObj Pohled(bool aOdSeveru = false) {
    tParPerspektivaObj p;
    p.StredX = 0, p.StredY = aOdSeveru ? 110 : -110, p.StredZ = 1.7;
    p.Otoceni = aOdSeveru ? 180 : 0;
    p.SetZornyUhel(60);
    return p;
}

void Snimek(benchmark::State& state, bool aPlna, bool aStiny, bool aOdSeveru = false) {
    tGlOffscreenSurface* s = Povrch();
    if (!s) {
        state.SkipWithError("no OpenGL context on this display");
        return;
    }
    s->MakeCurrent();
    tProjekt& pr = aPlna ? Zahrada().plna : Zahrada().prazdna;
    pr.Stiny.Akt = aStiny;
    tParPerspektivaObj p = Pohled(aOdSeveru);
    tPlatno k;
    k.Projekt = &pr;
    PrepocitejPerspektivu(pr, p);
    NastavPlatno3D(k, p);
    const QRect r(0, 0, kW, kH);
    const size_t vynechanoPredtim = PocetVynechanychSkupinKorun(), kmenuPredtim = PocetVynechanychKmenu();
    const size_t rohuPredtim = PocetVynechanychRohuStinu();
    for (auto _ : state) {
        bool prerusil = false;
        Prekresli_GL_Persp(pr, k, r, r, r, p, false, prerusil, 24, nullptr, false);
        glFinish();
    }
    // the crowns' slice groups left out a frame as hidden behind the nearer ones
    state.counters["skryte"] =
        double(PocetVynechanychSkupinKorun() - vynechanoPredtim) / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["skryte_kmeny"] =
        double(PocetVynechanychKmenu() - kmenuPredtim) / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["rohy_stinu"] =
        double(PocetVynechanychRohuStinu() - rohuPredtim) / double(std::max<int64_t>(state.iterations(), 1));
    UlozSnimekSceny(!aPlna ? "prazdna_zahrada" : aOdSeveru ? "od_severu" : aStiny ? "se_stiny" : "bez_stinu", kW, kH);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

/// The garden without shadows as a bare OpenGL loop draws it: the camera,
/// the sun and the horizon taken from one frame of the view; the areas and
/// paths each in a display list of their own drawing, the crowns in vertex
/// buffers of the triangles the view draws them with (shared by the crowns
/// of one profile), each with its speckle texture made as the view makes it,
/// the trunks in display lists; all made before the first frame.
class tHolaSmycka {
public:
    tHolaSmycka(tProjekt& pr, tPlatno& k) {
        tParPerspektivaObj p = Pohled();
        PrepocitejPerspektivu(pr, p);
        NastavPlatno3D(k, p);
        const QRect r(0, 0, kW, kH);
        bool prerusil = false;
        Prekresli_GL_Persp(pr, k, r, r, r, p, false, prerusil, 24, nullptr, false);
        glGetFloatv(GL_PROJECTION_MATRIX, fProjekce.data());
        glGetFloatv(GL_MODELVIEW_MATRIX, fKamera.data());
        glGetLightfv(GL_LIGHT0, GL_POSITION, fSvetlo.data());
        fHorizont = int(std::lround(ProjectToWindow(0, 0, -10000).Y));
        pr.DejBarvyZemeANebe(false, fZeme, fNebe);
        k.Co = {tZobrazitCast::zcPovrch, tZobrazitCast::zc3D};
        MglTexturyCache().GenTextures();  // the areas' lists bind its textures: kept while the loop lives
        const tVykres& v = pr.Vykres;
        const int m = std::clamp(int(v.AktMesic), 1, 12) - 1;
        for (int i = 0; i < pr.VsechnyPrvky.Count(); ++i) {
            tObjektQv* e = pr.VsechnyPrvky[i];
            auto* t = dynamic_cast<tRostlina*>(e);
            if (!t) {
                const GLuint l = glGenLists(1);
                glNewList(l, GL_COMPILE);
                e->Zobraz_GL(k);
                glEndList();
                fPlochy.push_back(l);
                continue;
            }
            const tDrevina* d = ZaznamRostliny(*t, t->r->Rost);
            float h = 0, w = 0;
            VelikostRostliny(*t, *d, *t->r, h, w);
            const tCharakt& ch = d->Cha;
            const tTvar& tvar = ch.Koruna;
            tStrom s;
            glMatrixMode(GL_MODELVIEW);
            glLoadMatrixf(fKamera.data());
            glTranslated(t->X, 0, -t->Y);
            glGetFloatv(GL_MODELVIEW_MATRIX, s.Matice.data());
            const tDetailKoruny det = DetailKoruny(PromitnutaVelikostKoruny(w / 2.0, h));
            const std::vector<TVector3f> profil = ProfilKoruny(tvar, w / 2.0f, h, det.Deleni);
            QByteArray klic(reinterpret_cast<const char*>(profil.data()), qsizetype(profil.size() * sizeof(TVector3f)));
            klic.append(reinterpret_cast<const char*>(&det.Dilky), sizeof det.Dilky);
            auto& b = fKoruny[klic];
            if (!b) {
                b = std::make_unique<tBufferGeometrie>();
                tZaznamGeometrie z;
                KresliTelesoKoruny(profil, det.Dilky);
                b->Nahraj(z);
            }
            s.Koruna = b.get();
            // the speckle from the seed of the plant's place, as the view draws it
            TAlphaColor tmava, stredni, zakladni, svetla;
            int32_t podil = ch.Svetlost;
            OdstinyBarvy(BarvaZPalety(ch.kListy[size_t(m)]), false, tmava, stredni, zakladni, svetla, podil);
            const tRandomSeedScope seminko(
                uint32_t(int64_t(std::trunc(t->X * 1000)) * 31 + int64_t(std::trunc(t->Y * 1000))));
            PripravTexturuKoruny(det.Hrana, tmava, stredni, zakladni, svetla, podil, ch.Plnost, v.ZobrazitKvety,
                                 ch.aKvety, BarvaZPalety(ch.kKvety[size_t(m)]), v.ZobrazitPlody, ch.aPlody,
                                 BarvaZPalety(ch.kPlody[size_t(m)]));
            glGenTextures(1, &s.Textura);
            glBindTexture(GL_TEXTURE_2D, s.Textura);
            NahrajTexturuKoruny(k, det.Hrana);
            const int posledni = std::clamp<int>(tvar.Pocet, 1, 5) - 1;
            const double polomer = std::sqrt(w * w / 4.0 + double(h) * h) / 90;
            const double delka = h * (100.0 - tvar.y[size_t(posledni)]) / (100.0 - tvar.y[0]);
            auto& kmen = fKmeny[{polomer, delka, det.Dilky}];
            if (!kmen) {
                kmen = glGenLists(1);
                glNewList(kmen, GL_COMPILE);
                GLUquadric* q = gluNewQuadric();
                gluQuadricNormals(q, GLU_SMOOTH);
                glPushMatrix();
                glRotated(-90, 1, 0, 0);
                gluCylinder(q, polomer, polomer, delka, det.Dilky, 1);
                glPopMatrix();
                gluDeleteQuadric(q);
                glEndList();
            }
            s.Kmen = kmen;
            s.Kura = GlColourThroughTransform(k, BarvaZPalety(ch.Kura));
            fStromy.push_back(s);
        }
    }
    ~tHolaSmycka() {
        for (const tStrom& s : fStromy) glDeleteTextures(1, &s.Textura);
        for (auto& [klic, b] : fKoruny) b->Uvolni();
        for (const auto& [klic, l] : fKmeny) glDeleteLists(l, 1);
        for (const GLuint l : fPlochy) glDeleteLists(l, 1);
        MglTexturyCache().DeleteTextures();
    }
    tHolaSmycka(const tHolaSmycka&) = delete;
    tHolaSmycka& operator=(const tHolaSmycka&) = delete;

    void Snimek() const {
        glViewport(0, 0, kW, kH);
        glEnable(GL_SCISSOR_TEST);
        auto smaz = [](TColor c, int y0, int y1) {
            glScissor(0, y0, kW, y1 - y0);
            glClearColor(GLfloat(c & 0xFF) / 255, GLfloat((c >> 8) & 0xFF) / 255, GLfloat((c >> 16) & 0xFF) / 255, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        };
        smaz(fZeme, 0, fHorizont);
        smaz(fNebe, fHorizont, kH);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(fProjekce.data());
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glLightfv(GL_LIGHT0, GL_POSITION, fSvetlo.data());
        glLoadMatrixf(fKamera.data());
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glDisable(GL_CLIP_PLANE1);
        for (const GLuint l : fPlochy) glCallList(l);
        ZapniTexturovaniKorun();
        glColor4ub(255, 255, 255, 255);
        for (const tStrom& s : fStromy) {
            glLoadMatrixf(s.Matice.data());
            glBindTexture(GL_TEXTURE_2D, s.Textura);
            s.Koruna->Vykresli();
        }
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glDisable(GL_ALPHA_TEST);
        for (const tStrom& s : fStromy) {
            glLoadMatrixf(s.Matice.data());
            glColor4ub(GLubyte(s.Kura >> 16), GLubyte(s.Kura >> 8), GLubyte(s.Kura), 255);
            glCallList(s.Kmen);
        }
        glFinish();
    }

private:
    struct tStrom {
        std::array<GLfloat, 16> Matice;
        const tBufferGeometrie* Koruna = nullptr;
        GLuint Textura = 0, Kmen = 0;
        TAlphaColor Kura = 0;
    };
    std::array<GLfloat, 16> fProjekce{}, fKamera{};
    std::array<GLfloat, 4> fSvetlo{};
    int fHorizont = 0;
    TColor fZeme = 0, fNebe = 0;
    std::vector<GLuint> fPlochy;
    std::map<QByteArray, std::unique_ptr<tBufferGeometrie>> fKoruny;
    std::map<std::tuple<double, double, int>, GLuint> fKmeny;
    std::vector<tStrom> fStromy;
};

void BM_PerspektivaHolaSmycka(benchmark::State& state) {
    tGlOffscreenSurface* s = Povrch();
    if (!s) {
        state.SkipWithError("no OpenGL context on this display");
        return;
    }
    s->MakeCurrent();
    tProjekt& pr = Zahrada().plna;
    pr.Stiny.Akt = false;
    tPlatno k;
    k.Projekt = &pr;
    const tHolaSmycka smycka(pr, k);
    smycka.Snimek();
    for (auto _ : state) smycka.Snimek();
    UlozSnimekSceny("hola_smycka", kW, kH);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PerspektivaPrazdnaZahrada(benchmark::State& state) { Snimek(state, false, false); }
void BM_PerspektivaBezStinu(benchmark::State& state) { Snimek(state, true, false); }
void BM_PerspektivaSeStiny(benchmark::State& state) { Snimek(state, true, true); }
void BM_PerspektivaOdSeveru(benchmark::State& state) { Snimek(state, true, false, true); }

}  // namespace

BENCHMARK(BM_PerspektivaPrazdnaZahrada)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PerspektivaBezStinu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PerspektivaSeStiny)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PerspektivaHolaSmycka)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PerspektivaOdSeveru)->Unit(benchmark::kMillisecond)->UseRealTime();
