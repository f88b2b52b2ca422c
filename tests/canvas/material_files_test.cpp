// "Materialy.dat": a file of the current version with materials of every
// kind is read and written back byte for byte; files of older versions are
// read with their gates (colours as palette bytes before 508, no rotation
// before 364, the headerless first form as version 360) and filled up to 60
// entries; a material of kind 0 stores five bytes. A file of a million
// entries keeps its first 60 in bounded memory, and a damaged record after
// them still fails it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "canvas/material.h"
#include "core/byte_utils.h"
#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "support/child_process_measure.h"
#include "support/file_bytes.h"
#include "support/test_environment.h"

namespace {
QString Fixture(const char* jmeno) { return TestDataPath(QStringLiteral("materials/") + jmeno); }
}  // namespace

TEST(MaterialFiles, CurrentFileRoundTripsByteForByte) {
    tPouziteMaterialy l;
    l.TryToRead(Fixture("Materialy_628.dat"));
    ASSERT_EQ(l.Count(), 60);
    EXPECT_EQ(l.Dej(0)->Typ, tTypMaterialu::tmNezadany);
    EXPECT_EQ(l.Dej(1)->Typ, tTypMaterialu::tmBarva);
    EXPECT_EQ(l.Dej(1)->Srafy, 1);
    EXPECT_EQ(l.Dej(2)->TextInt, 14);
    EXPECT_EQ(l.Dej(3)->TextExt, Sha1OfBytes(QByteArray(1, char(3))));
    EXPECT_EQ(l.Dej(3)->Natoceni, 357);
    QTemporaryDir dir;
    const QString f = dir.filePath("Materialy.dat");
    l.TryToWrite(f);
    EXPECT_EQ(ReadFileBytes(f), ReadFileBytes(Fixture("Materialy_628.dat")));
}

TEST(MaterialFiles, OlderVersionsFollowTheirGates) {
    tPouziteMaterialy l;
    l.TryToRead(Fixture("Materialy_500.dat"));
    ASSERT_EQ(l.Count(), 60);
    EXPECT_EQ(l.Dej(0)->Barva1Bgra, PaletaBgra[4]);
    EXPECT_EQ(l.Dej(0)->Barva2Bgra, PaletaBgra[9]);
    EXPECT_EQ(l.Dej(0)->Natoceni, 45);
    EXPECT_EQ(l.Dej(2)->Odstin, 180);
    EXPECT_EQ(l.Dej(3)->TextExt, Sha1OfBytes("kostka"));
    EXPECT_EQ(l.Dej(3)->Jas, 30);
    EXPECT_EQ(l.Dej(5)->Barva1Bgra, PaletaBgra[6]);  // filled up from palette colour 6

    l.TryToRead(Fixture("Materialy_350.dat"));
    EXPECT_EQ(l.Dej(0)->Meritko, 20);
    EXPECT_EQ(l.Dej(0)->Natoceni, 0);
    EXPECT_EQ(l.Dej(0)->Sytost, 10);
    EXPECT_EQ(l.Dej(1)->Srafy, 6);
    EXPECT_EQ(l.Dej(2)->TextExt, QByteArray("uid"));

    l.TryToRead(Fixture("Materialy_old.dat"));
    EXPECT_EQ(l.Dej(0)->TextInt, 11);
    EXPECT_EQ(l.Dej(0)->Meritko, 30);
    EXPECT_EQ(l.Dej(1)->Barva1Bgra, PaletaBgra[3]);
    EXPECT_EQ(l.Dej(2)->Barva1Bgra, PaletaBgra[3]);  // palette colours 3..60 follow
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);

    // the written form of each is the current one and reads back the same
    QTemporaryDir dir;
    const QString f = dir.filePath("Materialy.dat");
    l.TryToWrite(f);
    tPouziteMaterialy r;
    r.TryToRead(f);
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(r.Dej(i)->JeOdlisny(l.Dej(i))) << i;
    tMemoryStream s;
    tMaterial().Put(s);
    EXPECT_EQ(s.Data().toHex(), "0000000000");
}

// Every entry of the file was made a material before the list was cut to
// 60: a file of 20 MB took 276 MB at its peak.
TEST(MaterialFiles, AMillionEntriesKeepTheFirstSixtyInBoundedMemory) {
    QTemporaryDir dir;
    const QString f = dir.filePath("Materialy.dat");
    constexpr int32_t kZaznamu = 1000000;
    tMemoryStream s;
    WriteFileHeader(s, "SMt");
    s.WriteInt32(kZaznamu);
    for (int32_t i = 0; i < kZaznamu; ++i) {
        tMaterial m;
        if (i < 70) m.SetTextInt(int16_t(100 + i));  // the first ones told apart, the rest of kind 0
        m.Put(s);
    }
    ASSERT_TRUE(WriteFileBytes(f, s.Data()));
    const tMereniVDetskemProcesu v = ZmerVDetskemProcesu([&] {
        tPouziteMaterialy l;
        l.TryToRead(f);
        QString kept;
        for (int i = 0; i < l.Count(); ++i) kept += QString::number(l.Dej(i)->TextInt) + QLatin1Char(' ');
        return kept;
    });
    QString ocekavane;
    for (int i = 0; i < 60; ++i) ocekavane += QString::number(100 + i) + QLatin1Char(' ');
    EXPECT_EQ(v.Text, ocekavane);
    EXPECT_LT(v.PametMB, 16);

    // the last record cut short: the file is damaged as before
    ASSERT_TRUE(WriteFileBytes(f, s.Data().chopped(1)));
    tPouziteMaterialy l;
    EXPECT_THROW(l.TryToRead(f), tStreamError);
}
