// The speckle texture of the simple 3D crowns: with flowers of class 3 shown
// in a colour about 54 % of the opaque texels carry it; a fuller crown has
// fewer holes; fruit take their share only when shown; the same seed gives
// the same texture; the RGBA copy swaps the first and third byte.
#include <gtest/gtest.h>

#include <map>

#include "core/random_generator.h"
#include "elements/plants/crown_3d.h"

namespace {

constexpr TAlphaColor kTmava = 0xFF102010, kStredni = 0xFF204020, kZakladni = 0xFF308030, kSvetla = 0xFF60C060,
                      kKvet = 0xFFE02060, kPlod = 0xFF2020C0;

/// Counts of each texel value of a 64 x 64 texture.
std::map<uint32_t, int> PocetTexelu(int32_t aPlnost, bool aKvety, uint8_t aTridaKvetu, bool aPlody) {
    SetRandomSeed(77);
    PripravTexturuKoruny(64, kTmava, kStredni, kZakladni, kSvetla, 0, aPlnost, aKvety, aTridaKvetu, kKvet, aPlody, 2,
                         kPlod);
    std::map<uint32_t, int> p;
    for (int i = 0; i < 64 * 64; ++i) ++p[TexturaKoruny()[i]];
    return p;
}

uint32_t Rgba(TAlphaColor c) {
    uint32_t r = 0;
    PrevedBgraNaRgba(&c, &r, 1);
    return r;
}

}  // namespace

TEST(CrownSpeckle, FlowersOfClassThreeTakeAboutHalfTheOpaqueTexels) {
    std::map<uint32_t, int> p = PocetTexelu(100, true, 3, false);
    const int nepruhlednych = 64 * 64 - p[0];
    EXPECT_NEAR(double(p[Rgba(kKvet)]) / nepruhlednych, 0.54, 0.04);
    EXPECT_EQ(p[Rgba(kPlod)], 0);
    EXPECT_GT(p[Rgba(kTmava)] + p[Rgba(kStredni)] + p[Rgba(kZakladni)] + p[Rgba(kSvetla)], 0);
    // flowers not shown: none
    p = PocetTexelu(100, false, 3, false);
    EXPECT_EQ(p[Rgba(kKvet)], 0);
}

TEST(CrownSpeckle, AFullerCrownHasFewerHolesAndFruitShowOnlyWhenAsked) {
    const int plna = PocetTexelu(100, false, 0, false)[0];
    const int prazdna = PocetTexelu(0, false, 0, false)[0];
    EXPECT_LT(plna, 64 * 64 / 100);  // at most the one texel value above the opaque ones
    EXPECT_GT(prazdna, 64 * 64 / 10);
    EXPECT_GT(PocetTexelu(100, false, 0, true)[Rgba(kPlod)], 0);
    EXPECT_EQ(PocetTexelu(100, false, 0, false)[Rgba(kPlod)], 0);
}

TEST(CrownSpeckle, TheSameSeedGivesTheSameTextureAndTheCopySwapsRedAndBlue) {
    const std::map<uint32_t, int> a = PocetTexelu(60, true, 2, true);
    const std::map<uint32_t, int> b = PocetTexelu(60, true, 2, true);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Rgba(0x80112233u), 0x80332211u);
}
