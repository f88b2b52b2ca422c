// Build-time generator of the delivered sample price lists and
// delivery forms: reads the authored tables in resources/pricelists/ and the
// plant table resources/plantdb/plants.tsv (a plant's databank index is its
// row there) and writes "Specifikace.dat" and "Ceniky.dat".
//
//   price_list_generator <resources/pricelists> <plants.tsv> <data folder>
//
// The output is the same byte for byte for the same tables.
#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "pricelists/price_lists.h"
#include "tools/common/authored_table.h"

namespace {

using authored_table::Fail;
using authored_table::tTabulka;

/// The trimmed cell of the row's column.
QString Bunka(const tTabulka& t, const authored_table::tRadek& r, const char* sloupec) {
    return t.Bunka(r, sloupec).trimmed();
}

double Cislo(const QString& t, const QString& kde) { return authored_table::NezaporneCislo(t, kde); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <resources/pricelists> <plants.tsv> <data folder>\n", argv[0]);
        return 2;
    }
    return authored_table::Spust("price_list_generator", [&] {
        const QString zdroj = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
        const QString cil = QString::fromLocal8Bit(argv[3]) + QLatin1Char('/');

        // a plant's databank index is its row in the plant table
        const tTabulka rostliny = authored_table::Cti(QString::fromLocal8Bit(argv[2]), false);
        // Every row counts, since the row number is the index the items will store. insert()
        // replaces, so a name that occurs twice ends up with the later row.
        QHash<QString, int> indexy;
        for (int i = 0; i < rostliny.Radky.size(); ++i) indexy.insert(Bunka(rostliny, rostliny.Radky[i], "botanical"), i);

        tSpecifikaceList spec;
        const tTabulka ts = authored_table::Cti(zdroj + QStringLiteral("delivery_forms.tsv"));
        for (const authored_table::tRadek& r : ts.Radky) {
            tSpecifikaceObj o;
            o.Zkratka = Bunka(ts, r, "zkratka");
            o.Nazev = Bunka(ts, r, "nazev");
            // Percent are kept as whole hundredths, 2.5 becoming 250. Rounding matters: 1.15 * 100
            // is slightly below 115 in binary and a plain cast would give 114.
            o.Ztratne = int16_t(std::lround(Cislo(Bunka(ts, r, "ztratne_pct"), o.Zkratka) * 100));
            if (o.Zkratka.isEmpty() || o.Nazev.isEmpty() || o.Zkratka.size() > 8) Fail(ts.Jmeno + QStringLiteral(": bad delivery form"));
            spec.Pridej(o);
        }
        // Turns a short name into the position of the form in spec, which is what an item stores.
        // The forms must therefore all be added, in their final order, before the first item is
        // read.
        auto cisloSpecifikace = [&](const QString& z) {
            for (int i = 0; i < spec.Count(); ++i)
                if (spec.Dej(i).Zkratka == z) return int16_t(i);
            Fail(QStringLiteral("unknown delivery form ") + z);
        };

        tCeniky ceniky;
        const tTabulka tc = authored_table::Cti(zdroj + QStringLiteral("price_lists.tsv"));
        for (const authored_table::tRadek& r : tc.Radky) {
            auto c = std::make_unique<tCenik>();
            c->Zkratka = Bunka(tc, r, "zkratka");
            c->Jmeno = Bunka(tc, r, "jmeno");
            c->PorizNaklady = int16_t(std::lround(Cislo(Bunka(tc, r, "poriz_naklady_pct"), c->Zkratka) * 100));
            // Kept in ten-thousandths, unlike the percentage above: 150.5 becomes 1505000.
            c->MinOdber = std::llround(Cislo(Bunka(tc, r, "min_odber"), c->Zkratka) * 10000);
            ceniky.Pridej(std::move(c));
        }
        const tTabulka tp = authored_table::Cti(zdroj + QStringLiteral("price_list_items.tsv"));
        // An item waiting to be sorted. The price list and the plant name stand beside it because
        // P itself holds just the plant's number, which says nothing about alphabetical order.
        struct tRadek {
            int Cenik;
            QString Nazev;
            tPolozkaCeniku P;
        };
        std::vector<tRadek> radky;
        for (const authored_table::tRadek& r : tp.Radky) {
            const QString kde = tp.Kde(r);
            int cenik = -1;
            // The loop runs to the end, so of two lists with the same short name the later one
            // gets the item.
            for (int k = 0; k < ceniky.Count(); ++k)
                if (ceniky.Dej(k)->Zkratka == Bunka(tp, r, "cenik")) cenik = k;
            if (cenik < 0) Fail(kde + QStringLiteral(": unknown price list"));
            const QString nazev = Bunka(tp, r, "botanical");
            if (!indexy.contains(nazev)) Fail(kde + QStringLiteral(": plant not in the databank: ") + nazev);
            tPolozkaCeniku p;
            p.Rost = int16_t(indexy.value(nazev));
            p.Spec = cisloSpecifikace(Bunka(tp, r, "spec"));
            // The cast cuts off a fraction: 12.7 is stored as 12. The range test below compares
            // the cut values and lets equal bounds pass.
            p.vOd = int16_t(Cislo(Bunka(tp, r, "od"), kde));
            p.vDo = int16_t(Cislo(Bunka(tp, r, "do"), kde));
            if (p.vOd > p.vDo) Fail(kde + QStringLiteral(": range from above range to"));
            // The price is stored in hundredths, 1250.50 becoming 125050; the weight below in
            // tenths of a kilogram, 2.5 becoming 25.
            p.Cena = int32_t(std::llround(Cislo(Bunka(tp, r, "cena"), kde) * 100));
            p.Hmotnost = int16_t(std::lround(Cislo(Bunka(tp, r, "hmotnost_kg"), kde) * 10));
            p.PocetKulu = uint8_t(Cislo(Bunka(tp, r, "kuly"), kde));
            p.DelkaKulu = uint8_t(Cislo(Bunka(tp, r, "delka_kulu"), kde));
            // The last term compares two truth values: a number without a length, or a length
            // without a number, makes them differ. 3 stakes of length 0 are refused, 0 and 0 pass.
            if (p.PocetKulu > 5 || p.DelkaKulu > 7 || (p.PocetKulu == 0) != (p.DelkaKulu == 0))
                Fail(kde + QStringLiteral(": stakes 0 to 5 with a length 1 to 7, or none"));
            // The pit volume is stored in thousandths of a cubic metre: 0.125 becomes 125.
            p.Jama = int16_t(std::lround(Cislo(Bunka(tp, r, "jama_m3"), kde) * 1000));
            if (ceniky.Dej(cenik)->Najdi(p.Rost, p.Spec, p.vOd, p.vDo) >= 0) Fail(kde + QStringLiteral(": item twice"));
            radky.push_back({cenik, nazev, p});
        }
        // each price list in the Latin-name order of its plants, smaller sizes first
        QCollator c{QLocale(QLocale::Czech)};
        // One sort over the rows of all lists is enough, because the loop below deals them out in
        // this order and so keeps it within each list. Rows equal in every key stay in table
        // order.
        std::stable_sort(radky.begin(), radky.end(), [&](const tRadek& a, const tRadek& b) {
            if (const int n = c.compare(a.Nazev, b.Nazev)) return n < 0;
            if (a.P.vOd != b.P.vOd) return a.P.vOd < b.P.vOd;
            if (a.P.vDo != b.P.vDo) return a.P.vDo < b.P.vDo;
            // Compares the short names and not the positions, so moving a row in the table of
            // delivery forms does not reorder the items.
            return spec.Dej(a.P.Spec).Zkratka < spec.Dej(b.P.Spec).Zkratka;
        });
        for (const tRadek& r : radky) ceniky.Dej(r.Cenik)->Pridej(r.P);

        // Both files are written after all tables have been read and checked, so a table refused
        // above leaves the former pair untouched.
        authored_table::Zapis(cil + QString::fromLatin1(tSpecifikaceList::kSoubor), spec.Bajty());
        authored_table::Zapis(cil + QString::fromLatin1(tCeniky::kSoubor), ceniky.Bajty());
        std::printf("price_list_generator: %d delivery forms, %d price lists, %d items\n", spec.Count(), ceniky.Count(),
                    int(radky.size()));
    });
}
