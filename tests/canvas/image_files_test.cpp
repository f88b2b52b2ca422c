// Raster image files: the format is found from the first bytes (scrambled
// streams first unscrambled); JPEG decodes at the coarsest 1/8, 1/4, 1/2
// scale still at least the wanted size, turned by its EXIF orientation with
// the original size reported as displayed; PNG and lossless WebP round-trip
// pixel for pixel; broken WebP gives its message; densities land in the
// encoded bytes; the turns map pixels exactly; the texture transform is its
// own inverse with a 4096-byte period; EXIF GPS becomes signed degrees;
// cut or damaged files give a picture or an error, never a crash.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <exiv2/exiv2.hpp>
#include <cstdio>
#include <jpeglib.h>

#include "canvas/exif_info.h"
#include "support/exif_jpeg.h"
#include "canvas/image_files.h"
#include "canvas/texture_transform.h"
#include "core/stream.h"

namespace {

/// Left half red, right half blue, a green top-left pixel block.
QImage TestPicture(int w, int h, QImage::Format format = QImage::Format_ARGB32) {
    // Alpha differs between the halves, 255 on the left and 200 on the right, so a four-channel
    // round trip also proves that alpha survives. No pixel has alpha 0, whose colour a lossless
    // WebP encoder may change.
    QImage img(w, h, format);
    // The split uses integer division: width 7 gives three red columns and four blue ones.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? qRgba(230, 20, 10, 255) : qRgba(10, 20, 230, 200));
    return img;
}

// The bytes come from Qt's own encoders, so the loaders are checked against files they did not
// write themselves. The quality matters for JPEG; PNG and BMP keep their pixels whatever it is.
QByteArray Encode(const QImage& img, const char* format, int quality = 95) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&b, format, quality));
    return bytes;
}

// The limits are wide because JPEG shifts colours: the red half is drawn with 230 red and 10 blue,
// far from both 150 and 100.
bool Reddish(QRgb c) { return qRed(c) > 150 && qBlue(c) < 100; }
bool Bluish(QRgb c) { return qBlue(c) > 150 && qRed(c) < 100; }

}  // namespace

// Each case gives the wanted size and the decoded size. Scaled sides round up, so 1/8 of 400 x 300
// is 50 x 38. Both wanted sides must be reached: 60 x 40 rejects 50 x 38 and takes 1/4, and 201 x
// 10 rejects the 200 wide half and decodes in full. A side of -1 sets no demand, so -1 x 30 is
// content with 38 rows while -1 x 40 needs 75. Zero for both means full size.
TEST(JpegScaled, ScaleFollowsTheWantedSize) {
    const QByteArray jpeg = Encode(TestPicture(400, 300, QImage::Format_RGB32), "JPG");
    struct {
        int w, h, gotW, gotH;
    } cases[] = {{25, 25, 50, 38}, {60, 40, 100, 75}, {0, 0, 400, 300}, {150, 100, 200, 150},
                 {201, 10, 400, 300}, {-1, 30, 50, 38}, {-1, 40, 100, 75}, {60, -1, 100, 75}};
    for (const auto& c : cases) {
        tMemoryStream s(jpeg);
        const tNactenyObrazek r = LoadJpegStreamScaled(&s, c.w, c.h);
        EXPECT_EQ(r.Width, c.gotW) << c.w << "x" << c.h;
        EXPECT_EQ(r.Height, c.gotH) << c.w << "x" << c.h;
        EXPECT_EQ(r.Bitmap.format(), QImage::Format_BGR888);
        EXPECT_EQ(r.OriginalWidth, 400);
        EXPECT_EQ(r.OriginalHeight, 300);
    }
    // A missing source is reported by a null bitmap, not by an exception.
    EXPECT_TRUE(LoadJpegStreamScaled(nullptr, 1, 1).Bitmap.isNull());
    EXPECT_TRUE(LoadJpegFileScaled("/nonexistent/x.jpg", 1, 1).Bitmap.isNull());
}

// Orientation 6 is shown after a quarter turn clockwise, so the stored 40 x 32 picture counts as
// 32 x 40. The wanted size is given in displayed axes and must be swapped before the scale is
// chosen: 1/8 of the stored picture is 5 x 4, which covers 4 x 3 and becomes 4 x 5 once turned.
TEST(JpegScaled, ExifOrientationTurnsThePicture) {
    const QByteArray jpeg = WithExif(Encode(TestPicture(40, 32, QImage::Format_RGB32), "JPG"),
                                     [](Exiv2::ExifData& e) { e["Exif.Image.Orientation"] = uint16_t(6); });
    tMemoryStream s(jpeg);
    const tNactenyObrazek r = LoadJpegStreamScaled(&s, 3, 4);  // wanted 4 x 3 before turning: 1/8
    EXPECT_EQ(r.Width, 4);
    EXPECT_EQ(r.Height, 5);
    EXPECT_EQ(r.OriginalWidth, 32);
    EXPECT_EQ(r.OriginalHeight, 40);
    // Clockwise: the red left half is now at the top.
    EXPECT_TRUE(Reddish(r.Bitmap.pixel(2, 0)));
    // Rows 0 and 4 are sampled because the stored middle column, now row 2, averages pixels 16 to
    // 23 across the colour change at 20.
    EXPECT_TRUE(Bluish(r.Bitmap.pixel(2, 4)));
}

// An empty format in the table means that the loader should return a null bitmap with no format
// name and throw nothing. This holds for an unsupported signature as well as for a stream with no
// bytes.
TEST(ImageFiles, FormatsFromFirstBytes) {
    const QImage pic = TestPicture(6, 4);
    struct {
        QByteArray bytes;
        const char* format;
    } cases[] = {{Encode(pic, "PNG"), "PNG"}, {Encode(pic, "JPG"), "JPG"}, {Encode(pic, "BMP"), "BMP"},
                 {ScrambleData(Encode(pic, "PNG")), "PNG"}, {QByteArray("GIF89a......"), ""},
                 {QByteArray(), ""}};
    for (const auto& c : cases) {
        tMemoryStream s(c.bytes);
        // Zero for both wanted sides asks for the full size, so every decoded picture must be 6 x
        // 4.
        const tNactenyObrazek r = LoadImageFromStream(s, 0, 0);
        EXPECT_EQ(r.Format, c.format);
        EXPECT_EQ(r.Bitmap.isNull(), *c.format == 0) << c.format;
        if (*c.format) {
            EXPECT_EQ(r.Bitmap.size(), QSize(6, 4)) << c.format;
        }
    }
    // The RIFF size of 4 covers just the WEBP tag, so the signature is recognised but no image
    // chunk follows. The length 12 is passed because the literal contains zero bytes, at which a
    // plain C string would end.
    tMemoryStream webpBroken(QByteArray("RIFF\x04\0\0\0WEBP", 12));
    try {
        LoadImageFromStream(webpBroken, 0, 0);
        // Reached only when nothing was thrown. The test catches by hand, since EXPECT_THROW alone
        // would not show the message.
        ADD_FAILURE();
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(), "Chyba při zpracování obrázku ve formátu WebP.");
    }
}

TEST(ImageFiles, PngAndWebpRoundTrips) {
    const QImage pic = TestPicture(7, 5);
    tMemoryStream png(QByteArray("junk") + Encode(pic, "PNG"));
    png.SetPosition(4);  // read from the stream's position on
    const tNactenyObrazek p = LoadPngFromStream(png);
    // QImage comparison also fails on a different format, so this demands ARGB32 back, not merely
    // equal colours.
    EXPECT_EQ(p.Bitmap, pic);
    EXPECT_EQ(png.BytesLeft(), 0);

    // One format with alpha and one without: the loader has to give back the format that was
    // saved, not widen everything to four channels.
    for (QImage::Format f : {QImage::Format_ARGB32, QImage::Format_BGR888}) {
        const QImage src = pic.convertToFormat(f);
        tMemoryStream s;
        SaveWebpToStream(src, s, true, 0);
        // Unlike the PNG reader above, the WebP reader must ignore this position; starting at byte
        // 3 would miss the RIFF signature.
        s.SetPosition(3);  // a memory stream is read whole
        const tNactenyObrazek w = LoadWebpFromStream(s);
        EXPECT_EQ(w.Bitmap.format(), f);
        EXPECT_EQ(w.Bitmap, src);
        tMemoryStream lossy;
        SaveWebpToStream(src, lossy, false, 50);
        EXPECT_GT(lossy.Size(), 0);
        lossy.SetPosition(0);
        // Lossy coding changes pixel values, so only the size can be compared.
        EXPECT_EQ(LoadWebpFromStream(lossy).Bitmap.size(), src.size());
    }
    tMemoryStream s;
    try {
        SaveWebpToStream(QImage(2, 2, QImage::Format_Indexed8), s, true, 0);
        ADD_FAILURE();
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(), "Nepodporovaný formát dat při zpracování obrázku ve formátu WebP.");
    }

    QTemporaryDir dir;
    const QString qvtx = dir.filePath("t.qvtx1");
    // The file is built by hand as WebP bytes passed through the key's transform. Loading with the
    // same key must undo it, while another key leaves bytes that are not a WebP picture and must
    // end in a tQuvError.
    tKodovaniDat1 klic("textury");
    {
        tMemoryStream m;
        SaveWebpToStream(pic, m, true, 0);
        QByteArray bytes = m.Data();
        klic.ProvedTransformaciDat(bytes.data(), bytes.size());
        // The enclosing block ends the stream's life before the file is loaded, so the written
        // bytes are no longer held by an open writer.
        tFileStream f(qvtx, tFileStream::tMode::Create);
        f.WriteBytes(bytes);
    }
    EXPECT_EQ(LoadQvtxFile(qvtx, klic).Bitmap, pic);
    EXPECT_THROW(LoadQvtxFile(qvtx, tKodovaniDat1("jiný klíč")), tQuvError);
}

TEST(ImageFiles, Densities) {
    QByteArray jpeg = Encode(TestPicture(4, 4, QImage::Format_RGB32), "JPG");
    SetJpegDensity(jpeg, 300, 150);
    // In a JFIF header byte 13 is the density unit, 1 for dots per inch. Two big-endian 16-bit
    // densities follow, X then Y: 300 is 0x012C and 150 is 0x0096.
    EXPECT_EQ(uint8_t(jpeg[13]), 1);
    EXPECT_EQ(jpeg.mid(14, 4), QByteArray("\x01\x2C\x00\x96", 4));
    // The first segment is marked E1 instead of the JFIF E0, so those offsets hold other data and
    // the call must leave the bytes alone.
    QByteArray notJfif("\xFF\xD8\xFF\xE1 Exif data that is not JFIF");
    const QByteArray before = notJfif;
    SetJpegDensity(notJfif, 300, 300);
    EXPECT_EQ(notJfif, before);

    QImage pic = TestPicture(4, 4);
    // The encoder is given different densities beforehand; the result has to be the same for both.
    for (int dpm : {0, 2835}) {
        pic.setDotsPerMeterX(dpm);
        pic.setDotsPerMeterY(dpm);
        QByteArray png = Encode(pic, "PNG");
        SetPngDensity(png, 254);
        const QImage back = QImage::fromData(png, "PNG");
        ASSERT_FALSE(back.isNull());
        // PNG stores pixels per metre: 254 dpi / 0.0254 = 10000 exactly, so no rounding blurs the
        // comparison.
        EXPECT_EQ(back.dotsPerMeterX(), 10000);
        EXPECT_EQ(back.dotsPerMeterY(), 10000);
    }
}

TEST(ImageFiles, TurnsMapPixelsExactly) {
    QImage src(3, 2, QImage::Format_BGR888);
    // Red encodes the column and green the row, so each of the six pixels is unique and any
    // misplaced one shows.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) src.setPixel(x, y, qRgb(x * 50, y * 50, 7));
    QImage r;
    RotateBitmapRightInto(src, r);
    ASSERT_EQ(r.size(), QSize(2, 3));
    // A clockwise turn sends (x, y) to (height - 1 - y, x): source (0, 0) lands at (1, 0), the top
    // right corner.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(r.pixel(2 - 1 - y, x), src.pixel(x, y));
    RotateBitmapLeftInto(src, r);
    // Counter-clockwise sends (x, y) to (y, width - 1 - x), so source (0, 0) lands at (0, 2), the
    // bottom left. The target still holds the previous result and must be overwritten completely.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(r.pixel(y, 3 - 1 - x), src.pixel(x, y));
    RotateBitmap180Into(src.convertToFormat(QImage::Format_ARGB32), r);
    // The source was converted to ARGB32, yet the result is expected in BGR888, and back at 3 x 2
    // although the target was 2 x 3.
    EXPECT_EQ(r.format(), QImage::Format_BGR888);
    EXPECT_EQ(r.pixel(2, 1), src.pixel(0, 0));
    QImage m = src;
    MirrorBitmapHorizontally(m);
    EXPECT_EQ(m.pixel(0, 1), src.pixel(2, 1));
    QImage f = src;
    FlipBitmapVertically(f);
    EXPECT_EQ(f.pixel(1, 0), src.pixel(1, 1));
    // Orientation 5 is clockwise then mirrored: a transpose.
    QImage t = src;
    ApplyExifOrientation(t, 5);
    // Source (2, 0) goes to (1, 2) by the clockwise turn and to (0, 2) by the mirroring, which is
    // (y, x).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(t.pixel(y, x), src.pixel(x, y));
    EXPECT_FALSE(ExifOrientationSwapsAxes(4));
    EXPECT_TRUE(ExifOrientationSwapsAxes(8));
}

TEST(ImageFiles, LevelsAndPremultiply) {
    std::array<uint8_t, 256> t{};
    // Equal input limits leave no range to divide by. The table becomes a step: up to 100 the
    // lower output, from 101 the upper one.
    BuildLevelsTable(t, 100, 100, 10, 240);
    EXPECT_EQ(t[0], 10);
    EXPECT_EQ(t[100], 10);
    EXPECT_EQ(t[101], 240);
    // Inputs 50 to 200 stretch over 0 to 255, a factor of 255 / 150 = 1.7.
    BuildLevelsTable(t, 50, 200, 0, 255);
    EXPECT_EQ(t[50], 0);
    EXPECT_EQ(t[51], 2);     // 1 x 1.7 rounds to 2
    EXPECT_EQ(t[125], 128);  // 75 x 1.7 = 127.5 to even
    EXPECT_EQ(t[200], 255);
    QImage img(1, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(200, 100, 40, 128));
    ApplyLevelsTable(img, t);
    // Levels apply to colours only; sent through this table, alpha 128 would have become 133.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 128);
    PremultiplyBitmapAlpha(img);
    EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied);
    // In memory the bytes of a 32-bit pixel run blue, green, red, alpha on a little-endian
    // machine, so index 3 is alpha and index 2 is red.
    EXPECT_EQ(img.constBits()[3], 128);
    EXPECT_EQ(img.constBits()[2], uint8_t(t[200] * 128 / 255));
}

TEST(TextureTransform, OwnInverseWithPeriod4096) {
    const tKodovaniDat1 k("klíč");
    // The buffer is longer than 4096 bytes so that the key has to start over inside it.
    QByteArray data(5000, '\0');
    for (int i = 0; i < data.size(); ++i) data[i] = char(i * 7);
    QByteArray t = data;
    k.ProvedTransformaciDat(t.data(), t.size());
    EXPECT_NE(t, data);
    // XOR of output and input exposes the key byte used; at index 4096 it must be the first one
    // again.
    EXPECT_EQ(uint8_t(t[4096]) ^ uint8_t(data[4096]), k.Klic()[0]);
    k.ProvedTransformaciDat(t.data(), t.size());
    EXPECT_EQ(t, data);
    EXPECT_NE(tKodovaniDat1("").Klic(), k.Klic());
    EXPECT_EQ(tKodovaniDat1("").Klic(), tKodovaniDat1("").Klic());
}

TEST(ScrambledFiles, RoundTripAndRefusals) {
    QByteArray data(262144 + 77, '\0');
    // Folding in the higher bits makes neighbouring 512-byte stretches differ: index 0 holds 0 and
    // index 512 holds 1. A stretch put in its neighbour's place would therefore be noticed.
    for (int i = 0; i < data.size(); ++i) data[i] = char(i ^ (i >> 9));
    tMemoryStream s(ScrambleData(data));
    EXPECT_TRUE(IsScrambledStream(s));
    // The check must give the position back, because the same stream is then handed on to be
    // unscrambled.
    EXPECT_EQ(s.Position(), 0);
    tMemoryStream out;
    UnscrambleStream(s, out);
    EXPECT_EQ(out.Data(), data);
    EXPECT_EQ(out.Position(), 0);

    tMemoryStream plain(QByteArray("cRp2005\x1A", 8));  // the magic but too short
    EXPECT_FALSE(IsScrambledStream(plain));
    tMemoryStream copy;
    // Data not recognised as scrambled is copied through unchanged rather than refused.
    UnscrambleStream(plain, copy);
    EXPECT_EQ(copy.Data(), QByteArray("cRp2005\x1A", 8));

    QByteArray unknown = ScrambleData(QByteArray(40, 'x'));
    // Index 8, directly after the eight bytes of the magic, selects the scrambling; the value set
    // here reappears as the ID in the message.
    unknown[8] = 3;
    tMemoryStream u(unknown);
    tMemoryStream none;
    try {
        UnscrambleStream(u, none);
        ADD_FAILURE();
    } catch (const eNeznameSifrovani& e) {
        EXPECT_EQ(e.Message(), "Neznámé šifrování (ID 3)");
    }
}

TEST(Exif, GpsAndCameraFields) {
    const QByteArray jpeg = WithExif(Encode(TestPicture(8, 8, QImage::Format_RGB32), "JPG"), [](Exiv2::ExifData& e) {
        e["Exif.Image.Make"] = "Kamera";
        e["Exif.Image.Model"] = "Model 1";
        e["Exif.Image.DateTime"] = "2024:05:01 12:00:00";
        // A zoom ratio with numerator 0 means that digital zoom was not used, and it is to be read
        // as 1, not as 0.
        e["Exif.Photo.DigitalZoomRatio"] = Exiv2::URational(0, 1);
        e["Exif.Photo.FocalLength"] = Exiv2::URational(35, 2);
        e["Exif.GPSInfo.GPSLatitudeRef"] = "N";
        Exiv2::URationalValue lat;
        // Coordinates are three fractions, degrees, minutes and seconds: 50 + 5 / 60 = 50.0833.
        // The longitude, 14 + 25 / 60 = 14.4167, turns negative because its reference is W.
        lat.read("50/1 5/1 0/1");
        e.add(Exiv2::ExifKey("Exif.GPSInfo.GPSLatitude"), &lat);
        e["Exif.GPSInfo.GPSLongitudeRef"] = "W";
        Exiv2::URationalValue lon;
        lon.read("14/1 25/1 0/1");
        e.add(Exiv2::ExifKey("Exif.GPSInfo.GPSLongitude"), &lon);
        e["Exif.GPSInfo.GPSAltitude"] = Exiv2::URational(2405, 10);
        e["Exif.GPSInfo.GPSImgDirectionRef"] = "M";  // magnetic: not taken
        e["Exif.GPSInfo.GPSImgDirection"] = Exiv2::URational(90, 1);
    });
    tMemoryStream s(jpeg);
    s.SetPosition(0);
    const tQuvExifInfo i = ReadExifInfoFromStream(&s);
    EXPECT_EQ(s.Position(), 0);
    ASSERT_TRUE(i.HasExifInfo);
    EXPECT_EQ(i.CameraMaker, "Kamera");
    EXPECT_EQ(i.CameraModel, "Model 1");
    // The date is a count of days from 30 December 1899, with the time as a fraction: 1 May 2024
    // is day 45413 and noon adds 0.5.
    EXPECT_DOUBLE_EQ(i.DateTime, 45413.5);
    EXPECT_DOUBLE_EQ(i.FocalLength, 17.5);
    EXPECT_DOUBLE_EQ(i.DigitalZoom, 1);
    ASSERT_TRUE(i.GpsPoziceVyplnena);
    EXPECT_NEAR(i.GpsSirka, 50.0833, 1e-4);
    EXPECT_NEAR(i.GpsDelka, -14.4167, 1e-4);
    EXPECT_TRUE(i.NadmorskaVyskaVyplnena);
    EXPECT_DOUBLE_EQ(i.NadmorskaVyska, 240.5);
    EXPECT_FALSE(i.SmerPohleduVyplnen);

    tMemoryStream bare(Encode(TestPicture(8, 8, QImage::Format_RGB32), "JPG"));
    EXPECT_FALSE(ReadExifInfoFromStream(&bare).HasExifInfo);
    EXPECT_FALSE(ReadExifInfoFromStream(nullptr).HasExifInfo);
    // The segment claims 65535 bytes while the whole input has 20, so its length must not be
    // believed. The literal is split because the E of Exif would otherwise be taken as another hex
    // digit of the escape before it.
    EXPECT_FALSE(ReadExifInfoFromData(QByteArray("\xFF\xD8\xFF\xE1\xFF\xFF" "Exif\0\0garbage", 20)).HasExifInfo);
}

TEST(ImageFiles, DamagedFilesNeverCrash) {
    const QImage pic = TestPicture(16, 12);
    tMemoryStream webp;
    SaveWebpToStream(pic, webp, true, 0);
    const QByteArray files[] = {Encode(pic, "PNG"), Encode(pic, "JPG"), Encode(pic, "BMP"), webp.Data(),
                                ScrambleData(Encode(pic, "PNG"))};
    for (const QByteArray& whole : files) {
        // The cuts fall inside the signature, within or shortly after the headers, in the middle
        // and one byte before the end. A file shorter than the cut is simply taken whole.
        for (qsizetype n : {qsizetype(3), qsizetype(12), qsizetype(40), whole.size() / 2, whole.size() - 1}) {
            QByteArray bytes = whole.left(n);
            for (int flip = 0; flip < 2; ++flip) {
                // The second pass also changes the middle byte of the cut data; XOR with a nonzero
                // value guarantees a different byte.
                if (flip) bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5A);
                tMemoryStream s(bytes);
                try {
                    const tNactenyObrazek r = LoadImageFromStream(s, 0, 0);
                    if (!r.Bitmap.isNull()) {
                        // A partly decoded picture is acceptable, but it must keep its declared
                        // size. Exceptions other than the two caught below fail the test.
                        EXPECT_EQ(r.Bitmap.size(), QSize(16, 12));
                    }
                } catch (const tQuvError&) {
                } catch (const tAbort&) {
                }
            }
        }
    }
}

namespace {

/// An 8 x 8 four-channel JPEG as print programs write it: inverted CMYK, no
/// cyan ink, full magenta and yellow, no black: red.
QByteArray CmykJpeg() {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager has to be in place before the compressor is created, since creation itself
    // may already report an error.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself, and the caller has to
    // free it.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = 8;
    c.image_height = 8;
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    // The defaults are derived from the input colour space, so that must be set first.
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(8 * 4);
    for (int x = 0; x < 8; ++x) {
        // Inverted values count missing ink: 255 is none and 0 is full, hence 255, 0, 0, 255 for
        // cyan, magenta, yellow and black.
        row[x * 4 + 0] = 255;
        row[x * 4 + 1] = 0;
        row[x * 4 + 2] = 0;
        row[x * 4 + 3] = 255;
    }
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    // Finishing flushes the last data and settles the buffer pointer and size, so neither may be
    // read earlier.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // QByteArray makes its own copy here, which allows the library's buffer to be freed right
    // after.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    free(out);
    return bytes;
}

}  // namespace

TEST(JpegScaled, CmykPicturesBecomeBgr) {
    tMemoryStream s(CmykJpeg());
    const tNactenyObrazek r = LoadJpegStreamScaled(&s, 0, 0);
    ASSERT_EQ(r.Bitmap.size(), QSize(8, 8));
    EXPECT_TRUE(Reddish(r.Bitmap.pixel(4, 4))) << std::hex << r.Bitmap.pixel(4, 4);
}

TEST(JpegScaled, DamagedCmykPicturesFailCleanly) {
    // The decoder's error jumps out of the middle of a CMYK scan: the row
    // buffer must go with the decoder (the sanitizers see a leak or a
    // double free), and the caller gets a picture or a message, never a crash.
    const QByteArray good = CmykJpeg();
    // Starting a quarter of the way in leaves the first bytes intact, and each offset is tried
    // twice, once cut there and once with that byte changed.
    for (qsizetype at = good.size() / 4; at < good.size(); at += 7) {
        for (const bool cut : {false, true}) {
            QByteArray bytes = cut ? good.left(at) : good;
            if (!cut) bytes[at] = char(bytes[at] ^ 0xA5);
            tMemoryStream s(bytes);
            try {
                const tNactenyObrazek r = LoadJpegStreamScaled(&s, 0, 0);
                // A flipped header byte may give a picture of another size.
                if (!r.Bitmap.isNull()) {
                    EXPECT_FALSE(r.Bitmap.size().isEmpty()) << at;
                }
            } catch (const tQuvError&) {
            } catch (const tAbort&) {
            }
        }
    }
}
