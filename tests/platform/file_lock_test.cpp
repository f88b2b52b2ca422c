// File locks: shared locks coexist, an exclusive lock excludes every other
// lock, a lock ends with its object, an exclusive lock creates a missing file
// while a shared one on a missing file is refused, and the locks are seen
// across processes (another program cannot lock what this one holds).
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/file_lock.h"
#include "support/test_environment.h"

namespace {

QString LockedFile() { return tTestEnvironment::Home() + QStringLiteral("/zámek.prj"); }
using M = tFileLock::tMode;

}  // namespace

TEST(FileLock, SharedLocksCoexistAndExclusiveExcludes) {
    QFile::remove(LockedFile());
    {
        tFileLock writer(LockedFile(), M::Exclusive);
        ASSERT_TRUE(writer.IsLocked());
        EXPECT_TRUE(QFile::exists(LockedFile()));
        EXPECT_FALSE(tFileLock(LockedFile(), M::Shared).IsLocked());
        EXPECT_FALSE(tFileLock(LockedFile(), M::Exclusive).IsLocked());
    }
    tFileLock reader1(LockedFile(), M::Shared);
    tFileLock reader2(LockedFile(), M::Shared);
    EXPECT_TRUE(reader1.IsLocked());
    EXPECT_TRUE(reader2.IsLocked());
    EXPECT_FALSE(tFileLock(LockedFile(), M::Exclusive).IsLocked());
}

TEST(FileLock, SharedLockOfAMissingFileIsRefused) {
    const QString missing = tTestEnvironment::Home() + QStringLiteral("/chybí.prj");
    EXPECT_FALSE(tFileLock(missing, M::Shared).IsLocked());
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(FileLock, AnotherProcessSeesTheLock) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (tool.isEmpty()) GTEST_SKIP() << "no flock(1) here";
    QFile::remove(LockedFile());
    const auto othersSharedLock = [&] {
        // flock -n fails with 1 when the lock is held elsewhere.
        return QProcess::execute(tool, {QStringLiteral("-n"), QStringLiteral("-s"), LockedFile(), QStringLiteral("true")});
    };
    {
        tFileLock writer(LockedFile(), M::Exclusive);
        ASSERT_TRUE(writer.IsLocked());
        EXPECT_EQ(othersSharedLock(), 1);
    }
    EXPECT_EQ(othersSharedLock(), 0);
}
