// Build-time generator of the delivered sample price lists and
// specifications: reads the authored tables in resources/pricelists/ and the
// plant table resources/plantdb/plants.tsv (a plant's databank index is its
// row there) and writes "Specifikace.dat" and "Ceniky.dat".
//
//   price_list_generator <resources/pricelists> <plants.tsv> <data folder>
//
// The output is the same byte for byte for the same tables.
#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "pricelists/price_lists.h"

namespace {

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

struct tTabulka {
    QStringList Hlavicka;
    QList<QStringList> Radky;
    QString Jmeno;
    QString Bunka(const QStringList& r, const char* sloupec) const {
        const qsizetype i = Hlavicka.indexOf(QLatin1String(sloupec));
        if (i < 0 || i >= r.size()) Fail(Jmeno + QStringLiteral(": column missing: ") + QLatin1String(sloupec));
        return r[i].trimmed();
    }
};

tTabulka Cti(const QString& soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) Fail(soubor + QStringLiteral(": ") + f.errorString());
    tTabulka t;
    t.Jmeno = soubor;
    for (QString line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (t.Hlavicka.isEmpty())
            t.Hlavicka = cells;
        else
            t.Radky << cells;
    }
    return t;
}

double Cislo(const QString& t, const QString& kde) {
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v < 0) Fail(kde + QStringLiteral(": not a number: ") + t);
    return v;
}

void Zapis(const QString& soubor, const QByteArray& b) {
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
        Fail(soubor + QStringLiteral(": ") + f.errorString());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <resources/pricelists> <plants.tsv> <data folder>\n", argv[0]);
        return 2;
    }
    try {
        const QString zdroj = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
        const QString cil = QString::fromLocal8Bit(argv[3]) + QLatin1Char('/');

        // a plant's databank index is its row in the plant table
        const tTabulka rostliny = Cti(QString::fromLocal8Bit(argv[2]));
        QHash<QString, int> indexy;
        for (int i = 0; i < rostliny.Radky.size(); ++i) indexy.insert(rostliny.Bunka(rostliny.Radky[i], "botanical"), i);

        tSpecifikaceList spec;
        const tTabulka ts = Cti(zdroj + QStringLiteral("specifications.tsv"));
        for (const QStringList& r : ts.Radky) {
            tSpecifikaceObj o;
            o.Zkratka = ts.Bunka(r, "zkratka");
            o.Nazev = ts.Bunka(r, "nazev");
            o.Ztratne = int16_t(std::lround(Cislo(ts.Bunka(r, "ztratne_pct"), o.Zkratka) * 100));
            if (o.Zkratka.isEmpty() || o.Nazev.isEmpty() || o.Zkratka.size() > 8) Fail(ts.Jmeno + QStringLiteral(": bad specification"));
            spec.Pridej(o);
        }
        auto cisloSpecifikace = [&](const QString& z) {
            for (int i = 0; i < spec.Count(); ++i)
                if (spec.Dej(i).Zkratka == z) return int16_t(i);
            Fail(QStringLiteral("unknown specification ") + z);
        };

        tCeniky ceniky;
        const tTabulka tc = Cti(zdroj + QStringLiteral("price_lists.tsv"));
        for (const QStringList& r : tc.Radky) {
            auto c = std::make_unique<tCenik>();
            c->Zkratka = tc.Bunka(r, "zkratka");
            c->Jmeno = tc.Bunka(r, "jmeno");
            c->PorizNaklady = int16_t(std::lround(Cislo(tc.Bunka(r, "poriz_naklady_pct"), c->Zkratka) * 100));
            c->MinOdber = std::llround(Cislo(tc.Bunka(r, "min_odber"), c->Zkratka) * 10000);
            ceniky.Pridej(std::move(c));
        }
        const tTabulka tp = Cti(zdroj + QStringLiteral("price_list_items.tsv"));
        struct tRadek {
            int Cenik;
            QString Nazev;
            tPolozkaCeniku P;
        };
        std::vector<tRadek> radky;
        for (int i = 0; i < tp.Radky.size(); ++i) {
            const QStringList& r = tp.Radky[i];
            const QString kde = tp.Jmeno + QStringLiteral(":") + QString::number(i + 2);
            int cenik = -1;
            for (int k = 0; k < ceniky.Count(); ++k)
                if (ceniky.Dej(k)->Zkratka == tp.Bunka(r, "cenik")) cenik = k;
            if (cenik < 0) Fail(kde + QStringLiteral(": unknown price list"));
            const QString nazev = tp.Bunka(r, "botanical");
            if (!indexy.contains(nazev)) Fail(kde + QStringLiteral(": plant not in the databank: ") + nazev);
            tPolozkaCeniku p;
            p.Rost = int16_t(indexy.value(nazev));
            p.Spec = cisloSpecifikace(tp.Bunka(r, "spec"));
            p.vOd = int16_t(Cislo(tp.Bunka(r, "od"), kde));
            p.vDo = int16_t(Cislo(tp.Bunka(r, "do"), kde));
            if (p.vOd > p.vDo) Fail(kde + QStringLiteral(": range from above range to"));
            p.Cena = int32_t(std::llround(Cislo(tp.Bunka(r, "cena"), kde) * 100));
            p.Hmotnost = int16_t(std::lround(Cislo(tp.Bunka(r, "hmotnost_kg"), kde) * 10));
            p.PocetKulu = uint8_t(Cislo(tp.Bunka(r, "kuly"), kde));
            p.DelkaKulu = uint8_t(Cislo(tp.Bunka(r, "delka_kulu"), kde));
            if (p.PocetKulu > 5 || p.DelkaKulu > 7 || (p.PocetKulu == 0) != (p.DelkaKulu == 0))
                Fail(kde + QStringLiteral(": stakes 0 to 5 with a length 1 to 7, or none"));
            p.Jama = int16_t(std::lround(Cislo(tp.Bunka(r, "jama_m3"), kde) * 1000));
            if (ceniky.Dej(cenik)->Najdi(p.Rost, p.Spec, p.vOd, p.vDo) >= 0) Fail(kde + QStringLiteral(": item twice"));
            radky.push_back({cenik, nazev, p});
        }
        // each price list in the Latin-name order of its plants, smaller sizes first
        QCollator c(QLocale(QLocale::Czech));
        std::stable_sort(radky.begin(), radky.end(), [&](const tRadek& a, const tRadek& b) {
            if (const int n = c.compare(a.Nazev, b.Nazev)) return n < 0;
            if (a.P.vOd != b.P.vOd) return a.P.vOd < b.P.vOd;
            if (a.P.vDo != b.P.vDo) return a.P.vDo < b.P.vDo;
            return spec.Dej(a.P.Spec).Zkratka < spec.Dej(b.P.Spec).Zkratka;
        });
        for (const tRadek& r : radky) ceniky.Dej(r.Cenik)->Pridej(r.P);

        Zapis(cil + QString::fromLatin1(tSpecifikaceList::kSoubor), spec.Bajty());
        Zapis(cil + QString::fromLatin1(tCeniky::kSoubor), ceniky.Bajty());
        std::printf("price_list_generator: %d specifications, %d price lists, %d items\n", spec.Count(), ceniky.Count(),
                    int(radky.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "price_list_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
