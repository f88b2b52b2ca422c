// The plant recognition test without its window: the hand-entered taxa,
// the plants a run takes with their photos, the offered names, the
// countdown text and the count of right answers.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/plant_record.h"
#include "plantdb/recognition_test.h"
#include "support/plant_bank_fixture.h"

namespace {

// Each test runs the selection and name-offering functions on a small bank of ten plants, written
// to a temporary file and loaded again in SetUp. Tests that need photos add them with Fotka to the
// program's own source in fZdroje, then pass bank, settings, sources and a chance function
// together. Photos refer to plants by number, from 1, while the results hold bank indexes, from 0.
// Results are mostly compared as sets, since the order of the drawn plants depends on chance.
class RecognitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<tDrevina> z;
        const char* nazvy[] = {"Picea abies", "Picea omorika", "Pinus nigra", "Tilia cordata", "Acer campestre",
                               "Fagus sylvatica", "Carpinus betulus", "Quercus robur", "Larix decidua", "Taxus baccata"};
        uint16_t c = 1;
        for (const char* n : nazvy) {
            tDrevina d = TestPlant(c, 0, n);
            // Numbers 4 to 8 (Tilia, Acer, Fagus, Carpinus, Quercus) get kind 1 and the conifers
            // 0. The check with Jehlicnate switched off relies on this split.
            d.Cha.Typ = (c == 4 || c == 5 || c == 6 || c == 7 || c == 8) ? 1 : 0;
            z.push_back(d);
            ++c;
        }
        WriteTestFile(fDir.filePath(QStringLiteral("Dreviny.dat")), TestBankBytes(z));
        fBanka = std::make_unique<tDreviny>(fDir.filePath(QStringLiteral("Dreviny.dat")));
    }
    /// A photo of kind aTyp for plant number aCislo in the program's set.
    void Fotka(uint16_t aCislo, tTypyFotek aTyp = tTypyFotek::tfHabitus) {
        tFotka f;
        // The path is built from the number alone, so repeated photos of one plant share it: two
        // calls for plant 4 both give /x/4.jpg. Tests therefore count photo entries, not different
        // paths.
        f.Soubor = QStringLiteral("/x/%1.jpg").arg(aCislo);
        f.Typ = aTyp;
        f.RostlinaCislo = aCislo;
        fZdroje.Quv.AddItem(f);
    }
    // A chance function that gives 0 whatever the range, which makes a draw repeatable.
    static int Prvni(int) { return 0; }
    QTemporaryDir fDir;
    std::unique_ptr<tDreviny> fBanka;
    tZdrojeFotek fZdroje;
};

}  // namespace

TEST(RecognitionTestTaxa, LinesMatchExactlyOrByTheirBeginningBeforeTheStar) {
    // The first line has outer spaces and lower case on purpose: both must be ignored. "Pice"
    // fails because it is shorter than the beginning "picea", and the Tilia cultivar fails because
    // a line without a star must match the whole name.
    const QStringList taxony{QStringLiteral(" picea* "), QStringLiteral("Tilia cordata")};
    const struct {
        const char* nazev;
        bool ano;
    } pripady[] = {{"Picea abies", true}, {"PICEA OMORIKA", true}, {"Pice", false}, {"Tilia cordata ", true},
                   {"Tilia cordata 'Greenspire'", false}, {"Pinus nigra", false}};
    for (const auto& p : pripady) EXPECT_EQ(JeZadanyTaxon(QString::fromUtf8(p.nazev), true, taxony), p.ano) << p.nazev;
    // With the second argument false the list is not applied, so even an unlisted plant passes;
    // with true, an empty list lets nothing through.
    EXPECT_TRUE(JeZadanyTaxon(QStringLiteral("Pinus nigra"), false, taxony));
    EXPECT_FALSE(JeZadanyTaxon(QStringLiteral("Pinus nigra"), true, {}));
}

TEST(RecognitionTestTime, TheCountdownShowsMinutesAndFromAnHourHours) {
    EXPECT_EQ(TextZbyvajicihoCasu(-1), QStringLiteral("-"));
    EXPECT_EQ(TextZbyvajicihoCasu(0), QStringLiteral("0:00"));
    // 545500 ms is 9 minutes and 5.5 seconds; the half second is dropped, not rounded up to 9:06.
    EXPECT_EQ(TextZbyvajicihoCasu(9 * 60000 + 5500), QStringLiteral("9:05"));
    EXPECT_EQ(TextZbyvajicihoCasu(3600000 + 2 * 60000 + 3000), QStringLiteral("1:02:03"));
    // Answers are compared place by place: 3 equals 3, while -1 and 6 differ from 4 and 5, so one
    // is right.
    EXPECT_EQ(PocetSpravnychOdpovedi({3, 4, 5}, {3, -1, 6}), 1);
}

TEST_F(RecognitionTest, ATestTakesOnlyPlantsWithAllowedPhotosUpToTheNumberWanted) {
    // Numbers 1, 2, 4, 5 and 9 come back below as indexes 0, 1, 3, 4 and 8.
    for (uint16_t c : {1, 2, 4, 5, 9}) Fotka(c);
    Fotka(3, tTypyFotek::tfKura);  // a kind not allowed below
    tNastaveniZkouseni n;
    n.Zkouseni = true;
    n.PovoleneTypyFotek = {tTypyFotek::tfHabitus};
    // The number wanted is only an upper limit: 20 are asked for, but five plants have an allowed
    // photo, so five are taken.
    n.Pocet = 20;
    const tVyberZkouseni v = VyberRostlinyKeZkouseni(*fBanka, n, fZdroje, NahodneCislo);
    EXPECT_EQ(std::set<int>(v.VybraneRostliny.begin(), v.VybraneRostliny.end()), (std::set<int>{0, 1, 3, 4, 8}));
    ASSERT_EQ(v.Fotky.size(), 5u);
    for (const auto& f : v.Fotky) EXPECT_EQ(f.size(), 1u);
    n.Pocet = 2;
    // Only the size is checked, because chance decides which two of the five are drawn.
    EXPECT_EQ(VyberRostlinyKeZkouseni(*fBanka, n, fZdroje, NahodneCislo).VybraneRostliny.size(), 2u);
    n.Jehlicnate = false;  // conifers out: only Tilia and Acer remain
    n.Pocet = 20;
    const tVyberZkouseni l = VyberRostlinyKeZkouseni(*fBanka, n, fZdroje, NahodneCislo);
    EXPECT_EQ(std::set<int>(l.VybraneRostliny.begin(), l.VybraneRostliny.end()), (std::set<int>{3, 4}));
    // The same settings object is changed step by step, so the conifers are still out here and the
    // limit is still 20.
    n.FotoQuv = false;  // no photo source: nothing
    EXPECT_TRUE(VyberRostlinyKeZkouseni(*fBanka, n, fZdroje, NahodneCislo).VybraneRostliny.empty());
}

TEST_F(RecognitionTest, LearningTakesEveryMatchingTaxonAndALimitKeepsThatManyPhotos) {
    for (uint16_t c = 1; c <= 10; ++c)
        for (int k = 0; k < 4; ++k) Fotka(c);
    tNastaveniZkouseni n;
    n.JenZadaneTaxony = true;
    n.VybraneTaxony = {QStringLiteral("PICEA*"), QStringLiteral("Taxus baccata")};
    n.OmezenyPocet = true;
    // Every plant has four photos, so a result of two shows that the limit cut the list.
    n.MaxFotografii = 2;
    const tVyberZkouseni v = VyberRostlinyKeZkouseni(*fBanka, n, fZdroje, NahodneCislo);
    EXPECT_EQ(std::set<int>(v.VybraneRostliny.begin(), v.VybraneRostliny.end()), (std::set<int>{0, 1, 9}));
    for (const auto& f : v.Fotky) EXPECT_EQ(f.size(), 2u);
}

TEST_F(RecognitionTest, TheOfferedNamesHoldTheAskedPlantAndDistinctOthers) {
    // Real chance is used here, so each difficulty is drawn 20 times; size, distinctness and the
    // presence of plant 3 must hold for every draw.
    for (int obtiznost : {0, 2, 10})
        for (int i = 0; i < 20; ++i) {
            const std::vector<int> v = NabizeneNazvy(*fBanka, 3, 5, obtiznost, NahodneCislo);
            ASSERT_EQ(v.size(), 5u) << obtiznost;
            EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 5u);
            EXPECT_NE(std::find(v.begin(), v.end(), 3), v.end());
        }
    // more names than the bank has: each plant once
    const std::vector<int> vse = NabizeneNazvy(*fBanka, 0, 12, 0, NahodneCislo);
    // Twelve names are asked of ten plants; equal sizes of set and list show that none was
    // repeated to fill the gap.
    EXPECT_EQ(std::set<int>(vse.begin(), vse.end()).size(), 10u);
    EXPECT_EQ(vse.size(), 10u);
    // the highest difficulty with a fixed chance draws the most similar plant: another spruce
    const std::vector<int> tezke = NabizeneNazvy(*fBanka, 0, 2, 10, Prvni);
    EXPECT_EQ(std::set<int>(tezke.begin(), tezke.end()), (std::set<int>{0, 1}));
}
