// Plant number label commands: one undo step for the selected elements with
// plant data, which undo and redo exchange; a selection without plants
// records nothing and leaves the project unmodified; each change applies
// only to the labels it names (placed out or at the symbol); a zero leader
// gets a horizontal one, a shortened leader keeps 0.1 m; the text angle
// wraps into [0, 2 pi).
#include "command_fixture.h"

#include <cmath>

#include "core/stream.h"
#include "document/project_undo.h"
#include "plantdb/plant_data.h"

namespace {

// WhoAmI returns this code and SetUp registers the factory under it; the two must agree so that a
// stored element can be created again as the same class.
constexpr uint16_t kKodTestRostlina = 60012;

/// A plant with its label (only the label fields are stored).
class tRostlinaSeStitkem : public tTestBod {
public:
    using tTestBod::tTestBod;
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodTestRostlina; }
    // Hands out a pointer to the element's own data, so a command changes the label in place. The
    // returned 0 is a valid plant number; a negative one would mean no plant.
    int DejRostlinu(tRostlinaObj*& r, int& pocet) override {
        r = &fR;
        pocet = 1;
        return 0;
    }
    // Get must read the same fields in the same order and types. Undo can bring back only what is
    // written here, so a label field that a new test changes has to be added to both methods.
    void Put(tStream& s) const override {
        tTestBod::Put(s);
        s.WriteInt32(fR.Par);
        fR.Kota->Put(s);
        s.WriteDouble(fR.KotaUhel);
        s.WriteBool(fR.KotaPresKmen);
    }
    void Get(tStream& s) override {
        tTestBod::Get(s);
        fR.Par = s.ReadInt32();
        fR.Kota.ProZapis().Get(s);
        fR.KotaUhel = s.ReadDouble();
        fR.KotaPresKmen = s.ReadBool();
    }
    tRostlinaObj fR;
};

class ProjectPlantLabels : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        RegisterElementFactory(kKodTestRostlina, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tRostlinaSeStitkem>(pr);
        });
    }
    void TearDown() override {
        // Takes the factory out again, so that the registration does not outlast the test that
        // made it.
        RegisterElementFactory(kKodTestRostlina, nullptr);
        CommandTest::TearDown();
    }
    tRostlinaSeStitkem* Rostlina(bool vynesena) {
        auto* r = new tRostlinaSeStitkem(&fP);
        // Sets the whole of Par, so a label starts either placed out or at the symbol with no
        // other flag.
        r->fR.Par = vynesena ? tRostlinaObj::kVynesenaKota : 0;
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, r, true, ok);
        fP.SetZmeneno(false);
        return r;
    }
};

}  // namespace

TEST_F(ProjectPlantLabels, OneUndoStepForThePlantsOnly) {
    tRostlinaSeStitkem* a = Rostlina(false);
    tTestBod* b = Bod(3);
    Vyber({a, b});
    fOkno.fPrekresleni = 0;
    fP.CislovaniVolbaVynesenaKota(&fOkno, true, true);
    EXPECT_TRUE(a->fR.Par & tRostlinaObj::kVynesenaKota);
    // Compared for equality and not by mask: both flags must be set and no other.
    EXPECT_EQ(a->fR.Kota->par, tKota::kBezVynasecoCary | tKota::kBezPodtrzeni);
    EXPECT_EQ(a->fR.Kota->Zarovnani, 2);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 1);
    // Two elements were selected, but the step stores only the plant; the plain point is left out.
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Get(0)->PredOperaci.Count(), 1);
    EXPECT_TRUE(fP.Zmeneno());
    EXPECT_EQ(fOkno.fOd, tCastiObrazu::coPrvkyVybrane);

    Undo();
    // Undo may replace the object, so the plant is fetched from the list again and a is not used
    // any more. After the redo it is found by its id, which does not depend on its place in the
    // list.
    auto* a2 = dynamic_cast<tRostlinaSeStitkem*>(fP.VsechnyPrvky[0]);
    EXPECT_FALSE(a2->fR.Par & tRostlinaObj::kVynesenaKota);
    const int32_t id = a2->IdPrvku();
    Redo();
    a2 = dynamic_cast<tRostlinaSeStitkem*>(fP.VsechnyPrvky.NajdiPrvek(id));
    EXPECT_TRUE(a2->fR.Par & tRostlinaObj::kVynesenaKota);
}

TEST_F(ProjectPlantLabels, ASelectionWithoutPlantsRecordsNothing) {
    Vyber({Bod(1), Bod(2)});
    fP.CislovaniVolbaVynesenaKota(&fOkno, true, false);
    fP.CislovaniUhelKoty(&fOkno, 5);
    EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
    EXPECT_FALSE(fP.Zmeneno());
}

TEST_F(ProjectPlantLabels, ChangesApplyOnlyToTheLabelsTheyName) {
    tRostlinaSeStitkem* venku = Rostlina(true);
    tRostlinaSeStitkem* uSymbolu = Rostlina(false);
    Vyber({venku, uSymbolu});
    // Alignment belongs to placed-out labels and the trunk option below to labels at the symbol,
    // so each call must leave one of the two plants untouched.
    fP.CislovaniVolbaZarovnani(&fOkno, 3);
    EXPECT_EQ(venku->fR.Kota->Zarovnani, 3);
    EXPECT_EQ(uSymbolu->fR.Kota->Zarovnani, 0);
    fP.CislovaniVolbaPresKmen(&fOkno, true);
    EXPECT_FALSE(venku->fR.KotaPresKmen);
    EXPECT_TRUE(uSymbolu->fR.KotaPresKmen);
    fP.CislovaniVolbaPodtrzeni(&fOkno, false);
    // The flag is negative: switching underlining off sets a bit. The next call adds the leader's
    // bit and must keep this one.
    EXPECT_EQ(venku->fR.Kota->par, tKota::kBezPodtrzeni);
    fP.CislovaniVolbaVynaseciCara(&fOkno, false);
    EXPECT_EQ(venku->fR.Kota->par, tKota::kBezPodtrzeni | tKota::kBezVynasecoCary);
    EXPECT_EQ(uSymbolu->fR.Kota->par, 0);
}

TEST_F(ProjectPlantLabels, LeaderLengthAndDirection) {
    tRostlinaSeStitkem* a = Rostlina(true);
    Vyber({a});
    // Both ends lie at (0.5, 0.5), so the leader has no direction of its own. Length 1 is then
    // laid along x, which puts the end at (1.5, 0.5).
    a->fR.Kota.ProZapis().x1 = a->fR.Kota.ProZapis().x2 = 0.5;
    a->fR.Kota.ProZapis().y1 = a->fR.Kota.ProZapis().y2 = 0.5;
    fP.CislovaniVolbaVynaseciCaraDelka(&fOkno, 1, false);
    EXPECT_DOUBLE_EQ(a->fR.Kota->x2, 1.5);
    EXPECT_DOUBLE_EQ(a->fR.Kota->y2, 0.5);

    a->fR.Kota.ProZapis().x2 = 0.9;  // a 0.4 m leader made shorter
    fP.CislovaniVolbaVynaseciCaraDelka(&fOkno, -0.5, true);
    // 0.4 - 0.5 would be -0.1, so the minimum of 0.1 applies and x2 ends at 0.6. The leader
    // neither vanishes nor turns round.
    EXPECT_NEAR(a->fR.Kota->x2 - a->fR.Kota->x1, 0.1, 1e-12);

    // Direction 90 degrees on an element turned by 90: the element's x axis.
    a->Uhel = M_PI / 2;
    a->fR.Kota.ProZapis().x1 = 0, a->fR.Kota.ProZapis().y1 = 1;
    a->fR.Kota.ProZapis().x2 = 0, a->fR.Kota.ProZapis().y2 = 3;
    fP.CislovaniUhelVynaseciCary(&fOkno, 90);
    // 90 degrees less the element's own 90 leaves 0 in its axes. Both ends turn about the
    // element's origin and keep their distances 1 and 3 from it, so (0, 1) and (0, 3) become (1,
    // 0) and (3, 0).
    EXPECT_NEAR(a->fR.Kota->x1, 1, 1e-12);
    EXPECT_NEAR(a->fR.Kota->y1, 0, 1e-12);
    EXPECT_NEAR(a->fR.Kota->x2, 3, 1e-12);
    EXPECT_NEAR(a->fR.Kota->y2, 0, 1e-12);
}

TEST_F(ProjectPlantLabels, TextAngleWrapsIntoTheCircle) {
    tRostlinaSeStitkem* a = Rostlina(false);
    a->fR.KotaUhel = 0;
    Vyber({a});
    fP.CislovaniUhelKoty(&fOkno, -5);
    // The command takes degrees while the label stores radians: 0 - 5 wraps to 355 degrees, about
    // 6.196.
    EXPECT_NEAR(a->fR.KotaUhel, 355 * M_PI / 180, 1e-12);
}
