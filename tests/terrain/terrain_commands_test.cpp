// The terrain window's commands over many points: each is one undo step.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <utility>

#include "document/command_fixture.h"
#include "document/project_command_services.h"
#include "document/project_undo.h"
#include "document/undo_step.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "terrain/terrain_bulk_change.h"
#include "terrain/terrain_commands.h"
#include "terrain/terrain_fixture.h"

namespace {

class TerrainCommandsTest : public TerenFixture {
protected:
    void SetUp() override {
        TerenFixture::SetUp();
        FakeUser().Reset();
        fOkno = std::make_unique<tTestOkno>(&T->Prvky, tTypOkna::toTeren);
        a = Bod(0, 0, 1);
        b = Bod(10, 0, 2);
        c = Bod(0, 10, 3);
        Usecka(a, b);
        Usecka(b, c);
        Usecka(c, a);
        ASSERT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    }
    void Zpet() { P.UndoProjektu().Undo(P.StavOkna(fOkno.get())); }
    std::unique_ptr<tTestOkno> fOkno;
    tBodTerenu *a, *b, *c;
};

TEST_F(TerrainCommandsTest, WithoutAuxiliaryPointsOnlyWarns) {
    EXPECT_FALSE(PomocneBodyNaPlatne(P, fOkno.get(), *T));
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QStringLiteral("Výkres neobsahuje žádné pomocné body terénu.")});
    EXPECT_EQ(P.UndoProjektu().Zaznamy.Count(), 0);
}

TEST_F(TerrainCommandsTest, AuxiliaryPointsBecomeValidAndUndoBringsBackTheTriangle) {
    tBodTerenu* d = Bod(2, 2, 5, true);
    tBodTerenu* e = Bod(3, 3, 5, true);
    FakeUser().fAnswers = {0};  // No changes nothing
    EXPECT_FALSE(PomocneBodyNaPlatne(P, fOkno.get(), *T));
    EXPECT_TRUE(d->Pomocny);
    FakeUser().fAnswers = {1};
    ASSERT_TRUE(PomocneBodyNaPlatne(P, fOkno.get(), *T));
    EXPECT_EQ(FakeUser().fQuestions.back(),
              QStringLiteral("Počet pomocných bodů terénu: 2. Chcete je všechny převést na platné body?"));
    EXPECT_EQ(P.UndoProjektu().Zaznamy.Count(), 1);
    EXPECT_FALSE(Prvky<tBodTerenu>(*T)[3]->Pomocny);
    EXPECT_FALSE(Prvky<tBodTerenu>(*T)[4]->Pomocny);
    EXPECT_TRUE(Prvky<tTrojuhelnikTerenu>(*T).empty());
    Zpet();
    EXPECT_TRUE(Prvky<tBodTerenu>(*T)[3]->Pomocny);
    EXPECT_TRUE(Prvky<tBodTerenu>(*T)[4]->Pomocny);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    (void)e;
}

TEST_F(TerrainCommandsTest, BulkHeightChangeIsOneUndoStep) {
    T->SeradTrojuhelniky();
    ASSERT_TRUE(HromadnaZmenaVysky(P, fOkno.get(), *T, true, 1));
    EXPECT_EQ(P.UndoProjektu().Zaznamy.Count(), 1);
    const auto body = Prvky<tBodTerenu>(*T);
    EXPECT_DOUBLE_EQ(body[0]->Z, 2);
    EXPECT_DOUBLE_EQ(body[2]->Z, 4);
    EXPECT_GE(T->MaxZ, 4);
    // the height under a point follows at once
    bool chyba = false;
    EXPECT_NEAR(T->ZjistiVysku(0.1, 0.1, nullptr, false, chyba), 2.03, 1e-9);
    T->ZajistiSerazeni();
    EXPECT_NEAR(T->ZjistiVysku(0.1, 0.1, nullptr, true, chyba), 2.03, 1e-9);
    Zpet();
    EXPECT_DOUBLE_EQ(Prvky<tBodTerenu>(*T)[0]->Z, 1);
    EXPECT_DOUBLE_EQ(Prvky<tBodTerenu>(*T)[2]->Z, 3);
    // a change of 0 changes nothing and records nothing
    EXPECT_FALSE(HromadnaZmenaVysky(P, fOkno.get(), *T, true, 0));
}

TEST_F(TerrainCommandsTest, BulkHeightChangeOfTheSelectionSkipsOtherElements) {
    P.Vyber.Add(b, false);
    P.Vyber.Add(Prvky<tUseckaTerenu>(*T)[0], false);
    ASSERT_TRUE(HromadnaZmenaVysky(P, fOkno.get(), *T, false, -0.5));
    EXPECT_DOUBLE_EQ(a->Z, 1);
    EXPECT_DOUBLE_EQ(b->Z, 1.5);
    EXPECT_DOUBLE_EQ(c->Z, 3);
}

TEST_F(TerrainCommandsTest, RotationAndMoveOfTheWholeTerrainUndo) {
    ASSERT_TRUE(OtocCelyTeren(P, fOkno.get(), *T, 0, 0, 90));
    EXPECT_NEAR(b->X, 0, 1e-9);
    EXPECT_NEAR(b->Y, 10, 1e-9);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    Zpet();
    b = Prvky<tBodTerenu>(*T)[1];
    EXPECT_NEAR(b->X, 10, 1e-9);
    EXPECT_NEAR(b->Y, 0, 1e-9);
    EXPECT_EQ(Prvky<tTrojuhelnikTerenu>(*T).size(), 1u);
    EXPECT_EQ(Prvky<tUseckaTerenu>(*T).size(), 3u);
    P.UndoProjektu().Redo(P.StavOkna(fOkno.get()));
    EXPECT_NEAR(Prvky<tBodTerenu>(*T)[1]->Y, 10, 1e-9);
    Zpet();
    ASSERT_TRUE(PosunCelyTeren(P, fOkno.get(), *T, 2, -3));
    EXPECT_DOUBLE_EQ(Prvky<tBodTerenu>(*T)[1]->X, 12);
    EXPECT_DOUBLE_EQ(Prvky<tBodTerenu>(*T)[1]->Y, -3);
    EXPECT_FALSE(PosunCelyTeren(P, fOkno.get(), *T, 0, 0));
    EXPECT_FALSE(OtocCelyTeren(P, fOkno.get(), *T, 0, 0, 0));
    Zpet();
    EXPECT_DOUBLE_EQ(Prvky<tBodTerenu>(*T)[1]->X, 10);
}

}  // namespace

TEST_F(TerrainCommandsTest, ASurveyImportedAsAuxiliaryPointsBecomesValidWithinASecond) {
    // 8,000 auxiliary points around the triangle, one of them inside it:
    // each point told alone walked every triangle and edge of the terrain,
    // 12 s under the address checker for these.
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(20, 320);
    for (int i = 0; i < 8000; ++i) Bod(u(g), u(g), i % 7, true);
    Bod(2, 2, 5, true);
    FakeUser().fAnswers = {1};
    const tCasProcesoru cas;
    ASSERT_TRUE(PomocneBodyNaPlatne(P, fOkno.get(), *T));
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(P.UndoProjektu().Zaznamy.Count(), 1);
    const auto body = Prvky<tBodTerenu>(*T);
    EXPECT_TRUE(std::none_of(body.begin(), body.end(), [](const tBodTerenu* b) { return b->Pomocny; }));
    EXPECT_TRUE(Prvky<tTrojuhelnikTerenu>(*T).empty());
}

namespace {

/// A network of the given number of points at random places of a 300 m square.
void Sit(TerenFixture& f, tTeren& t, int aBodu) {
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(20, 320);
    for (int i = 0; i < aBodu; ++i) f.Bod(t, u(g), u(g), i % 7);
    tPrubehPropojeni pr;
    ASSERT_EQ(PropojVsechnyBody(t, {}, pr), tVysledekPropojeni::vpHotovo);
}

/// Another terrain of the project, begun as the fixture's is: one triangle.
tTeren& DalsiTeren(TerenFixture& f, tProjekt& P) {
    tTeren& t = *new tTeren(&P);
    t.SetIdPrvku(P.Teren.DejVolneIdPrvku());
    P.Teren.Add(&t, true);
    tBodTerenu* p = f.Bod(t, 0, 0, 1);
    tBodTerenu* q = f.Bod(t, 10, 0, 2);
    tBodTerenu* r = f.Bod(t, 0, 10, 3);
    f.Usecka(t, p, q);
    f.Usecka(t, q, r);
    f.Usecka(t, r, p);
    return t;
}

/// The triangles that closing every edge of the terrain makes.
size_t ZavriKazdouUsecku(tTeren& t) {
    const size_t pred = TerenFixture::Prvky<tTrojuhelnikTerenu>(t).size();
    for (tUseckaTerenu* u : TerenFixture::Prvky<tUseckaTerenu>(t)) u->DoplnTrojuhelniky();
    return TerenFixture::Prvky<tTrojuhelnikTerenu>(t).size() - pred;
}

}  // namespace

TEST_F(TerrainCommandsTest, DeletedPointsLeaveNoFaceThatClosingEveryEdgeWouldClose) {
    // Deleting a point closes only the faces around its place: each of
    // them, and nothing else, is what closing every edge would close, in
    // the same order. Points without edges inside triangles keep faces open
    // until they go.
    Sit(*this, *T, 800);
    std::mt19937 g(11);
    std::uniform_real_distribution<double> u(25, 315);
    for (int i = 0; i < 30; ++i) Bod(u(g), u(g), 3)->Changed(tTypZmeny::chVlozil, 0, 0);
    ASSERT_EQ(ZavriKazdouUsecku(*T), 0u);
    auto body = Prvky<tBodTerenu>(*T);
    std::shuffle(body.begin(), body.end(), g);
    const std::vector<tBodTerenu*> jednotlive(body.begin(), body.begin() + 60);
    tVyber skupina(&P, nullptr, nullptr);
    for (auto it = body.begin() + 60; it != body.begin() + 260; ++it) skupina.Add(*it, false);
    for (tBodTerenu* b : jednotlive) {
        tVyber v(&P, nullptr, nullptr);
        v.Add(b, false);
        P.ZrusPrvky(fOkno.get(), &v);
        ASSERT_EQ(ZavriKazdouUsecku(*T), 0u);
    }
    P.ZrusPrvky(fOkno.get(), &skupina);
    EXPECT_EQ(ZavriKazdouUsecku(*T), 0u);
    EXPECT_EQ(PorusenaPravidla(*T), 0);
}

TEST_F(TerrainCommandsTest, DeletingABandOfATerrainsPointsTakesLittleTime) {
    // 300 of 3,000 points: each deleted point closed every edge of the
    // terrain again, 17.6 s under the address checker.
    Sit(*this, *T, 3000);
    tVyber v(&P, nullptr, nullptr);
    for (tBodTerenu* b : Prvky<tBodTerenu>(*T))
        if (b->X < 50) v.Add(b, false);
    ASSERT_GT(v.Count(), 250);
    const tCasProcesoru cas;
    P.ZrusPrvky(fOkno.get(), &v);
    EXPECT_LT(cas.Ms(), kCasNepratelskehoPripaduMs);
    EXPECT_EQ(ZavriKazdouUsecku(*T), 0u);
}

TEST_F(TerrainCommandsTest, DeletingSelectedPointsOfALargeTerrainTakesLittleTime) {
    // 6,000 of 24,000 selected points, at the right of the terrain and at
    // its left: each edge and triangle that went was searched for in the
    // terrain's list and in the selection, and the rest of both shifted; and
    // the faces of every edge on the ray to the right of each point that
    // went were closed, which from the left runs over the whole terrain.
    struct tPripad {
        const char* nazev;
        double odX, doX;
    };
    for (const tPripad& c : {tPripad{"at the right", 245, 1e9}, tPripad{"at the left", -1e9, 95}}) {
        SCOPED_TRACE(c.nazev);
        tTeren& t = DalsiTeren(*this, P);  // a terrain of its own for each
        tTestOkno okno(&t.Prvky, tTypOkna::toTeren);
        Sit(*this, t, 24000);
        const size_t bodu = Prvky<tBodTerenu>(t).size();
        for (tBodTerenu* b : Prvky<tBodTerenu>(t))
            if (b->X > c.odX && b->X < c.doX) P.Vyber.Add(b, false);
        const size_t mazanych = size_t(P.Vyber.Count());
        ASSERT_GT(mazanych, 5500u);
        const tCasProcesoru cas;
        P.ZrusPrvky(&okno, &P.Vyber);
        EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs);
        EXPECT_EQ(Prvky<tBodTerenu>(t).size(), bodu - mazanych);
        EXPECT_EQ(P.Vyber.Count(), 0);
        EXPECT_EQ(ZavriKazdouUsecku(t), 0u);
    }
}

namespace {

/// An import of a survey of aBodu points beside the network as one undo
/// step: the points told together, then the terrain joined.
void ImportujPrehled(TerenFixture& f, tProjekt& P, iOknoProjektu* aOkno, tTeren& t, int aBodu) {
    tUndoKrok krok(P, aOkno);
    std::unordered_set<const tObjektQv*> pred(t.Prvky.begin(), t.Prvky.end());
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 300);
    std::vector<tBodTerenu*> nove;
    for (int i = 0; i < aBodu; ++i) nove.push_back(f.Bod(t, 400 + u(g), 20 + u(g), i % 5));
    t.PoVlozeniBodu(nove);
    tPrubehPropojeni pr;
    ASSERT_EQ(PropojVsechnyBody(t, {}, pr), tVysledekPropojeni::vpHotovo);
    std::vector<tObjektQv*> pridane;
    for (tObjektQv* p : t.Prvky)
        if (!pred.count(p)) pridane.push_back(p);
    krok.Potvrd(pridane);
}

/// The terrain as stored and as kept in memory, with its neighbours
/// counted, its triangles sorted and its height limits.
std::string CelyStav(tTeren& t) {
    t.SpocitejSousedy();
    t.SeradTrojuhelniky();
    t.ZjistiMeze();
    std::string r = TerenFixture::StavSite(t);
    for (const tTrojuhelnikTerenu* tr : t.TrojuhelnikySerazene.Polozky) r += " s" + std::to_string(tr->IdPrvku());
    return r + " " + std::to_string(t.MinZ) + " " + std::to_string(t.MaxZ);
}

}  // namespace

TEST_F(TerrainCommandsTest, UndoAndRedoOfALargeImportTakeLittleTimeAndRedoGivesTheTerrainBack) {
    // 3,000 surveyed points beside a network of 1,000: each point told
    // alone walked the whole terrain, and redo took 25 s (release), undo
    // closed the faces of every edge again for each point that went.
    Sit(*this, *T, 1000);
    ImportujPrehled(*this, P, fOkno.get(), *T, 3000);
    ASSERT_GT(Prvky<tTrojuhelnikTerenu>(*T).size(), 6000u);
    const std::string poImportu = CelyStav(*T);
    const tCasProcesoru cas;
    Zpet();
    EXPECT_EQ(Prvky<tBodTerenu>(*T).size(), 1003u);
    P.UndoProjektu().Redo(P.StavOkna(fOkno.get()));
    EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs);
    EXPECT_EQ(CelyStav(*T), poImportu);
    EXPECT_EQ(PorusenaPravidla(*T), 0);
}

TEST_F(TerrainCommandsTest, RedoOfDeletingHalfOfALargeTerrainTakesLittleTime) {
    // Half of 40,000 points, deleted, brought back and deleted again: each
    // point that went again asked every edge of its row to its right, and
    // the faces of every edge within the longest edge's reach.
    Sit(*this, *T, 40000);
    const size_t bodu = Prvky<tBodTerenu>(*T).size();
    for (tBodTerenu* b : Prvky<tBodTerenu>(*T))
        if (b->X < 170) P.Vyber.Add(b, false);
    const size_t mazanych = size_t(P.Vyber.Count());
    ASSERT_GT(mazanych, 19000u);
    P.ZrusPrvky(fOkno.get(), &P.Vyber);
    const std::string poSmazani = CelyStav(*T);
    Zpet();
    EXPECT_EQ(Prvky<tBodTerenu>(*T).size(), bodu);
    const tCasProcesoru cas;
    P.UndoProjektu().Redo(P.StavOkna(fOkno.get()));
    // The redo takes about a second of an optimised build on a loaded
    // machine (the old form took ten), more than the usual large case:
    // three seconds there, the checker's limit under it.
    EXPECT_LT(cas.Ms(), std::max(kCasVelkehoPripaduMs, 3000));
    EXPECT_EQ(CelyStav(*T), poSmazani);
    EXPECT_EQ(ZavriKazdouUsecku(*T), 0u);
}

namespace {

/// Adds the elements of the ids to aVyber in list order; their places.
std::vector<int32_t> VyberIds(tTeren& t, const std::set<int32_t>& aIds, tVyber& aVyber) {
    std::vector<int32_t> mista;
    for (int i = 0; i < t.Prvky.Count(); ++i)
        if (aIds.count(t.Prvky[i]->IdPrvku())) {
            aVyber.Add(t.Prvky[i], false);
            mista.push_back(i);
        }
    return mista;
}

/// An exchange of a record as undo and redo make it, each element told
/// alone: the elements of the ids leave (each still in the list told it
/// goes), then the copies come back at their places and are told they came.
/// Returns the copies of what left, with its places.
std::pair<std::unique_ptr<tMemoryStream>, std::vector<int32_t>> VymenJednotlive(tProjekt& P, tTeren& t,
                                                                                const std::set<int32_t>& aOdebrat,
                                                                                tMemoryStream* aKopie,
                                                                                const std::vector<int32_t>& aPoradi) {
    tVyber odebrane(&P, nullptr, nullptr);
    const std::vector<int32_t> poradi = VyberIds(t, aOdebrat, odebrane);
    auto m = std::make_unique<tMemoryStream>();
    odebrane.Put(*m, true);
    std::vector<std::pair<tObjektQv*, int32_t>> kOdebrani;
    for (tObjektQv* p : odebrane) kOdebrani.emplace_back(p, p->IdPrvku());
    odebrane.Clear();
    for (const auto& [p, id] : kOdebrani)
        if (t.Prvky.NajdiPrvek(id) == p) p->Changed(tTypZmeny::chMazani, 0, 0);
    for (const auto& [p, id] : kOdebrani)
        if (t.Prvky.NajdiPrvek(id) == p) odebrane.Add(p, false);
    t.Prvky.RemoveItemsInList(&odebrane);
    odebrane.FreeObjectsAndClear();
    if (aKopie) {
        const int c = t.Prvky.Count();
        aKopie->SetPosition(0);
        t.Prvky.Get(*aKopie);
        std::vector<tObjektQv*> vlozene(t.Prvky.begin() + c, t.Prvky.end());
        t.Prvky.VlozNaPozice(c, aPoradi);
        for (tObjektQv* p : vlozene) p->Changed(tTypZmeny::chVlozil, 0, 0);
        for (tObjektQv* p : vlozene) p->Changed(tTypZmeny::chPresunBodu, 0, 0);
    }
    return {std::move(m), poradi};
}

}  // namespace

TEST_F(TerrainCommandsTest, UndoRedoAndDeletionOfManyPointsLeaveTheNetworkThatTellingEachAloneLeaves) {
    // Two equal terrains; in the second the same undo, redo and deletion are
    // made by telling each element alone, as without the look-ups a change
    // of many elements keeps. A survey over the network (its points in
    // triangles, some auxiliary, some on a line) is imported and joined.
    tTeren& druhy = DalsiTeren(*this, P);
    std::set<int32_t> importovane;
    for (tTeren* t : {T, &druhy}) {
        Sit(*this, *t, 400);
        std::set<int32_t> pred;
        for (const tObjektQv* p : t->Prvky) pred.insert(p->IdPrvku());
        tUndoKrok krok(P, fOkno.get(), t == T);
        std::mt19937 g(3);
        std::uniform_real_distribution<double> u(30, 310);
        std::vector<tBodTerenu*> nove;
        for (int i = 0; i < 600; ++i) nove.push_back(Bod(*t, u(g), i % 9 == 0 ? 150.0 : u(g), i % 4, i % 7 == 0));
        t->PoVlozeniBodu(nove);
        tPrubehPropojeni pr;
        ASSERT_EQ(PropojVsechnyBody(*t, {}, pr), tVysledekPropojeni::vpHotovo);
        std::vector<tObjektQv*> pridane;
        importovane.clear();
        for (tObjektQv* p : t->Prvky)
            if (!pred.count(p->IdPrvku())) {
                pridane.push_back(p);
                importovane.insert(p->IdPrvku());
            }
        krok.Potvrd(pridane);
    }
    ASSERT_EQ(CelyStav(*T), CelyStav(druhy));

    Zpet();
    auto [kopie, poradi] = VymenJednotlive(P, druhy, importovane, nullptr, {});
    ASSERT_EQ(CelyStav(*T), CelyStav(druhy));
    P.UndoProjektu().Redo(P.StavOkna(fOkno.get()));
    VymenJednotlive(P, druhy, {}, kopie.get(), poradi);
    ASSERT_EQ(CelyStav(*T), CelyStav(druhy));
    EXPECT_EQ(PorusenaPravidla(*T), 0);

    // a deletion of points and edges mixed, told from the last to the first, and its undo
    std::set<int32_t> mazane;
    std::mt19937 g(9);
    for (tObjektQv* p : T->Prvky)
        if (!JakoTrojuhelnikTerenu(p) && g() % 5 == 0) mazane.insert(p->IdPrvku());
    tVyber v(&P, nullptr, nullptr);
    VyberIds(*T, mazane, v);
    P.ZrusPrvky(fOkno.get(), &v);
    tVyber w(&P, nullptr, nullptr);
    std::vector<int32_t> mista = VyberIds(druhy, mazane, w);
    // the record keeps the edges the points take with them, after the selection
    tVyber zaznam(&P, nullptr, nullptr);
    for (tObjektQv* p : w) zaznam.Add(p, false);
    for (tObjektQv* p : TerenyPrikazu().PrvkyMazaneS(w)) {
        zaznam.Add(p, false);
        mista.push_back(int32_t(std::find(druhy.Prvky.begin(), druhy.Prvky.end(), p) - druhy.Prvky.begin()));
    }
    tMemoryStream smazane;
    zaznam.Put(smazane, true);
    zaznam.Clear();
    for (int i = w.Count() - 1; i >= 0; --i) w[i]->Changed(tTypZmeny::chMazani, 0, 0);
    druhy.Prvky.RemoveItemsInList(&w);
    w.FreeObjectsAndClear();
    ASSERT_EQ(CelyStav(*T), CelyStav(druhy));
    Zpet();
    VymenJednotlive(P, druhy, {}, &smazane, mista);
    EXPECT_EQ(CelyStav(*T), CelyStav(druhy));
    // and every triangle it closes again has its three edges
    EXPECT_EQ(PorusenaPravidla(*T), 0);
}

namespace {

/// The network apart from the triangles' ids and the places in the list,
/// which the triangles that close again take: each point's and edge's
/// stored record by id, with its edge list and neighbour bits, and the
/// triangles as their counter-clockwise vertex cycles from the smallest id.
std::string SitBezIdTrojuhelniku(tTeren& t) {
    t.SpocitejSousedy();
    std::map<int32_t, std::string> prvky;
    std::set<std::array<int32_t, 3>> troj;
    for (tObjektQv* p : t.Prvky) {
        if (const tTrojuhelnikTerenu* tr = JakoTrojuhelnikTerenu(p)) {
            auto b = tr->Body;
            std::rotate(b.begin(), std::min_element(b.begin(), b.end()), b.end());
            troj.insert(b);
            continue;
        }
        tMemoryStream s;
        p->Put(s);
        std::string& r = prvky[p->IdPrvku()];
        r = std::string(s.Data().constData(), size_t(s.Data().size()));
        if (const tBodTerenu* b = JakoBodTerenu(p))
            for (int32_t e : b->SeznamHran) r += " e" + std::to_string(e);
        if (const tUseckaTerenu* u = JakoUseckuTerenu(p)) r += " s" + std::to_string(u->Sousedi);
    }
    std::string r;
    for (const auto& [id, z] : prvky) r += std::to_string(id) + ":" + z + '\n';
    for (const auto& b : troj)
        r += std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) + '\n';
    return r;
}

class RandomDeletionTest : public TerrainCommandsTest,
                           public ::testing::WithParamInterface<std::pair<int, unsigned>> {};

}  // namespace

TEST_P(RandomDeletionTest, UndoOfADeletionOfPointsAndEdgesGivesTheNetworkBack) {
    // A random mix of a network's points and edges is deleted: a point's
    // edges go with it, selected or not, and come back with the undo.
    const auto [bodu, seminko] = GetParam();
    Sit(*this, *T, bodu);
    const std::string pred = SitBezIdTrojuhelniku(*T);
    std::mt19937 g(seminko);
    std::set<int32_t> mazane;
    for (tObjektQv* p : T->Prvky)
        if (!JakoTrojuhelnikTerenu(p) && g() % 6 == 0) mazane.insert(p->IdPrvku());
    tVyber v(&P, nullptr, nullptr);
    VyberIds(*T, mazane, v);
    P.ZrusPrvky(fOkno.get(), &v);
    EXPECT_EQ(PorusenaPravidla(*T), 0);
    Zpet();
    EXPECT_EQ(PorusenaPravidla(*T), 0);
    const std::string po = SitBezIdTrojuhelniku(*T);
    const auto [a, b] = std::mismatch(pred.begin(), pred.end(), po.begin(), po.end());
    EXPECT_TRUE(a == pred.end() && b == po.end()) << "differs at line " << std::count(pred.begin(), a, '\n') << " of "
                                                  << std::count(pred.begin(), pred.end(), '\n') << " ("
                                                  << std::count(po.begin(), po.end(), '\n') << " after the undo)";
}

INSTANTIATE_TEST_SUITE_P(Networks, RandomDeletionTest,
                         ::testing::Values(std::pair{200, 1u}, std::pair{700, 2u}, std::pair{2000, 3u}));

TEST_F(TerrainCommandsTest, ANearlyFlatTriangleMeetsAPlaceFarAlongItsLineAsTheWalkDoes) {
    // Three points a rounding off one line, and a place 200 m along it that
    // the point-in-triangle test counts as in their triangle, among 800
    // other points (a grid of 15 m cells over them).
    std::mt19937 g(4);
    std::uniform_real_distribution<double> u(20, 320);
    for (int i = 0; i < 800; ++i) Bod(u(g), u(g), 1);
    tBodTerenu* p = Bod(294.6229912615603, 231.15694194924018, 1);
    tBodTerenu* q = Bod(290.38641904603395, 230.08002293278395, 1);
    tBodTerenu* r = Bod(293.41242929339944, 230.84922213761197, 1);
    const double x = 104.842956373069, y = 182.91564730869743;
    ASSERT_TRUE(PointInTriangle(x, y, p->X, p->Y, q->X, q->Y, r->X, r->Y));
    tBodTerenu* z = Bod(x, y, 1);
    // whether the triangle is empty
    EXPECT_FALSE(T->TrojuhelnikJePrazdny(p, q, r));
    {
        const tPrvky::tHromadnaZmena mnoho(&T->Prvky);
        EXPECT_FALSE(T->TrojuhelnikJePrazdny(p, q, r));
    }
    // the triangles at the place: with an auxiliary point there the triangle closes
    z->Pomocny = true;
    Usecka(p, q);
    Usecka(q, r);
    Usecka(r, p);
    const auto sTrojuhelnikem = [&] {
        const auto t = Prvky<tTrojuhelnikTerenu>(*T);
        return std::find_if(t.begin(), t.end(), [&](const tTrojuhelnikTerenu* tr) {
                   return tr->JsemToJa3(p->IdPrvku(), q->IdPrvku(), r->IdPrvku());
               }) != t.end();
    };
    ASSERT_TRUE(sTrojuhelnikem());
    {
        const tPrvky::tHromadnaZmena mnoho(&T->Prvky);
        const auto v = T->HromadnaZmena()->TrojuhelnikyUMista(T->Prvky, x, y);
        EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](const tTrojuhelnikTerenu* tr) {
            return tr->JsemToJa3(p->IdPrvku(), q->IdPrvku(), r->IdPrvku());
        }));
    }
    // and a new valid point there takes it away, as when told alone
    z->Pomocny = false;
    T->PoVlozeniBodu({z});
    EXPECT_FALSE(sTrojuhelnikem());
}
