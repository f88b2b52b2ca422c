// Texture containers: pictures go in and come out pixel for pixel and byte
// for byte, a hand-made container reads, and damaged, truncated or foreign
// data gives a Czech error and never a crash.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "canvas/image_files.h"
#include "canvas/texture_container.h"
#include "canvas/texture_transform.h"
#include "platform/errors.h"
#include "support/test_environment.h"

namespace {

// The pattern depends only on x, y and the format, so two calls with the same arguments give equal
// pictures. Alpha for ARGB32 stays within 1 to 255 (x = 0 gives 1, x = 36 gives 1 + 468 % 255 =
// 214): a pixel of alpha 0 could lose its colour in the encoder and break the exact comparison.
QImage Picture(int w, int h, QImage::Format f) {
    QImage img(w, h, f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 37 + y * 11) & 255, (x * y) & 255, (x ^ y) * 5 & 255, f == QImage::Format_ARGB32 ? 1 + (x * 13) % 255 : 255));
    return img;
}

// An empty string means that the data decoded. Only tQuvError is caught, so an exception of
// another type escapes and fails the test.
QString ErrorOf(const QByteArray& data) {
    try {
        DecodeTextureContainer(data);
    } catch (const tQuvError& e) {
        return e.Message();
    }
    return {};
}

// EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns a
// value.
QByteArray Fixture() {
    QFile f(TestDataPath("canvas/texture_container_3x2.qvtx1"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

}  // namespace

TEST(TextureContainer, RoundTripsPixelsAndBytes) {
    QTemporaryDir dir;
    for (const auto f : {QImage::Format_BGR888, QImage::Format_ARGB32}) {
        SCOPED_TRACE(int(f));
        // (lossless WebP keeps every pixel but the colour of fully transparent ones)
        const QImage pic = Picture(37, 21, f);
        // A BGR888 row of 37 pixels takes 111 bytes but QImage pads it to 112, so an encoder or
        // decoder that ignored the row stride would skew the picture.
        const QByteArray bytes = EncodeTextureContainer(pic);
        const tNactenyObrazek back = DecodeTextureContainer(bytes);
        EXPECT_EQ(back.Bitmap.format(), f);
        EXPECT_EQ(back.Bitmap, pic);
        // Holds only while the encoder gives the same bytes for the same pixels.
        EXPECT_EQ(EncodeTextureContainer(back.Bitmap), bytes);
        const QString file = dir.filePath("t.qvtx1");
        WriteTextureContainerFile(file, pic);
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), bytes);
        EXPECT_EQ(ReadTextureContainerFile(file).Bitmap, pic);
        // the catalogue's reader of containers reads ours through the shared transform
        EXPECT_EQ(LoadQvtxFile(file, TextureContainerTransform()).Bitmap, pic);
    }
}

TEST(TextureContainer, ReadsHandMadeFixture) {
    // 34 bytes: a 3 × 2 lossless WebP of one colour under the program's key.
    const QByteArray data = Fixture();
    ASSERT_EQ(data.size(), 34);
    const tNactenyObrazek r = DecodeTextureContainer(data);
    // Fatal, since the loop below may read only pixels that exist.
    ASSERT_EQ(r.Bitmap.size(), QSize(3, 2));
    EXPECT_EQ(r.Bitmap.format(), QImage::Format_BGR888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(r.Bitmap.pixel(x, y), qRgb(0x5A, 0x8C, 0x3C));
}

TEST(TextureContainer, DamagedDataGivesCzechErrors) {
    const QByteArray fixture = Fixture();
    QByteArray plain = fixture;
    // The transform is its own inverse: one pass over the container bares the WebP, and the same
    // pass in seal closes it again. Damage can thus be placed at known WebP offsets.
    TextureContainerTransform().ProvedTransformaciDat(plain.data(), plain.size());
    const auto seal = [](QByteArray p) {
        TextureContainerTransform().ProvedTransformaciDat(p.data(), p.size());
        return p;
    };
    QByteArray foreign = plain;
    tKodovaniDat1("jiný klíč textur").ProvedTransformaciDat(foreign.data(), foreign.size());
    QByteArray longRiff = plain;
    // Low byte of the little-endian RIFF size: 240 + 8 header bytes claims 248 bytes where there
    // are 34.
    longRiff[4] = char(0xF0);
    QByteArray huge = plain;  // width field of the lossless header: 16384 px
    // The width less one takes 14 bits, byte 21 and the low six of byte 22; all set they give
    // 16383 + 1. The top two bits of byte 22 belong to the height, so the OR leaves it at 2.
    huge[21] = char(0xFF);
    huge[22] = char(huge[22] | 0x3F);
    QByteArray badBits = plain;
    // These bytes lie past the size fields, which end at byte 24, so the dimensions still pass and
    // the failure comes from the coded data.
    badBits[26] = char(0xFF);
    badBits[27] = char(0xFF);
    const struct {
        const char* what;
        QByteArray data;
        const char* message;
    } cases[] = {
        {"empty", QByteArray(), "soubor je příliš krátký"},
        {"short", fixture.left(15), "soubor je příliš krátký"},
        {"plain WebP", plain, "není to texturový kontejner"},
        {"other key", foreign, "není to texturový kontejner"},
        {"RIFF longer than file", seal(longRiff), "zkrácená"},
        {"truncated", fixture.left(24), "zkrácená"},
        {"huge size", seal(huge), "nepřípustný rozměr 16384 × 2 px"},
        {"damaged codes", seal(badBits), "poškozená"},
        {"garbage", QByteArray(500, '\x5A'), "není to texturový kontejner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // If the data decoded after all, m is empty and both checks fail.
        const QString m = ErrorOf(c.data);
        EXPECT_TRUE(m.startsWith("Texturový kontejner nelze přečíst: ")) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.message))) << m.toStdString();
    }
    // every truncation of a real container fails cleanly
    const QByteArray real = EncodeTextureContainer(Picture(40, 30, QImage::Format_BGR888));
    // Stops one byte short of the whole, which would decode; any message will do here.
    for (int n = 0; n < real.size(); ++n) EXPECT_FALSE(ErrorOf(real.left(n)).isEmpty()) << n;
}

TEST(TextureContainer, FileErrorsNameTheFile) {
    QTemporaryDir dir;
    try {
        ReadTextureContainerFile(dir.filePath("chybi.qvtx1"));
        // Reached only when nothing was thrown; without it a missing error would pass unnoticed.
        ADD_FAILURE();
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(), "Texturový kontejner „chybi.qvtx1“ nelze otevřít.");
    }
    const QString file = dir.filePath("spatny.qvtx1");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nic");
    // Closing flushes the three bytes, so the reader finds them in the file.
    f.close();
    try {
        ReadTextureContainerFile(file);
        ADD_FAILURE();
    } catch (const tQuvError& e) {
        // The decoder's own message with the file's name added, without its directory.
        EXPECT_EQ(e.Message(), "Texturový kontejner nelze přečíst: soubor je příliš krátký. (soubor „spatny.qvtx1“)");
    }
}
