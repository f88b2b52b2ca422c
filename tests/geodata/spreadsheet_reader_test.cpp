// The spreadsheet reader against hostile workbooks: a small ".xlsx" that
// inflates to about a gigabyte (its size declared, or hidden behind a small
// one), a text run longer than any cell, and a sheet within the archive's
// total but larger than an import keeps are refused with the Czech message
// within a second and in bounded memory (measured in a child process); the parts are read as streams, so
// shared strings with runs, inline strings, formulas and truth values keep
// their texts. An old ".xls" is read only when its compound-file structure
// lies within the file: a damaged header, table, directory or stream size,
// or a workbook record past its stream or a text past its record, is
// refused before the cell library sees the file.
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zlib.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <tuple>

#include "geodata/compound_file_check.h"
#include "geodata/spreadsheet_reader.h"
#include "platform/errors.h"
#include "platform/zip_archive.h"
#include "support/byte_builder.h"
#include "support/child_process_measure.h"
#include "support/locale_guard.h"
#include "support/outside_program.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"

namespace {

/// One entry of a hand-made archive: a start, a middle repeated n times and
/// an end, deflated block by block (each block flushed whole, so it is
/// deflated once and repeated), with the size the archive declares for it
/// (-1: the true size).
struct tPolozkaBomby {
    const char* Jmeno;
    QByteArray Zacatek, Stred, Konec;
    int64_t Opakovani = 1;
    int64_t Deklarovano = -1;
};

QByteArray Deflate(const QByteArray& aData, int aFlush) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(aData.size())) + 64), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aData.constData()));
    z.avail_in = uInt(aData.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, aFlush);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

/// A zip archive of the entries, written field by field.
QByteArray ZipBomba(const std::vector<tPolozkaBomby>& aPolozky) {
    tByteBuilder zip, adresar;
    for (const tPolozkaBomby& p : aPolozky) {
        QByteArray data = Deflate(p.Zacatek, Z_FULL_FLUSH);
        const QByteArray stred = Deflate(p.Stred, Z_FULL_FLUSH);
        for (int64_t i = 0; i < p.Opakovani; ++i) data += stred;
        data += Deflate(p.Konec, Z_FINISH);
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(p.Zacatek.constData()), uInt(p.Zacatek.size()));
        const uLong crcStredu = crc32(0, reinterpret_cast<const Bytef*>(p.Stred.constData()), uInt(p.Stred.size()));
        for (int64_t i = 0; i < p.Opakovani; ++i) crc = crc32_combine(crc, crcStredu, p.Stred.size());
        crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef*>(p.Konec.constData()), uInt(p.Konec.size())),
                            p.Konec.size());
        const int64_t skutecne = p.Zacatek.size() + p.Stred.size() * p.Opakovani + p.Konec.size();
        const uint32_t velikost = uint32_t(p.Deklarovano >= 0 ? p.Deklarovano : skutecne);
        const QByteArray jmeno(p.Jmeno);
        const uint32_t offset = uint32_t(zip.Data().size());
        zip.U32(0x04034b50).U16(20).U16(0).U16(8).U16(0).U16(0x21).U32(uint32_t(crc)).U32(uint32_t(data.size()));
        zip.U32(velikost).U16(uint16_t(jmeno.size())).U16(0).Bytes(jmeno).Bytes(data);
        adresar.U32(0x02014b50).U16(20).U16(20).U16(0).U16(8).U16(0).U16(0x21).U32(uint32_t(crc));
        adresar.U32(uint32_t(data.size())).U32(velikost).U16(uint16_t(jmeno.size())).U16(0).U16(0).U16(0).U16(0);
        adresar.U32(0).U32(offset).Bytes(jmeno);
    }
    const uint32_t zacatekAdresare = uint32_t(zip.Data().size());
    zip.Bytes(adresar.Data());
    zip.U32(0x06054b50).U16(0).U16(0).U16(uint16_t(aPolozky.size())).U16(uint16_t(aPolozky.size()));
    zip.U32(uint32_t(adresar.Data().size())).U32(zacatekAdresare).U16(0);
    return zip.Data();
}

const QByteArray kZacatekListu = "<worksheet><sheetData><row r=\"1\">";
const QByteArray kKonecListu = "</row></sheetData></worksheet>";

/// One mebibyte of cells of the first row.
QByteArray MegabajtBunek() {
    QByteArray b;
    while (b.size() < (1 << 20)) b += "<c r=\"A1\"><v>1</v></c>";
    return b;
}

/// One mebibyte of rows of one valued cell, in an OpenDocument table.
QByteArray MegabajtRadku() {
    QByteArray b;
    while (b.size() < (1 << 20))
        b += "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>";
    return b;
}

/// Reads the file in a child process and gives the message, the time and
/// the growth of the peak memory.
tMereniVDetskemProcesu CtiVDetskemProcesu(const QString& aSoubor) {
    return ZmerVDetskemProcesu([&] {
        try {
            tExcelImport x(aSoubor);
            x.Pripoj();
        } catch (const tQuvError& e) {
            return e.Message();
        }
        return QString();
    });
}

/// Expects the file refused with the Czech message and the reason, within a
/// second and a few megabytes.
void OdmitnutoRychle(const QString& aSoubor, const char* aDuvod) {
    const tMereniVDetskemProcesu v = CtiVDetskemProcesu(aSoubor);
    EXPECT_TRUE(v.Text.startsWith(
        QString::fromUtf8("Soubor \"%1\" nelze načíst jako sešit tabulkového procesoru").arg(aSoubor)))
        << v.Text.toStdString();
    EXPECT_TRUE(v.Text.contains(QString::fromUtf8(aDuvod))) << v.Text.toStdString();
    EXPECT_LT(v.Milisekund, 1000);
    EXPECT_LT(v.PametMB, 64) << v.PametMB;
}

}  // namespace

TEST(SpreadsheetReader, AZipBombIsRefusedQuicklyInBoundedMemory) {
    QTemporaryDir d;
    const QByteArray megabajt = MegabajtBunek();
    const QByteArray text(1 << 20, 'a');
    struct tPripad {
        const char* co;
        tPolozkaBomby polozka;
        const char* duvod;
    } pripady[] = {
        // about 960 MB of cells in a few megabytes, declared as such
        {"declared", {"xl/worksheets/sheet1.xml", kZacatekListu, megabajt, kKonecListu, 960}, "po rozbalení je větší"},
        // the same behind a declared size of one kilobyte
        {"hidden", {"xl/worksheets/sheet1.xml", kZacatekListu, megabajt, kKonecListu, 960, 1024}, ""},
        // a small sheet, but a text longer than any cell holds
        {"long text", {"xl/worksheets/sheet1.xml", kZacatekListu + "<c r=\"A1\"><v>", text, "</v></c>" + kKonecListu, 8},
         "list je příliš velký"},
        // within the total, but a sheet larger than an import keeps
        {"large sheet", {"xl/worksheets/sheet1.xml", kZacatekListu, megabajt, kKonecListu, 200}, "list je příliš velký"},
        // shared strings of 1 GB
        {"strings", {"xl/sharedStrings.xml", "<sst>", QByteArray("<si><t>x</t></si>").repeated(1 << 16), "</sst>", 960},
         "po rozbalení je větší"},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.co);
        const QString soubor = d.filePath(QString::fromUtf8(p.co) + QStringLiteral(".xlsx"));
        const QByteArray bomba = ZipBomba({p.polozka});
        EXPECT_LT(bomba.size(), 8 << 20);
        WriteTestFile(soubor, bomba);
        OdmitnutoRychle(soubor, p.duvod);
    }
}

TEST(SpreadsheetReader, StreamedPartsKeepEveryKindOfCellText) {
    const tLocaleGuard jazyk{QLocale(QLocale::Czech, QLocale::Czechia)};
    const QByteArray retezce =
        "<sst><si><t>Lípa</t></si><si><r><t>Javor </t></r><r><rPr/><t>mléč</t></r><rPh><t>x</t></rPh></si>"
        "<si><t xml:space=\"preserve\"> a&amp;b </t></si></sst>";
    const QByteArray list =
        "<worksheet><sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c>"
        "<c r=\"D1\" t=\"s\"><v>7</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>2.5</v></c><c r=\"B3\" t=\"b\"><v>1</v></c><c r=\"C3\"><f>A3*2</f><v>5</v></c>"
        "<c r=\"D3\" t=\"inlineStr\"><is><r><t>Buk</t></r></is></c><c r=\"E3\" t=\"str\"><v>text</v></c>"
        "<c r=\"bad\"><v>9</v></c></row></sheetData></worksheet>";
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("bunky.xlsx"));
    WriteTestFile(soubor, VytvorZip({{QStringLiteral("xl/sharedStrings.xml"), retezce},
                                     {QStringLiteral("xl/worksheets/sheet1.xml"), list}}));
    tExcelImport x(soubor);
    x.Pripoj();
    EXPECT_EQ(x.PocetRadku(), 3);
    EXPECT_EQ(x.PocetSloupcu(), 5);
    EXPECT_EQ(x.Bunka(1, 1), QString::fromUtf8("Lípa"));
    EXPECT_EQ(x.Bunka(2, 1), QString::fromUtf8("Javor mléč"));  // the runs, not the phonetic text
    EXPECT_EQ(x.Bunka(3, 1), QStringLiteral(" a&b "));
    EXPECT_EQ(x.Bunka(4, 1), QString());  // an index past the strings
    EXPECT_EQ(x.Bunka(1, 3), QStringLiteral("2,5"));
    EXPECT_EQ(x.Bunka(2, 3), QStringLiteral("PRAVDA"));
    EXPECT_EQ(x.Bunka(3, 3), QStringLiteral("=A3*2"));
    EXPECT_EQ(x.Bunka(4, 3), QStringLiteral("Buk"));
    EXPECT_EQ(x.Bunka(5, 3), QStringLiteral("text"));
    // a sheet that is not XML to its end is refused
    WriteTestFile(soubor, VytvorZip({{QStringLiteral("xl/worksheets/sheet1.xml"), list.left(list.size() - 20)}}));
    EXPECT_THROW(x.Pripoj(), tQuvError);
    EXPECT_EQ(x.PocetRadku(), 0);
}

TEST(SpreadsheetReader, AnOldWorkbookIsReadOnlyWhenItsStructureLiesWithinTheFile) {
    QFile f(TestDataPath(QStringLiteral("geodata/inventory_sheet.xls")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xls = f.readAll();
    ASSERT_TRUE(JePlatnySlozenySoubor(xls));
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("strom.xls"));
    WriteTestFile(soubor, xls);
    tExcelImport x(soubor);
    x.Pripoj();
    EXPECT_EQ(x.PocetRadku(), 3);
    EXPECT_EQ(x.Bunka(1, 2), QStringLiteral("Tilia cordata"));
    // The directory's entries and the table's first sector, found in the fixture.
    const auto le32 = [&xls](int at) { return int32_t(uint8_t(xls[at]) | uint8_t(xls[at + 1]) << 8 |
                                                      uint8_t(xls[at + 2]) << 16 | uint32_t(uint8_t(xls[at + 3])) << 24); };
    const int adresar = (le32(48) + 1) * 512;
    int sesit = -1;
    for (int i = 0; i < 4 && sesit < 0; ++i)
        if (xls.mid(adresar + 128 * i, 16) == QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16)) sesit = adresar + 128 * i;
    ASSERT_GE(sesit, 0);
    struct tPripad {
        const char* co;
        int offset, velikost;
        uint32_t hodnota;
    } pripady[] = {
        {"sector shift 13", 30, 2, 13},
        {"mini sector shift 7", 32, 2, 7},
        {"byte order", 28, 2, 0xFEFF},
        {"table sectors beyond the file", 44, 4, 100000},
        {"table sector beyond the file", 76, 4, 5000},
        {"directory beyond the file", 48, 4, 5000},
        {"extension sectors beyond the file", 72, 4, 100000},
        {"mini table beyond the file", 60, 4, 5000},
        {"mini cut-off", 56, 4, 512},
        {"name longer than its field", sesit + 64, 2, 80},
        {"workbook size beyond the file", sesit + 120, 4, 1 << 24},
        {"workbook chain beyond the file", sesit + 116, 4, 5000},
        {"workbook stream gone", sesit, 2, 'X'},
        // the workbook's first record (mini sector 0: the root's first sector)
        {"first record past the stream", 2048 + 2, 2, 8000},
        {"first record not a beginning of file", 2048, 2, 0x0200},
        {"number format's text past its record", 2048 + 370 + 6, 2, 0xF8F7},
    };
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.co);
        QByteArray zly = xls;
        for (int i = 0; i < p.velikost; ++i) zly[p.offset + i] = char(p.hodnota >> (8 * i));
        EXPECT_FALSE(JePlatnySlozenySoubor(zly));
        WriteTestFile(soubor, zly);
        try {
            x.Pripoj();
            ADD_FAILURE() << "read";
        } catch (const tQuvError& e) {
            EXPECT_EQ(e.Message(),
                      QString::fromUtf8("Soubor \"%1\" nelze načíst jako sešit tabulkového procesoru.").arg(soubor));
        }
    }
    // cut short anywhere, it is refused as well
    for (const int delka : {0, 100, 511, 1024}) {
        SCOPED_TRACE(delka);
        EXPECT_FALSE(JePlatnySlozenySoubor(xls.left(delka)));
    }
}

TEST(SpreadsheetReader, AnOpenDocumentSheetReadsAsTheSameSheetSavedAsAWorkbook) {
    // A sheet with every kind of cell an inventory holds, saved as an
    // OpenDocument spreadsheet by the spreadsheet program itself.
    const tLocaleGuard jazyk{QLocale(QLocale::Czech, QLocale::Czechia)};
    QTemporaryDir d;
    const QString xlsx = d.filePath(QStringLiteral("stromy.xlsx"));
    {
        lxw_workbook* wb = workbook_new(QFile::encodeName(xlsx).constData());
        ASSERT_NE(wb, nullptr);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Stromy");
        lxw_format* datum = workbook_add_format(wb);
        format_set_num_format(datum, "d.m.yyyy");
        worksheet_write_string(ws, 0, 0, "Název taxonu", nullptr);
        worksheet_write_string(ws, 0, 1, "Tilia cordata ‘Greenspire’", nullptr);
        worksheet_write_string(ws, 0, 2, "suché větve\nv koruně", nullptr);
        worksheet_write_string(ws, 0, 3, "a   b", nullptr);
        worksheet_write_number(ws, 1, 0, 2.5, nullptr);
        worksheet_write_number(ws, 1, 1, 64, nullptr);
        worksheet_write_number(ws, 1, 2, -5, nullptr);
        worksheet_write_number(ws, 1, 3, 1e20, nullptr);
        lxw_datetime t{2024, 5, 1, 0, 0, 0};
        worksheet_write_datetime(ws, 2, 0, &t, datum);
        worksheet_write_formula(ws, 2, 1, "=A2/100", nullptr);
        worksheet_write_formula(ws, 2, 2, "=SUM(A2:B2)", nullptr);
        worksheet_write_formula(ws, 2, 3, "=ROUND(A2,1)", nullptr);
        worksheet_write_string(ws, 3, 1, "64;80", nullptr);
        worksheet_write_string(ws, 39, 25, "konec", nullptr);  // Z40, past empty rows and columns
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    QString chyba;
    const QString ods = SpreadsheetSavedAs(xlsx, QStringLiteral("ods"), d.path(), chyba);
    if (ods.isEmpty()) GTEST_SKIP() << chyba.toStdString();
    tExcelImport a(xlsx), b(ods);
    a.Pripoj();
    b.Pripoj();
    EXPECT_EQ(a.PocetRadku(), 40);
    EXPECT_EQ(a.PocetSloupcu(), 26);
    EXPECT_EQ(b.PocetRadku(), a.PocetRadku());
    EXPECT_EQ(b.PocetSloupcu(), a.PocetSloupcu());
    for (int r = 1; r <= a.PocetRadku(); ++r)
        for (int s = 1; s <= a.PocetSloupcu(); ++s)
            EXPECT_EQ(b.Bunka(s, r), a.Bunka(s, r)) << tExcelImport::GetCellName(s, r).toStdString();
    EXPECT_EQ(b.Bunka(3, 1), QString::fromUtf8("suché větve\nv koruně"));
    EXPECT_EQ(b.Bunka(1, 2), QStringLiteral("2,5"));
    EXPECT_EQ(b.Bunka(3, 3), QStringLiteral("=SUM(A2:B2)"));
    EXPECT_EQ(b.Bunka(4, 3), QStringLiteral("=ROUND(A2,1)"));
    EXPECT_EQ(b.RadekSBunkouOd(5), 40);
}

TEST(SpreadsheetReader, AnOpenDocumentSheetKeepsItsRepeatsWithinWhatASheetHolds) {
    const tLocaleGuard jazyk{QLocale(QLocale::Czech, QLocale::Czechia)};
    const QByteArray zacatek =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"A\">";
    const QByteArray konec =
        "</table:table><table:table table:name=\"B\"><table:table-row><table:table-cell "
        "office:value-type=\"string\"><text:p>druhý list</text:p></table:table-cell>"
        "</table:table-row></table:table></office:spreadsheet></office:body>"
        "</office:document-content>";
    const QByteArray mimetype = "application/vnd.oasis.opendocument.spreadsheet";
    struct tPripad {
        const char* co;
        QByteArray stred;
        int64_t opakovani, deklarovano;
        int radku, sloupcu;
        std::vector<std::tuple<int, int, const char*>> bunky;  // column, row, text
        const char* duvod;                                     // a refusal's reason
    } pripady[] = {
        {"repeated rows and cells",
         "<table:table-column table:number-columns-repeated=\"3\"/><table:table-header-rows><table:table-row>"
         "<table:table-cell office:value-type=\"string\"><text:p>Kód</text:p><office:annotation><text:p>pozn."
         "</text:p></office:annotation></table:table-cell></table:table-row></table:table-header-rows>"
         "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell table:number-columns-repeated=\"2\"/>"
         "<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"float\" office:value=\"1.5\">"
         "<text:p>1,50 m</text:p></table:table-cell><table:covered-table-cell/><table:table-cell "
         "office:value-type=\"string\"><text:p>a<text:s text:c=\"2\"/><text:span>b</text:span><text:tab/>c</text:p>"
         "<text:p>d</text:p></table:table-cell></table:table-row>"
         "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
         "table:number-columns-repeated=\"1024\"/></table:table-row>"
         "<table:table-row><table:table-cell office:value-type=\"boolean\" office:boolean-value=\"false\">"
         "<text:p>NEPRAVDA</text:p></table:table-cell><table:table-cell office:value-type=\"time\" "
         "office:time-value=\"PT18H00M00S\"/><table:table-cell office:value-type=\"float\" office:value=\"x\">"
         "<text:p>#HODNOTA!</text:p></table:table-cell></table:table-row>"
         "<table:table-row table:number-rows-repeated=\"1000\"><table:table-cell office:value-type=\"float\" "
         "office:value=\"7\"/></table:table-row>",
         1,
         -1,
         1048576,
         6,
         {{1, 1, "Kód"},
          {3, 2, "1,5"},
          {4, 4, "1,5"},
          {6, 3, "a  b\tc\nd"},
          {5, 2, ""},
          {1, 1048575, "NEPRAVDA"},
          {2, 1048575, "0,75"},
          {3, 1048575, "#HODNOTA!"},
          {1, 1048576, "7"}},
         nullptr},
        // a valued cell repeated over a whole sheet
        {"every cell of a sheet",
         "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
         "table:number-columns-repeated=\"16384\" office:value-type=\"float\" office:value=\"1\"/></table:table-row>",
         1,
         -1,
         0,
         0,
         {},
         "list je příliš velký"},
        // a run of spaces longer than any cell
        {"spaces",
         "<table:table-row><table:table-cell><text:p><text:s text:c=\"999999999999\"/></text:p>"
         "</table:table-cell></table:table-row>",
         1,
         -1,
         0,
         0,
         {},
         "list je příliš velký"},
        // about 960 MB of rows in a few megabytes, declared as such
        {"declared", MegabajtRadku(), 960, -1, 0, 0, {}, "po rozbalení je větší"},
        // the same behind a declared size of one kilobyte
        {"hidden", MegabajtRadku(), 960, 1024, 0, 0, {}, ""},
    };
    QTemporaryDir d;
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.co);
        const QString soubor = d.filePath(QString::fromUtf8(p.co) + QStringLiteral(".ods"));
        WriteTestFile(soubor, ZipBomba({{"mimetype", mimetype, {}, {}},
                                        {"content.xml", zacatek, p.stred, konec, p.opakovani, p.deklarovano}}));
        if (p.duvod) {
            OdmitnutoRychle(soubor, p.duvod);
            continue;
        }
        tExcelImport x(soubor);
        x.Pripoj();
        EXPECT_EQ(x.PocetRadku(), p.radku);
        EXPECT_EQ(x.PocetSloupcu(), p.sloupcu);
        for (const auto& [s, r, text] : p.bunky)
            EXPECT_EQ(x.Bunka(s, r), QString::fromUtf8(text)) << tExcelImport::GetCellName(s, r).toStdString();
        EXPECT_EQ(x.RadekSBunkouOd(5), 1048575);
    }
}
