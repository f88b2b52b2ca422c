// The memory a raster may take: sizes far beyond any computer (an A4 page at
// 10,000 dpi) are refused with the Czech message before anything is made,
// products that overflow count as too large, and the limit follows the
// system's memory unless a test sets it.
#include <gtest/gtest.h>

#include "core/raster_memory_limit.h"

namespace raster_memory_limit_ns {

TEST(PametRastru, CountsBytesAndSaturatesOnOverflow) {
    EXPECT_EQ(PametRastru(2479, 3508, 3), int64_t(2479) * 3508 * 3);
    EXPECT_EQ(PametRastru(0, 100, 3), 0);
    EXPECT_EQ(PametRastru(-5, 100, 3), 0);
    EXPECT_EQ(PametRastru(int64_t(1) << 40, int64_t(1) << 40, 4), std::numeric_limits<int64_t>::max());
}

TEST(PametRastru, TheSystemLimitIsSomeMemoryButNotAnA4PageAt10000Dpi) {
    const int64_t limit = NejvetsiPametRastru();
    EXPECT_GT(limit, 16 * 1000 * 1000);  // every machine the program runs on
    QString chyba;
    // 595 x 842 points at 10,000 dpi, 3 bytes a pixel: about 29 GB.
    const int64_t w = 82639, h = 116944;
    if (PametRastru(w, h, 3) > limit) {
        EXPECT_FALSE(OverPametRastru(w, h, 3, chyba));
        EXPECT_TRUE(chyba.startsWith(QString::fromUtf8("Obrázek o rozměru 82639 x 116944 px by potřeboval")));
    }
}

TEST(PametRastru, ALimitSetForTheTestDecidesAndIsNamed) {
    const tOmezeniPametiRastru omezeni(10 * 1000 * 1000);
    QString chyba;
    EXPECT_TRUE(OverPametRastru(1000, 1000, 4, chyba));
    EXPECT_TRUE(chyba.isEmpty());
    EXPECT_FALSE(OverPametRastru(2000, 2000, 3, chyba));
    EXPECT_NE(chyba.indexOf(QString::fromUtf8("2000 x 2000 px")), -1) << chyba.toStdString();
    EXPECT_NE(chyba.indexOf(QString::fromUtf8("Zvolte menší rozlišení.")), -1);
}

TEST(PametRastru, TheTestLimitEndsWithItsScope) {
    const int64_t predtim = NejvetsiPametRastru();
    {
        const tOmezeniPametiRastru omezeni(1);
        EXPECT_EQ(NejvetsiPametRastru(), 1);
    }
    // The system's answer moves a little between calls; it is no longer 1.
    EXPECT_GT(NejvetsiPametRastru(), predtim / 2);
}

}  // namespace raster_memory_limit_ns
