// Build-time generator of the delivered sprinkler catalogue: reads the
// authored table resources/irrigation/sprinklers.tsv and writes
// "Zavlahy1.dat" with one entry per row, in the table's order.
//
//   irrigation_catalogue_generator <sprinklers.tsv> <output file>
//
// Empty cells and "-" are "not given" (-1). The output is the same byte for
// byte for the same table.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "core/file_version.h"
#include "core/stream.h"
#include "irrigation/sprinkler_catalogue.h"

namespace {

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

double Cislo(const QString& cell, const QString& where) {
    const QString t = cell.trimmed();
    if (t.isEmpty() || t == QStringLiteral("-")) return -1;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v < 0) Fail(where + QStringLiteral(": not a number: ") + t);
    return v;
}

tZavlahyDbPostrikovac Radek(const QStringList& h, const QStringList& c, const QString& where) {
    if (c.size() != h.size()) Fail(where + QStringLiteral(": wrong number of cells"));
    auto bunka = [&](const char* name) {
        const qsizetype i = h.indexOf(QLatin1String(name));
        if (i < 0) Fail(QStringLiteral("column missing: ") + QLatin1String(name));
        return c[i];
    };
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
    if (p.fVyrobce.isEmpty() || p.fModel.isEmpty()) Fail(where + QStringLiteral(": maker and model are required"));
    p.fPrumerPotrubi = cislo("prumer_potrubi");
    const QString zavit = bunka("zavit");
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
    try {
        QFile f(QString::fromLocal8Bit(argv[1]));
        if (!f.open(QIODevice::ReadOnly)) Fail(f.fileName() + QStringLiteral(": ") + f.errorString());
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        QStringList header;
        tZavlahyDbPostrikovace db;
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            if (line.trimmed().isEmpty()) continue;
            const QStringList cells = line.split(QLatin1Char('\t'));
            if (header.isEmpty()) {
                header = cells;
                continue;
            }
            db.Pridej(std::make_unique<tZavlahyDbPostrikovac>(
                Radek(header, cells, f.fileName() + QStringLiteral(":") + QString::number(i + 1))));
        }
        tMemoryStream s;
        WriteFileHeader(s, tZavlahyDbPostrikovace::kSignatura);
        db.Put(s);
        QSaveFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(s.Data()) != s.Data().size() || !out.commit())
            Fail(out.fileName() + QStringLiteral(": ") + out.errorString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
