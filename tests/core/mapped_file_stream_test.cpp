// Reading a whole file from memory: a mapped file reads the bytes it holds,
// bounds its reads by its size, refuses writes; an empty file is an empty
// stream; a missing file or a folder is refused with the file's error; a
// file over the size a build holds in memory is read as a file, with the
// same bytes and bounds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/mapped_file_stream.h"

namespace {

QString ZapisSouborMapy(const QTemporaryDir& d, const char* jmeno, const QByteArray& b) {
    const QString cesta = d.filePath(QString::fromUtf8(jmeno));
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return cesta;
}

}  // namespace

TEST(MappedFileStream, ReadsTheFileAndBoundsItsReads) {
    QTemporaryDir d;
    QByteArray b;
    for (int i = 0; i < 100000; ++i) b.append(char(i * 7));
    const std::unique_ptr<tStream> s = OpenFileInMemory(ZapisSouborMapy(d, "a.prj", b));
    EXPECT_EQ(s->Size(), b.size());
    EXPECT_EQ(s->ReadBytes(10), b.left(10));
    s->SetPosition(99990);
    EXPECT_EQ(s->BytesLeft(), 10);
    EXPECT_THROW(s->ReadBytes(11), tStreamError);
    EXPECT_EQ(s->ReadBytes(10), b.right(10));
    EXPECT_EQ(s->BytesLeft(), 0);
    EXPECT_THROW(s->ReadInt32(), tStreamError);
    EXPECT_THROW(s->WriteInt32(1), tStreamError);
    s->SetPosition(4);
    EXPECT_EQ(s->ReadInt32(), *reinterpret_cast<const int32_t*>(b.constData() + 4));
}

TEST(MappedFileStream, EmptyMissingAndFolder) {
    QTemporaryDir d;
    const std::unique_ptr<tStream> prazdny = OpenFileInMemory(ZapisSouborMapy(d, "prazdny.prj", {}));
    EXPECT_EQ(prazdny->Size(), 0);
    EXPECT_THROW(prazdny->ReadByte(), tStreamError);
    EXPECT_THROW(OpenFileInMemory(d.filePath(QStringLiteral("chybi.prj"))), tStreamError);
    EXPECT_THROW(OpenFileInMemory(d.path()), tStreamError);
}

TEST(MappedFileStream, ReadsAcrossItsWindowsAndBackAgain) {
    QTemporaryDir d;
    QByteArray b(40 << 20, '\0');
    for (qsizetype i = 0; i < b.size(); i += 4093) b[i] = char(i / 4093);
    const std::unique_ptr<tStream> s = OpenFileInMemory(ZapisSouborMapy(d, "velky.prj", b));
    const int64_t hranice = int64_t(32) << 20;
    s->SetPosition(hranice - 5000);
    EXPECT_EQ(s->ReadBytes(10000), b.mid(hranice - 5000, 10000));  // over the end of the first window
    EXPECT_EQ(s->Position(), hranice + 5000);
    int64_t soucet = 0;
    while (s->BytesLeft() >= 8) soucet += s->ReadInt64() != 0;  // the rest in small reads
    EXPECT_GT(soucet, 0);
    s->SetPosition(4093 * 7);  // back into pages given back: read again from the file
    EXPECT_EQ(s->ReadByte(), uint8_t(7));
}

TEST(MappedFileStream, AFileOverTheLimitIsReadAsAFileWithTheSameBytes) {
    QTemporaryDir d;
    QByteArray b;
    for (int i = 0; i < 5000; ++i) b.append(char(i * 13));
    const QString cesta = ZapisSouborMapy(d, "velky.prj", b);
    const std::unique_ptr<tStream> s = OpenFileInMemory(cesta, 4096);
    EXPECT_NE(dynamic_cast<tFileStream*>(s.get()), nullptr);
    EXPECT_EQ(s->Size(), b.size());
    s->SetPosition(4990);
    EXPECT_THROW(s->ReadBytes(11), tStreamError);
    s->SetPosition(100);
    EXPECT_EQ(s->ReadBytes(4900), b.mid(100));
    EXPECT_EQ(dynamic_cast<tFileStream*>(OpenFileInMemory(cesta, 5000).get()), nullptr);  // at the limit: in memory
}
