// User notes: the file round-trips, keys are (group, number, user), a
// missing or foreign file is reported once and written anew, old files with
// 8-bit texts read, and no note is dropped however many the file holds; a
// damaged file is kept under a dated name before it is written anew.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/stream.h"
#include "plantdb/user_notes.h"
#include "support/fake_clock.h"
#include "support/fake_user_interaction.h"

namespace {
// Skupina, Cislo and Zadal form the key. The numbers are 16-bit, so callers looping over an int
// cast it first.
std::unique_ptr<tVlastniUdajORostline> Note(uint8_t skupina, int16_t cislo, int16_t zadal, const QString& text) {
    auto n = std::make_unique<tVlastniUdajORostline>();
    n->Skupina = skupina;
    n->Cislo = cislo;
    n->Zadal = zadal;
    n->Popis = text;
    return n;
}
// If the file cannot be opened, the result is an empty array, so a comparison with expected bytes
// fails instead of crashing.
QByteArray ReadWholeFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// The size check catches a short write as well as the -1 of a failed one. The QFile closes on
// return, so the bytes can be read through another handle straight away.
bool WriteWholeFile(const QString& path, const QByteArray& bajty) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bajty) == bajty.size();
}
}  // namespace

TEST(UserNotes, KeysReplaceAndDistinguishGroups) {
    tVlastniUdajeORostlinach notes;
    notes.WriteItem(Note(0, 5, 3, QStringLiteral("keř")));
    notes.WriteItem(Note(10, 5, 3, QStringLiteral("trvalka")));
    // Same key as the first note, so the text is replaced and the count stays at 2, not 3.
    notes.WriteItem(Note(0, 5, 3, QStringLiteral("nový text")));
    EXPECT_EQ(notes.Count(), 2);
    EXPECT_EQ(notes.GetItem(0, 5, 3)->Popis, QStringLiteral("nový text"));
    EXPECT_EQ(notes.GetItem(10, 5, 3)->Popis, QStringLiteral("trvalka"));
    notes.DeleteItem(10, 5, 3);
    EXPECT_EQ(notes.GetItem(10, 5, 3), nullptr);
    EXPECT_TRUE(notes.Zmeneno());
}

TEST(UserNotes, FileRoundTripsAndKeepsABackup) {
    // The fake user is shared between tests; warnings left by an earlier one would spoil the check
    // at the end.
    FakeUser().Reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Poznamky.dat"));
    tVlastniUdajeORostlinach a;
    a.WriteItem(Note(0, 1, 2, QStringLiteral("Řez v únoru.")));
    // An empty text and a user number of 0 must survive the round trip too.
    a.WriteItem(Note(10, 7, 0, QString()));
    a.Zapis(path);
    EXPECT_FALSE(a.Zmeneno());
    const QByteArray first = ReadWholeFile(path);
    // The explicit length is needed because the literal contains zero bytes. The bytes 74 02 are
    // the 16-bit number 0x0274 with its low byte first.
    EXPECT_EQ(first.left(10), QByteArray("VOR\x1A\x74\x02\x00\x00\x00\x00", 10));

    tVlastniUdajeORostlinach b;
    b.Nacti(path);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.Item(0).Popis, QStringLiteral("Řez v únoru."));
    b.Zapis(path);
    // Comparing bytes covers every stored field, also those the checks above do not look at.
    EXPECT_EQ(ReadWholeFile(path), first);
    EXPECT_EQ(ReadWholeFile(dir.filePath(QStringLiteral("Poznamky.bak"))), first);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST(UserNotes, MissingOrForeignFileIsReportedAndWrittenAnew) {
    FakeUser().Reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Poznamky.dat"));
    tVlastniUdajeORostlinach notes;
    notes.Nacti(path);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(notes.Zmeneno());
    EXPECT_EQ(notes.Count(), 0);
    notes.Zapis(path);
    // An empty file is the header alone: 4 bytes of signature, three 16-bit numbers and a 32-bit
    // count, 4 + 6 + 4 = 14.
    EXPECT_EQ(ReadWholeFile(path).size(), 14);

    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // Only the first three letters differ from a valid empty file, so the signature alone must
    // cause the refusal.
    f.write("XYZ\x1A\x74\x02\0\0\0\0\0\0\0\0", 14);
    f.close();
    FakeUser().Reset();
    notes.Nacti(path);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QStringLiteral("Soubor s vlastními poznámkami")));
}

TEST(UserNotes, OldFileWith8BitTextsReads) {
    tMemoryStream s;
    s.WriteBytes(QByteArray("VOR\x1A", 4));
    // A newly saved file has 0x0274, that is 628, in this place; the lower number marks the older
    // layout.
    s.WriteUInt16(480);
    s.WriteUInt16(0);
    s.WriteUInt16(0);
    s.WriteInt32(1);
    // One note: group, number, user, text length, then the text. Here the length 3 is both the
    // characters and the bytes, as each letter takes one byte.
    s.WriteByte(0);
    s.WriteInt16(9);
    s.WriteInt16(1);
    s.WriteInt32(3);
    s.WriteBytes(QByteArray("\x9A\xE8\xF8", 3));  // "ščř" in Windows-1250
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Poznamky.dat"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(s.Data());
    f.close();
    tVlastniUdajeORostlinach notes;
    notes.Nacti(path);
    ASSERT_EQ(notes.Count(), 1);
    EXPECT_EQ(notes.Item(0).Popis, QStringLiteral("ščř"));
}

TEST(UserNotes, MoreThanTenThousandNotesSurviveASave) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Poznamky.dat"));
    tVlastniUdajeORostlinach a;
    // 12000 fits in int16_t, so no number wraps round and each note has a key of its own.
    for (int i = 0; i < 12000; ++i) a.WriteItem(Note(0, int16_t(i), 1, QString()));
    a.Zapis(path);
    tVlastniUdajeORostlinach b;
    b.Nacti(path);
    EXPECT_EQ(b.Count(), 12000);
}

TEST(UserNotes, HostileCountIsReportedNotAllocated) {
    FakeUser().Reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Poznamky.dat"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The count reads as 0x7FFFFFFF, or 2,147,483,647 notes, yet no byte follows the header.
    f.write(QByteArray("VOR\x1A\x74\x02\0\0\0\0\xFF\xFF\xFF\x7F", 14));
    f.close();
    tVlastniUdajeORostlinach notes;
    notes.Nacti(path);
    EXPECT_EQ(notes.Count(), 0);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
}

TEST(UserNotes, ADamagedFileIsKeptUnderADatedNameBeforeItIsWrittenAnew) {
    FakeUser().Reset();
    // The copy's name contains the time to the second, so the clock is fixed to make that name
    // predictable.
    FakeClock().SetNow(QDateTime(QDate(2026, 12, 28), QTime(7, 6, 30)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Poznamky.dat"));
    {
        tVlastniUdajeORostlinach a;
        for (int i = 1; i <= 3; ++i) a.WriteItem(Note(0, int16_t(i), 1, QStringLiteral("poznámka %1").arg(i)));
        a.Zapis(path);
    }
    // the file breaks off in the second note: the first is read, the warning shown
    QByteArray bajty = ReadWholeFile(path);
    // The header still announces three notes. The cut takes the whole third note and the end of
    // the second.
    bajty.chop(30);
    {
        // The inner block closes the file, so the shortened bytes are on disk before Nacti opens
        // it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bajty);
    }
    tVlastniUdajeORostlinach b;
    b.Nacti(path);
    EXPECT_EQ(b.Count(), 1);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Soubor s vlastními poznámkami o rostlinách nemohl být otevřen (")));
    ASSERT_TRUE(b.Zmeneno());
    // the rewrite keeps the damaged file first, byte for byte, beside it
    b.Zapis(path);
    const QString kopie = dir.filePath(QStringLiteral("Poznamky-poskozeny-2026-12-28-070630.dat"));
    EXPECT_EQ(b.UschovanaKopie(), kopie);
    EXPECT_EQ(ReadWholeFile(kopie), bajty);
    tVlastniUdajeORostlinach c;
    c.Nacti(path);
    // The rewritten file is complete in itself: its count now matches the single note that was
    // saved.
    EXPECT_EQ(c.Count(), 1);
    // once written whole, later writes keep no more copies; a second damage
    // in the same second gets a name of its own
    c.WriteItem(Note(0, 9, 1, QStringLiteral("další")));
    c.Zapis(path);
    EXPECT_TRUE(c.UschovanaKopie().isEmpty());
    // The header announces five notes, but a single byte follows it, so reading breaks off in the
    // first.
    ASSERT_TRUE(WriteWholeFile(path, QByteArray("VOR\x1A\x74\x02\0\0\0\0\x05\0\0\0\0", 15)));
    c.Nacti(path);
    c.Zapis(path);
    // The clock has not moved and the first copy still has the plain name, hence the suffix -2.
    EXPECT_EQ(c.UschovanaKopie(), dir.filePath(QStringLiteral("Poznamky-poskozeny-2026-12-28-070630-2.dat")));
    // a missing file is no damaged one: nothing to keep
    const QString chybi = dir.filePath(QStringLiteral("jiny/Poznamky.dat"));
    // The folder has to exist, so that only the file is missing and Zapis can create it.
    QDir().mkpath(dir.filePath(QStringLiteral("jiny")));
    tVlastniUdajeORostlinach d;
    d.Nacti(chybi);
    d.Zapis(chybi);
    EXPECT_TRUE(d.UschovanaKopie().isEmpty());
    // Looking in the folder itself shows that no copy was made, not merely that none was reported.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("jiny"))).entryList({"*poskozeny*"}, QDir::Files).isEmpty());
    // The clock is shared as well; left fixed, it would give later tests this date.
    FakeClock().Reset();
}
