// The plant legend built from a garden: rows per numbered plant with new and
// existing counts, purchase notes and comments; plants kept out of lists and
// felled plants; the text for the clipboard and the spreadsheet.
#include <QFile>
#include <algorithm>
#include <set>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "document/project_plant_numbers.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "layout/plant_legend.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "support/cpu_time.h"
#include "support/locale_guard.h"
#include "support/outside_program.h"

namespace {

using namespace plant_test;

// Each test starts with its own empty garden. Strom only writes to the plants; nothing is counted
// or numbered until a test calls Sestav, so all plants and flags must be in place before it.
struct Legenda : ::testing::Test {
    tZahrada z;
    // The new-planting bit is set or cleared explicitly, so the counts don't depend on what a
    // fresh plant starts with. The returned plant lets a test change further fields in the same
    // statement.
    tRostlina* Strom(int16_t rost, bool nova, const char* spec = "", const char* komentar = "") {
        tRostlina* s = z.Pridej<tRostlina>(rost);
        if (nova)
            s->r->Par |= tRostlinaObj::kNovaVysadba;
        else
            s->r->Par &= ~tRostlinaObj::kNovaVysadba;
        s->r->SpeficikaceNakupovanychRostlin = QString::fromUtf8(spec);
        s->KomentarKPrvku = QString::fromUtf8(komentar);
        return s;
    }
};

TEST_F(Legenda, RowsFollowThePlanNumbersWithNewAndExistingCounts) {
    // Four lindens: three new and one existing. Among the new ones "OK 14-16" occurs twice and "OK
    // 12-14" once; the existing one adds a third "OK 14-16" to the overall list only.
    Strom(kListnac, true, "OK 14-16", "u vstupu");
    Strom(kListnac, true, "OK 14-16");
    Strom(kListnac, true, "OK 12-14");
    Strom(kListnac, false, "OK 14-16");
    Strom(kJehlicnan, true)->r->Par |= tRostlinaObj::kNezahrnovatDoSeznamu;
    Strom(kKer, false);
    tLegenda l;
    Sestav(l, z.pr, nullptr);
    ASSERT_EQ(l.Radky.size(), 2u);  // the pine is kept out of lists
    // The test doesn't assume which plant gets the lower number, so the linden's row is found by
    // its code. Picking "the other row" works only because the assertion above has stopped at any
    // size but two.
    const tRadekLegendyObj* lipa = l.Radky[0]->Rost == kListnac ? l.Radky[0].get() : l.Radky[1].get();
    EXPECT_LT(l.Radky[0]->Cislo, l.Radky[1]->Cislo);
    EXPECT_EQ(lipa->Lat, QStringLiteral("Tilia cordata"));
    EXPECT_EQ(lipa->Nove, 3);
    EXPECT_EQ(lipa->Stavajici, 1);
    ASSERT_EQ(lipa->NakupniSpecifikaceNove.Count(), 2);
    EXPECT_EQ(lipa->NakupniSpecifikaceNove[0].Text, QStringLiteral("OK 14-16"));
    EXPECT_EQ(lipa->NakupniSpecifikaceNove[0].Hodnota, 2);
    EXPECT_EQ(lipa->NakupniSpecifikaceCelkem[0].Hodnota, 3);
    EXPECT_EQ(lipa->NakupniSpecifikaceStavajici.Count(), 1);
    // Only the first linden has a comment; the two other new ones without any must not add an
    // entry.
    EXPECT_EQ(lipa->KomentareNove.Count(), 1);
    EXPECT_EQ(lipa->KomentareStavajici.Count(), 0);
}

TEST_F(Legenda, FeltPlantsCountOnlyWhenAsked) {
    Strom(kListnac, true);
    // Zero already counts as felled here; it doesn't mean "not set".
    Strom(kKer, false)->r->Kacet = 0;
    tLegenda l;
    Sestav(l, z.pr, nullptr);
    EXPECT_EQ(l.Radky.size(), 2u);
    l.Vykacene = false;
    // The same legend is built a second time. One row, not three, shows that Sestav replaces the
    // earlier rows and doesn't append to them.
    Sestav(l, z.pr, nullptr);
    ASSERT_EQ(l.Radky.size(), 1u);
    EXPECT_EQ(l.Radky[0]->Rost, kListnac);
}

TEST_F(Legenda, TheTextHasItsHeaderAndCrLfLineEnds) {
    // The decimal commas expected below come from this locale. The guard needs a name, since a
    // temporary would be gone at the end of the statement.
    const tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    Strom(kListnac, true, "OK 14-16");
    Strom(kListnac, true, "OK 14-16");
    Strom(kKer, false);
    tLegenda l;
    l.Nazvoslovi = tNazvosloviLegendy::nlCeske;
    Sestav(l, z.pr, nullptr);
    const QString t = GetAsString(l, z.pr);
    const QStringList radky = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), 4);  // header, two rows, the empty rest after the last line end
    EXPECT_EQ(radky[0], QStringLiteral("Číslo\tNárodní název rostliny\tNové\tStávající\tCelkem\tPoznámka"));
    EXPECT_TRUE(radky[3].isEmpty());
    // Skipping the number and the name leaves new, existing, total and an empty note.
    EXPECT_EQ(radky[1].split(QLatin1Char('\t')).mid(2), QStringList({"2", "0", "2", ""}));
    l.Nazvoslovi = tNazvosloviLegendy::nlOboji;
    // Sestav isn't called again: the names and columns are chosen when the text is written, from
    // the rows already built.
    l.ExportVysky = l.ExportSirky = l.ExportPlochyKoruny = l.ExportNakupniSpecifikaceNove = true;
    const QStringList lipa = GetAsString(l, z.pr).split(QStringLiteral("\r\n"))[1].split(QLatin1Char('\t'));
    // Tilia: 1600 cm high, 800 cm wide; its one note covers both new plants.
    EXPECT_EQ(lipa.mid(7), QStringList({"16,00", "8,00", "50,2655", "OK 14-16"}));
}

// A purchase note, a comment or a national name that holds a tab or a line
// break keeps the copied rows' columns: each becomes a space.
TEST_F(Legenda, TheTextKeepsItsColumnsWhateverTheNamesAndNotesHold) {
    tDrevina d;
    z.banka.bank->RStrom(kKer, d);
    // The name holds a tab and a CR LF pair. The pair must become one space, not two, as the
    // expected "dřín jedlý obecný" shows.
    SetDrevinaNationalName(d, QString::fromUtf8("dřín\tjedlý\r\nobecný"));
    z.banka.bank->WStrom(kKer, d);
    Strom(kListnac, true, "OK\t14-16", "u vstupu\nvlevo");
    Strom(kKer, true);
    tLegenda l;
    l.ExportNakupniSpecifikaceNove = true;
    Sestav(l, z.pr, nullptr);
    const QStringList radky = GetAsString(l, z.pr).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 3);
    // The header sets the column count. A tab left in a name or note would give its row one column
    // more, and a CR LF left in would already have broken the count of three lines.
    const qsizetype sloupce = radky[0].split(QLatin1Char('\t')).size();
    for (const QString& r : radky) EXPECT_EQ(r.split(QLatin1Char('\t')).size(), sloupce) << r.toStdString();
    EXPECT_TRUE(std::any_of(radky.begin(), radky.end(),
                            [](const QString& r) { return r.contains(QString::fromUtf8("\tdřín jedlý obecný\t")); }));
    EXPECT_TRUE(std::any_of(radky.begin(), radky.end(),
                            [](const QString& r) { return r.contains(QStringLiteral("\tOK 14-16")); }));
}

TEST_F(Legenda, TheSpreadsheetHoldsTheTotalAsAFormulaAndNamesAsTexts) {
    // A note that looks like a formula, to see that it isn't written as one.
    Strom(kListnac, true, "=SUM(A1)");
    Strom(kListnac, false);
    Strom(kKer, true);
    tLegenda l;
    l.ExportNakupniSpecifikaceNove = true;
    Sestav(l, z.pr, nullptr);
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("legenda.xlsx"));
    ExportXls(l, z.pr, soubor);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is needed to read the workbook back";
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
                                    "print(z.read('xl/sharedStrings.xml').decode()); "
                                    "print(z.read('xl/worksheets/sheet1.xml').decode())"),
                     soubor});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    // Row 1 is the heading, so the plants start at row 2; D and E hold the new and existing
    // counts.
    EXPECT_TRUE(xml.contains(QStringLiteral("<f>D2+E2</f>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<f>D3+E3</f>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("=SUM(A1)")));  // the note stays a text
    // A formula element stores its text without the leading equals sign, hence the search for SUM
    // right after the tag.
    EXPECT_FALSE(xml.contains(QStringLiteral("<f>SUM")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Vědecký název rostliny")));

    // opened in a spreadsheet program: every cell as the text for the clipboard has it,
    // the totals computed from their formulas
    QString chyba;
    const std::vector<QStringList> bunky = SpreadsheetCells(soubor, d.path(), chyba);
    if (bunky.empty()) GTEST_SKIP() << chyba.toStdString();
    const QStringList text = GetAsString(l, z.pr).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(bunky.size(), size_t(text.size()));
    for (int r = 0; r < text.size(); ++r) {
        QStringList ocekavane = text[r].split(QLatin1Char('\t'));
        // Empty cells at the end of a row are dropped on both sides, so only differing contents or
        // positions fail; empty cells in the middle still count.
        QStringList mame = bunky[size_t(r)];
        while (!mame.isEmpty() && mame.back().isEmpty()) mame.removeLast();
        while (!ocekavane.isEmpty() && ocekavane.back().isEmpty()) ocekavane.removeLast();
        EXPECT_EQ(mame, ocekavane) << "row " << r;
    }
}

}  // namespace

namespace {

TEST_F(Legenda, AHandedOutNumberPassesOverAFixedOne) {
    Strom(plant_test::kListnac, true);
    Strom(plant_test::kKer, true);
    Strom(plant_test::kJehlicnan, true);
    z.pr.CislaRostlinProjektu().Cislovani.VlastniCislovani = true;
    z.pr.CislaRostlinProjektu().Cislovani.CislovatOd = 1;
    // The shrub is fixed at 2 while counting starts at 1, so the other two plants must get 1 and
    // 3.
    z.pr.CislaRostlinProjektu().CislaVlastni.PridejPolozku(plant_test::kKer, 2);
    z.pr.CislaRostlinProjektu().CislaVlastni.SeradPodleRostliny();
    tLegenda l;
    Sestav(l, z.pr, nullptr);
    ASSERT_EQ(l.Radky.size(), 3u);
    // Which plant gets 1 and which 3 is left open. A number given twice would shrink the set and
    // fail the comparison.
    std::set<int32_t> cisla;
    for (const auto& r : l.Radky) cisla.insert(r->Cislo);
    EXPECT_EQ(cisla, (std::set<int32_t>{1, 2, 3}));
    EXPECT_EQ(z.pr.CislaRostlinProjektu().Cisla.DejCisloRostliny(plant_test::kKer), 2);
}

}  // namespace

namespace {

// A planting plan of a park: 6,000 taxa of a full databank, seven trees of
// each. The legend (and every legend table on a sheet, after each edit) is
// built by one pass over the plan, not by one pass for every taxon.
TEST(LegendaVelkehoProjektu, TheRowsOfThousandsOfTaxaComeFromOnePassOverThePlan) {
    constexpr int kTaxonu = 6000, kKusu = 7;
    QTemporaryDir dir;
    std::vector<tDrevina> zaznamy;
    for (int i = 0; i < kTaxonu; ++i) {
        const QByteArray lat = QStringLiteral("Taxon %1").arg(i).toUtf8();
        zaznamy.push_back(Zaznam(uint16_t(i + 1), lat.constData(), 1, 0, 500));
    }
    const QString cesta = dir.filePath(QStringLiteral("Dreviny.dat"));
    WriteTestFile(cesta, TestBankBytes(zaznamy));
    tDreviny banka(cesta);
    FakeRostliny().fBanka = &banka;
    InstalujSluzbyRostlin(&FakeRostliny());
    // Locals are destroyed in reverse order: first the project, then this guard, then the
    // databank. The services thus let go of the databank while it still exists, also when an
    // assertion leaves the test early.
    const auto uklid = qScopeGuard([] {
        FakeRostliny().fBanka = nullptr;
        InstalujSluzbyRostlin(nullptr);
    });
    tProjekt pr;
    // The taxa form the inner loop, so plants of one taxon lie 6,000 apart in the plan and can't
    // be gathered from neighbours.
    for (int k = 0; k < kKusu; ++k)
        for (int i = 0; i < kTaxonu; ++i) {
            auto* e = new tRostlina(&pr);
            e->r->Rost = int16_t(i);
            // Every third plant is existing. Taxon 0 has them at k = 0, 3 and 6, so 3 existing and
            // 4 new; taxon 1 at k = 2 and 5, so 2 and 5.
            e->r->Par =
                (i + k) % 3 == 0 ? (e->r->Par & ~tRostlinaObj::kNovaVysadba) : (e->r->Par | tRostlinaObj::kNovaVysadba);
            e->r->SpeficikaceNakupovanychRostlin = k % 2 ? QStringLiteral("OK 14-16") : QStringLiteral("OK 12-14");
            e->X = i;
            e->Y = k;
            bool ok = false;
            pr.PridejPrvek(&pr.VsechnyPrvky, e, true, ok);
        }
    tLegenda l;
    // Created right before the build, so that filling the bank and the plan isn't measured.
    const tCasProcesoru cas;
    Sestav(l, pr, nullptr);
    // One pass visits 42,000 plants; a pass for every taxon would make 252 million visits.
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    ASSERT_EQ(l.Radky.size(), size_t(kTaxonu));
    std::set<int16_t> rostliny;
    for (const auto& r : l.Radky) {
        rostliny.insert(r->Rost);
        int stavajicich = 0;
        for (int k = 0; k < kKusu; ++k) stavajicich += (r->Rost + k) % 3 == 0;
        EXPECT_EQ(r->Stavajici, stavajicich) << r->Rost;
        EXPECT_EQ(r->Nove, kKusu - stavajicich) << r->Rost;
        ASSERT_EQ(r->NakupniSpecifikaceCelkem.Count(), 2) << r->Rost;
        // The even k (0, 2, 4, 6) carry "OK 12-14" and the odd ones "OK 14-16", so the lists hold
        // 4 and 3 whichever of the plants are new.
        EXPECT_EQ(r->NakupniSpecifikaceCelkem[0].Hodnota, (kKusu + 1) / 2);
        EXPECT_EQ(r->NakupniSpecifikaceCelkem[1].Hodnota, kKusu / 2);
    }
    // With the row count checked above, this proves that no taxon has two rows.
    EXPECT_EQ(rostliny.size(), size_t(kTaxonu));
    // Strictly rising numbers check the order and rule out duplicates at once.
    for (size_t i = 1; i < l.Radky.size(); ++i) EXPECT_LT(l.Radky[i - 1]->Cislo, l.Radky[i]->Cislo);
}

}  // namespace
