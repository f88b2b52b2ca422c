// The photo cache: a large JPEG comes back reduced to fit the required size
// with its full size reported; a BMP loads too; a missing or damaged file is
// none and stays none until the cache is cleared; another required size
// empties the cache and decodes again.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "plantdb/photo_cache.h"

namespace {

QString Obrazek(const QTemporaryDir& d, const char* nazev, int w, int h, const char* format) {
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(QColor(40, 140, 60));
    const QString s = d.filePath(QString::fromLatin1(nazev));
    EXPECT_TRUE(i.save(s, format));
    return s;
}

TEST(PhotoCacheTest, ReducesPhotosToTheRequiredSize) {
    QTemporaryDir d;
    struct Pripad {
        const char* nazev;
        const char* format;
        int w, h;
        QSize ocekavana;
    };
    const Pripad pripady[] = {
        {"velka.jpg", "JPG", 1600, 1200, QSize(192, 144)},  // decoded at 1/8, then scaled to fit
        {"vysoka.JPEG", "JPG", 600, 1200, QSize(72, 144)},
        {"mala.jpg", "JPG", 100, 50, QSize(100, 50)},  // smaller than the cell: as it is
        {"kresba.bmp", "BMP", 400, 100, QSize(192, 48)},
    };
    tFotoCache c;
    c.PozadovaneRozmery(192, 144, true);
    for (const Pripad& p : pripady) {
        const QString s = Obrazek(d, p.nazev, p.w, p.h, p.format);
        const QImage* f = c.DejNactenouFotku(s);
        ASSERT_NE(f, nullptr) << p.nazev;
        EXPECT_EQ(f->size(), p.ocekavana) << p.nazev;
        EXPECT_EQ(c.Polozka(s)->fPuvodniSirka, p.w) << p.nazev;
        EXPECT_EQ(c.Polozka(s)->fPuvodniVyska, p.h) << p.nazev;
        EXPECT_EQ(c.DejNactenouFotku(s), f) << "asked again: the same picture, not decoded again";
    }
}

TEST(PhotoCacheTest, AMissingOrDamagedFileStaysNoneUntilCleared) {
    QTemporaryDir d;
    const QString chybi = d.filePath(QStringLiteral("A1_1.jpg"));
    const QString poskozeny = d.filePath(QStringLiteral("A1_2.jpg"));
    QFile f(poskozeny);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8\xFF\xE0 not a picture");
    f.close();
    tFotoCache c;
    c.PozadovaneRozmery(100, 100, true);
    EXPECT_EQ(c.DejNactenouFotku(chybi), nullptr);
    EXPECT_EQ(c.DejNactenouFotku(poskozeny), nullptr);
    ASSERT_NE(c.Polozka(chybi), nullptr);
    EXPECT_TRUE(c.Polozka(chybi)->fBmp.isNull());
    // the file appears: the cache still remembers it as missing
    Obrazek(d, "A1_1.jpg", 300, 300, "JPG");
    EXPECT_EQ(c.DejNactenouFotku(chybi), nullptr);
    c.PozadovaneRozmery(100, 100, true);  // the same size: kept
    EXPECT_EQ(c.DejNactenouFotku(chybi), nullptr);
    c.PozadovaneRozmery(120, 100, true);  // another size: cleared and decoded again
    ASSERT_NE(c.DejNactenouFotku(chybi), nullptr);
    EXPECT_EQ(c.DejNactenouFotku(chybi)->size(), QSize(100, 100));
    EXPECT_EQ(c.Pocet(), 1);
    c.Clear();
    EXPECT_EQ(c.Pocet(), 0);
    EXPECT_EQ(c.PozadovanaSirka(), 16);
}

TEST(PhotoCacheTest, WithoutReductionTheDecodedSizeStaysAtLeastTheRequiredOne) {
    QTemporaryDir d;
    const QString s = Obrazek(d, "velka.jpg", 1600, 800, "JPG");
    tFotoCache c;
    c.PozadovaneRozmery(300, 100, false);
    const QImage* f = c.DejNactenouFotku(s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size(), QSize(400, 200));  // the decoder's 1/4 keeps both sides large enough
}

}  // namespace
