// Plant numbers of a project: one entry per plant with the plants of all
// elements counted and those of visible elements counted apart; fixed
// numbers kept only with the user's own numbering, the others handed out
// from the first number on; abbreviations cut each word to its letter count
// and resolve clashes by lengthening, then by replacing the last letter;
// names differing only by apostrophes do not clash; plants not in the
// databank keep their abbreviation. Many plants interleaved are each
// counted under their own number, and the walk that counts them visits
// every element once, in list order, for what the caller does on it; a
// large plan walked in two halves at once is numbered as when walked whole.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "document/project_services.h"
#include "plantdb/plant_data.h"
#include "plantdb/project_plant_services.h"
#include "support/test_elements.h"

namespace {

/// A plant element standing for a number of plants of one kind.
class tRostlinaSPoctem : public tTestBod {
public:
    tRostlinaSPoctem(tProjektZaklad* pr, int aRost, int aPocet) : tTestBod(pr), fRost(aRost), fPocet(aPocet) {}
    int DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) override {
        Rostlina = fData.get();
        Pocet = fPocet;
        return fRost;
    }
    int fRost, fPocet;
    std::unique_ptr<tRostlinaObj> fData = std::make_unique<tRostlinaObj>();
};

/// The plant table without a databank whose plants have the names a test gives.
class tTabulkaSNazvy final : public tTabulkaRostlinDatabanky {
public:
    explicit tTabulkaSNazvy(const std::map<int16_t, QString>& aNazvy) : tTabulkaRostlinDatabanky(nullptr), fNazvy(aNazvy) {}
    std::optional<QString> NazevProZkratku(int16_t r, const tCislovaniRostlin&, const tDrevinyMale*) override {
        auto it = fNazvy.find(r);
        if (it == fNazvy.end()) return std::nullopt;
        return it->second;
    }

private:
    const std::map<int16_t, QString>& fNazvy;
};

class ProjectPlantNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujRostlinneSluzbyProjektu(nullptr);
        InstalujTabulkuRostlinProjektu(&fTabulka);
        fP.Vrstvy.AddNew()->Vis = false;
    }
    void TearDown() override { InstalujRostlinneSluzbyProjektu(nullptr); }

    tRostlinaSPoctem* Pridej(int rost, int pocet, int vrstva = 0) {
        auto* e = new tRostlinaSPoctem(&fP, rost, pocet);
        e->Vrstva = int16_t(vrstva);
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, e, true, ok);
        return e;
    }
    const tCisloRostlinyObj* Cislo(int rost) const {
        const int32_t i = fP.CislaRostlinProjektu().Cisla.NajdiPoradi_Setrideno(int16_t(rost));
        return i < 0 ? nullptr : fP.CislaRostlinProjektu().Cisla.GetItem(i);
    }
    /// Abbreviations of the named plants after a recomputation.
    std::map<int, QString> Zkratky(const std::map<int16_t, QString>& nazvy) {
        fNazvy = nazvy;
        fP.VsechnyPrvky.FreeObjectsAndClear();
        for (const auto& [r, n] : nazvy) Pridej(r, 1);
        fP.CislaRostlinProjektu().PrepocitejCislaRostlin();
        std::map<int, QString> z;
        for (const auto& [r, n] : nazvy) z[r] = Cislo(r)->Zkratka;
        return z;
    }

    tTestElementTypes fTypy;
    tProjekt fP;
    std::map<int16_t, QString> fNazvy;
    tTabulkaSNazvy fTabulka{fNazvy};
};

}  // namespace

TEST_F(ProjectPlantNumbers, CountsPerPlantWithVisiblePlantsApart) {
    Pridej(7, 3);
    Pridej(7, 2, 1);  // hidden layer
    Pridej(4, 1);
    Pridej(-1, 5);    // no plant
    fP.CislaRostlinProjektu().Cislovani.CislovatOd = 10;
    fP.CislaRostlinProjektu().PrepocitejCislaRostlin();
    ASSERT_EQ(fP.CislaRostlinProjektu().Cisla.Count(), 2);
    ASSERT_NE(Cislo(7), nullptr);
    EXPECT_EQ(Cislo(7)->PocetCelkem, 5);
    EXPECT_EQ(Cislo(7)->PocetViditelnych, 3);
    std::vector<int32_t> cisla{Cislo(4)->Cislo, Cislo(7)->Cislo};
    std::sort(cisla.begin(), cisla.end());
    EXPECT_EQ(cisla, (std::vector<int32_t>{10, 11}));
}

TEST_F(ProjectPlantNumbers, ManyPlantsInterleavedAreEachCountedOnceAndEveryElementIsWalkedInOrder) {
    // plant numbers over the whole range (the small bank's from 20000 on),
    // interleaved, some on the hidden layer, some with a number fixed by hand
    const std::vector<int> rostliny = {0, 1, 2, 999, 20000, 20001, 32767, 5, 4, 3};
    std::map<int, std::pair<int, int>> ocekavane;  // plant -> (all, visible)
    std::vector<const tObjektQv*> poradi;
    for (int i = 0; i < 3000; ++i) {
        const int rost = i % 7 == 6 ? -1 : rostliny[size_t((i * 7 + i / 13) % int(rostliny.size()))];
        const int pocet = 1 + i % 4, vrstva = i % 5 == 0 ? 1 : 0;
        poradi.push_back(Pridej(rost, pocet, vrstva));
        if (rost < 0) continue;
        ocekavane[rost].first += pocet;
        if (vrstva == 0) ocekavane[rost].second += pocet;
    }
    fP.CislaRostlinProjektu().Cislovani.VlastniCislovani = true;
    fP.CislaRostlinProjektu().CislaVlastni.PridejPolozku(999, 77);
    fP.CislaRostlinProjektu().CislaVlastni.PridejPolozku(20001, 5);
    std::vector<const tObjektQv*> prosle;
    fP.CislaRostlinProjektu().PrepocitejCislaRostlin([&](tObjektQv* p) { prosle.push_back(p); });
    EXPECT_EQ(prosle, poradi);
    ASSERT_EQ(fP.CislaRostlinProjektu().Cisla.Count(), int(ocekavane.size()));
    std::set<int32_t> cisla;
    for (const auto& [rost, pocty] : ocekavane) {
        SCOPED_TRACE(rost);
        const tCisloRostlinyObj* c = Cislo(rost);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->PocetCelkem, pocty.first);
        EXPECT_EQ(c->PocetViditelnych, pocty.second);
        cisla.insert(c->Cislo);
    }
    EXPECT_EQ(cisla.size(), ocekavane.size());  // no two plants share a number
    EXPECT_EQ(Cislo(999)->Cislo, 77);
    EXPECT_EQ(Cislo(20001)->Cislo, 5);
}

// The opening walks a large plan in two halves at once: the numbers, the
// counts and the order of the entries are those of the walk of the whole
// list, for plants met in the first half only, in the second only and in
// both, with fixed numbers in either; each half's function sees its own
// elements, in list order.
TEST_F(ProjectPlantNumbers, AWalkInTwoHalvesNumbersAsTheWholeWalk) {
    const int n = int(tPrvky::kPrevodNaDvaOd) + 7, pul = n / 2;
    std::vector<const tObjektQv*> prvni, druha;
    for (int i = 0; i < n; ++i) {
        int rost = i % 9 == 8 ? -1 : 100 + i % 23;      // in both halves
        if (i < pul && i % 31 == 5) rost = 500 + i % 4;  // first half only
        if (i >= pul && i % 29 == 3) rost = 600 + i % 5;  // second half only
        (i < pul ? prvni : druha).push_back(Pridej(rost, 1 + i % 3, i % 6 == 0 ? 1 : 0));
    }
    tCislaRostlinProjektu& c = fP.CislaRostlinProjektu();
    c.Cislovani.VlastniCislovani = true;
    c.Cislovani.CislovatOd = 3;
    c.CislaVlastni.PridejPolozku(101, 40);
    c.CislaVlastni.PridejPolozku(502, 4);
    c.CislaVlastni.PridejPolozku(603, 7);
    const auto stav = [&] {
        std::vector<std::tuple<int, int, int, int, QString>> v;
        for (int i = 0; i < c.Cisla.Count(); ++i) {
            const tCisloRostlinyObj* e = c.Cisla.GetItem(i);
            v.emplace_back(e->Rost, e->Cislo, e->PocetCelkem, e->PocetViditelnych, e->Zkratka);
        }
        return v;
    };
    c.PrepocitejCislaRostlin();
    const auto cele = stav();
    ASSERT_EQ(cele.size(), size_t(23 + 4 + 5));

    std::vector<const tObjektQv*> videnePrvni, videneDruha;
    c.PrepocitejCislaRostlin([&](tObjektQv* p) { videnePrvni.push_back(p); },
                             [&](tObjektQv* p) { videneDruha.push_back(p); });
    EXPECT_EQ(stav(), cele);
    EXPECT_EQ(videnePrvni, prvni);
    EXPECT_EQ(videneDruha, druha);
    EXPECT_EQ(Cislo(101)->Cislo, 40);
    EXPECT_EQ(Cislo(502)->Cislo, 4);
    EXPECT_EQ(Cislo(603)->Cislo, 7);
}

TEST_F(ProjectPlantNumbers, PlantsLeftOutOfListsGetNoNumberAndAreNotCounted) {
    Pridej(7, 2);
    Pridej(7, 3)->fData->Par |= tRostlinaObj::kNezahrnovatDoSeznamu;
    Pridej(4, 1)->fData->Par |= tRostlinaObj::kNezahrnovatDoSeznamu;
    fP.CislaRostlinProjektu().PrepocitejCislaRostlin();
    ASSERT_EQ(fP.CislaRostlinProjektu().Cisla.Count(), 1);
    ASSERT_NE(Cislo(7), nullptr);
    EXPECT_EQ(Cislo(7)->PocetCelkem, 2);
    EXPECT_EQ(Cislo(4), nullptr);
}

TEST_F(ProjectPlantNumbers, FixedNumbersOnlyWithTheUsersOwnNumbering) {
    Pridej(7, 1);
    Pridej(4, 1);
    fP.CislaRostlinProjektu().CislaVlastni.PridejPolozku(7, 50);
    fP.CislaRostlinProjektu().Cislovani.CislovatOd = 1;
    fP.CislaRostlinProjektu().PrepocitejCislaRostlin();
    EXPECT_NE(Cislo(7)->Cislo, 50);
    fP.CislaRostlinProjektu().Cislovani.VlastniCislovani = true;
    fP.CislaRostlinProjektu().PrepocitejCislaRostlin();
    EXPECT_EQ(Cislo(7)->Cislo, 50);
    EXPECT_EQ(Cislo(4)->Cislo, 1);  // the fixed number does not move the next one
}

TEST_F(ProjectPlantNumbers, CultivarClashIsResolvedByALaterLetter) {
    tCislovaniRostlin& c = fP.CislaRostlinProjektu().Cislovani;
    c.ZkratkyDelka1 = c.ZkratkyDelka2 = c.ZkratkyDelkaDalsi = 2;
    c.ZkratkyPridatZnaku = 0;
    c.ZkratkyPotlacitApostrofy = false;
    c.ZkratkyPotlacitMezery = false;
    const auto z = Zkratky({{1, QStringLiteral("Acer palmatum 'Atropurpureum'")},
                            {2, QStringLiteral("Acer palmatum 'Atrolineare'")},
                            {3, QStringLiteral("Acer palmatum 'Atrolineare'")}});
    EXPECT_EQ(z.at(2), QStringLiteral("Ac pa 'At'"));
    EXPECT_EQ(z.at(3), QStringLiteral("Ac pa 'At'"));  // the same word as the line before
    EXPECT_EQ(z.at(1), QStringLiteral("Ac pa 'Ar'"));
}

TEST_F(ProjectPlantNumbers, ClashesAreFirstLengthened) {
    tCislovaniRostlin& c = fP.CislaRostlinProjektu().Cislovani;
    c.ZkratkyDelka1 = 2;
    c.ZkratkyDelka2 = 2;
    c.ZkratkyDelkaDalsi = 2;
    c.ZkratkyPridatZnaku = 2;
    c.ZkratkyPotlacitApostrofy = false;
    c.ZkratkyPotlacitMezery = true;
    const auto z = Zkratky({{1, QStringLiteral("Pinus nigra")}, {2, QStringLiteral("Pinus nivalis")},
                            {3, QStringLiteral("Picea abies")}});
    // "Pi" of Picea and Pinus clashes: all three become "Pic"/"Pin"; then
    // "ni" of the two pines clashes and becomes "nig"/"niv"
    EXPECT_EQ(z.at(3), QStringLiteral("PicAb"));
    EXPECT_EQ(z.at(1), QStringLiteral("PinNig"));
    EXPECT_EQ(z.at(2), QStringLiteral("PinNiv"));
}

TEST_F(ProjectPlantNumbers, NamesDifferingOnlyByApostrophesDoNotClash) {
    tCislovaniRostlin& c = fP.CislaRostlinProjektu().Cislovani;
    c.ZkratkyDelka1 = c.ZkratkyDelka2 = c.ZkratkyDelkaDalsi = 2;
    c.ZkratkyPridatZnaku = 0;
    c.ZkratkyPotlacitApostrofy = false;
    c.ZkratkyPotlacitMezery = false;
    const auto z = Zkratky({{1, QStringLiteral("Rosa Nevada")}, {2, QStringLiteral("Rosa 'Nevada'")}});
    EXPECT_EQ(z.at(1), QStringLiteral("Ro Ne"));
    EXPECT_EQ(z.at(2), QStringLiteral("Ro 'Ne'"));
}

TEST_F(ProjectPlantNumbers, UnshortenedAndUnknownPlants) {
    fP.CislaRostlinProjektu().Cislovani.ZkratkyNezkracovat = true;
    fNazvy = {{1, QStringLiteral("Acer campestre (babyka)")}};
    Pridej(1, 1);
    Pridej(2, 1);  // not in the databank
    fP.CislaRostlinProjektu().PrepocitejCislaRostlin();
    EXPECT_EQ(Cislo(1)->Zkratka, QStringLiteral("Acer campestre (babyka)"));
    EXPECT_EQ(Cislo(2)->Zkratka, QString());
}
