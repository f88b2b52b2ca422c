// Botanical names: normalisation drops ranks, hybrid sign, bracketed authors
// and quotes and keeps abbreviations recognisable by their dot; matching
// compares abbreviations by their letters before the dot, "*" matches the
// rest and a name that runs out first does not match; the bank finds the
// first matching plant in Latin order; the name-part helpers cut genus,
// species and cultivar; the record similarity is 1 for a record with itself.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "plantdb/botanical_names.h"
#include "plantdb/plant_databank.h"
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
