// The patterned-line walker: pieces of a set length carried across calls
// with their serial numbers (negative for a piece continued on the next
// segment), every other piece, proportional division, corner cutting by a
// chord of one piece length, Close without a closing callback, and walks
// that cannot run away (zero-length segments, far coordinates).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>

#include "canvas/patterned_line.h"

namespace {

QString N(double v) { return QString::number(std::fabs(v) < 1e-12 ? 0 : v, 'g', 6); }

void ZapisUsek(tPlatno*, void* Data, int Poradi, double x1, double y1, double x2, double y2) {
    static_cast<QStringList*>(Data)->append(
        QStringLiteral("%1: %2,%3 %4,%5").arg(Poradi).arg(N(x1), N(y1), N(x2), N(y2)));
}

int gKusu = 0;
void Pocitej(tPlatno*, void*, int, double, double, double, double) { ++gKusu; }

}  // namespace

TEST(PatternedLine, PiecesCarryOverToTheNextSegment) {
    QStringList l;
    tVlnLine w;
    w.Init(nullptr, true, 0, 0, ZapisUsek, nullptr, false, false, false, 0.3, 0, &l);
    w.LineTo(1, 0);
    w.LineTo(2, 0);
    EXPECT_EQ(l, (QStringList{"1: 0,0 0.3,0", "2: 0.3,0 0.6,0", "3: 0.6,0 0.9,0", "-4: 0.9,0 1,0",
                              "-4: 1,0 1.2,0", "5: 1.2,0 1.5,0", "6: 1.5,0 1.8,0", "-7: 1.8,0 2,0"}));
}

TEST(PatternedLine, EveryOtherPieceAndProportionalPieces) {
    QStringList l;
    tVlnLine w;
    w.Init(nullptr, true, 0, 0, ZapisUsek, nullptr, false, true, false, 0.2, 0, &l);
    w.LineTo(1, 0);
    EXPECT_EQ(l, (QStringList{"1: 0,0 0.2,0", "3: 0.4,0 0.6,0", "5: 0.8,0 1,0"}));

    l.clear();
    w.Init(nullptr, true, 0, 0, ZapisUsek, nullptr, false, false, true, 0.3, 0, &l);
    w.LineTo(1, 0);
    EXPECT_EQ(l, (QStringList{"1: 0,0 0.333333,0", "2: 0.333333,0 0.666667,0", "3: 0.666667,0 1,0"}));

    l.clear();
    w.Init(nullptr, true, 0, 0, ZapisUsek, nullptr, false, false, true, 5, 0, &l);
    w.LineTo(1, 0);  // shorter than one piece: one piece up to the point
    EXPECT_EQ(l, (QStringList{"-1: 0,0 1,0"}));  // the rest of a longer piece
}

TEST(PatternedLine, CornersAreCutByAChordOfOnePieceLength) {
    QStringList l;
    tVlnLine w;
    w.Init(nullptr, false, 0, 0, ZapisUsek, nullptr, true, false, false, 1, 0, &l);
    w.LineTo(0, 0);  // sets the start
    w.LineTo(1.5, 0);
    w.LineTo(1.5, 3);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QStringLiteral("1: 0,0 1,0"));
    // from (1, 0) to the point of the next segment 1 m away: (1.5, sqrt(0.75))
    EXPECT_EQ(l[1], QStringLiteral("2: 1,0 1.5,%1").arg(N(std::sqrt(0.75))));
    EXPECT_EQ(l[2], QStringLiteral("3: 1.5,%1 1.5,%2").arg(N(std::sqrt(0.75)), N(std::sqrt(0.75) + 1)));
    EXPECT_EQ(l[3], QStringLiteral("4: 1.5,%1 1.5,%2").arg(N(std::sqrt(0.75) + 1), N(std::sqrt(0.75) + 2)));
    EXPECT_EQ(w.LastX, 1.5);
    EXPECT_EQ(w.LastY, 3);
}

TEST(PatternedLine, ANewSegmentTheChordCannotReachStopsTheWalk) {
    QStringList l;
    tVlnLine w;
    w.Init(nullptr, true, 0, 0, ZapisUsek, nullptr, true, false, false, 1, 0, &l);
    w.LineTo(0.5, 0);       // the rest of 0.5 waits for the corner
    w.LineTo(0.5, 0);       // zero length: nothing, no division by zero
    w.LineTo(10, 0.1);      // a circle of radius 1 around the start reaches it
    EXPECT_FALSE(l.isEmpty());
    for (const QString& s : l) EXPECT_FALSE(s.contains(QStringLiteral("nan"))) << s.toStdString();
}

TEST(PatternedLine, CloseWithoutAClosingCallbackKeepsTheState) {
    QStringList l;
    tVlnLine w;
    w.Init(nullptr, true, 0, 0, ZapisUsek, nullptr, false, false, false, 0.3, 0, &l);
    w.LineTo(1, 0);
    const double x = w.AktX;
    w.Close();
    EXPECT_TRUE(w.fZadanStart);
    EXPECT_EQ(w.AktX, x);
    w.Init(nullptr, true, 0, 0, ZapisUsek, ZapisUsek, false, false, false, 0.3, 0, &l);
    w.LineTo(1, 0);
    l.clear();
    w.Close();
    EXPECT_EQ(l, (QStringList{"-4: 1,0 1,0"}));
    EXPECT_FALSE(w.fZadanStart);
    EXPECT_EQ(w.DelkaZbyva, 0);
}

TEST(PatternedLine, AFarPointCannotKeepTheWalkGoing) {
    tVlnLine w;
    w.Init(nullptr, true, 0, 0, Pocitej, nullptr, false, false, false, 0, 0, nullptr);  // 0 becomes 0.1
    EXPECT_EQ(w.Delka, 0.1);
    gKusu = 0;
    w.LineTo(1e300, 0);
    EXPECT_LE(gKusu, 1000000);
    gKusu = 0;
    w.LineTo(std::nan(""), 0);
    EXPECT_EQ(gKusu, 0);
}

TEST(PatternedLine, ProportionalWithAKnownSegmentCountHasHalfPiecesAtTheEnds) {
    QStringList l;
    tVlnLine w;
    w.Init(nullptr, true, 0, 0, ZapisUsek, nullptr, false, false, true, 0.25, 2, &l);
    w.LineTo(1, 0);
    w.LineTo(1, 1);
    double soucet = 0;
    for (const QString& s : l) {
        const QStringList c = s.section(' ', 1).split(QRegularExpression("[ ,]"));
        soucet += std::hypot(c[2].toDouble() - c[0].toDouble(), c[3].toDouble() - c[1].toDouble());
    }
    EXPECT_NEAR(soucet, 2, 1e-5);  // the whole outline is covered
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0], "1: 0,0 0.222222,0");  // 1 / (2 p + h / 2) with p = 2 and one half piece
}
