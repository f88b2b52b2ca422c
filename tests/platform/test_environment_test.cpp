// The test run's environment: HOME and the XDG folders point into one
// private temporary folder, the fakes are the installed services, and the
// fixture and build-tree paths lead to real folders.
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "support/test_environment.h"

TEST(TestEnvironment, FoldersArePrivateToTheRun) {
    const QString home = tTestEnvironment::Home();
    ASSERT_FALSE(home.isEmpty());
    EXPECT_TRUE(QDir(home).exists());
    EXPECT_EQ(QDir::homePath(), home);
    for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
                                QStandardPaths::GenericCacheLocation})
        EXPECT_TRUE(QStandardPaths::writableLocation(location).startsWith(home + QLatin1Char('/')));
}

TEST(TestEnvironment, PathsLeadToTheSourceAndBuildTrees) {
    EXPECT_TRUE(QDir(TestDataPath(QString())).absolutePath().endsWith(QStringLiteral("/tests/data")));
    EXPECT_TRUE(QDir(BuildBasePath(QStringLiteral("tests"))).exists());
    EXPECT_TRUE(QDir(BuildBasePath(QStringLiteral("bin"))).exists());
}
