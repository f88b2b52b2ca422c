// The records of the element root, the plan element and the polyline base:
// the current form field by field, every version gate read from hand-made
// older records into the defaults of a new element (root: filler byte up to 6003,
// comment from 6274; plan element: Base from 269, NadTerenem from 3611,
// Kryti from 6054, the line style's own gates), the oldest format's two
// passes of a polyline, long polylines read and written vertex by vertex in
// order, and short records failing with a stream error.
#include <gtest/gtest.h>

#include "core/file_version.h"
#include "core/stream.h"
#include "document/import_info.h"
#include "support/byte_builder.h"
#include "support/test_elements.h"

namespace {

/// A bare root element, to see the root record alone.
class tKoren : public tObjektQv {
public:
    using tObjektQv::tObjektQv;
    void Zobraz(tPlatno&, double, double, double) override {}
    double HowFar(double, double) override { return 0; }
    void Move(double, double) override {}
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return 1; }
};

/// Version and sub-version of a code from 3301 on (or a raw old version).
tLoadedFileVersionScope Verze(uint16_t kod) {
    if (kod < 3301) return tLoadedFileVersionScope(kod, 0);
    return tLoadedFileVersionScope(uint16_t(kod / 10), uint8_t(kod % 10));
}

}  // namespace

TEST(ElementRecord, RootRecordNowIsIdLayerComment) {
    tKoren k;
    k.SetIdPrvku(0x01020304);
    k.Vrstva = 3;
    tMemoryStream s;
    k.Put(s);
    EXPECT_EQ(s.Data(), QByteArray::fromHex("04030201" "0300" "00000000"));
    k.KomentarKPrvku = QStringLiteral("ok");
    s.Clear();
    k.Put(s);
    EXPECT_EQ(s.Data(), QByteArray::fromHex("04030201" "0300" "02000000" "6f006b00"));
}

TEST(ElementRecord, RootGates) {
    struct tCase {
        uint16_t kod;
        QByteArray zaznam;
        int64_t precteno;
        QString komentar;
    };
    const QByteArray zaklad = tByteBuilder().I32(77).I16(2);
    const tCase cases[] = {
        {6003, tByteBuilder().Bytes(zaklad).U8(0xEE).Str(QStringLiteral("x")), 7, {}},
        {6004, tByteBuilder().Bytes(zaklad).Str(QStringLiteral("x")), 6, {}},
        {6273, tByteBuilder().Bytes(zaklad).Str(QStringLiteral("x")), 6, {}},
        {6274, tByteBuilder().Bytes(zaklad).Str(QStringLiteral("šík")), 16, QStringLiteral("šík")},
    };
    for (const tCase& c : cases) {
        auto verze = Verze(c.kod);
        ASSERT_EQ(LoadedFileVersion(), c.kod);
        tMemoryStream s(c.zaznam);
        tKoren k;
        k.KomentarKPrvku = QStringLiteral("stale");
        k.Get(s);
        EXPECT_EQ(s.Position(), c.precteno) << c.kod;
        EXPECT_EQ(k.IdPrvku(), 77);
        EXPECT_EQ(k.Vrstva, 2);
        if (c.kod > 6273)
            EXPECT_EQ(k.KomentarKPrvku, c.komentar);
        else
            EXPECT_EQ(k.KomentarKPrvku, QStringLiteral("stale"));  // not in the file: left as it was
    }
}

TEST(ElementRecord, NewPlanElementRecord) {
    tTestBod b(nullptr);
    b.X = 1;
    b.Y = -2;
    tMemoryStream s;
    b.Put(s);
    const QByteArray ocekavane = tByteBuilder()
                                     .I32(0).I16(0).I32(0)               // root: id, layer, empty comment
                                     .F64(1).F64(-2).F64(0)              // X, Y, Uhel
                                     .U8(253).U32(2).I32(2).F32(1.0f)    // style by category
                                     .F64(0).F64(0).F32(1.0f);           // Base, NadTerenem, Kryti
    EXPECT_EQ(s.Data(), ocekavane);
}

TEST(ElementRecord, PlanElementGatesKeepTheConstructorValues) {
    struct tCase {
        uint16_t kod;
        bool base, nadTerenem, kryti;
        bool paletovaBarva, typCary;
    };
    const tCase cases[] = {
        {268, false, false, false, true, false},  {269, true, false, false, true, false},
        {3610, true, false, false, true, false},  {3611, true, true, false, true, false},
        {5088, true, true, false, true, false},   {5089, true, true, false, false, false},
        {6053, true, true, false, false, false},  {6054, true, true, true, false, false},
        {6089, true, true, true, false, false},   {6090, true, true, true, false, true},
        {6280, true, true, true, false, true},
    };
    for (const tCase& c : cases) {
        tByteBuilder b;
        b.I32(5).I16(1);
        if (c.kod <= 6003) b.U8(0);
        if (c.kod > 6273) b.I32(0);  // empty comment
        b.F64(10).F64(20).F64(0.5);
        b.U8(4);
        if (c.paletovaBarva)
            b.U8(254);  // the layer's colour
        else
            b.U32(0xFF102030u);
        if (c.typCary) b.I32(9).F32(2.0f);
        if (c.base) b.F64(1.5);
        if (c.nadTerenem) b.F64(0.25);
        if (c.kryti) b.F32(0.5f);
        const QByteArray data = b;

        auto verze = Verze(c.kod);
        tMemoryStream s(data);
        tTestBod p(nullptr);
        p.Get(s);
        EXPECT_EQ(s.BytesLeft(), 0) << c.kod;
        EXPECT_EQ(p.X, 10);
        EXPECT_EQ(p.Y, 20);
        EXPECT_EQ(p.Uhel, 0.5);
        EXPECT_EQ(p.CaraBgra.Tloustka, 4);
        EXPECT_EQ(p.CaraBgra.BarvaBgra, c.paletovaBarva ? 1u : 0xFF102030u) << c.kod;
        EXPECT_EQ(p.CaraBgra.TypCary, c.typCary ? 9 : 2) << c.kod;
        EXPECT_EQ(p.CaraBgra.TypCaryMeritko, c.typCary ? 2.0f : 1.0f) << c.kod;
        EXPECT_EQ(p.Base, c.base ? 1.5 : 0) << c.kod;
        EXPECT_EQ(p.NadTerenem, c.nadTerenem ? 0.25 : 0) << c.kod;
        EXPECT_EQ(p.Kryti, c.kryti ? 0.5f : 1.0f) << c.kod;
    }
}

TEST(ElementRecord, PolylineRecordRoundTripAndLayout) {
    tTestLomenice l(nullptr);
    const tVrchol v[] = {{1, 2, 0}, {3, 4, 1}};
    l.VytvorCaru(2, v, 0x3008);
    l.Cara(0)->Shift1 = 0.5;
    tMemoryStream s;
    l.Put(s);
    tMemoryStream hlava;
    l.tPrvekPudorysu::Put(hlava);
    const QByteArray cary = tByteBuilder()
                                .I16(1).I32(2).I32(0x3008).F64(0.5).F64(0)
                                .F64(1).F64(2).U8(0).F64(3).F64(4).U8(1);
    EXPECT_EQ(s.Data(), hlava.Data() + cary);

    s.SetPosition(0);
    tTestLomenice m(nullptr);
    const tVrchol stary{9, 9, 0};
    m.VytvorCaru(1, &stary, 0);  // replaced by the lines read
    m.Get(s);
    ASSERT_EQ(m.DejPocetCar(), 1);
    EXPECT_EQ(m.DejPocetBodu(0), 2);
    EXPECT_EQ(m.DejPocetBodu(1), -1);
    EXPECT_EQ(m.DejBodCary(0, 1).v.yy, 4);
    EXPECT_EQ(m.DejBodCary(0, 1).v.zp, 1);
    EXPECT_EQ(m.Cara(0)->Shift1, 0.5);
}

TEST(ElementRecord, LongPolylinesKeepTheirVerticesInOrder) {
    // Lines of several hundred vertices, on both sides of the reader's and
    // the writer's block of vertices: same bytes as one vertex after another.
    for (const int n : {255, 256, 257, 700}) {
        tTestLomenice l(nullptr);
        std::vector<tVrchol> v;
        tByteBuilder vrcholy;
        for (int i = 0; i < n; ++i) {
            v.push_back({i * 0.5, -i * 0.25, uint8_t(i % 3 == 0)});
            vrcholy.F64(i * 0.5).F64(-i * 0.25).U8(uint8_t(i % 3 == 0));
        }
        l.VytvorCaru(n, v.data(), 0);
        l.VytvorCaru(2, v.data(), 0);
        tMemoryStream s;
        l.Put(s);
        tMemoryStream hlava;
        l.tPrvekPudorysu::Put(hlava);
        const QByteArray prvni = tByteBuilder().I16(2).I32(n).I32(0).F64(0).F64(0);
        EXPECT_TRUE(s.Data().startsWith(hlava.Data() + prvni + QByteArray(vrcholy))) << n;

        s.SetPosition(0);
        tTestLomenice m(nullptr);
        m.Get(s);
        EXPECT_EQ(s.Position(), s.Size()) << n;
        ASSERT_EQ(m.DejPocetCar(), 2);
        ASSERT_EQ(m.DejPocetBodu(0), n);
        EXPECT_EQ(m.DejPocetBodu(1), 2);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(m.DejBodCary(0, i).v.xx, i * 0.5) << n << " " << i;
            EXPECT_EQ(m.DejBodCary(0, i).v.yy, -i * 0.25) << n << " " << i;
            EXPECT_EQ(m.DejBodCary(0, i).v.zp, uint8_t(i % 3 == 0)) << n << " " << i;
        }
        // Cut inside the second block: an error, never a partial line.
        if (n > 256) {
            tMemoryStream kus(s.Data().left(hlava.Size() + prvni.size() + (256 + (n - 256) / 2) * 17 + 5));
            tTestLomenice k(nullptr);
            EXPECT_THROW(k.Get(kus), tStreamError) << n;
        }
    }
}

TEST(ElementRecord, ShortRecordsFailWithAStreamError) {
    tTestLomenice l(nullptr);
    const tVrchol v[] = {{1, 2, 0}, {3, 4, 1}, {5, 6, 0}};
    l.VytvorCaru(3, v, 8);
    l.KomentarKPrvku = QStringLiteral("poznámka");
    tMemoryStream s;
    l.Put(s);
    for (int n = 0; n < s.Size(); ++n) {
        tMemoryStream kus(s.Data().left(n));
        tTestLomenice m(nullptr);
        EXPECT_THROW(m.Get(kus), tStreamError) << n;
    }
}

TEST(ElementRecord, OldestFormatPolylineInTwoPasses) {
    tImportInfo ii;
    ii.mul = 500;  // 0.05 m per old unit
    const QByteArray prvni = tByteBuilder()
                                 .U16(12).U8(3).U8(0).U8(0).I16(100).I16(40)  // plan element part
                                 .I16(90).I16(7).I16(-7).I16(1).U8(5).U32(0);  // angle, sx, sy, lines, typ, skip
    const QByteArray druha = tByteBuilder()
                                 .U16(0)
                                 .U8(0).I16(2).I16(20).I16(-20).Bytes(QByteArray(8, '\0'))
                                 .U16(0).I16(10).I16(20).U8(3).I16(-10).I16(0).U8(0);
    tTestLomenice l(nullptr);
    tMemoryStream a(prvni), b(druha);
    l.ImportZeStareVerze_Get(a, ii);
    l.ImportZeStareVerze_Get2(b, ii);
    EXPECT_EQ(a.BytesLeft(), 0);
    EXPECT_EQ(b.BytesLeft(), 0);
    EXPECT_EQ(l.IdPrvku(), 12);
    EXPECT_EQ(l.Vrstva, 3);
    EXPECT_DOUBLE_EQ(l.X, 5);
    EXPECT_DOUBLE_EQ(l.Y, -2);
    EXPECT_DOUBLE_EQ(l.Uhel, -M_PI / 2);
    EXPECT_EQ(ii.sx, 7);
    EXPECT_EQ(ii.typ, 5);
    ASSERT_EQ(l.DejPocetCar(), 1);
    EXPECT_EQ(l.DejTypCary(0), 0xF003);
    ASSERT_EQ(l.DejPocetBodu(0), 2);
    EXPECT_DOUBLE_EQ(l.DejBodCary(0, 0).v.xx, 0.5);
    EXPECT_DOUBLE_EQ(l.DejBodCary(0, 0).v.yy, -1);
    EXPECT_EQ(l.DejBodCary(0, 0).v.zp, 1);
    EXPECT_DOUBLE_EQ(l.DejBodCary(0, 1).v.xx, -0.5);
    EXPECT_DOUBLE_EQ(l.Cara(0)->Shift2, -1);

    // the second pass of a cut-short record fails cleanly
    tMemoryStream kratka(druha.left(20));
    tTestLomenice m(nullptr);
    tMemoryStream a2(prvni);
    m.ImportZeStareVerze_Get(a2, ii);
    EXPECT_THROW(m.ImportZeStareVerze_Get2(kratka, ii), tStreamError);
}
