// The shadow mask of trees in a real context: the crowns' outlines and the
// trunks' sides, drawn all together at the end of the pass, set the very
// stencil pixels that the crown and trunk bodies set when drawn in their
// turn (also with the outlines' corners that set no pixel left out), for
// convex and dented crowns under high and low suns from every side; the
// mask follows the sun; a speckled perennial's shadow is whole.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_context.h"
#include "canvas/texture_generation.h"
#include "elements/plants/crown_3d.h"
#include "plantdb/plant_record.h"

namespace {

constexpr int kMaskaW = 200, kMaskaH = 150;

struct tSlunceMasky {
    double Vyska, Azimut;  // degrees
};

struct tKorunaMasky {
    const char* Nazev;
    std::array<int8_t, 5> x, y;
};

/// The stencil as the shadow pass sets it of what aKresli draws, seen from
/// in front of and above it; 1 where a shadow falls.
std::vector<uint8_t> MaskaZ(tSlunceMasky aSlunce, const std::function<void(tPlatno&)>& aKresli) {
    glViewport(0, 0, kMaskaW, kMaskaH);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(1);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_LESS, 1, 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, double(kMaskaW) / kMaskaH, 0.5, 300);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 7, 16, 0, 0, -4, 0, 1, 0);
    // flattened onto the ground along the sun's rays
    const double v = aSlunce.Vyska * M_PI / 180, a = aSlunce.Azimut * M_PI / 180;
    const float l[4] = {float(std::cos(v) * std::sin(a)), float(std::sin(v)), float(std::cos(v) * std::cos(a)), 0};
    GLfloat m[16];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[c * 4 + r] = (r == c ? l[1] : 0) - l[r] * (c == 1 ? 1 : 0);
    glMultMatrixf(m);
    tPlatno kde;
    kde.Co = {tZobrazitCast::zcStin};
    GlTexturesOff = true;
    aKresli(kde);
    GlTexturesOff = false;
    glFinish();
    std::vector<uint8_t> s(size_t(kMaskaW * kMaskaH));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kMaskaW, kMaskaH, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, s.data());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    return s;
}

/// Three trees' shadows, drawn in their turn or at the end of the pass.
std::vector<uint8_t> MaskaStinu(const tKorunaMasky& aKoruna, tSlunceMasky aSlunce, bool aNaKonci) {
    tDrevina d;
    d.Cha.Koruna.Pocet = 3;
    d.Cha.Koruna.x = aKoruna.x;
    d.Cha.Koruna.y = aKoruna.y;
    d.Cha.kListy.fill(71);
    d.Cha.Kura = 8;
    return MaskaZ(aSlunce, [&](tPlatno& kde) {
        std::optional<tOdlozenaTelesa> naKonci;
        if (aNaKonci) naKonci.emplace();
        for (const auto& [x, z, r, h] : {std::array<double, 4>{-5, -3, 2, 6}, {1, -6, 1.2, 4}, {4, 0, 2.5, 9}}) {
            glPushMatrix();
            glTranslated(x, 0, z);
            KresliKorunu3D(kde, d.Cha.Koruna, 6, r, h, true, d, false);
            glPopMatrix();
        }
    });
}

int Zastinenych(const std::vector<uint8_t>& s) {
    int n = 0;
    for (const uint8_t b : s) n += b & 1;
    return n;
}

QSurfaceFormat FormatMasky() {
    QSurfaceFormat f;
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(8);
    return f;
}

}  // namespace

TEST(CrownShadowMask, OutlinesAndTrunkSidesSetTheSamePixelsAsTheBodies) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(kMaskaW, kMaskaH), FormatMasky(), nullptr));
    const tKorunaMasky koruny[] = {
        {"oval", {40, 100, 40, 0, 0}, {0, 40, 75, 0, 0}},
        {"wide low", {50, 100, 60, 0, 0}, {0, 40, 85, 0, 0}},
        {"cone", {10, 60, 100, 0, 0}, {0, 50, 95, 0, 0}},
        {"dented", {100, 25, 100, 0, 0}, {0, 50, 90, 0, 0}},  // not convex: its body is drawn
    };
    const tSlunceMasky slunce[] = {{60, 30}, {20, 200}, {35, 110}, {85, 300}, {12, 260}};
    const size_t vynechanoPredtim = PocetVynechanychRohuStinu();
    for (const tKorunaMasky& k : koruny)
        for (const tSlunceMasky& sl : slunce) {
            const std::vector<uint8_t> tela = MaskaStinu(k, sl, false);
            const std::vector<uint8_t> obrysy = MaskaStinu(k, sl, true);
            const int n = Zastinenych(tela);
            EXPECT_GT(n, 200) << k.Nazev << " " << sl.Vyska << " " << sl.Azimut;
            EXPECT_TRUE(obrysy == tela) << k.Nazev << " " << sl.Vyska << " " << sl.Azimut << ": " << Zastinenych(obrysy)
                                        << " pixels against " << n;
        }
    // the far sides of the flattened outlines went with fewer corners
    EXPECT_GT(PocetVynechanychRohuStinu(), vynechanoPredtim);
}

TEST(CrownShadowMask, TheMaskFollowsTheSun) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(kMaskaW, kMaskaH), FormatMasky(), nullptr));
    const tKorunaMasky k{"oval", {40, 100, 40, 0, 0}, {0, 40, 75, 0, 0}};
    const std::vector<uint8_t> odpoledne = MaskaStinu(k, {40, 240}, true);
    const std::vector<uint8_t> rano = MaskaStinu(k, {40, 100}, true);
    EXPECT_FALSE(rano == odpoledne);
    // drawn again, each sun gives its own mask, the same as its bodies give
    EXPECT_TRUE(MaskaStinu(k, {40, 240}, true) == odpoledne);
    EXPECT_TRUE(MaskaStinu(k, {40, 100}, false) == rano);
}

TEST(CrownShadowMask, ASpeckledPerennialCastsAWholeShadow) {
    tGlOffscreenSurface s;
    ASSERT_TRUE(s.Create(QSize(kMaskaW, kMaskaH), FormatMasky(), nullptr));
    auto trvalka = [](bool aTexturovat) {
        return MaskaZ({50, 200}, [&](tPlatno& kde) {
            glScaled(6, 6, 6);
            glTranslated(0, 0.5, 0);
            KresliTrvalku3D(kde, 6, 0xFF40A040u, 0xFFE02020u, aTexturovat, nullptr, false);
        });
    };
    const std::vector<uint8_t> hladka = trvalka(false);
    EXPECT_GT(Zastinenych(hladka), 1000);
    EXPECT_TRUE(trvalka(true) == hladka);
}
