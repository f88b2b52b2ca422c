// Vector plant shapes: a hand-made ".VDF" file reads and is written back
// byte for byte, its polygons triangulate into bands (the crown top line is
// band 0, the crown bottom line 120, or 121 for trunk parts); a file cut
// anywhere, polygon data beyond what the header announces, a polygon of
// more than 1000 vertices, a colour code that does not exist or polygon
// data before the header, or polygons whose edges cross more than 10,000
// times together give the damaged-file message; a long colour
// chunk reads 210 bytes and skips the rest; a band of half-width 0 puts its
// vertices on the axis. "TVARY.DAT" loads the upper-cased names under their
// numbers, skips comments, reports a shape that fails and a number that
// does not convert, and refuses a name that leaves the shapes folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>

#include "plantdb/vector_plant_shapes.h"
#include "platform/errors.h"
#include "support/byte_builder.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/vector_shape_fixture.h"

namespace {

QString ChybaCteni(const QByteArray& b) {
    tVDFtvar t;
    try {
        t.NactiZBajtu(b, QStringLiteral("STROM.VDF"));
    } catch (const tQuvError& e) {
        return e.Message();
    }
    return {};
}

const QString kPoskozeny = QString::fromUtf8("Soubor s tvarem dřeviny STROM.VDF je zřejmě poškozen.");

/// Bands and coordinates of the triangulated vertices.
struct tVrcholTvaru {
    int pas;
    float x, y;
};
std::vector<tVrcholTvaru> VrcholyTvaru(const tVDFtvar& t) {
    std::vector<tVrcholTvaru> v;
    const auto* d = reinterpret_cast<const uint8_t*>(t.glData.constData());
    qsizetype pos = 0;
    while (pos + 4 <= t.glData.size()) {
        const int n = d[pos + 1] | (d[pos + 2] << 8);
        pos += 4;
        for (int j = 0; j < n; ++j, pos += 9) {
            tVrcholTvaru w{d[pos], 0, 0};
            std::memcpy(&w.x, d + pos + 1, 4);
            std::memcpy(&w.y, d + pos + 5, 4);
            v.push_back(w);
        }
    }
    return v;
}

}  // namespace

TEST(VectorPlantShapes, AShapeReadsTriangulatesIntoBandsAndWritesBackByteForByte) {
    const QByteArray soubor = VdfFileBytes(TestovaciTvarVdf());
    tVDFtvar t;
    t.NactiZBajtu(soubor, QStringLiteral("STROM.VDF"));
    EXPECT_EQ(VdfFileBytes(t), soubor);
    EXPECT_EQ(t.Hlavicka.sy, 200);
    EXPECT_EQ(t.PocetKodu, 2);
    EXPECT_EQ(t.koruna.y2, 150);
    EXPECT_EQ(t.TrPasy[0], 40);
    EXPECT_EQ(t.TrPasy[121], 40);
    EXPECT_EQ(t.glPocetPolygonu, 2);  // each square one strip or fan
    const std::vector<tVrcholTvaru> v = VrcholyTvaru(t);
    ASSERT_FALSE(v.empty());
    bool horni = false, dolniKoruny = false, dolniKmene = false;
    for (const tVrcholTvaru& w : v) {
        EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
        if (std::abs(w.y - (1 - 20.0f / 200)) < 1e-6) horni = horni || w.pas == 0;
        if (std::abs(w.y - (1 - 150.0f / 200)) < 1e-6) {
            EXPECT_TRUE(w.pas == 120 || w.pas == 121) << w.pas;
            dolniKoruny = dolniKoruny || w.pas == 120;
            dolniKmene = dolniKmene || w.pas == 121;
        }
    }
    EXPECT_TRUE(horni);
    EXPECT_TRUE(dolniKoruny);
    EXPECT_TRUE(dolniKmene);
    // the crown's corners lie at their band's half-width, the trunk's at 6 of its 40 pixels
    for (const tVrcholTvaru& w : v) EXPECT_NEAR(std::abs(w.x), w.pas == 121 ? 6.0f / 40 : 1.0f, 1e-6) << w.pas;
}

TEST(VectorPlantShapes, DamagedFilesGiveTheDamagedFileMessage) {
    const QByteArray dobry = VdfFileBytes(TestovaciTvarVdf());
    // cut anywhere before its end chunk
    for (int n = 0; n < dobry.size(); ++n) EXPECT_EQ(ChybaCteni(dobry.left(n)), kPoskozeny) << n;
    // polygon data beyond the size the header announced
    tVDFtvar vic = TestovaciTvarVdf();
    vic.Hlavicka.PocetBodu = 3;
    EXPECT_EQ(ChybaCteni(VdfFileBytes(vic)), kPoskozeny);
    // a polygon of 1001 vertices
    tVDFtvar velky = TestovaciTvarVdf(1001);
    EXPECT_EQ(ChybaCteni(VdfFileBytes(velky)), kPoskozeny);
    // a polygon count larger than the data: the polygon header would lie beyond them
    tVDFtvar kratky = TestovaciTvarVdf();
    kratky.Data.chop(3);
    EXPECT_EQ(ChybaCteni(VdfFileBytes(kratky)), kPoskozeny);
    // a colour code the shape does not have
    for (uint8_t kod : {uint8_t(0), uint8_t(31), uint8_t(255)}) {
        tVDFtvar t = TestovaciTvarVdf();
        t.Data[6] = char(kod);
        EXPECT_EQ(ChybaCteni(VdfFileBytes(t)), kPoskozeny) << int(kod);
    }
    // polygon data before the header
    const QByteArray predHlavickou = tByteBuilder()
                                         .Bytes(QByteArray(10, '\0'))
                                         .U8(5).U16(4).U8(0).U8(0).U32(0)
                                         .U8(255).U16(0).U8(0).U8(0);
    EXPECT_EQ(ChybaCteni(predHlavickou), kPoskozeny);
    // a chunk whose length runs past the end
    QByteArray dlouhy = dobry;
    dlouhy[11] = char(0xFF);
    dlouhy[12] = char(0xFF);
    EXPECT_EQ(ChybaCteni(dlouhy), kPoskozeny);
}

TEST(VectorPlantShapes, ALongColourChunkReads210BytesAndSkipsTheRestAndUnknownChunksAreHeadersOnly) {
    const tVDFtvar vzor = TestovaciTvarVdf();
    QByteArray kody;
    for (const tVDF_kod& c : vzor.Kody)
        for (uint8_t v : {c.fix, c.barva, c.r, c.g, c.b, c.pat, c.obrys}) kody.append(char(v));
    kody.append(QByteArray(70, char(0x77)));
    QByteArray b = VdfFileBytes(vzor);
    // the colour chunk follows the header chunk (10 + 5 + 16)
    const int kde = 31;
    ASSERT_EQ(uint8_t(b[kde]), 2);
    b.replace(kde, 5 + 210, tByteBuilder().U8(2).U16(280).U8(2).U8(0).Bytes(kody).Data());
    // an unknown chunk type: only its five header bytes
    b.insert(kde, tByteBuilder().U8(9).U16(500).U8(0).U8(0).Data());
    tVDFtvar t;
    t.NactiZBajtu(b, QStringLiteral("STROM.VDF"));
    EXPECT_EQ(t.Kody[1].fix, 5);
    EXPECT_EQ(t.Pasy[11], 40);  // the chunks after it read in their places
    EXPECT_EQ(t.glPocetPolygonu, 2);
}

namespace {

/// The test shape with its polygons replaced by stars of 1,000 vertices, one
/// per step: each vertex is the step's next on a circle, so each edge
/// crosses up to 2 (step - 1) others.
tVDFtvar Hvezdy(const std::vector<int>& aKroky) {
    tVDFtvar t = TestovaciTvarVdf();
    constexpr int n = 1000;
    tByteBuilder d;
    for (int krok : aKroky) {
        d.U16(n).U16(0).U16(0).U8(1).U8(0);
        for (int j = 0; j < n; ++j) {
            const double a = 2 * M_PI * ((int64_t(j) * krok) % n) / n;
            d.U8(0).I16(int16_t(std::lround(5000 * std::cos(a)))).I16(int16_t(std::lround(5000 * std::sin(a))));
        }
    }
    t.Data = d.Data();
    t.Hlavicka.PocetPolygonu = uint16_t(aKroky.size());
    t.Hlavicka.PocetBodu = uint16_t(n * aKroky.size());
    return t;
}

}  // namespace

// The tessellator's work grows faster than the crossings of the edges: one
// star of 1,000 vertices (5 kB) took 12 s and 330 MB to read. Polygons that
// cross themselves more than 10,000 times together are a damaged shape.
TEST(VectorPlantShapes, PolygonsCrossingThemselvesThousandsOfTimesAreADamagedShape) {
    struct tPripad {
        std::vector<int> kroky;
        bool cte;
    } pripady[] = {
        // the crossings near the circle partly vanish with the rounding
        {{3}, true},      // about 1,000 crossings
        {{9}, true},      // about 7,900
        {{12}, false},    // over 10,000
        {{6, 6}, false},  // about 5,400 each
        {{499}, false},   // about 500,000
        {{499, 499, 499}, false},
    };
    for (const tPripad& p : pripady) {
        const tCasProcesoru cas;
        const QString chyba = ChybaCteni(VdfFileBytes(Hvezdy(p.kroky)));
        EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs) << p.kroky.front();
        EXPECT_EQ(chyba, p.cte ? QString() : kPoskozeny) << p.kroky.front() << " x " << p.kroky.size();
    }
}

TEST(VectorPlantShapes, ABandOfHalfWidthZeroPutsItsVerticesOnTheAxis) {
    tVDFtvar vzor = TestovaciTvarVdf();
    vzor.Pasy.fill(0);
    tVDFtvar t;
    t.NactiZBajtu(VdfFileBytes(vzor), QStringLiteral("STROM.VDF"));
    const std::vector<tVrcholTvaru> v = VrcholyTvaru(t);
    ASSERT_FALSE(v.empty());
    for (const tVrcholTvaru& w : v) EXPECT_EQ(w.x, 0.0f);
}

TEST(VectorPlantShapes, TheListLoadsItsShapesByNumberAndKeepsNamesInsideTheFolder) {
    FakeUser().Reset();
    QTemporaryDir koren;
    QDir(koren.path()).mkdir(QStringLiteral("Textury"));
    const QString slozka = koren.filePath(QStringLiteral("Textury"));
    const QByteArray tvar = VdfFileBytes(TestovaciTvarVdf());
    ASSERT_TRUE(WriteFileBytes(slozka + QStringLiteral("/STROM.VDF"), tvar));
    ASSERT_TRUE(WriteFileBytes(slozka + QStringLiteral("/keř.vdf"), tvar));  // written in lower case
    ASSERT_TRUE(WriteFileBytes(slozka + QStringLiteral("/ROZBITY.VDF"), tvar.left(40)));
    ASSERT_TRUE(WriteFileBytes(koren.filePath(QStringLiteral("X.VDF")), tvar));  // outside the folder
    ASSERT_TRUE(WriteFileBytes(slozka + QStringLiteral("/TVARY.DAT"),
                               QString::fromUtf8("; tvary dřevin\n"
                                                 "strom 12 ; listnatý strom\n"
                                                 "  KEŘ   3\n"
                                                 "\n"
                                                 "rozbity 5\n"
                                                 "../x 7\n"
                                                 "/etc/passwd 8\n"
                                                 "strom dvanáct\n")
                                   .toLocal8Bit()));
    tVDFtvary tvary;
    tvary.Nacti(slozka);
    ASSERT_NE(tvary.DejTvar(12), nullptr);
    EXPECT_EQ(tvary.DejTvar(12)->id, 12);
    EXPECT_NE(tvary.DejTvar(3), nullptr);
    EXPECT_EQ(tvary.DejTvar(5), nullptr);
    EXPECT_EQ(tvary.DejTvar(7), nullptr);
    EXPECT_EQ(tvary.DejTvar(8), nullptr);
    EXPECT_EQ(tvary.DejTvar(13), nullptr);
    EXPECT_EQ(tvary.DejTvar(-1), nullptr);
    EXPECT_EQ(tvary.Count(), 13);
    ASSERT_EQ(FakeUser().fWarnings.size(), 3) << qPrintable(FakeUser().fWarnings.join('\n'));
    EXPECT_EQ(FakeUser().fWarnings[0], QString::fromUtf8("Soubor s tvarem dřeviny %1 je zřejmě poškozen.")
                                           .arg(slozka + QStringLiteral("/ROZBITY.VDF")));
    EXPECT_EQ(FakeUser().fWarnings[1], QString::fromUtf8("Název souboru s tvarem dřeviny ../X.VDF není platný."));
    EXPECT_EQ(FakeUser().fWarnings[2], QString::fromUtf8("Název souboru s tvarem dřeviny /ETC/PASSWD.VDF není platný."));
    // a number that does not convert is reported and the shape goes under 0
    ASSERT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_EQ(FakeUser().fErrors[0], QString::fromUtf8("'DVANÁCT' není platné celé číslo."));
    EXPECT_NE(tvary.DejTvar(0), nullptr);
}

TEST(VectorPlantShapes, AMissingListIsReportedAndNoShapeLoads) {
    FakeUser().Reset();
    QTemporaryDir slozka;
    tVDFtvary tvary;
    tvary.Nacti(slozka.path());
    EXPECT_EQ(tvary.Count(), 0);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Nemohu otevřít soubor ")));
    EXPECT_TRUE(FakeUser().fWarnings[0].endsWith(
        QString::fromUtf8(" - tvary dřevin pro 3D zobrazení nebudou načteny.")));
}

TEST(VectorPlantShapes, AListLineGivesItsUpperCasedFileAndNumber) {
    struct tRadekSeznamu {
        const char* radek;
        bool radekJe;
        const char* soubor;
        int cislo;
        bool cisloOk, platny;
    };
    const tRadekSeznamu pripady[] = {
        {"smrk 12 ; jehličnan", true, "SMRK.VDF", 12, true, true},
        {"   ; jen komentář", false, "", 0, false, false},
        {"smrk", true, "SMRK.VDF", 0, false, true},
        {"smrk dvanact", true, "SMRK.VDF", 0, false, true},
        {"..\\x 3", true, "..\\X.VDF", 3, true, false},
        {"a/b 3", true, "A/B.VDF", 3, true, false},
        {"c:x 3", true, "C:X.VDF", 3, true, false},
    };
    for (const tRadekSeznamu& p : pripady) {
        QString soubor;
        int cislo = -1;
        bool cisloOk = false, platny = false;
        EXPECT_EQ(ParseShapeListLine(QString::fromUtf8(p.radek), soubor, cislo, cisloOk, platny), p.radekJe)
            << p.radek;
        if (!p.radekJe) continue;
        EXPECT_EQ(soubor, QString::fromUtf8(p.soubor)) << p.radek;
        EXPECT_EQ(cislo, p.cislo) << p.radek;
        EXPECT_EQ(cisloOk, p.cisloOk) << p.radek;
        EXPECT_EQ(platny, p.platny) << p.radek;
    }
}

TEST(VectorPlantShapes, TheCrownWidthProfileFollowsTheOutline) {
    tTvar o;  // widest half-way down
    o.Pocet = 3;
    o.x = {10, 100, 10, 0, 0};
    o.y = {0, 50, 100, 0, 0};
    tglVDF_TransPasy p{};
    CrownWidthProfile(o, 2.0f, p);
    EXPECT_EQ(p[121], 2.0f);
    EXPECT_EQ(p[0], p[1]);
    float nejvic = 0;
    for (int j = 1; j <= 120; ++j) {
        EXPECT_GE(p[size_t(j)], 0.0f);
        EXPECT_LE(p[size_t(j)], 2.0f);
        nejvic = std::max(nejvic, p[size_t(j)]);
    }
    EXPECT_GT(p[60], p[5]);
    EXPECT_GT(p[60], p[115]);
    EXPECT_GT(nejvic, 1.0f);
    // an outline whose last point is not below its first leaves the full width
    o.y = {50, 50, 50, 0, 0};
    CrownWidthProfile(o, 2.0f, p);
    for (float v : p) EXPECT_EQ(v, 2.0f);
}
