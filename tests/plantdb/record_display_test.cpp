// The small pictures of plant records: the default crown outline fills its
// box from the top to 70 % with a trunk of one pixel half width below; a
// one-point outline draws horizontal strokes from the axis half-way to the point; a trunk colour 255 draws no
// trunk; an outline without points (or a damaged count) draws nothing and
// never divides by zero; the lighter colour codes of the palette's parts.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/palette.h"
#include "plantdb/record_display.h"

namespace {

/// The outline drawn black (code 0) into a 101 x 101 white picture; the trunk in red (code 12).
QImage Obrys(const tTvar& t, uint8_t kmen = 12) {
    QImage img(101, 101, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DrawCrownOutline(t, 0, 0, 100, 100, 0, kmen, &p);
    return img;
}

QRect Rozsah(const QImage& img, QRgb barva) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == barva) r = r.united(QRect(x, y, 1, 1));
    return r;
}

const QRgb kCerna = qRgb(0, 0, 0);
const QRgb kCervena = qRgb(255, 0, 0);

}  // namespace

TEST(RecordDisplay, TheDefaultOutlineFillsTheCrownAndStandsOnAThinTrunk) {
    const QImage img = Obrys(DefaultCrownOutline());
    const QRect koruna = Rozsah(img, kCerna);
    EXPECT_EQ(koruna.top(), 0);
    EXPECT_EQ(koruna.bottom(), 70);
    EXPECT_EQ(koruna.left(), 25);  // x of 50 % of the half width each side
    EXPECT_EQ(koruna.right(), 75);
    const QRect kmen = Rozsah(img, kCervena);
    EXPECT_EQ(kmen.left(), 49);  // half width 100 x (70 + 150) div 12000 = 1
    EXPECT_EQ(kmen.right(), 51);
    EXPECT_EQ(kmen.bottom(), 100);
    EXPECT_GE(kmen.top(), 70);
    EXPECT_TRUE(Rozsah(Obrys(DefaultCrownOutline(), kBezBarvy), kCervena).isNull());
}

TEST(RecordDisplay, AOnePointOutlineDrawsHorizontalStrokes) {
    tTvar t;
    t.Pocet = 1;
    t.x[0] = 80;
    t.y[0] = 40;
    const QRect r = Rozsah(Obrys(t), kCerna);
    EXPECT_EQ(r.top(), 40);
    EXPECT_EQ(r.bottom(), 40);
    EXPECT_EQ(r.left(), 30);  // half-way to the points at 10 and 90
    EXPECT_EQ(r.right(), 70);
}

TEST(RecordDisplay, AnOutlineWithoutPointsOrWithADamagedCountIsSafe) {
    tTvar prazdny;
    EXPECT_TRUE(Rozsah(Obrys(prazdny), kCerna).isNull());
    EXPECT_TRUE(Rozsah(Obrys(prazdny), kCervena).isNull());
    std::vector<QPoint> polygon{QPoint(1, 1)};
    DrawCrownTrunk(prazdny, 0, 0, 100, 100, nullptr, &polygon);
    EXPECT_EQ(polygon.size(), 1u);  // left alone
    tTvar poskozeny = DefaultCrownOutline();
    poskozeny.Pocet = 200;  // more points than the record holds
    EXPECT_FALSE(Rozsah(Obrys(poskozeny), kCerna).isNull());
}

TEST(RecordDisplay, LighterColourCodes) {
    struct {
        uint8_t kod, svetlejsi;
    } const pripady[] = {{0, 1},     {7, 178},   {15, 208},  {16, 59},   {231, 231}, {232, 247},
                         {244, 247}, {245, 248}, {250, 253}, {254, 255}, {255, 255}};
    for (const auto& c : pripady) EXPECT_EQ(LighterColourCode(c.kod), c.svetlejsi) << int(c.kod);
}

TEST(RecordDisplay, MonthCellsCoverTheBoxWithWhiteSeparators) {
    QImage img(121, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    tMesice barvy{};
    barvy.fill(12);  // red
    QPainter p(&img);
    PaintMonthColours(p, img.rect(), img.rect(), barvy);
    p.end();
    int bile = 0;
    for (int x = 1; x < 120; ++x) bile += img.pixel(x, 5) == qRgb(255, 255, 255);
    EXPECT_EQ(bile, 11);
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));  // the frame
}
