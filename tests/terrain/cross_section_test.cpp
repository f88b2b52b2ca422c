// The cross-section model: segments and stations, profile parts over the
// triangles, sorting and joining of equal slopes, the display parameters and
// the records of both cross-section elements with their version gates.
#include <gtest/gtest.h>

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "support/cpu_time.h"
#include "elements/built/built_test_support.h"
#include "support/record_round_trip.h"
#include "terrain/cross_section.h"
#include "terrain/cross_section_elements.h"
#include "terrain_fixture.h"

namespace {

// Lays points and edges into the terrain T and cuts it along a line. Three edges that close a loop
// give a triangle, so a test that wants a surface has to draw the diagonals as well as the
// outlines.
class Prurez : public TerenFixture {
public:
    /// A rectangle x0..x1, y0..y1 of two triangles with heights z(x, y) at its corners.
    template <class F>
    void Obdelnik(double x0, double y0, double x1, double y1, F z) {
        auto* a = Bod(x0, y0, z(x0, y0));
        auto* b = Bod(x1, y0, z(x1, y0));
        auto* c = Bod(x1, y1, z(x1, y1));
        auto* d = Bod(x0, y1, z(x0, y1));
        Usecka(a, b);
        Usecka(b, c);
        Usecka(c, d);
        Usecka(d, a);
        // The diagonal from (x0, y0) to (x1, y1) turns the four sides into two triangles. A line
        // that crosses it is cut there into two pieces.
        Usecka(a, c);
    }
    // The list holds x and y in turn, so three vertices are six numbers. T is read at the time of
    // the call, which lets a test point it at another terrain first.
    std::unique_ptr<tTerenPrurezCely> Rez(std::vector<double> xy) { return PripravCelyPrurezZBodu(T, xy); }
};

// Rises 10 % along x and ignores y, so the four corners of a rectangle lie in one plane and both
// of its triangles have the same slope.
double Rovina(double x, double) { return 0.1 * x; }

}  // namespace

TEST_F(Prurez, FlatTriangleGivesOneLevelPartOfSegmentZero) {
    auto* a = Bod(0, 0, 1);
    auto* b = Bod(10, 0, 1);
    auto* c = Bod(0, 10, 1);
    Usecka(a, b);
    Usecka(b, c);
    Usecka(c, a);
    // The line stays inside the triangle, whose slanted side is x + y = 10, so the single part
    // covers all 3 m of it.
    const auto r = Rez({1, 1, 4, 1});
    ASSERT_EQ(r->Segmenty().Count(), 1);
    EXPECT_EQ(r->Segmenty().Najdi(0)->PoziceZacatku(), 0);
    ASSERT_EQ(r->Casti().Count(), 1);
    const tTerenPrurezCast& p = r->Casti()[0];
    EXPECT_EQ(p.SegmentId(), 0);
    EXPECT_NEAR(p.PoziceOd(), 0, 1e-12);
    EXPECT_NEAR(p.PoziceDo(), 3, 1e-12);
    EXPECT_EQ(p.SklonProcent(), 0);
    EXPECT_EQ(p.SklonZnamenko(), 0);
    EXPECT_NEAR(r->CelkovaDelkaSegmentu(), 3, 1e-12);
}

TEST_F(Prurez, CoplanarTrianglesJoinIntoOnePart) {
    Obdelnik(0, 0, 10, 10, Rovina);
    // crosses the diagonal: two pieces of equal slope, joined
    const auto r = Rez({-5, 3, 15, 3});
    // The line enters the square at x = 0, station 5, meets the diagonal at x = 3, station 8, and
    // leaves at x = 10, station 15. The pieces 5 to 8 and 8 to 15 both rise 10 % and must come
    // back as one part.
    ASSERT_EQ(r->Casti().Count(), 1);
    const tTerenPrurezCast& p = r->Casti()[0];
    EXPECT_NEAR(p.PoziceOd(), 5, 1e-9);
    EXPECT_NEAR(p.PoziceDo(), 15, 1e-9);
    EXPECT_NEAR(p.VyskaOd(), 0, 1e-9);
    EXPECT_NEAR(p.VyskaDo(), 1, 1e-9);
    // The percentage is 1 m over 10 m; the direction is kept apart from it, in the sign.
    EXPECT_NEAR(p.SklonProcent(), 10, 1e-9);
    EXPECT_EQ(p.SklonZnamenko(), 1);
    EXPECT_NEAR(p.Delka(), 10, 1e-9);
    double lo, hi;
    r->Casti().DejNejmensiANejvetsiVysku(lo, hi);
    EXPECT_NEAR(lo, 0, 1e-9);
    EXPECT_NEAR(hi, 1, 1e-9);
}

TEST_F(Prurez, EqualSlopesOfOppositeSignStaySeparate) {
    // a ridge at x = 5: rising 20 %, then falling 20 %
    auto hreben = [](double x, double) { return x <= 5 ? 0.2 * x : 0.2 * (10 - x); };
    auto* a = Bod(0, 0, 0);
    auto* b = Bod(5, 0, hreben(5, 0));
    auto* c = Bod(10, 0, 0);
    auto* d = Bod(0, 10, 0);
    // The ridge height depends on x alone, so the far end of the ridge can reuse the value for (5,
    // 0), which is 1 m.
    auto* e = Bod(5, 10, hreben(5, 0));
    auto* f = Bod(10, 10, 0);
    for (auto [p, q] : std::initializer_list<std::pair<tBodTerenu*, tBodTerenu*>>{
             {a, b}, {b, c}, {d, e}, {e, f}, {a, d}, {b, e}, {c, f}, {a, e}, {b, f}})
        Usecka(p, q);
    const auto r = Rez({0, 5, 10, 5});
    // Four triangles are crossed, with diagonals met at x = 2.5 and x = 7.5. The pieces join on
    // each side of the ridge but not over it: the percentage is 20 on both sides and only the sign
    // tells them apart, so joining has to compare both.
    ASSERT_EQ(r->Casti().Count(), 2);
    EXPECT_EQ(r->Casti()[0].SklonZnamenko(), 1);
    EXPECT_EQ(r->Casti()[1].SklonZnamenko(), -1);
    EXPECT_NEAR(r->Casti()[0].SklonProcent(), 20, 1e-9);
    EXPECT_NEAR(r->Casti()[1].SklonProcent(), 20, 1e-9);
    EXPECT_NEAR(r->Casti()[0].PoziceDo(), 5, 1e-9);
    EXPECT_NEAR(r->Casti()[1].PoziceOd(), 5, 1e-9);
}

// The patch that the line reaches last is created first, so the expected order of the parts cannot
// come from the order in which the terrain was built.
TEST_F(Prurez, StationsOfALineWithABendAndAGap) {
    // two patches of terrain; the line leaves the first and comes back over the second
    Obdelnik(2, 1, 4, 2, [](double, double) { return 0.0; });
    Obdelnik(-1, -1, 1, 1, [](double, double) { return 0.0; });
    // segments of 3 m ((0,0)-(3,0)) and 4 m ((3,0)-(3,4))
    const auto r = Rez({0, 0, 3, 0, 3, 4});
    ASSERT_EQ(r->Segmenty().Count(), 2);
    EXPECT_EQ(r->Segmenty().Najdi(0)->PoziceZacatku(), 0);
    // A segment starts at the summed length of those before it, here the 3 m of segment 0.
    EXPECT_EQ(r->Segmenty().Najdi(1)->PoziceZacatku(), 3);
    EXPECT_NEAR(r->Segmenty().CelkovaDelka(), 7, 1e-12);
    ASSERT_EQ(r->Casti().Count(), 2);
    struct tOcekavani {
        int32_t seg;
        double od, po, linieOd, liniePo;
    };
    // Stations of a part count from the start of its own segment. The second part lies at y = 1 to
    // 2 on the segment that starts at station 3, so it runs from 1 to 2 there and from 4 to 5
    // along the whole line.
    const tOcekavani tab[] = {{0, 0, 1, 0, 1}, {1, 1, 2, 4, 5}};
    for (int i = 0; i < 2; ++i) {
        const tTerenPrurezCast& c = r->Casti()[i];
        const double zac = r->Segmenty().Najdi(c.SegmentId())->PoziceZacatku();
        EXPECT_EQ(c.SegmentId(), tab[i].seg) << i;
        EXPECT_NEAR(c.PoziceOd(), tab[i].od, 1e-9) << i;
        EXPECT_NEAR(c.PoziceDo(), tab[i].po, 1e-9) << i;
        EXPECT_NEAR(c.PoziceOd() + zac, tab[i].linieOd, 1e-9) << i;
        EXPECT_NEAR(c.PoziceDo() + zac, tab[i].liniePo, 1e-9) << i;
    }
}

TEST_F(Prurez, NoTerrainNoVerticesOrNoTrianglesGiveNothing) {
    tTerenPrurezCely bez(nullptr);
    // Without a terrain a segment is refused with a null result and nothing is stored, so the
    // total length stays 0.
    EXPECT_EQ(bez.PridejSegment(0, 0, 0, 0, 5, 0), nullptr);
    EXPECT_EQ(bez.Segmenty().Count(), 0);
    EXPECT_EQ(bez.CelkovaDelkaSegmentu(), 0);
    // One vertex makes no segment, as a segment needs two ends.
    EXPECT_EQ(Rez({1, 1})->Segmenty().Count(), 0);
    Bod(0, 0, 0);
    const auto r = Rez({0, 0, 5, 0});
    // A terrain without triangles still gets its segment, and with it the length of the line; only
    // the profile parts are absent.
    EXPECT_EQ(r->Segmenty().Count(), 1);
    EXPECT_EQ(r->Casti().Count(), 0);
}

TEST_F(Prurez, DuplicateSegmentNumberFails) {
    tTerenPrurezCely r(T);
    r.PridejSegment(0, 0, 0, 0, 1, 0);
    // The second segment continues the first one on the ground, but its number 0 is taken. Parts
    // refer to their segment by that number, so a repeated one is an error and does not replace
    // the earlier segment.
    EXPECT_THROW(r.PridejSegment(0, 1, 1, 0, 2, 0), tQuvError);
}

TEST(PrurezCasti, ShortPartIsLevelWhateverItsHeightsAndJoinKeepsTheStart) {
    // The arguments are segment, station and height of the start, station and height of the end,
    // then the two points on the plan. This part climbs 3 m over 0.000005 m, which would be a
    // slope of 60 million percent; so short a part counts as level instead.
    tTerenPrurezCast kratka(0, 0, 0, 0.000005, 3, 0, 0, 0.000005, 0);
    EXPECT_EQ(kratka.SklonProcent(), 0);
    EXPECT_EQ(kratka.SklonZnamenko(), 0);
    tTerenPrurezCast a(0, 0, 0, 2, 1, 0, 0, 2, 0);
    const tTerenPrurezCast b(0, 2, 1, 4, 0, 2, 0, 4, 0);
    // Joining does not ask for equal slopes, so the caller has to decide whether two parts belong
    // together. Here a rise from 0 to 1 m and a fall back to 0 become one part from station 0 to
    // 4, and its slope is worked out anew from the two ends: level.
    a.PripojDalsiCast(&b);
    // Joining nothing leaves the part as it is.
    a.PripojDalsiCast(nullptr);
    EXPECT_EQ(a.PoziceOd(), 0);
    EXPECT_EQ(a.PoziceDo(), 4);
    EXPECT_EQ(a.VyskaDo(), 0);
    EXPECT_EQ(a.SklonZnamenko(), 0);
    EXPECT_EQ(a.Delka(), 4);
}

TEST(PrurezCasti, ComparerOrdersBySegmentThenStations) {
    struct tPripad {
        int32_t s1;
        double od1, do1;
        int32_t s2;
        double od2, do2;
        int vysledek;
    };
    // The tolerance grows with the station: a difference of 1e-7 is equal at 1e6, where it is one
    // part in 1e13, while 1e-3 there still puts the smaller start first. Rounding in long lines
    // therefore does not upset the order of parts that begin at the same place.
    const tPripad tab[] = {
        {0, 5, 6, 1, 0, 1, -1},  // segment first
        {1, 0, 1, 0, 5, 6, 1},
        {0, 1, 2, 0, 2, 3, -1},                // then the start
        {0, 1, 3, 0, 1, 2, 1},                 // then the end
        {0, 1, 2, 0, 1 + 1e-13, 2, 0},         // equal within the tolerance
        {0, 1e6, 2e6, 0, 1e6 + 1e-7, 2e6, 0},  // relative tolerance for large stations
        {0, 1e6, 2e6, 0, 1e6 + 1e-3, 2e6, -1},
    };
    for (const tPripad& p : tab) {
        // Heights and plan points are all 0, so the result can come only from the segment number
        // and the stations.
        const tTerenPrurezCast a(p.s1, p.od1, 0, p.do1, 0, 0, 0, 0, 0);
        const tTerenPrurezCast b(p.s2, p.od2, 0, p.do2, 0, 0, 0, 0, 0);
        EXPECT_EQ(tTerenPrurezCastComparer::Compare(a, b), p.vysledek) << p.od1 << " " << p.od2;
    }
}

TEST(PrurezCasti, EmptyListHasZeroLimits) {
    tTerenPrurezCasti c;
    // Both outputs start at 5 to show that an empty list writes zeros and does not leave the
    // caller's values standing.
    double lo = 5, hi = 5;
    c.DejNejmensiANejvetsiVysku(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
}

TEST(PrurezNadpis, DesignationReplacesEveryAsterisk) {
    // An asterisk becomes the designation twice, the second time with a prime: B gives B-B'. An
    // empty designation removes the asterisk without leaving a lone dash, and the space before it
    // stays.
    const struct {
        const char* nadpis;
        const char* oznaceni;
        const char* vysledek;
    } tab[] = {{"Průřez *", "B", "Průřez B-B'"}, {"Průřez *", "", "Průřez "}, {"* a *", "C", "C-C' a C-C'"}};
    for (const auto& t : tab)
        EXPECT_EQ(NadpisSOznacenim(QString::fromUtf8(t.nadpis), QString::fromUtf8(t.oznaceni)),
                  QString::fromUtf8(t.vysledek));
    tPrurezTerenem l;
    l.Oznaceni = "A";
    EXPECT_EQ(l.DejCeleOznaceni(QString::fromUtf8("Řez *")), QString::fromUtf8("Řez A-A'"));
}

// ---------------------------------------------------------------- records

namespace {

// Values away from the defaults, so that a field a reader skips shows up: the inner margin is 3
// where the default is 2, the title size 5 where it is 4, and the alignment 2 where it is 1.
tTerenPrurezParametryZobrazeni JineParametry() {
    tTerenPrurezParametryZobrazeni p;
    p.VnitrniOkraj = 3;
    p.PouzitNadmorskouVysku = true;
    p.PevneMeritkoDelka = false;
    p.MeritkoDelka = 250;
    p.MeritkoVyska = 83.3;
    p.Pismo = "Serif";
    p.VelikostPisma = 3;
    p.BarvaPismaBgra = 0xFF112233;
    p.Kurziva = true;
    p.Nadpis = QString::fromUtf8("Řez *");
    p.NadpisVelikostPisma = 5;
    p.NadpisZarovnani = 2;
    p.PopisStaniceni = "St.";
    p.PrechodKryti = 75;
    p.OstatniCaryBarvaBgra = 0xFF00FF00;
    p.ZobrazitDelkyUseku = false;
    return p;
}

/// The display parameters as a file of an older version holds them: without
/// the title, text colour and colour of other lines, and without the alignment.
std::function<void(tStream&)> StaryZaznam(const tTerenPrurezParametryZobrazeni& puvodni, bool sNadpisem,
                                          bool sZarovnanim) {
    // The parameters are captured by value, so the returned writer stays usable after the caller's
    // object has gone. The order of the writes is the record layout and has to match the order in
    // which Get reads.
    return [=](tStream& s) {
        const auto& p = puvodni;
        s.WriteDouble(p.VnitrniOkraj);
        s.WriteBool(p.PouzitNadmorskouVysku);
        s.WriteBool(p.PevneMeritkoDelka);
        s.WriteDouble(p.MeritkoDelka);
        s.WriteBool(p.PevneMeritkoVyska);
        s.WriteDouble(p.MeritkoVyska);
        WriteStringToStream(s, p.Pismo);
        s.WriteDouble(p.VelikostPisma);
        if (sNadpisem) s.WriteUInt32(p.BarvaPismaBgra);
        s.WriteBool(p.Tucne);
        s.WriteBool(p.Kurziva);
        if (sNadpisem) {
            WriteStringToStream(s, p.Nadpis);
            s.WriteDouble(p.NadpisVelikostPisma);
        }
        // The alignment has a flag of its own because it joined the record one code later than the
        // title: 6008 has the title without it.
        if (sZarovnanim) s.WriteByte(p.NadpisZarovnani);
        for (const QString& t :
             {p.PopisKotaTerenu, p.PopisSrovnavaciRovina, p.PopisStaniceni, p.PopisDelkaUseku, p.PopisSklonVProcentech})
            WriteStringToStream(s, t);
        s.WriteBool(p.ZobrazitBarevnyPrechod);
        s.WriteDouble(p.PrechodKryti);
        s.WriteUInt32(p.HlavniCaraBarvaBgra);
        if (sNadpisem) s.WriteUInt32(p.OstatniCaryBarvaBgra);
        for (bool b : {p.ZobrazitVyskuNaKoncich, p.ZobrazitKotyTerenu, p.ZobrazitSrovnavaciRovinu, p.ZobrazitStaniceni,
                       p.ZobrazitSklonVProcentech, p.ZobrazitDelkyUseku})
            s.WriteBool(b);
    };
}

}  // namespace

TEST(PrurezParametry, RoundTripByteForByteAndEveryCutFails) { ExpectRoundTripAndCuts(JineParametry()); }

TEST(PrurezParametry, OlderCodesKeepTheDefaultsOfFieldsTheyLack) {
    const tTerenPrurezParametryZobrazeni puvodni = JineParametry();
    tTerenPrurezParametryZobrazeni a;
    ReadAtCode(6006, StaryZaznam(puvodni, false, false), [&](tStream& s) { a.Get(s); });
    EXPECT_EQ(a.NadpisVelikostPisma, 4.0);
    EXPECT_EQ(a.Nadpis, QString::fromUtf8("Průřez *"));
    EXPECT_EQ(a.BarvaPismaBgra, 0u);
    EXPECT_EQ(a.OstatniCaryBarvaBgra, 0xFF808080u);
    // This caption and the scale lie on either side of the missing fields. If the reader consumed
    // bytes for a title that is not there, the captions behind it would come out wrong.
    EXPECT_EQ(a.PopisStaniceni, "St.");
    EXPECT_EQ(a.MeritkoVyska, 83.3);
    tTerenPrurezParametryZobrazeni b;
    ReadAtCode(6008, StaryZaznam(puvodni, true, false), [&](tStream& s) { b.Get(s); });
    // Only the alignment is missing at 6008, so it keeps the default 1 although the source holds
    // 2, while title and line colour are read.
    EXPECT_EQ(b.NadpisZarovnani, 1);
    EXPECT_EQ(b.Nadpis, QString::fromUtf8("Řez *"));
    EXPECT_EQ(b.OstatniCaryBarvaBgra, 0xFF00FF00u);
}

TEST(PrurezPrvky, SectionLineRecordRoundTripsAndOldFilesKeepFontDefaults) {
    tPrurezTerenem l;
    l.Oznaceni = "B";
    l.Pismo = "Serif";
    l.VelikostPisma = 2;
    const tVrchol body[3] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
    // A new section line already contains its default line, which has to go before the three
    // vertices are put in.
    l.OdstranCary();
    l.VytvorCaru(3, body, 0xF001);
    ExpectRoundTripAndCuts(l);
    // a file of 4670: only the designation (8-bit) after the polyline
    tPrurezTerenem r;
    // The old record ends after the designation, so the text size must stay at its default of 1.2
    // and the reader must not ask for more bytes.
    ReadAtCode(
        4670,
        [&](tStream& s) {
            tByteBuilder b;
            built_test::StaryZakladLomenice(b, 4670, {{0, -2, 0}, {0, 2, 0}}, 0xF001);
            s.WriteBytes(b.Data());
            WriteAnsiStringToStream(s, QString::fromUtf8("C"));
        },
        [&](tStream& s) { r.Get(s); });
    EXPECT_EQ(r.Oznaceni, "C");
    EXPECT_EQ(r.VelikostPisma, 1.2);
    EXPECT_EQ(r.WhoAmI(nullptr, nullptr), 51);
}

TEST(PrurezPrvky, DefaultSectionLineIsFourMetresVertical) {
    tPrurezTerenem l;
    ASSERT_EQ(l.DejPocetCar(), 1);
    ASSERT_EQ(l.DejPocetBodu(0), 2);
    // The default runs from (0, -2) to (0, 2), centred on the insertion point.
    EXPECT_EQ(l.DejBodCary(0, 0).v.yy, -2);
    EXPECT_EQ(l.DejBodCary(0, 1).v.yy, 2);
    EXPECT_EQ(l.DejTypCary(0), 0xF001);
    EXPECT_TRUE(l.Oznaceni.isEmpty());
}

TEST(PrurezPrvky, LayoutCrossSectionRecordRoundTripsAndReadsOlderCodes) {
    tPrurezTerenemVTisku e;
    e.CisloPrurezuTerenem = 17;
    e.Sirka = 120;
    e.Vyska = 60;
    e.PozadiBarvaBgra = 0xFFFFFFF0;
    e.VnejsiOkrajBarvaBgra = 0x80FF0000;
    e.VnejsiOkrajSirka = 3;
    e.Ramecek = false;
    e.Parametry = JineParametry();
    ExpectRoundTripAndCuts(e);

    // Writes the layout element as an older code stored it: the common base, the number of the
    // section line, then the optional blocks in their fixed order. The colour block comes before
    // the display parameters.
    auto zaznam = [&e](uint16_t kod, bool vyrazeno, bool parametry, bool barvy) {
        return [&e, kod, vyrazeno, parametry, barvy](tStream& s) {
            tByteBuilder b;
            built_test::StaryZakladLomenice(b, kod, {}, 0);
            b.I32(e.CisloPrurezuTerenem);
            // Twelve bytes of fields that are no longer kept. The filling is not zero, so a reader
            // that fails to skip them takes a wrong width.
            if (vyrazeno) b.Bytes(QByteArray(12, '\x7f'));
            b.F64(e.Sirka).F64(e.Vyska);
            if (barvy) b.U32(e.PozadiBarvaBgra).U32(e.VnejsiOkrajBarvaBgra).F64(e.VnejsiOkrajSirka).U8(e.Ramecek);
            s.WriteBytes(b.Data());
            if (parametry) StaryZaznam(e.Parametry, kod > 6007, kod > 6008)(s);
        };
    };
    // Each row is one stage of the record: 6004 still has the dropped fields, 6005 is the bare
    // number and size, 6006 adds the display parameters and 6007 the colours with the outer margin
    // and frame flag.
    struct {
        uint16_t kod;
        bool vyrazeno, parametry, barvy;
    } tab[] = {
        {6004, true, false, false}, {6005, false, false, false}, {6006, false, true, false}, {6007, false, true, true}};
    for (const auto& t : tab) {
        SCOPED_TRACE(t.kod);
        tPrurezTerenemVTisku r;
        ReadAtCode(t.kod, zaznam(t.kod, t.vyrazeno, t.parametry, t.barvy), [&](tStream& s) { r.Get(s); });
        EXPECT_EQ(r.CisloPrurezuTerenem, 17) << t.kod;
        EXPECT_EQ(r.Sirka, 120) << t.kod;
        EXPECT_EQ(r.Parametry.VnitrniOkraj, t.parametry ? 3.0 : 2.0) << t.kod;
        // The source has the frame switched off and the default is on, so the flag is false only
        // where the colour block was read.
        EXPECT_EQ(r.Ramecek, !t.barvy) << t.kod;
        EXPECT_EQ(r.VnejsiOkrajSirka, t.barvy ? 3.0 : 5.0) << t.kod;
        EXPECT_EQ(r.PozadiBarvaBgra, t.barvy ? 0xFFFFFFF0u : 0u) << t.kod;
    }
}

TEST(PrurezPrvky, LayoutCrossSectionHitTestEnvelopeAndKind) {
    tPrurezTerenemVTisku e;
    // The result is a squared distance to the outline of the box, which spans x from 0 to 150 and
    // y from 0 down to -80. The centre is 40 from the nearest side, giving 1600, and (-3, 4) is 5
    // from the corner, giving 25.
    EXPECT_EQ(e.HowFar(75, -40), 1600);
    EXPECT_EQ(e.HowFar(-3, 4), 25);
    EXPECT_EQ(e.HowFar(150, -10), 0);
    // Hit test and envelope follow the size computed by the last drawing, not Sirka and Vyska. In
    // a box of 300 by 100, the point (250, -50) is 50 from the right, top and bottom sides.
    e.SpocitanaSirka = 300;
    e.SpocitanaVyska = 100;
    EXPECT_EQ(e.HowFar(250, -50), 50 * 50);
    e.PripravObalku();
    EXPECT_EQ(e.Obalka.x2, 300);
    EXPECT_EQ(e.Obalka.y1, -100);
    EXPECT_EQ(e.Param(), 20);
    EXPECT_TRUE(e.JeVlozeniPovoleno(tTypOkna::toRozvrzeniTisku));
    EXPECT_FALSE(e.JeVlozeniPovoleno(tTypOkna::toPudorys));
    tWhoAmi info;
    EXPECT_EQ(e.WhoAmI(&info, nullptr), 52);
    EXPECT_EQ(info.KKat, 72);
    // Without a project there is nowhere to look up the section line, so the description stays
    // empty.
    EXPECT_TRUE(info.Info1.isEmpty());
}

TEST_F(Prurez, LayoutCrossSectionFindsItsLineOnlyInTheProjectPlan) {
    auto* l = new tPrurezTerenem(&P);
    l->Oznaceni = "B";
    bool ok = false;
    P.PridejPrvek(&P.VsechnyPrvky, l, true, ok);
    ASSERT_TRUE(ok);
    auto* e = new tPrurezTerenemVTisku(&P);
    P.PridejPrvek(&P.VsechnyPrvky, e, true, ok);
    // The layout element refers to its section line by number; the pointer PrurezTerenem is only
    // found from it.
    e->CisloPrurezuTerenem = l->IdPrvku();
    tWhoAmi info;
    e->WhoAmI(&info, &P);
    EXPECT_EQ(info.Info1, QString::fromUtf8("Průřez B-B'"));
    // The number belongs to an element that exists but is of another kind, so the lookup has to
    // check the type as well and leave the pointer null.
    e->CisloPrurezuTerenem = e->IdPrvku();  // not a section line
    e->DohledejPrurezTerenem();
    EXPECT_EQ(e->PrurezTerenem, nullptr);
    e->CisloPrurezuTerenem = l->IdPrvku();
    e->DohledejPrurezTerenem();
    EXPECT_EQ(e->PrurezTerenem, l);
    // Insertion drops the pointer that was found before, and the line has to be looked up again
    // from its number.
    e->Changed(tTypZmeny::chVlozil, 0, 0);
    EXPECT_EQ(e->PrurezTerenem, nullptr);
}

TEST_F(Prurez, ProfilesOverAPyramidWhereverTheLineRuns) {
    // A 10 m square, corners at 0 m, the centre (5, 5) at 5 m: four faces,
    // left z = x, bottom z = y, right z = 10 - x, top z = 10 - y. The line's
    // stations are worked out from the faces, not from the triangles.
    for (double x0 : {0.0, -700000.0}) {
        // The second round moves everything to large negative coordinates, where differences
        // between coordinates lose digits; stations and heights must come out the same.
        const double y0 = x0 == 0 ? 0 : -1100000.0;
        SCOPED_TRACE(x0);
        if (x0 != 0) {  // the same pyramid in a terrain of its own
            auto t = std::make_unique<tTeren>(&P);
            T = t.get();
            T->SetIdPrvku(P.Teren.DejVolneIdPrvku());
            P.Teren.Add(t.release(), true);
        }
        auto* a = Bod(x0, y0, 0);
        auto* b = Bod(x0 + 10, y0, 0);
        auto* c = Bod(x0 + 10, y0 + 10, 0);
        auto* d = Bod(x0, y0 + 10, 0);
        auto* s = Bod(x0 + 5, y0 + 5, 5);
        for (auto [p, q] : std::initializer_list<std::pair<tBodTerenu*, tBodTerenu*>>{
                 {a, b}, {b, c}, {c, d}, {d, a}, {a, s}, {b, s}, {c, s}, {d, s}})
            Usecka(p, q);
        struct tUsek {
            double od, po, zOd, zDo;
        };
        struct tPripad {
            const char* co;
            std::vector<double> xy;
            std::vector<tUsek> casti;
        };
        // Half the diagonal of the square, about 7.07 m: the distance from a corner to the centre,
        // and so the station of the peak on the diagonal line.
        const double h = std::sqrt(50.0);
        // Expected parts are start station, end station, start height, end height. For the line at
        // y = 2 the station is x + 5: the left face z = x reaches 2 m at x = 2, station 7, the
        // bottom face stays at 2 m until x = 8, station 13, and the right face falls to 0 at
        // station 15.
        const tPripad pripady[] = {
            // both ends outside: up the left face, level over the bottom one, down the right one
            {"across", {-5, 2, 15, 2}, {{5, 7, 0, 2}, {7, 13, 2, 2}, {13, 15, 2, 0}}},
            // through the top vertex, across no edge
            {"through the vertex", {5, -1, 5, 11}, {{1, 6, 0, 5}, {6, 11, 5, 0}}},
            // along the two edges of a diagonal, each shared by two faces
            {"along edges", {0, 0, 10, 10}, {{0, h, 0, 5}, {h, 2 * h, 5, 0}}},
            // along the square's outer edge
            {"along the outline", {0, 0, 10, 0}, {{0, 10, 0, 0}}},
            // backwards: stations from the line's own start
            {"backwards", {15, 2, -5, 2}, {{5, 7, 0, 2}, {7, 13, 2, 2}, {13, 15, 2, 0}}},
            {"one point", {3, 3}, {}},
            {"no length", {3, 3, 3, 3}, {}},
            // a thousand kilometres, the terrain in its middle
            {"long", {-499995, 3, 500005, 3}, {{499995, 499998, 0, 3}, {499998, 500002, 3, 3}, {500002, 500005, 3, 0}}},
        };
        for (const tPripad& p : pripady) {
            SCOPED_TRACE(p.co);
            // A copy, because the vertices are shifted to the place of the pyramid while the table
            // stays as written.
            std::vector<double> xy = p.xy;
            for (size_t i = 0; i < xy.size(); i += 2) {
                xy[i] += x0;
                xy[i + 1] += y0;
            }
            const auto r = Rez(xy);
            ASSERT_EQ(r->Casti().Count(), int(p.casti.size()));
            for (size_t i = 0; i < p.casti.size(); ++i) {
                const tTerenPrurezCast& c = r->Casti()[int(i)];
                // Relative to the station, as the long line has stations near 500000, where the
                // tolerance becomes about 0.0005 m; short lines keep 1e-9.
                const double tol = 1e-9 * std::max(1.0, p.casti[i].po);
                EXPECT_NEAR(c.PoziceOd(), p.casti[i].od, tol) << i;
                EXPECT_NEAR(c.PoziceDo(), p.casti[i].po, tol) << i;
                EXPECT_NEAR(c.VyskaOd(), p.casti[i].zOd, 1e-6) << i;
                EXPECT_NEAR(c.VyskaDo(), p.casti[i].zDo, 1e-6) << i;
            }
        }
    }
}

TEST_F(Prurez, ALineOfManySegmentsOverALargeTerrainIsBuiltQuickly) {
    // 200 x 200 points a metre apart, their triangles made directly, and a
    // line of 1000 segments zigzagging across: each segment looks at the
    // triangles near it, not at every element of the terrain again.
    constexpr int n = 200;
    // Stored row by row, so the point at column i of row j has the index j * n + i.
    std::vector<tBodTerenu*> b;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) b.push_back(Bod(i, j, 0.01 * i));
    auto troj = [&](tBodTerenu* p, tBodTerenu* q, tBodTerenu* r) {
        // The triangle gets a free number and its place in the terrain before MakeNew ties it to
        // its three points.
        auto* t = new tTrojuhelnikTerenu(&P);
        t->SetIdPrvku(T->Prvky.DejVolneIdPrvku());
        T->Prvky.Add(t, true);
        t->MakeNew(p, q, r);
    };
    // There are 199 x 199 squares of two triangles each, 79202 in all.
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            tBodTerenu* a = b[size_t(j * n + i)];
            troj(a, b[size_t(j * n + i + 1)], b[size_t((j + 1) * n + i + 1)]);
            troj(a, b[size_t((j + 1) * n + i + 1)], b[size_t((j + 1) * n + i)]);
        }
    std::vector<double> xy;
    // The 1001 vertices run in x from 0.5 to 198.5 and jump in y between the same two values, so
    // the line stays half a metre inside the terrain and has no gaps.
    for (int k = 0; k <= 1000; ++k) {
        xy.push_back(0.5 + (n - 2) * k / 1000.0);
        xy.push_back(k % 2 ? n - 1.5 : 0.5);
    }
    // The measurement begins only once terrain and line are ready, so it covers the cutting alone.
    const tCasProcesoru cas;
    const auto r = Rez(xy);
    EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs);
    // the plane rises 1 % along x whatever the line's direction: every part
    // lies on it, and the parts cover the line
    ASSERT_GT(r->Casti().Count(), 0);
    double delka = 0;
    for (int32_t i = 0; i < r->Casti().Count(); ++i) {
        const tTerenPrurezCast& c = r->Casti()[i];
        EXPECT_NEAR(c.VyskaOd(), 0.01 * c.X1(), 1e-9);
        // A gap between parts would make the sum too short and a doubled piece too long. The
        // number of parts is left open, since it depends on what gets joined.
        delka += c.PoziceDo() - c.PoziceOd();
    }
    EXPECT_NEAR(delka, r->CelkovaDelkaSegmentu(), 1e-6);
}
