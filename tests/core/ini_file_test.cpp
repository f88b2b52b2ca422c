// "Quv.ini": a missing file keeps the defaults; section and key names match
// without regard to case; folders lose their backslashes; Boolean keys are
// integers (decimal, 0x or $ hex), anything else counts as false; texts with a byte-order mark, plain UTF-8
// and Windows-1250 text are read; an existing file that cannot be opened
// raises an error.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/ini_file.h"
#include "platform/errors.h"

namespace {

// Writes small settings files into a temporary folder, or passes bytes straight to the parser, and
// checks what the reader makes of them. tQuvIni turns a file name into directory and Boolean
// fields, while tIniFile::FromBytes allows single values and encodings to be tested without a
// file.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString name = dir.filePath(QStringLiteral("Quv.ini"));
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // f is closed, and its data flushed, when it goes out of scope on return, so the caller reads
    // a complete file.
    f.write(bytes);
    return name;
}

}  // namespace

TEST(QuvIni, MissingFileKeepsDefaults) {
    QTemporaryDir dir;
    tQuvIni ini;
    ini.NactiZIniSouboru(dir.filePath(QStringLiteral("Quv.ini")));
    EXPECT_TRUE(ini.DirProjects.isEmpty());
    EXPECT_TRUE(ini.DirAutoSave.isEmpty());
    EXPECT_TRUE(ini.DirTextures.isEmpty());
    EXPECT_TRUE(ini.DirData.isEmpty());
    EXPECT_TRUE(ini.DirOrvandis.isEmpty());
    EXPECT_FALSE(ini.BufferedWrite);
    EXPECT_FALSE(ini.VersionInfoInProjectDir);
}

TEST(QuvIni, OverridesAreReadWhateverTheCase) {
    QTemporaryDir dir;
    // The data covers several rules at once: the trailing blank and the quotes are dropped, the
    // first DirProjects wins over the second, and DirTextures under [Other] must not reach the
    // field read from [Directories].
    const QString name = WriteFile(dir,
        "; administrator's settings\r\n"
        "[directories]\r\n"
        "dirprojects = /srv/projekty \r\n"
        "DIRDATA=\"/opt/data\"\r\n"
        "DirOrvandis=..\\Atlas\\CD\r\n"
        "DirProjects=/second/occurrence/ignored\r\n"
        "[Other]\r\n"
        "DirTextures=/not/this/section\r\n"
        "[MISC]\r\n"
        "VersionInfoInProjectDir=1\r\n");
    tQuvIni ini;
    ini.NactiZIniSouboru(name);
    EXPECT_EQ(ini.DirProjects, QStringLiteral("/srv/projekty"));
    EXPECT_EQ(ini.DirData, QStringLiteral("/opt/data"));
    EXPECT_EQ(ini.DirOrvandis, QStringLiteral("../Atlas/CD"));
    EXPECT_TRUE(ini.DirTextures.isEmpty());
    EXPECT_TRUE(ini.DirAutoSave.isEmpty());
    EXPECT_TRUE(ini.VersionInfoInProjectDir);
    EXPECT_FALSE(ini.BufferedWrite);
}

TEST(QuvIni, BooleanKeysAreIntegers) {
    // Any non-zero integer is true, so -1 counts. A prefix without digits, a fraction, a word and
    // a number too large for 32 bits are all no integers and give false.
    const struct {
        const char* value;
        bool expected;
    } cases[] = {{"1", true}, {"0", false}, {"0x1", true}, {"0X10", true}, {"$ff", true}, {"0x0", false},
                 {"-1", true}, {"yes", false}, {"true", false}, {"", false}, {"1.5", false}, {"0x", false},
                 {"99999999999", false}};
    for (const auto& c : cases) {
        const tIniFile ini = tIniFile::FromBytes(QByteArray("[Misc]\nBufferedWrite=") + c.value + "\n");
        EXPECT_EQ(ini.ReadBool(QStringLiteral("Misc"), QStringLiteral("BufferedWrite"), false), c.expected) << c.value;
    }
}

TEST(QuvIni, TextEncodings) {
    const QString expected = QStringLiteral("/data/Zahradní projekty");
    const QByteArray utf8 = "[Directories]\nDirProjects=" + expected.toUtf8() + "\n";
    QByteArray utf16le("\xFF\xFE");
    const QString text = QString::fromUtf8(utf8);
    // The size is doubled because QString counts 16-bit units; they are copied in the machine's
    // byte order, which fits the FF FE mark on a little-endian machine.
    utf16le.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // Byte ED is í in Windows-1250, but followed by a blank it is not valid UTF-8, which is what
    // tells this text from plain UTF-8. The blank also ends the hex escape in the literal.
    QByteArray cp1250 = "[Directories]\nDirProjects=/data/Zahradn\xED projekty\n";
    for (const QByteArray& bytes : {utf8, QByteArray("\xEF\xBB\xBF") + utf8, utf16le, cp1250}) {
        const tIniFile ini = tIniFile::FromBytes(bytes);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Directories"), QStringLiteral("DirProjects")), expected);
    }
}

TEST(QuvIni, FileThatCannotBeOpenedRaises) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Quv.ini"));
    ASSERT_TRUE(QDir().mkdir(name));  // exists, but is no file
    tQuvIni ini;
    // Only a missing file may fall back to the defaults; one that exists and cannot be opened must
    // not be passed over silently.
    EXPECT_THROW(ini.NactiZIniSouboru(name), tQuvError);
}
