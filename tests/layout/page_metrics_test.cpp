// Page metrics from a printer and for an export page, page ranges and the A
// paper lookups.
#include <gtest/gtest.h>

#include "layout/page_metrics.h"
#include "support/qt_printers.h"

namespace {

// Pixel measures of a printer or an export page become lengths in ten-thousandths of a millimetre,
// with both an exact and a rounded value for some of them. The other tests turn typed page ranges
// into lists of page numbers and match sheet sizes to A formats. Expected values are worked out by
// hand, and many sit on a rounding or range limit.
TEST(StrankaTiskarny, MilimetryZPixelu) {
    tPopisTiskarny t;
    t.DpiX = t.DpiY = 600;
    t.StrSirkaPx = 4960;
    t.StrVyskaPx = 7014;
    t.xOffsetPx = 100;
    t.yOffsetPx = 99;  // exactly 4.191 mm
    t.PotisknutelnaSirkaPx = 4760;
    t.PotisknutelnaVyskaPx = 6814;
    tInfoOStrance s;
    s.PouzitRozliseni = 300;
    s.PocetX = 2;
    PripravInfoOStranceProTiskarnu(s, t);
    EXPECT_EQ(s.StrSirkaMmPresne, 2099733);
    EXPECT_EQ(s.StrSirkaMm, 2100000);
    EXPECT_EQ(s.OkrajLevyMmPresne, 42333);
    // 100 / 600 x 25.4 = 4.2333 mm, which goes up to 4.3, while the printable width goes down, so
    // rounding never makes the printable area larger than it is.
    EXPECT_EQ(s.OkrajLevyMm, 43000);
    EXPECT_EQ(s.PotisknutelnaSirkaMm, 2015000);  // 201.5067 rounded down to a tenth
    // The right margin is the remainder, 210 - 4.3 - 201.5 = 4.2 mm, so that the three parts add
    // up to the page width.
    EXPECT_EQ(s.OkrajPravyMm, s.StrSirkaMm - s.OkrajLevyMm - s.PotisknutelnaSirkaMm);
    // what the dialog fills stays
    EXPECT_EQ(s.PouzitRozliseni, 300);
    EXPECT_EQ(s.PocetX, 2);
}

TEST(StrankaTiskarny, PresnaDesetinaSeNezaokrouhluje) {
    tPopisTiskarny t;
    t.DpiX = t.DpiY = 254;  // 10 pixels a millimetre
    t.xOffsetPx = 42;       // 4.2 mm
    t.StrSirkaPx = 2100;
    t.PotisknutelnaSirkaPx = 2000;
    tInfoOStrance s;
    PripravInfoOStranceProTiskarnu(s, t);
    // Rounding up must tolerate floating-point noise: a result a hair above 4.2 would otherwise
    // become 43000.
    EXPECT_EQ(s.OkrajLevyMm, 42000);
}

TEST(StrankaTiskarny, NulovaRozlisenaDaNuly) {
    tPopisTiskarny t;
    t.StrSirkaPx = 5000;
    tInfoOStrance s;
    PripravInfoOStranceProTiskarnu(s, t);
    // Dividing by a zero resolution would give infinity, and converting that to an integer is
    // undefined in C++.
    EXPECT_EQ(s.StrSirkaMm, 0);
    EXPECT_EQ(s.OkrajLevyMm, 0);
}

TEST(StrankaExportu, A4Listu200x250Pri96Dpi) {
    tInfoOStrance s;
    s.PripravInfoOStranceProExport(200, 250, 0, 0, 96);
    // 200 / 25.4 x 96 = 755.9 and 250 / 25.4 x 96 = 944.9 pixels.
    EXPECT_EQ(s.StrSirkaPx, 756);
    EXPECT_EQ(s.StrVyskaPx, 945);
    EXPECT_EQ(s.PocetX, 1);
    EXPECT_EQ(s.PocetY, 1);
    EXPECT_EQ(s.PouzitRozliseni, 96);
    EXPECT_EQ(s.BitsPerPixel, 24);
}

TEST(StrankaExportu, OkrajJePosunutim) {
    tInfoOStrance s;
    s.PripravInfoOStranceProExport(317, 230, 10, 10, 600);
    EXPECT_EQ(s.xOffsetPx, 236);
    EXPECT_EQ(s.OkrajLevyMm, 100000);
    // The margin may be negative on an export page, so code that reads it cannot count on zero or
    // more.
    EXPECT_LT(s.OkrajPravyMm, 0);
}

struct tRozsah {
    const char* Text;
    std::vector<int32_t> Stranky;
};

TEST(RozsahStranek, Tabulka) {
    // With six pages, a missing start means 1, but "5-" and the reversed "4-2" give just their
    // first number. Pages past 6 are dropped, the written order is kept, and the second 3 in
    // "3;1:3.2" is left out.
    const tRozsah pripady[] = {{"1-3", {1, 2, 3}},    {"-3", {1, 2, 3}}, {"5-", {5}},       {"4-2", {4}},
                               {"2,5-9", {2, 5, 6}},  {"9", {}},         {"1 - 2", {1, 2}}, {"", {}},
                               {"3;1:3.2", {3, 1, 2}}};
    for (const tRozsah& p : pripady) {
        tSeznamStranek s;
        s.NastavStranky(QString::fromUtf8(p.Text), 6);
        EXPECT_EQ(std::vector<int32_t>(s.begin(), s.end()), p.Stranky) << p.Text;
    }
}

TEST(RozsahStranek, NeplatnyZnakHlasiSeSeZnakem) {
    tSeznamStranek s;
    try {
        s.NastavStranky(QStringLiteral("1a"), 6);
        // Reached only when nothing was thrown; the try block is there because the message has to
        // be checked as well.
        FAIL();
    } catch (const tChybaRozsahu& e) {
        EXPECT_EQ(e.Zprava(), QString::fromUtf8("Zadaný rozsah stránek obsahuje neplatný znak ('a')."));
    }
}

TEST(RozsahStranek, PrilisVelkeCisloJeChybaNeNeomezenaSmycka) {
    tSeznamStranek s;
    EXPECT_THROW(s.NastavStranky(QStringLiteral("99999999999"), 6), tChybaRozsahu);
    // The upper bound is the largest int32_t, so a loop counting up to it would overflow unless it
    // stops at page 6.
    s.NastavStranky(QStringLiteral("1-2147483647"), 6);
    EXPECT_EQ(s.size(), 6u);
}

TEST(FormatPapiru, Presny) {
    bool naSirku = false;
    EXPECT_EQ(FindPaperFormat(210 * kMm4, 297 * kMm4, naSirku), 4);
    EXPECT_FALSE(naSirku);
    EXPECT_EQ(FindPaperFormat(297 * kMm4, 210 * kMm4, naSirku), 4);
    EXPECT_TRUE(naSirku);
    // The flag is still true from the call before, which is what the next check relies on.
    EXPECT_EQ(FindPaperFormat(200 * kMm4, 297 * kMm4, naSirku), -1);
    EXPECT_TRUE(naSirku);  // left as it was
}

TEST(FormatPapiru, Nejmensi) {
    // 212 mm is just too wide for the 210 of A4, hence A3. 900 x 1300 exceeds even A0 (841 x 1189)
    // and gives -1 with an empty name, yet the orientation is still set.
    struct tPripad {
        int w, h, index;
        const char* nazev;
        bool naSirku;
    } pripady[] = {
        {212, 260, 3, "A3", false}, {290, 200, 4, "A4", true}, {900, 1300, -1, "", false}, {1300, 900, -1, "", true}};
    for (const tPripad& p : pripady) {
        // Starting from 99 shows that -1 is really written.
        int i = 99;
        QString n;
        bool s = false;
        FindSmallestPaperFormat(p.w * kMm4, p.h * kMm4, i, n, s);
        EXPECT_EQ(i, p.index) << p.w << "x" << p.h;
        EXPECT_EQ(n, QString::fromLatin1(p.nazev));
        EXPECT_EQ(s, p.naSirku) << p.w << "x" << p.h;
    }
}

}  // namespace
