// Snapping sources of the project: the grid snaps to the nearest node of the
// turned grid (every n-th node with a multiple), and leaves the point alone
// when snapping is off or the step is too small; a guide-line intersection
// that beats the best wins over a nearer line; the distance sources replace
// the best point only by a strictly nearer one and report their target;
// selected elements are grips when moving and never targets of the element
// snapping.
#include "command_fixture.h"

#include <cmath>

#include "document/guide_lines.h"
#include "document/project_guide_lines.h"
#include "document/project_snapping.h"
#include "document/snapping.h"

namespace {

class ProjectSnapping : public CommandTest {
protected:
    void Rastr(double krok, double uhel) {
        fP.Rastr.Prichyt = true;
        fP.Rastr.Velikost = krok;
        fP.Rastr.OtoceniStupne = uhel;
        fP.Rastr.PlusX = 0;
        fP.Rastr.PlusY = 0;
    }
};

}  // namespace

TEST_F(ProjectSnapping, GridSnapsToTheNodesOfTheTurnedGrid) {
    Rastr(0.5, 30);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    struct tPripad {
        double nasobek;
        double gx, gy;  ///< the node in grid steps
    };
    for (const tPripad p : {tPripad{1, 3, -2}, tPripad{2, 4, -2}}) {
        SCOPED_TRACE(p.nasobek);
        // A point near the node (3, -2) of the grid, given in the grid's frame.
        const double u = 3 * 0.5 + 0.1, v = -2 * 0.5 - 0.05;
        double x = u * c - v * s, y = u * s + v * c;
        fP.PrichytavaniProjektu().PrichytKRastru(p.nasobek, x, y);
        const double ex = p.gx * 0.5 * c - p.gy * 0.5 * s, ey = p.gx * 0.5 * s + p.gy * 0.5 * c;
        EXPECT_NEAR(x, ex, 1e-5);
        EXPECT_NEAR(y, ey, 1e-5);
    }
}

TEST_F(ProjectSnapping, GridLeavesThePointWhenOffOrTooFine) {
    for (int i = 0; i < 2; ++i) {
        Rastr(i == 0 ? 0.0001 : 0.5, 0);
        if (i == 1) fP.Rastr.Prichyt = false;
        double x = 0.123456789, y = -7.3;
        fP.PrichytavaniProjektu().PrichytKRastru(1, x, y);
        EXPECT_EQ(x, 0.123456789);
        EXPECT_EQ(y, -7.3);
    }
}

TEST_F(ProjectSnapping, GuideLineIntersectionWinsOverANearerLine) {
    auto h = std::make_unique<tVodiciCaraVodorovnaPrimka>();
    auto v = std::make_unique<tVodiciCaraSvislaPrimka>();
    fP.VodiciCaryProjektu().Cary.Add(std::move(h));
    fP.VodiciCaryProjektu().Cary.Add(std::move(v));
    double x = 9, y = 9, d = 1;
    fP.PrichytavaniProjektu().PrichytKVodicimCaram(&fOkno, 0.3, 0.05, x, y, d);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_NEAR(d, 0.0925, 1e-12);

    // Farther than the best: the line is taken.
    x = 9, y = 9, d = 0.01;
    fP.PrichytavaniProjektu().PrichytKVodicimCaram(&fOkno, 0.3, 0.05, x, y, d);
    EXPECT_DOUBLE_EQ(x, 0.3);
    EXPECT_DOUBLE_EQ(y, 0);

    // Snapping off, or no window: nothing.
    fP.VodiciCaryProjektu().Cary.Prichytavat = false;
    x = 9, y = 9, d = 1;
    fP.PrichytavaniProjektu().PrichytKVodicimCaram(&fOkno, 0.3, 0.05, x, y, d);
    fP.VodiciCaryProjektu().Cary.Prichytavat = true;
    fP.PrichytavaniProjektu().PrichytKVodicimCaram(nullptr, 0.3, 0.05, x, y, d);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(d, 1);
}

TEST_F(ProjectSnapping, SelectedElementsAreGripsAndNeverTargets) {
    tTestBod* a = Bod(1, 0);
    tTestBod* b = Bod(1.2, 0);
    Vyber({a});
    double x = 0, y = 0, d = 1;
    tPrichytavaniCil cil = tPrichytavaniCil::pcCara;
    fP.PrichytavaniProjektu().PrichytKPrvkum(&fOkno, 1.05, 0, x, y, d, cil);
    EXPECT_EQ(x, b->X);  // a is nearer but selected
    EXPECT_EQ(cil, tPrichytavaniCil::pcBodVlozeni);

    // Only strictly nearer than the best.
    x = 0, d = 0.01;
    fP.PrichytavaniProjektu().PrichytKPrvkum(&fOkno, 1.05, 0, x, y, d, cil);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(cil, tPrichytavaniCil::pcNic);

    // Grips: the selection, with the settings for moving (no insertion points).
    x = 0, d = 1;
    fP.PrichytavaniProjektu().PrichytUchopeni(&fOkno, 1.05, 0, x, y, d, cil);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(cil, tPrichytavaniCil::pcNic);
    auto* l = new tTestLomenice(&fP);
    const tVrchol vr[2] = {{0, 0, 0}, {3, 0, 0}};
    l->VytvorCaru(2, vr, tTypCaryLomenice::Editovatelna);
    bool ok = false;
    fP.PridejPrvek(&fP.VsechnyPrvky, l, true, ok);
    Vyber({l});
    fP.PrichytavaniProjektu().PrichytUchopeni(&fOkno, 2.9, 0.1, x, y, d, cil);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(cil, tPrichytavaniCil::pcVrchol);
}
