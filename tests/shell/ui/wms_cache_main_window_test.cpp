// The real main window keeps the WMS image cache in bounds: its 10-second
// clean-up lets a tile that is used all the time stay for 30 minutes after
// it came, and drops it at the first tick after that.
#include <QImage>

#include "net/cache/wms_cache.h"
#include "running_main_window_fixture.h"

namespace {

class tWmsCacheHlavnihoOkna : public tBeziciHlavniOknoTest {
protected:
    void TearDown() override {
        WmsCacheProgramu().Clear();
        tBeziciHlavniOknoTest::TearDown();
    }
};

}  // namespace

TEST_F(tWmsCacheHlavnihoOkna, TheCleanUpTickDropsTilesPastTheirAge) {
    tWmsCache& cache = WmsCacheProgramu();
    cache.Clear();
    QImage dlazdice(256, 256, QImage::Format_RGB32);
    dlazdice.fill(Qt::darkGreen);
    cache.ZkusPridatPolozku(QStringLiteral("https://geo.example.cz/wms?LAYERS=ortofoto&BBOX=1"), dlazdice);
    ASSERT_EQ(cache.Pocet(), 1);
    for (int minuta = 0; minuta < 29; ++minuta) {
        FakeClock().Advance(60000);
        ASSERT_TRUE(cache.DejPolozku(QStringLiteral("https://geo.example.cz/wms?LAYERS=ortofoto&BBOX=1")).has_value())
            << minuta;
    }
    FakeClock().Advance(60000 + 10000);  // 30 minutes and one tick of the clean-up
    EXPECT_EQ(cache.Pocet(), 0);
    EXPECT_EQ(cache.ObsazenaVelikost(), 0);
}
