// The project's plant table: saving lists each used index once with its
// identity and record; loading on another bank maps indexes to the same
// plants there or to the small bank, and anything unknown gives -3.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <vector>

#include "core/file_version.h"
#include "core/stream.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_table.h"
#include "plantdb/small_bank.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

tDrevina Plant(uint16_t cislo, const char* name) {
    tDrevina d;
    NewDrevina(d, 0, 0);
    d.Cislo = cislo;
    d.Zadal = 0;
    SetDrevinaLatinName(d, QString::fromUtf8(name));
    return d;
}

QString MakeBank(const QTemporaryDir& dir, const QString& name, const std::vector<tDrevina>& plants) {
    const QString path = dir.filePath(name);
    WriteTestFile(path, TestBankBytes(plants));
    return path;
}

}  // namespace

TEST(PlantTable, SavedOnOneBankResolvesOnAnother) {
    FakeUser().Reset();
    QTemporaryDir dir;
    std::vector<tDrevina> first(41, Plant(1000, "filler"));
    for (int i = 0; i < 41; ++i) first[i].Cislo = uint16_t(1000 + i);
    first[12] = Plant(12, "Acer campestre");
    first[40] = Plant(40, "Tilia cordata");
    tMemoryStream s;
    {
        tDreviny bank(MakeBank(dir, "a.dat", first));
        tDrevinyMale mala;
        tPrevodDrevin t(&bank, &mala);
        for (int ref : {12, 12, 40}) t.PridejRostlinu(ref);
        EXPECT_EQ(t.Count(), 2);
        t.Put(s);
    }
    EXPECT_EQ(s.Size(), 2 + 4 + 2 * (8 + 305));

    std::vector<tDrevina> second(16, Plant(2000, "filler"));
    for (int i = 0; i < 16; ++i) second[i].Cislo = uint16_t(2000 + i);
    second[15] = Plant(12, "Acer campestre");
    tDreviny bank(MakeBank(dir, "b.dat", second));
    tDrevinyMale mala;
    mala.PridejPolozku(Plant(999, "left over"));  // Get refills the small bank
    tPrevodDrevin t(&bank, &mala);
    s.SetPosition(0);
    t.Get(s);
    t.NajdiNoveIndexy();
    EXPECT_EQ(mala.Count(), 2);
    EXPECT_EQ(t.DejNoveCislo(12), 15);
    EXPECT_EQ(t.DejNoveCislo(40), 20001);
    EXPECT_EQ(t.DejNoveCislo(7), -3);

    // Saved again, the small-bank copy travels on.
    tPrevodDrevin again(&bank, &mala);
    again.PridejRostlinu(20001);
    tMemoryStream s2;
    again.Put(s2);
    s2.SetPosition(6 + 8);
    EXPECT_EQ(DrevinaLatinName(tDrevina::ZBajtu(s2.ReadBytes(305))), QStringLiteral("Tilia cordata"));
}

// The table finds an item by its stored index through a range of its own
// where the indexes lie close together and through the map otherwise: both
// give the first item of a repeated index, nothing outside or between the
// indexes, and an item added after the indexes were resolved.
TEST(PlantTable, FindsEachStoredIndexWhereverTheIndexesLie) {
    struct tPripad {
        const char* nazev;
        std::vector<int32_t> indexy;
        int32_t pridany;  ///< added once the indexes were resolved
    };
    const std::vector<tPripad> pripady = {
        {"close together", {7, 3, 9, 3, 12}, 13},
        {"below zero", {-5, -1, -5, 2}, -6},
        {"one", {40}, 41},
        {"far apart", {-2000000000, 5, 2000000000, 5}, 6},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        tMemoryStream s;
        s.WriteUInt16(903);
        s.WriteInt32(int32_t(c.indexy.size()));
        for (int32_t i : c.indexy) {
            s.WriteInt32(i);
            s.WriteInt16(int16_t(i & 0x7FFF));
            s.WriteInt16(0);
        }
        s.SetPosition(0);
        tPrevodDrevin t(nullptr, nullptr);
        {
            tLoadedFileVersionScope v(339, 3);  // code 3393: no records
            t.Get(s);
        }
        t.NajdiNoveIndexy();
        const auto prvni = [&c](int32_t i) {
            return int(std::find(c.indexy.begin(), c.indexy.end(), i) - c.indexy.begin());
        };
        const auto [od, po] = std::minmax_element(c.indexy.begin(), c.indexy.end());
        for (int32_t i : c.indexy) EXPECT_EQ(t.NajdiIndex(i), prvni(i)) << i;
        for (int64_t i : {int64_t(*od) - 1, int64_t(*po) + 1, int64_t(*od) + 1, int64_t(*po) - 1, int64_t(0)})
            if (i >= INT32_MIN && i <= INT32_MAX && prvni(int32_t(i)) == int(c.indexy.size())) {
                EXPECT_EQ(t.NajdiIndex(int32_t(i)), -1) << i;
            }
        EXPECT_EQ(t.DejNoveCislo(c.indexy.front()), -3);  // no bank resolves nothing
        t.PridejRostlinu(c.pridany);
        EXPECT_EQ(t.NajdiIndex(c.pridany), int(c.indexy.size()));
        for (int32_t i : c.indexy) EXPECT_EQ(t.NajdiIndex(i), prvni(i)) << i;
    }
}

TEST(PlantTable, OldTablesWithoutRecordsLoseMissingPlants) {
    tMemoryStream s;
    s.WriteUInt16(903);
    s.WriteInt32(1);
    s.WriteInt32(40);
    s.WriteInt16(40);
    s.WriteInt16(0);
    s.SetPosition(0);
    tDrevinyMale mala;
    tPrevodDrevin t(nullptr, &mala);
    {
        tLoadedFileVersionScope v(339, 3);  // code 3393: no records yet
        t.Get(s);
    }
    t.NajdiNoveIndexy();
    EXPECT_EQ(mala.Count(), 0);
    EXPECT_EQ(t.DejNoveCislo(40), -3);
}

TEST(PlantTable, WrongMarkerAndHostileCountsAreErrors) {
    tPrevodDrevin t(nullptr, nullptr);
    tMemoryStream bad;
    bad.WriteUInt16(904);
    bad.SetPosition(0);
    try {
        t.Get(bad);
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance."));
    }
    tMemoryStream huge;
    huge.WriteUInt16(903);
    huge.WriteInt32(1 << 30);
    huge.SetPosition(0);
    EXPECT_THROW(t.Get(huge), tStreamError);
    EXPECT_EQ(t.Count(), 0);
}

TEST(PlantTable, OldestFormatTakesIdentitiesTo15Bits) {
    tMemoryStream s;
    s.WriteUInt16(16);
    for (int i = 0; i < 2; ++i) {
        s.WriteInt32(i);
        s.WriteUInt16(uint16_t(0x8000 | (5 + i)));
        s.WriteUInt16(0x8001);
    }
    s.SetPosition(0);
    tPrevodDrevin t(nullptr, nullptr);
    t.ImportZeStareVerze_Get(s);
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Polozka(1).Cislo, 6);
    EXPECT_EQ(t.Polozka(1).Zadal, 1);
}

TEST(SmallBank, OutsideReferencesGiveZeroedRecordsAndNull) {
    tDrevinyMale mala;
    mala.PridejPolozku(Plant(5, "x"));
    tDrevina d = Plant(1, "y");
    mala.RMStrom(19999, d);
    EXPECT_EQ(d.Cislo, 0);
    EXPECT_EQ(mala.RMStromP(20001), nullptr);
    EXPECT_NE(mala.RMStromP(20000), nullptr);
}
