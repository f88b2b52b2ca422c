// The element root and the plan element base: ids tell the owner list only
// when a non-zero id changes; the working layer is always visible and a
// missing layer is repaired to 0 for good; an inserted element moves off a
// layer the project lacks; rotation keeps the angle in 0..2pi and a fixed
// angle; alignment in a print layout; mirroring; the mulch line; the text
// search; line style resolution into pen and brush; vertex markers.
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/line_types.h"
#include "canvas/uni_canvas.h"
#include "document/background_colours.h"
#include "document/element_ids.h"
#include "document/layers.h"
#include "document/triangle_vertex_order.h"
#include "core/stream.h"
#include "support/byte_builder.h"
#include "support/element_canvas_fake.h"
#include "support/fake_command_services.h"
#include "support/fake_drawing_services.h"
#include "support/locale_guard.h"
#include "support/test_elements.h"

namespace {

/// A list that counts the id change notifications.
class tSledovanyList : public tPrvky {
public:
    // Keeps the old id of each notification in call order and ignores the element, so a test can
    // compare the whole sequence.
    void ZmenilCisloPrvku(int32_t old, tObjektQv*) override { fOznameni.push_back(old); }
    std::vector<int32_t> fOznameni;
};

// A point with mulch data under the test's control. The area is fixed at 12.5, while material and
// volume start empty and zero, the state in which no mulch line is expected.
class tMulcovany : public tTestBod {
public:
    using tTestBod::tTestBod;
    void DejVlastnostiMulce(QString& m, double& p, double& o) override {
        m = fMaterial;
        p = 12.5;
        o = fObjem;
    }
    QString DejNakupniSpecifikaci() const override { return QStringLiteral("Kůra borová 10-40"); }
    QString fMaterial;
    double fObjem = 0;
};

}  // namespace

// Every element of a large plan pays for padding: the root ends in its
// four-byte id, and a plan element's coverage takes the four bytes after it,
// so its position, angle, line style and heights take 56 bytes more.
TEST(ElementRoot, APlanElementAddsNoPaddingToTheRoot) {
    // The figures hold for eight-byte pointers only, so other builds skip them. The 56 bytes are
    // 24 for position and angle, 16 for the line style and 16 for Base and NadTerenem. Kryti is
    // not among them because it fills the gap after the id. A new field in either class changes
    // these sums.
    if constexpr (sizeof(void*) == 8) {
        EXPECT_EQ(sizeof(tObjektQv), 88u);
        EXPECT_EQ(sizeof(tPrvekPudorysu), sizeof(tObjektQv) + 56);
    }
}

TEST(ElementRoot, IdSetterTellsTheOwnerOnlyForANonZeroId) {
    tSledovanyList l;
    tTestBod b(nullptr);
    l.Add(&b, true);
    b.SetIdPrvku(5);  // from 0: nobody told
    EXPECT_TRUE(l.fOznameni.empty());
    b.SetIdPrvku(5);  // same value: told all the same
    // The element holds id 5, so renumbering from 4 does not concern it: no change and no notice.
    // The next call matches, sets 6 and reports the old id 5. The two fives expected below are
    // therefore the repeated setter and this renumbering.
    b.Precisluj(4, 9);
    b.Precisluj(5, 6);
    EXPECT_EQ(l.fOznameni, (std::vector<int32_t>{5, 5}));
    EXPECT_EQ(b.IdPrvku(), 6);
    // The list holds a pointer to an element on the stack that is destroyed before it, so the list
    // is emptied while the pointer is still valid.
    l.Clear();
}

TEST(ElementRoot, VisibilityAndLockByLayer) {
    tFakeProjekt pr;
    pr.fPracovni = 1;
    pr.fViditelne = {true, false, false};
    pr.fZamcene = {false, false, true};
    tTestBod b(&pr);
    EXPECT_EQ(b.Vrstva, 1);  // created on the working layer
    EXPECT_TRUE(b.JeViditelny(&pr, nullptr));  // working layer shown although hidden
    // Layer 2 is hidden and locked and is not the working layer, so the project's own settings
    // apply.
    b.Vrstva = 2;
    EXPECT_FALSE(b.JeViditelny(&pr, nullptr));
    EXPECT_TRUE(b.JeZamceny(&pr));
    tViditelnostVrstev jen2;
    jen2.NastavViditelnost(2, true);
    EXPECT_TRUE(b.JeViditelny(&pr, &jen2));  // the per-view set wins
    // Without a project there are no layers to ask: the element counts as visible and unlocked.
    EXPECT_TRUE(b.JeViditelny(nullptr, nullptr));
    EXPECT_FALSE(b.JeZamceny(nullptr));
    // The project has three layers, so 40 does not exist. The query itself writes 0 into Vrstva
    // and then answers for layer 0, which is visible. A call that looks like a plain question can
    // thus change the element.
    b.Vrstva = 40;
    EXPECT_TRUE(b.JeViditelny(&pr, nullptr));
    EXPECT_EQ(b.Vrstva, 0);  // repaired for good
    // A negative layer is repaired in the same way, here by the lock query.
    b.Vrstva = -3;
    EXPECT_FALSE(b.JeZamceny(&pr));
    EXPECT_EQ(b.Vrstva, 0);
}

TEST(ElementRoot, InsertedElementLeavesAMissingLayer) {
    tFakeProjekt pr;
    pr.fPracovni = 2;
    tPrvky l(&pr, nullptr, nullptr);
    tTestBod b(nullptr);
    l.Add(&b, true);
    b.Vrstva = 3;
    b.BBox2DState = tBoundingBoxState::bbsReady;
    // A move drops the cached bounding box but leaves the layer alone, even one the project lacks.
    // Only the insertion below changes it, and to the working layer 2, not to 0 as the visibility
    // query does.
    b.Changed(tTypZmeny::chPresun, 0, 0);
    EXPECT_EQ(b.Vrstva, 3);
    EXPECT_EQ(b.BBox2DState, tBoundingBoxState::bbsNull);
    b.Changed(tTypZmeny::chVlozil, 0, 0);
    EXPECT_EQ(b.Vrstva, 2);
    l.Clear();
}

TEST(ElementRoot, RotationKeepsTheAngleInRange) {
    struct tCase {
        double uhel, o;
        bool absolutne;
        double vysledek;
    };
    // The second and fourth cases need two full turns: -7 + 2pi is still about -0.72, and 13 - 2pi
    // is still about 6.72, above 2pi. A single correction by one turn would fail them.
    const tCase cases[] = {
        {6.0, 1.0, false, 7.0 - 2 * M_PI},
        {0, -7.0, true, -7.0 + 4 * M_PI},
        {1.0, -2.0, false, 2 * M_PI - 1.0},
        {0, 13.0, true, 13.0 - 4 * M_PI},
    };
    for (const tCase& c : cases) {
        tTestBod b(nullptr);
        b.Uhel = c.uhel;
        b.XXRotate(0, 0, c.o, c.absolutne);
        EXPECT_NEAR(b.Uhel, c.vysledek, 1e-12) << c.uhel << " " << c.o;
        EXPECT_GE(b.Uhel, 0);
        // The range is half open: a full turn must come out as 0, never as 2pi.
        EXPECT_LT(b.Uhel, 2 * M_PI);
    }
}

TEST(ElementRoot, FixedAngleTurnsOnlyThePosition) {
    tTestBod b(nullptr);
    b.fParam = tParam::PevnyUhel;
    b.X = 2;
    b.Uhel = 0.3;
    // A quarter turn about (1, 0) carries the point (2, 0) to (1, 1). The angle stays 0.3 both
    // here and in the direct SetU that follows.
    b.XXRotate(1, 0, M_PI / 2, false);
    b.SetU(1.0);
    EXPECT_EQ(b.Uhel, 0.3);
    EXPECT_NEAR(b.X, 1, 1e-12);
    EXPECT_NEAR(b.Y, 1, 1e-12);
}

TEST(ElementRoot, AlignmentInsideAPrintLayoutTarget) {
    tTestBod b(nullptr);
    b.X = 20;
    b.Y = 10;
    b.ZarovnejPrvekVRozvrzeni(true, true, false, false, false, false, 5, 5, 100, 50, 0, 0);
    EXPECT_EQ(b.X, 5);
    EXPECT_EQ(b.Y, 10);
    // The second call moves Y to 45, which is the limit 50 less the 5 passed before it. The first
    // call changed X alone.
    b.ZarovnejPrvekVRozvrzeni(false, false, false, true, false, false, 5, 5, 0, 0, 100, 50);
    EXPECT_EQ(b.Y, 45);
}

TEST(ElementRoot, MirroringMovesPositionAndAngleAndMirroredLines) {
    tTestLomenice l(nullptr);
    const tVrchol v[] = {{1, 2, 0}, {3, 4, 0}};
    // The two lines differ only in bit 0x4000. The line that has it gets its vertices mirrored, so
    // x 3 becomes -3; the other keeps its shape and only moves with the element.
    l.VytvorCaru(2, v, 0x5000);
    l.VytvorCaru(2, v, 0x1000);
    l.X = 1;
    l.Uhel = 0.5;
    // Mirroring about x = 3 takes position 1 to 2 * 3 - 1 = 5. The angle changes sign and is
    // brought back into range, from -0.5 to 2pi - 0.5.
    l.PreklopPrvekVodorovne(3, 0);
    EXPECT_EQ(l.X, 5);
    EXPECT_NEAR(l.Uhel, 2 * M_PI - 0.5, 1e-12);
    EXPECT_EQ(l.DejBodCary(0, 1).v.xx, -3);
    EXPECT_EQ(l.DejBodCary(1, 1).v.xx, 3);
    tTestBod n(nullptr);
    n.fParam = tParam::NezrcadlitPrvek;
    n.Y = 1;
    // With NezrcadlitPrvek set the element stays put; otherwise Y would become 2 * 5 - 1 = 9.
    n.PreklopPrvekSvisle(0, 5);
    EXPECT_EQ(n.Y, 1);
}

TEST(ElementRoot, MulchLineAndTextSearch) {
    tLocaleGuard locale(QLocale(QLocale::English));
    tMulcovany m(nullptr);
    // Zero volume gives an empty text even though the area is 12.5.
    EXPECT_EQ(m.InformaceOMulci(), QString());
    m.fObjem = 1.5;
    EXPECT_EQ(m.InformaceOMulci(), QStringLiteral("mulčování: plocha 12.50 m2, objem 1.500 m3"));
    m.fMaterial = QStringLiteral("kůra");
    EXPECT_EQ(m.InformaceOMulci(), QStringLiteral("mulčování (kůra): plocha 12.50 m2, objem 1.500 m3"));

    tNajitTextData h;
    h.Init();
    h.HledanyText = QStringLiteral("borová");
    h.PripravNaHledani();
    m.KomentarKPrvku = QStringLiteral("u plotu");
    EXPECT_TRUE(m.VyhovujeHledani(h));  // found in the purchase note
    // Init leaves the purchase note search on, as the match above shows. The flag is read at each
    // search, so it can be switched off without preparing the text again.
    h.HledatNakupniSpecifikace = false;
    EXPECT_FALSE(m.VyhovujeHledani(h));
    // The match ignores case, accented letters included.
    m.KomentarKPrvku = QStringLiteral("BOROVÁ kůra");
    EXPECT_TRUE(m.VyhovujeHledani(h));
}

TEST(ElementRoot, ResizeMovesThePositionOnlyWhenAsked) {
    tTestBod b(nullptr);
    b.X = 2;
    b.Y = -1;
    b.ZmenVelikost(3, false);
    EXPECT_EQ(b.X, 2);
    // A factor of 0 is ignored; it does not collapse the position to the origin.
    b.ZmenVelikost(0, true);
    EXPECT_EQ(b.X, 2);
    b.ZmenVelikost(3, true);
    EXPECT_EQ(b.X, 6);
    EXPECT_EQ(b.Y, -3);
}

namespace {

// A canvas wired to its own project and drawing target. It stores pointers to its own members, so
// an instance must not be copied or moved.
struct tPlatnoSProjektem {
    tFakeProjekt pr;
    tElementCanvasFake cv;
    tPlatno kde;
    tPlatnoSProjektem() {
        kde.UniCanvas = &cv;
        kde.Projekt = &pr;
        kde.Vybrane = 0x0000FF;
        kde.Pozadi = 0x202020;
    }
};

class tProjektSeStyly : public tFakeProjekt {
public:
    // Only layer 1 and category 7 have a style; any other number gives null, which the callers
    // have to handle. The width codes 5 and 6 differ so that a test can tell which source was
    // used.
    const tCaraBgra* CaraVrstvy(int v) const override { return v == 1 ? &fVrstva : nullptr; }
    const tCaraBgra* CaraKategorie(int k) const override { return k == 7 ? &fKategorie : nullptr; }
    tCaraBgra fVrstva{0xFF00FF00u, 0, 1.0f, 5};
    tCaraBgra fKategorie{0xFF0000FFu, 0, 1.0f, 6};
};

}  // namespace

TEST(ElementRoot, ACodedLineTypeGivesThePenItsDashesAtTheTargetsScale) {
    tDruhyCarSeznam& cary = DruhyCarSeznam();
    cary.NactiDefinice({QStringLiteral("*CARKA,Čárkovaná"), QStringLiteral("A,0.5,-0.25")}, QStringLiteral("Test"),
                       1, false);
    cary.PriradCiselnyKod(5, QStringLiteral("CARKA"));
    // The line type list is shared by the whole program, so it is emptied on every way out of the
    // test, or later tests would find code 5 defined.
    const auto uklid = qScopeGuard([&cary] { cary.Clear(); });
    tElementCanvasFake cv;
    tPlatno kde;
    kde.UniCanvas = &cv;
    kde.fKX = 10;
    tTestBod b(nullptr);
    b.CaraBgra = {0xFF000000u, 5, 2.0f, 1};
    b.UniBarvaBgra(kde, -1, nullptr, 0);
    EXPECT_EQ(cv.XXPen.GetStyle(), tRPen::psUserStyle);
    EXPECT_EQ(cv.XXPen.UserDashes(), (std::vector<float>{10, -5}));  // 0.5 m and 0.25 m at 2 x 10 pixels a metre

    // A pattern shorter than two pixels, and a code no line type has, draw solid.
    b.CaraBgra.TypCaryMeritko = 0.2f;  // 0.75 m x 0.2 x 10 = 1.5 pixels
    b.UniBarvaBgra(kde, -1, nullptr, 0);
    EXPECT_EQ(cv.XXPen.GetStyle(), tRPen::psSolid);
    b.CaraBgra = {0xFF000000u, 6, 2.0f, 1};
    b.UniBarvaBgra(kde, -1, nullptr, 0);
    EXPECT_EQ(cv.XXPen.GetStyle(), tRPen::psSolid);
}

TEST(ElementRoot, LineStyleResolution) {
    tProjektSeStyly pr;
    tElementCanvasFake cv;
    tPlatno kde;
    kde.UniCanvas = &cv;
    kde.Projekt = &pr;
    kde.Pozadi = 0x202020;
    kde.Vybrane = 0x0000FF;
    // Entry i holds i + 1, so width code 6 reads 6.0 from entry 5 and code 2 reads 2.0 from entry
    // 1.
    for (int i = 0; i < 12; ++i) kde.AktWideTab[i] = float(i + 1);

    tTestBod b(nullptr);
    b.Vrstva = 1;
    // Colour and width are resolved separately: the colour comes from layer 1 and the width from
    // category 7, not the layer's width code 5.
    b.CaraBgra = {kBarvaVrstvy, kTypCaryPlna, 1.0f, kTloustkaKategorie};
    b.UniBarvaBgra(kde, 7, nullptr, 0);
    EXPECT_EQ(cv.fAktVrstva, 1);
    EXPECT_EQ(cv.XXPen.GetColor(), 0x00FF00);  // green of the layer
    EXPECT_EQ(cv.XXPen.GetWidth(), 6.0f);      // width code 6 of the category
    EXPECT_EQ(cv.Brush.GetColor(), 0x00FF00);

    b.Vrstva = 7;  // a layer the project lacks: black, hairline
    b.CaraBgra = {kBarvaVrstvy, kTypCaryPlna, 1.0f, kTloustkaVrstvy};
    b.UniBarvaBgra(kde, -1, nullptr, 0);
    EXPECT_EQ(cv.XXPen.GetColor(), 0);
    EXPECT_EQ(cv.XXPen.GetWidth(), 1.0f);  // width code 0: one pixel

    b.CaraBgra = {kBarvaKategorie, kTypCaryPlna, 1.0f, 3};
    b.UniBarvaBgra(kde, 101, nullptr, 0);
    EXPECT_EQ(cv.XXPen.GetColor(), 0);

    b.CaraBgra = {0xFFFFFFFFu, kTypCaryPlna, 1.0f, 3};  // white draws in the background colour
    b.UniBarvaBgra(kde, -1, nullptr, 0);
    EXPECT_EQ(cv.XXPen.GetColor(), 0x202020);
    b.CaraBgra = {0xFF202020u, kTypCaryPlna, 1.0f, 3};  // the background colour draws white
    b.UniBarvaBgra(kde, -1, nullptr, 0);
    EXPECT_EQ(cv.XXPen.GetColor(), 0xFFFFFF);

    // A style passed in replaces the element's own. The stored colour has red and blue the other
    // way round from the pen's, so 112233 becomes 332211.
    const tCaraBgra vynucena{0xFF112233u, kTypCaryNevim, 0, 2};
    b.UniBarvaBgra(kde, -1, &vynucena, 0);
    EXPECT_EQ(cv.XXPen.GetColor(), 0x332211);
    EXPECT_EQ(cv.XXPen.GetWidth(), 2.0f);

    b.Sel = true;  // selected: the selection colour and a hairline, whatever the style
    b.UniBarvaBgra(kde, 7, &vynucena, 0);
    EXPECT_EQ(cv.XXPen.GetColor(), 0x0000FF);
    EXPECT_EQ(cv.XXPen.GetWidth(), 1.0f);
}

TEST(ElementRoot, VertexMarkersAndLengthsOfTheActiveVertex) {
    tPlatnoSProjektem t;
    t.kde.ZakladniVelikostSymbolu = 1;
    t.kde.Body = 0x111111;
    t.kde.Body1 = 0x222222;
    t.kde.VybranyBod = 0x333333;
    tTestLomenice l(nullptr);
    const tVrchol v[] = {{0, 0, 0}, {10, 0, 1}, {10, 5, 2}, {0, 5, 5}};
    l.VytvorCaru(4, v, 0x3000);
    l.Zobraz(t.kde, 0, 0, 0);
    // Vertex 0 gets two circles in the Body colour. The next two get squares in Body1, of half
    // size 0.8 for flag 1 and 0.4 for flag 2. The last vertex, with flag 5, gets no marker.
    // Antialiasing is off for the markers and restored afterwards.
    const QStringList ocekavane = {
        "AntialiasOff",
        "Ellipse -1 -1 1 1 pen 111111", "Ellipse -0.6 -0.6 0.6 0.6 pen 111111",
        "Rectangle 9.2 -0.8 10.8 0.8 pen 222222",
        "Rectangle 9.6 4.6 10.4 5.4 pen 222222",
        "Antialias 1",
    };
    EXPECT_EQ(t.cv.fCalls, ocekavane);

    t.cv.fCalls.clear();
    t.pr.fDelky = true;
    t.pr.BodPrvek = &l;
    t.pr.BodCara = 0;
    t.pr.BodBod = 0;
    t.kde.fKX = 2;  // 2 device units per metre
    l.ZobrazBodCary(t.kde, 0, 0, 0, 0, 0);
    ASSERT_GE(t.cv.fCalls.size(), 5);
    EXPECT_EQ(t.cv.fCalls[0], "Ellipse -1 -1 1 1 pen 333333");
    // the only neighbour of vertex 0 of an open line is vertex 1, 10 m away
    EXPECT_TRUE(t.cv.fCalls.join('|').contains("Text ' 10")) << t.cv.fCalls.join('|').toStdString();
}

TEST(ElementRoot, IdListRecordAndOldForm) {
    tSeznamIDs s;
    s.Pridej(3);
    s.Pridej(-8);
    s.Pridej(3);
    // Duplicates are kept and one removal takes only the first match: 3, -8, 3 becomes -8, 3, so 3
    // is now at position 1.
    s.Odeber(3);
    EXPECT_EQ(s.DejPozici(3), 1);
    tMemoryStream m;
    s.PUT(m);
    EXPECT_EQ(m.Data(), QByteArray(tByteBuilder().I32(2).I32(-8).I32(3)));
    m.SetPosition(0);
    tSeznamIDs t;
    t.Pridej(99);
    // Reading replaces the contents, so the 99 is gone; a count of zero below likewise empties the
    // list.
    t.GET(m);
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.DEJ(0), -8);
    tMemoryStream nula(tByteBuilder().I32(0));
    t.GET(nula);
    EXPECT_EQ(t.Count(), 0);
    // The old form has a 16-bit count and 16-bit ids, whose sign must survive the widening to 32
    // bits.
    tMemoryStream stary(tByteBuilder().I16(1).I16(-1));
    t.ImportZeStareVerze_Get(stary);
    EXPECT_EQ(t.DEJ(0), -1);
    // The count promises a million ids but only one follows: this must end in a stream error, not
    // in a short list.
    tMemoryStream nepravdivy(tByteBuilder().I32(1000000).I32(1));
    EXPECT_THROW(t.GET(nepravdivy), tStreamError);
}

TEST(ElementRoot, TriangleCornersByHeight) {
    struct tCase {
        double z0, z1, z2;
        int i0, i1, i2;
    };
    // The result lists corner indices from the lowest to the highest. Equal heights keep their
    // original order: heights 2, 1, 1 give 1, 2, 0.
    const tCase cases[] = {{3, 1, 2, 1, 2, 0}, {1, 1, 1, 0, 1, 2}, {2, 1, 1, 1, 2, 0}, {1, 2, 1, 0, 2, 1}};
    for (const tCase& c : cases) {
        const tBodTrojuhelnikaD p[3] = {{0, 0, c.z0}, {0, 0, c.z1}, {0, 0, c.z2}};
        int idx[3];
        tBodTrojuhelnikaD_RazeniPodleZ::Serad(p, idx);
        EXPECT_EQ(idx[0], c.i0);
        EXPECT_EQ(idx[1], c.i1);
        EXPECT_EQ(idx[2], c.i2);
    }
}

namespace {

class tProjektSGps : public tFakeProjekt {
public:
    // The coordinates are written even when the answer is false, so a caller must go by the return
    // value.
    bool DejGpsPozici(double& s, double& d) const override {
        s = 50;
        d = 14;
        return fMaGps;
    }
    bool fMaGps = true;
};

}  // namespace

TEST(ElementRoot, CoordinateOutput) {
    // The Czech locale gives the decimal comma expected in the rows below.
    tLocaleGuard locale(QLocale(QLocale::Czech));
    tFakeProjekt pr;
    FakeSluzbyPrvku().Instaluj(&pr);
    FakePrikazy().Instaluj();
    // The pointer only has to be non-null. It does not point to a real window, so nothing may read
    // through it as one.
    tOkno* okno = reinterpret_cast<tOkno*>(&pr);  // any non-nil window record

    tTestLomenice l(nullptr);
    const tVrchol v[] = {{0, 0, 0}, {1.5, 0, 0}, {1, 1, 0}};
    l.VytvorCaru(3, v, 8);
    l.VytvorCaru(3, v, 8);
    l.X = 100;
    QStringList r;
    l.DejSouradniceHranicPrvku(okno, &r);
    // Two lines of three vertices give six rows. Row 1 is the second vertex of the first line,
    // with the element's position added: 100 + 1.5.
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[1], QStringLiteral("101,5\t0\t0"));
    tTestBod b(nullptr);
    r.clear();
    b.DejSouradniceHranicPrvku(okno, &r);
    EXPECT_EQ(r.size(), 1);
    // Without a window nothing is appended, so the count stays at 1.
    b.DejSouradnicePrvku(nullptr, &r);
    EXPECT_EQ(r.size(), 1);

    tProjektSGps gps;
    FakePrikazy().Skript.WgsToJtsk = [](double, double, double& Y, double& X) {
        Y = 740000;
        X = 1040000;
        return true;
    };
    // Zero convergence leaves the axes unturned, so the element at the origin yields just the
    // converted position with both signs reversed.
    FakePrikazy().Skript.JtskMeridianConvergence = [](double, double) { return 0.0; };
    double jx = 7, jy = 7;
    EXPECT_TRUE(b.DejSouradniceVJtsk(&gps, jx, jy));
    EXPECT_EQ(jy, -740000);
    EXPECT_EQ(jx, -1040000);
    gps.fMaGps = false;
    // On failure the output must keep its previous value, hence the marker 7.
    jx = 7;
    EXPECT_FALSE(b.DejSouradniceVJtsk(&gps, jx, jy));
    EXPECT_EQ(jx, 7);
    // The fakes are shared between tests and were given a local project, so they are removed
    // before it goes out of scope.
    FakePrikazy().Odinstaluj();
    FakeSluzbyPrvku().Odinstaluj();
}

TEST(ElementRoot, ColoursAgainstTheBackground) {
    EXPECT_EQ(ColourAgainstBackground(0xFFFFFF, 0x101010), 0x101010);
    EXPECT_EQ(ColourAgainstBackground(0x101010, 0x101010), 0xFFFFFF);
    EXPECT_EQ(ColourAgainstBackground(0x0000FF, 0x101010), 0x0000FF);
    // This form takes the colour with red in the high byte and returns it with red in the low
    // byte; the background is already in the second order.
    EXPECT_EQ(ColourAgainstBackgroundBgra(0xFFFF0000u, 0), 0x0000FF);
}
