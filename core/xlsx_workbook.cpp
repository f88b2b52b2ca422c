/*
 * Turns a sheet held in memory into a workbook by means of libxlsxwriter. UlozXlsx sets the
 * columns first, then writes the cells and the print and view settings; closing the workbook
 * produces a file in a temporary folder, whose bytes are then saved under the user's name. Columns
 * and cells draw their formats from one tFormaty, so equal looks share a format. A failure on
 * closing is turned into a Czech message from the library's code and the errno left behind.
 */
#include "core/xlsx_workbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <tuple>
#include <xlsxwriter.h>

#include "core/atomic_save.h"
#include "platform/error_causes.h"
#include "platform/errors.h"

namespace {

// Translates a border weight into the library's line style; 2 and any unlisted value give the thin
// line.
uint8_t Okraj(int aTloustka) {
    switch (aTloustka) {
        case 1: return LXW_BORDER_HAIR;
        case 3: return LXW_BORDER_THICK;
        case -4138: return LXW_BORDER_MEDIUM;
        default: return LXW_BORDER_THIN;
    }
}

uint8_t Zarovnani(int aExcel) {
    switch (aExcel) {
        case -4131: return LXW_ALIGN_LEFT;
        case -4108: return LXW_ALIGN_CENTER;
        case -4152: return LXW_ALIGN_RIGHT;
        default: return LXW_ALIGN_NONE;
    }
}

/// The workbook's formats, one per distinct look (the library keeps them).
class tFormaty {
public:
    explicit tFormaty(lxw_workbook* aKniha) : fKniha(aKniha) {}
    lxw_format* Dej(const tXlsxBunka& b, bool aText, int aZarovnani) {
        // The key holds everything that shapes the format. Fill colours are unsigned, so -1 keeps
        // a cell without fill apart from one filled with 0.
        const auto klic = std::make_tuple(b.MaVypln ? int64_t(b.Vypln) : -1, b.Tucne, b.Okraje, b.BarvaOkraje,
                                          b.TloustkaOkraje, aText, aZarovnani);
        auto it = fFormaty.find(klic);
        if (it != fFormaty.end()) return it->second;
        lxw_format* f = workbook_add_format(fKniha);
        if (b.MaVypln) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, b.Vypln);
        }
        if (b.Tucne) format_set_bold(f);
        const uint8_t s = Okraj(b.TloustkaOkraje);
        // The comma joins style and colour under the one condition. Okraje = 5, for example, sets
        // the left (1) and top (4) edges.
        if (b.Okraje & 1) format_set_left(f, s), format_set_left_color(f, b.BarvaOkraje);
        if (b.Okraje & 2) format_set_right(f, s), format_set_right_color(f, b.BarvaOkraje);
        if (b.Okraje & 4) format_set_top(f, s), format_set_top_color(f, b.BarvaOkraje);
        if (b.Okraje & 8) format_set_bottom(f, s), format_set_bottom_color(f, b.BarvaOkraje);
        // The format code "@" marks a cell as text in spreadsheet programs.
        if (aText) format_set_num_format(f, "@");
        // LXW_ALIGN_NONE is 0, so general alignment sets nothing.
        if (const uint8_t z = Zarovnani(aZarovnani)) format_set_align(f, z);
        fFormaty.emplace(klic, f);
        return f;
    }

private:
    // Not owned. The formats in the map belong to this workbook and are gone once it is closed.
    lxw_workbook* fKniha;
    std::map<std::tuple<int64_t, bool, uint8_t, uint32_t, int, bool, int>, lxw_format*> fFormaty;
};

/// Why the library could not write the workbook: its own codes are English
/// words, so the cause is the error number of the failed file call where it
/// left one, else the kind of the failure.
QString PricinaSelhani(lxw_error aChyba, int aErrno) {
    // Lack of memory is named by the library's own code, so it is settled before errno is looked
    // at.
    if (aChyba == LXW_ERROR_MEMORY_MALLOC_FAILED) return PricinaSystemoveChyby(ENOMEM);
    if (aErrno != 0) return PricinaSystemoveChyby(aErrno);
    switch (aChyba) {
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE: return QStringLiteral("dočasný soubor nelze vytvořit");
        case LXW_ERROR_READING_TMPFILE: return QStringLiteral("dočasný soubor nelze přečíst");
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE: return QStringLiteral("zápis se nezdařil");
        default: return QStringLiteral("chyba knihovny tabulek č. %1").arg(int(aChyba));
    }
}

[[noreturn]] void Selhani(const QString& aSoubor, lxw_error aChyba, int aErrno) {
    RaiseError(
        QStringLiteral("Tabulku nelze uložit do souboru \"%1\" (%2).").arg(aSoubor, PricinaSelhani(aChyba, aErrno)));
}

}  // namespace

void UlozXlsx(const tXlsxList& aList, const QString& aSoubor) {
    // The library writes a file of its own; the user's file is then replaced
    // in one step, so a failure never leaves a partial workbook behind.
    QTemporaryDir slozka;
    if (!slozka.isValid()) RaiseError(QStringLiteral("Nelze vytvořit dočasnou složku pro tabulku."));
    // The library takes a narrow path, hence the encoding for the file system. The temporary
    // folder is removed with its contents when slozka goes out of scope, also after an exception.
    const QByteArray cesta = QFile::encodeName(slozka.filePath(QStringLiteral("tabulka.xlsx")));
    lxw_workbook_options volby = {};
    volby.tmpdir = nullptr;
    lxw_workbook* kniha = workbook_new_opt(cesta.constData(), &volby);
    if (!kniha) RaiseError(QStringLiteral("Tabulku nelze vytvořit."));
    lxw_worksheet* list = workbook_add_worksheet(kniha, nullptr);
    tFormaty formaty(kniha);
    auto text = [&](int sloupec) {
        auto it = aList.TextoveSloupce.find(sloupec);
        return it != aList.TextoveSloupce.end() && it->second;
    };
    auto zarovnani = [&](int sloupec) {
        auto it = aList.ZarovnaniSloupcu.find(sloupec);
        return it == aList.ZarovnaniSloupcu.end() ? 1 : it->second;
    };
    // The last column named in any of the three maps. With a width for column 2 and an alignment
    // for column 5, columns 1 to 5 are all set, those without a width at the library's default.
    int posledni = 0;
    for (const auto& [s, t] : aList.TextoveSloupce) posledni = std::max(posledni, s);
    for (const auto& [s, w] : aList.SirkySloupcu) posledni = std::max(posledni, s);
    for (const auto& [s, z] : aList.ZarovnaniSloupcu) posledni = std::max(posledni, s);
    for (int s = 1; s <= posledni; ++s) {
        auto w = aList.SirkySloupcu.find(s);
        const double sirka = w == aList.SirkySloupcu.end() ? LXW_DEF_COL_WIDTH : w->second;
        // The empty cell stands for no fill, no bold and no borders, so only the column's text
        // mark and alignment shape this format.
        worksheet_set_column(list, lxw_col_t(s - 1), lxw_col_t(s - 1), sirka, formaty.Dej({}, text(s), zarovnani(s)));
    }
    for (const auto& [poloha, b] : aList.Bunky) {
        // Positions count from 1 here and from 0 in the library: (1, 1) becomes (0, 0), the cell
        // A1.
        const auto r = lxw_row_t(poloha.first - 1);
        const auto c = lxw_col_t(poloha.second - 1);
        // A cell's own format replaces that of its column, so the column's text mark and alignment
        // are put into it again.
        lxw_format* f = formaty.Dej(b, text(poloha.second), zarovnani(poloha.second));
        const QVariant& v = b.Hodnota;
        if (v.isNull() || !v.isValid()) {
            // An empty cell is still written, so that its fill and borders show.
            worksheet_write_blank(list, r, c, f);
        } else if (v.typeId() == QMetaType::QString) {
            const QByteArray u = v.toString().toUtf8();
            // A lone "=" is not a formula and is written as text, as is a text starting with "="
            // whose Vzorec is not set.
            if (b.Vzorec && u.startsWith('=') && u.size() > 1)
                worksheet_write_formula_num(list, r, c, u.constData(), f, b.Vysledek);
            else
                worksheet_write_string(list, r, c, u.constData(), f);
        } else {
            worksheet_write_number(list, r, c, v.toDouble(), f);
        }
    }
    if (aList.TiskoutPrvniRadek) worksheet_repeat_rows(list, 0, 0);
    if (aList.ZamrazitPodPrvnimRadkem) worksheet_freeze_panes(list, 1, 0);
    // Cleared so that an error number left by some earlier call is not reported as the cause.
    errno = 0;
    // Closing writes the file and frees the workbook, so kniha, list and the formats must not be
    // used from here on.
    const lxw_error chyba = workbook_close(kniha);
    if (chyba != LXW_NO_ERROR) Selhani(aSoubor, chyba, errno);
    QFile hotovy(QFile::decodeName(cesta));
    if (!hotovy.open(QIODevice::ReadOnly)) RaiseError(QStringLiteral("Tabulku nelze přečíst z dočasné složky."));
    SaveFileAtomically(aSoubor, hotovy.readAll(), tZaloha::Bez);
}
