// The WMS image memory cache: sizes by pixel format; a hit hands out a copy
// that can be painted without touching the cached tile, and counts as a use;
// tiles go 30 minutes after they came however often they are used; room for
// a new tile is made from the least recently used, sparing tiles younger
// than 5 seconds in the first pass; the limit is a tenth of the smaller free
// memory (its own tiles counted as free), at most 1 GiB; a tile larger than
// the limit is never kept.
#include <gtest/gtest.h>

#include <QPainter>

#include "net/cache/wms_cache.h"
#include "support/fake_clock.h"

namespace {

constexpr int64_t kMiB = int64_t(1) << 20;

QImage Tile(int aStrana = 512, QImage::Format aFormat = QImage::Format_ARGB32, QColor aBarva = Qt::green) {
    QImage i(aStrana, aStrana, aFormat);
    i.fill(aBarva);
    return i;
}

/// A cache whose free memory the test sets.
struct tPametTestu {
    tVolnaPamet Volna{100 * kMiB, 1000 * kMiB};
    tWmsCache::tZdrojPameti Zdroj() {
        return [this] { return Volna; };
    }
};

class WmsCache : public testing::Test {
protected:
    void SetUp() override { FakeClock().Reset(); }
    void TearDown() override { FakeClock().Reset(); }
};

}  // namespace

TEST_F(WmsCache, SizesFollowThePixelFormat) {
    EXPECT_EQ(tWmsCache::OdhadVelikosti(Tile(512, QImage::Format_ARGB32)), 1048576);
    EXPECT_EQ(tWmsCache::OdhadVelikosti(Tile(512, QImage::Format_RGB32)), 1048576);
    EXPECT_EQ(tWmsCache::OdhadVelikosti(Tile(512, QImage::Format_RGB888)), 786432);
    EXPECT_EQ(tWmsCache::OdhadVelikosti(Tile(512, QImage::Format_RGB16)), 524288);
    EXPECT_EQ(tWmsCache::OdhadVelikosti(Tile(512, QImage::Format_Grayscale8)), 262144);
    QImage mono(512, 512, QImage::Format_Mono);
    EXPECT_EQ(tWmsCache::OdhadVelikosti(mono), 32768);
}

TEST_F(WmsCache, TheLimitIsATenthOfTheSmallerFreeMemoryAtMostOneGiB) {
    tPametTestu p;
    tWmsCache c(p.Zdroj());
    EXPECT_EQ(c.MaxVelikostCache(), 10 * kMiB);
    c.ZkusPridatPolozku(QStringLiteral("a"), Tile());
    EXPECT_EQ(c.ObsazenaVelikost(), kMiB);
    // its own tiles count as free: the free physical memory fell by them
    p.Volna.Fyzicka = 99 * kMiB;
    c.ProvedUklid();
    EXPECT_EQ(c.MaxVelikostCache(), 10 * kMiB);
    p.Volna = {int64_t(64) << 30, int64_t(64) << 30};
    c.ProvedUklid();
    EXPECT_EQ(c.MaxVelikostCache(), int64_t(1) << 30);
    p.Volna = {int64_t(64) << 30, 50 * kMiB};  // the address space is the smaller here
    c.ProvedUklid();
    EXPECT_EQ(c.MaxVelikostCache(), (51 * kMiB) * 10 / 100);
}

TEST_F(WmsCache, AHitIsACopyThatCanBePaintedAndCountsAsAUse) {
    tPametTestu p;
    tWmsCache c(p.Zdroj());
    QImage vlastni = Tile();
    c.ZkusPridatPolozku(QStringLiteral("t"), vlastni);
    vlastni.fill(Qt::red);  // the caller's own bitmap is its own
    std::optional<QImage> kopie = c.DejPolozku(QStringLiteral("t"));
    ASSERT_TRUE(kopie.has_value());
    EXPECT_EQ(kopie->pixelColor(0, 0), QColor(Qt::green));
    {
        QPainter painter(&*kopie);
        painter.fillRect(0, 0, 10, 10, Qt::blue);
    }
    EXPECT_EQ(c.DejPolozku(QStringLiteral("t"))->pixelColor(0, 0), QColor(Qt::green));
    EXPECT_FALSE(c.DejPolozku(QStringLiteral("none")).has_value());
}

TEST_F(WmsCache, ATileUsedInEveryRedrawStillGoesAfterThirtyMinutes) {
    tPametTestu p;
    tWmsCache c(p.Zdroj());
    c.ZkusPridatPolozku(QStringLiteral("t"), Tile());
    for (int minuta = 1; minuta < 30; ++minuta) {
        FakeClock().Advance(60000);
        ASSERT_TRUE(c.DejPolozku(QStringLiteral("t")).has_value());
        c.ProvedUklid();
        ASSERT_TRUE(c.Obsahuje(QStringLiteral("t"))) << minuta;
    }
    FakeClock().Advance(60000);
    c.ProvedUklid();
    EXPECT_FALSE(c.Obsahuje(QStringLiteral("t")));
    EXPECT_EQ(c.ObsazenaVelikost(), 0);
}

TEST_F(WmsCache, RoomIsMadeFromTheLeastRecentlyUsedSparingTheYoungest) {
    tPametTestu p;
    p.Volna = {30 * kMiB, 1000 * kMiB};  // a limit of 3 tiles of 1 MiB
    tWmsCache c(p.Zdroj());
    c.ZkusPridatPolozku(QStringLiteral("a"), Tile());
    FakeClock().Advance(1000);
    c.ZkusPridatPolozku(QStringLiteral("b"), Tile());
    FakeClock().Advance(1000);
    c.ZkusPridatPolozku(QStringLiteral("c"), Tile());
    FakeClock().Advance(10000);
    c.DejPolozku(QStringLiteral("a"));  // a is now the most recently used
    // the free memory falls with the tiles the cache holds (they are counted back)
    p.Volna.Fyzicka = 27 * kMiB;
    c.ZkusPridatPolozku(QStringLiteral("d"), Tile());
    EXPECT_TRUE(c.Obsahuje(QStringLiteral("a")));
    EXPECT_FALSE(c.Obsahuje(QStringLiteral("b")));
    EXPECT_TRUE(c.Obsahuje(QStringLiteral("c")));
    EXPECT_TRUE(c.Obsahuje(QStringLiteral("d")));
    EXPECT_EQ(c.ObsazenaVelikost(), 3 * kMiB);
    // within 5 seconds of d: the first pass spares d and frees the others first
    FakeClock().Advance(1000);
    c.ZkusPridatPolozku(QStringLiteral("e"), Tile());
    EXPECT_TRUE(c.Obsahuje(QStringLiteral("d")));
    EXPECT_TRUE(c.Obsahuje(QStringLiteral("e")));
    EXPECT_EQ(c.ObsazenaVelikost(), 3 * kMiB);
    // a limit below the used size frees young tiles too
    p.Volna.Fyzicka = 0;
    c.ProvedUklid();
    EXPECT_EQ(c.Pocet(), 0);
}

TEST_F(WmsCache, TheSameKeyReplacesTheOldCopyAndItsSize) {
    tPametTestu p;
    tWmsCache c(p.Zdroj());
    c.ZkusPridatPolozku(QStringLiteral("t"), Tile(512));
    c.ZkusPridatPolozku(QStringLiteral("t"), Tile(256, QImage::Format_RGB888, Qt::red));
    EXPECT_EQ(c.Pocet(), 1);
    EXPECT_EQ(c.ObsazenaVelikost(), 256 * 256 * 3);
    EXPECT_EQ(c.DejPolozku(QStringLiteral("t"))->pixelColor(0, 0), QColor(Qt::red));
    c.OdstranPolozku(QStringLiteral("t"));
    EXPECT_EQ(c.ObsazenaVelikost(), 0);
    c.ZkusPridatPolozku(QStringLiteral("null"), QImage());
    EXPECT_EQ(c.Pocet(), 0);
}

TEST_F(WmsCache, ATileLargerThanTheLimitIsNeverKeptButFreesTheOldOnes) {
    tPametTestu p;
    p.Volna = {40 * kMiB, 1000 * kMiB};  // 4 MiB
    tWmsCache c(p.Zdroj());
    c.ZkusPridatPolozku(QStringLiteral("old"), Tile());
    FakeClock().Advance(31 * 60000);
    c.ZkusPridatPolozku(QStringLiteral("mid"), Tile());
    FakeClock().Advance(10000);
    c.ZkusPridatPolozku(QStringLiteral("young"), Tile());
    FakeClock().Advance(1000);
    c.ZkusPridatPolozku(QStringLiteral("huge"), Tile(2048));  // 16 MiB
    EXPECT_FALSE(c.Obsahuje(QStringLiteral("huge")));
    EXPECT_FALSE(c.Obsahuje(QStringLiteral("old")));  // past 30 minutes
    EXPECT_FALSE(c.Obsahuje(QStringLiteral("mid")));  // older than 5 seconds
    EXPECT_TRUE(c.Obsahuje(QStringLiteral("young")));
}
