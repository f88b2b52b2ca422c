// The budget base of a small garden: limes at three sizes (one beyond every
// price-list range), a group of dogwoods, a bed of sage, an existing pine,
// mulch under some of them, a paved area and a sprinkler. Rows, quantities,
// units and totals in the text form for each option, the merging rules, the
// mulch totals, and the spreadsheet with its formulas, opened and computed
// by a real spreadsheet program where one is installed.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "elements/built/paved_area.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "irrigation/sprinkler.h"
#include "pricelists/budget_base.h"
#include "pricelists/budget_report.h"
#include "support/budget_garden.h"
#include "support/cpu_time.h"
#include "support/outside_program.h"

namespace {

using namespace budget_test;

QStringList Radky(tPolozkyPodkladu& b) {
    QStringList r = b.GetAsString().split(QStringLiteral("\r\n"));
    EXPECT_TRUE(r.last().isEmpty());
    r.removeLast();
    return r;
}

}  // namespace

TEST(PodkladyProRozpocet, RowsQuantitiesUnitsAndTotalsForEachOption) {
    tRozpoctovaZahrada g;
    struct tPripad {
        const char* nazev;
        bool ztratne, naklady, cenikove;
        QStringList radky;  // after the header
    };
    const QString T = QStringLiteral("\t");
    auto R = [&](std::initializer_list<const char*> bunky) {
        QStringList l;
        for (const char* b : bunky) l << QString::fromUtf8(b);
        return l.join(T);
    };
    const tPripad pripady[] = {
        {"own sizes, purchase prices",
         false,
         false,
         false,
         {R({"3", "Cornus mas", "", "50", "K2", "5", "ŠL", "119", "595", "1.8", "9"}),
          R({"4", "Salvia nemorosa", "", "40", "K2", "50", "ŠL", "69", "3450", "0.4", "20"}),
          R({"2", "Tilia cordata", "", "220", "VK", "2", "ŠL", "2450", "4900", "60", "120"}),
          R({"2", "Tilia cordata", "", "280", "VK", "1", "ŠL", "3200", "3200", "90", "90"}),
          R({"2", "Tilia cordata", "", "400", "VK", "1", "", "", "", "", ""}),
          R({"2", "Tilia cordata", "", "450", "VK", "1", "", "", "", "", ""})}},
        {"waste and planned prices",
         true,
         true,
         false,
         {R({"3", "Cornus mas", "", "50", "K2", "5.25", "ŠL", "128.52", "674.73", "1.8", "9.45"}),
          R({"4", "Salvia nemorosa", "", "40", "K2", "52.5", "ŠL", "74.52", "3912.3", "0.4", "21"}),
          R({"2", "Tilia cordata", "", "220", "VK", "2", "ŠL", "2646", "5292", "60", "120"}),
          R({"2", "Tilia cordata", "", "280", "VK", "1", "ŠL", "3456", "3456", "90", "90"}),
          R({"2", "Tilia cordata", "", "400", "VK", "1", "", "", "", "", ""}),
          R({"2", "Tilia cordata", "", "450", "VK", "1", "", "", "", "", ""})}},
        // the limes beyond every range keep their own heights and their own rows:
    // unpriced rows of one plant merge only at the same height
        {"price-list sizes",
         false,
         false,
         true,
         {R({"3", "Cornus mas", "", "40-60", "K2", "5", "ŠL", "119", "595", "1.8", "9"}),
          R({"4", "Salvia nemorosa", "", "0-100", "K2", "50", "ŠL", "69", "3450", "0.4", "20"}),
          R({"2", "Tilia cordata", "", "200-250", "VK", "2", "ŠL", "2450", "4900", "60", "120"}),
          R({"2", "Tilia cordata", "", "250-300", "VK", "1", "ŠL", "3200", "3200", "90", "90"}),
          R({"2", "Tilia cordata", "", "400", "VK", "1", "", "", "", "", ""}),
          R({"2", "Tilia cordata", "", "450", "VK", "1", "", "", "", "", ""})}},
    };
    for (const tPripad& p : pripady) {
        tPodkladyProRozpocet_Nastaveni n;
        n.Razeni = 1;
        n.RaditSkupiny = false;
        n.Ztratne = p.ztratne;
        n.PorizNaklady = p.naklady;
        n.CenikoveVelikosti = p.cenikove;
        tPolozkyPodkladu b;
        b.Nastav(&g.z.pr, n);
        const QStringList r = Radky(b);
        ASSERT_EQ(r.size(), p.radky.size() + 1) << p.nazev;
        EXPECT_EQ(r[0], R({"Číslo", "Vědecký název", "Národní název", "Velikost", "Specifikace", "Počet", "Ceník",
                           "Jedn. cena", "Cena celkem", "Jedn. hmotnost", "Hmotnost celkem"}));
        for (int i = 0; i < p.radky.size(); ++i) EXPECT_EQ(r[i + 1], p.radky[i]) << p.nazev << " row " << i;
    }
}

TEST(PodkladyProRozpocet, MergingJoinsOnlyTheSameItem) {
    tRozpoctovaZahrada g;
    tPodkladyProRozpocet_Nastaveni n;
    n.Razeni = 1;
    n.RaditSkupiny = false;
    n.CenikoveVelikosti = true;
    // a third lime of 230 cm falls into the 200-250 range with the two of 220
    g.Lipa(230);
    // and a lime without a price list sorts among the others, but stays apart
    g.Lipa(220)->r->Cenik = 0;
    tPolozkyPodkladu b;
    b.Nastav(&g.z.pr, n);
    b.Priprav();
    std::vector<std::pair<QString, int>> v;
    for (int i = 0; i < b.Count(); ++i) v.emplace_back(b.Velikost(b.Dej(i)), b.Dej(i).Pocet);
    // only neighbours merge: the lime without a price list sorts between the
    // two of 220 and the one of 230, so the range 200-250 appears twice
    const std::vector<std::pair<QString, int>> ocekavane = {{"40-60", 5},   {"0-100", 50},  {"200-250", 2},
                                                            {"220", 1},     {"200-250", 1}, {"250-300", 1},
                                                            {"400", 1},     {"450", 1}};
    EXPECT_EQ(v, ocekavane);
    // with the plants' own heights the 230 stands alone
    n.CenikoveVelikosti = false;
    b.Nastav(&g.z.pr, n);
    b.Priprav();
    EXPECT_EQ(b.Count(), 8);
}

TEST(PodkladyProRozpocet, MulchOfEveryElementSummedByMaterial) {
    tRozpoctovaZahrada g;
    tPolozkyPodkladu b;
    b.Nastav(&g.z.pr, tPodkladyProRozpocet_Nastaveni());
    b.Priprav();
    ASSERT_EQ(b.Mulcovani.Count(), 3);
    // the existing pine's bark and the new lime's bark (case of a-z only) are one total
    const tMulcovaniPolozka& kura = b.Mulcovani.Dej(0);
    EXPECT_EQ(kura.Material(), QStringLiteral("Kura borova"));
    EXPECT_EQ(kura.Pocet(), 2);
    EXPECT_NEAR(kura.Plocha(), 2 * M_PI * 0.5 * 0.5, 1e-9);
    EXPECT_NEAR(kura.Objem(), 2 * M_PI * 0.25 * 0.05, 1e-9);
    // the bed's gravel, and the same gravel with an accented capital, stay apart
    EXPECT_EQ(b.Mulcovani.Dej(1).Material(), QString::fromUtf8("štěrk 8/16"));
    EXPECT_NEAR(b.Mulcovani.Dej(1).Plocha(), 10, 1e-9);
    EXPECT_NEAR(b.Mulcovani.Dej(1).Objem(), 0.5, 1e-9);
    EXPECT_EQ(b.Mulcovani.Dej(2).Material(), QString::fromUtf8("ŠTĚRK 8/16"));
    // the paved area and the sprinkler give neither rows nor mulch
    int dlazba = 0;
    for (tObjektQv* p : g.z.pr.VsechnyPrvky) dlazba += dynamic_cast<tZpevnenaPlocha*>(p) != nullptr;
    EXPECT_EQ(dlazba, 1);
}

// Each element's mulch was looked for through every material before it: a
// project of 20,000 plants each mulched with its own material took 7.3 s.
TEST(PodkladyProRozpocet, ManyMulchMaterialsAreSummedWithinASecond) {
    tRozpoctovaZahrada g;
    for (int i = 0; i < 20000; ++i) {
        tRostlina* l = g.Lipa(220);
        l->r->MulcovaniNazevMaterialu = (i % 2 ? QStringLiteral("KURA %1") : QStringLiteral("kura %1")).arg(i / 2);
        l->r->MulcovaniPolomer = 0.5;
        l->r->MulcovaniTloustka = 50;
    }
    tPolozkyPodkladu b;
    b.Nastav(&g.z.pr, tPodkladyProRozpocet_Nastaveni());
    const tCasProcesoru cas;
    b.Priprav();
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    ASSERT_EQ(b.Mulcovani.Count(), 10003);
    EXPECT_EQ(b.Mulcovani.Dej(3).Material(), QStringLiteral("kura 0"));
    EXPECT_EQ(b.Mulcovani.Dej(3).Pocet(), 2);
    EXPECT_EQ(b.Mulcovani.Dej(10002).Material(), QStringLiteral("kura 9999"));
    EXPECT_EQ(b.Mulcovani.NajdiMaterial(QStringLiteral("Kura 77")), &b.Mulcovani.Dej(80));
}

TEST(PodkladyProRozpocet, AProjectWithoutNewPlantingsGivesTheHeaderAndTheMulch) {
    tRozpoctovaZahrada g;
    for (tObjektQv* p : g.z.pr.VsechnyPrvky) {
        tRostlinaObj* r = nullptr;
        int n = 0;
        if (p->DejRostlinu(r, n) >= 0 && r) r->Par &= ~tRostlinaObj::kNovaVysadba;
    }
    tPolozkyPodkladu b;
    b.Nastav(&g.z.pr, tPodkladyProRozpocet_Nastaveni());
    EXPECT_EQ(Radky(b).size(), 1);
    EXPECT_EQ(b.Mulcovani.Count(), 3);
}

TEST(PodkladyProRozpocet, StakesAndPitsOfThePricedRowsWithoutWaste) {
    tRozpoctovaZahrada g;
    tPodkladyProRozpocet_Nastaveni n;
    n.Ztratne = true;
    tPolozkyPodkladu b;
    b.Nastav(&g.z.pr, n);
    b.Priprav();
    const tSouctyPodkladu s = DopocitejPodklady(b);
    // limes: 3 priced, 3 stakes of 2,5 m each; nothing else has stakes
    EXPECT_EQ(s.SKuly[5], 9);
    EXPECT_TRUE(s.TisknoutKuly());
    int kulu = 0;
    for (int k : s.SKuly) kulu += k;
    EXPECT_EQ(kulu, 9);
    // pits: 0.010 m3 for the dogwoods, none (0) for the sage, 0.400 for the limes
    std::map<int, int> jamy;
    for (size_t i = 0; i < s.SJamyVelikost.size(); ++i) jamy[s.SJamyVelikost[i]] = s.SJamyPocet[i];
    EXPECT_EQ(jamy, (std::map<int, int>{{0, 50}, {10, 5}, {400, 3}}));
}

TEST(PodkladyProRozpocet, TheSpreadsheetHasTheRowsFormulasAndTheTotal) {
    tRozpoctovaZahrada g;
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("rozpocet.xlsx"));
    tPodkladyProRozpocet_Nastaveni n;
    n.Razeni = 1;
    n.RaditSkupiny = false;
    n.Ztratne = true;
    tPolozkyPodkladu b;
    b.Nastav(&g.z.pr, n);
    b.Priprav();
    ASSERT_NO_THROW(ExportPodkladuDoExcelu(b, soubor));
    ASSERT_TRUE(QFileInfo::exists(soubor));

    // our own totals: price and weight over the priced rows
    double cena = 0, hmotnost = 0;
    for (int i = 0; i < b.Count(); ++i)
        if (b.Dej(i).Ocenen) {
            cena += b.Mnozstvi(b.Dej(i)) * b.JednotkovaCena(b.Dej(i));
            hmotnost += b.Mnozstvi(b.Dej(i)) * b.Dej(i).ZCeniku.Hmotnost / 10.0;
        }

    // the workbook's own formulas: =F2*H2 per row, the totals as SUM over I2:I7
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"), QStringLiteral("import sys,zipfile; print(zipfile.ZipFile(sys.argv[1]).read("
                                                   "'xl/worksheets/sheet1.xml').decode())"),
              soubor});
    ASSERT_TRUE(py.waitForFinished(30000));
    const QString xml = QString::fromUtf8(py.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QStringLiteral("<f>F2*H2</f>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<f>SUM(I2:I7)</f>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<f>SUM(K2:K7)</f>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("SUMA")));

    // opened in a spreadsheet program: the cells and the totals it computes
    QString chyba;
    const std::vector<QStringList> radky = SpreadsheetCells(soubor, dir.path(), chyba);
    if (radky.empty()) GTEST_SKIP() << chyba.toStdString();
    ASSERT_EQ(int(radky.size()), b.Count() + 3);  // header, rows, an empty row, the totals
    auto bunky = [&](int r) { return radky[size_t(r)]; };
    EXPECT_EQ(bunky(0)[1], QString::fromUtf8("Vědecký název"));
    for (int i = 0; i < b.Count(); ++i) {
        const tPolozkaPodkladu& r = b.Dej(i);
        const QStringList c = bunky(i + 1);
        ASSERT_GE(c.size(), 9) << i;
        EXPECT_EQ(c[1], QString::fromUtf8(i < 1 ? "Cornus mas" : i < 2 ? "Salvia nemorosa" : "Tilia cordata")) << i;
        EXPECT_EQ(c[3], b.Velikost(r)) << i;
        EXPECT_NEAR(c[5].toDouble(), b.Mnozstvi(r), 1e-9) << i;
        if (r.Ocenen) {
            EXPECT_NEAR(c[7].toDouble(), b.JednotkovaCena(r), 1e-9) << i;
            EXPECT_NEAR(c[8].toDouble(), b.Mnozstvi(r) * b.JednotkovaCena(r), 1e-6) << i;
        } else {
            EXPECT_TRUE(c[7].isEmpty()) << i;
        }
    }
    const QStringList soucet = bunky(b.Count() + 2);
    ASSERT_GE(soucet.size(), 11);
    EXPECT_EQ(soucet[1], QString::fromUtf8("Součet"));
    EXPECT_NEAR(soucet[8].toDouble(), cena, 1e-6);
    EXPECT_NEAR(soucet[10].toDouble(), hmotnost, 1e-6);
}

// A tab or a line break held in a plant's name or a price list's short name
// shifted the columns of the copied text in the spreadsheet it is pasted
// into, or started a row of its own. Every line has the header's 11 cells,
// and the spreadsheet program reads the name in its own cell.
TEST(PodkladyProRozpocet, TheCopiedTextKeepsItsColumnsWhateverTheNamesHold) {
    tRozpoctovaZahrada g;
    tDrevina d;
    g.z.banka.bank->RStrom(kKer, d);
    SetDrevinaNationalName(d, QString::fromUtf8("dřín\tjedlý\r\nobecný\n"));
    g.z.banka.bank->WStrom(kKer, d);
    Ceniky().Dej(0)->Zkratka = QString::fromUtf8("Š\tL\r");
    tPodkladyProRozpocet_Nastaveni n;
    n.Razeni = 1;
    n.RaditSkupiny = false;
    tPolozkyPodkladu b;
    b.Nastav(&g.z.pr, n);
    const QStringList radky = Radky(b);
    const QString text = b.GetAsString();
    ASSERT_EQ(radky.size(), b.Count() + 1);
    for (const QString& r : radky) EXPECT_EQ(r.split(QLatin1Char('\t')).size(), 11) << r.toStdString();
    const auto dren = std::find_if(radky.begin(), radky.end(),
                                   [](const QString& r) { return r.contains(QLatin1String("Cornus mas")); });
    ASSERT_NE(dren, radky.end());
    const QStringList bunky = dren->split(QLatin1Char('\t'));
    EXPECT_EQ(bunky[2], QString::fromUtf8("dřín jedlý obecný "));
    EXPECT_EQ(bunky[6], QString::fromUtf8("Š L "));

    // pasted into a spreadsheet program: the same rows and cells
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("schranka.txt"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    f.close();
    QString chyba;
    const std::vector<QStringList> list = SpreadsheetCells(soubor, dir.path(), chyba, kFiltrTextuSTabulatory);
    if (list.empty()) GTEST_SKIP() << chyba.toStdString();
    ASSERT_EQ(int(list.size()), b.Count() + 1);
    for (const QStringList& r : list) EXPECT_EQ(r.size(), 11) << r.join(QLatin1Char('|')).toStdString();
    const int i = int(dren - radky.begin());
    EXPECT_EQ(list[size_t(i)][1], QStringLiteral("Cornus mas"));
    EXPECT_EQ(list[size_t(i)][2].trimmed(), QString::fromUtf8("dřín jedlý obecný"));
    EXPECT_EQ(list[size_t(i)][5], QStringLiteral("5"));
}
