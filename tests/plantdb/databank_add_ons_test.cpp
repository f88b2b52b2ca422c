// The add-on files: "Dreviny2.dat" adds only plants whose 15-bit identity the
// bank lacks, stops at the bank's limit and reports both counts; a damaged
// one is reported and skipped. "Dreviny3.dat" gives the drawing number to the
// first plant of the exact identity that has none, reads items of any size
// by their first 32 bytes, logs the count and, when damaged, ends the
// opening. An old bank runs the steps from the base folder's files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "plantdb/databank_add_ons.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

// Builds an add-on plant file on the bank's own 10-byte header with the first three bytes replaced
// by the tag "D2" and 0x1A. recordSize changes only the size stated in the header: the records
// that follow keep their full 305 bytes, so passing 300 gives a file whose header contradicts its
// data.
QByteArray AddOnPlants(const std::vector<tDrevina>& plants, uint16_t recordSize = 305) {
    QByteArray b = TestBankHeader(6280, 0, recordSize);
    b[0] = 'D';
    b[1] = '2';
    b[2] = 0x1A;
    for (const tDrevina& d : plants) b += d.Bajty();
    return b;
}

// One entry of the drawing-number file: cislo and zadal together name the plant, drawing is the
// number it is to get.
struct Item {
    uint16_t cislo, zadal;
    uint8_t drawing;
};

// Builds the file with a 10-byte header: four bytes of tag, the version 0x1888 = 6280 with its low
// byte first, the item size and two zero bytes. itemSize and tag can be set freely, so a test can
// state a size or tag that the reader must refuse.
QByteArray DrawingNumbers(const std::vector<Item>& items, uint16_t itemSize = 32, const char* tag = "DB3\x1A") {
    QByteArray b(tag, 4);
    b += QByteArray("\x88\x18", 2);
    b += char(itemSize & 0xFF);
    b += char(itemSize >> 8);
    b += QByteArray(2, '\0');
    for (const Item& i : items) {
        // The buffer has at least 7 bytes so that the writes to bytes 0 to 4 stay inside it even
        // for an itemSize of 0; the cut to itemSize comes afterwards. With size 5 the drawing
        // number is the last byte left, with size 0 the item vanishes and the file ends after its
        // header.
        QByteArray item(std::max<int>(itemSize, 7), '\0');
        item[0] = char(i.cislo & 0xFF);
        item[1] = char(i.cislo >> 8);
        item[2] = char(i.zadal & 0xFF);
        item[3] = char(i.zadal >> 8);
        item[4] = char(i.drawing);
        b += item.left(itemSize);
    }
    return b;
}

// Keeps the bank and the base folder with the add-on files in two separate temporary folders, and
// fixes today's date so that the date stamped on added plants can be compared.
class AddOns : public ::testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        SetPlantDbToday([] { return QDate(2026, 12, 15); });
        fBankPath = fData.filePath(QStringLiteral("Dreviny.dat"));
    }
    // The date source is global, so it is put back for the tests that run afterwards.
    void TearDown() override { SetPlantDbToday(nullptr); }
    QString Base(const char* name) const { return QDir(fBase.path()).filePath(QString::fromLatin1(name)); }
    // The returned hooks write into fLog through this, so a bank opened with them must not outlive
    // the fixture.
    tDoplnkyDatabanky Hooks() {
        return DoplnkyZeSlozky(fBase.path(), [this](const QString& line) { fLog << line; });
    }
    QTemporaryDir fData, fBase;
    QString fBankPath;
    QStringList fLog;
};

}  // namespace

// The bank starts with 5990 plants, so 10 of its 6000 places are free. The file brings 21: one the
// bank already has and 20 new ones, of which 10 fit and 10 are left out.
TEST_F(AddOns, AddsMissingPlantsUpToTheLimit) {
    std::vector<tDrevina> plants;
    for (int i = 0; i < 5990; ++i) plants.push_back(TestPlant(uint16_t(i + 1), 0, "x"));
    WriteTestFile(fBankPath, TestBankBytes(plants, 6280));
    // 5 + 32768 differs from plant 5 only in bit 15, which the comparison of identities ignores,
    // so this plant counts as existing.
    std::vector<tDrevina> extra = {TestPlant(5 + 32768, 0, "same plant, bit 15")};
    for (int i = 0; i < 20; ++i) extra.push_back(TestPlant(uint16_t(9000 + i), 3, "new"));
    WriteTestFile(Base("Dreviny2.dat"), AddOnPlants(extra));
    // Bit 15 is set here as well: the added plants must carry 0x8004 without it, which is 4, in
    // Zmenil.
    PlantDbSettings().usernr = 0x8004;

    tDreviny bank(fBankPath);
    FakeUser().fAnswers = {1};
    NabidniDreviny2(bank, fBase.path());
    // The user number is global and is put back before the first ASSERT, which would leave the
    // test at once on failure.
    PlantDbSettings().usernr = 1;
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(Base("Dreviny2.dat")));
    EXPECT_EQ(bank.PocetPolozekCelkem(), 6000);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_EQ(FakeUser().fWarnings[0],
              QStringLiteral("Doplnění dokončeno.\nPočet přidaných rostlin: 10.\nPočet přeskočených, již existujících "
                             "rostlin: 1\nDatabanka je plná (nejvýše 6000 rostlin), 10 rostlin ze souboru nebylo "
                             "doplněno."));
    tDrevina d;
    // Plants are added in the order of the file, so the last place holds the tenth new one, 9000 +
    // 9.
    bank.RStrom(5999, d);
    EXPECT_EQ(d.Cislo, 9009);
    EXPECT_EQ(d.Zmenil, 4);
    EXPECT_EQ(d.ZmenilDne, DateWord(QDate(2026, 12, 15)));
}

// First the offer is answered with 0, then the adding is called directly with damaged files.
// Either way the bank must still hold its single plant.
TEST_F(AddOns, OfferDeclinedOrDamagedAddsNothing) {
    WriteTestFile(fBankPath, TestBankBytes({TestPlant(1, 0, "a")}));
    WriteTestFile(Base("Dreviny2.dat"), AddOnPlants({TestPlant(2, 0, "b")}));
    tDreviny bank(fBankPath);
    FakeUser().fAnswers = {0};
    NabidniDreviny2(bank, fBase.path());
    EXPECT_EQ(bank.PocetPolozekCelkem(), 1);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());

    // The three kinds of damage: a stated record size of 300, a file that ends after its tag, and
    // a foreign tag before otherwise good contents.
    for (const QByteArray& bad : {AddOnPlants({TestPlant(2, 0, "b")}, 300), QByteArray("D2\x1A"),
                                  QByteArray("D3\x1A") + AddOnPlants({TestPlant(2, 0, "b")}).mid(3)}) {
        FakeUser().Reset();
        WriteTestFile(Base("Dreviny2.dat"), bad);
        // The counts start at -1, so a 0 in added and leftOut shows that the call set them even
        // though it refused the file.
        int added = -1, existing = -1, leftOut = -1;
        bank.PridejRostlinyZeSouboru(Base("Dreviny2.dat"), added, existing, leftOut);
        EXPECT_EQ(leftOut, 0);
        EXPECT_EQ(added, 0);
        ASSERT_EQ(FakeUser().fWarnings.size(), 1);
        EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("je poškozený nebo v nekompatibilním formátu")));
    }
    EXPECT_EQ(bank.PocetPolozekCelkem(), 1);
}

// Of the six items only {1, 0, 7} and {3, 5, 4} take effect. Plant 2 keeps its 9, {3, 0} is not
// the plant {3, 5}, number 77 is not in the bank, and the log's count of 2 shows that the
// perennial got nothing.
TEST_F(AddOns, DrawingNumbersGoToPlantsWithoutOne) {
    tDrevina drawn = TestPlant(2, 0, "drawn");
    drawn.Tva.NovyLetni3D = 9;
    const std::vector<tDrevina> plants = {TestPlant(1, 0, "a"), drawn, TestPlant(3, 5, "own"),
                                          TestPlant(4, 0, "perennial", "", tDrevina::kTrvalka)};
    // Size 40 shows that the reader steps by the size in the header, not by 32; size 5 is the
    // shortest item that still holds the drawing number.
    for (const uint16_t size : {uint16_t(32), uint16_t(40), uint16_t(5)}) {
        // The bank is written anew for each size, as numbers given in one round would otherwise
        // leave nothing to fill in the next.
        WriteTestFile(fBankPath, TestBankBytes(plants));
        WriteTestFile(Base("Dreviny3.dat"),
                      DrawingNumbers({{1, 0, 7}, {2, 0, 8}, {3, 0, 6}, {3, 5, 4}, {77, 0, 1}, {4, 0, 2}}, size));
        fLog.clear();
        tDreviny bank(fBankPath);
        CislaKreseb3(bank, fBase.path(), [this](const QString& line) { fLog << line; });
        tDrevina d;
        const uint8_t expected[] = {7, 9, 4};
        for (int i = 0; i < 3; ++i) {
            bank.RStrom(i, d);
            EXPECT_EQ(d.Tva.NovyLetni3D, expected[i]) << size << " " << i;
        }
        EXPECT_EQ(fLog, QStringList{QStringLiteral("Databanka rostlin byla doplněna o nové kresby (počet: 2).")}) << size;
    }
}

// Plant 2 comes from "Dreviny2.dat" and gets its drawing from "Dreviny3.dat", so the result
// depends on plants being added before drawing numbers are given out.
TEST_F(AddOns, OldBankRunsTheStepsFromTheBaseFolder) {
    WriteTestFile(fBankPath, TestBankBytes({TestPlant(1, 0, "a")}, 300));
    WriteTestFile(Base("Dreviny2.dat"), AddOnPlants({TestPlant(1, 0, "a"), TestPlant(2, 0, "b")}));
    WriteTestFile(Base("Dreviny3.dat"), DrawingNumbers({{2, 0, 5}}));
    FakeUser().fAnswers = {1};
    {
        tDreviny bank(fBankPath, Hooks());
        EXPECT_EQ(bank.PocetPolozekCelkem(), 2);
        tDrevina d;
        bank.RStrom(1, d);
        EXPECT_EQ(d.Tva.NovyLetni3D, 5);
    }
    // The drawing-number step runs twice during this opening: the first run gives plant 2 its
    // number, the second finds nothing left to fill and logs 0.
    EXPECT_EQ(fLog, (QStringList{QStringLiteral("Databanka rostlin byla doplněna o nové kresby (počet: 1)."),
                                 QStringLiteral("Databanka rostlin byla doplněna o nové kresby (počet: 0).")}));
    // The file is read only after the bank's scope has ended. It must now have records of 305
    // bytes, version 6280 in bytes 5 and 6, and the drawing number in byte 301 of the second
    // record.
    const QByteArray file = ReadTestFile(fBankPath);
    EXPECT_EQ(file.size(), 10 + 2 * 305);
    EXPECT_EQ(uint8_t(file[5]) | (uint8_t(file[6]) << 8), 6280);
    EXPECT_EQ(uint8_t(file[10 + 305 + 301]), 5);

    // A current bank runs none of them.
    fLog.clear();
    FakeUser().Reset();
    tDreviny bank(fBankPath, Hooks());
    EXPECT_TRUE(fLog.isEmpty());
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
}

TEST_F(AddOns, DamagedDrawingNumbersEndTheOpening) {
    WriteTestFile(fBankPath, TestBankBytes({TestPlant(1, 0, "a")}, 4800));
    // A wrong tag, an item size of 0 and a header cut short; each must be refused.
    for (const QByteArray& bad : {DrawingNumbers({{1, 0, 5}}, 32, "DB2\x1A"), DrawingNumbers({{1, 0, 5}}, 0),
                                  QByteArray("DB3")}) {
        FakeUser().Reset();
        WriteTestFile(Base("Dreviny3.dat"), bad);
        EXPECT_THROW(tDreviny bank(fBankPath, Hooks()), tQuvError);
        // The cause and the failed opening are told in one warning: it begins with the bank's
        // message and contains the one about the drawing file.
        ASSERT_EQ(FakeUser().fWarnings.size(), 1);
        EXPECT_TRUE(FakeUser().fWarnings[0].contains(
            QStringLiteral("pro doplnění nových kreseb do databanky rostlin je poškozený")));
        EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QStringLiteral("Nepodařilo se otevřít databanku rostlin")));
    }
}
