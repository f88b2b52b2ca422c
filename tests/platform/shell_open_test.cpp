// Shell open hands the desktop only http, https and mailto links and existing
// local files or folders; every other target is refused before the desktop
// sees it, and a refusal or a desktop failure answers false.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/shell_open.h"
#include "support/fake_shell_open.h"
#include "support/test_environment.h"

namespace {

// Checks both steps of opening a target: ShellOpenUrl turns a text into a URL, or into an empty
// one when it refuses, and ShellOpen passes accepted URLs on and answers whether that worked. A
// shared fake takes the desktop's place and records what reaches it. The helper's file name has
// spaces and a non-ASCII letter, so the encoding of paths is tried too.
QString ExistingFile() {
    const QString path = tTestEnvironment::Home() + QStringLiteral("/shell open ž.txt");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
}

}  // namespace

TEST(ShellOpen, AcceptsWebAndMailLinks) {
    for (const char* link : {"http://example.org/a?b=1", "HTTPS://example.org/", "mailto:info@example.org"}) {
        SCOPED_TRACE(link);
        // QUrl writes the scheme in lower case, so "HTTPS:" is accepted like "https:".
        EXPECT_EQ(ShellOpenUrl(QString::fromLatin1(link)), QUrl(QString::fromLatin1(link)));
    }
}

TEST(ShellOpen, RefusesOtherSchemesAndBrokenLinks) {
    for (const char* target : {"", "   ", "javascript:alert(1)", "ftp://example.org/x", "smb://server/share",
                               "file://server/share/x.txt", "http://", "mailto:", "C:\\Windows\\notepad.exe",
                               "/no/such/file.prj", "data:text/html,hi"}) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(ShellOpenUrl(QString::fromLatin1(target)).isEmpty());
    }
}

TEST(ShellOpen, LocalFilesAndFoldersBecomeFileUrls) {
    const QString file = ExistingFile();
    EXPECT_EQ(ShellOpenUrl(file), QUrl::fromLocalFile(file));
    EXPECT_EQ(ShellOpenUrl(QUrl::fromLocalFile(file).toString()), QUrl::fromLocalFile(file));
    EXPECT_EQ(ShellOpenUrl(tTestEnvironment::Home()), QUrl::fromLocalFile(tTestEnvironment::Home()));
}

TEST(ShellOpen, OnlyAcceptedTargetsReachTheDesktop) {
    FakeShellOpen().Reset();
    EXPECT_TRUE(ShellOpen(QStringLiteral("https://example.org/")));
    EXPECT_FALSE(ShellOpen(QStringLiteral("javascript:alert(1)")));
    // The link is still handed over, but the answer is false.
    FakeShellOpen().fResult = false;
    EXPECT_FALSE(ShellOpen(QStringLiteral("mailto:a@example.org")));
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 2);
    EXPECT_EQ(FakeShellOpen().fOpened[0], QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(FakeShellOpen().fOpened[1], QUrl(QStringLiteral("mailto:a@example.org")));
    FakeShellOpen().Reset();
}
