// A text most records leave empty: it holds nothing on the heap while empty
// (an empty text assigned frees what it held), reads back what was
// assigned, copies deeply and compares by its characters.
#include <gtest/gtest.h>

#include "core/multi_selection.h"
#include "core/sparse_text.h"

TEST(SparseText, HoldsItsCharactersOnlyWhileItHasSome) {
    static_assert(sizeof(tRidkyText) == sizeof(void*));
    for (const QString& text : {QString(), QStringLiteral(""), QStringLiteral("x"), QStringLiteral("Tilia č. 12")}) {
        tRidkyText t;
        t = text;
        EXPECT_EQ(t.isEmpty(), text.isEmpty()) << text.toStdString();
        EXPECT_EQ(t.Text(), text);
        EXPECT_EQ(t.size(), text.size());
        EXPECT_EQ(t == text, true);

        tRidkyText kopie(t);
        t = QStringLiteral("jiný");
        EXPECT_EQ(kopie.Text(), text) << "the copy keeps its own characters";
        kopie = t;
        EXPECT_EQ(kopie, t);
        t = QString();
        EXPECT_TRUE(t.isEmpty());
        EXPECT_EQ(kopie.Text(), QStringLiteral("jiný"));
        kopie.clear();
        EXPECT_EQ(kopie, t);
    }
}

TEST(SparseText, ReadsAsAStringAndMergesAsOne) {
    tRidkyText a(QStringLiteral("Ab")), b(QStringLiteral("ab")), c;
    const QString& jakoText = a;
    EXPECT_EQ(jakoText, QStringLiteral("Ab"));
    EXPECT_EQ(a.compare(QStringLiteral("ab"), Qt::CaseInsensitive), 0);
    EXPECT_NE(a.compare(QStringLiteral("ab")), 0);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(tRidkyText(QStringLiteral("  x ")).trimmed(), QStringLiteral("x"));
    // a dialog over several elements takes the value where the next differs
    KombinujHodnotu(c, a, b);
    EXPECT_EQ(c.Text(), QStringLiteral("ab"));
    KombinujHodnotu(c, a, a);
    EXPECT_EQ(c.Text(), QStringLiteral("ab"));
}
