// The messages of files that cannot be opened or written give their cause in
// Czech: a missing file or folder, a folder in place of the file, a file too
// large for the room the disk has left, a spreadsheet that finds no room.
// The system's and Qt's English texts never reach the message. Each failure
// is made real (files and folders that are not there, a file-size limit).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "core/stream.h"
#include "core/xlsx_workbook.h"
#include "platform/errors.h"
#include "support/file_size_limit.h"

namespace {

/// The message of the error the action throws, empty when it throws none.
QString Hlaseni(const std::function<void()>& aAkce) {
    try {
        aAkce();
    } catch (const std::exception& e) {
        return ExceptionMessage(e);
    }
    return {};
}

// A project, a price list, a line type or a hatch file that cannot be opened
// named the system's cause in English ("No such file or directory", Qt's
// "file to open is a directory").
TEST(CeskePricinyChyb, AFileThatCannotBeOpenedSaysWhyInCzech) {
    QTemporaryDir dir;
    QDir().mkdir(dir.filePath(QStringLiteral("slozka.prj")));
    struct {
        QString soubor;
        const char* pricina;
    } const pripady[] = {
        {dir.filePath(QStringLiteral("chybi.prj")), "soubor neexistuje"},
        {dir.filePath(QStringLiteral("nic/chybi.prj")), "složka neexistuje"},
        {dir.filePath(QStringLiteral("slozka.prj")), "na místě souboru je složka"},
    };
    for (const auto& p : pripady) {
        const QString hlaseni = Hlaseni([&] { tFileStream s(p.soubor, tFileStream::tMode::Read); });
        EXPECT_EQ(hlaseni.toStdString(), QString::fromUtf8("Soubor \"%1\" nelze otevřít: %2")
                                             .arg(p.soubor, QString::fromUtf8(p.pricina))
                                             .toStdString());
    }
}

// A file written beyond the room the disk has left (a file-size limit: the
// system's "File too large") fails with the Czech cause.
TEST(CeskePricinyChyb, AFileLargerThanTheDiskAllowsSaysSo) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("velky.dat"));
    const QByteArray data(64 * 1024, 'x');
    const QString hlaseni = Hlaseni([&] {
        const tMistoNaDisku misto(1000);
        tFileStream s(soubor, tFileStream::tMode::Create);
        s.Write(data.constData(), data.size());
        s.Flush();
    });
    EXPECT_EQ(hlaseni.toStdString(),
              QString::fromUtf8("Chyba zápisu souboru \"%1\": soubor je větší, než systém dovoluje")
                  .arg(soubor)
                  .toStdString());
}

// A spreadsheet whose scratch copy finds no room named the library's
// English text ("Error creating output xlsx file. Usually a permissions
// error." and the like).
TEST(CeskePricinyChyb, ASpreadsheetThatFindsNoRoomSaysWhyInCzech) {
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("tabulka.xlsx"));
    tXlsxList list;
    for (int r = 1; r <= 2000; ++r)
        list.Bunky[{r, 1}].Hodnota = QStringLiteral("řádek %1 s textem, který zabere místo").arg(r);
    const QString hlaseni = Hlaseni([&] {
        const tMistoNaDisku misto(2000);
        UlozXlsx(list, soubor);
    });
    EXPECT_EQ(hlaseni.toStdString(),
              QString::fromUtf8("Tabulku nelze uložit do souboru \"%1\" (soubor je větší, než systém dovoluje).")
                  .arg(soubor)
                  .toStdString());
    EXPECT_FALSE(QFile::exists(soubor));
}

}  // namespace
