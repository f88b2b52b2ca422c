// User notes: the file round-trips, keys are (group, number, user), a
// missing or foreign file is reported once and written anew, old files with
// 8-bit texts read, and no note is dropped however many the file holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/stream.h"
#include "plantdb/user_notes.h"
#include "support/fake_user_interaction.h"

namespace {
std::unique_ptr<tVlastniUdajORostline> Note(uint8_t skupina, int16_t cislo, int16_t zadal, const QString& text) {
    auto n = std::make_unique<tVlastniUdajORostline>();
    n->Skupina = skupina;
    n->Cislo = cislo;
    n->Zadal = zadal;
    n->Popis = text;
    return n;
}
QByteArray ReadWholeFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
}  // namespace

TEST(UserNotes, KeysReplaceAndDistinguishGroups) {
    tVlastniUdajeORostlinach notes;
    notes.WriteItem(Note(0, 5, 3, QStringLiteral("keř")));
    notes.WriteItem(Note(10, 5, 3, QStringLiteral("trvalka")));
    notes.WriteItem(Note(0, 5, 3, QStringLiteral("nový text")));
    EXPECT_EQ(notes.Count(), 2);
    EXPECT_EQ(notes.GetItem(0, 5, 3)->Popis, QStringLiteral("nový text"));
    EXPECT_EQ(notes.GetItem(10, 5, 3)->Popis, QStringLiteral("trvalka"));
    notes.DeleteItem(10, 5, 3);
    EXPECT_EQ(notes.GetItem(10, 5, 3), nullptr);
    EXPECT_TRUE(notes.Zmeneno());
}

TEST(UserNotes, FileRoundTripsAndKeepsABackup) {
    FakeUser().Reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Poznamky.dat"));
    tVlastniUdajeORostlinach a;
    a.WriteItem(Note(0, 1, 2, QStringLiteral("Řez v únoru.")));
    a.WriteItem(Note(10, 7, 0, QString()));
    a.Zapis(path);
    EXPECT_FALSE(a.Zmeneno());
    const QByteArray first = ReadWholeFile(path);
    EXPECT_EQ(first.left(10), QByteArray("VOR\x1A\x74\x02\x00\x00\x00\x00", 10));

    tVlastniUdajeORostlinach b;
    b.Nacti(path);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.Item(0).Popis, QStringLiteral("Řez v únoru."));
    b.Zapis(path);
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
    EXPECT_EQ(ReadWholeFile(path).size(), 14);

    QFile f(path);
    f.open(QIODevice::WriteOnly);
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
    s.WriteUInt16(480);
    s.WriteUInt16(0);
    s.WriteUInt16(0);
    s.WriteInt32(1);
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
    f.write(QByteArray("VOR\x1A\x74\x02\0\0\0\0\xFF\xFF\xFF\x7F", 14));
    f.close();
    tVlastniUdajeORostlinach notes;
    notes.Nacti(path);
    EXPECT_EQ(notes.Count(), 0);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
}
