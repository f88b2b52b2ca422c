#pragma once
// A surveyed tree inventory as a spreadsheet made in the test: a header row
// the import recognises, then one row per tree, written with libxlsxwriter
// (numbers as numbers, texts as texts), and a small plant bank of the five
// species the rows name.
#include <xlsxwriter.h>

#include <QDate>
#include <QFile>
#include <QString>
#include <QVariant>
#include <vector>

#include "support/plant_bank_fixture.h"

/// One sheet row: a value per column; an invalid QVariant leaves the cell
/// empty, a QDate is a date cell (its day count, shown as a date), a text
/// beginning with "=" a formula (without a computed value).
using tInventarniRadekListu = std::vector<QVariant>;

inline const std::vector<const char*>& InventarniHlavicky() {
    static const std::vector<const char*> h = {
        "Poř. číslo", "Název taxonu", "Obvod kmene [cm]", "Výška [m]", "Průměr koruny [m]", "Věk",
        "Sadovnická hodnota", "Zdravotní stav", "Kolmice X [m]", "Staničení Y [m]", "Počet", "Poznámka"};
    return h;
}

inline const char* const kInventarniDruhy[5] = {"Acer platanoides", "Tilia cordata", "Quercus robur",
                                               "Fagus sylvatica", "Betula pendula"};

/// The five species as a bank file in the folder; returns its path.
inline QString ZapisInventarniBanku(const QString& aSlozka) {
    std::vector<tDrevina> d;
    for (int i = 0; i < 5; ++i) d.push_back(TestPlant(uint16_t(101 + i), 1, kInventarniDruhy[i]));
    const QString cesta = aSlozka + QStringLiteral("/Dreviny.dat");
    WriteTestFile(cesta, TestBankBytes(d));
    return cesta;
}

/// Tree i of the 30 of the standard sheet: code S(i+1), a species in turn,
/// the sizes of its row, placed on a 10 m grid.
inline tInventarniRadekListu InventarniStrom(int i) {
    const char* const sad[] = {"5", "4,5", "4", "3", "2"};
    return {QStringLiteral("S%1").arg(i + 1),
            QString::fromUtf8(kInventarniDruhy[i % 5]),
            i % 3 == 0 ? QVariant(QStringLiteral("64;80")) : QVariant(60 + i),
            i % 4 == 0 ? QVariant(QStringLiteral("10 - 20")) : QVariant(8 + i % 7),
            QVariant(4.5 + (i % 3)),
            QVariant(30 + i),
            QString::fromUtf8(sad[i % 5]),
            QString::fromUtf8(i % 2 ? "dobrý" : "suché větve v koruně"),
            QVariant(10.0 * (i % 6)),
            QVariant(10.0 * (i / 6)),
            QVariant(),
            QStringLiteral("strom %1").arg(i + 1)};
}

/// Writes the header and the rows as the first sheet of an .xlsx workbook.
inline bool ZapisInventarniList(const QString& aSoubor, const std::vector<tInventarniRadekListu>& aRadky) {
    lxw_workbook* wb = workbook_new(QFile::encodeName(aSoubor).constData());
    if (!wb) return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Inventarizace");
    lxw_format* datum = workbook_add_format(wb);
    format_set_num_format(datum, "d.m.yyyy");
    const auto& h = InventarniHlavicky();
    for (size_t s = 0; s < h.size(); ++s) worksheet_write_string(ws, 0, lxw_col_t(s), h[s], nullptr);
    for (size_t r = 0; r < aRadky.size(); ++r)
        for (size_t s = 0; s < aRadky[r].size(); ++s) {
            const QVariant& v = aRadky[r][s];
            if (!v.isValid()) continue;
            if (v.typeId() == QMetaType::QDate) {
                const QDate d = v.toDate();
                lxw_datetime t{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(ws, lxw_row_t(r + 1), lxw_col_t(s), &t, datum);
            } else if (v.typeId() == QMetaType::QString && v.toString().startsWith(QLatin1Char('=')))
                worksheet_write_formula(ws, lxw_row_t(r + 1), lxw_col_t(s), v.toString().toUtf8().constData(), nullptr);
            else if (v.typeId() == QMetaType::QString)
                worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(s), v.toString().toUtf8().constData(), nullptr);
            else
                worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(s), v.toDouble(), nullptr);
        }
    return workbook_close(wb) == LXW_NO_ERROR;
}

/// The 30 trees of the standard sheet.
inline std::vector<tInventarniRadekListu> TricetStromu() {
    std::vector<tInventarniRadekListu> r;
    for (int i = 0; i < 30; ++i) r.push_back(InventarniStrom(i));
    return r;
}
