// The in-memory ZIP archive: entries written come back by index and by name
// in their order; a damaged or foreign archive and an entry larger than the
// caller allows raise a Czech error instead of reading past the bytes; what
// one archive inflates, whole or streamed, is bounded in total.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/zip_archive.h"

TEST(ZipArchiv, EntriesComeBackByIndexAndName) {
    const QByteArray velky(100000, 'x');  // deflated well below its size
    const QByteArray zip = VytvorZip({{QString::fromUtf8("Ukázka B.prj"), QByteArray("\x01\x02\x00\x03", 4)},
                                      {QStringLiteral("a.txt"), velky}});
    EXPECT_LT(zip.size(), 5000);
    const tZipArchiv z(zip);
    ASSERT_EQ(z.Pocet(), 2);
    EXPECT_EQ(z.Jmeno(0), QString::fromUtf8("Ukázka B.prj"));
    EXPECT_EQ(z.Najdi(QStringLiteral("a.txt")), 1);
    EXPECT_EQ(z.Najdi(QStringLiteral("A.TXT")), -1);
    EXPECT_EQ(z.Cti(0), QByteArray("\x01\x02\x00\x03", 4));
    EXPECT_EQ(z.Cti(1), velky);
    EXPECT_THROW(z.Cti(1, 1000), tQuvError);
    EXPECT_THROW(z.Cti(2), tQuvError);
    // the same content gives the same archive
    EXPECT_EQ(VytvorZip({{QStringLiteral("a.txt"), velky}}), VytvorZip({{QStringLiteral("a.txt"), velky}}));
}

TEST(ZipArchiv, DamagedArchivesAreRefused) {
    const QByteArray zip = VytvorZip({{QStringLiteral("a.txt"), QByteArray(5000, 'y')}});
    for (const QByteArray& spatny : {QByteArray("not a zip at all"), zip.left(zip.size() / 2), QByteArray()}) {
        try {
            tZipArchiv z(spatny);
            FAIL() << "opened a damaged archive";
        } catch (const tQuvError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Archiv ZIP je poškozený."));
        }
    }
}

TEST(ZipArchiv, WhatAnArchiveInflatesIsBoundedInTotal) {
    const QByteArray a(150000, 'a'), b(150000, 'b');
    const QByteArray zip = VytvorZip({{QStringLiteral("a.txt"), a}, {QStringLiteral("b.txt"), b}});
    {
        // read whole: the second entry would pass the total
        const tZipArchiv z(zip, 200000);
        EXPECT_EQ(z.Cti(0), a);
        EXPECT_FALSE(z.Prekroceno());
        try {
            z.Cti(1);
            ADD_FAILURE() << "read past the total";
        } catch (const tQuvError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Archiv ZIP je po rozbalení příliš velký."));
        }
        EXPECT_TRUE(z.Prekroceno());
    }
    {
        // streams opened while the total allows them: what they hand out
        // counts, and the second read stops at the total
        const tZipArchiv z(zip, 200000);
        const auto prvni = z.Otevri(0);
        const auto druhy = z.Otevri(1);
        EXPECT_EQ(prvni->readAll(), a);
        EXPECT_LE(druhy->readAll().size(), 50000);
        EXPECT_TRUE(z.Prekroceno());
        EXPECT_FALSE(z.Poskozeno());
        // a stream whose entry declares more than is left is not opened
        EXPECT_THROW(z.Otevri(1), tQuvError);
    }
    {
        // within the total both streams read whole
        const tZipArchiv z(zip);
        EXPECT_EQ(z.Otevri(1)->readAll(), b);
        EXPECT_EQ(z.Otevri(0)->readAll(), a);
        EXPECT_FALSE(z.Prekroceno());
    }
}
