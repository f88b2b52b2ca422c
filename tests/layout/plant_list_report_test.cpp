// The printed plant list of a legend: headings by the label kind and the
// report language, zero counts as "-", group captions and sums when the
// numbering is by groups, the grand total, count columns left out, and the
// rows' photo strips.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "document/project_plant_numbers.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "layout/plant_legend.h"
#include "layout/plant_list_report.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/plant_record.h"

namespace {

using namespace plant_test;

struct SeznamRostlin : ::testing::Test {
    tZahrada z;
    tLegenda l;
    void SetUp() override {
        for (int i = 0; i < 3; ++i) z.Pridej<tRostlina>(kListnac)->r->Par |= tRostlinaObj::kNovaVysadba;
        z.Pridej<tRostlina>(kJehlicnan)->r->Par &= ~tRostlinaObj::kNovaVysadba;
        Sestav(l, z.pr, nullptr);
    }
    void TearDown() override { PlantDbSettings().JazykSestavy = 0; }
    QStringList Texty() {
        const tSestava s = SestavaSeznamuRostlin(z.pr, l);
        QStringList t;
        for (int i = 0; i < s.PocetStranek(); ++i) t << s.TextyStranky(i);
        return t;
    }
};

TEST_F(SeznamRostlin, CountsGroupsAndTotals) {
    z.pr.CislaRostlinProjektu().Cislovani.PoSkupinach = true;
    const QStringList t = Texty();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Seznam rostlin použitých v projektu")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Číslo")));
    EXPECT_TRUE(t.contains(QStringLiteral("Tilia cordata")));
    EXPECT_TRUE(t.contains(QStringLiteral("-")));  // no existing lime, no new pine
    EXPECT_EQ(t.count(QString::fromUtf8("Součet:")), 2);
    EXPECT_TRUE(t.contains(PlantCategoryName(0)));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Celkový součet:")));
    EXPECT_TRUE(t.contains(QStringLiteral("4")));  // the grand total
    EXPECT_TRUE(t.contains(QStringLiteral("Strana 1 z 1")));
}

TEST_F(SeznamRostlin, SlovakHeadingsAndTheAbbreviationHeading) {
    PlantDbSettings().JazykSestavy = 1;
    z.pr.CislaRostlinProjektu().Cislovani.PouzivatZkratky = true;
    QStringList t = Texty();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Zoznam rastlín použitých v projekte")));
    EXPECT_TRUE(t.contains(QStringLiteral("Skratka")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Číslo")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Jestvujúce")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Celková suma:")));
    PlantDbSettings().JazykSestavy = 0;
    t = Texty();
    EXPECT_TRUE(t.contains(QStringLiteral("Zkratka")));
}

TEST_F(SeznamRostlin, CountColumnsFollowTheirFlags) {
    l.TisknoutStavajici = l.TisknoutCelkem = false;
    QStringList t = Texty();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Nové")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Stávající")));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Celkový součet:")));
    l.TisknoutNove = false;
    t = Texty();
    EXPECT_FALSE(t.contains(QString::fromUtf8("Celkový součet:")));
    EXPECT_FALSE(t.contains(QString::fromUtf8("Součet:")));
}

}  // namespace

// The photo strips of the rows: pictures of the legend's photo height with
// their shadows, in rows within the limits, from the allowed photos only.
namespace {

struct FotkySeznamu : SeznamRostlin {
    QTemporaryDir dir;
    std::vector<std::unique_ptr<tFotka>> fotky;
    void TearDown() override {
        ZdrojeFotek().Vlastni.Clear();
        SeznamRostlin::TearDown();
    }
    const tFotka* Fotka(int w, int h, tTypyFotek typ = tTypyFotek::tfHabitus) {
        QImage obr(w, h, QImage::Format_RGB32);
        obr.fill(QColor(60, 140, 60));
        auto f = std::make_unique<tFotka>();
        f->Soubor = dir.filePath(QStringLiteral("f%1.png").arg(fotky.size()));
        f->Typ = typ;
        EXPECT_TRUE(obr.save(f->Soubor));
        fotky.push_back(std::move(f));
        return fotky.back().get();
    }
    static std::vector<const tPrvekPasu*> Obrazky(const tPasSestavy& p) {
        std::vector<const tPrvekPasu*> v;
        for (const tPrvekPasu& e : p.Prvky)
            if (e.Druh == tPrvekPasu::tDruh::Obrazek) v.push_back(&e);
        return v;
    }
};

TEST_F(FotkySeznamu, FiveLandscapePhotosFillTheRowAndTheSixthIsLeftOut) {
    l.FotoVyskaMm = 20;
    l.FotoTypLimitu = 2;
    l.FotoMaxPocetRadku = 1;
    std::vector<const tFotka*> f;
    for (int i = 0; i < 6; ++i) f.push_back(Fotka(400, 300));
    const tPasSestavy pas = PasFotek(l, f);
    const auto o = Obrazky(pas);
    ASSERT_EQ(o.size(), 5u);
    for (const tPrvekPasu* e : o) {
        EXPECT_DOUBLE_EQ(e->Vyska, 19);
        EXPECT_NEAR(e->Sirka, 25.2, 0.15);
        EXPECT_EQ(e->Obrazek.height(), 236);  // 20 mm at 300 dpi
    }
    EXPECT_NEAR(o[1]->X - o[0]->X, o[0]->Sirka + 2.5, 1e-9);
    EXPECT_DOUBLE_EQ(pas.Vyska, 21.5);
    // each picture has its grey shadow 1 mm below and right of it
    const tPrvekPasu& stin = pas.Prvky[0];
    EXPECT_EQ(stin.Druh, tPrvekPasu::tDruh::Obdelnik);
    EXPECT_DOUBLE_EQ(stin.X, o[0]->X + 1);
    EXPECT_DOUBLE_EQ(stin.Y, o[0]->Y + 1);
}

TEST_F(FotkySeznamu, ANarrowPhotoStillFitsTheLastRowAfterAWideOneWasSkipped) {
    l.FotoVyskaMm = 30;
    l.FotoTypLimitu = 2;
    l.FotoMaxPocetRadku = 1;
    // panoramas 58 mm wide: two fit, the third does not; 18 mm are left, enough to go on
    const std::vector<const tFotka*> f = {Fotka(600, 300), Fotka(600, 300), Fotka(600, 300), Fotka(150, 300)};
    const tPasSestavy pas = PasFotek(l, f);
    const auto o = Obrazky(pas);
    ASSERT_EQ(o.size(), 3u);
    EXPECT_NEAR(o[2]->Sirka, 14.5, 0.05);
    EXPECT_NEAR(o[2]->X, 26 + 2 * 60.5, 0.05);
    // a second row takes the panorama instead
    l.FotoMaxPocetRadku = 2;
    const tPasSestavy pas2 = PasFotek(l, f);
    const auto o2 = Obrazky(pas2);
    ASSERT_EQ(o2.size(), 4u);
    EXPECT_DOUBLE_EQ(o2[2]->Y, 31.5);
    // and a photo limit counts placed photos
    l.FotoTypLimitu = 1;
    l.FotoMaxPocetFotek = 2;
    EXPECT_EQ(Obrazky(PasFotek(l, f)).size(), 2u);
}

TEST_F(FotkySeznamu, TheReportPrintsOnlyAllowedExistingPhotosOfPlantsNotLeftOut) {
    const int16_t rost = l.Radky[0]->Rost;
    const tDrevina* d = ZaznamRostliny(z.pr, rost);
    ASSERT_NE(d, nullptr);
    auto pridej = [&](const tFotka* f) {
        tFotka k = *f;
        k.RostlinaSkupina = PlantRecordGroup(*d);
        k.RostlinaCislo = d->Cislo & 0x7FFF;
        k.RostlinaZadal = d->Zadal & 0x7FFF;
        ZdrojeFotek().Vlastni.AddItem(k);
    };
    pridej(Fotka(400, 300));
    pridej(Fotka(400, 300));                          // blocked below
    pridej(Fotka(400, 300, tTypyFotek::tfKura));      // a kind not allowed
    tFotka chybi = *Fotka(400, 300);
    chybi.Soubor += QStringLiteral(".gone");          // no such file
    pridej(&chybi);
    l.FotoTyp[size_t(tTypyFotek::tfKura)] = false;
    l.FotoPotlacitFotky.Add(rost, fotky[1]->Soubor.toUpper());  // letter case ignored
    auto pocet = [&] {
        size_t n = 0;
        for (const tPasSestavy& p : SestavaSeznamuRostlin(z.pr, l).Telo) n += Obrazky(p).size();
        return n;
    };
    EXPECT_EQ(pocet(), 0u);  // photo printing is off
    l.TisknoutFotky = true;
    EXPECT_EQ(pocet(), 1u);
    ASSERT_EQ(DejFotkyRostliny(*d, rost, l, 0).size(), 1u);
    EXPECT_EQ(DejFotkyRostliny(*d, rost, l, 0)[0]->Soubor, fotky[0]->Soubor);
    l.FotoPotlacitTaxony.Add(rost);
    EXPECT_EQ(pocet(), 0u);
}

}  // namespace
