// Backup copies: ".bak" or the tilde extension, nothing for a missing or
// empty file or a file that is its own backup, an old backup replaced by the
// complete copy and never by one the disk had no room for, a failure shown
// to the user and optionally aborting. Free
// disk space and the power state never raise; an unknown resource does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "core/file_utils.h"
#include "core/stream.h"
#include "platform/error_causes.h"
#include "support/fake_user_interaction.h"
#include "support/file_size_limit.h"

namespace {

void WriteFile(const QString& name, const QByteArray& content) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray ReadFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(FileUtils, BackupFileNames) {
    struct Case {
        const char* name;
        bool tilde;
        const char* backup;
    };
    const Case cases[] = {
        {"/d/a.prj", false, "/d/a.bak"},  {"/d/a.prj", true, "/d/a.~prj"}, {"/d/a", true, "/d/a.~"},
        {"/d/a", false, "/d/a.bak"},      {"/d.x/a", false, "/d.x/a.bak"}, {"/d/a.b.c", false, "/d/a.b.bak"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupFileName(QString::fromUtf8(c.name), c.tilde), QString::fromUtf8(c.backup)) << c.name;
}

TEST(FileUtils, BackupFileCopiesAndReplacesTheOldBackup) {
    QTemporaryDir dir;
    const QString prj = dir.filePath(QStringLiteral("a.prj"));
    QByteArray big(3 * 1024 * 1024 + 17, '\0');  // more than one copy block
    for (qsizetype i = 0; i < big.size(); ++i) big[i] = char(i * 31);
    WriteFile(prj, big);
    WriteFile(dir.filePath(QStringLiteral("a.bak")), "old backup");
    BackupFile(prj, false, false);
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("a.bak"))), big);
    BackupFile(prj, false, true);
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("a.~prj"))), big);
    EXPECT_EQ(ReadFile(prj), big);
}

TEST(FileUtils, BackupFileDoesNothingForMissingEmptyOrSelf) {
    QTemporaryDir dir;
    BackupFile(dir.filePath(QStringLiteral("missing.prj")), true, false);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.bak"))));

    const QString empty = dir.filePath(QStringLiteral("empty.prj"));
    WriteFile(empty, {});
    WriteFile(dir.filePath(QStringLiteral("empty.bak")), "kept");
    BackupFile(empty, false, false);
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("empty.bak"))), QByteArray("kept"));

    const QString self = dir.filePath(QStringLiteral("x.BAK"));
    WriteFile(self, "data");
    BackupFile(self, true, false);
    EXPECT_EQ(ReadFile(self), QByteArray("data"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST(FileUtils, BackupFailureIsShownAndAbortsOnlyWhenAsked) {
    QTemporaryDir dir;
    const QString prj = dir.filePath(QStringLiteral("b.prj"));
    WriteFile(prj, "content");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("b.bak")));  // a folder in the backup's place
    FakeUser().Reset();
    BackupFile(prj, false, false);
    ASSERT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_TRUE(FakeUser().fErrors[0].contains(QStringLiteral("b.bak")));
    // the cause in Czech, where Qt's "Filename refers to a directory" stood
    EXPECT_TRUE(FakeUser().fErrors[0].endsWith(QString::fromUtf8("nelze vytvořit: na místě souboru je složka")))
        << FakeUser().fErrors[0].toStdString();
    EXPECT_THROW(BackupFile(prj, true, false), tAbort);
    EXPECT_EQ(FakeUser().fErrors.size(), 2);
    FakeUser().Reset();
}

TEST(FileUtils, ABackupTheDiskHasNoRoomForLeavesTheOldBackup) {
    QTemporaryDir dir;
    const QString prj = dir.filePath(QStringLiteral("c.prj"));
    WriteFile(prj, QByteArray(3000, 'n'));
    const QString bak = dir.filePath(QStringLiteral("c.bak"));
    WriteFile(bak, "the good backup");
    FakeUser().Reset();
    {
        const tMistoNaDisku misto(1000);  // room for a third of the copy
        BackupFile(prj, false, false);
    }
    EXPECT_EQ(ReadFile(bak), QByteArray("the good backup"));  // not 1000 bytes of the new one
    ASSERT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_TRUE(FakeUser().fErrors[0].contains(QStringLiteral("c.bak"))) << FakeUser().fErrors[0].toStdString();
    EXPECT_TRUE(FakeUser().fErrors[0].endsWith(PricinaSystemoveChyby(ENOSPC))) << FakeUser().fErrors[0].toStdString();
    FakeUser().Reset();
}

TEST(FileUtils, FreeDiskSpace) {
    QTemporaryDir dir;
    EXPECT_GT(FreeDiskSpace(dir.path()), 0);
    EXPECT_GT(FreeDiskSpace(dir.filePath(QStringLiteral("not/yet/there.prj"))), 0);
    EXPECT_EQ(FreeDiskSpace(QStringLiteral("relative/path")), 0);
    EXPECT_EQ(FreeDiskSpace(QString()), 0);
}

TEST(FileUtils, RunsOnBatteryReadsTheMainsSupplies) {
    QTemporaryDir dir;
    auto supply = [&](const QString& name, const QByteArray& type, const QByteArray& online) {
        QDir(dir.path()).mkpath(name);
        WriteFile(dir.filePath(name + QStringLiteral("/type")), type + "\n");
        if (!online.isEmpty()) WriteFile(dir.filePath(name + QStringLiteral("/online")), online + "\n");
    };
    EXPECT_FALSE(RunsOnBattery(dir.path()));  // no supply at all: a desktop
    supply(QStringLiteral("BAT0"), "Battery", {});
    EXPECT_FALSE(RunsOnBattery(dir.path()));
    supply(QStringLiteral("AC"), "Mains", "0");
    EXPECT_TRUE(RunsOnBattery(dir.path()));
    supply(QStringLiteral("AC2"), "Mains", "1");
    EXPECT_FALSE(RunsOnBattery(dir.path()));
    RunsOnBattery();  // the real system: must not raise
}

TEST(FileUtils, UnknownResourceRaises) {
    tMemoryStream s;
    EXPECT_THROW(ReadRcDataResource(QStringLiteral("NoSuchResource"), s), tQuvError);
    EXPECT_EQ(s.Size(), 0);
}
