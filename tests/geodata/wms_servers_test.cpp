// The user's WMS server list "WmsSrvrs.dat": its header and records byte for
// byte, the old 8-bit form, the backup of the previous file, a foreign or
// damaged file that is read as far as it goes and never written over at the
// end of the program, and the lines of the recommended servers.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/file_utils.h"
#include "geodata/wms_servers.h"

namespace {

// A file that is missing or can't be opened gives an empty array, so a comparison with expected
// bytes fails instead of stopping the test.
QByteArray Obsah(const QString& f) {
    QFile s(f);
    return s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray();
}
// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not the
// test that called it. The local QFile closes as it goes out of scope, so the bytes are on disk
// before a list reads them.
void ZapisSeznamServeru(const QString& f, const QByteArray& b) {
    QFile s(f);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(b);
}
// The length prefix counts UTF-16 units, not bytes, and no terminator follows: "Kraj" is the
// number 4 and then 8 bytes. An empty text is just four zero bytes.
QByteArray Text16(const QString& t) {
    QByteArray b;
    const int32_t n = int32_t(t.size());
    b.append(reinterpret_cast<const char*>(&n), 4);
    b.append(reinterpret_cast<const char*>(t.utf16()), n * 2);
    return b;
}
// Here the prefix counts bytes, one for each character of the old form.
QByteArray Text8(const QByteArray& t) {
    const int32_t n = int32_t(t.size());
    return QByteArray(reinterpret_cast<const char*>(&n), 4) + t;
}

class SeznamServeru : public ::testing::Test {
protected:
    QTemporaryDir fDir;
    // Initialised from fDir, so it must stay declared after it.
    QString fSoubor = fDir.filePath(QStringLiteral("WmsSrvrs.dat"));
};

}  // namespace

TEST_F(SeznamServeru, WritesHeaderAndRecordsAndReadsThemBack) {
    {
        tWmsServeryInfo s(fSoubor);
        EXPECT_EQ(s.Count(), 0);
        s.UlozDoSouboru();
        // The explicit 14 is needed because the header holds zero bytes, at which a plain C string
        // would end. The count of records is its last four bytes.
        EXPECT_EQ(Obsah(fSoubor), QByteArray("WMS\x1A\x88\x18\0\0\0\0\0\0\0\0", 14));
        auto n = std::make_unique<tWmsServerInfo>();
        n->Nazev = QStringLiteral("Kraj");
        n->Adresa = QStringLiteral("https://kraj.example/wms");
        s.Pridej(std::move(n));
        s.UlozDoSouboru();
    }
    // The count is now 1, and the record is name, address and note, the unset note being written
    // as an empty text.
    const QByteArray ocekavano = QByteArray("WMS\x1A\x88\x18\0\0\0\0\x01\0\0\0", 14) + Text16(QStringLiteral("Kraj")) +
                                 Text16(QStringLiteral("https://kraj.example/wms")) + Text16(QString());
    EXPECT_EQ(Obsah(fSoubor), ocekavano);
    // the first save is kept as the backup
    EXPECT_EQ(Obsah(BackupFileName(fSoubor, false)), QByteArray("WMS\x1A\x88\x18\0\0\0\0\0\0\0\0", 14));
    tWmsServeryInfo znovu(fSoubor);
    ASSERT_EQ(znovu.Count(), 1);
    EXPECT_EQ(znovu.Items(0)->Adresa, QStringLiteral("https://kraj.example/wms"));
    EXPECT_FALSE(znovu.SouborPoskozen());
}

TEST_F(SeznamServeru, TheOldFormIsReadAndWrittenInTheCurrentOne) {
    // The two 'x' bytes stand between the header and the first record; unless the reader steps
    // over them, every length after them is misread.
    ZapisSeznamServeru(fSoubor, QByteArray("WMS\x1A\xC0\x12\0\0\0\0\x01\0\0\0", 14) + QByteArray(2, 'x') + Text8("Z\xE1mek") +
                       Text8("http://a.example/wms") + Text8("pozn"));  // 4800
    tWmsServeryInfo s(fSoubor);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Items(0)->Nazev, QStringLiteral("Zámek"));
    EXPECT_EQ(s.Items(0)->Poznamka, QStringLiteral("pozn"));
    s.UlozDoSouboru();
    EXPECT_TRUE(Obsah(fSoubor).startsWith(QByteArray("WMS\x1A\x88\x18", 6)));
    // Reading the rewritten file again shows that the 8-bit \xE1 survived the change to UTF-16.
    EXPECT_EQ(tWmsServeryInfo(fSoubor).Items(0)->Nazev, QStringLiteral("Zámek"));
}

TEST_F(SeznamServeru, AForeignOrDamagedFileIsNeverWrittenOverAtTheEnd) {
    struct {
        const char* jak;
        QByteArray obsah;
        // Records expected to be read before the fault. The damaged case announces two, but the
        // second breaks off after a name length of 255, so one remains.
        int precteno;
    } const pripady[] = {
        {"foreign", QByteArray("PRJ\x1A\x88\x18\0\0\0\0\x01\0\0\0", 14), 0},
        {"short", QByteArray("WM"), 0},
        {"damaged", QByteArray("WMS\x1A\x88\x18\0\0\0\0\x02\0\0\0", 14) + Text16(QStringLiteral("A")) +
                        Text16(QStringLiteral("http://a")) + Text16(QString()) + QByteArray("\xFF\0\0\0", 4),
         1},
    };
    for (const auto& p : pripady) {
        ZapisSeznamServeru(fSoubor, p.obsah);
        {
            tWmsServeryInfo s(fSoubor);
            EXPECT_EQ(s.Count(), p.precteno) << p.jak;
            EXPECT_TRUE(s.SouborPoskozen()) << p.jak;
            // Without a reported change, the save at the end could be skipped simply because
            // nothing changed, and the case would prove nothing about damage.
            s.Zmeneno();
            s.UlozPriUkonceni();
        }
        EXPECT_EQ(Obsah(fSoubor), p.obsah) << p.jak;
        // a change the user makes is saved, the unreadable file kept aside
        tWmsServeryInfo s(fSoubor);
        s.Pridej(std::make_unique<tWmsServerInfo>());
        s.UlozDoSouboru();
        EXPECT_EQ(Obsah(fSoubor + QStringLiteral(".poskozeny")), p.obsah) << p.jak;
        // The records that could be read are kept beside the added one: 1 + 1 = 2 for the damaged
        // file.
        EXPECT_EQ(tWmsServeryInfo(fSoubor).Count(), p.precteno + 1) << p.jak;
        // Removed so that the next case can't pass on the copy this one left.
        QFile::remove(fSoubor + QStringLiteral(".poskozeny"));
    }
}

TEST_F(SeznamServeru, AnUnchangedListIsNotWrittenAtTheEnd) {
    tWmsServeryInfo s(fSoubor);
    s.UlozPriUkonceni();
    EXPECT_FALSE(QFile::exists(fSoubor));
}

TEST(DoporuceneServery, LinesOfFiveFields) {
    tDoporucenyWmsServer s;
    EXPECT_FALSE(CtiRadekDoporucenehoServeru(QStringLiteral("   "), s));
    ASSERT_TRUE(CtiRadekDoporucenehoServeru(QStringLiteral(" A | 7 |http://a| pozn | Jpeg "), s));
    EXPECT_EQ(s.Nazev, QStringLiteral("A"));
    EXPECT_EQ(s.Ikona, 7);
    EXPECT_EQ(s.Adresa, QStringLiteral("http://a"));
    EXPECT_EQ(s.Poznamka, QStringLiteral("pozn"));
    EXPECT_EQ(s.Format, tWmsFormatDat::WmsJpeg);
    ASSERT_TRUE(CtiRadekDoporucenehoServeru(QStringLiteral("B|0|http://b|x|y"), s));
    // The same s held WmsJpeg from the line before, so this also shows that an unknown format word
    // resets the field.
    EXPECT_EQ(s.Format, tWmsFormatDat::WmsAutomaticky);
    // The position decides, not the word: "png" in fourth place is the note.
    ASSERT_TRUE(CtiRadekDoporucenehoServeru(QStringLiteral("B|0|http://b|png"), s));  // four fields
    EXPECT_EQ(s.Format, tWmsFormatDat::WmsAutomaticky);
    EXPECT_EQ(s.Poznamka, QStringLiteral("png"));
}
