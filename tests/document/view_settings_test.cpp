// View settings records: byte-identical round trips; the older forms at
// their gates (grades 6223, 6091, 5086; axonometry
// 326/330 with the window flag; perspective 3343 and 330; fog colour 5096;
// folders 6177); setters clamp while reading keeps what is stored (but a
// camera number that is not finite reads as its default); cut-off records
// throw.
#include <gtest/gtest.h>

#include <cmath>

#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "support/record_round_trip.h"
#include "document/view_settings.h"

namespace {

void OldStyle(tStream& s, uint8_t width, uint8_t palette) {
    s.WriteByte(width);
    s.WriteByte(palette);
}

}  // namespace

TEST(ViewSettings, RoundTrips) {
    tSadHodnotyObj g;
    g.Zobrazit = true;
    g.BarvyCary[3].TypCary = 7;
    ExpectRoundTripAndCuts<tSadHodnotyObj>(g, [](tSadHodnotyObj& o, tStream& s) { o.Get(s); });

    tParAxonometrie0Obj a;
    a.RezZapnout = true;
    a.Rez[1].yy = 4;
    a.SetMeritko(250);
    EXPECT_EQ(PutBytes(a).size(), 81);
    ExpectRoundTripAndCuts<tParAxonometrie0Obj>(a, [](tParAxonometrie0Obj& o, tStream& s) { o.Get(s, true); });

    tParPerspektiva0Obj p;
    p.MlhaObj.Zapnuta = true;
    p.Fotografie.Soubor = QStringLiteral("/foto/zahrada.jpg");
    p.Rezim = 2;
    ExpectRoundTripAndCuts<tParPerspektiva0Obj>(p, [](tParPerspektiva0Obj& o, tStream& s) { o.Get(s, true); });

    tProjektSlozky f;
    f.SlozkaExportPdf = QStringLiteral("/home/ú/pdf");
    f.SlozkaNacistFotografieKPrvku = QStringLiteral("/home/ú/foto");
    ExpectRoundTripAndCuts<tProjektSlozky>(f, [](tProjektSlozky& o, tStream& s) { o.Get(s); });
}

TEST(ViewSettings, GradeDisplayOlderForms) {
    tSadHodnotyObj g;
    g.ZobrazitIProNezadanyStupen = false;
    ReadAtCode(
        5086,
        [](tStream& s) {
            s.WriteBool(true);
            for (int i = 0; i < 10; ++i) OldStyle(s, 3, 254);
            s.WriteBytes(QByteArray(40, '\x11'));
        },
        [&](tStream& s) { g.Get(s); });
    EXPECT_TRUE(g.Zobrazit);
    EXPECT_TRUE(g.ZobrazitIProNezadanyStupen);  // not stored before 6223
    EXPECT_EQ(g.BarvyCary[9].BarvaBgra, kBarvaVrstvy);

    ReadAtCode(
        6222,
        [](tStream& s) {
            s.WriteBool(false);
            for (int i = 0; i < 10; ++i) tCaraBgra{5, 9, 2.0f, 1}.Put(s);
        },
        [&](tStream& s) { g.Get(s); });
    EXPECT_TRUE(g.ZobrazitIProNezadanyStupen);
    EXPECT_EQ(g.BarvyCary[0].TypCary, 9);

    ReadAtCode(
        6091,
        [](tStream& s) {
            s.WriteBool(false);
            for (int i = 0; i < 10; ++i) tCaraBgra{5, 9, 2.0f, 1}.Put(s);
        },
        [&](tStream& s) { g.Get(s); });
    EXPECT_EQ(g.BarvyCary[0].TypCary, 0);  // line types of 6091 and older are dropped
    EXPECT_EQ(g.BarvyCary[0].TypCaryMeritko, 2.0f);

    tMemoryStream cut(QByteArray(1 + 20 + 39, '\0'));
    tLoadedFileVersionScope scope(508, 0);
    EXPECT_THROW(g.Get(cut), tStreamError);
}

TEST(ViewSettings, AxonometryGates) {
    const auto five = [](tStream& s) {
        for (double d : {1.0, 2.0, 3.0, 5.0, 5.0}) s.WriteDouble(d);
    };
    const auto withZeroSection = [five](tStream& s) {
        five(s);
        s.WriteBool(true);
        for (int i = 0; i < 4; ++i) s.WriteDouble(0.000001);
        s.WriteDouble(7);
    };
    tParAxonometrie0Obj a;
    ReadAtCode(325, five, [&](tStream& s) { a.Get(s, false); });
    EXPECT_EQ(a.Meritko(), 5.0);  // kept as read
    EXPECT_FALSE(a.RezZapnout);
    EXPECT_EQ(a.Rez[0].xx, -10);
    ReadAtCode(329, five, [&](tStream& s) { a.Get(s, true); });  // a window's record got the section at 330
    ReadAtCode(329, withZeroSection, [&](tStream& s) { a.Get(s, false); });
    EXPECT_TRUE(a.RezZapnout);
    EXPECT_EQ(a.Rez[0].xx, -10);
    EXPECT_EQ(a.Rez[1].xx, 10);
    EXPECT_EQ(a.RezDelka, 7);

    a.SetMeritko(5);
    EXPECT_EQ(a.Meritko(), 10);
    a.SetNadhled(95);
    EXPECT_EQ(a.Nadhled(), 90);
    tParAxonometrie0Obj b;
    ReadAtCode(
        6280,
        [five](tStream& s) {
            five(s);
            s.WriteBytes(QByteArray(1 + 32 + 8, '\0'));
        },
        [&](tStream& s) { b.Get(s, true); });
    tParAxonometrie0Obj c;
    c.Assign(&b);
    EXPECT_EQ(b.Meritko(), 5);
    EXPECT_EQ(c.Meritko(), 10);
}

TEST(ViewSettings, PerspectiveGates) {
    const auto head = [](tStream& s, bool terrainFlag) {
        for (double d : {1.0, 2.0, 1.6}) s.WriteDouble(d);
        if (terrainFlag) s.WriteBool(true);
        for (double d : {10.0, 200.0, 50.0, 60.0}) s.WriteDouble(d);
    };
    tParPerspektiva0Obj p;
    // 3342: no terrain flag; a saved view of this age has the fog (palette colour)
    ReadAtCode(
        3342,
        [&](tStream& s) {
            head(s, false);
            s.WriteBool(true);
            s.WriteInt32(9);
            s.WriteByte(12);
            s.WriteByte(1);
            s.WriteBool(true);
            WriteAnsiStringToStream(s, QStringLiteral("Plán.jpg"));
            s.WriteDouble(40);
        },
        [&](tStream& s) { p.Get(s, false); });
    EXPECT_FALSE(p.VyskaDleTerenu);
    EXPECT_EQ(p.SklonPohledu(), 200.0);  // kept as read
    EXPECT_EQ(p.MlhaObj.Hustota, 9);
    EXPECT_EQ(p.MlhaObj.BarvaBgra, PaletaBgra[12]);
    EXPECT_EQ(p.Fotografie.Soubor, QStringLiteral("Plán.jpg"));

    // code 329: a window's record ends after the angles, a saved view's after the fog
    tParPerspektiva0Obj w;
    ReadAtCode(329, [&](tStream& s) { head(s, false); }, [&](tStream& s) { w.Get(s, true); });
    EXPECT_EQ(w.MlhaObj.Hustota, 5);
    EXPECT_EQ(w.MlhaObj.BarvaBgra, PaletaBgra[244]);
    ReadAtCode(
        329,
        [&](tStream& s) {
            head(s, false);
            s.WriteBool(false);
            s.WriteInt32(3);
            s.WriteByte(1);
        },
        [&](tStream& s) { w.Get(s, false); });
    EXPECT_EQ(w.MlhaObj.Hustota, 3);
    EXPECT_EQ(w.Fotografie.ZornyUhel, 54.5);

    tParPerspektiva0Obj c;
    c.Assign(&p);
    EXPECT_EQ(c.SklonPohledu(), 90.0);
    EXPECT_EQ(c.Fotografie.Soubor, p.Fotografie.Soubor);
    c.SetZornyUhel(5);
    EXPECT_EQ(c.ZornyUhel(), 15);
    c.SetHorizont(100);
    EXPECT_EQ(c.Horizont(), 90);
}

TEST(ViewSettings, FolderAndFogGates) {
    tProjektSlozky f;
    f.SlozkaNacistFotografieKPrvku = "keep";
    ReadAtCode(6177, [](tStream& s) { WriteStringToStream(s, "pdf"); }, [&](tStream& s) { f.Get(s); });
    EXPECT_EQ(f.SlozkaExportPdf, "pdf");
    EXPECT_EQ(f.SlozkaNacistFotografieKPrvku, "keep");

    tMlhaObj m;
    ReadAtCode(
        5096,
        [](tStream& s) {
            s.WriteBool(true);
            s.WriteInt32(1);
            s.WriteUInt32(0x80112233u);
        },
        [&](tStream& s) { m.Get(s); });
    EXPECT_EQ(m.BarvaBgra, 0x80112233u);
}

TEST(ViewSettings, ACameraNumberThatIsNotFiniteReadsAsTheDefault) {
    // a damaged or foreign file: NaN or an infinity in every number of the
    // camera; a drawing of such a camera turned NaN into pixel counts
    const double zle[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (double z : zle) {
        SCOPED_TRACE(z);
        tParAxonometrie0Obj a;
        a.StredX = 7;  // not the default, so the default is seen to come from the read
        ReadAtCode(
            6280,
            [z](tStream& s) {
                for (int i = 0; i < 5; ++i) s.WriteDouble(z);
                s.WriteBool(true);
                for (double d : {z, 4.0, 6.0, z}) s.WriteDouble(d);
                s.WriteDouble(z);
            },
            [&](tStream& s) { a.Get(s, false); });
        const tParAxonometrie0Obj va;
        EXPECT_EQ(a.StredX, va.StredX);
        EXPECT_EQ(a.StredY, va.StredY);
        EXPECT_EQ(a.Otoceni, va.Otoceni);
        EXPECT_EQ(a.Nadhled(), va.Nadhled());
        EXPECT_EQ(a.Meritko(), va.Meritko());
        EXPECT_EQ(a.Rez[0].xx, 0);
        EXPECT_EQ(a.Rez[0].yy, 4);
        EXPECT_EQ(a.Rez[1].xx, 6);
        EXPECT_EQ(a.Rez[1].yy, 0);
        EXPECT_EQ(a.RezDelka, va.RezDelka);

        tParPerspektiva0Obj p;
        p.StredZ = 9;
        ReadAtCode(
            6280,
            [z](tStream& s) {
                for (double d : {z, z, z}) s.WriteDouble(d);
                s.WriteBool(false);
                for (double d : {z, z, z, z}) s.WriteDouble(d);
                s.WriteBool(false);
                s.WriteInt32(5);
                s.WriteUInt32(0xFFC0C0C0);
                s.WriteByte(0);
                s.WriteBool(true);
                WriteStringToStream(s, QStringLiteral("foto.jpg"));
                s.WriteDouble(z);
            },
            [&](tStream& s) { p.Get(s, false); });
        const tParPerspektiva0Obj vp;
        EXPECT_EQ(p.StredX, vp.StredX);
        EXPECT_EQ(p.StredY, vp.StredY);
        EXPECT_EQ(p.StredZ, vp.StredZ);
        EXPECT_EQ(p.Otoceni, vp.Otoceni);
        EXPECT_EQ(p.SklonPohledu(), vp.SklonPohledu());
        EXPECT_EQ(p.Horizont(), vp.Horizont());
        EXPECT_EQ(p.ZornyUhel(), vp.ZornyUhel());
        EXPECT_EQ(p.Fotografie.ZornyUhel, vp.Fotografie.ZornyUhel);
        EXPECT_EQ(p.Fotografie.Soubor, QStringLiteral("foto.jpg"));
    }
}
