// The archive of windows and doors, "Onz1.dat": the delivered file loads
// without a message, holds every kind of object and is written again byte
// for byte; a count of 0 or less is an empty archive; a file cut inside an
// entry or of a newer version is reported, keeps the entries read before
// it and is never written over; an older file is read with its own layout
// (8-bit names, no muntin positions, no door fields); after every load the
// version code is the current one again. An object keeps counts of copies
// and muntins beyond the dialog's, and no more than the dialog's are drawn.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "canvas/material.h"
#include "core/file_version.h"
#include "core/stream_errors.h"
#include "core/stream.h"
#include "elements/built/wall_object_archive.h"
#include "elements/built/wall_objects.h"
#include "support/byte_builder.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/painter_picture_target.h"
#include "support/test_environment.h"

namespace {

class WallObjectArchiveTest : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        ASSERT_TRUE(fSlozka.isValid());
    }
    QString Soubor(const char* jmeno = "Onz1.dat") const { return QDir(fSlozka.path()).filePath(QLatin1String(jmeno)); }

    /// A file of the current version with n windows named "Okno 1" ... and the count field cnt.
    QByteArray SouborSOkny(int n, int32_t cnt) const {
        tMemoryStream s;
        WriteFileHeader(s, tObjektyNaZdiArchiv::kSignatura);
        s.WriteInt32(cnt);
        for (int i = 0; i < n; ++i) {
            tObjektNaZdiArchiv p;
            p.fPoradi = 10 * (i + 1);
            p.fObjektNaZdi->Nazev = QStringLiteral("Okno %1").arg(i + 1);
            p.fObjektNaZdi->PrickyPoziceSvisle = {40};
            p.Put(s);
        }
        return s.Data();
    }

    QTemporaryDir fSlozka;
};

QByteArray Hlavicka(uint16_t verze, uint16_t podverze) {
    return tByteBuilder().Bytes("OnZ\x1A").U16(verze).U16(podverze).U16(0);
}

}  // namespace

TEST_F(WallObjectArchiveTest, TheDeliveredArchiveLoadsAndIsWrittenAgainByteForByte) {
    const QString dodany = BuildBasePath(QStringLiteral("Textury/Onz1.dat"));
    tObjektyNaZdiArchiv a;
    a.NactiZeSouboru(dodany);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    ASSERT_GE(a.Count(), 20);
    EXPECT_FALSE(a.Poskozeny());
    QStringList nazvy;
    for (int32_t i = 0; i < a.Count(); ++i) nazvy << a.Items(i)->fObjektNaZdi->Nazev;
    for (const char* druh : {"Okno jednokřídlé", "Okno dvoukřídlé", "Okno posuvné", "Francouzské okno", "Dveře",
                             "Garážová vrata", "Otvor"})
        EXPECT_FALSE(nazvy.filter(QString::fromUtf8(druh)).isEmpty()) << druh;
    EXPECT_EQ(a.DejNejvyssiPoradi(), a.Items(a.Count() - 1)->fPoradi);
    a.ZapisDoSouboru(Soubor());
    EXPECT_EQ(ReadFileBytes(Soubor()), ReadFileBytes(dodany));
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
}

TEST_F(WallObjectArchiveTest, AWrittenArchiveReadsBackWithItsEntriesInOrder) {
    ASSERT_TRUE(WriteFileBytes(Soubor(), SouborSOkny(3, 3)));
    tObjektyNaZdiArchiv a;
    a.NactiZeSouboru(Soubor());
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a.Items(2)->fPoradi, 30);
    EXPECT_EQ(a.Items(1)->fObjektNaZdi->Nazev, QStringLiteral("Okno 2"));
    EXPECT_EQ(a.Items(0)->fObjektNaZdi->PrickyPoziceSvisle, std::vector<double>{40});
    a.ZapisDoSouboru(Soubor("znovu.dat"));
    EXPECT_EQ(ReadFileBytes(Soubor("znovu.dat")), SouborSOkny(3, 3));
    // sorting by order number
    a.Items(0)->fPoradi = 99;
    a.SeradPodlePoradi();
    EXPECT_EQ(a.Items(2)->fObjektNaZdi->Nazev, QStringLiteral("Okno 1"));
    EXPECT_EQ(a.DejNejvyssiPoradi(), 99);
}

TEST_F(WallObjectArchiveTest, EmptyMissingAndForeignFilesGiveAnEmptyArchiveWithoutAMessage) {
    const QByteArray pripady[] = {SouborSOkny(0, 0), SouborSOkny(0, -5), QByteArray("OnZ"),
                                  QByteArray("XYZ\x1A\x74\x02\0\0\0\0\1\0\0\0", 14)};
    for (const QByteArray& b : pripady) {
        ASSERT_TRUE(WriteFileBytes(Soubor(), b));
        tObjektyNaZdiArchiv a;
        a.NactiZeSouboru(Soubor());
        EXPECT_EQ(a.Count(), 0);
        EXPECT_FALSE(a.Poskozeny());
        EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
    }
    tObjektyNaZdiArchiv a;
    a.NactiZeSouboru(Soubor("chybi.dat"));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(WallObjectArchiveTest, AFileCutInsideAnEntryIsReportedKeepsWhatCameBeforeAndIsNeverWrittenOver) {
    const QByteArray cely = SouborSOkny(3, 3);
    const QByteArray dve = SouborSOkny(2, 3);
    struct tPripad {
        const char* co;
        QByteArray bajty;
        int32_t zustane;
    };
    const tPripad pripady[] = {
        // right after the third entry's order number: where its side number is due
        {"after an order number", dve + tByteBuilder().I32(30).Data(), 2},
        // inside the fixed-size numbers of the second entry
        {"inside the numbers", cely.left(14 + (cely.size() - dve.size()) + 4 + 4 + 1 + 16 + 20), 1},
        {"a count beyond the bytes", SouborSOkny(1, 1000000), 1},
    };
    for (const tPripad& p : pripady) {
        FakeUser().Reset();
        ASSERT_TRUE(WriteFileBytes(Soubor(), p.bajty));
        tObjektyNaZdiArchiv a;
        a.NactiZeSouboru(Soubor());
        EXPECT_EQ(a.Count(), p.zustane) << p.co;
        ASSERT_EQ(FakeUser().fWarnings.size(), 1) << p.co;
        EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(
            QString::fromUtf8("Při načítání archivu oken, dveří atd. ze souboru %1 došlo k chybě: ").arg(Soubor())))
            << p.co;
        EXPECT_TRUE(FakeUser().fWarnings[0].contains(ReadBeyondEndMessage())) << FakeUser().fWarnings[0].toStdString();
        EXPECT_TRUE(a.Poskozeny());
        EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
        EXPECT_THROW(a.ZapisDoSouboru(Soubor()), tQuvError) << p.co;
        EXPECT_EQ(ReadFileBytes(Soubor()), p.bajty) << p.co;
    }
}

TEST_F(WallObjectArchiveTest, ANewerVersionIsReportedNotReadAndNeverWrittenOver) {
    QByteArray b = SouborSOkny(2, 2);
    b.replace(0, 10, Hlavicka(629, 0));
    ASSERT_TRUE(WriteFileBytes(Soubor(), b));
    tObjektyNaZdiArchiv a;
    a.NactiZeSouboru(Soubor());
    EXPECT_EQ(a.Count(), 0);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QString::fromUtf8("novější verze")))
        << FakeUser().fWarnings[0].toStdString();
    EXPECT_TRUE(a.Poskozeny());
    EXPECT_THROW(a.ZapisDoSouboru(Soubor()), tQuvError);
    EXPECT_EQ(ReadFileBytes(Soubor()), b);
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
}

TEST_F(WallObjectArchiveTest, AnOlderFileIsReadWithEightBitNamesAndWithoutTheLaterFields) {
    // version 400, sub-version 1: code 4001
    auto material = [](tByteBuilder& b, uint8_t barva) { b.U8(1).U8(0).U8(0).I16(0).U8(barva).U8(255); };
    tByteBuilder b;
    b.Bytes(Hlavicka(400, 1)).I32(1);
    b.I32(7).I32(0).U8(0);
    const QByteArray nazev(
        "Dve\xF8"
        "e",
        5);  // "Dveře" in code page 1250
    b.I32(int32_t(nazev.size())).Bytes(nazev);
    for (double d : {1.0, 2.0, 0.5, 0.0, 2.0, 2.5}) b.F64(d);
    b.I32(1).I32(1);
    material(b, 179);
    for (double d : {0.05, 0.05, 0.05, 0.05, 0.01}) b.F64(d);
    for (int i = 0; i < 4; ++i) material(b, 15);
    b.F64(0.15);
    for (int i = 0; i < 4; ++i) b.U8(i == 3);
    for (int i = 0; i < 4; ++i) material(b, 7);
    for (double d : {0.0, 0.0, 0.05}) b.F64(d);
    b.I32(0);
    for (double d : {0.0, 0.0, 0.05}) b.F64(d);
    b.I32(0);
    material(b, 94);
    material(b, 136);
    b.U8(1);  // shown in the plan; no muntin positions and door fields follow
    ASSERT_TRUE(WriteFileBytes(Soubor(), b));
    tObjektyNaZdiArchiv a;
    a.NactiZeSouboru(Soubor());
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    ASSERT_EQ(a.Count(), 1);
    const tObjektNaZdi& o = *a.Items(0)->fObjektNaZdi;
    EXPECT_EQ(a.Items(0)->fPoradi, 7);
    EXPECT_EQ(o.Nazev, QString::fromUtf8("Dveře"));
    EXPECT_EQ(o.Sirka, 1.0);
    EXPECT_EQ(o.Vyska, 2.0);
    EXPECT_TRUE(o.VnitrekDleStavbyDole);
    EXPECT_TRUE(o.PrickyPoziceSvisle.empty());
    EXPECT_EQ(o.PudorysZnazornit, tZobrazeniOtvoruVPudorysu(1));
    EXPECT_EQ(o.PudorysZpusobOteviraniDveri, tZpusobOteviraniDveri::zodZadne);
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
}

// An object's copies were drawn as many as a file gave, up to a thousand
// each way: the dialog's view of the side took 65 s to draw one such object
// with twenty muntins each way, a clipboard record of 0.5 kB. No more are
// drawn than the dialog gives; the record keeps its counts.
TEST(WallObjectCopies, CopiesBeyondTheDialogsLargestAreKeptButNotDrawn) {
    tObjektNaZdi vzor;
    vzor.PocetX = vzor.PocetY = 1000;
    vzor.KrokX = vzor.KrokY = 0.001;
    vzor.PrickyPocetSvislych = vzor.PrickyPocetVodorovnych = 0;
    tMemoryStream s;
    vzor.Put(s);
    s.SetPosition(0);
    tObjektNaZdi o;
    o.Get(s);
    EXPECT_EQ(o.PocetX, 1000);
    EXPECT_EQ(o.PocetY, 1000);
    tCernaNaBilem c(0.5, 0.5, 3);
    const tCasProcesoru cas;
    c.kde.UniCanvas->BeginDraw();
    o.ZobrazNahled(c.kde, 0, 0, true);
    c.kde.UniCanvas->EndDraw();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_GT(c.TmavychNaKrizi(), 0);
    tMemoryStream zpet;
    o.Put(zpet);
    EXPECT_EQ(zpet.Data(), s.Data());
}
