// Build-time generator of the delivered sprinkler catalogue: reads the
// authored table resources/irrigation/sprinklers.tsv and writes
// "Zavlahy1.dat" with one entry per row, in the table's order.
//
//   irrigation_catalogue_generator <sprinklers.tsv> <output file>
//
// Empty cells and "-" are "not given" (-1); lines starting with "#" are notes. The output is the same byte for
// byte for the same table.
#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "core/file_version.h"
#include "core/stream.h"
#include "irrigation/sprinkler_catalogue.h"
#include "tools/common/authored_table.h"

namespace {

using authored_table::Fail;

// The cell is trimmed first, so one holding only blanks counts as not given, just like "-". Other
// text goes to NezaporneCislo, with where naming the place for its message. A written 0 is passed
// on as a number and is not turned into -1.
double Cislo(const QString& cell, const QString& where) {
    const QString t = cell.trimmed();
    if (t.isEmpty() || t == QStringLiteral("-")) return -1;
    return authored_table::NezaporneCislo(t, where);
}

// Turns one table row into a catalogue entry. Cells are asked for by column name, and the cislo
// helper adds that name to the row's place, so a bad number can be traced to its cell.
tZavlahyDbPostrikovac Radek(const authored_table::tTabulka& t, const authored_table::tRadek& r) {
    const QString where = t.Kde(r);
    auto bunka = [&](const char* name) { return t.Bunka(r, name); };
    auto cislo = [&](const char* name) { return Cislo(bunka(name), where + QLatin1Char(' ') + QLatin1String(name)); };
    tZavlahyDbPostrikovac p;
    const QString typ = bunka("typ");
    if (typ == QStringLiteral("kruh"))
        p.fTyp = tpPostrikovacKruh;
    else if (typ == QStringLiteral("obdelnik"))
        p.fTyp = tpPostrikovacObdelnik;
    else
        Fail(where + QStringLiteral(": unknown spray pattern ") + typ);
    p.fVyrobce = bunka("vyrobce").trimmed();
    p.fModel = bunka("model").trimmed();
    p.fPopis = bunka("popis").trimmed();
    // Both were trimmed above, so a cell of blanks counts as missing too.
    if (p.fVyrobce.isEmpty() || p.fModel.isEmpty()) Fail(where + QStringLiteral(": maker and model are required"));
    p.fPrumerPotrubi = cislo("prumer_potrubi");
    const QString zavit = bunka("zavit");
    // A thread that is not known has to be written as nezadano: an empty cell ends in Fail below,
    // unlike an empty number cell, which becomes -1.
    if (zavit == QStringLiteral("vnitrni"))
        p.fZavit = tzZavitVnitrni;
    else if (zavit == QStringLiteral("vnejsi"))
        p.fZavit = tzZavitVnejsi;
    else if (zavit == QStringLiteral("nezadano"))
        p.fZavit = tzZavitNezadany;
    else
        Fail(where + QStringLiteral(": unknown thread ") + zavit);
    p.fTlakOd = cislo("tlak_od"), p.fTlakDo = cislo("tlak_do");
    p.fPrutokOd = cislo("prutok_od"), p.fPrutokDo = cislo("prutok_do");
    p.fVysuvOd = cislo("vysuv_od"), p.fVysuvDo = cislo("vysuv_do");
    p.fPolomerOd = cislo("polomer_od"), p.fPolomerDo = cislo("polomer_do");
    p.SetUhelOd(cislo("uhel_od"));
    p.SetUhelDo(cislo("uhel_do"));
    p.fSirka = cislo("sirka"), p.fDelka = cislo("delka");
    p.fCena = cislo("cena");
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sprinklers.tsv> <Zavlahy1.dat>\n", argv[0]);
        return 2;
    }
    return authored_table::Spust("irrigation_catalogue_generator", [&] {
        const authored_table::tTabulka t = authored_table::Cti(QString::fromLocal8Bit(argv[1]));
        tZavlahyDbPostrikovace db;
        for (const authored_table::tRadek& r : t.Radky) db.Pridej(std::make_unique<tZavlahyDbPostrikovac>(Radek(t, r)));
        tMemoryStream s;
        // The signature header has to stand before the entries. Header and entries are gathered in
        // memory, and Zapis is called once, after the last row has been converted.
        WriteFileHeader(s, tZavlahyDbPostrikovace::kSignatura);
        db.Put(s);
        authored_table::Zapis(QString::fromLocal8Bit(argv[2]), s.Data());
    });
}
