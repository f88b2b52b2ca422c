// The index list of the databank: names sort in the bank's language whatever
// the environment's locale ("ch" after "h"), hybrids sort without their
// sign, a cultivar right after its species; the national order falls back on
// the Latin name; the kind and author switches and the filter narrow the
// list; the searches (prefix, words, cultivar, position) find positions of
// the list as it is shown, also right after a write; and the search box's
// text is tidied as the browser expects.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "plantdb/plant_databank.h"
#include "plantdb/plant_index_list.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/plant_bank_fixture.h"

namespace {

// Reads the list the way a browser would: a position goes through the key to a record index, and
// that to the record. UseKey sorts when needed, so callers do not have to call Seradit first. It
// is asked before the loop, and nothing in the loop writes to the bank, so the reference stays
// valid.
QStringList LatinOrder(tDreviny& bank) {
    QStringList out;
    const tRazeniDrevin& key = bank.UseKey();
    for (int i = 0; i < bank.PocetPolozekAkt(); ++i) {
        tDrevina d;
        bank.RStrom(key[i], d);
        out << DrevinaLatinName(d);
    }
    return out;
}

class PlantIndexList : public ::testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        fPath = fDir.filePath(QStringLiteral("Dreviny.dat"));
    }
    // Language 0 makes a Czech bank and 1 a Slovak one; the collation is chosen from this value in
    // the file.
    void Bank(const std::vector<tDrevina>& plants, uint8_t language = 0) {
        WriteTestFile(fPath, TestBankBytes(plants, 6280, language));
    }
    QTemporaryDir fDir;
    QString fPath;
};

// The names are picked for the awkward cases: "Ch" against "H", a hybrid sign, a cultivar beside
// its species, and two records sharing one national name. Numbers are index + 1; index 5 is the
// only record by author 7 and index 8 the only perennial, which the switch counts depend on.
const std::vector<tDrevina>& Lindens() {
    static const std::vector<tDrevina> plants = {
        TestPlant(1, 0, "Tilia platyphyllos", "lípa velkolistá"),
        TestPlant(2, 0, "Tilia cordata alba", "lípa srdčitá bílá"),
        TestPlant(3, 0, "Tilia x europaea", "lípa obecná"),
        TestPlant(4, 0, "Tilia cordata 'Greenspire'", "lípa srdčitá"),
        TestPlant(5, 0, "Tilia cordata", "lípa srdčitá"),
        TestPlant(6, 7, "Chamaecyparis lawsoniana", "cypříšek Lawsonův"),
        TestPlant(7, 0, "Hedera helix", "břečťan popínavý"),
        TestPlant(8, 0, "Cornus mas", "dřín obecný"),
        TestPlant(9, 0, "Salvia nemorosa", "šalvěj hajní", tDrevina::kTrvalka),
    };
    return plants;
}

}  // namespace

TEST_F(PlantIndexList, LatinOrderUsesTheBankLanguageNotTheEnvironment) {
    // An English collation would put Chamaecyparis before Cornus, so the expected order can only
    // come from the bank's own language. The guard has to exist before the bank is opened and
    // sorted.
    tLocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    Bank(Lindens());
    tDreviny bank(fPath);
    // Seradit answers true when it had to sort and false when the order was still current, as the
    // second call below shows.
    EXPECT_TRUE(bank.Seradit());
    EXPECT_EQ(bank.PocetPolozekAkt(), 9);
    // The hybrid sorts as "Tilia europaea", between cordata and platyphyllos, though its shown
    // name keeps the sign. The cultivar comes before "Tilia cordata alba", so a quoted name ranks
    // ahead of a further word.
    const QStringList expected = {
        "Cornus mas",          "Hedera helix",       "Chamaecyparis lawsoniana",
        "Salvia nemorosa",     "Tilia cordata",      "Tilia cordata 'Greenspire'",
        "Tilia cordata alba",  "Tilia x europaea",   "Tilia platyphyllos"};
    EXPECT_EQ(LatinOrder(bank), expected);
    EXPECT_FALSE(bank.Seradit());
    // Compares addresses, not contents: an unnarrowed list must not cost a copy.
    EXPECT_EQ(&bank.UseKey(), &bank.LatKey());  // no switch, no filter: the sorted array itself
}

TEST_F(PlantIndexList, NationalOrderBreaksTiesByTheLatinName) {
    Bank(Lindens());
    tDreviny bank(fPath);
    bank.SetRaditCes(true);
    const tRazeniDrevin& key = bank.UseKey();
    QStringList out;
    for (int i = 0; i < 9; ++i) {
        tDrevina d;
        bank.RStrom(key[i], d);
        // The number is added because two records are both "lípa srdčitá". The tie goes to the
        // Latin name, so 5 (Tilia cordata) comes before 4 (its cultivar).
        out << DrevinaNationalName(d) + QLatin1Char('/') + QString::number(d.Cislo);
    }
    const QStringList expected = {"břečťan popínavý/7", "cypříšek Lawsonův/6", "dřín obecný/8",
                                  "lípa obecná/3",      "lípa srdčitá/5",      "lípa srdčitá/4",
                                  "lípa srdčitá bílá/2", "lípa velkolistá/1",  "šalvěj hajní/9"};
    EXPECT_EQ(out, expected);
}

TEST_F(PlantIndexList, SlovakBankCollatesSlovak) {
    // Slovak has ä as a letter of its own after a; Czech sorts it with a.
    Bank({TestPlant(1, 0, "Bäb"), TestPlant(2, 0, "Bac")}, 1);
    {
        // This bank must be closed before the same path is rewritten and opened again, since an
        // open bank holds its lock.
        tDreviny bank(fPath);
        EXPECT_EQ(bank.AktJazyk(), quvSlovenstina);
        EXPECT_EQ(LatinOrder(bank), (QStringList{"Bac", "Bäb"}));
    }
    Bank({TestPlant(1, 0, "Bäb"), TestPlant(2, 0, "Bac")}, 0);
    tDreviny bank(fPath);
    // In Czech ä counts as a at first, so b against c decides and "Bäb" leads; in Slovak the
    // second letter already decides for "Bac".
    EXPECT_EQ(LatinOrder(bank), (QStringList{"Bäb", "Bac"}));
}

TEST_F(PlantIndexList, SwitchesNarrowTheList) {
    Bank(Lindens());
    tDreviny bank(fPath);
    struct Case {
        bool dreviny, trvalky, vlastni, puvodni;
        int count;
    };
    // With nine records, one of them the user's own and one a perennial, the rows give: own only
    // 1, delivered only 8, perennials only 1, woody only 8, everything 9.
    for (const Case c : {Case{true, true, true, false, 1}, Case{true, true, false, true, 8},
                         Case{false, true, true, true, 1}, Case{true, false, true, true, 8},
                         Case{true, true, true, true, 9}}) {
        bank.PrepniFiltry(false, false, c.dreviny, c.trvalky, c.vlastni, c.puvodni);
        EXPECT_EQ(bank.PocetPolozekAkt(), c.count) << c.dreviny << c.trvalky << c.vlastni << c.puvodni;
    }
    bank.PrepniFiltry(false, false, true, true, true, false);
    EXPECT_EQ(LatinOrder(bank), QStringList{"Chamaecyparis lawsoniana"});
}

TEST_F(PlantIndexList, SearchesSeeTheListAsShownAlsoAfterAWrite) {
    Bank(Lindens());
    tDreviny bank(fPath);
    bank.PrepniFiltry(false, false, true, false, true, true);  // no perennials: 8 listed
    tDrevina d = TestPlant(10, 7, "Acer campestre", "javor babyka");
    // Writing at the total count appends, and the total includes the perennial that is not shown.
    // The new record gets index 9, while the shown list has only eight entries.
    bank.WStrom(bank.PocetPolozekCelkem(), d);
    // The write made the order stale, so there is sorting to do.
    EXPECT_TRUE(bank.Seradit());
    const int pos = bank.NajdiPrvni(QStringLiteral("acer"), false);
    ASSERT_EQ(pos, 0);
    // Position and index differ: Acer is first in the list but is record 9 in the bank.
    EXPECT_EQ(bank.UseKey()[pos], 9);
    EXPECT_EQ(bank.PocetPolozekAkt(), 9);
    EXPECT_EQ(bank.NajdiRostlinu(8), -1);  // the perennial is switched off
}

TEST_F(PlantIndexList, ARenamedRecordIsSortedByItsNewNamesInBothOrders) {
    Bank(Lindens());
    tDreviny bank(fPath);
    EXPECT_EQ(LatinOrder(bank).first(), QStringLiteral("Cornus mas"));  // sorted once: the keys are kept
    tDrevina d;
    bank.RStrom(6, d);  // Hedera helix
    SetDrevinaLatinName(d, QStringLiteral("Viburnum opulus"));
    SetDrevinaNationalName(d, QStringLiteral("kalina obecná"));
    // The write has to invalidate both orders, although only the Latin one has been looked at so
    // far. If just the current key were refreshed, the national list further down would still
    // place the record by its old name.
    bank.WStrom(6, d);
    const QStringList lat = LatinOrder(bank);
    // Chamaecyparis moves up from position 2 to 1, because Hedera, which stood before it, is now
    // Viburnum at the end.
    EXPECT_EQ(lat[1], QStringLiteral("Chamaecyparis lawsoniana"));
    EXPECT_EQ(lat.last(), QStringLiteral("Viburnum opulus"));
    bank.SetRaditCes(true);
    tDrevina treti;
    bank.RStrom(bank.UseKey()[2], treti);
    EXPECT_EQ(DrevinaNationalName(treti), QStringLiteral("kalina obecná"));  // after "dřín", before "lípa"
}

TEST_F(PlantIndexList, PrefixAndWordSearch) {
    Bank(Lindens());
    tDreviny bank(fPath);
    const tRazeniDrevin& key = bank.UseKey();
    // Turns a found position into the plant's number, which does not depend on the sorting and
    // keeps the table readable; -1 for "not found" passes through unchanged.
    auto cislo = [&](int pos) {
        if (pos < 0) return -1;
        tDrevina d;
        bank.RStrom(key[pos], d);
        return int(d.Cislo);
    };
    struct Case {
        const char* text;
        bool ces;
        bool words;
        int cislo;
    };
    // The prefix search matches the start of the whole name, while the word search matches each
    // typed word against the start of the name's word in the same place. So "Til pla" finds 1, and
    // "lípa bí" finds nothing because the second word of "lípa srdčitá bílá" is "srdčitá". "Tilia
    // eu" fails as a prefix of "Tilia x europaea" but succeeds by words, where the hybrid sign is
    // passed over. An empty text finds nothing.
    const Case cases[] = {
        {"ti", false, false, 5},         {"CHAM", false, false, 6},   {"h", false, false, 7},
        {"zz", false, false, -1},        {"tilia co", false, false, 5}, {"tilia eu", false, false, -1}, {"Tilia co", false, true, 5},
        {"Tilia eu", false, true, 3},    {"Til pla", false, true, 1}, {"Tilia  cordata al", false, true, 2},
        {"Tilia z", false, true, -1},    {"lípa srd", true, false, 5}, {"lípa bí", true, true, -1},
        {"lípa srd bí", true, true, 2},  {"Dřín", true, true, 8},     {"", false, true, -1},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const int pos = c.words ? bank.NajdiObecny(text, c.ces) : bank.NajdiPrvni(text, c.ces);
        EXPECT_EQ(cislo(pos), c.cislo) << c.text;
    }
}

TEST_F(PlantIndexList, CultivarSearchBothWays) {
    Bank({TestPlant(1, 0, "Acer palmatum 'Garnet'"), TestPlant(2, 0, "Buxus sempervirens"),
          TestPlant(3, 0, "Tilia cordata 'Greenspire'"), TestPlant(4, 0, "Zelkova serrata 'Green Vase'")});
    tDreviny bank(fPath);
    // The names are already in Latin order, so positions and record indexes are the same here: the
    // cultivars starting with "gre" are at 2 and 3.
    const tRazeniDrevin& key = bank.UseKey();
    EXPECT_EQ(bank.NajdiKultivar(QStringLiteral("'gre"), 0, true, false, key), 2);
    // The third argument gives the direction, true being forwards, and the fourth skips the
    // starting position. Position 2 matches by itself, so without the skip, repeating a search
    // would stay on the same plant.
    EXPECT_EQ(bank.NajdiKultivar(QStringLiteral("'gre"), 2, true, true, key), 3);
    EXPECT_EQ(bank.NajdiKultivar(QStringLiteral("'gre"), 3, false, true, key), 2);
    EXPECT_EQ(bank.NajdiKultivar(QStringLiteral("'gre"), 1, false, false, key), -1);
    EXPECT_EQ(bank.NajdiKultivar(QStringLiteral("'green v"), 0, true, false, key), 3);
    // A start beyond the end of the list finds nothing and must not index the key.
    EXPECT_EQ(bank.NajdiKultivar(QStringLiteral("'gre"), 99, false, false, key), -1);
}

TEST(PlantNameWords, CompareNameWords) {
    const QCollator c = PlantCollator(quvCestina);
    struct Case {
        const char* query;
        const char* name;
        int result;
    };
    // Zero means that each typed word begins the matching word of the name; otherwise the sign
    // tells on which side the query sorts. "co" comes before "pl", giving -1, and "pz" after it,
    // giving 1. A query with more words than the name sorts after it. "chr" against "hruška" gives
    // 1 because Czech puts "ch" after "h"; a comparison letter by letter would give the opposite.
    const Case cases[] = {
        {"Tilia co", "Tilia cordata 'Greenspire'", 0}, {"Tilia co", "Tilia platyphyllos", -1},
        {"lípa", "Lípa srdčitá", 0},                   {"Tilia pz", "Tilia platyphyllos", 1},
        {"", "Tilia", 0},                              {"Tilia", "", 1},
        {"  Tilia   cordata ", "Tilia cordata", 0},    {"Tilia cordata x", "Tilia cordata", 1},
        {"chr", "hruška", 1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CompareNameWords(c, QString::fromUtf8(k.query), QString::fromUtf8(k.name)), k.result)
            << k.query << " / " << k.name;
}

TEST(PlantNameWords, SortKeyAndSearchText) {
    // A quote at the very start stays, later ones become the character 0x1F, and the sign between
    // two words is dropped with one of its spaces. The literal is split before the "c" because a
    // hex escape takes in every hex digit that follows: "\x1fc" would be one character.
    EXPECT_EQ(LatinNameSortKey(QStringLiteral("'A' x b 'c'")), QStringLiteral("'A\x1f b \x1f" "c\x1f"));
    // The final "x" has no word after it, so it is a name part and not a hybrid sign.
    EXPECT_EQ(LatinNameSortKey(QStringLiteral("Tilia x europaea x")), QStringLiteral("Tilia europaea x"));
    struct Case {
        const char* text;
        bool national;
        const char* result;
    };
    // Runs of spaces shrink to one, the several quote characters become an apostrophe with a space
    // before it, and capitals outside the cultivar are lowered. A Latin text gets a capital first
    // letter, while a national one keeps the first letter as typed. Inside the quotes the case is
    // left alone. One trailing space survives, so that a user can go on to type the next word.
    const Case cases[] = {
        {" tilia  CORDATA'greenspire", false, "Tilia cordata 'greenspire"},
        {"lípa `Zlatá", true, "lípa 'Zlatá"},
        {"Lípa SRDČITÁ", true, "Lípa srdčitá"},
        {"\"Green´Vase", false, "'Green 'Vase"},
        {"   ", false, ""},
        {"tilia ", false, "Tilia "},
    };
    for (const Case& k : cases)
        EXPECT_EQ(NormalizeSearchText(QString::fromUtf8(k.text), k.national), QString::fromUtf8(k.result)) << k.text;
}
