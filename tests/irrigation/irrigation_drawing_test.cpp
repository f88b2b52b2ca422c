// What the irrigation elements and the utility line draw and answer: the
// coupling only where it tells something, the sprinkler not at all outside
// the view, the label texts as the labelling asks, no label when it would be
// a pixel high; the protective zone of a utility line for points and
// outlines, and its record from older files.
#include <gtest/gtest.h>

#include <QLocale>

#include "core/number_format.h"
#include "document/drawing_settings.h"
#include "document/irrigation_labelling.h"
#include "irrigation/coupling.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"
#include "irrigation/utility_line.h"
#include "elements/built/built_test_support.h"
#include "support/byte_builder.h"
#include "support/locale_guard.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"
#include "support/test_elements.h"

namespace {

// A project that answers only with the labelling and drawing settings. The elements get pointers
// to the members, so a test can change a setting between two drawings and the next one follows it.
class tProjektSeZavlahou : public tFakeProjekt {
public:
    const tOznaceniZavlah* OznaceniZavlahProjektu() const override { return &fOznaceni; }
    const tVykres* VykresProjektu() const override { return &fVykres; }
    tOznaceniZavlah fOznaceni;
    tVykres fVykres;
};

/// Number of plus signs (13-point outlines) among the calls.
int Kriz(const QStringList& volani) {
    // Each recorded point is written as "x,y" with one comma, so 13 commas mean 13 points. A
    // change in how the target records points would break this count.
    int n = 0;
    for (const QString& v : volani)
        if (v.startsWith(QStringLiteral("PolyLine")) && v.count(QLatin1Char(',')) == 13) ++n;
    return n;
}

TEST(KresleniZavlah, ACouplingShowsOnlyWhereItTellsSomething) {
    tProjektSeZavlahou pr;
    tRecordingTarget<> t;
    t.kde.Projekt = &pr;
    // A coupling with no pipe or one is always drawn, as it marks something unfinished or an end.
    // With two pipes it needs the highlighting or the selection, and with three only the selection
    // shows it; the highlighting of two has no effect there.
    struct {
        int potrubi;
        bool zvyraznit2, vybrana;
        int kresli;
    } const pripady[] = {{0, true, false, 1}, {1, false, false, 1}, {2, true, false, 1}, {2, false, false, 0},
                         {3, true, false, 0}, {3, true, true, 1},   {2, false, true, 1}};
    for (const auto& c : pripady) {
        tZavlahaSpojka k(&pr);
        // The pipes get different numbers, 10, 11 and 12, so that each counts as a separate
        // connection.
        for (int i = 0; i < c.potrubi; ++i) k.Potrubi.Pridej(10 + i, 0);
        k.Zvyraznit2Potrubi = c.zvyraznit2;
        k.Sel = c.vybrana;
        EXPECT_EQ(Kriz(t.Kresli(k)), c.kresli) << c.potrubi << c.zvyraznit2 << c.vybrana;
    }
}

TEST(KresleniZavlah, ASprinklerOutsideTheViewDrawsNothingNotEvenItsLabel) {
    tProjektSeZavlahou pr;
    tRecordingTarget<> t(100, 10);
    t.kde.Projekt = &pr;
    tZavlahaPostrikovac r(&pr);
    r.Model = QStringLiteral("VR");
    r.Polomer = 4;
    r.X = 16;  // 16 - 1.2 * 4 > 10
    EXPECT_TRUE(t.Kresli(r).isEmpty());
    // Now 14 - 4.8 = 9.2 lies inside the border of 10, so the same sprinkler draws both its symbol
    // and its label.
    r.X = 14;
    const QStringList v = t.Kresli(r);
    EXPECT_FALSE(v.isEmpty());
    EXPECT_FALSE(Zacinajici(v, QStringLiteral("Text 'VR'")).isEmpty());
}

TEST(KresleniZavlah, LabelTextsFollowTheLabellingSettings) {
    // The expected texts have a decimal comma, so the locale is fixed for the test and does not
    // depend on the computer.
    const tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tProjektSeZavlahou pr;
    tOznaceniZavlah& o = pr.fOznaceni;
    o.PostrikovacSekce = o.PostrikovacModel = o.PostrikovacUhel = o.PostrikovacPrutok = true;
    tZavlahaPostrikovac r(&pr);
    r.UhelPostrikovace = 180;
    r.Prutok = 0.8;
    // Section and model are switched on but empty; they are left out together with their
    // separators, so the text does not start with a colon or comma.
    EXPECT_EQ(r.TextPopisku(&pr), QString::fromUtf8("180°, 0,8 m3/h"));
    r.Sekce = QStringLiteral("A");
    r.Model = QStringLiteral("VR-10");
    // A negative flow means that none is entered, and its part of the label disappears.
    r.Prutok = -1;
    EXPECT_EQ(r.TextPopisku(&pr), QString::fromUtf8("A: VR-10, 180°"));
    // A rectangular sprinkler has no angle to tell, so the angle is dropped although its setting
    // is still on.
    r.Typ = tpPostrikovacObdelnik;
    EXPECT_EQ(r.TextPopisku(&pr), QString::fromUtf8("A: VR-10"));
    o.PostrikovacModel = false;
    EXPECT_EQ(r.TextPopisku(&pr), QString::fromUtf8("A"));

    // Declared after the project, the list is destroyed before it, so the elements it owns never
    // outlive the project they point to.
    tVlastnenePrvky prvky(&pr, nullptr, nullptr);
    auto* p = new tZavlahaPotrubi(&pr);
    prvky.Add(p, true);
    p->PrumerPotrubi = 0.75;
    // No vertices were set here: the 3 m are the length of the line a new pipe starts with.
    EXPECT_EQ(p->TextPopisku(), QString::fromUtf8("0,75\", 3,0 m"));
    o.PotrubiSekce = true;
    p->Sekce = QStringLiteral("B");
    EXPECT_EQ(p->TextPopisku(), QString::fromUtf8("B: 0,75\", 3,0 m"));
}

// The information text and the label wrote their numbers as the system's
// locale does, where "%g" puts thousands separators in ("1 250,5 m3/h").
TEST(KresleniZavlah, TheSprinklersInformationAndLabelWriteNumbersInTheProgramsFormat) {
    const tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // The separator is taken from the program's format instead of being typed, as it may be a kind
    // of space that looks the same in the source.
    const QString tis = UserNumberFormat().thousandsSeparator;
    tProjektSeZavlahou pr;
    tOznaceniZavlah& o = pr.fOznaceni;
    o.PostrikovacUhel = o.PostrikovacPrutok = true;
    tZavlahaPostrikovac r(&pr);
    r.UhelPostrikovace = 270;
    r.Polomer = 12.5;
    r.Prutok = 1250.5;
    tWhoAmi info;
    r.WhoAmI(&info, &pr);
    EXPECT_EQ(info.Info2, QString::fromUtf8("Úhel 270,00°, poloměr 12,50 m"));
    EXPECT_EQ(r.TextPopisku(&pr), QString::fromUtf8("270°, 1250,5 m3/h"));
    r.Typ = tpPostrikovacObdelnik;
    r.Sirka = 4.5;
    r.Delka = 1250;
    r.WhoAmI(&info, &pr);
    // Lengths in the information text have the thousands separator, while the flow in the label
    // does not: 1250 m is grouped, 1250.5 m3/h is written through.
    EXPECT_EQ(info.Info2, QString::fromUtf8("Šířka 4,50 m, délka 1") + tis + QStringLiteral("250,00 m"));
    EXPECT_EQ(r.TextPopisku(&pr), QStringLiteral("1250,5 m3/h"));
}

// The same for a pipe and a utility line: their lengths went out with the
// locale's thousands separator where the text asks none ("%.2f").
TEST(KresleniZavlah, ThePipesAndUtilityLinesTextsWriteNumbersInTheProgramsFormat) {
    const tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const QString tis = UserNumberFormat().thousandsSeparator;
    tProjektSeZavlahou pr;
    pr.fOznaceni.PotrubiDelka = true;
    tVlastnenePrvky prvky(&pr, nullptr, nullptr);
    const tVrchol v[2] = {{0, 0, 0}, {1250.5, 0, 0}};
    auto* p = new tZavlahaPotrubi(&pr);
    prvky.Add(p, true);
    p->PrumerPotrubi = 1.25;
    // The line a new pipe starts with is removed first, so the length comes from the two vertices
    // alone, 1250.5 m.
    p->OdstranCary();
    p->VytvorCaru(2, v, 0xF003);
    tWhoAmi info;
    p->WhoAmI(&info, &pr);
    EXPECT_EQ(info.Info1, QString::fromUtf8("Průměr potrubí: 1,25\""));
    EXPECT_EQ(info.Info2, QString::fromUtf8("délka 1250,50 m"));
    // The same length is written in two ways: the information text has two decimals and no
    // grouping, the label one decimal and grouping.
    EXPECT_EQ(p->TextPopisku(), QString::fromUtf8("1,25\", 1") + tis + QStringLiteral("250,5 m"));
    auto* s = new tIngSite(&pr);
    prvky.Add(s, true);
    s->OdstranCary();
    s->VytvorCaru(2, v, 0xF003);
    s->WhoAmI(&info, &pr);
    EXPECT_EQ(info.Info1, QString::fromUtf8("délka 1250,50 m"));
}

TEST(KresleniZavlah, ALabelAPixelHighIsNotDrawnNorItsLeader) {
    tProjektSeZavlahou pr;
    pr.fOznaceni.VelikostPisma = 0.7;
    tZavlahaPostrikovac r(&pr);
    r.Model = QStringLiteral("VR");
    r.VynesenaKota = true;
    {
        // At 100 pixels per metre the 0.7 m text is 70 pixels high, so the text and its leader are
        // both drawn once.
        tRecordingTarget<> t(100, 50);
        t.kde.Projekt = &pr;
        const QStringList v = t.Kresli(r);
        EXPECT_EQ(Zacinajici(v, QStringLiteral("Text 'VR'")).size(), 1);
        EXPECT_EQ(Zacinajici(v, QStringLiteral("Line 0.5,0.5 2,2")).size(), 1) << v.join('\n').toStdString();
    }
    {
        tRecordingTarget<> t(1.4, 5000);  // 0.7 m is about one pixel
        t.kde.Projekt = &pr;
        const QStringList v = t.Kresli(r);
        // At 1.4 pixels per metre the text is 0.98 of a pixel high. The leader must go with it, or
        // a line would lead to nothing.
        EXPECT_TRUE(Zacinajici(v, QStringLiteral("Text")).isEmpty());
        EXPECT_TRUE(Zacinajici(v, QStringLiteral("Line 0.5,0.5 2,2")).isEmpty());
    }
}

// Makes a utility line with just the given vertices in place of its starting ones. The list owns
// the element; the returned pointer is valid only as long as the list.
tIngSite* Sit(tProjektSeZavlahou& pr, tVlastnenePrvky& prvky, std::vector<tVrchol> body) {
    auto* s = new tIngSite(&pr);
    s->OdstranCary();
    s->VytvorCaru(int32_t(body.size()), body.data(), 0xF001);
    prvky.Add(s, true);
    return s;
}

TEST(OchrannePasmo, PointsAndOutlinesAgainstTheZone) {
    tProjektSeZavlahou pr;
    tVlastnenePrvky prvky(&pr, nullptr, nullptr);
    tIngSite* s = Sit(pr, prvky, {{0, 0, 0}, {10, 0, 0}});
    s->Typ = 3;  // gas: 1 m by default
    EXPECT_EQ(s->OchrannePasmo(&pr), 1);
    EXPECT_TRUE(s->PorusujeOchrannePasmo(&pr, 5, 1));  // exactly on the border
    EXPECT_FALSE(s->PorusujeOchrannePasmo(&pr, 5, 1.001));
    // Past the end the distance is measured to the vertex at 10,0: the root of 0.36 + 0.36 is
    // about 0.85, within 1 m. The next point is about 1.13 away, although its distance from the
    // extended line is only 0.8.
    EXPECT_TRUE(s->PorusujeOchrannePasmo(&pr, 10.6, 0.6));  // beyond the end: to the end vertex
    EXPECT_FALSE(s->PorusujeOchrannePasmo(&pr, 10.8, 0.8));
    // an outline crossing the line, one beside it
    EXPECT_TRUE(s->PorusujeOchrannePasmo(&pr, std::vector<tBod>{{3, -5}, {3, 5}}));
    // The nearest side of this outline lies 2 m from the line, outside the zone of 1 m; it falls
    // inside below, once the standard width is 2.5 m.
    EXPECT_FALSE(s->PorusujeOchrannePasmo(&pr, std::vector<tBod>{{3, 2}, {6, 2}, {6, 4}}));
    // the project's standard width follows; an own width when asked
    pr.fVykres.OchrannaPasma.NastavSirkuPasma(3, 2.5);
    EXPECT_TRUE(s->PorusujeOchrannePasmo(&pr, std::vector<tBod>{{3, 2}, {6, 2}, {6, 4}}));
    s->StdOchrPasmo = false;
    s->OchrPasmo = 0.5;
    // The point 1 m away was inside the standard zone, but the element's own 0.5 m now decides.
    EXPECT_FALSE(s->PorusujeOchrannePasmo(&pr, 5, 1));
    // a line being deleted protects nothing
    s->Changed(tTypZmeny::chMazani, 0, 0);
    EXPECT_FALSE(s->PorusujeOchrannePasmo(&pr, 5, 0));
    // A single vertex makes no segment, so there is no zone even for a point lying exactly on it.
    tIngSite* jeden = Sit(pr, prvky, {{0, 0, 0}});
    EXPECT_FALSE(jeden->PorusujeOchrannePasmo(&pr, 0, 0));
}

TEST(OchrannePasmo, TheRecordRoundTripsAndOlderFilesHaveTheDefaultPatternScale) {
    tIngSite s;
    // Every field differs from its default where it can, so a field lost in writing or reading
    // shows up.
    s.Typ = 5, s.Nadzemni = true, s.StdOchrPasmo = false, s.OchrPasmo = 2.5, s.MeritkoCar = 3;
    ExpectRoundTripAndCuts(s);
    tByteBuilder b;
    built_test::StaryZakladLomenice(b, 6071, {{0, 0, 0}, {0, 3, 0}}, 0xF001);
    // The older record ends with the type, the overhead flag, the standard zone flag and the
    // width; it has no pattern scale.
    b.U8(5).U8(1).U8(0).F64(2.5);
    ReadAtCode(
        6071, [&](tStream& st) { st.WriteBytes(b.Data()); },
        [](tStream& st) {
            tIngSite r;
            // The scale is set to something else first, so the expected 1.0 can only come from Get
            // and not from the constructor.
            r.MeritkoCar = 7;
            r.Get(st);
            EXPECT_EQ(r.MeritkoCar, 1.0);
            EXPECT_EQ(r.OchrPasmo, 2.5);
        });
    // The category is not the type plus a fixed number: 7 gives 67, but 9 gives 26.
    EXPECT_EQ(tIngSite::Typ2Kategorie(7), 67);
    EXPECT_EQ(tIngSite::Typ2Kategorie(9), 26);
}

TEST(OchrannePasmo, AnUndergroundLineDrawsOnlyOddPiecesWithSymbolsOnTheThirdOfEverySix) {
    tProjektSeZavlahou pr;
    tVlastnenePrvky prvky(&pr, nullptr, nullptr);
    tIngSite* s = Sit(pr, prvky, {{0, 0, 0}, {14, 0, 0}});  // 20 pieces of 0.7 m
    s->Typ = 1;
    tRecordingTarget<> t;
    t.kde.Projekt = &pr;
    const QStringList podzemni = t.Kresli(*s);
    // The same element is drawn again with only this flag changed, so the difference in the number
    // of lines comes from the pieces left out underground. The counts are compared with each
    // other, not with fixed numbers.
    s->Nadzemni = true;
    const QStringList nadzemni = t.Kresli(*s);
    EXPECT_LT(Zacinajici(podzemni, QStringLiteral("Line")).size(), Zacinajici(nadzemni, QStringLiteral("Line")).size());
    EXPECT_GE(Zacinajici(podzemni, QStringLiteral("PolyLine")).size(), 1);  // the arrow heads
    EXPECT_GE(Zacinajici(nadzemni, QStringLiteral("PolyLine")).size(), 2);
}

}  // namespace
