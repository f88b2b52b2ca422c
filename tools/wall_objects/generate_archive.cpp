// Build-time generator of the delivered archive of windows, doors and
// openings: reads the authored table resources/wall_objects/wall_objects.tsv
// and writes "Onz1.dat" with one entry per row, in the table's order.
//
//   wall_object_archive_generator <wall_objects.tsv> <output file>
//
// Lines starting with "#" are notes. The output is the same byte for byte
// for the same table.
#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "canvas/material.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "elements/built/wall_object_archive.h"
#include "elements/built/wall_objects.h"
#include "tools/common/authored_table.h"

namespace {

using authored_table::Fail;

double Cislo(const QString& cell, const QString& where) { return authored_table::NezaporneCislo(cell, where); }

void Barva(tMaterial& m, const QString& cell, const QString& where) {
    if (cell.trimmed() == QStringLiteral("-")) {
        m.SetBarva(7, 1, 0);  // no fill: the hatch style that draws nothing
        return;
    }
    const double b = Cislo(cell, where);
    // Fractions are refused by comparing with the whole part, so 12 passes and 12.5 fails. The
    // upper bound is 254, so 255 is refused too and the cast to uint8_t below loses nothing.
    if (b > 254 || b != int(b)) Fail(where + QStringLiteral(": not a palette index: ") + cell);
    m.SetBarva(uint8_t(b), 0, 0);
}

// Builds one archive entry from one row and hands its ownership to the caller. The checks rely on
// Fail not returning: the code after each of them uses the value as if it were good.
std::unique_ptr<tObjektNaZdiArchiv> Radek(const authored_table::tTabulka& t, const authored_table::tRadek& r) {
    const QString where = t.Kde(r);
    auto bunka = [&](const char* name) { return t.Bunka(r, name); };
    // The column's name is added to the row's place, so a message about a bad number points at the
    // cell and not just at the line.
    auto cislo = [&](const char* name) { return Cislo(bunka(name), where + QLatin1Char(' ') + QLatin1String(name)); };
    auto p = std::make_unique<tObjektNaZdiArchiv>();
    p->fPoradi = int32_t(cislo("poradi"));
    tObjektNaZdi& o = *p->fObjektNaZdi;
    o.Nazev = bunka("nazev").trimmed();
    if (o.Nazev.isEmpty()) Fail(where + QStringLiteral(": a name is required"));
    o.Sirka = cislo("sirka");
    o.Vyska = cislo("vyska");
    o.LevyDolniX = o.LevyDolniY = 0;
    // One cell sets all four sides of the frame: 0.05 in "ram" gives 0.05 left, right, top and
    // bottom. The object keeps four values, so a table with unequal sides would need more columns.
    o.RamSirkaVlevo = o.RamSirkaVpravo = o.RamSirkaNahore = o.RamSirkaDole = cislo("ram");
    o.RamTloustka = cislo("tloustka");
    o.VnitrekHloubka = cislo("zapusteni");
    o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = cislo("okraj");
    o.PrickyPocetSvislych = int32_t(cislo("pricky_svisle"));
    o.PrickyPocetVodorovnych = int32_t(cislo("pricky_vodorovne"));
    o.PrickyTloustkaSvisle = o.PrickyTloustkaVodorovne = cislo("sirka_pricek");
    const QString pozice = bunka("pozice_vodorovnych").trimmed();
    // A dash means no listed positions. Otherwise "0.4;0.9" appends 0.4 and then 0.9, in the order
    // written. Inside the loop p is the piece of text, not the entry being built.
    if (pozice != QStringLiteral("-"))
        for (const QString& p : pozice.split(QLatin1Char(';')))
            o.PrickyPoziceVodorovne.push_back(Cislo(p, where + QStringLiteral(" pozice_vodorovnych")));
    Barva(*o.VyplnMaterial, bunka("vypln"), where + QStringLiteral(" vypln"));
    for (tMaterial* m : {o.RamMaterialVlevo.get(), o.RamMaterialVpravo.get(), o.RamMaterialNahore.get(),
                         o.RamMaterialDole.get(), o.PrickyMaterialVnejsi.get()})
        Barva(*m, bunka("ram_barva"), where + QStringLiteral(" ram_barva"));
    Barva(*o.PrickyMaterialVnitrni, bunka("pricky_barva"), where + QStringLiteral(" pricky_barva"));
    // the reveals take the wall's own material
    o.VnitrekDleStavbyVlevo = o.VnitrekDleStavbyVpravo = o.VnitrekDleStavbyNahore = o.VnitrekDleStavbyDole = true;
    const QString otevirani = bunka("otevirani").trimmed();
    // The place in this list becomes the enum value: "leve" stands at index 1 and is stored as
    // value 1. The words must therefore keep the order of tZpusobOteviraniDveri, and a new one put
    // in the middle would shift those after it.
    const QStringList zpusoby = {QStringLiteral("zadne"), QStringLiteral("leve"), QStringLiteral("prave"),
                                 QStringLiteral("posuv_vlevo"), QStringLiteral("posuv_vpravo")};
    // Has to come before the cast, because indexOf gives -1 for a word that is not in the list.
    if (!zpusoby.contains(otevirani)) Fail(where + QStringLiteral(": unknown way of opening ") + otevirani);
    o.PudorysZpusobOteviraniDveri = tZpusobOteviraniDveri(zpusoby.indexOf(otevirani));
    const QString pudorys = bunka("pudorys").trimmed();
    // The same rule as for the ways of opening: the index is the value of
    // tZobrazeniOtvoruVPudorysu, so "ano" is stored as 1.
    const QStringList zobrazeni = {QStringLiteral("auto"), QStringLiteral("ano"), QStringLiteral("ne")};
    if (!zobrazeni.contains(pudorys)) Fail(where + QStringLiteral(": unknown plan display ") + pudorys);
    o.PudorysZnazornit = tZobrazeniOtvoruVPudorysu(zobrazeni.indexOf(pudorys));
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <wall_objects.tsv> <Onz1.dat>\n", argv[0]);
        return 2;
    }
    return authored_table::Spust("wall_object_archive_generator", [&] {
        const authored_table::tTabulka t = authored_table::Cti(QString::fromLocal8Bit(argv[1]));
        tObjektyNaZdiArchiv archiv;
        for (const authored_table::tRadek& r : t.Radky) archiv.Pridej(Radek(t, r));
        // The archive is put together in memory and written in one go at the end, so a bad row
        // stops the run before the output file is touched.
        tMemoryStream s;
        WriteFileHeader(s, tObjektyNaZdiArchiv::kSignatura);
        archiv.Put(s);
        authored_table::Zapis(QString::fromLocal8Bit(argv[2]), s.Data());
    });
}
