// The type registry, the element core start-up state and the list searches:
// unregistered codes give the unknown-element message with the code, a kind of
// the table not built yet is named in its message; kind
// and category names; the moving snapping settings and the 3D switch; the
// nearest-element search steps through equal distances by list order; the
// area search finds the same elements for either corner order, and a
// partially covered element only when its drawing reaches in.
#include <gtest/gtest.h>

#include "core/file_version.h"
#include "document/element_core_state.h"
#include "platform/errors.h"
#include "support/element_canvas_fake.h"
#include "support/test_elements.h"

TEST(ElementTypes, UnknownCodesRaiseTheUnknownElementMessage) {
    // These codes are asked for before any test types are registered below. The project is null as
    // well, so the message has to be made without one.
    for (uint16_t kod : {0, 63, 892, 895, 907, 897}) {
        try {
            CreateElementByType(kod, nullptr);
            // FAIL() leaves the whole test, so the first code that does not throw ends it, and the
            // streamed code tells which one it was.
            FAIL() << kod;
        } catch (const tQuvError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Neznámý prvek (kód: %1)").arg(kod));
        }
    }
    // a kind of the table not built (or not registered) yet is named
    const std::pair<uint16_t, const char*> pojmenovane[] = {{1, "Rostlina"}, {4, "Lavička"}, {906, "Trojúhelník terénu"}};
    for (const auto& [kod, nazev] : pojmenovane) {
        try {
            CreateElementByType(kod, nullptr);
            FAIL() << kod;
        } catch (const tQuvError& e) {
            // Each arg() fills the lowest-numbered marker still left, so the name must be passed
            // before the code.
            EXPECT_EQ(e.Message(), QString::fromUtf8("Prvek druhu „%1“ (kód: %2) tato verze programu zatím neumí načíst")
                                       .arg(QString::fromUtf8(nazev))
                                       .arg(kod));
        }
    }
    // Must exist before the polyline is created, and stands after the loops so that those run
    // without it.
    tTestElementTypes typy;
    tFakeProjekt pr;
    pr.fPracovni = 2;
    const auto p = CreateElementByType(kKodTestLomenice, &pr);
    EXPECT_EQ(p->WhoAmI(nullptr, nullptr), kKodTestLomenice);
    // The new element takes its layer from the project it is created for: fPracovni 2 gives Vrstva
    // 2.
    EXPECT_EQ(p->Vrstva, 2);
}

TEST(ElementTypes, KindAndCategoryNames) {
    EXPECT_EQ(ElementKindDisplayName(51), QStringLiteral("Průřez terénem"));
    // Codes 51 and 52 share one name, so a display name cannot be turned back into a single code.
    EXPECT_EQ(ElementKindDisplayName(52), QStringLiteral("Průřez terénem"));
    EXPECT_EQ(ElementKindDisplayName(897), QStringLiteral("?"));
    EXPECT_EQ(ElementKindDisplayName(63), QStringLiteral("?"));
    EXPECT_EQ(ElementKindDisplayName(902), QStringLiteral("Připojený mapový podklad"));
    EXPECT_EQ(QString::fromUtf8(ElementTypeInfo(46)->Trida), QStringLiteral("tZavlahaPotrubi"));
    // A registered kind may have no dialog, so a caller has to check this pointer before using it.
    EXPECT_EQ(ElementTypeInfo(53)->Dialog, nullptr);
    // Minus one gives an empty text, whereas 0 and 84, the neighbours of the named categories 1
    // and 83, give a question mark.
    EXPECT_EQ(CategoryDisplayName(-1), QString());
    EXPECT_EQ(CategoryDisplayName(0), QStringLiteral("?"));
    EXPECT_EQ(CategoryDisplayName(1), QStringLiteral("Jehličnan, strom, stávající"));
    EXPECT_EQ(CategoryDisplayName(26), QStringLiteral("Vodovod"));
    EXPECT_EQ(CategoryDisplayName(67), QStringLiteral("Drenážní potrubí"));
    EXPECT_EQ(CategoryDisplayName(83), QStringLiteral("Šrafování svahu"));
    EXPECT_EQ(CategoryDisplayName(84), QStringLiteral("?"));
    tTestBod b(nullptr);
    EXPECT_EQ(b.DejNazevProEsri(), QStringLiteral("?"));
}

TEST(ElementCoreState, StartUpObjects) {
    // A start is ignored while the core is already running, so anything left by an earlier test is
    // ended first; otherwise the arguments below would have no effect.
    UkonciJadroPrvku();
    InicializujJadroPrvku({QStringLiteral("projekt.prj"), QStringLiteral("-potlacit3d")});
    InicializujJadroPrvku({});  // a second start does nothing
    const tJadroPrvku& j = JadroPrvku();
    // Still true after the second start with an empty list, so that call did not reset the switch.
    EXPECT_TRUE(j.Potlacit3D);
    EXPECT_EQ(j.PouziteSrafy->Count(), 0);
    EXPECT_EQ(LoadedFileVersion(), 6280);
    EXPECT_FALSE(j.PrichytavaniProPresun->PrichytavatCaru());
    EXPECT_TRUE(j.PrichytavaniProPresun->PrichytavatOblouky());
    EXPECT_EQ(j.StakeLengthNames.size(), 8);
    EXPECT_EQ(j.StakeLengthNames.last(), QStringLiteral("delší"));
    EXPECT_EQ(j.StakeLengthNamesSlovak.first(), QStringLiteral("žiadny"));
    EXPECT_EQ(j.NetworkKindNames.size(), 7);
    // Stops the test on a wrong size, because the lines below index up to 4.
    ASSERT_EQ(j.FormatySchranky.size(), 5u);
    EXPECT_EQ(j.FormatySchranky[0].fName, QStringLiteral("Prvky Florvane"));
    EXPECT_EQ(j.FormatySchranky[3].fName, QStringLiteral("Florvane - číslování rostlin"));
    EXPECT_TRUE(j.FormatySchranky[4].fMimeType.startsWith(QStringLiteral("application/x-florvane-")));
    UkonciJadroPrvku();
    // The core has been ended by now, so the switch test works on its arguments alone. A bare word
    // is no switch; a leading dash or slash is needed, and letter case does not matter.
    EXPECT_FALSE(JePrepinacPotlacit3D({QStringLiteral("Potlacit3D")}));
    EXPECT_TRUE(JePrepinacPotlacit3D({QStringLiteral("/POTLACIT3D")}));
}

namespace {

class Searches : public ::testing::Test {
protected:
    tTestBod* Bod(double x, double y) {
        auto* b = new tTestBod(nullptr);
        b->X = x;
        b->Y = y;
        // The count is read before the element is added, so an id is the list index plus one.
        b->SetIdPrvku(fPrvky.Count() + 1);
        fPrvky.Add(b, true);
        return b;
    }
    tVlastnenePrvky fPrvky;
};

/// A point element that draws a short line east of its position.
class tKreslenyBod : public tTestBod {
public:
    using tTestBod::tTestBod;
    void Zobraz(tPlatno& Kde, double ax, double ay, double) override { Kde.UniCanvas->Line(ax, ay, ax + 1, ay); }
    // The envelope reaches 5 to every side while the drawing is only 1 long, so an area can
    // overlap the envelope and miss the line. At (10, 0) the envelope spans x 5 to 15, the line x
    // 10 to 11.
    void PripravObalku() override {
        Obalka.NastavPrazdnouObalku(X - 5, Y - 5);
        Obalka.ZvetsiOBod(X + 5, Y + 5);
    }
};

}  // namespace

TEST_F(Searches, NearestStepsThroughEqualDistances) {
    tTestBod* a = Bod(1, 0);
    tTestBod* b = Bod(-1, 0);
    Bod(0, 3);
    int i = -1;
    double d = 0;
    ASSERT_TRUE(fPrvky.NajdiNejblizsi(0, 0, 100, 0, false, nullptr, false, nullptr, i, d, nullptr));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 1);
    // The last argument is the element found before. The search goes on behind it, so the second
    // point, also at distance 1, comes next instead of being skipped as a tie.
    ASSERT_TRUE(fPrvky.NajdiNejblizsi(0, 0, 100, 0, false, nullptr, false, nullptr, i, d, a));
    EXPECT_EQ(i, 1);
    ASSERT_TRUE(fPrvky.NajdiNejblizsi(0, 0, 100, 0, false, nullptr, false, nullptr, i, d, b));
    EXPECT_EQ(i, 2);
    // Distances are squared: the point at (0, 3) gives 9.
    EXPECT_EQ(d, 9);
    EXPECT_FALSE(fPrvky.NajdiNejblizsi(0, 0, 0.5, 0, false, nullptr, false, nullptr, i, d, nullptr));
    EXPECT_EQ(d, 5);  // 10 x limit when nothing is found
}

TEST_F(Searches, NearestFindsTheFirstElementRightUnderThePoint) {
    Bod(0, 0);
    Bod(4, 0);
    int i = -1;
    // Starts at a value other than the expected 0, so the check below proves that the search wrote
    // it.
    double d = 1;
    ASSERT_TRUE(fPrvky.NajdiNejblizsi(0, 0, 100, 0, false, nullptr, false, nullptr, i, d, nullptr));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 0);
}

TEST_F(Searches, NearestSkipsLockedAndHiddenElements) {
    tFakeProjekt pr;
    // Both lists are indexed by layer: layer 1 is locked and layer 2 hidden, which leaves only the
    // farthest point, whose layer is not set here.
    pr.fZamcene = {false, true, false};
    pr.fViditelne = {true, true, false};
    Bod(1, 0)->Vrstva = 1;
    Bod(2, 0)->Vrstva = 2;
    Bod(3, 0);
    int i = -1;
    double d = 0;
    ASSERT_TRUE(fPrvky.NajdiNejblizsi(0, 0, 100, 0, true, nullptr, true, &pr, i, d, nullptr));
    EXPECT_EQ(i, 2);
    // This search is not given the project, so the point in hidden layer 2 can be found. The point
    // at squared distance 1 is passed over because the fifth argument is 1.
    ASSERT_TRUE(fPrvky.NajdiNejblizsiWho(0, 0, 100, kKodTestBod, 1, nullptr, i, d));
    EXPECT_EQ(i, 1);
}

TEST_F(Searches, AreaSearchWholeAndPartial) {
    Bod(1, 1);
    Bod(5, 5);
    auto* k = new tKreslenyBod(nullptr);
    k->X = 10;
    k->Y = 0;
    fPrvky.Add(k, true);
    tVyber a, b;
    fPrvky.NajdiPrvkyVOblasti(0, 0, 6, 6, false, nullptr, false, nullptr, false, &a);
    fPrvky.NajdiPrvkyVOblasti(6, 6, 0, 0, false, nullptr, false, nullptr, false, &b);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(b.Count(), 2);
    // The result keeps the list order, so the point at (5, 5), added second, comes second.
    EXPECT_EQ(a[1]->IdPrvku(), 2);
    // the drawn element's envelope overlaps, but its line lies east of x = 10
    fPrvky.NajdiPrvkyVOblasti(6, -1, 9.5, 1, false, nullptr, false, nullptr, true, &a);
    // The selection held two elements from the first search; each search replaces the earlier
    // result.
    EXPECT_EQ(a.Count(), 0);
    // The right edge now lies past x = 10, where the line begins, so the element counts as partly
    // covered.
    fPrvky.NajdiPrvkyVOblasti(6, -1, 10.5, 1, false, nullptr, false, nullptr, true, &a);
    ASSERT_EQ(a.Count(), 1);
    EXPECT_EQ(a[0], k);
}

TEST_F(Searches, NearestVertexAndLine) {
    auto* l = new tTestLomenice(nullptr);
    const tVrchol v[] = {{0, 0, 0}, {10, 0, 0}};
    l->VytvorCaru(2, v, 0x1000);
    fPrvky.Add(l, true);
    int i = -1;
    double d = 0;
    int16_t c = -1;
    int32_t b = -1;
    ASSERT_TRUE(fPrvky.NAJDINEJBLIZSISUB(9, 1, 4, 0, i, d, c, b, true));
    // The vertex at (10, 0) is 1 away in both directions, squared distance 2, within the limit of
    // 4.
    EXPECT_EQ(b, 1);
    // With 5 as the fourth argument the vertex at 2 no longer counts, and the other one, at 82, is
    // beyond the limit.
    EXPECT_FALSE(fPrvky.NAJDINEJBLIZSISUB(9, 1, 4, 5, i, d, c, b, true));
    // a line 1.5 m away is caught within the squared limit 4, not within 1
    ASSERT_TRUE(fPrvky.NAJDINEJBLIZSICARU(5, 1.5, 4, 0, i, d, c, b, false));
    EXPECT_NEAR(d, 2.25, 1e-6);
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(fPrvky.NAJDINEJBLIZSICARU(5, 1.5, 1, 0, i, d, c, b, false));
}
