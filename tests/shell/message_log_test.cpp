// The message log: a line is date and time, "QUV=6.28", "ID=" and eight
// characters, "OS=" and the version, the message, and "[caption]" of the
// active window only when there is one, separated by single tabs and ended
// by CR LF; lines are appended after the last byte in Windows-1250 ("?" for
// what it lacks); nothing is written before the data folder is known.
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "shell/folders.h"
#include "shell/message_log.h"
#include "support/fake_clock.h"
#include "support/file_bytes.h"

namespace {

TEST(MessageLog, LineFields) {
    const QDateTime kdy(QDate(2026, 3, 19), QTime(14, 5, 9));
    const QString bez = MessageLogLine(kdy, "ABCD1234", "6.1.0", QString::fromUtf8("Chyba\nvíce řádků"), std::nullopt);
    const QLocale l = QLocale::system();
    const QString datum = l.toString(kdy.date(), QLocale::ShortFormat) + " " + l.toString(kdy.time(), QLocale::LongFormat);
    EXPECT_EQ(bez, datum + QString::fromUtf8("\tQUV=6.28\tID=ABCD1234\tOS=6.1.0\tChyba\nvíce řádků\r\n"));
    EXPECT_EQ(bez.chopped(2).split('\t').size(), 5);
    const QString s = MessageLogLine(kdy, "ABCD1234", "6.1.0", "x", QStringLiteral("Florvane"));
    EXPECT_TRUE(s.endsWith("\tx\t[Florvane]\r\n"));
    EXPECT_EQ(s.chopped(2).split('\t').size(), 6);
    EXPECT_EQ(MessageLogInstallationId().size(), 8);
    EXPECT_TRUE(MessageLogSystemVersion().contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
}

TEST(MessageLog, AppendsInTheDataFolder) {
    QTemporaryDir dir;
    Slozky().Data.clear();
    WriteMessageLog("before the folders");  // nothing, no failure
    Slozky().Data = dir.path() + "/";
    const QString soubor = dir.path() + "/Hlaseni.log";
    ASSERT_TRUE(WriteFileBytes(soubor, "old"));
    SetMessageLogActiveWindow([] { return std::optional<QString>("Okno"); });
    WriteMessageLog(QString::fromUtf8("Chyba č. 1 ∑"));
    SetMessageLogActiveWindow([]() -> std::optional<QString> { throw tQuvError("no caption"); });
    WriteMessageLog("druha");
    SetMessageLogActiveWindow({});
    const QByteArray b = ReadFileBytes(soubor);
    ASSERT_TRUE(b.startsWith("old"));
    const QStringList radky = Windows1250ToString(b.mid(3)).split("\r\n");
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky[0].endsWith(QString::fromUtf8("\tChyba č. 1 ?\t[Okno]")));
    EXPECT_TRUE(radky[1].endsWith("\tdruha\t[!]"));
    EXPECT_TRUE(radky[2].isEmpty());
    Slozky().Data.clear();
}

TEST(MessageLog, TheBoundaryLogsWhatItShows) {
    QTemporaryDir dir;
    Slozky().Data = dir.path() + "/";
    SetErrorLogger([](const QString& t) { WriteMessageLog(t); });
    try {
        RaiseError("Selhalo");
    } catch (...) {
        HandleCurrentException();
    }
    // an unwritable log does not raise a second error
    Slozky().Data = dir.path() + "/missing/";
    try {
        RaiseError("Znovu");
    } catch (...) {
        HandleCurrentException();
    }
    SetErrorLogger({});
    EXPECT_TRUE(ReadFileBytes(dir.path() + "/Hlaseni.log").contains("\tSelhalo\r\n"));
    Slozky().Data.clear();
}

}  // namespace
