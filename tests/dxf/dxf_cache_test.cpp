// The compact cache of a loaded drawing: primitives, the whole record of a
// drawing with every kind, and files that are wrong or cut short.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/stream.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_hatch.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_texts.h"
#include "dxf_samples.h"
#include "support/test_environment.h"

namespace {

// The bytes come straight from memory and start with the file header, because InternalWrite puts
// it there and the writer's constructor adds nothing of its own.
QByteArray Cache(tDxf& d) {
    tMemoryStream m;
    tSingleDxfInternalWriter w(m, &d);
    d.InternalWrite(w);
    return m.Data();
}

// The counterpart of Cache. A refused input leaves here as the reader's exception, so tests can
// use this call inside EXPECT_THROW; they hand it a fresh drawing each time.
void ZCache(tDxf& d, const QByteArray& b) {
    tMemoryStream m(b);
    tSingleDxfInternalReader r(m, &d);
    d.InternalRead(r);
}

}  // namespace

TEST(DxfCache, PackedIntegers) {
    // The first byte holds the low six bits of the magnitude, 0x40 for a minus sign and 0x80 when
    // more bytes follow; later bytes carry seven bits each, lowest first. So 200 = 3 x 64 + 8
    // gives 88 03, and -300 = -(4 x 64 + 44) gives ec 04. The pairs 63 and 64, 8191 and 8192 stand
    // on both sides of a change in length.
    const std::pair<int32_t, const char*> pripady[] = {{0, "00"},       {1, "01"},       {-1, "41"},    {63, "3f"},
                                                       {64, "8001"},    {-64, "c001"},   {200, "8803"}, {-300, "ec04"},
                                                       {8191, "bf7f"},  {8192, "808001"}, {100000, "a09a0c"},
                                                       {INT32_MIN + 1, "ffffffff0f"}, {INT32_MAX, "bfffffff0f"}};
    tDxf d;
    for (const auto& [v, hex] : pripady) {
        tMemoryStream m;
        tSingleDxfInternalWriter w(m, &d);
        w.WritePackedInteger(v);
        EXPECT_EQ(m.Data().toHex(), QByteArray(hex)) << v;
        tMemoryStream z(m.Data());
        tSingleDxfInternalReader r(z, &d);
        EXPECT_EQ(r.ReadPackedInteger(), v);
    }
}

TEST(DxfCache, DrawingWithEveryKindRoundTrips) {
    const std::string s = DxfSampleDrawing();
    tDxf d;
    d.LoadFromMemory(s.data(), int64_t(s.size()));
    // Display settings belong to the record as well, so two of them get values here that must turn
    // up in the drawing read back.
    d.pZobrazeni.Rotace = 30;
    d.pZobrazeni.MinTloustkaCary2D = 5;
    const QByteArray prvni = Cache(d);
    // The length 4 is given for the signature alone; the version follows it as two bytes, the low
    // one first.
    EXPECT_EQ(prvni.left(6), QByteArray("DIS\x1a", 4) + char(DxfCacheVersion & 0xFF) + char(DxfCacheVersion >> 8));
    tDxf z;
    ZCache(z, prvni);
    // An assertion, because the loop below indexes both lists by the same i.
    ASSERT_EQ(z.Entities.Count(), d.Entities.Count());
    for (int i = 0; i < d.Entities.Count(); ++i)
        EXPECT_EQ(z.Entities.GetItem(i)->GetInternalEntityType(), d.Entities.GetItem(i)->GetInternalEntityType()) << i;
    EXPECT_EQ(z.Blocks.Count(), d.Blocks.Count());
    EXPECT_EQ(z.Layers.Count(), d.Layers.Count());
    EXPECT_EQ(z.pZobrazeni.Rotace, 30);
    EXPECT_EQ(z.pZobrazeni.MinTloustkaCary2D, 5);
    // hatches keep their paths, the insert its block and attribute
    int hatche = 0;
    for (tDxfEntity* e : z.Entities.Items())
        if (auto* h = dynamic_cast<tDxfHatch*>(e)) {
            ++hatche;
            EXPECT_FALSE(h->Boundaries.empty());
            for (const auto& b : h->Boundaries) EXPECT_TRUE(b && b->BoundaryIsOk());
        } else if (auto* ins = dynamic_cast<tDxfInsert*>(e)) {
            // The insert must point at a block again after reading, not merely remember that it
            // had one.
            EXPECT_TRUE(ins->Block);
        }
    EXPECT_EQ(hatche, 2);
    // written again, the cache is the same byte for byte
    EXPECT_EQ(Cache(z), prvni);
    // the cache is the seed of the cache reader's fuzz target
    if (qEnvironmentVariable("FLORVANE_UPDATE_REFERENCES") == QLatin1String("1")) {
        QFile f(TestDataPath(QStringLiteral("../fuzz/corpus/dxf_cache/sample.dxfints")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(prvni);
    }
    tDxfLimitsWithSum a, b;
    d.GetLimits(a);
    z.GetLimits(b);
    EXPECT_NEAR(a.x2, b.x2, 1e-4);
    EXPECT_NEAR(a.y2, b.y2, 1e-4);
}

TEST(DxfCache, EntityPrefixIsMinimal) {
    tDxf d;
    // Layer "0" is made first and so gets index 0; L0 to L3 follow at 1 to 4, which makes
    // GetItem(3) below the layer L2.
    d.Layers.CreateLayer0();
    for (int i = 0; i < 4; ++i) {
        auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
        l->Name = QStringLiteral("L%1").arg(i);
        d.Layers.Add(std::move(l));
    }
    auto a = std::make_unique<tDxfPoint>(&d.Entities, &d);
    a->Layer = d.Layers.GetItem(0);
    d.Entities.Add(std::move(a));
    auto b = std::make_unique<tDxfPoint>(&d.Entities, &d);
    b->Layer = d.Layers.GetItem(3);
    d.Entities.Add(std::move(b));
    const QByteArray c = Cache(d);
    // header 10, layers 1 + 5 + 4 x 6, no blocks 1; then count 2, code 5,
    // flags 0, the point; code 5, flags 8 (layer), index 3, the point
    const QByteArray entity = c.mid(41);
    EXPECT_EQ(entity.left(3).toHex(), QByteArray("020500"));
    EXPECT_EQ(entity.mid(15, 3).toHex(), QByteArray("050803"));
}

TEST(DxfCache, WrongOrShortFilesFailWithTheFileName) {
    QTemporaryDir dir;
    const std::string s = DxfSampleDrawing();
    tDxf d;
    d.LoadFromMemory(s.data(), int64_t(s.size()));
    const QString dobry = dir.filePath(QStringLiteral("dobry.dxfints"));
    d.InternalSaveToFile(dobry);
    QFile f(dobry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vse = f.readAll();
    f.close();
    tDxf z;
    // The whole file must load first, otherwise the refusals below would prove nothing about the
    // damage done to it.
    z.InternalLoadFromFile(dobry);
    EXPECT_TRUE(z.Loaded());
    const QString spatny = dir.filePath(QStringLiteral("spatny.dxfints"));
    auto zapis = [&](const QByteArray& b) {
        QFile g(spatny);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(b);
    };
    // In turn: a wrong fourth byte of the signature, a header with nothing after it, a header cut
    // in half, and an empty file. They share one message, which names the file.
    const QByteArray pripady[] = {QByteArray("DIS\x1b", 4) + vse.mid(4), vse.left(10), vse.left(5), QByteArray()};
    for (const QByteArray& b : pripady) {
        zapis(b);
        tDxf x;
        try {
            x.InternalLoadFromFile(spatny);
            ADD_FAILURE() << "no error for " << b.size() << " bytes";
        } catch (const tDxfError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Soubor neobsahuje očekávaná data (%1)").arg(spatny));
        }
        // The drawing remembers the failure even though the load ended with an exception.
        EXPECT_TRUE(x.ErrorLoading());
    }
    // every cut of the file is refused, none reads past the end
    for (qsizetype n = 10; n < vse.size(); n += std::max<qsizetype>(1, vse.size() / 300)) {
        tDxf x;
        EXPECT_THROW(ZCache(x, vse.left(n)), tDxfError) << n;
    }
}

TEST(DxfCache, OlderCachesWithHatchCodesAreRefused) {
    tDxf d;
    tMemoryStream m;
    tSingleDxfInternalWriter w(m, &d);
    // The header is laid out by hand because InternalWrite would put in the current version; 6279
    // goes in with its low byte first, and the last four bytes stay zero.
    const uint8_t hlava[10] = {'D', 'I', 'S', 0x1A, uint8_t(6279 & 0xFF), uint8_t(6279 >> 8), 0, 0, 0, 0};
    m.Write(hlava, 10);
    w.WriteInteger(0);   // layers
    w.WriteInteger(0);   // blocks
    w.WriteInteger(1);   // one entity
    w.WriteEntityType(16);
    w.WriteByte(0);
    // Enough data follows the entity for a reader to go on, so the error comes from the code 16
    // and not from reaching the end.
    for (int i = 0; i < 40; ++i) w.WriteByte(0);
    tDxf z;
    try {
        ZCache(z, m.Data());
        FAIL() << "no error";
    } catch (const tDxfInternalReadUnknownEntity& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Při načítání DXF z interního formátu došlo k chybě - neznámá interní entita, ID = 16"));
    }
}

TEST(DxfCache, TextsDoNotDependOnTheSystemCodePage) {
    tDxf d;
    auto t = std::make_unique<tDxfText>(&d.Entities, &d);
    t->Text = QString::fromUtf8("Štěpánka ✓ 漢");
    d.Entities.Add(std::move(t));
    const QByteArray c = Cache(d);
    // Letters of Windows-1250 take one byte each, such as 8a for Š and ec for ě; a character
    // outside that page is spelled out as \U+ and its hexadecimal code, and reading turns it back
    // into the character.
    EXPECT_TRUE(c.contains("\x8a\x74\xec\x70\xe1nka \\U+2713 \\U+6F22"));
    tDxf z;
    ZCache(z, c);
    EXPECT_EQ(static_cast<tDxfText*>(z.Entities.GetItem(0))->Text, QString::fromUtf8("Štěpánka ✓ 漢"));
}
