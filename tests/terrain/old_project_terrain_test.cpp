// Terrain records of a hand-made first-generation project ("PR", 0x1A): a
// file without a terrain gets one terrain, which takes the points, edges
// and triangles, and they find one another after the import. Plan
// elements and terrain parts do not mix.
#include <QByteArray>
#include <gtest/gtest.h>

#include "core/stream.h"
#include "document/old_project_import.h"
#include "document/project.h"
#include "support/byte_builder.h"
#include "terrain_fixture.h"

namespace {

/// The header and a project record of 1080 bytes with the zoom factor 100
/// (an old unit is one metre).
QByteArray StaraHlavicka() {
    QByteArray r(8 + 1080, '\0');
    r.replace(0, 3, QByteArray("PR\x1A", 3));
    r[3] = char(1080 & 0xFF);
    r[4] = char(1080 >> 8);
    r[5] = char(250);  // version 2.50
    r[7] = 2;          // the length does not count the header
    r[716] = 1;
    r[721] = 100;
    return r;
}

void Bod(tByteBuilder& b, int16_t id, int16_t x, int16_t y, int16_t z, std::initializer_list<int16_t> hrany) {
    b.U16(904).U16(uint16_t(11 + 2 * hrany.size()));
    b.I16(id).I16(x).I16(y).I16(z).U8(0).I16(int16_t(hrany.size()));
    for (int16_t h : hrany) b.I16(h);
}

void Usecka(tByteBuilder& b, int16_t id, int16_t b1, int16_t b2) { b.U16(905).U16(6).I16(id).I16(b1).I16(b2); }

class OldProjectTerrain : public ::testing::Test {
protected:
    void SetUp() override { InstalujPrvkyTerenu(); }
};

TEST_F(OldProjectTerrain, TerrainRecordsGoIntoOneNewTerrain) {
    tByteBuilder b;
    b.Bytes(StaraHlavicka());
    Bod(b, 1, 0, 0, 2, {1, 3});
    Bod(b, 2, 10, 0, 4, {1, 2});
    Bod(b, 3, 0, -10, 6, {2, 3});
    Usecka(b, 1, 1, 2);
    Usecka(b, 2, 2, 3);
    Usecka(b, 3, 3, 1);
    b.U16(906).U16(8).I16(1).I16(1).I16(2).I16(3);
    b.U16(65535);

    tProjekt p;
    tMemoryStream s(b.Data());
    ImportStareVerze(p, s);

    EXPECT_EQ(p.VsechnyPrvky.Count(), 0);
    ASSERT_EQ(p.Teren.Count(), 1);
    auto* t = dynamic_cast<tTeren*>(p.Teren[0]);
    ASSERT_NE(t, nullptr);
    int body = 0, usecky = 0, trojuhelniky = 0;
    for (tObjektQv* e : t->Prvky) {
        if (auto* bod = dynamic_cast<tBodTerenu*>(e)) {
            ++body;
            EXPECT_EQ(bod->SeznamHran.size(), 2u) << bod->IdPrvku();
            if (bod->IdPrvku() == 3) {
                EXPECT_DOUBLE_EQ(bod->Y, 10);  // old Y grows downwards
                EXPECT_DOUBLE_EQ(bod->Z, 6);
            }
        } else if (auto* u = dynamic_cast<tUseckaTerenu*>(e)) {
            ++usecky;
            EXPECT_NE(u->Bod1, nullptr);
            EXPECT_NE(u->Bod2, nullptr);
        } else if (auto* tr = dynamic_cast<tTrojuhelnikTerenu*>(e)) {
            ++trojuhelniky;
            for (auto* v : tr->Bodyp) EXPECT_NE(v, nullptr);
        }
    }
    EXPECT_EQ(body, 3);
    EXPECT_EQ(usecky, 3);
    EXPECT_EQ(trojuhelniky, 1);
}

TEST_F(OldProjectTerrain, AnExistingTerrainTakesThePoints) {
    tProjekt p;
    auto* t = new tTeren(&p);
    t->SetIdPrvku(p.Teren.DejVolneIdPrvku());
    p.Teren.Add(t, true);
    tByteBuilder b;
    b.Bytes(StaraHlavicka());
    Bod(b, 7, 1, -1, 0, {});
    b.U16(65535);
    tMemoryStream s(b.Data());
    ImportStareVerze(p, s);
    ASSERT_EQ(p.Teren.Count(), 1);
    ASSERT_EQ(t->Prvky.Count(), 1);
    EXPECT_EQ(t->Prvky[0]->IdPrvku(), 7);
}

}  // namespace
