// The spreadsheet export: cell names, the header row, row buffers that empty
// the cells a short row does not cover, fills and bold rows, fitted widths,
// and the workbook written atomically as a zip container; a table of tens of
// thousands of rows with formulas in every row is written within a second.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/excel_export.h"
#include "platform/errors.h"
#include "platform/private_folder.h"
#include "support/cpu_time.h"
#include "support/fake_shell_open.h"

namespace {

// Column letters count in base 26 with digits A = 1 to Z = 26 and no zero: 702 is 26*26 + 26, so
// ZZ, and 703 is 676 + 26 + 1, so AAA; 800 is 676 + 4*26 + 20, so ADT. The pairs 26/27, 676/677
// and 702/703 straddle the points where a letter rolls over or the name grows. Column 0 comes out
// as A, and row -1 stands for the current row, still 1 on a fresh exporter.
TEST(ExcelExport, CellNames) {
    tExcelExport e(QString(), nullptr, 3, QStringLiteral("T"), {});
    struct {
        int x, y;
        bool abs;
        const char* jmeno;
    } const pripady[] = {{1, 1, false, "A1"},     {0, 4, false, "A4"},     {26, 2, false, "Z2"},
                         {27, 3, false, "AA3"},   {676, 9, false, "YZ9"},  {677, 9, false, "ZA9"},
                         {702, 1, false, "ZZ1"},  {703, 1, false, "AAA1"}, {53, 1, false, "BA1"},
                         {800, 1, false, "ADT1"}, {3, 12, true, "$C$12"},  {2, -1, false, "B1"}};
    for (const auto& p : pripady) EXPECT_EQ(e.GetCellName(p.x, p.y, p.abs), QString::fromLatin1(p.jmeno)) << p.x;
}

// Cells are keyed {row, column}, both from 1, while the writing calls take the column first.
// Mixing the two up here would check a different cell, not fail to compile.
TEST(ExcelExport, TheHeaderIsYellowAndAShortRowEmptiesTheRest) {
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("seznam.xlsx"));
    tExcelExport e(soubor, nullptr, 3, QStringLiteral("tn"),
                   {QStringLiteral("Prvek"), QStringLiteral("X"), QStringLiteral("Y")});
    e.Pripoj();
    // The header took row 1, so the first data row is 2.
    EXPECT_EQ(e.AktRadek(), 2);
    // A reference to the live sheet: the rows written below show up in it without asking for it
    // again.
    const auto& l = e.List();
    EXPECT_TRUE(l.TextoveSloupce.at(1));
    EXPECT_FALSE(l.TextoveSloupce.at(2));
    EXPECT_FALSE(l.TextoveSloupce.at(3));  // padded with a space: general
    ASSERT_TRUE(l.Bunky.count({1, 3}));
    EXPECT_TRUE(l.Bunky.at({1, 3}).MaVypln);
    EXPECT_EQ(l.Bunky.at({1, 3}).Vypln, 0xFFFF00u);
    // Marks the row about to be written, row 2, and does not carry over to row 3; both are checked
    // after Odpoj.
    e.RadekTucne();
    e.ZapisRadek({QStringLiteral("Strom"), 1.5, 2});
    // One value for three columns: cells 2 and 3 of the row still come into being, without a value
    // but with the fill. A TColor keeps red in its low byte, so 0x0000FF is stored as RGB
    // 0xFF0000.
    e.ZapisRadek({QStringLiteral("Cesta")}, true, 0x0000FF);  // red as a TColor
    EXPECT_EQ(e.AktRadek(), 4);
    EXPECT_EQ(l.Bunky.at({3, 2}).Hodnota, QVariant());  // written empty, filled
    EXPECT_EQ(l.Bunky.at({3, 3}).Vypln, 0xFF0000u);
    // Row -1 is the current row, here 4. The top byte of a TAlphaColor is its opacity and is
    // dropped, the rest is already in RGB order.
    e.ZapisBunku(2, -1, 7, 0xFF00FF00u);  // green as a TAlphaColor
    EXPECT_EQ(l.Bunky.at({4, 2}).Vypln, 0x00FF00u);
    e.Odpoj();
    e.Odpoj();  // twice is safe
    EXPECT_TRUE(l.Bunky.at({2, 1}).Tucne);
    EXPECT_FALSE(l.Bunky.at({3, 1}).Tucne);
    EXPECT_GT(e.DejSirkuSloupce(1), e.DejSirkuSloupce(2));  // fitted to "Strom" and to "1.5"
    EXPECT_DOUBLE_EQ(e.DejMaxSirkuSloupce(2, 1), 0);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The signature of a zip local file header, which an xlsx file starts with.
    EXPECT_TRUE(f.read(4) == QByteArray("PK\x03\x04", 4));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Without Python the test ends here as passed, not as skipped; the checks above have already
    // run.
    if (python.isEmpty()) return;
    // The container holds one sheet with the texts and numbers written.
    QProcess p;
    p.start(python,
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
                 "print(z.read('xl/sharedStrings.xml').decode()); print(z.read('xl/worksheets/sheet1.xml').decode())"),
             soubor});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QStringLiteral("Strom")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<v>1.5</v>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<pane ")));  // the header stays in view
}

// Only ZapisVzorec makes a formula. A text beginning with "=" that comes in as data, by row or by
// single cell, must stay a text, or a name typed by a user would be computed when the workbook
// opens.
TEST(ExcelExport, DataTextsStayTextsAndFormulasUseTheWorkbooksNames) {
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("vzorce.xlsx"));
    tExcelExport e(soubor, nullptr, 3, QStringLiteral("TNN"), {});
    e.Pripoj();
    e.ZapisRadek({QStringLiteral("=HYPERLINK(\"x\")"), 2, 3});
    // Czech function names are translated whatever their case: suma becomes SUM and ZAOKROUHLIT
    // becomes ROUND. The last argument is the result stored beside the formula.
    e.ZapisVzorec(3, 2, QStringLiteral("=suma(B1:C1)+ZAOKROUHLIT(B1;0)"), 7);
    e.ZapisBunku(1, 3, QStringLiteral("=1+1"));
    const auto& l = e.List();
    EXPECT_FALSE(l.Bunky.at({1, 1}).Vzorec);
    EXPECT_FALSE(l.Bunky.at({3, 1}).Vzorec);
    EXPECT_TRUE(l.Bunky.at({2, 3}).Vzorec);
    EXPECT_EQ(l.Bunky.at({2, 3}).Hodnota.toString(), QStringLiteral("=SUM(B1:C1)+ROUND(B1;0)"));
    e.Odpoj();
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) return;
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
                                    "print(z.read('xl/worksheets/sheet1.xml').decode())"),
                     soubor});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    // stored with its value for programs that show the workbook without computing
    EXPECT_TRUE(xml.contains(QStringLiteral("<f>SUM(B1:C1)+ROUND(B1;0)</f><v>7</v>"))) << xml.toStdString();
    // The same rule in the written file: neither data text may have turned into a formula element.
    EXPECT_FALSE(xml.contains(QStringLiteral("<f>HYPERLINK")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<f>1+1")));
}

TEST(ExcelExport, TenThousandRowsWithTwoFormulasEachWithinASecond) {
    // the budget basis of a large planting: quantity, price, weight and two products per row
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("rozpocet.xlsx"));
    // Started before the exporter is made, so the limit covers filling the sheet as well as
    // writing the file in Odpoj.
    const tCasProcesoru cas;
    tExcelExport e(soubor, nullptr, 5, QStringLiteral("NNNNN"), {});
    e.Pripoj();
    constexpr int kRadku = 10000;
    for (int i = 0; i < kRadku; ++i) {
        // Taken before ZapisRadek, which moves the current row on; the formulas have to name the
        // row of their own values.
        const int y = e.AktRadek();
        // Three values for five columns leave columns 4 and 5 empty, so the formulas are put there
        // afterwards.
        e.ZapisRadek({i % 7 + 1, 12.5, 0.8});
        e.ZapisVzorec(4, y, QStringLiteral("=%1*%2").arg(e.GetCellName(1, y, false), e.GetCellName(2, y, false)),
                      (i % 7 + 1) * 12.5);
        e.ZapisVzorec(5, y, QStringLiteral("=%1*%2").arg(e.GetCellName(1, y, false), e.GetCellName(3, y, false)),
                      (i % 7 + 1) * 0.8);
    }
    // With no header the data fill rows 1 to 10000, and the current row is now 10001, just below
    // the summed range.
    e.ZapisVzorec(4, e.AktRadek(), QStringLiteral("=SUMA(D1:D%1)").arg(kRadku), 0);
    e.Odpoj();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    const auto& l = e.List();
    EXPECT_EQ(l.Bunky.at({kRadku, 5}).Hodnota.toString(), QStringLiteral("=A%1*C%1").arg(kRadku));
    EXPECT_EQ(l.Bunky.at({kRadku + 1, 4}).Hodnota.toString(), QStringLiteral("=SUM(D1:D%1)").arg(kRadku));
    EXPECT_GT(QFileInfo(soubor).size(), 100000);
}

TEST(ExcelExport, AShownTableGoesToAFolderOfTheUsersOwnUnderWhatItHolds) {
    // The fake opener is shared by the whole test program, so it is cleared before the count below
    // and again at the end.
    FakeShellOpen().Reset();
    tExcelExport e(QString(), nullptr, 1, QStringLiteral("T"), {QStringLiteral("A")});
    e.NastavNazev(QStringLiteral("Inventarizace"));
    e.Pripoj();
    e.Odpoj();
    const QFileInfo soubor(e.UlozenySoubor());
    EXPECT_TRUE(soubor.isFile());
    // absolutePath() has no slash at its end, while the private folder's path has one.
    EXPECT_EQ(soubor.absolutePath() + QLatin1Char('/'), SoukromaSlozka(QStringLiteral("Tabulky")));
    EXPECT_TRUE(soubor.fileName().startsWith(QStringLiteral("Inventarizace 20"))) << soubor.fileName().toStdString();
    EXPECT_EQ(soubor.suffix(), QStringLiteral("xlsx"));
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 1);
    EXPECT_EQ(FakeShellOpen().fOpened[0].toLocalFile(), soubor.absoluteFilePath());
    // a second table of the same second takes a name of its own
    tExcelExport druha(QString(), nullptr, 1, QStringLiteral("T"), {QStringLiteral("A")});
    druha.NastavNazev(QStringLiteral("Inventarizace"));
    druha.Pripoj();
    druha.Odpoj();
    // Holds whether or not the clock moved on between the two exports.
    EXPECT_NE(druha.UlozenySoubor(), e.UlozenySoubor());
    FakeShellOpen().Reset();
}

// A header of just the number 1 means no header: no cell is made and data would start in row 1,
// unlike a text header, which moves them to row 2.
TEST(ExcelExport, AHeaderOfTheSingleNumberOneWritesNothing) {
    tExcelExport e(QString(), nullptr, 2, QString(), {1});
    e.Pripoj();
    EXPECT_EQ(e.AktRadek(), 1);
    EXPECT_TRUE(e.List().Bunky.empty());
}

TEST(ExcelExport, AnUnwritableFileIsReportedInCzech) {
    tExcelExport e(QStringLiteral("/nonexistent-folder/seznam.xlsx"), nullptr, 1, QString(), {QStringLiteral("A")});
    // Outside the try block: connecting must succeed even though the folder does not exist, as the
    // file is first written in Odpoj.
    e.Pripoj();
    try {
        e.Odpoj();
        FAIL();
    } catch (const tQuvError& x) {
        EXPECT_FALSE(QString::fromUtf8(x.what()).isEmpty());
    }
}

}  // namespace
