// The databank filter: each kind of elementary test (equal, at least, at
// most, some bit, required flag, kind mask, similar colour, name words)
// passes an unasked criterion, gives "Vybrat i nejisté" for an unstated
// value where it should and ignores it where it should; a kind the filter is
// off for always passes. In the bank, the result is kept per index until the
// filter is applied again, and the switches are forced off for a filter that
// asks nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "plantdb/plant_databank.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

// The base record for the woody rows. Its Vzrust of 0 is the code for a tree. Use 3 is set to 1,
// which the rows read as "no" (2 is "yes"), and the other uses stay unstated.
tDrevina Woody() {
    tDrevina d = TestPlant(1, 0, "Abies alba 'Pendula'", "jedle bělokorá");
    d.Cha.Vyska = 3000;
    d.Cha.Vzrust = 0;
    d.Cha.Typ = 0;
    d.Nar.NadmOd = 200;
    d.Nar.NadmDo = 800;
    d.Nar.Svetlo = 3;
    d.Cha.Sortiment = 2;
    d.Cha.kKvety[5] = 16;  // black in June
    d.Pou.Nastav(3, 1);
    return d;
}

// The base record for the perennial rows. Months are counted from 0, so index 6 is July. The
// colour sits in the third of five slots, so a comparison that looked only at the first slot would
// miss it.
tDrevina Perennial() {
    tDrevina d = TestPlant(2, 0, "Salvia nemorosa", "šalvěj hajní", tDrevina::kTrvalka);
    d.TrvCha.Typ = 2;
    d.TrvCha.KvetyBarvy = {0, 0, 59, 0, 0};
    d.TrvCha.KvetyMesice[6] = true;
    d.TrvStan.Okruh[4] = true;
    return d;
}

// One row of the table. Record and filter are functions, so each row builds a fresh record, may
// alter it first, and sets only the criteria it is about.
struct Case {
    const char* name;
    std::function<tDrevina()> record;
    std::function<void(tDrevinaFiltr&)> filter;
    bool passes;
};

}  // namespace

TEST(PlantFilter, ElementaryTests) {
    // Kinds are codes in a record but bit masks in a filter, where bit n admits code n. Mask 2
    // admits only code 1, so the tree (code 0) fails; mask 3 admits codes 0 and 1. A perennial of
    // type 2 needs bit 2, so mask 4 passes it and mask 1 does not. Codes the mask has no bit for,
    // such as Vzrust 5 or type 7, pass whatever is asked.
    const Case cases[] = {
        {"filter off for woody: anything passes", Woody, [](tDrevinaFiltr& f) { f.AktivniDr = false; f.Cha.VyskaOd = 9999; }, true},
        {"perennial passes a woody-only filter", Perennial, [](tDrevinaFiltr& f) { f.AktivniTr = false; f.TrvCha.Typ = 1; }, true},
        {"height below the minimum", Woody, [](tDrevinaFiltr& f) { f.Cha.VyskaOd = 4000; }, false},
        {"height within both bounds", Woody, [](tDrevinaFiltr& f) { f.Cha.VyskaOd = 200; f.Cha.VyskaDo = 3000; }, true},
        {"height not stated fails", [] { tDrevina d = Woody(); d.Cha.Vyska = 0; return d; },
         [](tDrevinaFiltr& f) { f.Cha.VyskaOd = 200; }, false},
        {"height not stated passes with Nejiste", [] { tDrevina d = Woody(); d.Cha.Vyska = 0; return d; },
         [](tDrevinaFiltr& f) { f.Cha.VyskaOd = 200; f.Nejiste = true; }, true},
        {"kind mask: shrub asked, tree given", Woody, [](tDrevinaFiltr& f) { f.Cha.Vzrust = 2; }, false},
        {"kind mask: tree or shrub", Woody, [](tDrevinaFiltr& f) { f.Cha.Vzrust = 3; }, true},
        {"kind mask: code beyond the mask passes", [] { tDrevina d = Woody(); d.Cha.Vzrust = 5; return d; },
         [](tDrevinaFiltr& f) { f.Cha.Vzrust = 1; }, true},
        {"perennial type 7 passes any mask", [] { tDrevina d = Perennial(); d.TrvCha.Typ = 7; return d; },
         [](tDrevinaFiltr& f) { f.TrvCha.Typ = 1; }, true},
        {"perennial type 2 against mask of type 0", Perennial, [](tDrevinaFiltr& f) { f.TrvCha.Typ = 1; }, false},
        {"perennial type 2 allowed", Perennial, [](tDrevinaFiltr& f) { f.TrvCha.Typ = 4; }, true},
        {"words with two spaces", Woody, [](tDrevinaFiltr& f) { f.Lat = QStringLiteral("abies  alba"); }, true},
        {"words: one missing", Woody, [](tDrevinaFiltr& f) { f.Lat = QStringLiteral("abies nordm"); }, false},
        {"national words with diacritics", Woody, [](tDrevinaFiltr& f) { f.Ces = QStringLiteral(" BĚLO "); }, true},
        {"altitude inside the range", Woody, [](tDrevinaFiltr& f) { f.Nar.Nadm = 500; }, true},
        {"altitude above the range", Woody, [](tDrevinaFiltr& f) { f.Nar.Nadm = 900; }, false},
        {"altitude below the range", Woody, [](tDrevinaFiltr& f) { f.Nar.Nadm = 100; }, false},
        {"light shares a bit", Woody, [](tDrevinaFiltr& f) { f.Nar.Svetlo = 2; }, true},
        {"light shares no bit", Woody, [](tDrevinaFiltr& f) { f.Nar.Svetlo = 4; }, false},
        {"light not stated with Nejiste", [] { tDrevina d = Woody(); d.Nar.Svetlo = 0; return d; },
         [](tDrevinaFiltr& f) { f.Nar.Svetlo = 4; f.Nejiste = true; }, true},
        {"assortment ignores Nejiste", [] { tDrevina d = Woody(); d.Cha.Sortiment = 0; return d; },
         [](tDrevinaFiltr& f) { f.Cha.Sortiment = 2; f.Nejiste = true; }, false},
        {"use asked yes, record no", Woody, [](tDrevinaFiltr& f) { f.Pou.Nastav(3, 2); }, false},
        {"use asked no, record no", Woody, [](tDrevinaFiltr& f) { f.Pou.Nastav(3, 1); }, true},
        {"use not stated fails", Woody, [](tDrevinaFiltr& f) { f.Pou.Nastav(4, 2); }, false},
        {"at most: emissions", [] { tDrevina d = Woody(); d.Vla.OdEmise = 3; return d; },
         [](tDrevinaFiltr& f) { f.Vla.OdEmise = 2; }, false},
        {"at least: salt", [] { tDrevina d = Woody(); d.Vla.OdZasoleni = 3; return d; },
         [](tDrevinaFiltr& f) { f.Vla.OdZasoleni = 2; }, true},
        {"flowering month required", Perennial, [](tDrevinaFiltr& f) { f.TrvCha.KvetyMesice[5] = true; }, false},
        {"flowering month given", Perennial, [](tDrevinaFiltr& f) { f.TrvCha.KvetyMesice[6] = true; }, true},
        {"habitat group required", Perennial, [](tDrevinaFiltr& f) { f.TrvStan.Okruh[3] = true; }, false},
        {"flower colour matches one of the slots", Perennial, [](tDrevinaFiltr& f) { f.TrvCha.BarvaKvetu = 59; f.ToleranceBarev = -40; }, true},
        // Codes 16 and 59 are (0,0,0) and (51,51,51): d = 3 × 51².
        {"colour distance 51 fails at tolerance 10", Woody, [](tDrevinaFiltr& f) { f.Cha.kKvety[5] = 59; f.ToleranceBarev = 10; }, false},
        {"colour distance 51 passes at tolerance 11", Woody, [](tDrevinaFiltr& f) { f.Cha.kKvety[5] = 59; f.ToleranceBarev = 11; }, true},
        {"tolerance -40: same colour, other code", Woody, [](tDrevinaFiltr& f) { f.Cha.kKvety[5] = 232; f.ToleranceBarev = -40; }, true},
        {"month without colour compares as code 0", Woody, [](tDrevinaFiltr& f) { f.Cha.kKvety[0] = 15; }, false},
    };
    for (const Case& c : cases) {
        // Every row starts from a default filter, so no criterion carries over from the row
        // before.
        tDrevinaFiltr f;
        // Both kinds are switched on before the row's own function runs; the first two rows rely
        // on that order to switch one of them off again.
        f.AktivniDr = true;
        f.AktivniTr = true;
        c.filter(f);
        EXPECT_EQ(DrevinaSplnujeFiltr(c.record(), f), c.passes) << c.name;
    }
}

TEST(PlantFilter, SetMeansACriterionNotTheSwitches) {
    tDrevinaFiltr f;
    // None of these narrows the choice by itself: they say which kinds are tested, how unstated
    // values count and how close a colour must be. So the filter still counts as not set.
    f.AktivniDr = f.AktivniTr = f.Nejiste = true;
    f.ToleranceBarev = 50;
    EXPECT_FALSE(DrevinaFiltrNastaven(f));
    // A single required flag is enough to make the filter count as set.
    f.TrvStan.Okruh[16] = true;
    EXPECT_TRUE(DrevinaFiltrNastaven(f));
    // Starts afresh so that the national name is the only criterion left to decide.
    f = tDrevinaFiltr();
    f.Ces = QStringLiteral("lípa");
    EXPECT_TRUE(DrevinaFiltrNastaven(f));
}

// Provides a bank of four records, referred to by index below: 0 with height 3000, 1 with 200, 2
// with 1500 entered by author 7, and 3, a perennial with no height set.
class PlantFilterBank : public ::testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        fPath = fDir.filePath(QStringLiteral("Dreviny.dat"));
        tDrevina tall = TestPlant(1, 0, "Abies alba");
        tall.Cha.Vyska = 3000;
        tDrevina small = TestPlant(2, 0, "Buxus sempervirens");
        small.Cha.Vyska = 200;
        tDrevina own = TestPlant(3, 7, "Acer campestre");
        own.Cha.Vyska = 1500;
        WriteTestFile(fPath, TestBankBytes({tall, small, own, TestPlant(4, 0, "Salvia nemorosa", "", 10)}));
    }
    QTemporaryDir fDir;
    QString fPath;
};

TEST_F(PlantFilterBank, ResultBitsStayUntilTheFilterIsAppliedAgain) {
    tDreviny bank(fPath);
    tDrevinaFiltr f;
    f.AktivniDr = true;
    // At least 1000 lets indexes 0 and 2 through and stops index 1. The perennial passes because
    // AktivniTr is off, which makes three.
    f.Cha.VyskaOd = 1000;
    bank.ZapniFiltr(f);
    EXPECT_TRUE(bank.Vyfiltrovana(0));
    EXPECT_FALSE(bank.Vyfiltrovana(1));
    EXPECT_TRUE(bank.Vyfiltrovana(3));  // the perennial: the filter is off for it
    EXPECT_EQ(bank.PocetPolozekAkt(), 3);
    EXPECT_EQ(bank.NajdiRostlinu(1), -1);

    tDrevina d;
    bank.RStrom(1, d);
    d.Cha.Vyska = 5000;
    // Writing a record does not refresh its stored result. SplnujeFiltr tests the record as it is
    // now and says yes, while Vyfiltrovana and the list still go by the result of the last
    // ZapniFiltr. A plant therefore does not jump in or out of the list while it is being edited.
    bank.WStrom(1, d);
    EXPECT_TRUE(bank.SplnujeFiltr(1));
    EXPECT_FALSE(bank.Vyfiltrovana(1));
    EXPECT_EQ(bank.NajdiRostlinu(1), -1);
    // Applying the bank's own filter again recomputes the results, and the record with height 5000
    // now joins the list.
    bank.ZapniFiltr(bank.Filtr);
    // NajdiRostlinu takes a record index and returns its position in the shown list, which depends
    // on the sorting, so only "found" is checked.
    EXPECT_GE(bank.NajdiRostlinu(1), 0);
    EXPECT_EQ(bank.PocetPolozekAkt(), 4);
}

TEST_F(PlantFilterBank, SwitchesOfAFilterThatAsksNothingGoOff) {
    tDreviny bank(fPath);
    tDrevinaFiltr f;
    f.Nejiste = true;
    bank.ZapniFiltr(f);
    // The first two arguments switch the filter for woody plants and for perennials; the other
    // four show woody plants, perennials, the user's own records and the delivered ones. Nejiste
    // alone is no criterion, so asking for both filters here leaves them off and all four records
    // listed.
    bank.PrepniFiltry(true, true, true, true, true, true);
    EXPECT_FALSE(bank.FiltrZapnuty());
    EXPECT_EQ(bank.PocetPolozekAkt(), 4);

    // The bits come from ZapniFiltr, which evaluates with the filter's own
    // switches; PrepniFiltry only chooses which kinds they apply to.
    f.Lat = QStringLiteral("a");
    // The results are computed with woody plants tested and perennials let through, so only Buxus
    // is marked as failing.
    f.AktivniDr = true;
    bank.ZapniFiltr(f);
    // With both filter switches off the stored results are not consulted, and Buxus is listed
    // although it failed.
    bank.PrepniFiltry(false, false, true, true, true, true);
    EXPECT_EQ(bank.PocetPolozekAkt(), 4);
    // Switching the woody filter back on applies the kept results without a new ZapniFiltr, and
    // the count drops to three.
    bank.PrepniFiltry(true, false, true, true, true, true);
    EXPECT_TRUE(bank.Filtr.AktivniDr);
    EXPECT_FALSE(bank.Filtr.AktivniTr);
    EXPECT_EQ(bank.PocetPolozekAkt(), 3);  // Buxus has no "A"
}
