// The delivered hatch patterns and line types: every one of the 47 pattern
// files loads without a warning into its category, with exactly the pattern
// names listed here, each family drawable (lines a positive distance apart,
// dash sequences of positive length) and written back as text reads the
// same; the categories get the ids in their documented order; "quv01.lin"
// defines every coded line type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "canvas/hatch_patterns.h"
#include "canvas/line_types.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"

namespace {

// The order of names within a file does not matter, as both sides are sorted before comparing. A
// pattern added to, renamed in or removed from a delivered file must be changed here as well.
const std::map<QString, QStringList> kPatterns = {
    {"01.pat", {"CIHLY-BEHOUNY", "CIHLY-KRIZOVA", "CIHLY-NA-STOJATO", "CIHLY-VLAMSKA"}},
    {"02.pat", {"CTVERECKY", "PRUHY", "PRUHY-SIKME", "CTVERCE-STRIDAVE"}},
    {"03.pat", {"PLECH-SLZY", "PLECH-ROMB"}},
    {"04.pat", {"DREVO-VLAKNA", "PRKNA", "DREVO-PRICNE"}},
    {"05.pat", {"SESTIUHELNIKY", "TROJUHELNIKY", "KOSOCTVERCE", "OSMIUHELNIKY"}},
    {"06.pat", {"KAMEN-KVADRY", "KAMEN-LOMOVY"}},
    {"20.pat", {"KAMEN-KYKLOPSKE", "KAMEN-STERK"}},
    {"07.pat", {"VODA", "SIPKY"}},
    {"08.pat", {"PLETIVO", "ROST"}},
    {"09.pat", {"PISMENO-H", "PISMENO-L", "PISMENO-T", "PISMENO-E", "PISMENO-X", "PISMENO-Z", "CISLICE-1", "CISLICE-7"}},
    {"10.pat", {"MRIZKA-10", "MRIZKA-20", "MRIZKA-DVOJITA", "MRIZKA-CARKOVANA", "MRIZKA-OBDELNIKY"}},
    {"11.pat", {"CARY-DVOJITE", "CARY-CERCHOVANE", "CARY-CARKOVANE", "CARY-45-RIDKE"}},
    {"12.pat", {"LES", "TRAVNIK"}},
    {"13.pat", {"TASKY-BOBROVKY", "TASKY-DRAZKOVE", "BRIDLICE", "PLECH-FALCOVANY", "SINDEL"}},
    {"14.pat", {"TRAVA-HUSTA", "KERE"}},
    {"15.pat", {"LOUKA", "RAKOSI"}},
    {"16.pat", {"VLNKY-MELKE", "VLNKY-HLUBOKE", "VLNKY-CIKCAK", "VLNKY-OBLOUKY"}},
    {"00.pat", {"ZAKLAD-45", "ZAKLAD-135", "ZAKLAD-0", "ZAKLAD-90", "KRIZ-45", "KRIZ-90", "ZAKLAD-45-CARKY", "ZAKLAD-BODY"}},
    {"17.pat", {"PARKETY-KOS", "PARKETY-RYBINA"}},
    {"18.pat", {"SKLO", "SKLO-DRATENE"}},
    {"19.pat", {"ZEMINA-ROSTLA", "ZEMINA-NASYP", "ZEMINA-JIL", "ZEMINA-PISEK", "ZEMINA-STERK"}},
    {"21.pat", {"BETON", "ZELEZOBETON", "ZDIVO", "TVARNICE"}},
    {"quv1.pat", {"ORNA-PUDA", "ZAHRADA", "TRVALY-TRAVNI-POROST", "LESNI-POZEMEK", "VODNI-PLOCHA", "ZASTAVENA-PLOCHA", "OSTATNI-PLOCHA"}},
    {"quv2.pat", {"DLAZBA-KOSTKY", "DLAZBA-ZAMKOVA", "DLAZBA-RYBINA"}},
    {"22.pat", {"IZOLACE-TEPELNA", "IZOLACE-MINERALNI"}},
    {"23.pat", {"IZOLACE-HYDRO", "IZOLACE-POLYSTYREN"}},
    {"quv3.pat", {"BETON-PREFABRIKAT", "ZDIVO-KAMENNE"}},
    {"quv4.pat", {"CIHLY-REZ", "CIHLY-LICOVE", "CIHLY-PLOCHE"}},
    {"quv5.pat", {"DLAZBA-DESKY-50", "DLAZBA-DESKY-40X60", "DLAZBA-NEPRAVIDELNA"}},
    {"quv6.pat", {"OBLAZKY", "VALOUNY"}},
    {"quv7.pat", {"DLAZBA-KOS", "DLAZBA-MOZAIKA"}},
    {"quv8.pat", {"DLAZBA-SESTIUHELNIK", "DLAZBA-OBLOUKY"}},
    {"quv9.pat", {"MOKRAD", "VODA-HLADINA"}},
    {"quv10.pat", {"VINICE", "SAD"}},
    {"quv11.pat", {"KOSTKY-3D", "HVEZDICKY"}},
    {"quv12.pat", {"KRUHY", "KRIZKY"}},
    {"quv13.pat", {"PISKOVISTE", "HRISTE-POVRCH"}},
    {"quv14.pat", {"TERASA-PRKNA", "TERASA-DIAGONALNE"}},
    {"quv15.pat", {"DLAZBA-ZATRAVNOVACI", "DLAZBA-OSMIUHELNIK"}},
    {"quv16.pat", {"NASYP", "ZARUST"}},
    {"quv17.pat", {"ZAHON-KVETINY", "MULC"}},
    {"quv18.pat", {"PALISADA", "PREKLIZKA"}},
    {"quv19.pat", {"TEXTILIE", "PLETIVO-SESTIHRANNE"}},
    {"quv20.pat", {"BETON-LEHCENY", "TVARNICE-ZTRACENE"}},
    {"quv21.pat", {"CARY-HUSTE", "CARY-HUSTE-45", "CARY-TECKOVANE"}},
    {"quv22.pat", {"CARY-TROJITE", "CARY-STRIDAVE"}},
    {"quv23.pat", {"SKLO-FASADA"}},
};

QString Textures() { return BuildBasePath("Textury/"); }

/// The families of a pattern as rows of numbers, sorted by their values
/// rounded to 1e-6 (the values themselves are kept).
std::vector<std::vector<double>> Families(const tSrafovaniKompletni& p) {
    std::vector<std::vector<double>> rows;
    for (int j = 0; j < p.Count(); ++j) {
        const tSrafovaniJednaCara& c = *p.GetItem(j);
        // Five fixed numbers come first and the dashes follow, so a row has 5 + dash count
        // entries. Comparing row lengths therefore compares dash counts too.
        std::vector<double> row{c.UhelStupnu, c.OriginX, c.OriginY, c.DeltaX, c.DeltaY};
        for (double d : c.Carky()) row.push_back(d);
        rows.push_back(row);
    }
    // Rounding keeps conversion noise from deciding the order. Angles 45 and 45.0000000001 both
    // give the key 45000000, so the next number decides; compared raw, the same two families could
    // sort differently in the two lists and be matched crosswise.
    auto key = [](const std::vector<double>& row) {
        std::vector<double> k;
        for (double v : row) k.push_back(std::nearbyint(v * 1e6));
        return k;
    };
    std::sort(rows.begin(), rows.end(), [&](const auto& x, const auto& y) { return key(x) < key(y); });
    return rows;
}

}  // namespace

TEST(DeliveredContent, EveryPatternFileLoads) {
    // Clears warnings recorded earlier, so the check below concerns this load only.
    FakeUser().Reset();
    tSrafovaniSeznam all;
    NactiStandardniSrafy(all, Textures());
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('\n').toStdString();

    // The position in this list is the category's id, so the order matters. The default id 13 is
    // "Základní šrafy", counting from 0.
    const QStringList categories = {"Cihly", "Čtverečky a pruhy", "Diamantový plech", "Dřevo",
                                    "Geometrické šrafy", "Kámen", "Ostatní", "Písmena a číslice",
                                    "Pravoúhlé mřížky", "Rovnoběžné čáry", "Vegetace, stromy",
                                    "Střešní krytina", "Vlnky", "Základní šrafy", "Sklo", "Zemina",
                                    "Beton a zdivo", "Druhy pozemku", "Dlažba", "Izolace"};
    // Stops the test on a wrong count before the loop asks for categories by index.
    ASSERT_EQ(all.DejPocetKategorii(), categories.size());
    for (int i = 0; i < categories.size(); ++i) EXPECT_EQ(all.DejKategorii(i), categories[i]);
    EXPECT_EQ(all.IdVychoziKategorie(), 13);

    // Equal sizes catch an entry here that has no file in the table; the at() below throws for a
    // file that has no entry here.
    ASSERT_EQ(kPatterns.size(), SouborySraf.size());
    int total = 0;
    for (const tSouborSraf& s : SouborySraf) {
        SCOPED_TRACE(s.soubor);
        // A fresh list for each file, so that its names can be compared without those of other
        // files.
        tSrafovaniSeznam one;
        one.NactiDefiniceZeSouboru(Textures(), QString::fromLatin1(s.soubor), QString::fromUtf8(s.kategorie),
                                   s.nasobit, false);
        QStringList names;
        for (int i = 0; i < one.Count(); ++i) names << one.GetItem(i)->Jmeno();
        QStringList expected = kPatterns.at(QString::fromLatin1(s.soubor));
        // Sorted lists rather than sets: the order is ignored, but a name occurring twice still
        // fails.
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        total += one.Count();
        for (int i = 0; i < one.Count(); ++i) {
            const tSrafovaniKompletni* p = one.GetItem(i);
            // Must hold before the next statement dereferences the same lookup. The category id is
            // resolved in the full list, because it was given out there.
            ASSERT_NE(all.NajdiPodleJmena(p->Jmeno()), nullptr);
            EXPECT_EQ(all.DejKategorii(all.NajdiPodleJmena(p->Jmeno())->IdKategorie()),
                      QString::fromUtf8(s.kategorie));
            EXPECT_FALSE(p->Komentar().isEmpty()) << p->Jmeno().toStdString();
            // Without this a pattern with no families would pass, as the loop below would not run.
            ASSERT_GT(p->Count(), 0) << p->Jmeno().toStdString();
            for (int j = 0; j < p->Count(); ++j) {
                const tSrafovaniJednaCara* c = p->GetItem(j);
                // In plan metres: lines 5 mm to 10 m apart, a dash sequence under 50 m.
                EXPECT_GE(c->DeltaY, 0.005) << p->Jmeno().toStdString();
                EXPECT_LE(c->DeltaY, 10.0) << p->Jmeno().toStdString();
                // A family without dashes has no sequence to measure, so only its spacing is
                // checked.
                if (c->PocetCarek() > 0) {
                    EXPECT_GT(c->DelkaCarek(), 0) << p->Jmeno().toStdString();
                    EXPECT_LE(c->DelkaCarek(), 50.0) << p->Jmeno().toStdString();
                }
            }
        }
    }
    // A pattern lost or merged while loading all files into one list, for example a name used in
    // two files, would make the counts differ.
    EXPECT_EQ(all.Count(), total);
}

TEST(DeliveredContent, PatternsRoundTripThroughTheirText) {
    tSrafovaniSeznam all;
    NactiStandardniSrafy(all, Textures());
    // Keeps the loop from passing on an empty or mostly missing list.
    ASSERT_GT(all.Count(), 100);
    for (int i = 0; i < all.Count(); ++i) {
        const tSrafovaniKompletni& p = *all.GetItem(i);
        QStringList text;
        // Written and read back with the same factor 1, so the numbers can be compared directly.
        // The category "K" is arbitrary and is not compared.
        p.ZapisDefinici(text, 1);
        tSrafovaniSeznam again;
        again.NactiDefinice(text, "K", 1, false);
        ASSERT_EQ(again.Count(), 1);
        const tSrafovaniKompletni& q = *again.GetItem(0);
        EXPECT_EQ(q.Jmeno(), p.Jmeno());
        EXPECT_EQ(q.Komentar(), p.Komentar());
        // Families of equal angle may swap places (the angle sort is not stable).
        const auto a = Families(p), b = Families(q);
        // Checked before indexing b by a's positions; the row lengths are checked for the same
        // reason.
        ASSERT_EQ(a.size(), b.size()) << p.Jmeno().toStdString();
        for (size_t j = 0; j < a.size(); ++j) {
            ASSERT_EQ(a[j].size(), b[j].size()) << p.Jmeno().toStdString();
            // The values are compared unrounded and to 1e-9, far finer than the 1e-6 steps used
            // for sorting. The rounding orders the rows but hides no difference.
            for (size_t k = 0; k < a[j].size(); ++k) EXPECT_NEAR(a[j][k], b[j][k], 1e-9) << p.Jmeno().toStdString();
        }
    }
}

TEST(DeliveredContent, LineTypesDefineEveryCode) {
    // The recorder is shared between tests, so it starts empty here as well.
    FakeUser().Reset();
    tDruhyCarSeznam s;
    NactiStandardniDruhyCar(s, Textures());
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    ASSERT_EQ(s.DejPocetKategorii(), 1);
    EXPECT_EQ(s.DejKategorii(0), "Základní čáry");
    for (const tKodDruhuCary& k : StandardniKodyDruhuCar) {
        const tDruhyCar_Zaklad* d = s.NajdiPodleCiselnehoKodu(k.kod);
        // Ends the test at a missing code, since the lines below dereference the result; the
        // message names the code.
        ASSERT_NE(d, nullptr) << k.kod;
        EXPECT_EQ(d->Jmeno(), QString::fromUtf8(k.jmeno));
        // A line type needs at least two entries in its sequence, and the bounds below keep the
        // sequence's total length strictly between 0.05 and 5.
        EXPECT_GE(d->PocetCarek(), 2);
        EXPECT_GT(d->DelkaCarek(), 0.05f);
        EXPECT_LT(d->DelkaCarek(), 5.0f);
        // A type whose comment merely repeats its name fails here.
        EXPECT_NE(d->Komentar(), d->Jmeno());
    }
    // The loop above finds missing codes; the equal count shows that the file defines no codes
    // beyond the table.
    EXPECT_EQ(s.DejCiselneKody().size(), StandardniKodyDruhuCar.size());
}
