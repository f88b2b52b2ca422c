// The plant databank file: opening reads every 305-byte record, duplicate
// identities are renumbered (the later one keeps its number), writes stamp
// the user and date and save the whole file (the previous one kept as
// ".bak"), a failing save leaves the bank in memory and on the disk as it
// was, the repairs of opening reach the file in one save or not at all, the
// lock keeps a second program out also after saves, the record limit asks
// its question, and a file with records of another size is refused without
// being touched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/atomic_save.h"
#include "plantdb/plant_databank.h"
#include "plantdb/small_bank.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"
#include "support/save_faults.h"

namespace {

// Shortens the shared helper for this file; the national name is left to TestPlant's default,
// because these tests identify records by number and Latin name only.
tDrevina Plant(uint16_t cislo, uint16_t zadal, const char* name) { return TestPlant(cislo, zadal, name); }

// Each test gets its own temporary directory, so no bank, backup or lock is shared between tests.
// A bank opened in a test body is a local there, so it is closed before TearDown runs and before
// fDir removes the directory.
class PlantDatabank : public ::testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        fPath = fDir.filePath(QStringLiteral("Dreviny.dat"));
        // The date is pinned because a save stamps the record with it: DateWord(2026-12-15) is 15
        // + 32 * 12 + 512 * 46 = 23951, and the duplicate test compares the stored stamp exactly.
        SetPlantDbToday([] { return QDate(2026, 12, 15); });
    }
    // The pinned date is set outside the fixture object, so it would stay in force for later tests
    // if it were not cleared here.
    void TearDown() override { SetPlantDbToday(nullptr); }
    void Write(const QByteArray& bytes) { WriteTestFile(fPath, bytes); }
    QByteArray Read() { return ReadTestFile(fPath); }
    // Takes the version first, the reverse of TestBankBytes, so that the list of plants can end
    // the call.
    QByteArray Bank(uint16_t version, std::initializer_list<tDrevina> plants) { return TestBankBytes(plants, version); }
    QTemporaryDir fDir;
    QString fPath;
};

}  // namespace

TEST_F(PlantDatabank, OpensCurrentBankWithoutWriting) {
    // Version 6280 and two different numbers leave opening nothing to upgrade or renumber, so
    // whatever changed in the file would be a needless write.
    const QByteArray bytes = Bank(6280, {Plant(1, 0, "Acer campestre"), Plant(2, 0, "Tilia cordata")});
    Write(bytes);
    {
        // The inner scope closes the bank before the file is compared, so a write made on closing
        // would be caught as well as one made on opening.
        tDreviny bank(fPath);
        EXPECT_EQ(bank.PocetPolozekCelkem(), 2);
        tDrevina d;
        bank.RStrom(1, d);
        EXPECT_EQ(DrevinaLatinName(d), QStringLiteral("Tilia cordata"));
        EXPECT_FALSE(bank.Zapsal());
    }
    EXPECT_EQ(Read(), bytes);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(PlantDatabank, DuplicateIdentityRenumbersTheEarlierRecordKeepingBit15) {
    // Identity ignores bit 15, so 32773 and 5 by author 0 are the same plant. The highest number
    // in use is 9, so the earlier record becomes 10 and gets its bit 15 back: 32778. The record
    // numbered 9 is there to show that the new number follows the highest one, not the duplicate.
    Write(Bank(6280, {Plant(5 + 32768, 0, "first"), Plant(5, 0, "second"), Plant(9, 0, "other")}));
    tDreviny bank(fPath);
    EXPECT_EQ(bank.OpraveneDuplicity(), 1);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("Duplicity (celkem 1)")));
    tDrevina d;
    bank.RStrom(0, d);
    EXPECT_EQ(d.Cislo, 32768 + 10);
    bank.RStrom(1, d);
    EXPECT_EQ(d.Cislo, 5);
    // The repair was written into the file and stamped.
    const QByteArray file = Read();
    // Record i starts at 10 + i * 305, after the 10-byte header. The file is read while the bank
    // is still open, so the repair has to be saved by the constructor and not put off until
    // closing.
    const tDrevina stored = tDrevina::ZBajtu(file.mid(10, 305));
    EXPECT_EQ(stored.Cislo, 32768 + 10);
    EXPECT_EQ(stored.ZmenilDne, DateWord(QDate(2026, 12, 15)));
}

TEST_F(PlantDatabank, ThreeEqualRecordsKeepOnlyTheLast) {
    // The highest number is 4, and the records to be changed are numbered upwards in file order: a
    // becomes 5, b becomes 6, and c, the last one, keeps 4. Two repairs are counted for three
    // equal records.
    Write(Bank(6280, {Plant(4, 0, "a"), Plant(4, 0, "b"), Plant(4, 0, "c")}));
    tDreviny bank(fPath);
    tDrevina a, b, c;
    bank.RStrom(0, a);
    bank.RStrom(1, b);
    bank.RStrom(2, c);
    EXPECT_EQ(c.Cislo, 4);
    EXPECT_EQ(a.Cislo, 5);
    EXPECT_EQ(b.Cislo, 6);
    EXPECT_EQ(bank.OpraveneDuplicity(), 2);
}

TEST_F(PlantDatabank, WriteAppendsAtCountAndRefusesBeyond) {
    Write(Bank(6280, {Plant(1, 0, "a")}));
    tDreviny bank(fPath);
    // An index equal to the count appends. With two records then in the bank, index 3 would leave
    // a gap at 2, so it must throw and leave the count alone.
    bank.WStrom(1, Plant(2, 0, "b"));
    EXPECT_EQ(bank.PocetPolozekCelkem(), 2);
    EXPECT_THROW(bank.WStrom(3, Plant(3, 0, "c")), eSpatnaDrevina);
    EXPECT_EQ(bank.PocetPolozekCelkem(), 2);
    bank.ZavriDatabanku();
    const QByteArray file = Read();
    EXPECT_EQ(file.size(), 10 + 2 * 305);
    // The version is stored low byte first: 6280 is 0x1888, so byte 5 holds 0x88 and byte 6 holds
    // 0x18. The uint8_t casts matter because 0x88 would turn negative where char is signed.
    EXPECT_EQ(uint8_t(file[5]) | (uint8_t(file[6]) << 8), 6280);  // header rewritten at close
}

TEST_F(PlantDatabank, RecordAccessRoutesBadIndexesAndTheSmallBank) {
    Write(Bank(6280, {Plant(1, 0, "zero"), Plant(2, 0, "one")}));
    tDreviny bank(fPath);
    tDrevinyMale mala;
    // The small bank's first record is reached through index 20000, which is also what Najdi2
    // returns for it below, with bit 15 of the number ignored.
    mala.PridejPolozku(Plant(77, 5, "small"));
    tDrevina d;
    // Without a small bank, an index outside the databank falls back on record 0. With one passed
    // in, an index between the two ranges, such as 500, gives a zeroed record instead. RStrom_P
    // has no such fallback and answers nullptr, so its callers must check.
    bank.RStrom(-1, d);
    EXPECT_EQ(DrevinaLatinName(d), QStringLiteral("zero"));
    bank.RStrom(99, d);
    EXPECT_EQ(DrevinaLatinName(d), QStringLiteral("zero"));
    bank.RStrom(20000, d, &mala);
    EXPECT_EQ(DrevinaLatinName(d), QStringLiteral("small"));
    bank.RStrom(500, d, &mala);
    EXPECT_EQ(d.Cislo, 0);  // zeroed record between the banks
    EXPECT_EQ(bank.RStrom_P(500, &mala), nullptr);
    EXPECT_EQ(bank.RStrom_P(-1), nullptr);
    EXPECT_EQ(mala.Najdi2(5, 77 + 32768), 20000);
}

TEST_F(PlantDatabank, TooManyRecordsAsksAndNoEndsTheStart) {
    QByteArray bytes = TestBankHeader(6280);
    // The record is serialised once and only its number is patched in, low byte first: i = 6000 is
    // 0x1770, giving 0x70 and 0x17. Distinct numbers keep the duplicate repair, and its warning,
    // out of this test.
    const QByteArray rec = Plant(0, 0, "x").Bajty();
    for (int i = 0; i < 6001; ++i) {
        QByteArray r = rec;
        r[0] = char(i & 0xFF);
        r[1] = char((i >> 8) & 0x7F);
        bytes += r;
    }
    Write(bytes);
    // Answer 0 declines: the constructor throws, and the file keeps all 6001 records.
    FakeUser().fAnswers = {0};
    EXPECT_THROW(tDreviny bank(fPath), eMnohoDrevin);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("více než 6000")));
    EXPECT_EQ(Read().size(), bytes.size());

    FakeUser().Reset();
    // Answer 1 accepts: the bank opens with the first 6000 records, and the surplus one is gone
    // from the file while the bank is still open.
    FakeUser().fAnswers = {1};
    tDreviny bank(fPath);
    EXPECT_EQ(bank.PocetPolozekCelkem(), 6000);
    EXPECT_EQ(QFileInfo(fPath).size(), 10 + 6000 * 305);
}

TEST_F(PlantDatabank, ForeignRecordSizeIsRefusedAndFileUntouched) {
    // The header states 300 bytes a record and the 600 bytes after it are two whole records of
    // that size, so the record size is the only ground for refusal.
    QByteArray bytes = TestBankHeader(6280, 0, 300) + QByteArray(600, 'x');
    Write(bytes);
    EXPECT_THROW(tDreviny bank(fPath), tQuvError);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QStringLiteral("Nepodařilo se otevřít databanku rostlin (")));
    EXPECT_EQ(Read(), bytes);
}

TEST_F(PlantDatabank, CutLastRecordIsIgnoredAndOverwrittenByTheNextAppend) {
    // The 100 bytes are less than one record, so the count stays 1. The append starts at 10 + 305,
    // over the fragment, and the file ends at 620 bytes with nothing left behind it.
    QByteArray bytes = Bank(6280, {Plant(1, 0, "a")}) + QByteArray(100, 'z');
    Write(bytes);
    tDreviny bank(fPath);
    EXPECT_EQ(bank.PocetPolozekCelkem(), 1);
    bank.WStrom(1, Plant(2, 0, "b"));
    bank.ZavriDatabanku();
    EXPECT_EQ(Read().size(), 10 + 2 * 305);
}

TEST_F(PlantDatabank, UpgradeStepsFollowTheStoredVersion) {
    struct Case {
        uint16_t version;
        int addOnCalls;
        int drawingCalls;
    };
    // The rows sit on both sides of a limit: 4869 still needs one drawing step and 4870 none.
    // Lower versions run the drawing hook twice, and of these four only 300 calls the add-on hook.
    // A bank that needs no step, like 4870, also keeps its stored version instead of being raised
    // to 6280.
    for (const Case c : {Case{300, 1, 2}, Case{4869, 0, 1}, Case{4870, 0, 0}, Case{4701, 0, 2}}) {
        Write(Bank(c.version, {Plant(1, 0, "a")}));
        int addOn = 0, drawing = 0;
        // The hooks are called while the constructor runs and count through references, so both
        // counters must outlive the bank.
        tDoplnkyDatabanky hooks{[&](tDreviny&) { ++addOn; }, [&](tDreviny&) { ++drawing; }};
        {
            tDreviny bank(fPath, hooks);
            EXPECT_EQ(bank.Zapsal(), c.drawingCalls > 0) << c.version;
        }
        EXPECT_EQ(addOn, c.addOnCalls) << c.version;
        EXPECT_EQ(drawing, c.drawingCalls) << c.version;
        const QByteArray file = Read();
        const int stored = uint8_t(file[5]) | (uint8_t(file[6]) << 8);
        EXPECT_EQ(stored, c.drawingCalls > 0 ? 6280 : c.version) << c.version;
    }
}

TEST_F(PlantDatabank, DataCorrectionsOfOldBanks) {
    // The first two records are corrected to 50, one in Vek and the other in Vyska. The third was
    // entered by author 7 and keeps its Vek of 0, so a matching number must not be enough to
    // overwrite a user's own plant.
    tDrevina a = Plant(1327, 0, "a");
    a.Cha.Vek = 0;
    tDrevina b = Plant(1143, 0, "b");
    b.Cha.Vyska = 3000;
    tDrevina c = Plant(1334, 7, "user plant with a delivered number");
    c.Cha.Vek = 0;
    Write(Bank(440, {a, b, c}));
    tDreviny bank(fPath);
    tDrevina d;
    bank.RStrom(0, d);
    EXPECT_EQ(d.Cha.Vek, 50);
    bank.RStrom(1, d);
    EXPECT_EQ(d.Cha.Vyska, 50);
    bank.RStrom(2, d);
    EXPECT_EQ(d.Cha.Vek, 0);
}

TEST_F(PlantDatabank, LockedBankCannotBeOpenedTwice) {
    Write(Bank(6280, {Plant(1, 0, "a")}));
    // The first bank has to stay in scope, as its lock lasts as long as the object.
    tDreviny first(fPath);
    EXPECT_THROW(tDreviny second(fPath), tQuvError);
}

TEST_F(PlantDatabank, TheLockHoldsAcrossSavesAndEndsWithTheBank) {
    const QByteArray before = Bank(6280, {Plant(1, 0, "a")});
    Write(before);
    {
        tDreviny first(fPath);
        first.WStrom(1, Plant(2, 0, "b"));  // a new file is in the bank's place now
        // Drops earlier warnings, so that the count of one below belongs to the refused second
        // opening.
        FakeUser().Reset();
        EXPECT_THROW(tDreviny second(fPath), tQuvError);
        ASSERT_EQ(FakeUser().fWarnings.size(), 1);
        EXPECT_TRUE(FakeUser().fWarnings[0].contains(QStringLiteral("používá jiný program")));
    }
    tDreviny again(fPath);
    EXPECT_EQ(again.PocetPolozekCelkem(), 2);
    // The backup still holds the one-record file after closing and reopening, so neither step may
    // have replaced it with a later state.
    EXPECT_EQ(ReadTestFile(fDir.filePath(QStringLiteral("Dreviny.bak"))), before);
    EXPECT_EQ(LeftoverTemporaryFiles(fDir.path()), QStringList());
}

TEST_F(PlantDatabank, AFailingSaveLeavesTheBankAsItWas) {
    Write(Bank(6280, {Plant(1, 0, "a"), Plant(2, 0, "b")}));
    tDreviny bank(fPath);
    const QByteArray file = Read();
    // The address is kept because callers may hold pointers from RStrom_P. A failed append that
    // had already grown or rebuilt the record storage would leave such a pointer dangling.
    const tDrevina* second = bank.RStrom_P(1);
    for (const tSaveFault& fault : EverySaveFault()) {
        SCOPED_TRACE(SaveFaultName(fault));
        // The fault is in force until the end of this pass, so both the overwrite and the append
        // meet it, and the next pass starts with its own.
        tSaveFaultScope scope(fault);
        EXPECT_THROW(bank.WStrom(1, Plant(2, 0, "changed")), tQuvError);
        EXPECT_THROW(bank.WStrom(2, Plant(3, 0, "added")), tQuvError);
        // the records in memory are what the file holds, at their addresses
        EXPECT_EQ(bank.PocetPolozekCelkem(), 2);
        EXPECT_EQ(bank.RStrom_P(1), second);
        EXPECT_EQ(DrevinaLatinName(*second), QStringLiteral("b"));
        EXPECT_FALSE(bank.Zapsal());
        EXPECT_EQ(Read(), file);
    }
    // With no fault in force the same append succeeds, which shows that the failed attempts left
    // nothing behind to block later saves. The file grows to 10 + 3 * 305 = 925 bytes.
    bank.WStrom(2, Plant(3, 0, "added"));
    EXPECT_EQ(Read().size(), 10 + 3 * 305);
}

TEST_F(PlantDatabank, TheRepairsOfOpeningAreSavedTogetherOrNotAtAll) {
    tDrevina a = Plant(1327, 0, "a");
    a.Cha.Vek = 0;
    // Version 200 brings three kinds of change into one opening: the Vek correction, a duplicate 4
    // to renumber and the version in the header.
    const QByteArray old = Bank(200, {a, Plant(4, 0, "b"), Plant(4, 0, "c")});
    Write(old);
    {
        tSaveFaultScope scope({tSaveStep::Rename, EIO, 0});
        EXPECT_THROW(tDreviny bank(fPath), tQuvError);
    }
    EXPECT_EQ(Read(), old);
    // The last warning is checked and not the count, since the duplicate may be reported before
    // the save fails.
    EXPECT_TRUE(FakeUser().fWarnings.last().startsWith(QStringLiteral("Nepodařilo se otevřít databanku rostlin (")));
    {
        tDreviny bank(fPath);
        EXPECT_EQ(bank.RStrom_P(0)->Cha.Vek, 50);
    }
    const QByteArray file = Read();
    EXPECT_EQ(uint8_t(file[5]) | (uint8_t(file[6]) << 8), 6280);
    EXPECT_EQ(tDrevina::ZBajtu(file.mid(10, 305)).Cha.Vek, 50);
    EXPECT_EQ(tDrevina::ZBajtu(file.mid(10 + 305, 305)).Cislo, 1328);  // the renumbered duplicate
    // The backup is the file as it was before any repair. Had the repairs been saved in several
    // steps, it would hold a half-repaired bank instead.
    EXPECT_EQ(ReadTestFile(fDir.filePath(QStringLiteral("Dreviny.bak"))), old);
}

TEST(PlantDatabankPerennial, DrawingIdFallsBackToIdentity) {
    tDrevina d;
    NewDrevina(d, tDrevina::kTrvalka, 0);
    d.Cislo = 7;
    d.Zadal = 2;
    // Without a drawing number of its own, a perennial uses author and number combined: 2 * 65536
    // + 7 = 131079. A number set in IdKresby takes precedence, and an item that is not a perennial
    // gives 0.
    EXPECT_EQ(tDreviny::IdKresbyTrvalek(d), 2u * 65536u + 7u);
    d.TrvKresba.IdKresby = 99;
    EXPECT_EQ(tDreviny::IdKresbyTrvalek(d), 99u);
    d.TypPolozky = 0;
    EXPECT_EQ(tDreviny::IdKresbyTrvalek(d), 0u);
}
