// The fixed palette and the colour conversions: the table layout (fixed
// colours, cube with red slowest, greys, white tail, BGRA entry 255 = 0),
// nearest-index search with the lowest index winning ties, the contrast
// threshold, the byte exchanges both ways and the resolution of system
// colours through the desktop palette.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "core/palette.h"

TEST(Palette, TableSpotChecks) {
    struct tCase {
        int index;
        TColor colour;
    };
    // A TColor holds red in its lowest byte, so 0x0000FF is red and 0xAF0000 blue. The cube starts
    // at 16 with six levels, 51 apart: index 75 is 16 + 1 * 36 + 3 * 6 + 5, which gives red 51,
    // green 153, blue 255.
    const tCase cases[] = {
        {0, 0x000000},   {1, 0xAF0000},   {3, 0xB4B400},   {4, 0x0000A0},   {6, 0x14AFAF},
        {8, 0x505050},   {12, 0x0000FF},  {14, 0x00FFFF},  {15, 0xFFFFFF},  {16, 0x000000},
        {17, 0x330000},  {22, 0x003300},  {52, 0x000033},  {75, RGBColor(51, 153, 255)},
        {231, 0xFFFFFF}, {232, 0x000000}, {239, 0x777777}, {247, 0xFFFFFF}, {248, 0xFFFFFF},
        {255, 0xFFFFFF},
    };
    for (const tCase& c : cases) EXPECT_EQ(Paleta[c.index], c.colour) << "index " << c.index;
    // Entry 17 is blue of level 51 (blue is the fastest digit), entry 52 red.
    EXPECT_EQ(Paleta[17], RGBColor(0, 0, 51));
    EXPECT_EQ(Paleta[52], RGBColor(51, 0, 0));
    EXPECT_EQ(Paleta[22], RGBColor(0, 51, 0));
}

TEST(Palette, BgraCopyExchangesRedAndBlueAndMarksEntry255AsNoColour) {
    EXPECT_EQ(PaletaBgra[4], 0xFFA00000u);   // dark red: red in byte 2
    EXPECT_EQ(PaletaBgra[1], 0xFF0000AFu);   // dark blue: blue in byte 0
    EXPECT_EQ(PaletaBgra[7], 0xFFA0A0A0u);
    EXPECT_EQ(PaletaBgra[254], 0xFFFFFFFFu);
    EXPECT_EQ(PaletaBgra[255], 0u);
    // The loop stops before 255: that entry is 0 and would convert to black, while Paleta[255] is
    // white.
    for (int i = 0; i < 255; ++i) EXPECT_EQ(BgraToColor(PaletaBgra[i]), Paleta[i]) << i;
}

TEST(Palette, NearestIndexPrefersTheLowestIndexOnTies) {
    struct tCase {
        TColor colour;
        int index;
    };
    // Black stands at 0, 16 and 232, all equally far from (1, 1, 1), so the lowest index has to
    // win. (50, 0, 0) is one step from the cube's red level 51 at 52.
    const tCase cases[] = {
        {RGBColor(1, 1, 1), 0},         // black of 0, before the cube's 16 and grey 232
        {RGBColor(255, 255, 255), 15},  // never 231, 247 or 248..255
        {RGBColor(255, 0, 0), 12},
        {RGBColor(0, 0, 175), 1},
        {RGBColor(50, 0, 0), 52},
        {RGBColor(119, 119, 119), 239},
        {RGBColor(51, 153, 255), 75},
    };
    for (const tCase& c : cases) EXPECT_EQ(NearestPaletteIndex(c.colour), c.index) << std::hex << c.colour;
    // Colours are compared instead of indices because the table has duplicates: the colour of
    // entry 16 is found at index 0.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(Paleta[NearestPaletteIndex(Paleta[i])], Paleta[i]) << i;
}

TEST(Palette, ContrastingTextColorThreshold) {
    // L is 299 R + 587 G + 114 B, and black text starts at 127500 inclusive. For (0, 204, 68) that
    // is 119748 + 7752 = 127500; one step less blue takes away 114 and turns the text white.
    EXPECT_EQ(ContrastingTextColor(RGBColor(127, 127, 127)), 0xFFFFFF);  // L = 127000
    EXPECT_EQ(ContrastingTextColor(RGBColor(128, 128, 128)), 0);         // L = 128000
    EXPECT_EQ(ContrastingTextColor(RGBColor(255, 255, 0)), 0);
    EXPECT_EQ(ContrastingTextColor(RGBColor(0, 0, 255)), 0xFFFFFF);
    EXPECT_EQ(ContrastingTextColor(RGBColor(0, 204, 68)), 0);            // exactly 127500
    EXPECT_EQ(ContrastingTextColor(RGBColor(0, 204, 67)), 0xFFFFFF);     // 127386
}

TEST(ColourConversions, ByteExchangesBothWays) {
    // Bytes 0 and 2 change places while bytes 1 and 3 stay, so applying the exchange twice gives
    // the original value.
    EXPECT_EQ(SwapRedBlue(0x11223344u), 0x11443322u);
    EXPECT_EQ(BgraToColor(0x80112233u), 0x00332211);
    EXPECT_EQ(BgraToColor(uint32_t(RGBColor(1, 2, 3))), 0x010203);  // TColor to BGRA without alpha
    EXPECT_EQ(ColorToBgra(RGBColor(0x11, 0x22, 0x33)), 0xFF112233u);
    EXPECT_EQ(ColorToBgraWithOpacity(RGBColor(0x11, 0x22, 0x33), 0.5f), 0x80112233u);  // 127.5 -> 128
    EXPECT_EQ(ColorToBgraWithOpacity(RGBColor(0x11, 0x22, 0x33), 0.0f), 0x00112233u);
    EXPECT_EQ(ColorToBgraWithOpacity(RGBColor(0x11, 0x22, 0x33), 1.0f), 0xFF112233u);
    for (TColor c : {0x000000, 0x123456, 0xFFFFFF, 0xA0B0C0}) EXPECT_EQ(BgraToColor(ColorToBgra(c)), c);
}

TEST(ColourConversions, SystemColoursAreResolvedThroughTheDesktopPalette) {
    // The expected colours come from the application's palette, so the test stops here if no
    // QGuiApplication exists.
    ASSERT_NE(qGuiApp, nullptr);
    const QPalette palette = QGuiApplication::palette();
    const auto asColor = [](const QColor& q) { return RGBColor(q.red(), q.green(), q.blue()); };
    // System colours are negative, which separates them from plain colours in the range 0 to
    // 0xFFFFFF.
    EXPECT_LT(clWindow, 0);
    EXPECT_EQ(ColorToRGB(clWindow), asColor(palette.color(QPalette::Active, QPalette::Base)));
    EXPECT_EQ(ColorToRGB(clBtnFace), asColor(palette.color(QPalette::Active, QPalette::Button)));
    EXPECT_EQ(ColorToRGB(clHighlight), asColor(palette.color(QPalette::Active, QPalette::Highlight)));
    EXPECT_EQ(ColorToRGB(SystemColor(25)), 0);     // unused index
    EXPECT_EQ(ColorToRGB(SystemColor(9999)), 0);   // unknown index
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
    const TColor window = ColorToRGB(clWindow);
    // The other conversions must resolve a system colour first; taking the bytes of the negative
    // number would give an unrelated colour.
    EXPECT_EQ(ColorToBgra(clWindow), ColorToBgra(window));
    EXPECT_EQ(ContrastingTextColor(clWindowText), ContrastingTextColor(ColorToRGB(clWindowText)));
    EXPECT_EQ(NearestPaletteIndex(clWindow), NearestPaletteIndex(window));
}

TEST(Palette, CheckerBitmapHasTwoGreySquares) {
    const QImage& image = CheckerBitmap();
    ASSERT_EQ(image.size(), QSize(8, 8));
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(image.depth(), 24);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The comparison is true where both coordinates lie in the same half: (0, 0) and (4,
            // 4) are grey, (4, 0) and (0, 4) white.
            const bool grey = (x < 4) == (y < 4);
            // QImage::pixel returns opaque alpha for a format without an alpha channel, hence the
            // leading FF.
            EXPECT_EQ(image.pixel(x, y), grey ? 0xFFCCCCCCu : 0xFFFFFFFFu) << x << "," << y;
        }
    EXPECT_EQ(CreateCheckerBitmap(), image);
}
