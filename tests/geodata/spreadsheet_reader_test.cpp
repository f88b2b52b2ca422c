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
#include <zlib.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "geodata/compound_file_check.h"
#include "geodata/spreadsheet_reader.h"
#include "platform/errors.h"
#include "platform/zip_archive.h"
#include "support/byte_builder.h"
#include "support/child_process_measure.h"
#include "support/locale_guard.h"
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
        const tMereniVDetskemProcesu v = CtiVDetskemProcesu(soubor);
        EXPECT_TRUE(v.Text.startsWith(
            QString::fromUtf8("Soubor \"%1\" nelze načíst jako sešit tabulkového procesoru").arg(soubor)))
            << v.Text.toStdString();
        EXPECT_TRUE(v.Text.contains(QString::fromUtf8(p.duvod))) << v.Text.toStdString();
        EXPECT_LT(v.Milisekund, 1000);
        EXPECT_LT(v.PametMB, 64) << v.PametMB;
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
