// The image object and how canvases draw pictures: a file or a stream loads
// into a 32-bit store with its size and transparency; an unreadable file
// leaves the object failed with a message naming the file and nothing drawn;
// brightness limits work in either order; an opaque picture is never
// premultiplied, a transparent one is with rounding; inverting and
// recolouring keep alpha; FillRect lays copies edge to edge from the given
// corner, wrapping below zero. DrawImage2 and DrawFreeBitmap place the picture
// like DrawBitmap (top-left corner, turned about it), tiles of a wide
// picture join, a failed or empty picture draws nothing, and the recording
// canvas writes one line per picture.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/image_object.h"
#include "canvas/painter_canvas.h"
#include "core/raster_memory_limit.h"
#include "core/stream.h"
#include "support/byte_builder.h"
#include "support/cpu_time.h"
#include "support/encoded_pictures.h"
#include "support/hostile_pictures.h"
#include "support/plant_bank_fixture.h"
#include "support/recording_canvas.h"
#include "support/painter_picture_target.h"

namespace {

/// A 4 x 2 PNG: left half red, right half half-transparent blue.
QByteArray PngBytes() {
    QImage img(4, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) img.setPixel(x, y, x < 2 ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 255, 128));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

uint32_t Px(const tObrazek& o, int x, int y) { return o.Bitmap32().pixel(x, y); }

/// A white picture with one pixel per plan metre, origin bottom-left, pass open.
struct tKresbaObrazku {
    QImage img;
    tPlatno k;
    tQuvPainterCanvas* cv;
    tKresbaObrazku(int w, int h) : img(w, h, QImage::Format_ARGB32_Premultiplied) {
        PripravPlatnoOdRohu(k, img, 0, 0, 1);
        cv = static_cast<tQuvPainterCanvas*>(k.UniCanvas);
        cv->VyhlazovaniVypnout();
        cv->BeginDraw();
    }
};

/// A true-colour TGA, its 18-byte header and then aData: run-length coded
/// (image type 10) or uncompressed (type 2), of aBitu bits a pixel.
QByteArray Tga(uint8_t aTyp, int aSirka, int aVyska, const QByteArray& aData, uint8_t aDelkaId = 0,
               uint8_t aBitu = 24) {
    QByteArray h(18, '\0');
    h[0] = char(aDelkaId);
    h[2] = char(aTyp);
    h[12] = char(aSirka & 0xff);
    h[13] = char(aSirka >> 8);
    h[14] = char(aVyska & 0xff);
    h[15] = char(aVyska >> 8);
    h[16] = char(aBitu);
    return h + aData;
}

QByteArray RleTga(int aSirka, int aVyska, const QByteArray& aData, uint8_t aDelkaId = 0) {
    return Tga(10, aSirka, aVyska, aData, aDelkaId);
}

/// An uncompressed true-colour TGA of 32 bits.
QByteArray Tga32(int aSirka, int aVyska, const QByteArray& aData) { return Tga(2, aSirka, aVyska, aData, 0, 32); }

/// A Koala picture with the usual load address: aBajtu of its 10,001 bytes.
QByteArray Koala(int aBajtu) { return QByteArray("\x00\x60", 2) + QByteArray(aBajtu, '\x11'); }

}  // namespace

TEST(ImageObject, LoadsFilesAndStreams) {
    QTemporaryDir dir;
    const QString f = dir.filePath("a.png");
    QFile out(f);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(PngBytes());
    out.close();

    tObrazek o(f);
    ASSERT_TRUE(o.JePlatny()) << o.ChybaText().toStdString();
    EXPECT_FALSE(o.Chyba());
    EXPECT_EQ(o.Width(), 4);
    EXPECT_EQ(o.Height(), 2);
    EXPECT_EQ(o.WidthOriginal(), 4);
    EXPECT_TRUE(o.Pruhlednost());
    EXPECT_EQ(o.Soubor(), f);
    EXPECT_EQ(Px(o, 0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(Px(o, 3, 1), qRgba(0, 0, 255, 128));
    EXPECT_EQ(o.BoundingRect(), QRect(QPoint(0, 0), QPoint(3, 1)));

    tMemoryStream s(PngBytes());
    tObrazek z(s);
    ASSERT_TRUE(z.JePlatny());
    EXPECT_TRUE(z.Soubor().isEmpty());
    EXPECT_EQ(Px(z, 3, 0), qRgba(0, 0, 255, 128));
}

TEST(ImageObject, AFileThatCannotBeReadFailsWithItsName) {
    QTemporaryDir dir;
    const QString f = dir.filePath("rozbity.png");
    QFile out(f);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(PngBytes().left(30));  // the header and no pixels
    out.close();
    for (const QString& jmeno : {f, dir.filePath("chybi.jpg")}) {
        tObrazek o(jmeno);
        EXPECT_TRUE(o.Chyba());
        EXPECT_FALSE(o.JePlatny());
        EXPECT_EQ(o.Width(), 0);
        EXPECT_TRUE(o.ChybaText().contains(jmeno)) << o.ChybaText().toStdString();
        o.Clear();
        EXPECT_FALSE(o.Chyba());
    }
    tMemoryStream prazdny;
    EXPECT_TRUE(tObrazek(prazdny).Chyba());
}

TEST(ImageObject, APictureIsRefusedBeforeDecodingWhenItsHeaderAsksForTooMuch) {
    const tOmezeniPametiRastru pamet(int64_t(64) << 20);
    struct tPripad {
        const char* co;
        QByteArray bajty;
        const char* duvod;
    } pripady[] = {
        {"MNG chunk past its bytes", HladovyMng(), "rozměr obrázku nelze z jeho hlavičky zjistit"},
        {"GIF image beyond the memory", VelkyGif(), "obrázek o rozměru 60000 x 60000 px se nevejde"},
        {"PNG beyond the memory", ZakodovanyObrazek(4000, 3000, Qt::red, "PNG"),
         "obrázek o rozměru 4000 x 3000 px se nevejde"},
        {"BMP beyond the memory", ZakodovanyObrazek(4000, 3000, Qt::red, "BMP"),
         "obrázek o rozměru 4000 x 3000 px se nevejde"},
        // the decoder reads a '#' right after a number as a separator, and 99999999 as the height
        {"bitmap whose width runs into a comment", QByteArray("P49#B99999999 \n5\n") + QByteArray(200, 'U'),
         "rozměr obrázku nelze z jeho hlavičky zjistit"},
        // a lone carriage return does not end the comment for the decoder either
        {"bitmap whose comment ends in a carriage return", QByteArray("P4 9 #c\r7\n99999999\n") + QByteArray(200, 'U'),
         "rozměr obrázku nelze z jeho hlavičky zjistit"},
        // the decoder gives back a bitmap it freed when the packets end too soon
        {"run-length TGA with no packets", RleTga(4, 1, {}), "data obrázku TGA končí dříve, než obrázek"},
        {"run-length TGA whose image ID runs past its bytes", RleTga(4, 1, QByteArray("\x83\x01\x02\x03", 4), 57),
         "data obrázku TGA končí dříve, než obrázek"},
        {"run-length TGA whose packets cover part of it", RleTga(4, 2, QByteArray("\x83\x01\x02\x03", 4)),
         "data obrázku TGA končí dříve, než obrázek"},
        // the decoder writes the fourth pixel past its bitmap
        {"run-length TGA whose last packet runs past its pixels",
         RleTga(1, 3, QByteArray("\x83\x01\x02\x03", 4) + QByteArray(5, '\0')),
         "poslední úsek dat obrázku TGA sahá za jeho poslední pixel"},
        // the decoder reads the packets through a buffer of 4 / 13 bytes, that is none
        {"run-length TGA with less than a pixel's bytes a row", RleTga(1, 13, QByteArray("\x8c\x01\x02\x03", 4)),
         "data obrázku TGA mají méně než jeden pixel na řádek"},
        // the decoder gives the pixels missing from memory it never filled
        {"uncompressed TGA without its pixel", Tga32(1, 1, {}), "data obrázku TGA končí dříve, než obrázek"},
        {"uncompressed TGA with a pixel of four", Tga32(2, 2, QByteArray(4, '\xff')),
         "data obrázku TGA končí dříve, než obrázek"},
        {"uncompressed TGA with a byte less", Tga(2, 4, 4, QByteArray(47, '\x7f')),
         "data obrázku TGA končí dříve, než obrázek"},
        {"Koala picture of a few bytes", Koala(100), "data obrázku Koala končí dříve, než obrázek"},
        {"Koala picture a byte short", Koala(10000), "data obrázku Koala končí dříve, než obrázek"},
        // the decoder takes the size of the one image from memory it never filled
        {"icon without the directory entry of its one image", QByteArray("\0\0\1\0\1\0", 6),
         "data ikony ICO končí dříve, než její obrázky"},
        {"icon whose image lies past its bytes", ZakodovanyObrazek(4, 4, Qt::blue, "ICO").left(22),
         "data ikony ICO končí dříve, než její obrázky"},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.co);
        const tCasProcesoru t;
        tMemoryStream s(p.bajty);
        tObrazek o(s);
        EXPECT_LT(t.Ms(), 1000);
        EXPECT_TRUE(o.Chyba());
        EXPECT_EQ(o.Width(), 0);
        EXPECT_TRUE(o.ChybaText().startsWith(QString::fromUtf8("Při otevírání připojeného obrázku")));
        EXPECT_TRUE(o.ChybaText().contains(QString::fromUtf8(p.duvod))) << o.ChybaText().toStdString();
    }
    // The same picture named by a file is refused the same way.
    QTemporaryDir dir;
    const QString f = dir.filePath("hladovy.mng");
    WriteTestFile(f, HladovyMng());
    tObrazek o(f);
    EXPECT_TRUE(o.Chyba());
    EXPECT_TRUE(o.ChybaText().contains(f));
    // Within the memory, pictures of the formats with a header of their own decode.
    for (const QByteArray& pbm : {QByteArray("P4 16 #a comment\r\n2\n"), QByteArray("P4\r16\r2\r")}) {
        tMemoryStream m(pbm + QByteArray(4, '\xF0'));
        tObrazek z(m);
        EXPECT_FALSE(z.Chyba()) << z.ChybaText().toStdString();
        EXPECT_EQ(z.Width(), 16);
        EXPECT_EQ(z.Height(), 2);
    }
    // a run and a raw packet, a line each; a run over the end of a line
    for (const QByteArray& tga : {RleTga(2, 2, QByteArray("\x81\x10\x20\x30\x01\x40\x50\x60\x70\x80\x90", 11)),
                                  RleTga(3, 2, QByteArray("\x83\x10\x20\x30\x81\x40\x50\x60", 8))}) {
        tMemoryStream m(tga);
        tObrazek z(m);
        EXPECT_FALSE(z.Chyba()) << z.ChybaText().toStdString();
        EXPECT_EQ(z.Width(), tga[12]);
        EXPECT_EQ(z.Height(), 2);
    }
    // all the pixels of an uncompressed TGA, the whole of a Koala picture
    for (const QByteArray& cely : {Tga32(2, 2, QByteArray(16, '\xff')), Koala(10001)}) {
        tMemoryStream m(cely);
        tObrazek z(m);
        EXPECT_FALSE(z.Chyba()) << z.ChybaText().toStdString();
        EXPECT_GT(z.Width(), 0);
    }
    for (const char* format : {"PNG", "BMP", "JPEG", "PPM", "TIFF", "ICO"}) {
        SCOPED_TRACE(format);
        tMemoryStream m(ZakodovanyObrazek(40, 30, Qt::blue, format));
        tObrazek z(m);
        EXPECT_FALSE(z.Chyba()) << z.ChybaText().toStdString();
        EXPECT_EQ(z.Width(), 40);
    }
}

TEST(ImageObject, TakeOverOptions) {
    struct tPripad {
        const char* nazev;
        bool premultiply, invert;
        uint8_t minJas, maxJas;
        bool prebarvit;
        TColor barva;
        uint32_t cervena, modra;  // pixels (0, 0) and (3, 0) as ARGB
    };
    const tPripad pripady[] = {
        {"plain", false, false, 0, 255, false, 0, qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 128)},
        {"inverted keeps alpha", false, true, 0, 255, false, 0, qRgba(0, 255, 255, 255), qRgba(255, 255, 0, 128)},
        {"brightness 100..200", false, false, 100, 200, false, 0, qRgba(200, 100, 100, 255), qRgba(100, 100, 200, 128)},
        {"brightness 200..100", false, false, 200, 100, false, 0, qRgba(200, 100, 100, 255), qRgba(100, 100, 200, 128)},
        // grey of red = 30 * 255 / 100 = 76; green 0x80 scales it to 38
        {"recoloured", false, false, 0, 255, true, 0x008000, qRgba(0, 38, 0, 255), qRgba(0, 14, 0, 128)},
        // 255 * 128 / 255 = 128 for the premultiplied blue
        {"premultiplied", true, false, 0, 255, false, 0, qRgba(255, 0, 0, 255), qRgba(0, 0, 128, 128)},
    };
    for (const tPripad& p : pripady) {
        tMemoryStream s(PngBytes());
        tObrazek o(s, p.premultiply, 0, 0, p.invert, p.minJas, p.maxJas, p.prebarvit, p.barva);
        ASSERT_TRUE(o.JePlatny()) << p.nazev;
        const auto* radek = reinterpret_cast<const uint32_t*>(o.Bitmap32().constScanLine(0));
        EXPECT_EQ(radek[0], p.cervena) << p.nazev;
        EXPECT_EQ(radek[3], p.modra) << p.nazev;
    }

    // An opaque picture is not premultiplied and all its alpha is 255.
    QImage rgb(3, 1, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    rgb.save(&buf, "BMP");
    tMemoryStream s(b);
    tObrazek o(s, true);
    ASSERT_TRUE(o.JePlatny());
    EXPECT_FALSE(o.Pruhlednost());
    EXPECT_EQ(o.Bitmap32().format(), QImage::Format_ARGB32);
    EXPECT_EQ(Px(o, 2, 0), qRgba(10, 20, 30, 255));
}

TEST(ImageObject, FillRectLaysCopiesEdgeToEdge) {
    QImage src(64, 8, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y) src.setPixel(x, y, qRgb(x * 4, y * 30, 0));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    src.save(&buf, "BMP");
    tMemoryStream s(b);
    tObrazek o(s);
    ASSERT_TRUE(o.JePlatny());
    QImage cil(100, 20, QImage::Format_ARGB32);
    cil.fill(Qt::black);
    QPainter p(&cil);
    o.FillRect(p, QRect(0, 0, 100, 20), -10, 3);
    p.end();
    // Columns from source 10 at x 0 and from source 0 at x 54; rows from
    // source row 5 at y 0 and from row 0 at y 3.
    EXPECT_EQ(cil.pixel(0, 0), qRgb(40, 150, 0));    // source (10, 5)
    EXPECT_EQ(cil.pixel(53, 2), qRgb(252, 210, 0));  // source (63, 7)
    EXPECT_EQ(cil.pixel(54, 0), qRgb(0, 150, 0));    // source (0, 5)
    EXPECT_EQ(cil.pixel(54, 3), qRgb(0, 0, 0));      // source (0, 0)
    EXPECT_EQ(cil.pixel(99, 19), qRgb(180, 0, 0));   // source (45, 0)
}

TEST(ImageObject, CanvasesPlaceThePictureAtItsCorner) {
    tMemoryStream s(PngBytes());
    tObrazek o(s);
    tKresbaObrazku t(20, 20);
    // 4 x 2 pixels onto 8 x 4 metres with the top-left corner at (2, 18).
    t.cv->DrawImage2(&o, 2, 18, 8, 4, 0);
    // Turned a quarter counter-clockwise about (12, 10): its top edge runs up.
    t.cv->DrawImage2(&o, 12, 10, 8, 4, std::numbers::pi / 2);
    tObrazek chybny(QStringLiteral("/nonexistent/x.png"));
    t.cv->DrawImage2(&chybny, 0, 20, 20, 20, 0);
    t.cv->DrawImage2(nullptr, 0, 20, 20, 20, 0);
    t.cv->EndDraw();
    EXPECT_EQ(t.img.pixel(3, 3), qRgb(255, 0, 0));      // red left half
    EXPECT_EQ(t.img.pixel(1, 3), qRgb(255, 255, 255));  // left of the corner
    EXPECT_EQ(qRed(t.img.pixel(8, 3)), 127);            // blue at half over white
    EXPECT_EQ(t.img.pixel(9, 7), qRgb(255, 255, 255));  // below the picture
    // The turned picture covers plan x 12..16, y 10..18: red from the pivot
    // up to y 14 (screen rows 6..10), blue above, nothing left of the pivot.
    EXPECT_EQ(t.img.pixel(14, 8), qRgb(255, 0, 0));
    EXPECT_EQ(qRed(t.img.pixel(14, 4)), 127);
    EXPECT_EQ(t.img.pixel(10, 8), qRgb(255, 255, 255));
}

TEST(ImageObject, TilesOfAWidePictureJoin) {
    // 4100 pixels: tiles of 2048, 2048 and 4; each quarter has its colour.
    QImage wide(4100, 2, QImage::Format_BGR888);
    for (int x = 0; x < 4100; ++x)
        for (int y = 0; y < 2; ++y) wide.setPixelColor(x, y, x < 2050 ? QColor(Qt::red) : QColor(Qt::blue));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    wide.save(&buf, "BMP");
    tMemoryStream s(b);
    tObrazek o(s);
    ASSERT_TRUE(o.JePlatny());
    tKresbaObrazku t(41, 4);
    t.cv->DrawImage2(&o, 0, 4, 41, 4, 0);
    t.cv->EndDraw();
    for (int x = 0; x < 41; ++x)
        EXPECT_EQ(t.img.pixel(x, 2), x < 20 ? qRgb(255, 0, 0) : x > 20 ? qRgb(0, 0, 255) : t.img.pixel(x, 2)) << x;
}

TEST(ImageObject, FreeBitmapsAndRecordedPictures) {
    FIBITMAP* dib = FreeImage_Allocate(2, 2, 24);
    ASSERT_NE(dib, nullptr);
    RGBQUAD green{0, 255, 0, 0};
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 2; ++x) FreeImage_SetPixelColor(dib, x, y, &green);
    const QImage q = FreeBitmapToImage(dib);
    EXPECT_EQ(q.pixel(0, 0), qRgba(0, 255, 0, 255));
    EXPECT_TRUE(FreeBitmapToImage(nullptr).isNull());

    tKresbaObrazku t(10, 10);
    t.cv->DrawFreeBitmap(dib, 0, 10, 5, 5, 0);
    t.cv->DrawFreeBitmap(nullptr, 0, 10, 10, 10, 0);
    t.cv->EndDraw();
    EXPECT_EQ(t.img.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(t.img.pixel(7, 7), qRgb(255, 255, 255));

    tRecordingCanvas rec;
    tMemoryStream s(PngBytes());
    tObrazek o(s);
    rec.DrawImage2(&o, 1, 2, 3, 4, 0.5);
    rec.DrawImage2(nullptr, 1, 2, 3, 4, 0);
    rec.DrawFreeBitmap(dib, 0, 0, 1, 1, 0);
    EXPECT_EQ(rec.fCalls, QStringList({"DrawImage2 4x2 at 1,2 size 3x4 angle 0.5",
                                       "DrawImage2 0x0 at 1,2 size 3x4 angle 0", "DrawFreeBitmap 2x2 at 0,0 size 1x1 angle 0"}));
    FreeImage_Unload(dib);
}
