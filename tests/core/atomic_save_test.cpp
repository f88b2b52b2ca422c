// Saving a file atomically: a first save leaves only the file; a save over a
// file leaves the file and its ".bak" copy of the previous content (a hard
// link of the previous file, so no byte is copied), with the permissions of
// the file it replaces; a stale temporary file or backup temporary of an
// interrupted save is replaced. A writer that fails part-way, and a failure
// of the file layer at any step (created, written, disk full part-way,
// flushed, closed, backed up, renamed), leaves the previous file and the
// previous backup as they were, no temporary file, and an error that names
// the file and the cause in Czech, also when the content comes from a writer
// whose stream goes straight to the disk; a writer that catches the failed
// write and goes on cannot make the save succeed. The file a writer saves
// holds the bytes the same writer gives in memory, whatever the sizes of its
// writes and where it moves its position. A failing flush of the folder after
// the rename is no failure: the new file is in place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <vector>

#include "core/atomic_save.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "support/save_faults.h"

namespace {

QByteArray Obsah(const QString& f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Zapis(const QString& f, const QByteArray& b) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(b);
}

QStringList Soubory(const QTemporaryDir& d) {
    return QDir(d.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

/// A writer of many small records, one larger than any buffer, and a count
/// patched in at the start once it is known.
void ZapisZaznamy(tStream& s) {
    s.WriteInt32(0);  // the count, patched below
    int32_t pocet = 0;
    for (int i = 0; i < 60000; ++i, ++pocet) {
        s.WriteInt16(int16_t(i));
        s.WriteDouble(i * 0.5);
        s.WriteByte(uint8_t(i));
    }
    s.WriteBytes(QByteArray(700000, 'v'));
    for (int i = 0; i < 1000; ++i, ++pocet) s.WriteInt32(i);
    const int64_t konec = s.Position();
    EXPECT_EQ(s.Size(), konec);
    s.SetPosition(0);
    s.WriteInt32(pocet);
    EXPECT_EQ(s.Size(), konec);
    s.SetPosition(konec);
    s.WriteBytes("end");
}

}  // namespace

TEST(AtomicSave, FirstSaveLeavesOnlyTheFile) {
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    SaveFileAtomically(f, [](tStream& s) { s.WriteBytes("new"); });
    EXPECT_EQ(Obsah(f), QByteArray("new"));
    EXPECT_EQ(Soubory(d), QStringList{"Zahrada.prj"});
}

TEST(AtomicSave, SaveOverAFileKeepsItsBackupByLinkAndReplacesStaleTemporaries) {
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    Zapis(f, "old");
    Zapis(d.filePath("Zahrada.bak"), "older");
    Zapis(f + ".~tmp", "stale");
    Zapis(d.filePath("Zahrada.bak.~tmp"), "stale");
    ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0600), 0);
    struct stat stary {};
    ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &stary), 0);
    SaveFileAtomically(f, [](tStream& s) { s.WriteBytes("new"); });
    EXPECT_EQ(Obsah(f), QByteArray("new"));
    EXPECT_EQ(Obsah(d.filePath("Zahrada.bak")), QByteArray("old"));
    EXPECT_EQ(Soubory(d), (QStringList{"Zahrada.bak", "Zahrada.prj"}));
    struct stat novy {}, zaloha {};
    ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &novy), 0);
    ASSERT_EQ(::stat(QFile::encodeName(d.filePath("Zahrada.bak")).constData(), &zaloha), 0);
    EXPECT_EQ(novy.st_mode & 0777, 0600u);
    EXPECT_EQ(zaloha.st_ino, stary.st_ino);  // the previous file itself became the backup
    EXPECT_NE(novy.st_ino, stary.st_ino);
}

TEST(AtomicSave, WithoutBackupOnlyTheFileIsReplaced) {
    QTemporaryDir d;
    const QString f = d.filePath("Config.dat");
    Zapis(f, "old");
    SaveFileAtomically(f, QByteArray("new"), tZaloha::Bez);
    EXPECT_EQ(Obsah(f), QByteArray("new"));
    EXPECT_EQ(Soubory(d), QStringList{"Config.dat"});
}

TEST(AtomicSave, WriterFailingPartWayLeavesThePreviousFile) {
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    Zapis(f, "old");
    EXPECT_THROW(SaveFileAtomically(f,
                                    [](tStream& s) {
                                        s.WriteBytes(QByteArray(100000, 'x'));
                                        RaiseError("disk full");
                                    }),
                 tQuvError);
    EXPECT_EQ(Obsah(f), QByteArray("old"));
    EXPECT_EQ(Soubory(d), QStringList{"Zahrada.prj"});
}

namespace {

/// Every fault in turn during a save over a file with a backup: the error
/// names the file and the cause, the file and its backup stay as they were
/// and nothing else is left.
void KazdaChybaNechaPuvodniSoubor(const std::vector<tSaveFault>& aChyby,
                                  const std::function<void(const QString&)>& aUloz) {
    for (const tSaveFault& fault : aChyby) {
        SCOPED_TRACE(SaveFaultName(fault));
        QTemporaryDir d;
        const QString f = d.filePath("Zahrada.prj");
        Zapis(f, "old");
        Zapis(d.filePath("Zahrada.bak"), "older");
        QString zprava;
        {
            tSaveFaultScope s(fault);
            try {
                aUloz(f);
            } catch (const tQuvError& e) {
                zprava = ExceptionMessage(e);
            }
        }
        EXPECT_TRUE(zprava.contains(QDir::toNativeSeparators(f))) << zprava.toStdString();
        EXPECT_TRUE(zprava.contains(QString::fromUtf8("Původní soubor zůstal beze změny"))) << zprava.toStdString();
        EXPECT_FALSE(zprava.contains(QStringLiteral("chyba systému"))) << zprava.toStdString();
        EXPECT_EQ(Obsah(f), QByteArray("old"));
        EXPECT_EQ(Obsah(d.filePath("Zahrada.bak")), QByteArray("older"));
        EXPECT_EQ(Soubory(d), (QStringList{"Zahrada.bak", "Zahrada.prj"}));
    }
}

}  // namespace

TEST(AtomicSave, FailureAtEveryStepLeavesThePreviousFileAndBackup) {
    KazdaChybaNechaPuvodniSoubor(EverySaveFault(), [](const QString& f) { SaveFileAtomically(f, QByteArray(64, 'n')); });
}

TEST(AtomicSave, AWritersFileHoldsTheBytesItGivesInMemory) {
    tMemoryStream pamet;
    ZapisZaznamy(pamet);
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    Zapis(f, "old");
    SaveFileAtomically(f, &ZapisZaznamy);
    EXPECT_EQ(Obsah(f), pamet.Data());
    EXPECT_EQ(Obsah(d.filePath("Zahrada.bak")), QByteArray("old"));
    EXPECT_EQ(Soubory(d), (QStringList{"Zahrada.bak", "Zahrada.prj"}));
}

TEST(AtomicSave, AWritersSaveFailingAtEveryStepLeavesThePreviousFileAndBackup) {
    std::vector<tSaveFault> chyby = EverySaveFault();
    chyby.push_back({tSaveStep::Write, ENOSPC, 300000});   // full part-way through the records
    chyby.push_back({tSaveStep::Write, ENOSPC, 1000000});  // in the large block
    KazdaChybaNechaPuvodniSoubor(chyby, [](const QString& f) { SaveFileAtomically(f, &ZapisZaznamy); });
}

TEST(AtomicSave, AWriterThatSwallowsAFailedWriteStillFailsTheSave) {
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    Zapis(f, "old");
    tSaveFaultScope s({tSaveStep::Write, EIO, 1000});
    int chyb = 0;
    EXPECT_THROW(SaveFileAtomically(f,
                                    [&chyb](tStream& s) {
                                        for (int i = 0; i < 3; ++i) {
                                            try {
                                                s.WriteBytes(QByteArray(400000, 'x'));
                                            } catch (const tQuvError&) {
                                                ++chyb;
                                            }
                                        }
                                    }),
                 tQuvError);
    EXPECT_EQ(chyb, 3);
    EXPECT_EQ(Obsah(f), QByteArray("old"));
    EXPECT_EQ(Soubory(d), QStringList{"Zahrada.prj"});
}

TEST(AtomicSave, FailingFolderFlushAfterTheRenameIsNoFailure) {
    QTemporaryDir d;
    const QString f = d.filePath("Zahrada.prj");
    Zapis(f, "old");
    tSaveFaultScope s({tSaveStep::SyncFolder, EIO, 0});
    SaveFileAtomically(f, QByteArray("new"));
    EXPECT_EQ(Obsah(f), QByteArray("new"));
    EXPECT_EQ(Obsah(d.filePath("Zahrada.bak")), QByteArray("old"));
}

TEST(AtomicSave, AFolderThatDoesNotExistIsReportedInCzech) {
    QTemporaryDir d;
    const QString f = d.filePath("chybi/Zahrada.prj");
    try {
        SaveFileAtomically(f, QByteArray("new"));
        FAIL() << "saved into a missing folder";
    } catch (const tQuvError& e) {
        EXPECT_TRUE(ExceptionMessage(e).contains(QStringLiteral("složka neexistuje"))) << e.what();
    }
}

// A save past 2 GiB keeps its positions: the writer's stream moves and reads
// back beyond the 32-bit offsets (the 32-bit build included).
TEST(AtomicSave, AWritersFileMayPassTwoGibibytes) {
    QTemporaryDir dir;
    const int64_t kDvaGiB = int64_t(1) << 31;
    std::error_code chyba;
    const auto misto = std::filesystem::space(dir.path().toStdString(), chyba);
    if (chyba || misto.available < uint64_t(3) * uint64_t(kDvaGiB) / 2)
        GTEST_SKIP() << "less than 3 GiB free for a file of over 2 GiB";
    const QString f = dir.filePath(QStringLiteral("velky.prj"));
    const QByteArray blok(16 << 20, '\0');
    SaveFileAtomically(f, [&](tStream& s) {
        for (int i = 0; i < 128; ++i) s.WriteBytes(blok);  // 2 GiB
        s.WriteBytes(QByteArray(4 << 20, '\0'));
        s.SetPosition(kDvaGiB + 5);
        s.WriteBytes("znak");
        s.SetPosition(kDvaGiB + 5);
        char zpet[4] = {};
        EXPECT_EQ(s.ReadSome(zpet, 4), 4);
        EXPECT_EQ(QByteArray(zpet, 4), QByteArray("znak"));
        s.SetPosition(s.Size());
        s.WriteBytes("konec");
    }, tZaloha::Bez);
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), kDvaGiB + (4 << 20) + 5);
    ASSERT_TRUE(file.seek(kDvaGiB + 5));
    EXPECT_EQ(file.read(4), QByteArray("znak"));
    ASSERT_TRUE(file.seek(file.size() - 5));
    EXPECT_EQ(file.read(5), QByteArray("konec"));
}
