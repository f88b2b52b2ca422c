// Fractal symbols: with the same seed, parameters and crown the drawing is
// the same primitives; without careful drawing every branch is a line; equal
// branch lengths for Plochost 100; one level gives the main branches of the
// full radius; Rozvetveni 0 never forks and normalises to a scale of 1; the
// golden drawing of a small symbol; a symbol off the visible area draws only
// its centre mark and consumes no random numbers; damaged counts are bounded;
// the lines reach the canvas in batches (one per run between trapezoids), in
// drawing order.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "core/random_generator.h"
#include "elements/plants/fractal_symbol.h"
#include "symbol_test_target.h"

namespace {

/// A branch as drawn: from its end (x1, y1) back to its start (x2, y2).
struct tUsecka {
    double x1, y1, x2, y2;
    double Delka() const { return std::hypot(x2 - x1, y2 - y1); }
};

std::vector<tUsecka> Usecky(const QStringList& volani) {
    static const QRegularExpression re(QStringLiteral("^Line (\\S+),(\\S+) (\\S+),(\\S+)$"));
    std::vector<tUsecka> u;
    for (const QString& v : volani) {
        const auto m = re.match(v);
        if (m.hasMatch())
            u.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return u;
}

QStringList Nakresli(tFraktalniZnacka& z, uint32_t seed, bool NLQ, double koef = 2, double x = 0, double y = 0) {
    tZnackyTestPlatno p;
    SetRandomSeed(seed);
    z.Zobraz(p.kde, x, y, koef, NLQ, true, nullptr, true, 0);
    return p.Volani();
}

}  // namespace

TEST(FractalSymbol, SameSeedSameDrawing) {
    tFraktalniZnacka z;
    const QStringList a = Nakresli(z, 1234, true);
    EXPECT_EQ(Nakresli(z, 1234, true), a);
    EXPECT_NE(Nakresli(z, 1235, true), a);
    EXPECT_GT(a.size(), 50);
}

TEST(FractalSymbol, WithoutCarefulDrawingEveryBranchIsALine) {
    tFraktalniZnacka z;
    const QStringList v = Nakresli(z, 7, false);
    ASSERT_FALSE(v.isEmpty());
    for (const QString& s : v) EXPECT_TRUE(s.startsWith("Line ")) << s.toStdString();
    // careful drawing makes the thick inner branches trapezoids
    EXPECT_TRUE(Nakresli(z, 7, true).filter(QRegularExpression("^Polygon")).size() > 0);
}

TEST(FractalSymbol, FlatnessOf100GivesEqualBranchLengths) {
    tFraktalniZnacka z;
    z.Plochost = 100;
    z.Urovne = 4;
    z.Rozvetveni = 100;
    z.Otaceni = false;
    z.UpravKoef();
    const double R = 2 * z.VlastniKoef;
    const auto u = Usecky(Nakresli(z, 3, false));
    ASSERT_EQ(u.size(), 4u * 15u);  // every branch forks, 1 + 2 + 4 + 8 per main branch
    for (const tUsecka& s : u) EXPECT_NEAR(s.Delka(), R / 4, 1e-4);
}

TEST(FractalSymbol, OneLevelDrawsTheMainBranchesOfTheFullRadius) {
    tFraktalniZnacka z;
    z.Urovne = 1;
    z.Vetve = 5;
    z.UpravKoef();
    EXPECT_NEAR(z.VlastniKoef, 1, 1e-6);
    const auto u = Usecky(Nakresli(z, 99, false, 3, 1, 1));
    ASSERT_EQ(u.size(), 5u);
    for (const tUsecka& s : u) {
        EXPECT_NEAR(s.Delka(), 3, 1e-5);
        EXPECT_NEAR(s.x2, 1, 1e-6);  // drawn from the tip back to the centre
        EXPECT_NEAR(s.y2, 1, 1e-6);
    }
}

TEST(FractalSymbol, NoForkingGoesStraightAndNormalisesToOne) {
    for (int16_t plochost : {80, 100, 130}) {
        for (int16_t urovne : {2, 7, 12}) {
            tFraktalniZnacka z;
            z.Rozvetveni = 0;
            z.Plochost = plochost;
            z.Urovne = urovne;
            z.Tloustka = 0;
            z.UpravKoef();
            EXPECT_NEAR(z.VlastniKoef, 1, 2e-6) << plochost << " " << urovne;
            const auto u = Usecky(Nakresli(z, 5, true));  // the minimum length of one pixel cuts nothing
            ASSERT_EQ(u.size(), size_t(4 * urovne));
            // each branch continues its parent: it starts where the previous one ended
            for (size_t i = 1; i < u.size(); ++i) {
                if (i % size_t(urovne) == 0) continue;
                EXPECT_NEAR(u[i].x2, u[i - 1].x1, 1e-4);
                EXPECT_NEAR(u[i].y2, u[i - 1].y1, 1e-4);
                const double cross =
                    (u[i].x2 - u[i].x1) * (u[i - 1].y1 - u[i - 1].y2) - (u[i].y2 - u[i].y1) * (u[i - 1].x1 - u[i - 1].x2);
                // the sine of the turn, up to the six digits of the recording
                EXPECT_NEAR(cross / (u[i].Delka() * u[i - 1].Delka()), 0, 5e-4);
            }
        }
    }
}

TEST(FractalSymbol, GoldenDrawing) {
    tFraktalniZnacka z;
    z.Vetve = 2;
    z.Urovne = 2;
    z.Nahoda = 10;
    z.Tloustka = 100;
    z.Otaceni = false;
    SetRandomSeed(0);  // the scale depends on the generator too
    z.UpravKoef();
    // two main branches, each forking once: trapezoids 0.2 x R wide at the centre, thinning by 0.7
    EXPECT_EQ(Nakresli(z, 42, true, 1),
              QStringList({
                  "Polygon 0.129898,-0.582018 0.106026,0.0100224 -0.106026,-0.0100224 -0.0185382,-0.596049 pen ff000000 w1 s0 brush 000000",
                  "Polygon -0.230294,-0.969797 0.110024,-0.640066 0.00133613,-0.538001 -0.306376,-0.898351 pen ff000000 w1 s0 brush 000000",
                  "Polygon 0.440888,-0.868991 0.105852,-0.533894 0.0055076,-0.644172 0.370647,-0.946186 pen ff000000 w1 s0 brush 000000",
                  "Polygon -0.0930968,0.589025 -0.106446,-0.00334521 0.106446,0.00334521 0.0559277,0.593709 pen ff000000 w1 s0 brush 000000",
                  "Polygon 0.236634,0.993394 -0.0767649,0.637978 0.0395958,0.544756 0.318086,0.928138 pen ff000000 w1 s0 brush 000000",
                  "Polygon -0.414487,0.855986 -0.0665535,0.534301 0.0293845,0.648433 -0.34733,0.935878 pen ff000000 w1 s0 brush 000000"}));
}

TEST(FractalSymbol, OffTheVisibleAreaOnlyTheCentreMark) {
    tFraktalniZnacka z;
    z.ZobrazitStred = true;
    z.VlastniKoef = 0.1;  // a figure smaller than its centre mark
    tZnackyTestPlatno p;
    SetRandomSeed(11);
    z.Zobraz(p.kde, 20, 0, 1, true, true, nullptr, true, 0);  // nothing reaches into view
    EXPECT_TRUE(p.Volani().isEmpty());
    z.Zobraz(p.kde, 10.15, 0, 1, true, true, nullptr, true, 0);  // figure 10.05..10.25, mark from 9.98
    ASSERT_EQ(p.Volani().size(), 1);
    EXPECT_TRUE(p.Volani()[0].startsWith("Ellipse "));
    EXPECT_EQ(RandomSeed(), 11u);  // no random number was drawn
}

TEST(FractalSymbol, DamagedCountsAreBounded) {
    tFraktalniZnacka z;
    z.Vetve = 32000;
    z.Urovne = 32000;
    z.Plochost = 100;
    z.Rozvetveni = 100;
    z.UpravKoef();
    EXPECT_TRUE(std::isfinite(z.VlastniKoef));
    const auto u = Usecky(Nakresli(z, 1, false));
    EXPECT_EQ(u.size(), size_t(tFraktalniZnacka::kMaxVetve) * ((1u << tFraktalniZnacka::kMaxUrovne) - 1));
    z.Vetve = 0;
    z.Urovne = -5;
    z.Plochost = -100;
    z.UpravKoef();
    EXPECT_TRUE(std::isfinite(z.VlastniKoef));
    EXPECT_TRUE(Nakresli(z, 1, true).isEmpty());
}

TEST(FractalSymbol, LinesComeInBatchesBetweenTrapezoids) {
    /// Records each batch of lines as a marker before its lines.
    class tDavky final : public tZnackyRecordingCanvas {
    public:
        using tZnackyRecordingCanvas::tZnackyRecordingCanvas;
        void DrawSegments(const tVectorD2* Body, int32_t PocetUsecek) override {
            fCalls << QStringLiteral("Batch %1").arg(PocetUsecek);
            tZnackyRecordingCanvas::DrawSegments(Body, PocetUsecek);
        }
    };
    tFraktalniZnacka z;
    for (bool NLQ : {false, true}) {
        tZnackyTestPlatno p;
        tDavky cv(&p.kde);
        p.kde.UniCanvas = &cv;
        SetRandomSeed(77);
        z.Zobraz(p.kde, 0, 0, 2, NLQ, true, nullptr, true, 0);
        const QStringList& v = cv.fCalls;
        ASSERT_FALSE(v.isEmpty());
        // every line belongs to the batch announced before it; no batch is empty
        int zbyva = 0, davek = 0;
        for (const QString& s : v) {
            if (s.startsWith("Batch ")) {
                EXPECT_EQ(zbyva, 0) << s.toStdString();
                zbyva = s.mid(6).toInt();
                EXPECT_GT(zbyva, 0);
                ++davek;
            } else if (s.startsWith("Line ")) {
                EXPECT_GT(zbyva--, 0);
            } else {
                EXPECT_EQ(zbyva, 0) << "a trapezoid inside a batch: " << s.toStdString();
            }
        }
        EXPECT_EQ(zbyva, 0);
        // the draft drawing is lines only: all in one batch
        if (!NLQ) EXPECT_EQ(davek, 1);
        else EXPECT_LT(davek, v.filter(QRegularExpression("^Polygon")).size() + 2);
    }
}
