// The delivered sky pictures: the names run from "Nebe01.jpg" to
// "Nebe30.jpg"; every picture is there, its sides divide by 128 (the dome's
// tiles), its top is the sky overhead and its bottom the horizon; a clear
// sky's brightest spot, the sun, stands where the table of sun directions
// says; the loaded picture is kept for a smaller request and the tiles of a
// picture whose sides do not divide are skipped.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "canvas/texture_catalogue.h"
#include "support/test_environment.h"
#include "view3d/sky_dome.h"

namespace {

QImage Nebe(int n) { return QImage(BuildBasePath(QStringLiteral("Textury/") + tObloha::DejJmenoSouboru(n))); }

TEST(SkyPictures, NamesAndSunDirections) {
    EXPECT_EQ(tObloha::DejJmenoSouboru(0), QStringLiteral("Nebe01.jpg"));
    EXPECT_EQ(tObloha::DejJmenoSouboru(29), QStringLiteral("Nebe30.jpg"));
    EXPECT_DOUBLE_EQ(tObloha::DejPoziciSlunceX(10), 55 * 2 * M_PI / 10000);
    EXPECT_EQ(tObloha::DejPoziciSlunceX(30), 0);
    EXPECT_EQ(tObloha::DejPoziciSlunceX(-1), 0);
}

TEST(SkyPictures, EveryPictureIsDeliveredInTilesOf128) {
    for (int n = 0; n < tObloha::PocetSnimkuOblohy; ++n) {
        const QImage o = Nebe(n);
        ASSERT_FALSE(o.isNull()) << n;
        EXPECT_EQ(o.width() % 128, 0) << n;
        EXPECT_EQ(o.height() % 128, 0) << n;
        EXPECT_EQ(o.width(), 2 * o.height()) << n;
        // the left and right edges meet round the viewer
        int rozdil = 0;
        for (int y = 0; y < o.height(); y += 8) {
            const QRgb a = o.pixel(0, y), b = o.pixel(o.width() - 1, y);
            rozdil = std::max(
                {rozdil, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
        EXPECT_LT(rozdil, 40) << n;
    }
}

TEST(SkyPictures, TheSunOfAClearSkyStandsWhereTheTableSays) {
    for (int n = 0; n < 6; ++n) {
        const QImage o = Nebe(n).scaled(384, 192, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int nejx = 0, nej = -1;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) {
                const int j = qRed(o.pixel(x, y)) + qGreen(o.pixel(x, y)) + qBlue(o.pixel(x, y));
                if (j > nej) nej = j, nejx = x;
            }
        const double u = tObloha::DejPoziciSlunceX(n) / (2 * M_PI);
        double d = std::fabs((nejx + 0.5) / o.width() - u);
        d = std::min(d, 1 - d);
        EXPECT_LT(d, 0.02) << n;
    }
}

TEST(SkyPictures, OverheadIsDeeperBlueThanTheHorizon) {
    const QImage o = Nebe(2);
    const QRgb nahore = o.pixel(o.width() / 2 + 100, 4), dole = o.pixel(o.width() / 2 + 100, o.height() - 4);
    EXPECT_LT(qRed(nahore) + qGreen(nahore), qRed(dole) + qGreen(dole));
    EXPECT_GT(qBlue(nahore), qRed(nahore));
}

TEST(SkyPictures, LoadingKeepsAPictureBigEnoughAndDropsAMissingOne) {
    NastaveniTextur().SlozkaTextur = BuildBasePath(QStringLiteral("Textury/"));
    tObloha o;
    o.Load(tObloha::DejJmenoSouboru(3), 0, 0);
    ASSERT_TRUE(o.IsPrepared());
    EXPECT_EQ(o.Bitmap().width(), o.OrigX);
    const uchar* prvni = o.Bitmap().constBits();
    o.Load(tObloha::DejJmenoSouboru(3), 400, 200);
    EXPECT_EQ(o.Bitmap().constBits(), prvni);  // not read again
    o.Load(QStringLiteral("Nebe99.jpg"), 0, 0);
    EXPECT_FALSE(o.IsPrepared());
    NastaveniTextur().SlozkaTextur.clear();
}

}  // namespace
