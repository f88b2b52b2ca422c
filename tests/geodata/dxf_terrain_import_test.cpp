// Terrain points from the POINT entities of an attached DXF drawing: placed
// as the drawing is, heights relative to the zero, the points without a
// height auxiliary or not as chosen, lines ignored, in one undo step.
#include <gtest/gtest.h>

#include "document/project_undo.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "geodata/dxf_terrain_import.h"
#include "document/project.h"
#include "terrain/register_terrain.h"
#include "terrain/terrain_model.h"

namespace {

// The project gets one empty terrain and the drawing holds three points and a line, so a test just
// sets its options, runs the import and reads the terrain back through Body().
class DxfTerrainImport : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyTerenu();
        auto t = std::make_unique<tTeren>(&fP);
        fTeren = t.get();
        fTeren->SetIdPrvku(fP.Teren.DejVolneIdPrvku());
        fP.Teren.Add(t.release(), true);
        for (const tDxfVector& v : {tDxfVector{100, 200, 300}, tDxfVector{0, 0, 0.00005}, tDxfVector{50, 50, 0.0002}}) {
            auto b = std::make_unique<tDxfPoint>(&fDxf.Entities, &fDxf);
            b->Center = v;
            fDxf.Entities.Add(std::move(b));
        }
        // At the divisor of 100 this line would show up as a height of 5, so a Max of 3 proves
        // that lines are skipped.
        auto l = std::make_unique<tDxfLine>(&fDxf.Entities, &fDxf);
        l->St = {0, 0, 500};
        l->En = {1, 1, 500};
        fDxf.Entities.Add(std::move(l));
        // A coordinate is divided first and the shift is taken off afterwards: (100, 200) becomes
        // (1, 2), and less (1, 2) it lands at (0, 0).
        fDxf.pZobrazeni.Delitel = 100;
        fDxf.pZobrazeni.PosunX = 1;
        fDxf.pZobrazeni.PosunY = 2;
    }
    // Returns non-owning pointers in the order of fTeren->Prvky; the tests index them in the order
    // the points were added to the drawing.
    std::vector<tBodTerenu*> Body() {
        std::vector<tBodTerenu*> v;
        for (tObjektQv* p : fTeren->Prvky)
            if (auto* b = dynamic_cast<tBodTerenu*>(p)) v.push_back(b);
        return v;
    }
    tProjekt fP;
    tTeren* fTeren = nullptr;
    tDxf fDxf;
};

}  // namespace

TEST_F(DxfTerrainImport, PointsArePlacedAsTheDrawingAndTheirHeightsAreRelativeToTheZero) {
    const tStatistikaBoduDxf s = StatistikaBoduDxf(fDxf, true);
    EXPECT_EQ(s.SVyskou, 1) << "0.000002 and 0.000000: no height after the divisor";
    EXPECT_EQ(s.BezVysky, 2);
    EXPECT_DOUBLE_EQ(s.Max, 3);
    // With the flag off, even the point whose height divides to 0.0000005 counts as having one.
    EXPECT_EQ(StatistikaBoduDxf(fDxf, false).SVyskou, 3);

    tVolbyImportuZShp volby;
    volby.VyskaNuly = 250;
    volby.NuloveJenPomocne = false;
    const tVysledekImportuZShp v = ImportujTerenZDxf(fP, nullptr, *fTeren, fDxf, volby);
    EXPECT_TRUE(v.Chyba.isEmpty());
    EXPECT_EQ(v.Normalnich, 3);
    EXPECT_EQ(v.Pomocnych, 0);
    const auto b = Body();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NEAR(b[0]->X, 0, 1e-9);
    EXPECT_NEAR(b[0]->Y, 0, 1e-9);
    // 300 / 100 = 3, less the zero of 250, gives -247.
    EXPECT_NEAR(b[0]->Z, -247, 1e-9);
    EXPECT_EQ(b[1]->Z, 0) << "without a height: 0, not 0 minus the zero";
    EXPECT_FALSE(b[1]->Pomocny);

    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1) << "one undo step";
}

TEST_F(DxfTerrainImport, AllAuxiliaryKeepTheirHeightsAndADrawingOfLinesGivesNothing) {
    // Undivided, 0.0002 is large enough to count as a height, so the zero is taken off it too.
    fDxf.pZobrazeni.Delitel = 1;
    tVolbyImportuZShp volby;
    volby.VyskaNuly = 200;
    volby.VsechnyJenPomocne = true;
    const tVysledekImportuZShp v = ImportujTerenZDxf(fP, nullptr, *fTeren, fDxf, volby);
    EXPECT_EQ(v.Pomocnych, 3);
    const auto b = Body();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NEAR(b[0]->Z, 100, 1e-9);
    EXPECT_NEAR(b[2]->Z, 0.0002 - 200, 1e-9);

    tDxf cary;
    auto l = std::make_unique<tDxfLine>(&cary.Entities, &cary);
    cary.Entities.Add(std::move(l));
    const tStatistikaBoduDxf s = StatistikaBoduDxf(cary, true);
    EXPECT_EQ(s.SVyskou + s.BezVysky, 0);
    // The terrain still holds three points from the first import, so this zero also shows that the
    // counts cover a single call.
    const tVysledekImportuZShp w = ImportujTerenZDxf(fP, nullptr, *fTeren, cary, volby);
    EXPECT_EQ(w.Normalnich + w.Pomocnych, 0);
}
