// The irrigation report's tables: a row per section and maker and model and
// price (sprinklers), per section and diameter and price (pipes), per
// section (flows and lengths), counted and summed, in their order; many
// distinct rows are made within a second.
#include <gtest/gtest.h>

#include "irrigation/irrigation_summaries.h"
#include "support/cpu_time.h"

TEST(SouhrnZavlah, RowsAreCountedInTheirOrder) {
    tZavlahySouhrnPostrikovacu s;
    s.Pridej(QStringLiteral("B"), QStringLiteral("Vodnik"), QStringLiteral("R1"), 10);
    s.Pridej(QStringLiteral("a"), QStringLiteral("Vodnik"), QStringLiteral("R2"), 10);
    s.Pridej(QStringLiteral("b"), QStringLiteral("vodnik"), QStringLiteral("r1"),
             10);  // the first row, in other letters
    s.Pridej(QStringLiteral("A"), QStringLiteral("Vodnik"), QStringLiteral("R2"), 5);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s[0].Cena, 5);
    EXPECT_EQ(s[1].Cena, 10);
    EXPECT_EQ(s[1].Model, QStringLiteral("R2"));
    EXPECT_EQ(s[2].Sekce, QStringLiteral("B"));
    EXPECT_EQ(s[2].Pocet(), 2);
}

// Each new row sorted the whole table again: 5,000 sprinklers of as many
// models took 8.9 s to count.
TEST(SouhrnZavlah, ManyDistinctRowsAreMadeWithinASecond) {
    tZavlahySouhrnPostrikovacu s;
    const tCasProcesoru cas;
    for (int i = 0; i < 5000; ++i)
        s.Pridej(QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("M%1").arg((i * 7919) % 5000), i % 3);
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    ASSERT_EQ(s.Count(), 5000);
    for (int i = 1; i < s.Count(); ++i) ASSERT_LT(s[i - 1].CompareWith(&s[i]), 0) << i;
}
