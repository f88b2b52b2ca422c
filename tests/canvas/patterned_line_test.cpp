// The patterned-line walker: pieces of the set length numbered from 1,
// positive where a piece starts, negative for the part that continues on the
// next segment; every other piece with ObJednu (numbers still count each);
// proportional division into equal pieces; corner chords of the set length;
// Close hands over the rest only with a CloseLine.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "canvas/patterned_line.h"

namespace {

struct tKus {
    int32_t poradi;
    double x1, y1, x2, y2;
};

void Zapis(tPlatno*, void* data, int32_t poradi, double x1, double y1, double x2, double y2) {
    static_cast<std::vector<tKus>*>(data)->push_back({poradi, x1, y1, x2, y2});
}

double Delka(const tKus& k) { return std::hypot(k.x2 - k.x1, k.y2 - k.y1); }

}  // namespace

TEST(PatternedLine, FixedPiecesContinueOnTheNextSegment) {
    std::vector<tKus> kusy;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zapis, nullptr, false, false, false, 0.3, 0, &kusy);
    v.LineTo(1, 0);
    ASSERT_EQ(kusy.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kusy[i].poradi, i + 1);
        EXPECT_NEAR(Delka(kusy[i]), 0.3, 1e-12);
    }
    EXPECT_EQ(kusy[3].poradi, -4);
    EXPECT_NEAR(Delka(kusy[3]), 0.1, 1e-12);
    v.LineTo(1, 1);
    ASSERT_GE(kusy.size(), 6u);
    EXPECT_EQ(kusy[4].poradi, -4);
    EXPECT_NEAR(Delka(kusy[4]), 0.2, 1e-12);
    EXPECT_EQ(kusy[5].poradi, 5);
    EXPECT_NEAR(kusy[5].y1, 0.2, 1e-12);
}

TEST(PatternedLine, EveryOtherPiece) {
    std::vector<tKus> kusy;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zapis, nullptr, false, true, false, 0.2, 0, &kusy);
    v.LineTo(1, 0);
    std::vector<int32_t> cisla;
    for (const tKus& k : kusy) cisla.push_back(k.poradi);
    EXPECT_EQ(cisla, (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(v.Poradi, 6);
}

TEST(PatternedLine, ProportionalPieces) {
    std::vector<tKus> kusy;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zapis, nullptr, false, false, true, 0.3, 0, &kusy);
    v.LineTo(1, 0);
    ASSERT_EQ(kusy.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kusy[i].poradi, i + 1);
        EXPECT_NEAR(Delka(kusy[i]), 1.0 / 3, 1e-12);
    }
    EXPECT_DOUBLE_EQ(kusy[2].x2, 1);

    // Shorter than one piece: the whole segment is one piece.
    kusy.clear();
    v.Init(nullptr, true, 0, 0, Zapis, nullptr, false, false, true, 5, 0, &kusy);
    v.LineTo(1, 0);
    ASSERT_EQ(kusy.size(), 1u);
    EXPECT_DOUBLE_EQ(kusy[0].x2, 1);

    // Known segment count: half pieces at the ends of the outline.
    kusy.clear();
    v.Init(nullptr, true, 0, 0, Zapis, nullptr, false, false, true, 0.25, 2, &kusy);
    v.LineTo(1, 0);
    v.LineTo(1, 1);
    double soucet = 0;
    for (const tKus& k : kusy) soucet += Delka(k);
    EXPECT_NEAR(soucet, 2, 1e-9);
    EXPECT_NEAR(Delka(kusy.front()), Delka(kusy[1]), 1e-9);
}

TEST(PatternedLine, CornerChords) {
    std::vector<tKus> kusy;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zapis, nullptr, true, false, false, 0.4, 0, &kusy);
    v.LineTo(1, 0);
    v.LineTo(1, 1);
    ASSERT_GE(kusy.size(), 3u);
    // The pieces on the first segment end at 0.4 and 0.8; the rest of 0.2 is
    // not drawn but cut as a chord of 0.4 onto the second segment.
    EXPECT_NEAR(kusy[1].x2, 0.8, 1e-12);
    const tKus& chord = kusy[2];
    EXPECT_GT(chord.poradi, 0);
    EXPECT_NEAR(Delka(chord), 0.4, 1e-12);
    EXPECT_NEAR(chord.x2, 1, 1e-12);
    EXPECT_NEAR(chord.y2, std::sqrt(0.4 * 0.4 - 0.2 * 0.2), 1e-12);

    // A segment the chord circle does not reach stops that walk only.
    kusy.clear();
    v.Init(nullptr, true, 0, 0, Zapis, nullptr, true, false, false, 5, 0, &kusy);
    v.LineTo(1, 0);
    v.LineTo(20, 0);
    EXPECT_FALSE(kusy.empty());
    v.LineTo(20, 0);  // zero-length segment with a corner pending: no crash, no piece
}

TEST(PatternedLine, StartCloseAndDegenerateInput) {
    std::vector<tKus> kusy;
    tVlnLine v;
    v.Init(nullptr, false, 0, 0, Zapis, nullptr, false, false, false, 0, 0, &kusy);
    EXPECT_DOUBLE_EQ(v.Delka, 0.1);
    v.LineTo(2, 3);  // no start yet: only the start
    EXPECT_TRUE(kusy.empty());
    EXPECT_TRUE(v.fZadanStart);
    v.LineTo(2, 3.25);
    v.Close();  // without CloseLine nothing happens
    EXPECT_TRUE(v.fZadanStart);
    const size_t n = kusy.size();
    v.CloseLine = Zapis;
    v.Close();
    ASSERT_EQ(kusy.size(), n + 1);
    EXPECT_LT(kusy.back().poradi, 0);
    EXPECT_FALSE(v.fZadanStart);
    EXPECT_DOUBLE_EQ(v.DelkaZbyva, 0);

    kusy.clear();
    v.Init(nullptr, true, 0, 0, Zapis, nullptr, false, false, false, 0.1, 0, &kusy);
    v.LineTo(INFINITY, 0);
    v.LineTo(NAN, 0);
    EXPECT_TRUE(kusy.empty());
}
