/*
 * Checks how a terrain turns heights and cut or fill depths into palette indices, texture
 * positions and colours, with the fixture's terrain T holding the ranges and palettes that the
 * lookups read.
 */
#include <gtest/gtest.h>

#include "terrain_fixture.h"

namespace {

using Barvy = TerenFixture;

// Red sits in the lowest byte: Rgb(1, 2, 3) is 0x030201.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

}  // namespace

TEST_F(Barvy, TheDefaultRampGivesItsStopColoursAtTheEndsAndInTheMiddle) {
    std::array<uint32_t, 256> textura{};
    std::array<uint32_t, 255> tabulka{};
    tGradient g;
    T->PripravPaletuTerenu(T->BarvyListy, tabulka.data(), textura, &g, nullptr);
    EXPECT_EQ(textura[0], Rgb(0, 180, 0));
    EXPECT_EQ(textura[255], Rgb(128, 60, 0));
    // The texture runs one entry ahead of the table, so the middle stop is 153 here and 152 there.
    EXPECT_EQ(textura[153], Rgb(230, 140, 10));
    EXPECT_EQ(tabulka[152], Rgb(230, 140, 10));
    ASSERT_EQ(g.size(), 3u);
    EXPECT_FLOAT_EQ(g[1].Pozice, 152 / 254.0f);
}

TEST_F(Barvy, AStopAtIndexZeroEndsTheRamp) {
    tBarvyTerenu b = VychoziBarvyTerenu();
    // The stop after the zero is filled in to show that counting ends before it.
    b[2].ind = 0;
    b[3] = {200, Rgb(1, 2, 3)};
    EXPECT_EQ(PocetBarevTerenu(b), 2);
    EXPECT_EQ(PocetBarevTerenu(VychoziBarvyTerenu()), 3);
}

TEST_F(Barvy, CutAndFillPaletteAndItsRanges) {
    // Equal limits still leave a range of -0.1 to 0.1.
    T->VykopNastavMinMaxZ(0.3, 0.3);
    EXPECT_EQ(T->fVykopMinZ, -0.1);
    EXPECT_EQ(T->fVykopMaxZ, 0.1);
    T->PripravPaletuVykopu();
    const uint32_t O = SwapRedBlue(T->BarvaOdkopBgra) & 0xFFFFFF, N = SwapRedBlue(T->BarvaNasypBgra) & 0xFFFFFF;
    EXPECT_EQ(T->PaletaVykopu[0], O);
    EXPECT_EQ(T->PaletaVykopu[254], N);
    EXPECT_EQ(T->Vykop2BarvaCary(0), 0u);
    const uint32_t c = T->Vykop2BarvaCary(0.1);
    // Lines take 60 % of each channel in whole numbers: 128 gives 76.
    EXPECT_EQ(c, Rgb((N & 0xFF) * 60 / 100, ((N >> 8) & 0xFF) * 60 / 100, ((N >> 16) & 0xFF) * 60 / 100));
    // a range wholly below or above zero stays inside the tables
    for (auto [a, b] : {std::pair{-0.5, -0.2}, std::pair{0.2, 0.5}}) {
        T->VykopNastavMinMaxZ(a, b);
        T->PripravPaletuVykopu();
        EXPECT_EQ(T->PaletaVykopu[255], 0u);
    }
}

TEST_F(Barvy, HeightMappings) {
    T->MinZ = 0;
    T->MaxZ = 2;
    EXPECT_EQ(T->Vyska2Barva(-1), 0);
    EXPECT_EQ(T->Vyska2Barva(1), 127);
    EXPECT_EQ(T->Vyska2Barva(3), 254);
    // The range 0 to 2 is widened by 0.05 at both ends, hence 0.05 / 2.1.
    EXPECT_FLOAT_EQ(T->Vyska2Textura(0), float(0.05 / 2.1));
}
