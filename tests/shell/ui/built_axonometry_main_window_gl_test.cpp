// The built elements in the axonometric window of the real main window:
// fences, walls, a plinth fence, a palisade, a plot boundary, a trellis, a
// pergola, a building, a flag, a plant arch, a gazebo and an other building,
// and beside them the furniture, play and garden equipment, each inserted
// from its menu item and set out on a grid, show in the axonometry; the
// picture is kept for a look.
#include <QDir>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include "planview/ui/view_3d_window.h"
#include "planview/view_3d.h"
#include "running_main_window_fixture.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"
#include "support/dialog_test_steps.h"

namespace {

class BuiltAxonometryMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujSluzby3D(false);
    }
    /// Inserts the kinds of the menu items and sets them out on a grid of cells of the size.
    void VlozNaMrizku(const std::vector<const char*>& aAkce, int aSloupcu, double aBunka, double y0) {
        const int pred = P().VsechnyPrvky.Count();
        for (const char* a : aAkce) {
            A(a)->trigger();
            Obnov();
        }
        ASSERT_EQ(P().VsechnyPrvky.Count(), pred + int(aAkce.size()));
        for (int i = 0; i < int(aAkce.size()); ++i) {
            tObjektQv* e = P().VsechnyPrvky.Items(pred + i);
            e->Move((i % aSloupcu - (aSloupcu - 1) / 2.0) * aBunka, y0 - (i / aSloupcu) * aBunka);
            e->Changed(tTypZmeny::chPresun, 0, 0);
        }
    }
};

int PocetBarev(const QImage& o) {
    QSet<QRgb> b;
    for (int y = 0; y < o.height(); y += 3)
        for (int x = 0; x < o.width(); x += 3) b.insert(o.pixel(x, y) & 0xF8F8F8);
    return int(b.size());
}

TEST_F(BuiltAxonometryMainWindow, EveryBuiltKindShowsInTheAxonometry) {
    tZaviracDialogu zavirac(true);
    VlozNaMrizku({"mOploceni", "mZidka", "mPodezdeny", "mPalisada", "mHranice", "mTrelaz", "mPergola", "aStavba",
                  "mPraporek", "aPrvekObloukProRostliny", "mAltan", "mJinaStavba"},
                 4, 8, 12);
    if (HasFatalFailure()) return;
    VlozNaMrizku({"aOdpadkovyKos", "aLampa", "aLavicka", "mKolotoc", "mHoupacka", "mProlezacka", "mSusak",
                  "aPrvekSlunecnik"},
                 4, 5, -14);
    if (HasFatalFailure()) return;
    P().Deselect(nullptr);
    A("aNoveOknoAxonometrie")->trigger();
    Obnov();
    auto* okno = dynamic_cast<TZobrazeni3DForm*>(AktivniOkno);
    ASSERT_NE(okno, nullptr) << Hlaseni().join(QLatin1Char('|')).toStdString();
    tParAxonometrieObj* a = okno->Pohled3D().Axon();
    ASSERT_NE(a, nullptr);
    a->StredX = 0, a->StredY = 0, a->Otoceni = 30;
    okno->resize(1400, 1000);
    Obnov();
    const QImage s = okno->Snimek();
    UlozSnimek(s, QStringLiteral("built_axonometry.png"));
    EXPECT_GT(PocetBarev(s), 20);
}

}  // namespace
