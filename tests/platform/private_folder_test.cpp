// The folders of the user's own that the program writes handed-out files to.
#include "platform/private_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Checks on the real file system that the program's own folders are closed to other users and that
// a free file name never falls on a file already there. Modes are read with lstat, so a link is
// judged itself and not by its target; a path that cannot be read gives 0, which fails against
// 0700.
mode_t Prava(const QString& aCesta) {
    struct stat s {};
    if (::lstat(QFile::encodeName(aCesta).constData(), &s) != 0) return 0;
    // The mask drops the file type bits, so a folder of mode 040700 compares as plain 0700.
    return s.st_mode & 0777;
}

TEST(PrivateFolder, IsBelowTheUsersCacheAndNobodyElseMayEnterIt) {
    const QString slozka = SoukromaSlozka(QStringLiteral("Tabulky"));
    ASSERT_FALSE(slozka.isEmpty());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    EXPECT_TRUE(slozka.startsWith(cache + QStringLiteral("/florvane/"))) << slozka.toStdString();
    EXPECT_EQ(Prava(slozka), mode_t(0700));
    EXPECT_EQ(Prava(cache + QStringLiteral("/florvane")), mode_t(0700));
    // an existing folder that others may read is closed again
    ASSERT_EQ(::chmod(QFile::encodeName(slozka).constData(), 0755), 0);
    EXPECT_EQ(SoukromaSlozka(QStringLiteral("Tabulky")), slozka);
    EXPECT_EQ(Prava(slozka), mode_t(0700));
}

TEST(PrivateFolder, ALinkInItsPlaceIsRefused) {
    QTemporaryDir jinam;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Asking with an empty name makes sure the parent folder is there; without it the link below
    // could not be made when this test runs alone.
    ASSERT_FALSE(SoukromaSlozka(QString()).isEmpty());
    const QString odkaz = cache + QStringLiteral("/florvane/Odkaz");
    ASSERT_TRUE(QFile::link(jinam.path(), odkaz));
    EXPECT_TRUE(SoukromaSlozka(QStringLiteral("Odkaz")).isEmpty());
    QFile::remove(odkaz);
}

TEST(PrivateFolder, AFreeNameKeepsWhatItHoldsAndTakesNoExistingFile) {
    QTemporaryDir d;
    const QString prvni = VolnyNazevSouboru(d.path(), QString::fromUtf8("Ceník (A/B, x:y)"), QStringLiteral(".xlsx"));
    EXPECT_EQ(QFileInfo(prvni).fileName(), QString::fromUtf8("Ceník (A-B, x-y).xlsx"));
    // Creating the file takes the name, so the same request must now answer with "(2)".
    QFile(prvni).open(QIODevice::WriteOnly);
    EXPECT_EQ(QFileInfo(VolnyNazevSouboru(d.path(), QString::fromUtf8("Ceník (A/B, x:y)"), QStringLiteral(".xlsx")))
                  .fileName(),
              QString::fromUtf8("Ceník (A-B, x-y) (2).xlsx"));
    // The dots are kept, but behind a word: "Soubor" + ".." + ".html".
    EXPECT_EQ(QFileInfo(VolnyNazevSouboru(d.path(), QStringLiteral(".."), QStringLiteral(".html"))).fileName(),
              QStringLiteral("Soubor...html"));
}

}  // namespace
