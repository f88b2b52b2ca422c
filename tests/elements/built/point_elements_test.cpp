// The furniture, play equipment and garden equipment placed by a point, and
// the picture standing in 3D: their kinds under their type codes, records
// byte for byte and at every version gate, the plan symbols, the geometry
// the 3D bodies are built from, the resize of their plan dimensions, the
// seesaw's colour kept through a record and the info texts.
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

#include "canvas/gl_drawing_routines.h"
#include "canvas/material.h"
#include "canvas/user_textures.h"
#include "core/palette.h"
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_types.h"
#include "document/import_info.h"
#include "elements/built/built_test_support.h"
#include "elements/built/bench.h"
#include "elements/built/lamp.h"
#include "elements/built/waste_bin.h"
#include "elements/built/clothes_dryer.h"
#include "elements/built/parasol.h"
#include "elements/built/carousel.h"
#include "elements/built/climbing_frame.h"
#include "elements/built/seesaw.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/standing_picture.h"
#include "support/locale_guard.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"

using namespace built_test;

namespace {

/// Reads into e the record of the version code: the plan element part, then the rest.
template <class T>
void CtiStary(T& e, uint16_t kod, const std::function<void(tByteBuilder&)>& zbytek) {
    // The first lambda writes the old record and the second reads it into e. The bytes carry no
    // field names, so zbytek has to append the fields in exactly the order in which Get of the
    // type reads them at that version.
    ReadAtCode(
        kod,
        [&](tStream& s) {
            tByteBuilder b;
            StaryZakladPrvku(b, kod);
            zbytek(b);
            s.WriteBytes(b.Data());
        },
        [&](tStream& s) { e.Get(s); });
}

}  // namespace

TEST(PointElements, KindsAreRegisteredUnderTheirTypeCodes) {
    // The registration has to come first, because CreateElementByType finds the kinds through it.
    InstalujStavebniPrvky();
    for (const uint16_t kod : {kKodKos, kKodLampa, kKodLavicka, kKodKolotoc, kKodHoupacka, kKodProlezacka, kKodSusak,
                               kKodSlunecnik, kKodVlozenyObrazek3D}) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kod, nullptr);
        // An assertion that stops the test, as e is dereferenced on the next line.
        ASSERT_TRUE(e) << kod;
        EXPECT_EQ(e->WhoAmI(nullptr, nullptr), kod);
    }
}

// The elements get values other than their defaults, because a field missing from both Put and Get
// would go unnoticed if it still held its default after reading.
TEST(PointElements, RecordsRoundTripByteForByte) {
    tKos kos;
    kos.X = 2, kos.Kulaty = false, kos.Delka = 0.7, kos.Material->SetBarva(30, 0, 0);
    ExpectRoundTripAndCuts(kos);
    tLampa lampa;
    lampa.Typ = 0, lampa.Vyska = 3.2, lampa.Spodek = false;
    ExpectRoundTripAndCuts(lampa);
    tLavicka lavicka;
    lavicka.Operatko = false, lavicka.OperatkoVrsek = 0.6, lavicka.Srafovani->NastavPlneSrafovani();
    lavicka.MaterialNozicky->SetTextInt(4);
    ExpectRoundTripAndCuts(lavicka);
    tKolotoc kolotoc;
    kolotoc.PocetStran = 8, kolotoc.barva = 12, kolotoc.vyska = 0.4;
    ExpectRoundTripAndCuts(kolotoc);
    tHoupacka houpacka;
    // The colour has no field of its own in the record; it travels inside the length, as the
    // seesaw's own test below shows.
    houpacka.Delka = 2.7, houpacka.Barva = 9;
    ExpectRoundTripAndCuts(houpacka);
    tProlezacka prolezacka;
    prolezacka.BarvaBgra = 0xFF102030, prolezacka.Vyska = 2;
    ExpectRoundTripAndCuts(prolezacka);
    tSusak susak;
    susak.PocetDratu = 5, susak.BarvaDratuBgra = 0xFF0000FF, susak.VyskaVzper = 0.3;
    ExpectRoundTripAndCuts(susak);
    tSlunecnik slunecnik;
    slunecnik.PocetStran = 6, slunecnik.KulatyPodstavec = true, slunecnik.MaterialSloupku->SetBarva(3, 0, 0);
    ExpectRoundTripAndCuts(slunecnik);
    tVlozenyObrazek3D obrazek;
    obrazek.Sirka = 0.8, obrazek.Vyska = 1.7, obrazek.OtacetKPozorovateli = false, obrazek.ObrazekInterniId = 12;
    ExpectRoundTripAndCuts(obrazek);
}

TEST(PointElements, TheWasteBinReadsAPaletteByteBefore3633AndHatchingFrom6082) {
    struct tPripad {
        uint16_t kod;
        bool material, srafovani;
    };
    // The codes come in pairs around each gate, the last version without a field and the first one
    // with it, so a gate shifted by one fails.
    for (const tPripad& c :
         {tPripad{3632, false, false}, {3633, true, false}, {6081, true, false}, {6082, true, true}}) {
        tKos k;
        CtiStary(k, c.kod, [&](tByteBuilder& b) {
            // Height comes first and length third; the zero byte makes the bin square, against the
            // default round one.
            b.F64(0.9).F64(0.5).F64(0.6).U8(0);
            if (c.material)
                StaryMaterial(b, c.kod);
            else
                b.U8(33);
            if (c.srafovani) StareSrafovani(b, c.kod);
        });
        EXPECT_EQ(k.Vyska, 0.9) << c.kod;
        EXPECT_EQ(k.Delka, 0.6) << c.kod;
        EXPECT_FALSE(k.Kulaty);
        // m33 is what the old palette byte 33 must turn into. At 3632 the bin's material equals
        // it; from 3633 a full material is read, which differs from it.
        tMaterial m33;
        m33.SetBarva(33, 0, 0);
        EXPECT_EQ(k.Material->JeOdlisny(&m33), c.material) << c.kod;
        // the default solid fill stays unless a hatching record is read
        EXPECT_EQ(k.Srafovani->Typ != 0, !c.srafovani) << c.kod;
    }
}

TEST(PointElements, TheBenchReadsItsMaterialsAndLegSizesFromTheirVersions) {
    struct tPripad {
        uint16_t kod;
        bool materialy, rozmery, srafovani;
    };
    // Materials start at 3632 and leg sizes at 3641, each tested on both sides of the gate. 6083
    // adds the hatching.
    for (const tPripad& c : {tPripad{3631, false, false, false},
                             {3632, true, false, false},
                             {3640, true, false, false},
                             {3641, true, true, false},
                             {6083, true, true, true}}) {
        tLavicka l;
        CtiStary(l, c.kod, [&](tByteBuilder& b) {
            b.F64(0.5).F64(1.8).F64(0.45).U8(1);
            // The hatching sits before the materials here, whereas in the waste bin's record it
            // follows the material.
            if (c.srafovani) StareSrafovani(b, c.kod);
            if (c.materialy) {
                StaryMaterial(b, c.kod);
                StaryMaterial(b, c.kod);
            } else {
                // One palette byte stands in place of two materials: it colours the seat, while
                // the legs get the fixed colour 8, as checked at the end of the loop.
                b.U8(21);
            }
            if (c.rozmery)
                for (double d : {0.06, 0.2, 0.04, 0.05, 0.035, 0.045, 0.2, 0.6}) b.F64(d);
        });
        EXPECT_EQ(l.Delka, 1.8) << c.kod;
        // The checks pick the third, the last and the first of the eight sizes, so a reader that
        // slips by one value is caught. Without the sizes in the record the defaults 0.03, 0.52
        // and 0.05 stay.
        EXPECT_EQ(l.NozickySirka, c.rozmery ? 0.04 : 0.03) << c.kod;
        EXPECT_EQ(l.OperatkoVrsek, c.rozmery ? 0.6 : 0.52) << c.kod;
        EXPECT_EQ(l.OdsazeniNozicekSirka, c.rozmery ? 0.06 : 0.05) << c.kod;
        // Zero in all the cases: the bench has no hatching by default, and the old hatching record
        // written here gives none either.
        EXPECT_EQ(l.Srafovani->Typ, 0) << c.kod;
        if (!c.materialy) {
            tMaterial sedatko, nozicky;
            sedatko.SetBarva(21, 0, 0);
            nozicky.SetBarva(8, 0, 0);
            EXPECT_FALSE(l.MaterialSedatko->JeOdlisny(&sedatko));
            EXPECT_FALSE(l.MaterialNozicky->JeOdlisny(&nozicky));
        }
    }
}

TEST(PointElements, TheClimbingFrameReadsHeightAndColourFromTheirVersions) {
    struct tPripad {
        uint16_t kod;
        double vyska;
        TAlphaColor barva;
    };
    // The height arrives at 3522 and before that stays 1.6. The colour is fixed to palette entry 4
    // up to 4100, a palette byte from 4101, and a full 32-bit colour from 5072.
    for (const tPripad& c : {tPripad{3521, 1.6, PaletaBgra[4]},
                             {3522, 2.2, PaletaBgra[4]},
                             {4100, 2.2, PaletaBgra[4]},
                             {4101, 2.2, PaletaBgra[9]},
                             {5071, 2.2, PaletaBgra[9]},
                             {5072, 2.2, 0xFF336699}}) {
        tProlezacka p;
        CtiStary(p, c.kod, [&](tByteBuilder& b) {
            b.F64(1.2).F64(2.5);  // the depth first
            if (c.kod >= 3522) b.F64(2.2);
            if (c.kod >= 5072)
                b.U32(0xFF336699);
            else if (c.kod >= 4101)
                b.U8(9);
        });
        EXPECT_EQ(p.Delka, 1.2) << c.kod;
        EXPECT_EQ(p.Sirka, 2.5) << c.kod;
        EXPECT_EQ(p.Vyska, c.vyska) << c.kod;
        EXPECT_EQ(p.BarvaBgra, c.barva) << c.kod;
    }
}

TEST(PointElements, TheClothesDryerEndsItsOldRecordAfterTheLineCount) {
    struct tPripad {
        uint16_t kod;
        double vzpery;
        TAlphaColor barva;
    };
    // At 3561 neither strut height, material nor wire colour is stored, so the defaults 0.4 and
    // palette entry 153 remain.
    for (const tPripad& c : {tPripad{3561, 0.4, PaletaBgra[153]},
                             {3562, 0.3, PaletaBgra[17]},
                             {5072, 0.3, PaletaBgra[17]},
                             {5073, 0.3, 0xFF00FF00}}) {
        tSusak s;
        CtiStary(s, c.kod, [&](tByteBuilder& b) {
            b.F64(2).F64(1.4);
            // The strut height is inserted in the middle of the record, not appended. If Get
            // missed the gate, the following values would shift and the length below would not
            // come out as 1.6.
            if (c.kod > 3561) b.F64(0.3);
            b.F64(2).F64(1.6).F64(0.04).I16(7);
            if (c.kod <= 3561) return;
            StaryMaterial(b, c.kod);
            // The wire colour widens from a one-byte palette index to four bytes at 5073.
            if (c.kod >= 5073)
                b.U32(0xFF00FF00);
            else
                b.U8(17);
        });
        EXPECT_EQ(s.VyskaVzper, c.vzpery) << c.kod;
        EXPECT_EQ(s.Delka, 1.6) << c.kod;
        EXPECT_EQ(s.PocetDratu, 7) << c.kod;
        EXPECT_EQ(s.BarvaDratuBgra, c.barva) << c.kod;
    }
}

TEST(PointElements, TheSeesawKeepsItsColourThroughARecordAndAnOlderFileGivesColour4) {
    tHoupacka h;
    h.Delka = 2.7;
    h.Barva = 9;
    tMemoryStream s;
    h.Put(s);
    // Compared with a default seesaw, which shows that storing another colour adds no bytes.
    EXPECT_EQ(s.Size(), PutBytes(tHoupacka()).size());  // the record's layout stays
    // The length is the last field, so its eight bytes end the record. A reader that knows nothing
    // of the colour still finds 2.7 there, off by less than 1e-9.
    tMemoryStream delka(s.Data().right(8));
    EXPECT_NEAR(delka.ReadDouble(), 2.7, 1e-9);
    // Put left the position at the end of the stream, so it goes back to the start before reading.
    s.SetPosition(0);
    tHoupacka r;
    r.Get(s);
    EXPECT_EQ(r.Barva, 9);
    EXPECT_NEAR(r.Delka, 2.7, 1e-9);
    tHoupacka kopie;
    kopie.Assign(&h);
    EXPECT_EQ(kopie.Barva, 9);
    // lengths of older files carry no colour
    for (double d : {3.0, 2.5, 4.2, 0.0}) {
        tHoupacka o;
        // The double is the whole of the seesaw's own part. Ordinary lengths, zero included, must
        // come back exactly and must not be mistaken for ones that carry a colour.
        CtiStary(o, 6280, [&](tByteBuilder& b) { b.F64(d); });
        EXPECT_EQ(o.Barva, 4) << d;
        EXPECT_EQ(o.Delka, d);
    }
    // Both ends of the byte range survive. Colour 0 in particular has to stay distinct from a
    // length without a colour, which gives 4.
    EXPECT_EQ(BarvaZDelky(DelkaSBarvou(3, 0)), 0);
    EXPECT_EQ(BarvaZDelky(DelkaSBarvou(3, 255)), 255);
}

// KuzeleLampy returns the parts from the ground up: the cover at the foot if there is one, the
// pole, then the head. For 4 m the cover reaches from 0 to 1 and the pole from 1 to 4.
TEST(PointElements, TheLampsConesFollowItsHeightAndKind) {
    tLampa l;
    auto k = KuzeleLampy(l);  // 4 m park lamp
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(double(k[0].Vyska), 1);  // min(4 / 4, 1)
    EXPECT_NEAR(double(k[0].rDolni), 0.2, 1e-12);
    EXPECT_EQ(double(k[1].NadZemi), 1);
    EXPECT_EQ(double(k[1].Vyska), 3);
    // A top radius of -1 is no size but the mark by which a sphere is told from a cone.
    EXPECT_EQ(double(k[2].rHorni), -1);  // the globe
    EXPECT_EQ(double(k[2].Barva), 15);
    l.Vyska = 1.5;
    k = KuzeleLampy(l);
    ASSERT_EQ(k.size(), 2u);  // no cover below 2 m
    // With the cover gone, the pole has to start on the ground itself; otherwise the lamp would
    // float.
    EXPECT_EQ(double(k[0].NadZemi), 0);
    l.Vyska = 4, l.Spodek = false;
    EXPECT_EQ(KuzeleLampy(l).size(), 2u);
    for (uint8_t typ : {0, 2}) {
        l.Typ = typ;
        k = KuzeleLampy(l);
        // back() is used because the cover is still switched off from the step above, so the head
        // no longer has index 2. Equal radii make it a cylinder.
        EXPECT_EQ(double(k.back().rHorni), double(k.back().rDolni)) << int(typ);
        EXPECT_EQ(int(k.back().Barva), 6);
    }
    // The distance comes back squared, 0.3 * 0.3 = 0.09. It is measured to the lamp's point: 0.3
    // lies within the default radius of 0.35 and still does not give zero.
    EXPECT_NEAR(l.HowFar(0.3, 0), 0.09, 1e-12);
}

TEST(PointElements, PlanSymbols) {
    // The target keeps each drawing call as a line of text, and Zacinajici picks the lines by
    // their first word, so the counts below are counts of drawn primitives.
    tRecordingTarget<> t;
    // round bin: the fill, then the outline; without a fill the outline alone
    tKos kos;
    QStringList v = t.Kresli(kos, 0, 0);
    EXPECT_EQ(Zacinajici(v, "Ellipse").size(), 1);
    // A fill may be recorded under either name, so the two counts are added.
    EXPECT_GE(Zacinajici(v, "Polygon").size() + Zacinajici(v, "Hatch").size(), 1);
    kos.Srafovani->Nuluj();
    v = t.Kresli(kos, 0, 0);
    EXPECT_EQ(v.filter(QRegularExpression("^(Polygon|Hatch)")).size(), 0);
    EXPECT_TRUE(t.Kresli(kos, 200, 0).isEmpty());  // outside the view
    // carousel: below 3 sides two circles and 6 spokes, 3 sides two triangles and 3 spokes
    tKolotoc k;
    // Fewer than three sides cannot form a polygon, so these values all fall back to circles.
    for (int16_t n : {0, 1, 2}) {
        k.PocetStran = n;
        v = t.Kresli(k, 0, 0);
        EXPECT_EQ(Zacinajici(v, "Ellipse").size(), 3) << n;  // the dot and two circles
        EXPECT_EQ(Zacinajici(v, "Line").size(), 6) << n;
    }
    k.PocetStran = 3;
    k.Uhel = 1;  // the polygons keep a vertex to the north
    v = t.Kresli(k, 0, 0);
    const QStringList p = Zacinajici(v, "PolyLine");
    ASSERT_EQ(p.size(), 2);
    // The vertex at 0,1.5 is the radius of the default 3 m carousel straight up the Y axis,
    // although Uhel is 1.
    EXPECT_TRUE(p[0].startsWith("PolyLine 0,1.5 ")) << p[0].toStdString();
    EXPECT_EQ(Zacinajici(v, "Line").size(), 3);
    // climbing frame: no cross lines below 0.5 m, 6 at 3 m (with the ridge: lines + 1)
    tProlezacka pr;
    // The count at the default width of 3 m serves as the base, so the test depends on the
    // difference of 6 and not on how many lines the rest of the frame takes.
    const int zaklad = Zacinajici(t.Kresli(pr, 0, 0), "Line").size();
    pr.Sirka = 0.4;
    EXPECT_EQ(Zacinajici(t.Kresli(pr, 0, 0), "Line").size(), zaklad - 6);
    // dryer: two diagonals and three nested rectangles; parasol: outline and a rib per corner
    tSusak s;
    EXPECT_EQ(Zacinajici(t.Kresli(s, 0, 0), "Line").size(), 2 + 12);
    tSlunecnik sl;
    // Eight sides by default: 8 lines of outline and 8 ribs make 16.
    EXPECT_EQ(Zacinajici(t.Kresli(sl, 0, 0), "Line").size(), 16);
    sl.PocetStran = 2;
    EXPECT_TRUE(Zacinajici(t.Kresli(sl, 0, 0), "Line").isEmpty());
    // the picture: nothing in print by default, circles on the screen
    tVlozenyObrazek3D o;
    // The picture's default width is 0, so it needs a size before its symbol can be checked.
    o.Sirka = 1.2;
    EXPECT_EQ(Zacinajici(t.Kresli(o, 0, 0), "Ellipse").size(), 2);
    // Stays set on the shared target, so a check of screen output added later belongs above this
    // line.
    t.kde.Tisk = true;
    EXPECT_TRUE(t.Kresli(o, 0, 0).isEmpty());
}

TEST(PointElements, TheParasolCanopyUsesTheDrawnSidesAndTheLimitedPitch) {
    tSlunecnik s;
    EXPECT_EQ(s.DejStrechu(0, 0, 0).size(), 8u);
    s.PocetStran = 150;
    // The number of sides is capped at 100 when drawing, so 150 yields 100 corners.
    EXPECT_EQ(s.DejStrechu(0, 0, 0).size(), 100u);
    // the valance inset of the 100 drawn sides: a quarter of the side at most
    s.VyskaVolanu = 3;
    // A side of the 100-sided canopy is 2 * 1.5 * sin(pi / 100), about 0.094, and a quarter of it
    // 0.024. A valance 3 m high would ask for more and is held to that. Computing with the entered
    // 150 sides would give a smaller limit and fail here.
    EXPECT_NEAR(s.DejOdsazeniVolanu(), 1.5 * std::sin(std::numbers::pi / 100) / 2, 1e-12);
    s.PocetStran = 0;
    EXPECT_EQ(s.DejOdsazeniVolanu(), 0);  // no canopy, no division by zero
    EXPECT_TRUE(s.DejStrechu(0, 0, 0).empty());
    s.PocetStran = 8;
    s.VyskaVolanu = 0.15;
    // With 8 sides a quarter of the side is about 0.287, so the limit does not act and the 0.15 m
    // valance gives its own inset of 0.05.
    EXPECT_NEAR(s.DejOdsazeniVolanu(), 0.05, 1e-12);
    s.SklonStrechy = 90;
    // The pitch is limited to 85 degrees, where the rise is about 17.1 m; the tangent grows
    // without bound toward 90. A negative pitch counts as flat, and 20 degrees passes unchanged
    // with a rise of about 0.55 m.
    EXPECT_NEAR(s.DejVzestup(), std::tan(85 * std::numbers::pi / 180) * 1.5, 1e-9);
    s.SklonStrechy = -10;
    EXPECT_EQ(s.DejVzestup(), 0);
    s.SklonStrechy = 20;
    EXPECT_NEAR(s.DejVzestup(), std::tan(20 * std::numbers::pi / 180) * 1.5, 1e-12);
    // the first corner lies half a side's angle off the x axis
    const auto r = s.DejStrechu(0, 0, 0);
    // Eight sides span 45 degrees each, so the first corner is at 22.5 degrees and a side, not a
    // corner, faces along the x axis.
    EXPECT_NEAR(std::atan2(r[0].yy, r[0].xx), std::numbers::pi / 8, 1e-12);
    // a turned canopy is hit on its sides
    s.X = 10, s.Y = 5, s.Uhel = 0.3;
    const auto rr = s.DejStrechu(10, 5, 0);
    const double mx = (rr[0].xx + rr[1].xx) / 2, my = (rr[0].yy + rr[1].yy) / 2;
    EXPECT_NEAR(s.HowFar(mx, my), 0, 1e-12);
    // The centre gives zero as well: a point inside the canopy counts as a hit, not just one on
    // its edge.
    EXPECT_NEAR(s.HowFar(10, 5), 0, 1e-12);
}

TEST(PointElements, TheDryersArmsAndStruts) {
    tSusak s;
    tSusak::tRamena a = s.DejRamena();
    // The rise is the total height less the post's, so it drops to zero below when both heights
    // are made equal.
    EXPECT_NEAR(a.Stoupani, 0.6, 1e-12);
    // The arm runs from the post to a corner: half of each 1.8 m side, 0.9 and 0.9, and the rise
    // of 0.6 give sqrt(1.98), about 1.41 m.
    EXPECT_NEAR(a.Delka, std::sqrt(0.81 + 0.81 + 0.36), 1e-12);
    EXPECT_NEAR(a.Vzpery, 0.4, 1e-12);
    s.VyskaVzper = 2;  // above the rise: the struts start at the arm ends' height
    EXPECT_NEAR(s.DejRamena().Vzpery, 0.6, 1e-12);
    s.Vyska = s.VyskaSloupku;  // horizontal arms, no struts
    a = s.DejRamena();
    EXPECT_EQ(a.Stoupani, 0);
    EXPECT_EQ(a.Vzpery, 0);
    // Without a rise just the plan part is left, sqrt(0.81 + 0.81), about 1.27 m.
    EXPECT_NEAR(a.Delka, std::sqrt(1.62), 1e-12);
}

TEST(PointElements, ResizeMultipliesThePlanDimensionsOnly) {
    tKos kos;
    tLampa lampa;
    tLavicka lavicka;
    tKolotoc kolotoc;
    tHoupacka houpacka;
    tProlezacka prolezacka;
    tSusak susak;
    tSlunecnik slunecnik;
    tVlozenyObrazek3D obrazek;
    // The default size of the picture is zero, and doubling zero would pass without proving
    // anything.
    obrazek.Sirka = 1, obrazek.Vyska = 2;
    struct tPripad {
        tPrvekPudorysu* e;
        // These point into the elements above, nasobene at the dimensions that must scale and
        // stale at those that must not. A new plan dimension of an element belongs in the first
        // list.
        std::vector<double*> nasobene, stale;
    };
    const tPripad pripady[] = {
        {&kos, {&kos.Sirka, &kos.Delka}, {&kos.Vyska}},
        {&lampa, {&lampa.Prumer}, {&lampa.Vyska}},
        {&lavicka, {&lavicka.Sirka, &lavicka.Delka}, {&lavicka.Vyska, &lavicka.NozickySirka}},
        {&kolotoc, {&kolotoc.Prumer}, {&kolotoc.vyska}},
        {&houpacka, {&houpacka.Delka}, {}},
        {&prolezacka, {&prolezacka.Sirka, &prolezacka.Delka}, {&prolezacka.Vyska}},
        {&susak, {&susak.Sirka, &susak.Delka}, {&susak.Vyska, &susak.VyskaSloupku, &susak.PrumerSloupku}},
        {&slunecnik, {&slunecnik.Prumer}, {&slunecnik.Vyska, &slunecnik.PrumerSloupku, &slunecnik.PrumerPodstavce}},
        {&obrazek, {&obrazek.Sirka}, {&obrazek.Vyska}},
    };
    for (const tPripad& p : pripady) {
        // The values are copied beforehand, because the pointers show the changed ones after the
        // resize.
        std::vector<double> pred, predStale;
        for (double* d : p.nasobene) pred.push_back(*d);
        for (double* d : p.stale) predStale.push_back(*d);
        p.e->X = 4, p.e->Y = -2;
        // With false the dimensions double and the position stays at 4, -2.
        p.e->ZmenVelikost(2, false);
        EXPECT_EQ(p.e->X, 4);
        for (size_t i = 0; i < pred.size(); ++i)
            EXPECT_EQ(*p.nasobene[i], 2 * pred[i]) << p.e->WhoAmI(nullptr, nullptr);
        for (size_t i = 0; i < predStale.size(); ++i) EXPECT_EQ(*p.stale[i], predStale[i]);
        // With true the position is scaled too, from 4, -2 to 2, -1.
        p.e->ZmenVelikost(0.5, true);
        EXPECT_EQ(p.e->X, 2);
        EXPECT_EQ(p.e->Y, -1);
        p.e->ZmenVelikost(-1, true);  // never moves the position
        EXPECT_EQ(p.e->X, 2);
    }
}

TEST(PointElements, TheStandingPictureIsHiddenWhenSeenTooObliquely) {
    tVlozenyObrazek3D o;
    EXPECT_TRUE(o.JeViditelnyZeSmeru(170, 50));  // turning toward the viewer: any deviation
    // The second angle has to stay within the default limit of 50 degrees in either direction,
    // even for a picture that turns toward the viewer; 50 itself still passes.
    EXPECT_FALSE(o.JeViditelnyZeSmeru(0, 51));
    EXPECT_FALSE(o.JeViditelnyZeSmeru(0, -51));
    o.OtacetKPozorovateli = false;
    // Angles beyond 180 are taken the shorter way round: 360 - 230 = 130 is over the limit, while
    // 360 - 320 = 40 is within it.
    EXPECT_FALSE(o.JeViditelnyZeSmeru(230, 0));  // counts as 130
    EXPECT_TRUE(o.JeViditelnyZeSmeru(320, 0));   // counts as 40
    EXPECT_TRUE(o.JeViditelnyZeSmeru(50, 50));
    // an id the list does not hold: no picture and no failure
    o.NactiObrazek();
    EXPECT_FALSE(o.NactenyObrazek);
    EXPECT_FALSE(o.ChybaPriNacitaniObrazku);
}

TEST(PointElements, InfoTextsInACzechLocale) {
    // The expected texts have decimal commas, so the guard has to live until the last comparison.
    tLocaleGuard cz(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    struct tPripad {
        std::unique_ptr<tPrvekPudorysu> e;
        int kat, kkat;
        const char* info;
    };
    // The elements are left as constructed, so the texts also pin the default sizes that other
    // tests here count on, such as the 4 m lamp and the 3 m parasol.
    tPripad pripady[] = {
        {std::make_unique<tKos>(), 8, 13, "Výška 0,60, průměr 0,40"},
        {std::make_unique<tLampa>(), 8, 14, "Výška 4,00, průměr 0,70"},
        {std::make_unique<tLavicka>(), 8, 15, "Délka 2,00, šířka 0,40, výška 0,48"},
        {std::make_unique<tKolotoc>(), 9, 23, "Průměr 3,00"},
        {std::make_unique<tHoupacka>(), 9, 24, "Délka 3,00"},
        {std::make_unique<tProlezacka>(), 9, 25, "Délka 1,50, šířka 3,00, výška 1,60"},
        {std::make_unique<tSusak>(), 8, 60, "Sušák 1,80 x 1,80 m, výška 1,90 m"},
        {std::make_unique<tSlunecnik>(), 8, 63, "Výška 2,00, průměr 3,00, počet stran 8"},
        {std::make_unique<tVlozenyObrazek3D>(), 10, 69, "Šířka 0,00 m, výška 0,00 m, nad zemí 0,00 m"},
    };
    for (const tPripad& p : pripady) {
        tWhoAmi w;
        p.e->WhoAmI(&w, nullptr);
        EXPECT_EQ(w.Kat, p.kat);
        EXPECT_EQ(w.KKat, p.kkat);
        EXPECT_EQ(w.Info1, QString::fromUtf8(p.info));
    }
    tKos k;
    k.Kulaty = false;
    tWhoAmi w;
    k.WhoAmI(&w, nullptr);
    // A bin that is not round reports two sides in place of the diameter.
    EXPECT_EQ(w.Info1, QString::fromUtf8("Výška 0,60, šířka 0,40, délka 0,40"));
    tVlozenyObrazek3D o;
    o.WhoAmI(&w, nullptr);
    // The same 50 degrees that the visibility test takes as its limit.
    EXPECT_EQ(w.Info2, QString::fromUtf8("Max. úhel pozorování 50,0°"));
}

TEST(PointElements, EveryMaterialReportsItsUserTexture) {
    const QByteArray uid(20, '\x5A');
    tKos kos;
    tLavicka lavicka;
    tSusak susak;
    tSlunecnik slunecnik;
    const std::pair<tObjektQv*, tMaterial*> materialy[] = {
        {&kos, kos.Material.get()},
        {&lavicka, lavicka.MaterialSedatko.get()},
        {&lavicka, lavicka.MaterialNozicky.get()},
        {&susak, susak.Material.get()},
        {&slunecnik, slunecnik.MaterialSlunecniku.get()},
        {&slunecnik, slunecnik.MaterialSloupku.get()},
        {&slunecnik, slunecnik.MaterialPodstavce.get()},
    };
    for (const auto& [e, m] : materialy) {
        // A fresh collection for each material, so that a texture reported earlier cannot add to
        // the count.
        tVlastniTexturyPouziteVProjektu pouzite;
        e->DejExterniTextury(&pouzite);
        EXPECT_EQ(pouzite.Count(), 0) << e->WhoAmI(nullptr, nullptr);
        m->SetTextExt(uid);
        e->DejExterniTextury(&pouzite);
        EXPECT_EQ(pouzite.Count(), 1) << e->WhoAmI(nullptr, nullptr);
        // Goes back to a built-in texture, because several rows share an element: with the bench
        // seat still on the user texture, the check for zero would fail when the legs' turn comes.
        m->SetTextInt(3);
    }
}

TEST(PointElements, TheOldestProjectFormat) {
    tImportInfo ii;
    ii.mul = 100;  // a unit is 1 cm
    // Writes the common start of an old record, appends the element's own fields and imports it.
    // No bytes may be left over, as any surplus would put the reading of the next element out of
    // step.
    const auto cti = [&](tObjektQv& e, uint16_t ver, const tByteBuilder& vlastni) {
        ii.OpeningVer = ver;
        tByteBuilder b;
        b.U16(3).U8(0).U16(0).I16(500).I16(-200);  // id, layer, filler, x 5 m, y 2 m (pointing down)
        b.Bytes(vlastni.Data());
        tMemoryStream s(b.Data());
        e.ImportZeStareVerze_Get(s, ii);
        EXPECT_EQ(s.BytesLeft(), 0) << e.WhoAmI(nullptr, nullptr);
    };
    tKos stary;
    cti(stary, 150, tByteBuilder());  // nothing more before 155
    EXPECT_EQ(stary.X, 5);
    EXPECT_EQ(stary.Y, 2);
    tKos kos;
    cti(kos, 155, tByteBuilder().I16(90).I16(50).I16(40).I16(70).U8(0).U8(12));
    // The stored 90 degrees turn into -pi/2: the old Y axis points down, so the direction of
    // rotation flips along with the sign of Y.
    EXPECT_NEAR(kos.Uhel, -std::numbers::pi / 2, 1e-12);
    // The bin stores full sizes in centimetres, 50 giving 0.5 m, unlike the bench and the play
    // equipment below.
    EXPECT_EQ(kos.Sirka, 0.5);
    EXPECT_EQ(kos.Vyska, 0.7);
    EXPECT_FALSE(kos.Kulaty);
    tLampa lampa;
    cti(lampa, 155, tByteBuilder().U8(2).I16(350).I16(60).U8(1));
    EXPECT_EQ(lampa.Typ, 1);  // decreased by one
    EXPECT_EQ(lampa.Vyska, 3.5);
    tLavicka lavicka;
    cti(lavicka, 130, tByteBuilder().I16(0).I16(80).I16(25).U8(1).U8(5).I16(45));
    // Half sizes are stored here: 80 gives 2 * 0.8 = 1.6 m of length and 25 gives 0.5 m of width,
    // whereas the height of 45 is a full one.
    EXPECT_EQ(lavicka.Delka, 1.6);
    EXPECT_EQ(lavicka.Sirka, 0.5);
    EXPECT_EQ(lavicka.Vyska, 0.45);
    tKolotoc kolotoc;
    cti(kolotoc, 155, tByteBuilder().I16(120));
    // A radius is stored, so 120 becomes a diameter of 2.4 m.
    EXPECT_EQ(kolotoc.Prumer, 2.4);
    tHoupacka houpacka;
    cti(houpacka, 155, tByteBuilder().I16(0).I16(150).I16(7));
    // Half the length again, 150 giving 3 m. The value after it must be consumed as well, or the
    // check for leftover bytes fails.
    EXPECT_EQ(houpacka.Delka, 3);
    tProlezacka prolezacka;
    cti(prolezacka, 155, tByteBuilder().I16(0).I16(100).I16(60));
    // Both are halves too, with the width before the length: 100 gives 2 m and 60 gives 1.2 m. The
    // project record tested above has them the other way round.
    EXPECT_EQ(prolezacka.Sirka, 2);
    EXPECT_EQ(prolezacka.Delka, 1.2);
}
