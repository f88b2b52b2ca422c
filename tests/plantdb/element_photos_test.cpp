// Photos attached to an element: the record list round-trips byte for byte,
// reads 8-bit strings of files below 4900, refuses counts the stream cannot
// hold; Assign makes independent copies; references are counted by file
// name (optionally ignoring case); new photos take the lowest free number
// that is free on disk too, and a failed add leaves neither a record nor a
// file behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "core/code_pages.h"
#include "core/stream.h"
#include "plantdb/element_photos.h"
#include "support/byte_builder.h"
#include "support/record_round_trip.h"

namespace {

// The date follows from the number, 46000.5 + n, so records with the same number, name and
// description give the same bytes. Tests compare whole lists this way.
std::unique_ptr<tFotografieKPrvku> Photo(int32_t n, const QString& name, const QString& popis = QString()) {
    auto f = std::make_unique<tFotografieKPrvku>();
    f->CisloSouboru = n;
    f->Datum = 46000.5 + n;
    f->Popis = popis;
    f->NazevSouboru = name;
    return f;
}

// Builds a list whose file names match their numbers, such as A17_1.jpg for 1. Numbers may repeat
// or come unsorted, as the records are added just as given.
tFotografieKPrvkuSeznam ListOf(std::initializer_list<int32_t> numbers, const QString& prefix = QStringLiteral("A17")) {
    tFotografieKPrvkuSeznam l;
    for (int32_t n : numbers) l.Add(Photo(n, tFotografieKPrvku::SestavNazevSouboru(prefix, n)));
    return l;
}

// The fill is a clear green, so a picture that lost its colours on saving can be told by
// isGrayscale().
QImage Picture(int w = 8, int h = 6) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(40, 160, 60));
    return img;
}

// Creates an empty file, and empties one that exists. A failed ASSERT leaves only this function,
// not the test that called it.
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

// Fixes the stored layout: the count, then for each record the number, the date, the description
// and the file name. An empty description is just a length of 0.
TEST(ElementPhotos, RoundTripIsByteIdenticalAndEveryCutIsRefused) {
    tFotografieKPrvkuSeznam l;
    l.Add(Photo(1, QStringLiteral("A17_1.jpg"), QStringLiteral("kmen, pohled od severu")));
    l.Add(Photo(3, QStringLiteral("A17_3.jpg")));
    // The prefix is set but missing from the expected bytes: it belongs to the list in memory and
    // does not survive saving.
    l.PrefixNazvu = QStringLiteral("not stored");
    const QByteArray expected = tByteBuilder()
                                    .I32(2)
                                    .I32(1).F64(46001.5).Str(QStringLiteral("kmen, pohled od severu")).Str("A17_1.jpg")
                                    .I32(3).F64(46003.5).I32(0).Str("A17_3.jpg");
    EXPECT_EQ(PutBytes(l).toHex(), expected.toHex());
    ExpectRoundTripAndCuts(l);
}

// 4899 is the last version with the old strings. Their length counts bytes: the 14 characters of
// the description take 14 bytes in Windows-1250, and the accented letters must come back intact.
TEST(ElementPhotos, FilesBefore4900HoldEightBitStrings) {
    const QByteArray popis = StringToWindows1250(u"Koruna ořešáku");
    const auto l = ReadRecordAtCode<tFotografieKPrvkuSeznam>(4899, [&](tStream& s) {
        s.WriteBytes(tByteBuilder().I32(1).I32(7).F64(40000.25).I32(int32_t(popis.size())).Bytes(popis).I32(7).Bytes("B_7.jpg"));
    });
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetItem(0)->CisloSouboru, 7);
    EXPECT_EQ(l.GetItem(0)->Datum, 40000.25);
    EXPECT_EQ(l.GetItem(0)->Popis, QString::fromUtf8("Koruna ořešáku"));
    EXPECT_EQ(l.GetItem(0)->NazevSouboru, QStringLiteral("B_7.jpg"));
}

TEST(ElementPhotos, HostileCountsAreRefusedBeforeAllocating) {
    // The stream holds one record of the smallest size, 4 + 8 + 4 + 4 = 20 bytes with both strings
    // empty. A count of 2 is therefore just one too many, while the other two would ask for huge
    // allocations.
    for (int32_t count : {INT32_MAX, 2, 1 << 20}) {
        tMemoryStream s(tByteBuilder().I32(count).I32(1).F64(0).I32(0).I32(0));
        tFotografieKPrvkuSeznam l;
        EXPECT_THROW(l.Get(s), tStreamError) << count;
    }
    // A negative count is not an error: it reads as an empty list, and the record that was there
    // before is gone.
    tMemoryStream negative(tByteBuilder().I32(-5));
    tFotografieKPrvkuSeznam l = ListOf({1});
    l.Get(negative);
    EXPECT_EQ(l.Count(), 0);
}

TEST(ElementPhotos, GetClearsTheListFirst) {
    tFotografieKPrvkuSeznam l = ListOf({1, 2});
    tMemoryStream s(tByteBuilder().I32(0));
    l.Get(s);
    EXPECT_EQ(l.Count(), 0);
}

TEST(ElementPhotos, AssignCopiesPrefixAndIndependentRecords) {
    tFotografieKPrvkuSeznam src = ListOf({1, 4});
    src.PrefixNazvu = QStringLiteral("P");
    // The target starts with more records than the source, so leftovers would show in the count.
    tFotografieKPrvkuSeznam copy = ListOf({9, 9, 9});
    copy.Assign(&src);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.PrefixNazvu, QStringLiteral("P"));
    EXPECT_NE(copy.GetItem(0), src.GetItem(0));
    // The source is changed and then cleared; a copy sharing its records would show the new name
    // or point to freed memory.
    src.GetItem(0)->NazevSouboru = QStringLiteral("changed.jpg");
    src.Clear();
    EXPECT_EQ(copy.GetItem(0)->NazevSouboru, QStringLiteral("A17_1.jpg"));
    EXPECT_EQ(PutBytes(copy), PutBytes(ListOf({1, 4})));

    // Assigning null empties a list but leaves a single record as it was.
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Count(), 0);

    tFotografieKPrvku r;
    r.CisloSouboru = 5;
    r.Assign(nullptr);
    EXPECT_EQ(r.CisloSouboru, 5);
}

// The first two names differ only in case and share the number 1, so an exact search finds one and
// a search ignoring case finds both. The name decides, not the number.
TEST(ElementPhotos, ReferencesAreCountedByFileName) {
    tFotografieKPrvkuSeznam l;
    l.Add(Photo(1, QStringLiteral("a17_1.jpg")));
    l.Add(Photo(1, QStringLiteral("A17_1.JPG")));
    l.Add(Photo(2, QStringLiteral("A17_2.jpg")));
    EXPECT_EQ(l.DejPocetOdkazuNaFotografiiKPrvku(QStringLiteral("A17_1.JPG"), false), 1);
    EXPECT_EQ(l.DejPocetOdkazuNaFotografiiKPrvku(QStringLiteral("A17_1.jpg"), true), 2);
    EXPECT_EQ(l.DejPocetOdkazuNaFotografiiKPrvku(QString::fromUtf8("Č_1.jpg"), true), 0);
    EXPECT_EQ(l.DejPocetOdkazuNaFotografiiKPrvku(QStringLiteral("A17_2.jpg"), false), 1);
}

TEST(ElementPhotos, LowestFreeNumber) {
    struct tCase {
        std::initializer_list<int32_t> numbers;
        int32_t free;
    };
    // {1, 2, 4} has its gap at 3, {1, 2, 3} has none and continues with 4, {2, 5} starts above 1.
    // {4, 1, 2} gives 3 as well, so the records need not be sorted.
    for (const tCase& c : {tCase{{}, 1}, tCase{{1, 2, 4}, 3}, tCase{{1, 2, 3}, 4}, tCase{{2, 5}, 1},
                           tCase{{4, 1, 2}, 3}, tCase{{1, 1, 2}, 2}})
        EXPECT_EQ(ListOf(c.numbers).DejVolneCisloSouboru(), c.free);
}

// The file name trims the prefix and does not pad the number. Cleaning a prefix trims it and turns
// each character that file names cannot hold into one "x", so the ten between "a" and "z" give
// ten; accented letters, spaces and dots stay.
TEST(ElementPhotos, FileNamesAndPrefixes) {
    EXPECT_EQ(tFotografieKPrvku::SestavNazevSouboru(QStringLiteral(" A17 "), 3), QStringLiteral("A17_3.jpg"));
    EXPECT_EQ(tFotografieKPrvku::SestavNazevSouboru(QStringLiteral("X"), 120), QStringLiteral("X_120.jpg"));
    EXPECT_EQ(tFotografieKPrvkuSeznam::ProcistiPrefix(QStringLiteral("  12/3:A ")), QStringLiteral("12x3xA"));
    EXPECT_EQ(tFotografieKPrvkuSeznam::ProcistiPrefix(QString::fromUtf8("a\"*/:<>?\\|\x01z")),
              QStringLiteral("axxxxxxxxxxz"));
    EXPECT_EQ(tFotografieKPrvkuSeznam::ProcistiPrefix(QString::fromUtf8("Buk č.5")), QString::fromUtf8("Buk č.5"));
}

TEST(ElementPhotos, AddTakesTheFirstNumberFreeInTheListAndOnDisk) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Fotografie/sub"));
    tFotografieKPrvkuSeznam l;
    l.PrefixNazvu = QStringLiteral("A17");
    // The folder does not exist yet and is given with a trailing slash and space. The photo must
    // still land in the folder itself, and the description is stored trimmed.
    l.PridejAUlozFotku(folder + QStringLiteral("/ "), Picture(), 46100.0, QStringLiteral("  popis "));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetItem(0)->CisloSouboru, 1);
    EXPECT_EQ(l.GetItem(0)->NazevSouboru, QStringLiteral("A17_1.jpg"));
    EXPECT_EQ(l.GetItem(0)->Popis, QStringLiteral("popis"));
    EXPECT_EQ(l.GetItem(0)->Datum, 46100.0);
    const QImage written(folder + QStringLiteral("/A17_1.jpg"));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(8, 6));
    EXPECT_FALSE(written.isGrayscale());

    // records 1, 2, 4: number 3 is next, but other elements' files hold 3 and 5
    l.Add(Photo(2, QStringLiteral("A17_2.jpg")));
    l.Add(Photo(4, QStringLiteral("A17_4.jpg")));
    for (int n : {3, 4, 5}) Touch(folder + QStringLiteral("/A17_%1.jpg").arg(n));
    // Number 3 is free in the list but taken on disk, 4 is taken in both, 5 on disk, so the photo
    // becomes 6. Writing under 3 would overwrite a picture that another element uses.
    l.PridejAUlozFotku(folder, Picture(), 0, QString());
    EXPECT_EQ(l.GetItem(3)->NazevSouboru, QStringLiteral("A17_6.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/A17_6.jpg")));
}

TEST(ElementPhotos, FailedAddsLeaveNoRecordAndNoFile) {
    QTemporaryDir dir;
    tFotografieKPrvkuSeznam l;
    l.PrefixNazvu = QStringLiteral("A");
    try {
        l.PridejAUlozFotku(dir.path(), QImage(), 0, QString());
        // FAIL() returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Ukládání fotografie se nepodařilo - fotografie je prázdná."));
    }
    // a vanished file gives no picture, hence the same message
    EXPECT_THROW(l.PridejAUlozFotku(dir.path(), dir.filePath(QStringLiteral("gone.jpg")), 0, QString()), tQuvError);
    // a file that is no picture is named in the message
    const QString bad = dir.filePath(QStringLiteral("bad.jpg"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    try {
        l.PridejAUlozFotku(dir.path(), bad, 0, QString());
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8(kFotografieNeniObrazek).arg(QDir::toNativeSeparators(bad)));
    }
    // the folder cannot be created (a file is in the way): the write fails
    // with its cause in Czech, where the picture writer gave its English text
    Touch(dir.filePath(QStringLiteral("blocked")));
    try {
        l.PridejAUlozFotku(dir.filePath(QStringLiteral("blocked")), Picture(), 0, QString());
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("(část cesty není složka)"))) << e.what();
    }
    // None of the four attempts may leave a trace: the list stays empty, and the folder holds only
    // the two files the test made itself, with no A_1.jpg.
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);  // bad.jpg, blocked
}

// This overload takes the path of a picture. A JPEG is copied byte by byte, since encoding it
// again would lose quality and the data stored beside the picture; a PNG has to be encoded.
TEST(ElementPhotos, AddFromAJpegFileKeepsItsBytesAnOtherPictureBecomesAJpeg) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.jpeg"));
    ASSERT_TRUE(Picture(10, 4).save(source, "jpeg", 97));
    tFotografieKPrvkuSeznam l;
    l.PrefixNazvu = QStringLiteral("B");
    l.PridejAUlozFotku(dir.filePath(QStringLiteral("out")), source, 1.0, QString());
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("out/B_1.jpg"))).size(), QSize(10, 4));
    QFile a(source), b(dir.filePath(QStringLiteral("out/B_1.jpg")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());  // quality and EXIF kept
    const QString png = dir.filePath(QStringLiteral("plan.png"));
    ASSERT_TRUE(Picture(6, 5).save(png, "png"));
    l.PridejAUlozFotku(dir.filePath(QStringLiteral("out")), png, 1.0, QString());
    // The name ends in .jpg whatever the contents are, so the reader is asked which format it
    // really finds.
    QImageReader r(dir.filePath(QStringLiteral("out/B_2.jpg")));
    EXPECT_EQ(r.format(), QByteArray("jpeg"));
    EXPECT_EQ(r.size(), QSize(6, 5));
}

// A JPEG larger than the picture reader may decode whole (a panorama; here
// the reader's limit is lowered to 1 MB under a picture of 4 MB) is attached
// as it is; a PNG of that size, which has to be decoded to become a JPEG, is
// refused with an error.
TEST(ElementPhotos, AJpegBeyondTheReadersMemoryLimitIsAttachedAsItIs) {
    QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("panorama.jpg"));
    const QString png = dir.filePath(QStringLiteral("panorama.png"));
    ASSERT_TRUE(Picture(1600, 700).save(jpeg, "jpeg", 90));
    ASSERT_TRUE(Picture(1600, 700).save(png, "png"));
    // The limit belongs to the whole process. It is lowered only after the samples are saved and
    // put back before the first ASSERT that could leave the test, or later tests could not load
    // their pictures.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    tFotografieKPrvkuSeznam l;
    l.PrefixNazvu = QStringLiteral("P");
    EXPECT_NO_THROW(l.PridejAUlozFotku(dir.filePath(QStringLiteral("out")), jpeg, 1.0, QString()));
    EXPECT_THROW(l.PridejAUlozFotku(dir.filePath(QStringLiteral("out")), png, 1.0, QString()), tQuvError);
    QImageReader::setAllocationLimit(limit);
    // Only the JPEG has a record: the refused PNG added none.
    ASSERT_EQ(l.Count(), 1);
    QFile a(jpeg), b(dir.filePath(QStringLiteral("out/P_1.jpg")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(ElementPhotos, RemoveDropsTheRecordAndDeletesTheFileOnlyWhenAsked) {
    QTemporaryDir dir;
    tFotografieKPrvkuSeznam l = ListOf({1, 2});
    const QString p1 = dir.filePath(QStringLiteral("A17_1.jpg"));
    const QString p2 = dir.filePath(QStringLiteral("A17_2.jpg"));
    Touch(p1);
    Touch(p2);
    l.OdstranAVymazFotku(0, p1, false);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.GetItem(0)->CisloSouboru, 2);
    EXPECT_TRUE(QFileInfo::exists(p1));
    // The index is 0 again because the second record moved up when the first was removed.
    l.OdstranAVymazFotku(0, p2, true);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(p2));
    // an index outside the list and a missing file change nothing
    l.OdstranAVymazFotku(5, p2, true);
    EXPECT_EQ(l.Count(), 0);
}

TEST(ElementPhotos, RemoveNeverDeletesAFileOutsideThePhotoFolder) {
    QTemporaryDir dir;
    // The folder must exist, as otherwise "Fotografie/../Projekt.prj" might not lead to the
    // project file at all and the test would prove nothing.
    QDir(dir.path()).mkpath(QStringLiteral("Fotografie"));
    const QString victim = dir.filePath(QStringLiteral("Projekt.prj"));
    Touch(victim);
    // Here the path does end in the record's own name, so comparing the two is not enough: names
    // with a parent folder in them, with either slash, and an empty name must be refused too. The
    // record is still removed each time.
    for (const char* name : {"../Projekt.prj", "..\\Projekt.prj", "..", ""}) {
        tFotografieKPrvkuSeznam l;
        l.Add(Photo(1, QString::fromUtf8(name)));
        l.OdstranAVymazFotku(0, dir.filePath(QStringLiteral("Fotografie/") + QString::fromUtf8(name)), true);
        EXPECT_EQ(l.Count(), 0) << name;
        EXPECT_TRUE(QFileInfo::exists(victim)) << name;
    }
    // a path that does not end in the record's own name deletes nothing either
    tFotografieKPrvkuSeznam l = ListOf({1});
    // The record is named A17_1.jpg while the path leads to Projekt.prj, so the file stays.
    l.OdstranAVymazFotku(0, victim, true);
    EXPECT_TRUE(QFileInfo::exists(victim));
}
