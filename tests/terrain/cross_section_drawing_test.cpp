// The drawing of a cross-section and of its two elements, checked on the
// recording canvas: the used size under fixed scales, label thinning, the
// title, the colour fill, the section marks and arrows of the plan line, and
// a layout cross-section whose line is gone.
#include <gtest/gtest.h>

#include "elements/annotation/annotation_services.h"
#include "support/recording_target.h"
#include "terrain/cross_section.h"
#include "terrain/cross_section_elements.h"
#include "terrain_fixture.h"

namespace {

class PrurezKresleni : public TerenFixture {
public:
    /// A cross-section of one straight segment of length L with the parts given
    /// as (from, height, to, height) stations.
    std::unique_ptr<tTerenPrurezCely> Rez(double L, std::vector<std::array<double, 4>> casti) {
        auto r = std::make_unique<tTerenPrurezCely>(T);
        r->PridejSegment(0, 0, 1000, 1000, 1000 + L, 1000);  // far from every triangle: no parts of its own
        for (const auto& c : casti) r->PridejCast(0, c[0], c[1], c[2], c[3], c[0], 0, c[2], 0);
        return r;
    }
    /// Parameters with nothing but the profile.
    static tTerenPrurezParametryZobrazeni JenProfil() {
        tTerenPrurezParametryZobrazeni p;
        p.Nadpis.clear();
        p.ZobrazitVyskuNaKoncich = p.ZobrazitKotyTerenu = p.ZobrazitSrovnavaciRovinu = p.ZobrazitStaniceni =
            p.ZobrazitSklonVProcentech = p.ZobrazitDelkyUseku = false;
        return p;
    }
    QStringList Kresli(tTerenPrurezCely& r, const tTerenPrurezParametryZobrazeni& p, double& w, double& h,
                       const QString& nazev = {}) {
        cil.cv.fCalls.clear();
        r.Zobraz(cil.kde, 0, 0, 150, -80, p, 0, nazev, w, h);
        return cil.cv.fCalls;
    }
    static int Pocet(const QStringList& l, const QString& co) {
        int n = 0;
        for (const QString& s : l) n += s.contains(co);
        return n;
    }
    tRecordingTarget<> cil;
};

}  // namespace

TEST_F(PrurezKresleni, FixedScalesGiveTheProfileAreaWhateverTheBox) {
    const auto r = Rez(50, {{0, 0, 25, 2}, {25, 2, 50, 1}});
    double w = -1, h = -1;
    Kresli(*r, JenProfil(), w, h);
    EXPECT_NEAR(w, 250 + 4, 1e-9);  // 50 m at 1:200, and the inner margin twice
    EXPECT_NEAR(h, 40 + 4, 1e-9);   // 2 m at 1:50
    // automatic scales fill the box
    tTerenPrurezParametryZobrazeni p = JenProfil();
    p.PevneMeritkoDelka = false;
    p.MeritkoVyska = 0;  // a denominator of 0 counts as automatic
    Kresli(*r, p, w, h);
    EXPECT_NEAR(w, 150, 1e-9);
    EXPECT_NEAR(h, 80, 1e-9);
}

TEST_F(PrurezKresleni, FlatProfileHasNoHeightAndNothingIsDrawnWithoutLength) {
    const auto r = Rez(50, {{0, 1, 50, 1}});
    double w = 0, h = -1;
    const QStringList c = Kresli(*r, JenProfil(), w, h);
    EXPECT_NEAR(h, 4, 1e-9);
    // the terrain line lies half-way, i.e. at the top edge of a flat area
    EXPECT_TRUE(c.contains(QStringLiteral("Line 2,-2 252,-2"))) << c.join("\n").toStdString();
    tTerenPrurezCely prazdny(T);
    w = h = 7;
    EXPECT_TRUE(Kresli(prazdny, JenProfil(), w, h).filter("Line").isEmpty());
    EXPECT_EQ(w, 7);
    tTerenPrurezCely bez(nullptr);
    Kresli(bez, JenProfil(), w, h);
    EXPECT_EQ(w, 150);
    EXPECT_EQ(h, 80);
}

TEST_F(PrurezKresleni, CloseStationsAreDroppedInBothRowsAndStationsMeetingAreLabelledOnce) {
    tTerenPrurezParametryZobrazeni p = JenProfil();
    p.ZobrazitStaniceni = p.ZobrazitKotyTerenu = true;
    double w, h;
    // 1 m is 5 mm at 1:200: stations 10 and 10.3 lie 1.5 mm apart, closer than 0.8 s = 2 mm
    const auto blizko = Rez(50, {{0, 0, 10, 1}, {10.3, 1, 50, 0}});
    EXPECT_EQ(Pocet(Kresli(*blizko, p, w, h), "angle 1.5708"), 6);
    const auto daleko = Rez(50, {{0, 0, 10, 1}, {12, 1, 50, 0}});
    EXPECT_EQ(Pocet(Kresli(*daleko, p, w, h), "angle 1.5708"), 8);
    const auto spojene = Rez(50, {{0, 0, 10, 1}, {10, 1, 50, 0}});
    EXPECT_EQ(Pocet(Kresli(*spojene, p, w, h), "angle 1.5708"), 6);
}

TEST_F(PrurezKresleni, TitleTakesTheDesignationAndTheFillFollowsItsOpacity) {
    const auto r = Rez(50, {{0, 0, 25, 2}, {25, 2, 50, 1}});
    tTerenPrurezParametryZobrazeni p = JenProfil();
    p.Nadpis = QString::fromUtf8("Průřez *");
    double w, h;
    EXPECT_EQ(Pocet(Kresli(*r, p, w, h, "C"), QString::fromUtf8("Text 'Průřez C-C''")), 1);
    T->ZjistiMeze();
    p.PrechodKryti = 150;
    EXPECT_EQ(Pocet(Kresli(*r, p, w, h), "Polygon"), 2);
    p.PrechodKryti = 0;
    EXPECT_EQ(Pocet(Kresli(*r, p, w, h), "Polygon"), 0);
}

TEST_F(PrurezKresleni, DefaultRowsAndMarksTakeTheirRoom) {
    const auto r = Rez(50, {{0, 0, 25, 2}, {25, 2, 50, 1}});
    double w, h;
    const QStringList c = Kresli(*r, tTerenPrurezParametryZobrazeni{}, w, h, "B");
    // captions of the five rows, the slope and length labels of both parts
    for (const char* t :
         {"Kóta terénu [m]", "Srovnávací rovina", "Staničení [m]", "Délka úseku [m]", "Sklon úseku [%]"})
        EXPECT_EQ(Pocet(c, QString::fromUtf8(t)), 1) << t;
    EXPECT_EQ(Pocet(c, QString::fromUtf8("Průřez B-B'")), 1);
    // rows: lengths, slopes (3 mm each), the reference plane; at least the profile's 40 mm and the title
    EXPECT_GT(h, 40 + 3 * 3 + 1.2 * 4);
    EXPECT_GT(w, 250);
}

TEST_F(PrurezKresleni, SectionLineMarksArrowsAndDesignations) {
    tPrurezTerenem l;
    l.Oznaceni = "B";
    l.OdstranCary();
    const tVrchol deset[2] = {{0, 0, 0}, {10, 0, 0}};
    l.VytvorCaru(2, deset, 0xF001);
    QStringList c = cil.Kresli(l, 0, 0);
    // the 13-unit marks at both ends: 1.0 dash, 0.2 gap, 0.2 dot, 0.2 gap, 1.0 dash
    for (const char* s : {"Line 0,0 1,0", "Line 1.2,0 1.4,0", "Line 1.6,0 2.6,0", "Line 10,0 9,0", "Line 8.4,0 7.4,0"})
        EXPECT_TRUE(c.contains(QString::fromLatin1(s))) << s << "\n" << c.join("\n").toStdString();
    EXPECT_EQ(Pocet(c, "Polygon"), 2);  // two arrowheads
    // arrows 0.6 in from the ends, pointing left of the line (+y)
    EXPECT_EQ(Pocet(c, "Polygon 0.6,0 "), 1) << c.join("\n").toStdString();
    EXPECT_EQ(Pocet(c, "Polygon 9.4,0 "), 1);
    EXPECT_EQ(Pocet(c, "Text ' B '"), 1);
    EXPECT_EQ(Pocet(c, "Text ' B' '"), 1);

    const tVrchol pet[2] = {{0, 0, 0}, {5, 0, 0}};
    l.OdstranCary();
    l.VytvorCaru(2, pet, 0xF001);
    c = cil.Kresli(l, 0, 0);
    EXPECT_TRUE(c.contains(QStringLiteral("Line 0,0 5,0")));  // below 5.4: one unbroken line
    const tVrchol kratka[2] = {{0, 0, 0}, {1.2, 0, 0}};
    l.OdstranCary();
    l.VytvorCaru(2, kratka, 0xF001);
    c = cil.Kresli(l, 0, 0);
    EXPECT_EQ(Pocet(c, "Polygon 0.4,0 "), 1);
    EXPECT_EQ(Pocet(c, "Polygon 0.8,0 "), 1);
    l.Oznaceni.clear();
    EXPECT_EQ(Pocet(cil.Kresli(l, 0, 0), "Text"), 0);

    // three vertices: 1.6 dashes on both sides of the bend
    const tVrchol ohyb[3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    l.OdstranCary();
    l.VytvorCaru(3, ohyb, 0xF001);
    c = cil.Kresli(l, 0, 0);
    EXPECT_TRUE(c.contains(QStringLiteral("Line 10,0 8.4,0")));
    EXPECT_TRUE(c.contains(QStringLiteral("Line 10,0 10,1.6")));
    EXPECT_EQ(Pocet(c, "Polygon"), 2);
}

TEST_F(PrurezKresleni, LayoutCrossSectionWithoutItsLineDrawsOnlyFrameAndBorder) {
    tPrurezTerenemVTisku e;
    e.CisloPrurezuTerenem = 99;
    e.VnejsiOkrajBarvaBgra = 0xFF00FF00;
    const QStringList c = cil.Kresli(e, 0, 0);
    EXPECT_EQ(Pocet(c, "Text"), 0);
    EXPECT_EQ(e.SpocitanaSirka, 150);
    EXPECT_EQ(e.SpocitanaVyska, 80);
    EXPECT_FALSE(c.filter("PolyLine").isEmpty()) << c.join("\n").toStdString();
}

TEST_F(PrurezKresleni, AltitudesAddTheAltitudeOfZeroToHeightsOnly) {
    P.Vykres.NadmorskaVyskaNuly = 250;
    const auto r = Rez(50, {{0, 0, 25, 2}, {25, 2, 50, 1}});
    tTerenPrurezParametryZobrazeni p;
    auto text = [](double v) { return QStringLiteral("Text '") + FormatujHodnoty("%.2n", {v}) + "'"; };
    double w, h;
    QStringList c = Kresli(*r, p, w, h);
    EXPECT_GT(Pocet(c, text(2)), 0);
    EXPECT_EQ(Pocet(c, text(252)), 0);
    p.PouzitNadmorskouVysku = true;
    c = Kresli(*r, p, w, h);
    EXPECT_EQ(Pocet(c, text(2)), 0);
    EXPECT_GT(Pocet(c, text(252)), 0);
    EXPECT_GT(Pocet(c, text(25)), 0);  // stations and lengths stay
}
