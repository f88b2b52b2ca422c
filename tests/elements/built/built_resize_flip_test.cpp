// Resizing and mirroring the polyline built kinds: every kind's line grows
// about the element's origin with the factor, the position moves only when
// asked and with a positive factor, heights stay, and a mirrored closed
// outline keeps its positive orientation; a line without the resize bit
// keeps its vertices.
#include <gtest/gtest.h>

#include <memory>

#include "elements/built/building.h"
#include "elements/built/fences.h"
#include "elements/built/garden_wall.h"
#include "elements/built/gazebo.h"
#include "elements/built/pergola.h"
#include "elements/built/plinth_fence.h"
#include "elements/built/trellis.h"
#include "elements/built/wall_objects.h"

namespace {

// Builds a fresh default element of each kind on every call, so changes made by one test never
// reach another.
std::vector<std::unique_ptr<tLomenice>> DruhyLomenic() {
    std::vector<std::unique_ptr<tLomenice>> d;
    d.push_back(std::make_unique<tPlot>());
    d.push_back(std::make_unique<tPalisada>());
    d.push_back(std::make_unique<tZidka>());
    d.push_back(std::make_unique<tPodezdenyPlot>());
    d.push_back(std::make_unique<tTrelaz>());
    d.push_back(std::make_unique<tHranice>());
    d.push_back(std::make_unique<tPergola>());
    d.push_back(std::make_unique<tAltan>());
    d.push_back(std::make_unique<tStavba>());
    for (auto& e : d)
        if (e->DejPocetCar() == 0) e->VratitVychoziTvar();
    return d;
}

// Returns a copy, so vertices taken before a resize stay as they were and can be compared with the
// later ones.
tVrcholyCary Vrcholy(tLomenice& l) { return l.Cara(0)->Vrcholy; }

}  // namespace

// The factors 2 and 0.5 are exact in binary floating point, so the results can be compared with
// plain equality.
TEST(BuiltResizeFlip, EveryPolylineKindGrowsAboutItsOrigin) {
    for (auto& e : DruhyLomenic()) {
        const uint16_t kod = e->WhoAmI(nullptr, nullptr);
        ASSERT_GT(e->DejPocetCar(), 0) << kod;
        // Away from (0, 0), so that scaling the position by mistake would show.
        e->X = 4, e->Y = -2;
        const tVrcholyCary pred = Vrcholy(*e);
        e->ZmenVelikost(2, false);
        EXPECT_EQ(e->X, 4) << kod;
        EXPECT_EQ(e->Y, -2) << kod;
        const tVrcholyCary po = Vrcholy(*e);
        ASSERT_EQ(po.size(), pred.size()) << kod;
        for (size_t i = 0; i < po.size(); ++i) {
            EXPECT_EQ(double(po[i].xx), 2 * double(pred[i].xx)) << kod;
            EXPECT_EQ(double(po[i].yy), 2 * double(pred[i].yy)) << kod;
        }
        // From (4, -2) the position goes to (2, -1), while the vertices, doubled before, return to
        // their first values.
        e->ZmenVelikost(0.5, true);  // the position halves too
        EXPECT_EQ(e->X, 2) << kod;
        EXPECT_EQ(e->Y, -1) << kod;
        EXPECT_EQ(double(Vrcholy(*e)[0].xx), double(pred[0].xx)) << kod;
        e->ZmenVelikost(0, true);  // no factor above 0: the position stays
        EXPECT_EQ(e->X, 2) << kod;
    }
    // The building's area grows with the square of the factor, 2 giving 4 times, while its height
    // and roof slope keep their values.
    tStavba b;
    if (b.DejPocetCar() == 0) b.VratitVychoziTvar();
    b.Vyska = 3.2, b.SklonStrechy = 40;
    const double plocha = b.SpocitejPlochu();
    b.ZmenVelikost(2, false);
    EXPECT_NEAR(b.SpocitejPlochu(), 4 * plocha, 1e-9);
    EXPECT_EQ(b.Vyska, 3.2);
    EXPECT_EQ(b.SklonStrechy, 40);
}

// Mirroring reverses the direction in which an outline runs, which would turn a signed area
// negative unless the vertices are put back in order.
TEST(BuiltResizeFlip, AMirroredOutlineKeepsItsPositiveOrientation) {
    for (auto& e : DruhyLomenic()) {
        const uint16_t kod = e->WhoAmI(nullptr, nullptr);
        const bool uzavrena = e->Cara(0)->tCary & tTypCaryLomenice::Uzavrena;
        e->X = 3;
        const double plocha = e->SpocitejPlochu();
        // The mirror axis is x = 0, so X = 3 becomes -3.
        e->PreklopPrvekVodorovne(0, 0);
        EXPECT_EQ(e->X, -3) << kod;
        if (uzavrena) { EXPECT_NEAR(e->SpocitejPlochu(), plocha, 1e-9) << kod; }
        // The area is checked after each of the two flips, because a second flip would undo a
        // reversal left by the first.
        e->PreklopPrvekSvisle(0, 1);
        if (uzavrena) { EXPECT_NEAR(e->SpocitejPlochu(), plocha, 1e-9) << kod; }
        EXPECT_GE(e->SpocitejPlochu(), 0) << kod;
    }
}

TEST(BuiltResizeFlip, ALineWithoutTheResizeBitKeepsItsVertices) {
    tPlot p;
    const tVrchol v[2] = {{0, 0, 0}, {2, 1, 0}};
    p.OdstranCary();
    p.VytvorCaru(2, v, 0xB001);  // editable, but not resized with the element
    p.ZmenVelikost(3, false);
    EXPECT_EQ(double(p.Cara(0)->Vrcholy[1].xx), 2);
    EXPECT_EQ(double(p.Cara(0)->Vrcholy[1].yy), 1);
}

namespace {

/// The plan points of the middles of the first and the last copy of a wall object on its side.
std::pair<tBod, tBod> MistaObjektuNaZdi(const tLomenice& e, const tObjektNaZdi& o) {
    tBod A, B;
    // A point far outside any garden marks an object whose side was not found; the caller tests
    // for it with 1e8.
    if (!StranaObjektu(e, o.Bod, A, B)) return {{1e9, 1e9}, {1e9, 1e9}};
    const double L = std::hypot(A.xx - B.xx, A.yy - B.yy);
    // Distance runs from B towards A: x = 0 gives B and x = L gives A. The side must have a length
    // above 0, as L divides.
    auto bod = [&](double x) { return tBod{B.xx + (A.xx - B.xx) * x / L, B.yy + (A.yy - B.yy) * x / L}; };
    const double stred = o.LevyDolniX + o.SirkaObjektuCelkem() / 2;
    // A single copy gives the same point twice; two copies with a step of 1.6 give points 1.6
    // apart along the side.
    return {bod(stred), bod(stred + (o.PocetX - 1) * o.KrokX)};
}

}  // namespace

TEST(BuiltResizeFlip, AMirroredBuildingKeepsItsWindowsOnTheirWalls) {
    for (bool svisle : {false, true})
        for (int druh = 0; druh < 2; ++druh) {
            std::unique_ptr<tLomenice> e;
            tObjektyNaZdi* objekty = nullptr;
            if (druh == 0) {
                auto s = std::make_unique<tStavba>();
                // Taken before the element moves into e; only the owning pointer moves, so this
                // address stays valid as long as e lives.
                objekty = s->ObjektyNaZdi.get();
                e = std::move(s);
            } else {
                auto a = std::make_unique<tAltan>();
                objekty = a->ObjektyNaZdi.get();
                e = std::move(a);
            }
            // an irregular outline: every side has its own length
            const tVrchol v[4] = {{0, 0, 0}, {8, 0, 0}, {7, 5, 0}, {1, 4, 0}};
            // The type has to be read before the lines are removed, so that the new outline keeps
            // the kind's own flags.
            const int32_t typ = e->DejTypCary(0);
            e->OdstranCary();
            e->VytvorCaru(4, v, typ);
            e->X = 2;
            e->Y = 1;
            for (int32_t k = 0; k < 4; ++k) {
                auto o = std::make_unique<tObjektNaZdi>();
                o->Bod = k;
                o->LevyDolniX = 1;
                o->Sirka = 1.2;
                o->RamSirkaVlevo = 0.1;
                o->PocetX = k == 1 ? 2 : 1;  // a repeated one keeps both copies on its wall
                o->KrokX = 1.6;
                o->Nazev = QStringLiteral("Okno %1").arg(k + 1);
                objekty->Pridej(std::move(o));
            }
            // Places are stored by object index and compared by the same index later, so the flip
            // must also keep the order of the list.
            std::vector<std::pair<tBod, tBod>> pred;
            for (int32_t i = 0; i < objekty->Count(); ++i) {
                pred.push_back(MistaObjektuNaZdi(*e, *objekty->Items(i)));
                ASSERT_LT(pred.back().first.xx, 1e8) << "every object sits on a side of the outline";
            }
            if (svisle)
                e->PreklopPrvekSvisle(0, 3);
            else
                e->PreklopPrvekVodorovne(5, 0);
            // Reflection about y = 3 gives 6 - y and about x = 5 gives 10 - x, so a point at x = 3
            // is expected at x = 7.
            auto zrcadlo = [&](tBod b) { return svisle ? tBod{b.xx, 6 - b.yy} : tBod{10 - b.xx, b.yy}; };
            for (int32_t i = 0; i < objekty->Count(); ++i) {
                const auto [prvni, posledni] = MistaObjektuNaZdi(*e, *objekty->Items(i));
                const tBod ocekavanyPrvni = zrcadlo(pred[size_t(i)].first);
                const tBod ocekavanyPosledni = zrcadlo(pred[size_t(i)].second);
                // the copies swap ends along the side; together they cover the same places
                const bool stejne =
                    std::hypot(prvni.xx - ocekavanyPrvni.xx, prvni.yy - ocekavanyPrvni.yy) < 1e-9 &&
                    std::hypot(posledni.xx - ocekavanyPosledni.xx, posledni.yy - ocekavanyPosledni.yy) < 1e-9;
                // With the outline's direction reversed, distances along a side count from its
                // other end, so the first copy may stand where the last one is expected.
                const bool prohozene =
                    std::hypot(prvni.xx - ocekavanyPosledni.xx, prvni.yy - ocekavanyPosledni.yy) < 1e-9 &&
                    std::hypot(posledni.xx - ocekavanyPrvni.xx, posledni.yy - ocekavanyPrvni.yy) < 1e-9;
                EXPECT_TRUE(stejne || prohozene)
                    << "svisle " << svisle << " druh " << druh << " " << i << ": (" << prvni.xx << ", " << prvni.yy
                    << ") expected (" << ocekavanyPrvni.xx << ", " << ocekavanyPrvni.yy << ")";
            }
        }
}
