// Botanical names: normalisation drops ranks, hybrid sign, bracketed authors
// and quotes and keeps abbreviations recognisable by their dot; matching
// compares abbreviations by their letters before the dot, "*" matches the
// rest and a name that runs out first does not match; the bank finds the
// first matching plant in Latin order; the name-part helpers cut genus,
// species and cultivar; the record similarity is 1 for a record with itself.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>
#include <string>

#include "plantdb/botanical_names.h"
#include "plantdb/plant_databank.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

TEST(BotanicalNames, Normalise) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"Tilia cordata Mill.", "TILIA CORDATA MILL."},
        {"Tilia x europaea", "TILIA EUROPAEA"},
        {"Tilia (L.) cordata", "TILIA CORDATA"},
        {"T. cordata 'Greenspire'", "T. CORDATA GREENSPIRE"},
        {"Pinus mugo var. pumilio", "PINUS MUGO PUMILIO"},
        {"Pinus mugo ssp. mugo", "PINUS MUGO MUGO"},
        {"Acer palmatum f. atropurpureum", "ACER PALMATUM ATROPURPUREUM"},
        {"Tilia*", "TILIA *"},
        {"  a ) b ( c ", "A ) B ( C"},
        {"Lípa´x", "LíPA X"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeBotanicalName(QString::fromUtf8(c.text)), QString::fromUtf8(c.result)) << c.text;
}

TEST(BotanicalNames, Match) {
    struct Case {
        const char* a;
        const char* b;
        bool match;
    };
    const Case cases[] = {
        {"Tilia cordata Mill.", "TILIA CORDATA MILL", true},
        {"T. cordata 'Greenspire'", "Tilia cordata Greenspire", true},
        {"Tilia *", "Tilia platyphyllos 'Rubra'", true},
        {"Tilia *", "Acer campestre", false},
        {"Tilia x europaea", "Tilia europaea", true},
        {"Tilia cordata", "Tilia cordata 'Greenspire'", false},
        {"Tilia cordata 'Greenspire'", "Tilia cordata", false},
        {"Til. cord.", "T. cordata", true},
        {"Tilia cordata", "TILIA CORDATUM", false},
        {"T.", "Tilia cordata", false},
    };
    for (const Case& c : cases) {
        const QString a = NormalizeBotanicalName(QString::fromUtf8(c.a));
        const QString b = NormalizeBotanicalName(QString::fromUtf8(c.b));
        EXPECT_EQ(BotanicalNamesMatch(a, b), c.match) << c.a << " / " << c.b;
    }
}

TEST(BotanicalNames, BankFindsTheFirstMatchInLatinOrder) {
    FakeUser().Reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dreviny.dat"));
    WriteTestFile(path, TestBankBytes({TestPlant(1, 0, "Tilia platyphyllos"), TestPlant(2, 0, "Tilia cordata 'Greenspire'"),
                                       TestPlant(3, 0, "Tilia cordata"), TestPlant(4, 0, "Acer campestre"),
                                       TestPlant(5, 0, "Tilia x europaea")}));
    tDreviny bank(path);
    struct Case {
        const char* text;
        int index;
    };
    const Case cases[] = {
        {"TILIA CORDATA", 2},
        {"T. cordata 'Greenspire'", 1},
        {"Tilia cordata Greenspire", 1},  // a cultivar without its quotes
        {"*", 3},
        {"Tilia *", 2},
        {"tilia europaea", 4},
        {"Acer camp.", 3},
        {"Quercus robur", -1},
        {"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(bank.NajdiNejpodobnejsi(QString::fromUtf8(c.text)), c.index) << c.text;
}

namespace {

/// The bank's search as a look through the Latin order from the first name
/// that does not sort before the text's first word.
int NajdiProchazenim(tDreviny& bank, const QString& text) {
    auto velka = [](QString t) {
        for (QChar& c : t)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
        return t;
    };
    const QString q = NormalizeBotanicalName(text);
    const int n = bank.PocetPolozekCelkem();
    if (n == 0 || q.isEmpty()) return -1;
    QString prvni = q.left(q.indexOf(QLatin1Char(' ')));
    if (const qsizetype dot = prvni.indexOf(QLatin1Char('.')); dot >= 0) prvni.truncate(dot);
    if (prvni == QLatin1String("*")) prvni.clear();
    const tRazeniDrevin& lat = bank.LatKey();
    int i = 0;
    while (i < n && bank.Razeni().compare(velka(DrevinaLatinName(*bank.RStrom_P(lat[i]))), prvni) < 0) ++i;
    for (i = std::min(i, n - 1); i < n; ++i) {
        const QString name = NormalizeBotanicalName(DrevinaLatinName(*bank.RStrom_P(lat[i])));
        if (!name.isEmpty() && BotanicalNamesMatch(q, name)) return lat[i];
    }
    return -1;
}

}  // namespace

// Names of few words, abbreviated, "*", with authors in brackets, ranks and
// cultivars, in the bank and in the texts; a record renamed after a search.
TEST(BotanicalNames, TheBankFindsThePlantALookThroughTheLatinOrderFinds) {
    FakeUser().Reset();
    const char* const rody[] = {"Acer", "acer",          "Aceraceae", "Ac.", "A.",       "Tilia",  "Til.",    "T.",
                                "*",    "Chamaecyparis", "Ch.",       "C.",  "Carpinus", "Cistus", "Quercus", ".",
                                "x",    "(L.)",          "Acer x"};
    const char* const slova[] = {"cordata", "cord.", "c.",   "platanoides", "*",     "(L.)",
                                 "'Rubra'", "Mill.", "var.", "x",           "rubra", "'Greenspire'"};
    std::mt19937 los(11);
    // a third of the names of few words: in the bank abbreviated, in the
    // texts also the abbreviations' letters alone, which match them
    const char* const kratka[] = {"Ac.", "Ch.", "T.", "Til.", "C.", "Ac", "Ch", "T", "Til", "C"};
    const char* const druhy[] = {"cordata", "c.", "rubra"};
    auto jmeno = [&](bool banka) {
        if (los() % 3 == 0)
            return std::string(kratka[los() % (banka ? 5 : 10)]) +
                   (los() % 2 ? std::string(" ") + druhy[los() % 3] : std::string());
        std::string t = rody[los() % std::size(rody)];
        for (uint32_t k = los() % 3; k > 0; --k) t += std::string(" ") + slova[los() % std::size(slova)];
        return t;
    };
    std::vector<tDrevina> rostliny;
    for (int i = 0; i < 300; ++i) rostliny.push_back(TestPlant(uint16_t(i + 1), 0, jmeno(true).c_str()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dreviny.dat"));
    WriteTestFile(path, TestBankBytes(rostliny));
    tDreviny bank(path);
    {
        // in Czech order "CH" comes after "H": an abbreviation finds "Cistus" first
        const QString cesta = dir.filePath(QStringLiteral("Ceske.dat"));
        WriteTestFile(cesta, TestBankBytes({TestPlant(1, 0, "Chamaecyparis"), TestPlant(2, 0, "Hedera"),
                                            TestPlant(3, 0, "Cistus")}));
        tDreviny ceska(cesta);
        for (const auto& [text, index] : {std::pair("C.", 2), std::pair("Ch.", 0), std::pair("H.", 1)})
            EXPECT_EQ(ceska.NajdiNejpodobnejsi(QString::fromLatin1(text)), index) << text;
    }
    for (int kolo = 0; kolo < 3; ++kolo) {
        for (int i = 0; i < 1500; ++i) {
            const QString text = QString::fromStdString(jmeno(false));
            ASSERT_EQ(bank.NajdiNejpodobnejsi(text), NajdiProchazenim(bank, text)) << text.toStdString();
        }
        tDrevina d = *bank.RStrom_P(kolo);
        SetDrevinaLatinName(d, QStringLiteral("Acer rubra"));
        bank.WStrom(kolo, d);
        EXPECT_EQ(NormalizeBotanicalName(DrevinaLatinName(*bank.RStrom_P(kolo))), QStringLiteral("ACER RUBRA"));
    }
}

// A text the bank lacks was compared with every name after its place, each
// brought to the compared form again: 3,000 rows of "Acer sp." imported
// against a bank of 6,000 plants took 11 s.
TEST(BotanicalNames, TextsTheBankLacksAreSoughtWithinASecond) {
    FakeUser().Reset();
    std::vector<tDrevina> rostliny;
    for (int i = 0; i < tDreviny::kMaxPocet; ++i) {
        std::string rod;
        for (int x = i / 10, k = 0; k < 4; ++k, x /= 26) rod += char((k == 0 ? 'A' : 'a') + x % 26);
        rostliny.push_back(TestPlant(uint16_t(i + 1), 0, (rod + " species" + std::to_string(i % 10)).c_str()));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dreviny.dat"));
    WriteTestFile(path, TestBankBytes(rostliny));
    tDreviny bank(path);
    EXPECT_EQ(bank.NajdiNejpodobnejsi(QStringLiteral("Baaa species10")), -1);  // sorted, ready
    const tCasProcesoru cas;
    int nalezeno = 0;
    for (int i = 0; i < 3000; ++i) {
        nalezeno += bank.NajdiNejpodobnejsi(QStringLiteral("Aaaa sp. %1").arg(i)) >= 0;
        nalezeno += bank.NajdiNejpodobnejsi(QStringLiteral("Baaa species%1").arg(i % 10)) >= 0;
    }
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(nalezeno, 3000);
}

TEST(BotanicalNames, NameParts) {
    struct Case {
        QString (*fn)(const QString&);
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {tDreviny::OdstranDruhovyNazev, "Tilia cordata 'Greenspire'", "Tilia 'Greenspire'"},
        {tDreviny::OdstranDruhovyNazev, " Tilia cordata ", "Tilia"},
        {tDreviny::OdstranDruhovyNazev, "Tilia", "Tilia"},
        {tDreviny::OdstranDruhovyNazev, "Rosa \"Gloria Dei\"", "Rosa \"Gloria Dei\""},
        {tDreviny::OdstranDruhovyNazev, "Rosa canina \"Gloria\" 'x'", "Rosa 'x'"},
        {tDreviny::NazevBezKultivaru, "Tilia cordata 'Greenspire'", "Tilia cordata"},
        {tDreviny::NazevBezKultivaru, "Rosa \"Gloria 'Dei'\" ", "Rosa"},
        {tDreviny::NazevBezKultivaru, " Tilia ", "Tilia"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(QString::fromUtf8(c.text)), QString::fromUtf8(c.result)) << c.text;
    EXPECT_EQ(tDreviny::DoplnKultivarKNarodnimuNazvu(QStringLiteral("Tilia cordata 'Greenspire'"),
                                                     QStringLiteral("lípa srdčitá ")),
              QStringLiteral("lípa srdčitá 'Greenspire'"));
    EXPECT_EQ(tDreviny::DoplnKultivarKNarodnimuNazvu(QStringLiteral("Rosa \"A\" 'B'"), QStringLiteral("růže")),
              QStringLiteral("růže \"A\" 'B'"));
    EXPECT_EQ(tDreviny::DoplnKultivarKNarodnimuNazvu(QStringLiteral("Tilia cordata"), QStringLiteral(" lípa ")),
              QStringLiteral(" lípa "));
}

TEST(BotanicalNames, Similarity) {
    tDrevina a = TestPlant(1, 0, "Tilia cordata");
    a.Cha.Vyska = 2000;
    a.Cha.Sirka = 1000;
    a.Cha.Vek = 60;
    EXPECT_EQ(PlantSimilarity(&a, &a), 1000000);
    tDrevina b = a;
    SetDrevinaLatinName(b, QStringLiteral("Tilia platyphyllos"));  // 6 of 18 letters in common
    b.Cha.Vyska = 1000;                                            // 2 × 1000 / 3000
    EXPECT_EQ(PlantSimilarity(&a, &b), int(std::nearbyint((5.0 / 3 + 5 + 1 + 2.0 / 3 + 1 + 1) / 14 * 1e6)));
    tDrevina p = TestPlant(2, 0, "Tilia cordata", "", tDrevina::kTrvalka);
    EXPECT_EQ(PlantSimilarity(&a, &p), 0);
    EXPECT_EQ(PlantSimilarity(&p, &p), 1000000);
    EXPECT_EQ(PlantSimilarity(&a, nullptr), 0);
}
