// Counted items: counts sum per exact text and zero counts stay until
// removed; lists sort by count (descending) or by text; the counts are left
// out of the lines only for a single pair whose count is the given one (or
// when that is negative); the text form joins lines by the locale's list
// separator and a space.
#include <gtest/gtest.h>

#include "core/counted_items.h"
#include "support/locale_guard.h"

TEST(CountedItems, DictionarySumsAndRemovesZeros) {
    tPocitanePolozkyInt64Dict d;
    d.Pricti(QStringLiteral("A"), 2);
    d.Pricti(QStringLiteral("a"), 1);  // case-sensitive
    d.Pricti(QStringLiteral("A"), -2);
    EXPECT_TRUE(d.Contains(QStringLiteral("A")));
    EXPECT_EQ(d.Hodnota(QStringLiteral("A")), 0);
    tPocitanePolozkyInt64Dict other;
    other.Pricti(QStringLiteral("a"), 4);
    other.Pricti(QStringLiteral("B"), 7);
    d.PrictiZ(other);
    d.OdstranSNulovouHodnotou();
    EXPECT_FALSE(d.Contains(QStringLiteral("A")));
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Hodnota(QStringLiteral("a")), 5);

    d.PrictiZ(d);  // adding itself doubles every count
    EXPECT_EQ(d.Hodnota(QStringLiteral("B")), 14);

    tPocitanePolozkyInt64List list;
    list.Add(QStringLiteral("stale"), 1);
    d.DejSeznam(list);
    list.SeradPodleHodnotSestupne();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].Text, QStringLiteral("B"));
    EXPECT_EQ(list[1].Hodnota, 10);

    tPocitanePolozkyInt64Dict copy;
    copy.Pricti(QStringLiteral("gone"), 1);
    copy.Assign(d);
    EXPECT_FALSE(copy.Contains(QStringLiteral("gone")));
    EXPECT_EQ(copy.Count(), 2);
}

TEST(CountedItems, LinesLeaveOutTheCountForOneExpectedPair) {
    const struct {
        int64_t count, omit;
        const char* line;
    } cases[] = {{5, 5, "A"}, {5, 4, "5 x A"}, {5, -1, "A"}, {0, 0, "A"}, {0, 1, "0 x A"}};
    for (const auto& c : cases) {
        tPocitanePolozkyInt64List list;
        list.Add(QStringLiteral("A"), c.count);
        QStringList lines{QStringLiteral("kept")};
        list.DejPolozkySHodnotami(lines, QStringLiteral(" x "), c.omit);
        EXPECT_EQ(lines, (QStringList{"kept", c.line})) << c.count << " " << c.omit;
    }
    tPocitanePolozkyInt64List empty;
    EXPECT_EQ(empty.DejPolozkySHodnotamiJakoText(QStringLiteral(" x "), -1), QString());
}

TEST(CountedItems, TextJoinsByTheLocaleListSeparator) {
    tPocitanePolozkyInt64List list;
    list.Add(QStringLiteral("A"), 3);
    list.Add(QStringLiteral("B"), 1);
    {
        tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        EXPECT_EQ(list.DejPolozkySHodnotamiJakoText(QStringLiteral(" x "), 3), QStringLiteral("3 x A; 1 x B"));
    }
    tLocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(list.DejPolozkySHodnotamiJakoText(QStringLiteral(" x "), -1), QStringLiteral("3 x A, 1 x B"));
}

TEST(CountedItems, SortByTextFollowsTheLocale) {
    tLocaleGuard locale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tPocitanePolozkyInt64List list;
    for (const char16_t* t : {u"chrpa", u"hrách", u"čemeřice", u"cesmína"}) list.Add(QString::fromUtf16(t), 1);
    list.SeradPodleTextu();
    QStringList order;
    for (int i = 0; i < list.Count(); ++i) order << list[i].Text;
    // Czech: c < č < h < ch.
    EXPECT_EQ(order, (QStringList{u"cesmína"_qs, u"čemeřice"_qs, u"hrách"_qs, u"chrpa"_qs}));
}
