// Reading a file from memory a window at a time: the stream reads the bytes
// the file holds, bounds its reads by its size, refuses writes; an empty file
// is an empty stream; a missing file or a folder is refused with the file's
// error; reads across the edges of windows, longer than a window and back
// into windows given back give the file's bytes, whether the windows are
// mapped or read, and wherever the reading moves among windows mapped ahead
// (by a worker that never preempts the reading); what is no regular file is
// read as a file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <sched.h>

#include "core/mapped_file_stream.h"

namespace {

QString ZapisSouborMapy(const QTemporaryDir& d, const char* jmeno, const QByteArray& b) {
    const QString cesta = d.filePath(QString::fromUtf8(jmeno));
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return cesta;
}

/// How many of the process's threads never preempt a running one on waking.
int VlakenUstupujicich() {
    int n = 0;
    for (const QString& t : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        n += sched_getscheduler(t.toInt()) == SCHED_BATCH;
    return n;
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

// Both ways of showing a window: mapped, and read into the stream's buffer.
class MappedFileStreamWindows : public ::testing::TestWithParam<bool> {};

TEST_P(MappedFileStreamWindows, ReadsAcrossItsWindowsAndBackAgain) {
    QTemporaryDir d;
    const int64_t okno = tMappedFileStream::kOkno;
    QByteArray b(qsizetype(2 * okno + 12345), '\0');
    for (qsizetype i = 0; i < b.size(); i += 4093) b[i] = char(i / 4093);
    tMappedFileStream s(ZapisSouborMapy(d, "velky.prj", b), GetParam());
    EXPECT_EQ(s.Mapuje(), GetParam());
    EXPECT_EQ(s.Size(), b.size());
    s.SetPosition(okno - 5000);
    EXPECT_EQ(s.ReadBytes(10000), b.mid(okno - 5000, 10000));  // over the end of the first window
    EXPECT_EQ(s.Position(), okno + 5000);
    EXPECT_EQ(s.ReadBytes(okno + 1000), b.mid(okno + 5000, okno + 1000));  // a read longer than a window
    s.SetPosition(okno - 2);
    int32_t hodnota = 0;
    std::memcpy(&hodnota, b.constData() + okno - 2, 4);
    EXPECT_EQ(s.ReadInt32(), hodnota);  // a value cut by the edge
    qsizetype i = s.Position(), rozdilu = 0;
    while (s.BytesLeft() >= 8) {  // the rest in small reads
        int64_t v = 0;
        std::memcpy(&v, b.constData() + i, 8);
        rozdilu += s.ReadInt64() != v;
        i += 8;
    }
    EXPECT_EQ(rozdilu, 0);
    EXPECT_EQ(s.ReadBytes(s.BytesLeft()), b.right(b.size() - i));
    EXPECT_EQ(s.BytesLeft(), 0);
    EXPECT_THROW(s.ReadByte(), tStreamError);
    s.SetPosition(4093 * 7);  // back into a window given back: shown again
    EXPECT_EQ(s.ReadByte(), uint8_t(7));
    s.SetPosition(b.size());
    EXPECT_EQ(s.Position(), b.size());
    EXPECT_THROW(s.ReadByte(), tStreamError);
    s.SetPosition(b.size() - 1);
    EXPECT_EQ(s.ReadByte(), uint8_t(b.back()));
}

INSTANTIATE_TEST_SUITE_P(MappedAndRead, MappedFileStreamWindows, ::testing::Bool());

// A mapped file of many windows has the next window mapped ahead: whatever
// the reading does next (the next window, one past it, back, the same one
// again, the end), it reads the file's bytes.
TEST(MappedFileStream, WindowsMappedAheadGiveTheFileWhereverTheReadingGoes) {
    QTemporaryDir d;
    const int64_t okno = 4096;
    QByteArray b(qsizetype(40 * okno + 123), '\0');
    for (qsizetype i = 0; i < b.size(); ++i) b[i] = char((i * 131) >> 3);
    const int ustupujicich = VlakenUstupujicich();
    tMappedFileStream s(ZapisSouborMapy(d, "mnoho.prj", b), true, okno);
    ASSERT_TRUE(s.Mapuje());
    struct tKrok {
        int64_t kde, bajtu;
    };
    const tKrok kroky[] = {
        {0, 3 * okno + 7},               // the next windows as asked for ahead
        {5 * okno - 3, 6},               // past the one asked for, over an edge
        {5 * okno + 3, 1},               // within the window shown
        {okno, 10},                      // back
        {2 * okno, okno},                // the window after, whole
        {2 * okno, 2},                   // the same again
        {39 * okno, okno + 123},         // the last, to the end
        {7 * okno + 11, 20 * okno},      // a read over many windows
    };
    for (const tKrok& k : kroky) {
        SCOPED_TRACE(k.kde);
        s.SetPosition(k.kde);
        EXPECT_EQ(s.ReadBytes(k.bajtu), b.mid(k.kde, k.bajtu));
    }
    s.SetPosition(0);
    qsizetype rozdilu = 0;
    for (qsizetype i = 0; i + 8 <= b.size(); i += 8) {
        int64_t v = 0;
        std::memcpy(&v, b.constData() + i, 8);
        rozdilu += s.ReadInt64() != v;
    }
    EXPECT_EQ(rozdilu, 0);
    // the worker that maps ahead gives way to the reading
    EXPECT_EQ(VlakenUstupujicich(), ustupujicich + 1);
}

TEST(MappedFileStream, AFileThatIsNoRegularFileIsReadAsAFile) {
    // A stream of bytes without a size (a device here): read by the file
    // stream through the file system, never mapped.
    const std::unique_ptr<tStream> s = OpenFileInMemory(QStringLiteral("/dev/zero"));
    EXPECT_NE(dynamic_cast<tFileStream*>(s.get()), nullptr);
    EXPECT_THROW(tMappedFileStream(QStringLiteral("/dev/zero")), tStreamError);
}
