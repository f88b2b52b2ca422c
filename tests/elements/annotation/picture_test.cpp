// The picture holder and the picture placed in the plan: their records
// round-trip byte for byte and older files read from hand-made records; a
// project is never a reason to read a file the user did not choose here;
// an empty kept stream falls back to the chosen file; the element draws,
// fits, resizes, turns on its reference points and keeps metafile content.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <thread>

#include "canvas/drawing_target.h"
#include "canvas/image_object.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "elements/annotation/metafile_conversion.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/picture_holder.h"
#include "platform/main_thread_dispatcher.h"
#include "support/encoded_pictures.h"
#include "support/fake_settings_store.h"
#include "support/record_round_trip.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"
#include "tests/elements/annotation/annotation_test_support.h"

namespace picture_test_ns {

QByteArray ObrazekPng(int w, int h, QColor c = Qt::darkGreen) { return ZakodovanyObrazek(w, h, c); }

QString Zapis(const QDir& d, const QString& jmeno, const QByteArray& data) {
    QFile f(d.filePath(jmeno));
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return f.fileName();
}

/// The holder's record as a file of that version code stores it.
QByteArray ZaznamDrzaku(uint16_t code, const QString& soubor, bool ulozit, bool aktualizovat,
                        const QByteArray& bajty) {
    tByteBuilder b;
    StrAt(b, code, soubor).U8(ulozit).U8(aktualizovat).U8(1);
    if (code > 4660) b.U8(0);
    if (code > 5030) b.I32(2100).I32(2970);
    if (ulozit) b.I32(int32_t(bajty.size())).Bytes(bajty);
    return b.Data();
}

std::unique_ptr<tVlozenyObrazek> CtiDrzak(uint16_t code, const QByteArray& zaznam) {
    auto o = std::make_unique<tVlozenyObrazek>();
    ReadAtCode(
        code, [&](tStream& s) { s.WriteBytes(zaznam); }, [&](tStream& s) { o->Get(s); });
    return o;
}

class PictureHolderTest : public ::testing::Test {
protected:
    void SetUp() override { FakeSettings().Reset(); }
    void TearDown() override { FakeSettings().Reset(); }
    QTemporaryDir fDir;
};

}  // namespace picture_test_ns

using namespace picture_test_ns;

TEST_F(PictureHolderTest, RecordRoundTripsByteForByteAndOlderFilesKeepTheDefaults) {
    tVlozenyObrazek o;
    o.NastavRawData(tTypVlozenehoObrazku::tvoRastr, ObrazekPng(3, 2));
    o.NastavPuvodniRozmery(2100, 2970);
    o.DodrzetProporce = false;
    ExpectRoundTripAndCuts<tVlozenyObrazek>(o);
    // a holder without kept bytes writes its flag as false and no count
    tVlozenyObrazek prazdny;
    prazdny.SetUlozitDoProjektu(true);
    EXPECT_FALSE(prazdny.UlozitDoProjektu());
    EXPECT_EQ(PutBytes(prazdny).size(), 4 + 3 + 1 + 8);
    struct tPripad {
        uint16_t Kod;
        int32_t Sirka;
    };
    for (const tPripad& p : {tPripad{6290, 2100}, tPripad{5030, 0}, tPripad{4660, 0}, tPripad{4800, 0}}) {
        SCOPED_TRACE(p.Kod);
        auto r = CtiDrzak(p.Kod, ZaznamDrzaku(p.Kod, QStringLiteral("C:\\Plány\\sken.png"), true, false, "xyz"));
        EXPECT_EQ(r->Soubor(), QStringLiteral("C:\\Plány\\sken.png"));
        EXPECT_EQ(r->ZadanaPuvodniSirka(), p.Sirka);
        EXPECT_EQ(r->TypVlozenehoObrazku(), tTypVlozenehoObrazku::tvoZadny);
        EXPECT_EQ(*r->RawData(), QByteArray("xyz"));
    }
    // a byte count beyond the record is refused before anything is allocated
    QByteArray zly = ZaznamDrzaku(6290, QString(), true, false, "xyz");
    zly.replace(zly.size() - 7, 4, tByteBuilder().I32(0x7FFFFFF0).Data());
    tMemoryStream s(zly);
    tLoadedFileVersionScope v(629, 0);
    tVlozenyObrazek r;
    EXPECT_THROW(r.Get(s), tStreamError);
}

TEST_F(PictureHolderTest, AProjectNamingAFileWithUpdateOnOpenEmbedsNothingUnlessTheUserChoseIt) {
    // a crafted project: "/etc/passwd", kept in the project and refreshed on opening
    auto r = CtiDrzak(6290, ZaznamDrzaku(6290, QStringLiteral("/etc/passwd"), true, true, ObrazekPng(2, 2)));
    ASSERT_TRUE(r->RawData().has_value());
    EXPECT_EQ(*r->RawData(), ObrazekPng(2, 2));
    tMemoryStream s;
    r->Put(s);
    EXPECT_FALSE(s.Data().contains("root:"));
    // nor without kept bytes: nothing to decode
    auto bez = CtiDrzak(6290, ZaznamDrzaku(6290, QStringLiteral("/etc/passwd"), false, true, {}));
    EXPECT_FALSE(bez->MaObsah());
    // a file the user chose in the program is refreshed on opening
    const QString soubor = Zapis(QDir(fDir.path()), QStringLiteral("plan.png"), ObrazekPng(4, 4));
    tVlozenyObrazek zvoleny;
    zvoleny.SetSoubor(soubor);
    EXPECT_TRUE(JeSouborZvolenyUzivatelem(soubor));
    Zapis(QDir(fDir.path()), QStringLiteral("plan.png"), ObrazekPng(8, 4));
    auto n = CtiDrzak(6290, ZaznamDrzaku(6290, soubor, true, true, ObrazekPng(4, 4)));
    EXPECT_EQ(*n->RawData(), ObrazekPng(8, 4));
    // without the update flag the kept copy stays
    auto k = CtiDrzak(6290, ZaznamDrzaku(6290, soubor, true, false, ObrazekPng(4, 4)));
    EXPECT_EQ(*k->RawData(), ObrazekPng(4, 4));
    // a worker reading the project ahead does not ask the settings: the
    // record is refused there and the main thread reads it
    bool odmitnuto = false, relativni = false;
    std::thread([&] {
        tBezHlavnihoVlakna bez;
        try {
            (void)JeSouborZvolenyUzivatelem(soubor);
        } catch (const tPotrebaHlavnihoVlakna&) {
        }
        odmitnuto = bez.Odmitnuto();
        relativni = !JeSouborZvolenyUzivatelem(QStringLiteral("plan.png"));
    }).join();
    EXPECT_TRUE(odmitnuto);
    EXPECT_TRUE(relativni);
}

TEST_F(PictureHolderTest, AnEmptyKeptStreamIsNoPictureAndTheChosenFileIsDecodedInstead) {
    const QString soubor = Zapis(QDir(fDir.path()), QStringLiteral("a.png"), ObrazekPng(6, 3));
    ZapamatujZvolenySoubor(soubor);
    const QByteArray z = ZaznamDrzaku(6290, soubor, true, false, {});
    auto r = CtiDrzak(6290, z);
    EXPECT_EQ(PutBytes(*r).toHex(), z.toHex());  // still byte for byte
    int32_t w = 0, h = 0;
    r->DejPuvodniRozmery(w, h);
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 3);
    // a file the project names but the user never chose: nothing
    auto cizi = CtiDrzak(6290, ZaznamDrzaku(6290, fDir.filePath(QStringLiteral("b.png")), true, false, {}));
    Zapis(QDir(fDir.path()), QStringLiteral("b.png"), ObrazekPng(6, 3));
    cizi->DejPuvodniRozmery(w, h);
    EXPECT_EQ(w, 0);
}

TEST_F(PictureHolderTest, LockOptionsAndSvgDrawings) {
    tVlozenyObrazek o;
    EXPECT_EQ(o.DejObrazekAZamkni(false, nullptr), nullptr);
    o.OdemkniObrazek(nullptr);
    o.NastavRawData(tTypVlozenehoObrazku::tvoRastr, ObrazekPng(5, 5, QColor(200, 100, 50)));
    tObrazek* a = o.DejObrazekAZamkni(false, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(o.DejObrazekAZamkni(false, nullptr), nullptr);  // locked
    o.OdemkniObrazek(a);
    tObrazek* b = o.DejObrazekAZamkni(false, nullptr, 0, 0, true);  // inverted: decoded again
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Bitmap32().pixelColor(0, 0), QColor(55, 155, 205));
    o.OdemkniObrazek(b);
    // an SVG drawing decodes through the image plugins
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                           "<rect width='40' height='20' fill='#0000ff'/></svg>";
    o.NastavRawData(tTypVlozenehoObrazku::tvoRastr, svg);
    int32_t w = 0, h = 0;
    o.DejPuvodniRozmery(w, h);
    EXPECT_EQ(w, 2 * h);
    EXPECT_GT(w, 40);
}

TEST(PictureElement, RecordRoundTripsAndOlderFilesReadWithTheDefaults) {
    tObrazekVProjektu p;
    p.Sirka = 7.5;
    p.InverzeTiskarna = true;
    p.JasMinimalni = 20;
    p.ZadanyBod2 = {0.7, 0.1};
    p.ZadanaDelka = 12.5;
    p.VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, ObrazekPng(2, 2));
    ExpectRoundTripAndCuts<tObrazekVProjektu>(p);
    // 4800: no inversion, colour, brightness, scale or points
    tByteBuilder b = PlanElementHead(4800);
    b.F64(3).F64(2).U8(0);
    b.Bytes(ZaznamDrzaku(4800, QStringLiteral("x.png"), false, false, {}));
    tObrazekVProjektu r;
    ReadAtCode(
        4800, [&](tStream& s) { s.WriteBytes(b.Data()); }, [&](tStream& s) { r.Get(s); });
    EXPECT_EQ(r.Sirka, 3);
    EXPECT_FALSE(r.KreslitRamecek);
    EXPECT_EQ(r.NovaBarvaBgra, 0xFF3366CCu);
    EXPECT_EQ(r.ZadaneMeritko, 100);
    EXPECT_EQ(r.ZadanyBod1, (tBod{0.2, 0.2}));
    // 5090: a palette byte for the colour, no points yet below 4815 only
    tByteBuilder c = PlanElementHead(5090);
    c.F64(3).F64(2).U8(1).U8(1).U8(0).U8(1).U8(255).U8(10).U8(240).F64(250).F64(70);
    c.Bytes(ZaznamDrzaku(5090, QString(), false, false, {}));
    c.F64(0.1).F64(0.2).F64(0.3).F64(0.4).F64(8);
    ReadAtCode(
        5090, [&](tStream& s) { s.WriteBytes(c.Data()); }, [&](tStream& s) { r.Get(s); });
    EXPECT_TRUE(r.InverzeObrazovka);
    EXPECT_TRUE(r.Prebarvit);
    EXPECT_EQ(r.NovaBarvaBgra, 0u);  // 255: no colour
    EXPECT_EQ(r.JasMaximalni, 240);
    EXPECT_EQ(r.ZadaneMeritko, 250);
    EXPECT_EQ(r.ZadanyBod2, (tBod{0.3, 0.4}));
    EXPECT_EQ(r.ZadanaDelka, 8);
}

TEST(PictureElement, DrawsACrossUntilAPictureIsSetThenTheFittedPictureInItsFrame) {
    tObrazekVProjektu p;
    tRecordingTarget<> t;
    QStringList c = t.Kresli(p, 0, 0);
    EXPECT_EQ(Zacinajici(c, QStringLiteral("Line ")).size(), 2);
    EXPECT_EQ(Zacinajici(c, QStringLiteral("DrawImage2")).size(), 0);
    p.VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, ObrazekPng(10, 10));
    c = t.Kresli(p, 0, 0);
    ASSERT_EQ(Zacinajici(c, QStringLiteral("DrawImage2")).size(), 1);
    EXPECT_EQ(Zacinajici(c, QStringLiteral("Line ")).size(), 0);
    EXPECT_EQ(Zacinajici(c, QStringLiteral("PolyLine")).size(), 1);
    // the grips of the fitted 4 x 4 square: the reference points lie in it
    const tBodCary r0 = p.DejBodCary(1, 0);
    EXPECT_NEAR(r0.v.xx, -2 + 0.2 * 4, 1e-9);
    EXPECT_NEAR(r0.v.yy, 2 - 0.2 * 4, 1e-9);
}

TEST(PictureElement, ResizingByCornersAndTurningOnTheReferencePoints) {
    tObrazekVProjektu p;
    p.VlozenyObrazek.DodrzetProporce = false;
    // corner 0 dragged right beyond corner 1: width 0.01, corner 2 fixed
    const tBod roh2 = p.DejAbsBodCary(0, 2);
    p.ZmenBodCary(0, 0, {}, tVrchol{10, 2});
    EXPECT_NEAR(p.Sirka, 0.01, 1e-12);
    EXPECT_NEAR(p.DejAbsBodCary(0, 2).xx, roh2.xx, 1e-9);
    EXPECT_NEAR(p.DejAbsBodCary(0, 2).yy, roh2.yy, 1e-9);
    // reference point 1 to twice its distance: the size doubles, point 0 stays
    tObrazekVProjektu q;
    q.VlozenyObrazek.DodrzetProporce = false;
    const tBod b0 = q.DejAbsBodCary(1, 0);
    const tBodCary b1 = q.DejBodCary(1, 1), a0 = q.DejBodCary(1, 0);
    q.ZmenBodCary(1, 1, {}, tVrchol{a0.v.xx + 2 * (b1.v.xx - a0.v.xx), a0.v.yy + 2 * (b1.v.yy - a0.v.yy)});
    EXPECT_NEAR(q.Sirka, 12, 1e-9);
    EXPECT_NEAR(q.Vyska, 8, 1e-9);
    EXPECT_NEAR(q.DejAbsBodCary(1, 0).xx, b0.xx, 1e-9);
    EXPECT_NEAR(q.DejAbsBodCary(1, 0).yy, b0.yy, 1e-9);
    // onto reference point 0: nothing changes
    q.ZmenBodCary(1, 1, {}, tVrchol{q.DejBodCary(1, 0).v.xx, q.DejBodCary(1, 0).v.yy});
    EXPECT_NEAR(q.Sirka, 12, 1e-9);
}

TEST(PictureElement, AMetafileThatCannotBeConvertedStaysWithANotice) {
    tObrazekVProjektu p;
    p.VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoMetafile, "not a metafile");
    bool opravil = false, odstranil = false;
    p.Oprav(opravil, odstranil);
    EXPECT_FALSE(odstranil);
    EXPECT_FALSE(opravil);
    EXPECT_FALSE(p.HlaseniOObrazku().isEmpty());
    EXPECT_EQ(p.VlozenyObrazek.TypVlozenehoObrazku(), tTypVlozenehoObrazku::tvoMetafile);
    tRecordingTarget<> t;
    const QStringList c = t.Kresli(p, 0, 0);
    EXPECT_EQ(Zacinajici(c, QStringLiteral("Line ")).size(), 2);  // the empty place
    EXPECT_FALSE(t.kde.ChybyPriVykreslovani.isEmpty());
}

TEST(PictureElement, NullStreamSeeksBackAndCounts) {
    tNullStream s;
    const char b[10] = {};
    s.Write(b, 10);
    EXPECT_EQ(s.Seek(4, tNullStream::tPocatek::Zacatek), 4);
    s.Write(b, 2);
    EXPECT_EQ(s.Size(), 10);
    EXPECT_EQ(s.Position(), 6);
    EXPECT_EQ(s.Seek(-3, tNullStream::tPocatek::Aktualni), 3);  // back from the current position
    EXPECT_EQ(s.Seek(-2, tNullStream::tPocatek::Konec), 8);     // back from the end
    EXPECT_EQ(s.Seek(-20, tNullStream::tPocatek::Konec), 0);
}

namespace picture_test_ns {

/// The smallest enhanced metafile: its header (100 x 50 px, 26.46 x 13.23 mm)
/// with a filled rectangle, and the end record.
QByteArray MalyMetafile() {
    tByteBuilder r;  // EMR_CREATEBRUSHINDIRECT, EMR_SELECTOBJECT, EMR_RECTANGLE
    r.U32(39).U32(24).U32(1).U32(0).U32(0x0000FF).U32(0);
    r.U32(37).U32(12).U32(1);
    r.U32(43).U32(24).I32(10).I32(10).I32(90).I32(40);
    const QByteArray zaznamy = r.Data();
    const uint32_t celkem = 108 + uint32_t(zaznamy.size()) + 20;
    tByteBuilder b;
    b.U32(1).U32(108).I32(0).I32(0).I32(99).I32(49).I32(0).I32(0).I32(2646).I32(1323);
    b.U32(0x464D4520).U32(0x10000).U32(celkem).U32(5).U16(2).U16(0).U32(0).U32(0).U32(0);
    b.I32(1000).I32(500).I32(264).I32(132).U32(0).U32(0).U32(0).I32(264000).I32(132000);
    b.Bytes(zaznamy);
    b.U32(14).U32(20).U32(0).U32(16).U32(20);
    return b.Data();
}

QByteArray Zakodovany(const char* format) { return ZakodovanyObrazek(40, 30, QColor(30, 120, 200), format); }

}  // namespace picture_test_ns

TEST(PictureElement, AKeptMetafileBecomesARasterPictureAtThreeHundredDpi) {
    const QByteArray emf = MalyMetafile();
    const std::optional<tMetafile> m = tMetafile::ZBajtu(emf);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->Width(), 100);
    EXPECT_EQ(m->MMWidth(), 2646);
    int32_t w = 0, h = 0;
    MetafilePixelSizeAtDpi(*m, 300, 8000, w, h);
    EXPECT_EQ(w, 313);  // Round(300 x 2646 / 2540)
    EXPECT_EQ(h, 156);
    tObrazekVProjektu p;
    p.VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoMetafile, emf);
    bool opravil = false, odstranil = false;
    p.Oprav(opravil, odstranil);
    ASSERT_TRUE(opravil) << p.HlaseniOObrazku().toStdString();
    EXPECT_FALSE(odstranil);
    EXPECT_EQ(p.VlozenyObrazek.TypVlozenehoObrazku(), tTypVlozenehoObrazku::tvoRastr);
    int32_t pw = 0, ph = 0;
    p.VlozenyObrazek.DejPuvodniRozmery(pw, ph);
    EXPECT_EQ(pw, 313);
    EXPECT_EQ(ph, 156);
    // 1 m wide at 600 dpi would be 23622 px: scaled so that the larger side is 10000
    QByteArray velky = emf;
    velky.replace(24 + 8, 4, tByteBuilder().I32(100000).Data());
    MetafilePixelSizeAtDpi(*tMetafile::ZBajtu(velky), 600, 10000, w, h);
    EXPECT_EQ(w, 10000);
    EXPECT_EQ(h, 133);  // Round(625 / 2.3622)
}

TEST(PictureElement, AMetafileWhoseHeaderReachesPastItsBytesIsNotConverted) {
    // Each case damages one field of the small metafile; the element stays
    // with the picture's message and the converter is never given the bytes.
    const QByteArray emf = MalyMetafile();
    struct tPripad {
        const char* co;
        int offset;
        int32_t hodnota;
    } pripady[] = {
        {"header size beyond the bytes", 4, 4096},
        {"header size not whole words", 4, 106},
        {"metafile size beyond the bytes", 48, 1 << 20},
        {"description past the header", 60, 40},
        {"description offset past the header", 64, 4000},
        {"description length wrapping around", 60, int32_t(0x80000000u)},
        {"pixel format past the header", 88, 64},
        {"first record of no size", 108 + 4, 0},
        {"first record past the end", 108 + 4, 1 << 20},
        {"right edge at the largest value", 16, std::numeric_limits<int32_t>::max()},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.co);
        QByteArray zla = emf;
        if (c.offset == 60 || c.offset == 64)  // a description of 4 characters that fits, then the damage
            zla.replace(60, 8, tByteBuilder().U32(4).U32(100).Data());
        zla.replace(c.offset, 4, tByteBuilder().I32(c.hodnota).Data());
        if (c.offset == 16) zla.replace(8, 4, tByteBuilder().I32(std::numeric_limits<int32_t>::min()).Data());
        EXPECT_FALSE(tMetafile::ZBajtu(zla).has_value());
        tObrazekVProjektu p;
        p.VlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoMetafile, zla);
        bool opravil = false, odstranil = false;
        p.Oprav(opravil, odstranil);
        EXPECT_FALSE(opravil);
        EXPECT_FALSE(odstranil);
        EXPECT_EQ(p.HlaseniOObrazku(), QString::fromUtf8("Obrázek ve formátu Windows Metafile nelze v tomto programu "
                                                          "zobrazit; prvek zůstává v projektu bez obrázku."));
    }
    // Without its end record the records run out.
    EXPECT_FALSE(tMetafile::ZBajtu(emf.left(emf.size() - 20)).has_value());
    // A description that fits is read past.
    QByteArray popsany = emf;
    popsany.replace(60, 8, tByteBuilder().U32(4).U32(100).Data());
    EXPECT_TRUE(tMetafile::ZBajtu(popsany).has_value());
}

TEST(PictureElement, JpegAndWebpPicturesDecode) {
    for (const char* f : {"JPEG", "WEBP", "PNG"}) {
        SCOPED_TRACE(f);
        tVlozenyObrazek o;
        o.NastavRawData(tTypVlozenehoObrazku::tvoRastr, Zakodovany(f));
        int32_t w = 0, h = 0;
        o.DejPuvodniRozmery(w, h);
        EXPECT_EQ(w, 40);
        EXPECT_EQ(h, 30);
    }
}
