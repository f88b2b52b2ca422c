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

namespace {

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

std::vector<tVrchol> Vrcholy(tLomenice& l) { return l.Cara(0)->Vrcholy; }

}  // namespace

TEST(BuiltResizeFlip, EveryPolylineKindGrowsAboutItsOrigin) {
    for (auto& e : DruhyLomenic()) {
        const uint16_t kod = e->WhoAmI(nullptr, nullptr);
        ASSERT_GT(e->DejPocetCar(), 0) << kod;
        e->X = 4, e->Y = -2;
        const std::vector<tVrchol> pred = Vrcholy(*e);
        e->ZmenVelikost(2, false);
        EXPECT_EQ(e->X, 4) << kod;
        EXPECT_EQ(e->Y, -2) << kod;
        const std::vector<tVrchol> po = Vrcholy(*e);
        ASSERT_EQ(po.size(), pred.size()) << kod;
        for (size_t i = 0; i < po.size(); ++i) {
            EXPECT_EQ(double(po[i].xx), 2 * double(pred[i].xx)) << kod;
            EXPECT_EQ(double(po[i].yy), 2 * double(pred[i].yy)) << kod;
        }
        e->ZmenVelikost(0.5, true);  // the position halves too
        EXPECT_EQ(e->X, 2) << kod;
        EXPECT_EQ(e->Y, -1) << kod;
        EXPECT_EQ(double(Vrcholy(*e)[0].xx), double(pred[0].xx)) << kod;
        e->ZmenVelikost(0, true);  // no factor above 0: the position stays
        EXPECT_EQ(e->X, 2) << kod;
    }
    tStavba b;
    if (b.DejPocetCar() == 0) b.VratitVychoziTvar();
    b.Vyska = 3.2, b.SklonStrechy = 40;
    const double plocha = b.SpocitejPlochu();
    b.ZmenVelikost(2, false);
    EXPECT_NEAR(b.SpocitejPlochu(), 4 * plocha, 1e-9);
    EXPECT_EQ(b.Vyska, 3.2);
    EXPECT_EQ(b.SklonStrechy, 40);
}

TEST(BuiltResizeFlip, AMirroredOutlineKeepsItsPositiveOrientation) {
    for (auto& e : DruhyLomenic()) {
        const uint16_t kod = e->WhoAmI(nullptr, nullptr);
        const bool uzavrena = e->Cara(0)->tCary & tTypCaryLomenice::Uzavrena;
        e->X = 3;
        const double plocha = e->SpocitejPlochu();
        e->PreklopPrvekVodorovne(0, 0);
        EXPECT_EQ(e->X, -3) << kod;
        if (uzavrena) EXPECT_NEAR(e->SpocitejPlochu(), plocha, 1e-9) << kod;
        e->PreklopPrvekSvisle(0, 1);
        if (uzavrena) EXPECT_NEAR(e->SpocitejPlochu(), plocha, 1e-9) << kod;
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
