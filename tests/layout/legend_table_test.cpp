// The legend table on a sheet: its record round-trips byte for byte and
// older records keep their defaults; the number of parts is bounded, also
// when read (1 to 50, as the dialog sets it), and new parts follow the last;
// a stored alignment is one of the three the dialog offers and a stored
// column order shows every kind once; the lines flow
// from part to part under repeated headings with the title printed once;
// handles never go below 1 mm; a paste re-bases the parts.
#include <gtest/gtest.h>

#include <limits>

#include "core/file_version.h"
#include "core/stream_primitives.h"
#include "document/project_plant_numbers.h"
#include "elements/built/built_test_support.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "layout/legend_table.h"
#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "support/painter_picture_target.h"
#include <QImage>
#include "support/record_round_trip.h"

namespace {

using namespace plant_test;

TEST(LegendTable, TheRecordRoundTripsAndEveryCutIsRefused) {
    tVlozenaLegenda t;
    t.SetPocetCasti(3);
    t.Casti[1].Vyska = 77.5;
    t.HlavniNadpisText = QString::fromUtf8("Výsadby 2027");
    t.PozadiBarvaBgra = 0xFFEEDDCC;
    t.VnejsiOkrajBarvaBgra = 0x80102030;
    t.PoradiSloupcu = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    t.PovoleneSloupce[7] = true;
    t.ZahrnoutKategorie[6] = false;
    t.PotlacitNulovePodlePole = tPotlacitNuloveVLegende::PodleCelkem;
    ExpectRoundTripAndCuts(t);
}

/// The table's own fields of a file of code 6000: the colour byte in place
/// of the colours, 16 column values and 9 groups (the extra ones skipped),
/// nothing after the unit abbreviation. Part i is 120 high at (5 + i, -3).
void StaryZaznam(tStream& s, uint8_t barva, int32_t casti = 1, uint8_t zarovnani = 1, double pismo = 3.5,
                 double radkovani = 130, double nadpis = 6) {
    tByteBuilder zaklad;
    built_test::StaryZakladPrvku(zaklad, 6000);
    s.WriteBytes(zaklad);
    s.WriteInt32(casti);
    for (int32_t i = 0; i < casti; ++i)
        for (double v : {120.0, 5.0 + i, -3.0}) s.WriteDouble(v);
    WriteStringToStream(s, QStringLiteral("Arial"));
    s.WriteDouble(pismo);
    s.WriteDouble(radkovani);
    WriteStringToStream(s, QStringLiteral("Rostliny"));
    WriteStringToStream(s, QStringLiteral("Arial"));
    s.WriteDouble(nadpis);
    s.WriteDouble(2);
    s.WriteByte(barva);
    s.WriteByte(0);
    s.WriteInt32(16);
    for (int i = 0; i < 16; ++i) s.WriteDouble(10 + i);
    for (int i = 0; i < 16; ++i) WriteStringToStream(s, QStringLiteral("S%1").arg(i + 1));
    for (int i = 0; i < 16; ++i) s.WriteByte(zarovnani);
    for (int i = 0; i < 16; ++i) s.WriteBool(i % 2 == 0);
    for (int i = 0; i < 16; ++i) s.WriteInt32(16 - i);
    s.WriteByte(1);
    s.WriteBool(true);
    s.WriteInt32(9);
    for (int i = 0; i < 9; ++i) s.WriteBool(i != 2);
    for (int i = 0; i < 4; ++i) s.WriteBool(false);
    WriteStringToStream(s, QStringLiteral("kusů"));
}

TEST(LegendTable, AnOlderRecordKeepsTheDefaultsItDoesNotHold) {
    tVlozenaLegenda t;
    ReadAtCode(
        6000, [](tStream& s) { StaryZaznam(s, 1); }, [&](tStream& s) { t.Get(s); });
    EXPECT_EQ(t.PozadiBarvaBgra, 0xFFFFFFFFu);  // the old flag: opaque white
    EXPECT_EQ(t.VnejsiOkrajBarvaBgra, 0u);
    EXPECT_EQ(t.VnejsiOkrajSirka, 5);
    EXPECT_EQ(t.Casti[0].PoziceX, 5);
    EXPECT_EQ(t.SirkySloupcu[13], 23);  // the 15th and 16th values skipped
    EXPECT_EQ(t.NadpisySloupcu[0], QStringLiteral("S1"));
    EXPECT_FALSE(t.ZahrnoutKategorie[2]);
    EXPECT_TRUE(t.PotlacitNulove);  // not in a file of 6000
    EXPECT_EQ(t.ZkratkaKusu, QString::fromUtf8("kusů"));
    // 16 down to 3 in order: the kinds 15 and 16 are no kinds, their places
    // go to the kinds 1 and 2 the order left out (the odd kinds are shown)
    EXPECT_EQ(t.PoradiSloupcu, (std::array<int32_t, 14>{1, 2, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(t.PocetSloupcu, 7);
    EXPECT_EQ(t.ObsahSloupcu[0], 1);
    EXPECT_EQ(t.ObsahSloupcu[1], 13);
    tVlozenaLegenda b;
    ReadAtCode(
        6000, [](tStream& s) { StaryZaznam(s, 0); }, [&](tStream& s) { b.Get(s); });
    EXPECT_EQ(b.PozadiBarvaBgra, 0u);
}

TEST(LegendTable, AStoredPartCountIsReadWithinWhatTheDialogSets) {
    // (stored parts, parts kept): the parts beyond 50 are read past
    const std::pair<int32_t, int> pripady[] = {{0, 1}, {1, 1}, {50, 50}, {51, 50}, {5000, 50}};
    for (const auto& [ulozeno, casti] : pripady) {
        SCOPED_TRACE(ulozeno);
        tVlozenaLegenda t;
        ReadAtCode(
            6000, [&](tStream& s) { StaryZaznam(s, 0, ulozeno); }, [&](tStream& s) { t.Get(s); });
        ASSERT_EQ(t.PocetCasti(), casti);
        EXPECT_EQ(t.ZkratkaKusu, QString::fromUtf8("kusů"));  // the fields after the parts are read in step
        const tVlozenaLegendaCast nova;
        EXPECT_EQ(t.Casti.back().PoziceX, ulozeno == 0 ? nova.PoziceX : 5 + casti - 1);
        EXPECT_EQ(t.Casti.back().Vyska, ulozeno == 0 ? nova.Vyska : 120);
    }
}

// A stored font size or line spacing of zero, below zero or not a number was
// drawn as it was (no text, or the lines stacked on one another): one below
// what the dialog takes (0.1 mm, 10 %) takes the default, the smallest is kept.
TEST(LegendTable, AStoredFontSizeAndLineSpacingAreReadWithinWhatTheDialogTakes) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const tVlozenaLegenda vychozi;
    struct {
        double ulozeno, pismo, radkovani;  // the value stored in all three; the item font and spacing read
    } const pripady[] = {
        {0, vychozi.PolozkyVelikostPisma, vychozi.PolozkyRadkovaniProcent},
        {-4, vychozi.PolozkyVelikostPisma, vychozi.PolozkyRadkovaniProcent},
        {nan, vychozi.PolozkyVelikostPisma, vychozi.PolozkyRadkovaniProcent},
        {-inf, vychozi.PolozkyVelikostPisma, vychozi.PolozkyRadkovaniProcent},
        {0.05, vychozi.PolozkyVelikostPisma, vychozi.PolozkyRadkovaniProcent},
        {0.1, 0.1, vychozi.PolozkyRadkovaniProcent},
        {10, 10, 10},
        {130, 130, 130},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ulozeno);
        tVlozenaLegenda t;
        ReadAtCode(
            6000, [&](tStream& s) { StaryZaznam(s, 0, 1, 1, c.ulozeno, c.ulozeno, c.ulozeno); },
            [&](tStream& s) { t.Get(s); });
        EXPECT_EQ(t.PolozkyVelikostPisma, c.pismo);
        EXPECT_EQ(t.PolozkyRadkovaniProcent, c.radkovani);
        EXPECT_EQ(t.HlavniNadpisVelikostPisma, c.pismo == c.ulozeno ? c.ulozeno : vychozi.HlavniNadpisVelikostPisma);
        EXPECT_EQ(t.ZkratkaKusu, QString::fromUtf8("kusů"));  // read in step
    }
}

TEST(LegendTable, AStoredColumnOrderShowsEveryKindOnce) {
    using tPoradi = std::array<int32_t, tVlozenaLegenda::kSloupcu>;
    // (stored order, order read): each kind keeps its first place; a repeated
    // kind or no kind gives its place to the kinds left out, lowest first
    const std::pair<tPoradi, tPoradi> pripady[] = {
        {{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {{1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {{5, 99, -3, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, {5, 12, 13, 14, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const auto& [ulozeno, precteno] : pripady) {
        SCOPED_TRACE(::testing::PrintToString(ulozeno));
        tVlozenaLegenda z;
        z.PoradiSloupcu = ulozeno;
        z.PovoleneSloupce.fill(true);
        tMemoryStream s(PutBytes(z));
        tVlozenaLegenda t;
        t.Get(s);
        EXPECT_EQ(t.PoradiSloupcu, precteno);
        // every shown column is another kind
        ASSERT_EQ(t.PocetSloupcu, tVlozenaLegenda::kSloupcu);
        EXPECT_EQ(t.ObsahSloupcu, precteno);
    }
}

TEST(LegendTable, AStoredAlignmentNoDialogOffersTakesTheColumnsOwn) {
    const tVlozenaLegenda vychozi;
    for (const uint8_t z : {0, 2, 3, 255}) {
        SCOPED_TRACE(int(z));
        tVlozenaLegenda t;
        ReadAtCode(
            6000, [&](tStream& s) { StaryZaznam(s, 0, 1, z); }, [&](tStream& s) { t.Get(s); });
        for (size_t i = 0; i < t.ZarovnaniSloupcu.size(); ++i)
            EXPECT_EQ(t.ZarovnaniSloupcu[i], z <= 2 ? z : vychozi.ZarovnaniSloupcu[i]);
    }
}

TEST(LegendTable, APartCountIsBoundedAndNewPartsFollowTheLast) {
    tVlozenaLegenda t;
    t.SetPocetCasti(0);
    EXPECT_EQ(t.PocetCasti(), 1);
    t.SetPocetCasti(3);
    ASSERT_EQ(t.PocetCasti(), 3);
    EXPECT_EQ(t.Casti[1].PoziceX, 210);
    EXPECT_EQ(t.Casti[2].PoziceX, 420);
    EXPECT_EQ(t.Casti[2].PoziceY, 0);
    EXPECT_EQ(t.Casti[2].Vyska, 200);
    t.SetPocetCasti(60);
    EXPECT_EQ(t.PocetCasti(), 50);
    // a stored count that cannot fit in the bytes left is refused
    QByteArray b = PutBytes(t);
    tMemoryStream s(b.left(b.size() - 1));
    tVlozenaLegenda r;
    EXPECT_THROW(r.Get(s), tStreamError);
}

TEST(LegendTable, HandlesKeepSizesOfAtLeastOneMillimetre) {
    tVlozenaLegenda t;
    EXPECT_EQ(t.DejPocetBodu(0), 6);
    t.ZmenBodCary(0, 3, {}, tVrchol{-50, 0, 0});  // the right edge of the second column left of its left edge
    EXPECT_EQ(t.SirkySloupcu[1], 1);
    t.ZmenBodCary(0, 1, {}, tVrchol{0, 30, 0});
    EXPECT_EQ(t.Casti[0].Vyska, 1);
    EXPECT_EQ(t.DejBodCary(0, 2).v.yy, -(t.HlavniNadpisVelikostPisma + t.HlavniNadpisMezeraPod));
}

TEST(LegendTable, APasteReBasesThePartsWithoutMovingThem) {
    tVlozenaLegenda t;
    t.X = 100;
    t.Y = 50;
    t.Casti[0].PoziceX = 5;
    t.Casti[0].PoziceY = -3;
    t.SetPocetCasti(2);
    t.Changed(tTypZmeny::chPresunBodu, 0, 0);
    EXPECT_EQ(t.X, 100);
    t.Changed(tTypZmeny::chVlozil, 0, 0);
    EXPECT_EQ(t.X, 105);
    EXPECT_EQ(t.Y, 47);
    EXPECT_EQ(t.Casti[0].PoziceX, 0);
    EXPECT_EQ(t.Casti[1].PoziceX, 210);
}

struct LegendTableLayout : ::testing::Test {
    tZahrada z;
    tVlozenaLegenda* t = nullptr;
    void SetUp() override {
        for (int16_t r : {kJehlicnan, kListnac, kKer, kTrvalka, kPopinavka})
            z.Pridej<tRostlina>(r)->r->Par |= tRostlinaObj::kNovaVysadba;
        t = new tVlozenaLegenda(&z.pr);
        bool ok = false;
        z.pr.PridejPrvek(&z.pr.VsechnyPrvky, t, true, ok);
        t->TisknoutNazvyKategorii = false;
    }
    QStringList Texty(const QStringList& volani) {
        QStringList t;
        for (const QString& v : volani)
            if (v.startsWith(QStringLiteral("Text"))) t << v;
        return t;
    }
};

TEST_F(LegendTableLayout, LinesFlowIntoTheNextPartUnderRepeatedHeadings) {
    t->SetPocetCasti(2);
    t->Casti[0].Vyska = 25;  // the title, the headings and two lines
    tZaznam kde;
    const QStringList volani = kde.Kresli(*t);
    const double h = 4 * 1.2, titul = 6.4 + 2.5;
    EXPECT_NEAR(t->Casti[0].SpocitanaVyska, titul + 3 * h, 1e-9);
    EXPECT_NEAR(t->Casti[1].SpocitanaVyska, 4 * h, 1e-9);
    const QStringList texty = Texty(volani);
    EXPECT_EQ(texty.filter(QStringLiteral("Seznam rostlin")).size(), 1);
    EXPECT_EQ(texty.filter(QString::fromUtf8("Vědecký název rostliny")).size(), 2);
    EXPECT_EQ(texty.filter(QStringLiteral("1 ks")).size(), 5);
    EXPECT_EQ(t->SpocitaneHodnotyPro, z.pr.CisloPosledniOperace);
}

TEST_F(LegendTableLayout, ThePartTooLowForItsFirstLineLeavesTheTitleToTheNext) {
    t->SetPocetCasti(2);
    t->Casti[0].Vyska = 10;
    tZaznam kde;
    kde.Kresli(*t);
    EXPECT_EQ(t->Casti[0].SpocitanaVyska, 0);
    EXPECT_NEAR(t->Casti[1].SpocitanaVyska, 6.4 + 2.5 + 6 * 4.8, 1e-9);
}

TEST_F(LegendTableLayout, GroupCaptionsFollowTheNumberingByGroups) {
    t->TisknoutNazvyKategorii = true;
    z.pr.CislaRostlinProjektu().Cislovani.PoSkupinach = true;
    tZaznam kde;
    kde.Kresli(*t);
    // five plants of five groups: a caption before each line
    EXPECT_NEAR(t->Casti[0].SpocitanaVyska, 6.4 + 2.5 + 11 * 4.8, 1e-9);
    z.pr.CislaRostlinProjektu().Cislovani.PoSkupinach = false;
    ++z.pr.CisloPosledniOperace;
    kde.Kresli(*t);
    EXPECT_NEAR(t->Casti[0].SpocitanaVyska, 6.4 + 2.5 + 6 * 4.8, 1e-9);
    // a group left out takes its lines away
    t->ZahrnoutKategorie[6] = false;  // perennials
    ++z.pr.CisloPosledniOperace;
    kde.Kresli(*t);
    EXPECT_NEAR(t->Casti[0].SpocitanaVyska, 6.4 + 2.5 + 5 * 4.8, 1e-9);
}

}  // namespace

namespace {

TEST(LegendTableCells, ALongNameIsCutAtACharacterBoundaryWhereTheFieldEnds) {
    QImage obraz(400, 100, QImage::Format_RGB32);
    tPlatno k;
    PripravPlatnoNaZarizeni(k, &obraz, obraz.rect(), 10);  // ten pixels a millimetre
    ASSERT_NE(k.UniCanvas, nullptr);
    tUniCanvas& cv = *k.UniCanvas;
    cv.BeginDraw();
    const QString jmeno = QString::fromUtf8("Chamaecyparis lawsoniana 'Ellwoodii'");
    const tUniTextLayoutParams p = TextLayoutAt(0, 10, 4, 0, 0, 0, QStringLiteral("Liberation Sans"), jmeno);
    const auto sirka = [&](const QString& t) {
        tUniTextLayoutParams q = p;
        q.Text = t;
        return cv.CreateTextLayout(q)->Metrics().Width;
    };
    EXPECT_EQ(TextDoSirky(cv, p, 1000), jmeno);  // it fits whole
    // a field a little wider than "Chamaecyparis la": that start, and one more letter would not fit
    const double w = sirka(QStringLiteral("Chamaecyparis la")) + 0.05;
    const QString cast = TextDoSirky(cv, p, w);
    EXPECT_EQ(cast, QStringLiteral("Chamaecyparis la"));
    EXPECT_GT(sirka(jmeno.left(cast.size() + 1)), w);
    // a letter with its combining accent stays whole
    tUniTextLayoutParams a = p;
    a.Text = QString::fromUtf8("A\u0301BCD");
    const double wa = sirka(QString::fromUtf8("A")) + 0.01;
    EXPECT_EQ(TextDoSirky(cv, a, wa), QString::fromUtf8("A\u0301"));
    cv.EndDraw();
}

}  // namespace
