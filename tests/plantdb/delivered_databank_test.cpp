// The delivered databank generated at build time: it opens without repairs,
// holds some fifteen hundred real plants of every kind, every record reads back
// to the same bytes, the national-name files carry every plant, and woody
// plants grow along the curve of their growth rate.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

#include "plantdb/growth_curves.h"
#include "plantdb/plant_databank.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"

namespace {
// Uses EXPECT because ASSERT cannot be used in a function that returns a value. When the file does
// not open, the result is empty and the callers' checks of sizes and counts fail in turn.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    return f.readAll();
}
}  // namespace

TEST(DeliveredDatabank, OpensCleanlyWithEveryKindOfPlant) {
    FakeUser().Reset();
    const QByteArray delivered = ReadAll(BuildBasePath(QStringLiteral("Data/Dreviny.dat")));
    ASSERT_GT(delivered.size(), 10);
    // The bank is opened on a copy, so whatever the opening might write cannot change the
    // delivered file that the other tests read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dreviny.dat"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(delivered);
    f.close();

    {
        tDreviny bank(path);
        EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << qPrintable(FakeUser().fWarnings.join(QLatin1Char('\n')));
        EXPECT_EQ(bank.OpraveneDuplicity(), 0);
        EXPECT_GE(bank.PocetPolozekCelkem(), 1500);
        QSet<int> categories;
        QSet<QString> names;
        for (int i = 0; i < bank.PocetPolozekCelkem(); ++i) {
            const tDrevina* d = bank.RStrom_P(i);
            ASSERT_NE(d, nullptr);
            // Ties the index to the place in the file as well as checking the bytes: plant i must
            // be the record at 10 + 305 * i, so plant 2 starts at byte 620.
            EXPECT_EQ(d->Bajty(), delivered.mid(10 + 305 * i, 305)) << i;
            EXPECT_EQ(d->Zadal, 0) << i;
            const QString latin = DrevinaLatinName(*d);
            EXPECT_FALSE(latin.isEmpty()) << i;
            EXPECT_FALSE(DrevinaNationalName(*d).isEmpty()) << qPrintable(latin);
            // Latin names must be unique, so a plant entered twice under different numbers is
            // found here.
            EXPECT_FALSE(names.contains(latin)) << qPrintable(latin);
            names.insert(latin);
            categories.insert(PlantCategoryIndex(*d));
            if (d->JeDrevina()) {
                EXPECT_GT(d->Cha.Vyska, 0) << qPrintable(latin);
                EXPECT_GT(d->Cha.Sirka, 0) << qPrintable(latin);
            }
        }
        // Categories 0 to 6 must each occur at least once, except 5, which is not required.
        for (int c = 0; c <= 6; ++c) {
            if (c != 5) {
                EXPECT_TRUE(categories.contains(c)) << "category " << c;
            }
        }
        EXPECT_TRUE(names.contains(QStringLiteral("Tilia cordata")));
    }
    EXPECT_EQ(ReadAll(path), delivered);  // opening a current bank writes nothing
}

// Compares the number of records, not their contents: each file must have a 10-byte header and
// then as many 255-byte records as the bank has plants. The remainder is checked first, since the
// division would hide a record cut short.
TEST(DeliveredDatabank, NationalNameFilesHoldEveryPlant) {
    const QByteArray bank = ReadAll(BuildBasePath(QStringLiteral("Data/Dreviny.dat")));
    const int n = (bank.size() - 10) / 305;
    for (const char* file : {"Data/Dreviny-CS.dat", "Data/Dreviny-SK.dat"}) {
        const QByteArray names = ReadAll(BuildBasePath(QString::fromLatin1(file)));
        ASSERT_GE(names.size(), 10) << file;
        EXPECT_EQ(names.left(3), QByteArray("D3\x1A", 3)) << file;
        EXPECT_EQ((names.size() - 10) % 255, 0) << file;
        EXPECT_EQ((names.size() - 10) / 255, n) << file;
    }
}

// Decodes the records straight from the file without opening a bank, so no repair made by an
// opening can influence the curves.
TEST(DeliveredDatabank, WoodyPlantsGrowAtTheRateOfTheirKind) {
    const QByteArray bank = ReadAll(BuildBasePath(QStringLiteral("Data/Dreviny.dat")));
    struct Case {
        const char* latin;
        tGrowthRate rate;
    };
    const Case cases[] = {
        {"Betula pendula", tGrowthRate::Fast},
        {"Tilia cordata", tGrowthRate::Medium},
        {"Quercus robur", tGrowthRate::Slow},
        {"Picea abies 'Little Gem'", tGrowthRate::VerySlow},
    };
    QList<tRust> curves;
    int woody = 0;
    for (qsizetype o = 10; o + 305 <= bank.size(); o += 305) {
        const tDrevina d = tDrevina::ZBajtu(bank.mid(o, 305));
        if (!d.JeDrevina()) continue;
        ++woody;
        const tRust& r = d.Cha.Rust;
        // The last of the curve's points is 100 and the points never fall, so no point can exceed
        // 100.
        EXPECT_EQ(r[9], 100) << qPrintable(DrevinaLatinName(d));
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end())) << qPrintable(DrevinaLatinName(d));
        for (const Case& c : cases)
            if (DrevinaLatinName(d) == QLatin1String(c.latin)) {
                // The expected curve is computed from the plant's own age and height, so changing
                // either in the databank also changes what is expected here.
                EXPECT_EQ(r, GrowthCurveForRate(c.rate, d.Cha.Vek, d.Cha.Vyska)) << c.latin;
                curves << r;
            }
    }
    EXPECT_GT(woody, 1000);
    // Exactly four curves mean that no sample plant is missing or present twice; the loops below
    // index up to 3 and rely on it.
    ASSERT_EQ(curves.size(), 4);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(curves[i], curves[j]) << cases[i].latin << " and " << cases[j].latin;
}
