// The surveying baseline: a worked example of the local and absolute
// conversion with its labels, the record byte for byte and from older
// files, editing its points (sorted, the edited point stays active), its
// drawing (labels on the side away from the point, a combined label for a
// short perpendicular), and the start-up of the element classes (the crowns' irregular outline the
// same whatever drew from the generator before).
#include <gtest/gtest.h>

#include <cmath>

#include "canvas/drawing_target.h"
#include "core/file_version.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "document/project_base.h"
#include "elements/annotation/element_unit_lifecycle.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/surveying_baseline.h"
#include "elements/plants/plant_symbols.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"
#include "tests/elements/annotation/annotation_test_support.h"

namespace baseline_test_ns {

/// A baseline from (10, 20) to (13, 24): 5 m long, direction (0.6, 0.8).
std::unique_ptr<tMerickaPrimka> Primka() {
    auto m = std::make_unique<tMerickaPrimka>();
    m->X = 10;
    m->Y = 20;
    m->KonecX = 3;
    m->KonecY = 4;
    return m;
}

}  // namespace baseline_test_ns

using namespace baseline_test_ns;

TEST(SurveyingBaseline, WorkedExampleOfLocalAndAbsoluteCoordinatesAndItsLabels) {
    tMerickaPrimka nova;
    tWhoAmi info;
    EXPECT_EQ(nova.WhoAmI(&info, nullptr), kKodMerickaPrimka);
    EXPECT_EQ(info.Info1, QString::fromUtf8("Měřická přímka \"MP\""));
    EXPECT_EQ(info.Info2, FormatujHodnoty("Délka: %.2n m; ", {3.0}) + QString::fromUtf8("počet bodů: 0"));
    auto m = Primka();
    // 2 m to the right at station 2.5: the foot (11.5, 22), the point 2 m along (0.8, -0.6)
    double x = 2, y = 2.5;
    m->Lokalni2Absolutni(x, y);
    EXPECT_NEAR(x, 13.1, 1e-12);
    EXPECT_NEAR(y, 20.8, 1e-12);
    m->Absolutni2Lokalni(x, y);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 2.5, 1e-12);
    m->PridejOrtoBod(2, 2.5, QStringLiteral("lípa"));
    m->PridejOrtoBod(-1.5, 1, QString());
    m->Nazev = QStringLiteral("MP1");
    m->WhoAmI(&info, nullptr);
    EXPECT_EQ(info.Info1, QString::fromUtf8("Měřická přímka \"MP1\""));
    EXPECT_EQ(info.Info2, FormatujHodnoty("Délka: %.2n m; ", {5.0}) + QString::fromUtf8("počet bodů: 2"));
    // a zero-length line translates only
    tMerickaPrimka nula;
    nula.X = 1;
    nula.KonecY = 0;
    double a = 2, b = 3;
    nula.Lokalni2Absolutni(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(tBodMerickePrimkyObj::FormatujCisloProEditaci(1.5), FormatujHodnoty("%.2n", {1.5}));
    EXPECT_EQ(tBodMerickePrimkyObj::FormatujCisloProEditaci(1.2345), FormatujHodnoty("%.6n", {1.2345}));
}

TEST(SurveyingBaseline, RecordRoundTripsAndFilesBefore6013KeepTwoDecimals) {
    auto m = Primka();
    m->Nazev = QStringLiteral("Přímka A");
    m->PocetDesetinnychMist = 3;
    m->PridejOrtoBod(1, 2, QStringLiteral("dub"));
    m->PridejOrtoBod(-0.5, 4, QString());
    ExpectRoundTripAndCuts<tMerickaPrimka>(*m);
    tMerickaPrimka kopie;  // a copy is the same baseline, with its end and points
    kopie.Assign(m.get());
    EXPECT_EQ(PutBytes(kopie).toHex(), PutBytes(*m).toHex());
    for (uint16_t code : {uint16_t(6013), uint16_t(6012), uint16_t(4800)}) {
        SCOPED_TRACE(code);
        tByteBuilder b = PlanElementHead(code);
        b.F64(3).F64(4);
        StrAt(b, code, QStringLiteral("Přímka")).U8(0);
        StrAt(b, code, QStringLiteral("Arial")).F64(0.4).U8(1).U8(2);
        if (code > 6012) b.I16(4);
        b.I32(1);
        StrAt(b, code, QStringLiteral("bod")).F64(1.5).F64(2);
        tMerickaPrimka r;
        ReadAtCode(
            code, [&](tStream& s) { s.WriteBytes(b.Data()); }, [&](tStream& s) { r.Get(s); });
        EXPECT_EQ(r.Nazev, QString::fromUtf8("Přímka"));
        EXPECT_EQ(r.PocetDesetinnychMist, code > 6012 ? 4 : 2);
        ASSERT_EQ(r.PocetBoduMerickePrimky(), 1);
        EXPECT_EQ(r.DejBodMerickePrimky(0)->Poznamka, QStringLiteral("bod"));
        EXPECT_EQ(r.CaraVedlejsi, 2);
    }
    // a hostile point count is refused before anything is allocated
    tMemoryStream s(tByteBuilder().I32(0x7FFFFFFF).Data());
    tMerickaPrimka r;
    EXPECT_THROW(r.NactiBodyMerickePrimky(s), tStreamError);
}

TEST(SurveyingBaseline, EditingPointsKeepsThemSortedAndTheEditedOneActive) {
    auto m = Primka();
    tProjektZaklad projekt;
    tPlatno kde;
    kde.Projekt = &projekt;
    for (double st : {1.0, 2.0, 3.0}) m->PridejOrtoBod(0.5, st, QString());
    // point 0 dragged past the others, to station 4
    double x = 0.5, y = 4;
    m->Lokalni2Absolutni(x, y);
    m->ZmenBodCary(1, 0, {}, tVrchol{x - m->X, y - m->Y});
    m->ZmenilBod(&kde, 1, 0);
    EXPECT_NEAR(m->DejBodMerickePrimky(2)->Y, 4, 1e-9);
    EXPECT_EQ(projekt.BodBod, 2);
    // moving the start keeps the end in the plan
    m->ZmenBodCary(0, 0, {}, tVrchol{1, 1});
    EXPECT_EQ(m->X + m->KonecX, 13);
    EXPECT_EQ(m->Y + m->KonecY, 24);
    int16_t c = 0;
    int32_t b = 0;
    m->OdstranBod(1, 2, c, b);  // the last one: no active point
    EXPECT_EQ(c, -1);
    m->OdstranBod(1, 0, c, b);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(b, 0);
}

TEST(SurveyingBaseline, DrawsLabelsAwayFromThePointAndACombinedLabelForAShortPerpendicular) {
    tMerickaPrimka m;  // along +y from the origin
    m.KonecY = 10;
    m.PridejOrtoBod(-4, 3, QString());   // far left of the line
    m.PridejOrtoBod(0.3, 6, QString());  // close on the right
    tRecordingTarget<> t;
    const QStringList c = t.Kresli(m, 0, 0);
    const QStringList texty = Zacinajici(c, QStringLiteral("Text '"));
    const QString dve = FormatujHodnoty("%.2f", {3.0}), kolmice = FormatujHodnoty("%.2f", {4.0});
    // the left point: its offset without sign in the gap, its station right of the line, left-aligned
    EXPECT_EQ(texty.filter(QStringLiteral("Text '%1' at 0.2,").arg(dve)).size(), 1) << texty.join('\n').toStdString();
    EXPECT_EQ(texty.filter(QStringLiteral("'%1'").arg(kolmice)).size(), 1);
    // the short one: "0.30 @ 6.00" right-aligned on the left of the line
    const QString spolu = FormatujHodnoty("%.2f", {0.3}) + QStringLiteral(" @ ") + FormatujHodnoty("%.2f", {6.0});
    const QStringList s = texty.filter(QStringLiteral("Text '%1' at -0.2,").arg(spolu));
    ASSERT_EQ(s.size(), 1) << texty.join('\n').toStdString();
    EXPECT_TRUE(s.front().contains(QStringLiteral("align 2,2")));
    EXPECT_EQ(texty.filter(QStringLiteral("'%1'").arg(FormatujHodnoty("%.2f", {10.0}))).size(), 1);  // the length
}

TEST(ElementUnit, StartUpFillsTheCrownOutlinesOnceAndShutdownFreesTheRememberedText) {
    SpustJednotkuPrvku();
    const tTabulkaObrysu pred = IrregularCrownOutline();
    SpustJednotkuPrvku();  // nested: nothing again
    EXPECT_EQ(pred, IrregularCrownOutline());
    EXPECT_NE(RegularCrownOutline()[1], tBodObrysu{});
    tVolnyText t;
    t.Text = QStringLiteral("Zahrada");
    t.UlozMinulyText();
    ASSERT_NE(MinulyText(), nullptr);
    UkonciJednotkuPrvku();
    EXPECT_NE(MinulyText(), nullptr);  // the outer start-up still holds
    UkonciJednotkuPrvku();
    EXPECT_EQ(MinulyText(), nullptr);
}

TEST(ElementUnit, EveryStartUpDrawsTheSameIrregularCrownsWhateverRanBefore) {
    // the generator wherever earlier drawing left it, the tables used or not
    for (const uint32_t pred : {0u, 7u, 12345u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(pred);
        SetRandomSeed(pred);
        (void)IrregularCrownOutline();
        SpustJednotkuPrvku();
        const tTabulkaObrysu& t = IrregularCrownOutline();
        // the outline the program's plans have always shown
        EXPECT_EQ(t[1], (tBodObrysu{71, 12}));
        EXPECT_EQ(t[2], (tBodObrysu{88, 35}));
        EXPECT_EQ(t[3], (tBodObrysu{62, 37}));
        EXPECT_EQ(t[4], (tBodObrysu{95, 75}));
        EXPECT_EQ(t[36], (tBodObrysu{121, 4}));
        UkonciJednotkuPrvku();
    }
}

TEST(ElementUnit, ARefillTakesTheOutlineFromTheGeneratorAsItStands) {
    // also as the first use of the tables in the run (this test run alone)
    for (const uint32_t seminko : {7u, 3u}) {
        SetRandomSeed(seminko);
        ReinitPlantOutlineTables();
        tTabulkaObrysu chci{};
        SetRandomSeed(seminko);
        FillIrregularCrownOutline(chci);
        EXPECT_EQ(IrregularCrownOutline(), chci) << seminko;
    }
}
