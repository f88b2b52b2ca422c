// The parts of the texture cache that need no context: the order of upload
// keys (kind, colour transform, then the texture or the hatch fields); the
// edited-texture cache returns the image itself without shifts, keeps one
// copy per identity and shift, frees the least recently used copies above
// its limit but always keeps the newest; the pixel preparation turns rows
// bottom up, padded to 4 bytes, into luminance in grey mode, and applies the
// colour transform itself only with the pixel-transfer work-around.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "canvas/drawing_target.h"
#include "canvas/gl_texture_cache.h"

namespace {

tTexturaId Id(int i) {
    tTexturaId id;
    id.SetInterniTexturaId(i);
    return id;
}

TEST(MipMapId, KeysOrderByKindTransformThenFields) {
    const tMipMapId a(Id(1), 0, 256, 0, 0, 0, 64, 64);
    const tMipMapId b(Id(2), 0, 256, 0, 0, 0, 64, 64);
    const tMipMapId c(Id(1), 0, 256, 10, 0, 0, 64, 64);
    const tMipMapId d(Id(1), 5, 256, 0, 0, 0, 64, 64);
    const tMipMapId s = tMipMapId::CreateBgra(0, 256, 0xFF0000FF, 0, 2);
    const tMipMapId s2 = tMipMapId::CreateBgra(0, 256, 0xFF0000FF, 0, 3);
    EXPECT_LT(a.Compare(b), 0);
    EXPECT_LT(a.Compare(c), 0);
    EXPECT_LT(b.Compare(d), 0);  // bias before the texture
    EXPECT_LT(s.Compare(a), 0);  // hatches (kind 0) first
    EXPECT_LT(s.Compare(s2), 0);
    tMipMapId e = c;
    EXPECT_EQ(e.Compare(c), 0);
    EXPECT_EQ(s.Typ, 0);
    EXPECT_EQ(a.Typ, 1);
}

TEST(EditedTextures, ShiftedCopiesWithinTheLimit) {
    tUpraveneTextury u;
    QImage img(10, 10, QImage::Format_BGR888);  // 300 bytes a copy
    img.fill(QColor(200, 50, 50));
    EXPECT_EQ(u.GetTextureBmp(Id(1), &img, 0, 0, 0), &img);
    EXPECT_EQ(u.Count(), 0);
    const QImage* p1 = u.GetTextureBmp(Id(1), &img, 30, 0, 0);
    ASSERT_NE(p1, &img);
    EXPECT_NE(p1->pixel(0, 0), img.pixel(0, 0));
    EXPECT_EQ(u.GetTextureBmp(Id(1), &img, 30, 0, 0), p1);  // found again
    u.GetTextureBmp(Id(1), &img, 60, 0, 0);
    u.GetTextureBmp(Id(2), &img, 30, 0, 0);
    EXPECT_EQ(u.Count(), 3);
    EXPECT_EQ(u.AktSize(), 900);
    u.GetTextureBmp(Id(1), &img, 30, 0, 0);  // (1, 30) is now the most recent
    u.SetMaxSize(600);
    EXPECT_EQ(u.Count(), 2);  // (1, 60) went first
    EXPECT_EQ(u.AktSize(), 600);
    const int pred = u.Count();
    u.GetTextureBmp(Id(1), &img, 60, 0, 0);
    EXPECT_EQ(u.Count(), pred);  // (2, 30) went
    u.SetMaxSize(10);  // smaller than one copy: the newest stays
    EXPECT_EQ(u.Count(), 1);
    EXPECT_EQ(u.AktSize(), 300);
    u.ClearAll();
    EXPECT_EQ(u.Count(), 0);
    EXPECT_EQ(u.AktSize(), 0);
}

TEST(PixelPreparation, RowsColourModesAndTransform) {
    QImage img(3, 2, QImage::Format_BGR888);  // red first, as the catalogue holds it
    const uchar horni[] = {100, 0, 0, 0, 100, 0, 0, 0, 100};
    const uchar dolni[] = {255, 255, 255, 0, 0, 0, 10, 20, 30};
    std::memcpy(img.scanLine(0), horni, 9);
    std::memcpy(img.scanLine(1), dolni, 9);
    tPlatno k;
    k.D3_OpenGlColorScale = 256;

    tPripravenaData d = PripravPixely(&k, &img);
    EXPECT_EQ(d.Format, GLenum(GL_RGB));
    ASSERT_EQ(d.Data.size(), 24);  // 9 bytes padded to 12, two rows
    EXPECT_EQ(QByteArray(d.Data.constData(), 9), QByteArray(reinterpret_cast<const char*>(dolni), 9));
    EXPECT_EQ(QByteArray(d.Data.constData() + 12, 9), QByteArray(reinterpret_cast<const char*>(horni), 9));

    k.D3_OpenGlRezimBarev = tRezimBarev0::trbSeda;
    d = PripravPixely(&k, &img);
    EXPECT_EQ(d.Format, GLenum(GL_LUMINANCE));
    EXPECT_EQ(uchar(d.Data[0]), 255);  // (77 + 150 + 29) * 255 >> 8
    EXPECT_EQ(uchar(d.Data[4]), 30);   // 77 * 100 >> 8
    EXPECT_EQ(uchar(d.Data[5]), 58);   // 150 * 100 >> 8

    // a transform without the work-around is left to GL's pixel transfer
    k.D3_OpenGlRezimBarev = tRezimBarev0::trbStandardni;
    k.D3_OpenGlColorBias = 10;
    k.D3_OpenGlColorScale = 128;
    d = PripravPixely(&k, &img);
    EXPECT_EQ(uchar(d.Data[0]), 255);
    k.D3_OpenGlPixelTransferWorkAround = true;
    d = PripravPixely(&k, &img);
    EXPECT_EQ(uchar(d.Data[0]), 137);  // 10 + 128 * 255 >> 8
    EXPECT_EQ(uchar(d.Data[3]), 10);

    QImage a(1, 1, QImage::Format_ARGB32);
    a.fill(QColor(0, 0, 0, 77));
    k.D3_OpenGlRezimBarev = tRezimBarev0::trbSeda;
    d = PripravPixely(&k, &a);
    EXPECT_EQ(d.Format, GLenum(GL_LUMINANCE_ALPHA));
    EXPECT_EQ(uchar(d.Data[1]), 77);

    EXPECT_TRUE(PripravPixely(nullptr, &img).Data.isEmpty());
    EXPECT_EQ(PripravPixely(&k, nullptr).Format, GLenum(GL_RGBA));
}

}  // namespace
