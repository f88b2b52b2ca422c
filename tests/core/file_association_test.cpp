// The desktop association: a MIME package with the extension's glob and a
// desktop entry that opens the type with the quoted program, both under the
// given data folder, written once; an existing package is left as it is.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/file_association.h"
#include "platform/errors.h"

namespace {

// A file that cannot be opened reads as an empty string, so a missing file fails the contains
// checks instead of stopping the test.
QString ReadText(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

TEST(FileAssociation, WritesPackageAndDesktopEntryOnce) {
    QTemporaryDir dir;
    const QString program = QStringLiteral("/opt/florvane/bin/quv");
    // The result tells whether the association was written: true here, false for the repeated call
    // below.
    EXPECT_TRUE(RegisterFileAssociationIn(dir.path(), QStringLiteral(".prj"), QStringLiteral("QUV"),
                                          QStringLiteral("Florvane"), program, program));
    // The file name and the MIME type both come from the name in lower case, QUV becoming quv.
    const QString package = ReadText(dir.filePath(QStringLiteral("mime/packages/quv.xml")));
    EXPECT_TRUE(package.contains(QStringLiteral("<mime-type type=\"application/x-quv\">")));
    EXPECT_TRUE(package.contains(QStringLiteral("<glob pattern=\"*.prj\"/>")));
    EXPECT_TRUE(package.contains(QStringLiteral("<comment>Florvane</comment>")));
    const QString entry = ReadText(dir.filePath(QStringLiteral("applications/quv.desktop")));
    // The line breaks on both sides make this match a complete line, so nothing may stand before
    // or after it.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/florvane/bin/quv\" %f\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-quv;\n")));

    // Only the desktop entry is removed and the package stays. The second call must then return
    // false and not recreate the entry, which shows that the package's presence alone decides
    // whether anything is written.
    QFile::remove(dir.filePath(QStringLiteral("applications/quv.desktop")));
    EXPECT_FALSE(RegisterFileAssociationIn(dir.path(), QStringLiteral(".prj"), QStringLiteral("QUV"),
                                           QStringLiteral("Jiný"), program, program));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("applications/quv.desktop"))));
}

// The name loses its hyphen and space and is lowered, "Q-U V" giving quv, and an extension passed
// without its dot yields the same glob as one with it.
TEST(FileAssociation, QuotesAndEscapes) {
    QTemporaryDir dir;
    const QString program = QStringLiteral("/home/a b/$x\"y\\quv");
    ASSERT_TRUE(RegisterFileAssociationIn(dir.path(), QStringLiteral("prj"), QStringLiteral("Q-U V"),
                                          QStringLiteral("<Florvane & co>"), QStringLiteral("icon"), program));
    EXPECT_EQ(FileAssociationMimeType(QStringLiteral("Q-U V")), QStringLiteral("application/x-quv"));
    const QString entry = ReadText(dir.filePath(QStringLiteral("applications/quv.desktop")));
    // Escaping happens on two levels. Inside the quoted argument the dollar, the quote and the
    // backslash each get a backslash, then every backslash is doubled as in any desktop entry
    // string. So $ ends up behind two backslashes and a single backslash becomes four, while the
    // space needs only the surrounding quotes.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/home/a b/\\\\$x\\\\\"y\\\\\\\\quv\" %f\n"))) << entry.toStdString();
    const QString package = ReadText(dir.filePath(QStringLiteral("mime/packages/quv.xml")));
    EXPECT_TRUE(package.contains(QStringLiteral("<comment>&lt;Florvane &amp; co&gt;</comment>")));
    EXPECT_TRUE(package.contains(QStringLiteral("*.prj")));
}

TEST(FileAssociation, UnwritableFolderThrows) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("applications")));
    // A plain file under the folder's name makes creating the folder fail even for a user whom
    // permissions would not stop.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    EXPECT_THROW(RegisterFileAssociationIn(dir.path(), QStringLiteral(".prj"), QStringLiteral("QUV"),
                                           QStringLiteral("Florvane"), QString(), QStringLiteral("/x")),
                 tQuvError);
}
