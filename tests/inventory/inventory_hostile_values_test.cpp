// The tree inventory of plants whose assessment a file brings with codes
// past their lists, GPS degrees that are not numbers or lie off the globe and
// interventions of an urgency the list lacks: the project opens and draws
// (tests/elements/plants/hostile_plant_cases.h), and its inventory table
// shows such a value as not assessed or not entered, never as a number
// that is none. An assessment at the ends of its lists is shown and saved
// again byte for byte.
#include <gtest/gtest.h>

#include "elements/plants/hostile_plant_cases.h"
#include "inventory/inventory_table.h"
#include "plantdb/plant_data_checks.h"
#include "plantsurvey/inventory_code_lists.h"

using namespace plant_test;

namespace {

enum tSloupec {
    kFyziologickeStari = 10,
    kSadHodnota = 11,
    kDidHodnota = 12,
    kFunkcniVyznam = 13,
    kEstetickyVyznam = 14,
    kZdravotniStav = 17,
    kZasahy = 20,
    kGpsSirka = 22,
    kGpsDelka = 23,
    kJtskY = 24,
    kJtskX = 25,
};

struct tOcekavanaTabulka {
    const char* Pripad;
    /// The cells of the row, by column.
    std::vector<std::pair<int, QString>> Bunky;
};

const tNepratelskyPripad& Pripad(const char* aNazev) {
    for (const tNepratelskyPripad& c : PripadyRostlin())
        if (qstrcmp(c.Nazev, aNazev) == 0) return c;
    ADD_FAILURE() << aNazev;
    return PripadyRostlin().front();
}

QString Zasah(int aNalehavost) {
    QString zkratka, nazev, poznamka;
    TdmInventarizace::PodrobnostiOZasahu(1, zkratka, nazev, poznamka);
    return zkratka + QStringLiteral(":\u00A0") + TdmInventarizace::DejZkratku(tInvStupnice::NalehavostZasahu, aNalehavost);
}

std::vector<tOcekavanaTabulka> Tabulky() {
    const QString nic;
    const std::vector<std::pair<int, QString>> neposouzeno{
        {kFyziologickeStari, nic}, {kSadHodnota, yySadHodnoty()[0]}, {kDidHodnota, yyDidHodnoty()[0]},
        {kFunkcniVyznam, nic},     {kEstetickyVyznam, nic},          {kZdravotniStav, nic},
        {kGpsSirka, nic},          {kGpsDelka, nic},                 {kJtskY, nic},
        {kJtskX, nic}};
    auto sZasahy = [&](QString zasahy) {
        auto b = neposouzeno;
        b.emplace_back(kZasahy, zasahy);
        return b;
    };
    return {
        {"tree_inventory_codes_past_their_lists_gps_not_a_number_and_1e300",
         sZasahy(Zasah(0) + QStringLiteral(", ") + Zasah(0))},
        {"row_inventory_gps_just_off_the_globe_and_infinite", sZasahy(nic)},
        {"group_inventory_gps_minus_infinity_and_past_the_date_line", sZasahy(nic)},
        {"tree_inventory_at_the_ends_of_its_lists_kept",
         {{kFyziologickeStari, QStringLiteral("5")},
          {kSadHodnota, QStringLiteral("1")},
          {kDidHodnota, QStringLiteral("5")},
          {kFunkcniVyznam, QStringLiteral("5")},
          {kEstetickyVyznam, QStringLiteral("5")},
          {kZdravotniStav, QStringLiteral("5")},
          {kZasahy, Zasah(4) + QStringLiteral(", ") + Zasah(255) + QStringLiteral(", ") + Zasah(0)},
          {kGpsSirka, QStringLiteral("-90.0000000")},
          {kGpsDelka, QStringLiteral("180.0000000")}}},
    };
}

class InventoryHostileValues : public testing::Test {
protected:
    tSluzbyPripaduRostlin fSluzby;
};

class InventoryHostileTable : public InventoryHostileValues, public testing::WithParamInterface<size_t> {};

TEST_P(InventoryHostileTable, TheTableShowsWhatTheAssessmentCanMean) {
    const tOcekavanaTabulka o = Tabulky()[GetParam()];
    const QByteArray bajty = UlozNepratelskyPripad(Pripad(o.Pripad));
    tProjekt p;
    OtevriProjekt(p, bajty, o.Pripad);
    ASSERT_EQ(p.VsechnyPrvky.Count(), 1);
    p.InventarizaceNastaveni.VcetneNoveVysadby = true;
    tRadkyInventarizace t;
    t.SestavInventarizaci(p);
    ASSERT_EQ(t.Count(), 1) << o.Pripad;
    EXPECT_EQ(t.DejHodnotu(0, 0), QStringLiteral("T1"));
    for (const auto& [sloupec, text] : o.Bunky)
        EXPECT_EQ(t.DejHodnotu(0, sloupec), text) << o.Pripad << " column " << sloupec;
}

// What the dialogs can write reads back unchanged: the element saved again
// from the opened project is the one saved, byte for byte.
TEST_F(InventoryHostileValues, AnAssessmentAtTheEndsOfItsListsIsSavedAgainByteForByte) {
    const tNepratelskyPripad& c = Pripad("tree_inventory_at_the_ends_of_its_lists_kept");
    tProjekt zdroj;
    bool ok = false;
    zdroj.PridejPrvek(&zdroj.VsechnyPrvky, c.Prvek(&zdroj), true, ok);
    tMemoryStream ulozeny;
    zdroj.VsechnyPrvky.Put(ulozeny, true);
    tMemoryStream projekt;
    zdroj.Put(projekt);
    tProjekt p;
    OtevriProjekt(p, projekt.Data(), c.Nazev);
    tMemoryStream znovu;
    p.VsechnyPrvky.Put(znovu, true);
    EXPECT_EQ(znovu.Data().toHex(), ulozeny.Data().toHex());
}

// The reader's bounds are the lists the dialogs offer.
TEST_F(InventoryHostileValues, TheReadersBoundsAreTheDialogsLists) {
    EXPECT_EQ(kPosledniSadovnickaHodnota, yySadHodnoty().size() - 1);
    EXPECT_EQ(kPosledniDidaktickaHodnota, yyDidHodnoty().size() - 1);
    for (tInvStupnice s : {tInvStupnice::FyziologickeStari, tInvStupnice::FunkcniVyznam,
                           tInvStupnice::EstetickyVyznam, tInvStupnice::ZdravotniStav})
        EXPECT_EQ(kPosledniKodStupnice, TdmInventarizace::PocetRadku(s));
    EXPECT_EQ(kPosledniNalehavostZasahu, TdmInventarizace::PocetRadku(tInvStupnice::NalehavostZasahu));
}

INSTANTIATE_TEST_SUITE_P(PlantElements, InventoryHostileTable, testing::Range<size_t>(0, Tabulky().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             QString n = QString::fromUtf8(Tabulky()[i.param].Pripad);
                             n.replace(QLatin1Char('_'), QString());
                             return n.toStdString();
                         });

}  // namespace
