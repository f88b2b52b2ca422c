// The inventory import and table over a sheet the test writes: 30 trees
// become 30 plants with their inventory values and positions, in one undo
// step; rows along a measuring line are placed by station and offset and
// marked on it; rows with an error (no name, a name the bank lacks, a measuring
// line the plan does not have, an unreadable coordinate, no position) are
// reported and skipped, warnings keep the row, as they do for a size the
// plant cannot hold (a huge number, a date cell, a formula); a position or
// area beyond the reach of a plan is an error of its row. The table lists what the
// plants hold, guards stored values beyond their lists, sorts codes
// naturally and gives its text with CR LF lines.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/excel_export.h"
#include "core/stream.h"
#include "document/project.h"
#include "document/project_undo.h"
#include "elements/annotation/surveying_baseline.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "geodata/position_services.h"
#include "geodata/spreadsheet_reader.h"
#include "inventory/inventory_import.h"
#include "inventory/inventory_table.h"
#include "plantsurvey/trunk_measures.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "elements/plants/register_plant_elements.h"
#include "support/all_element_kinds.h"
#include "support/cpu_time.h"
#include "support/fake_user_interaction.h"
#include "support/fake_command_services.h"
#include "support/fake_plant_services.h"
#include "support/inventory_sheet.h"
#include "support/locale_guard.h"

namespace {

class InventoryImport : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrevodyGeodat();
        fBanka = std::make_unique<tDreviny>(ZapisInventarniBanku(fDir.path()));
        ASSERT_EQ(fBanka->PocetPolozekCelkem(), 5);
        FakeRostliny().fBanka = fBanka.get();
        InstalujSluzbyRostlin(&FakeRostliny());
    }
    void TearDown() override {
        fP.reset();
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        OdinstalujPrevodyGeodat();
        FakePrikazy().Instaluj();
    }
    /// Imports the rows through a written sheet with the recognised columns,
    /// changed by aUprav where the header lacks a column.
    QStringList Importuj(const std::vector<tInventarniRadekListu>& aRadky,
                         const std::function<void(tSloupceInventarizace&)>& aUprav = {},
                         const tVolbyImportuInventarizace& aVolby = {}) {
        const QString soubor = fDir.filePath(QStringLiteral("inventura.xlsx"));
        EXPECT_TRUE(ZapisInventarniList(soubor, aRadky));
        tExcelImport list(soubor);
        list.Pripoj();
        QStringList h;
        list.NactiHodnoty(1, list.PocetSloupcu(), &h);
        tSloupceInventarizace s = RozpoznejSloupce(h, fP->Vykres.JeGpsPoziceZadana());
        EXPECT_TRUE(ImportInventarizaceLzeProvest(s, false));
        if (aUprav) aUprav(s);
        return ImportujInventarizaci(*fP, nullptr, list, s, aVolby, *fBanka);
    }
    /// A measuring line named " A1 " from (10, 20) 30 m to the north.
    tMerickaPrimka* PridejOsuA1() {
        auto* osa = new tMerickaPrimka(fP.get());
        osa->X = 10;
        osa->Y = 20;
        osa->KonecX = 0;
        osa->KonecY = 30;
        osa->Nazev = QStringLiteral(" A1 ");
        bool ok = false;
        fP->PridejPrvek(&fP->VsechnyPrvky, osa, true, ok);
        EXPECT_TRUE(ok);
        return osa;
    }
    /// Whether the group's outline has a corner at (aX, aY).
    static bool MaRoh(const tSkupina& aSkupina, double aX, double aY) {
        for (int i = 0; i < aSkupina.DejPocetBodu(0); ++i) {
            const tBodCary b = aSkupina.DejBodCary(0, i);
            if (std::hypot(aSkupina.X + b.v.xx - aX, aSkupina.Y + b.v.yy - aY) < 1e-9) return true;
        }
        return false;
    }
    template <class T = tObjektQv>
    std::vector<T*> Prvky() {
        std::vector<T*> v;
        for (tObjektQv* o : fP->VsechnyPrvky)
            if (auto* t = dynamic_cast<T*>(o)) v.push_back(t);
        return v;
    }

    QTemporaryDir fDir;
    std::unique_ptr<tDreviny> fBanka;
    std::unique_ptr<tProjekt> fP = std::make_unique<tProjekt>();
    tLocaleGuard fLocale{QLocale(QLocale::Czech, QLocale::Czechia)};
};

}  // namespace

TEST_F(InventoryImport, ThirtyTreesBecomePlantsWithTheirValues) {
    const QStringList protokol = Importuj(TricetStromu());
    ASSERT_EQ(protokol.size(), 30) << protokol.join('\n').toStdString();
    EXPECT_EQ(protokol[0], QString::fromUtf8("    2 - OK - Rostlina přidána (Acer platanoides -> Acer platanoides)"));
    const auto stromy = Prvky<tRostlina>();
    ASSERT_EQ(stromy.size(), 30u);
    const tRostlina& s1 = *stromy[0];
    EXPECT_EQ(s1.r->DejInventarizaci().InvKod, QStringLiteral("S1"));
    EXPECT_EQ(s1.r->DejInventarizaci().ObvodKmene, QStringLiteral("64;80"));
    EXPECT_EQ(s1.r->Vyska, 1500);  // the range 10 - 20
    EXPECT_EQ(s1.r->Sirka, 450);
    EXPECT_EQ(s1.r->Vek, 30);
    EXPECT_EQ(s1.r->DejInventarizaci().SadHodnota, 1);  // "5"
    EXPECT_EQ(s1.r->DejInventarizaci().ZdravotniStavPoznamka, QString::fromUtf8("suché větve v koruně"));
    EXPECT_EQ(s1.r->DejInventarizaci().PoznamkaKInventarizaci, QStringLiteral("strom 1"));
    EXPECT_FALSE(s1.r->Par & tRostlinaObj::kNovaVysadba);
    const tRostlina& s8 = *stromy[7];
    EXPECT_DOUBLE_EQ(s8.X, 10.0);
    EXPECT_DOUBLE_EQ(s8.Y, 10.0);
    EXPECT_EQ(s8.r->DejInventarizaci().SadHodnota, 3);  // "4"
    EXPECT_EQ(s8.r->Vyska, 800);
    // the table shows them, sorted by name, then code
    tRadkyInventarizace t;
    t.SestavInventarizaci(*fP);
    ASSERT_EQ(t.Count(), 30);
    EXPECT_EQ(t.DejHodnotu(0, 1), QStringLiteral("Acer platanoides"));
    EXPECT_EQ(t.DejHodnotu(0, 0), QStringLiteral("S1"));
    EXPECT_EQ(t.DejHodnotu(1, 0), QStringLiteral("S11"));  // ordinal order by name
    EXPECT_EQ(t.DejHodnotu(0, 7), QStringLiteral("0,20;0,25"));
    EXPECT_EQ(t.DejHodnotu(0, 3), QStringLiteral("15,00"));
    EXPECT_EQ(t.DejHodnotu(0, 11), QStringLiteral("5"));
    EXPECT_EQ(t.DejHodnotu(0, 26), QStringLiteral("Ne"));
    fP->InventarizaceNastaveni.Razeni = 1;
    t.SestavInventarizaci(*fP);
    EXPECT_EQ(t.DejHodnotu(1, 0), QStringLiteral("S2"));  // S2 before S10
    EXPECT_EQ(t.DejHodnotu(29, 0), QStringLiteral("S30"));
}

TEST_F(InventoryImport, BadRowsAreReportedAndSkipped) {
    std::vector<tInventarniRadekListu> r = {InventarniStrom(0), InventarniStrom(1), InventarniStrom(2),
                                            InventarniStrom(3), InventarniStrom(4), InventarniStrom(5),
                                            InventarniStrom(6)};
    r[1][1] = QVariant();                         // no name: not plant 0 of the bank
    r[2][1] = QStringLiteral("Ginkgo biloba");    // not in the bank
    r[3][8] = QStringLiteral("x");                // unreadable offset
    r[4][8] = QVariant();                         // no position at all
    r[4][9] = QVariant();
    r[5][3] = QStringLiteral("x");                // height warning, row kept
    r[6].resize(13);
    r[6][12] = QStringLiteral("A1");              // a measuring line the plan lacks
    const QStringList p =
        Importuj(r, [](tSloupceInventarizace& s) { s[size_t(tPoleInventarizace::Primka)] = 13; });
    const QStringList cekane = {
        QString::fromUtf8("    2 - OK - Rostlina přidána (Acer platanoides -> Acer platanoides)"),
        QString::fromUtf8("    3 - CHYBA - Chybí název taxonu"),
        QString::fromUtf8("    4 - CHYBA - Název \"Ginkgo biloba\" nenalezen v databance"),
        QString::fromUtf8("    5 - CHYBA - Špatně zadaná souřadnice X (kótování) \"x\""),
        QString::fromUtf8("    5 - CHYBA - Chybí souřadnice i GPS pozice"),
        QString::fromUtf8("    6 - CHYBA - Chybí souřadnice i GPS pozice"),
        QString::fromUtf8("    7 - Upozornění: Nesprávně zadaná výška \"x\""),
        QString::fromUtf8("    7 - OK - Rostlina přidána (Acer platanoides -> Acer platanoides)"),
        QString::fromUtf8("    8 - CHYBA - Měřická přímka s označením \"A1\" nenalezena"),
    };
    EXPECT_EQ(p, cekane) << p.join('\n').toStdString();
    EXPECT_EQ(Prvky<tRostlina>().size(), 2u);
}

// Rows whose columns are all empty hold no tree: a run of them is one line
// of the protocol, also when a stray value stands far below the trees (two
// error lines a row made a protocol of millions of lines).
TEST_F(InventoryImport, EmptyRowsAreOneLineForEachRun) {
    std::vector<tInventarniRadekListu> r(300000);
    r[0] = InventarniStrom(0);
    r[3] = InventarniStrom(1);  // sheet rows 3 and 4 empty
    r[4] = InventarniStrom(2);
    r[6].resize(12);
    r[6][11] = QStringLiteral(" ");  // blanks only: empty
    r.back().resize(12);
    r.back()[11] = QStringLiteral("x");  // a stray note at sheet row 300001
    const QStringList p = Importuj(r);
    const QStringList cekane = {
        QString::fromUtf8("    2 - OK - Rostlina přidána (Acer platanoides -> Acer platanoides)"),
        QString::fromUtf8("    3 - Upozornění: Prázdné řádky 3 až 4 přeskočeny"),
        QString::fromUtf8("    5 - OK - Rostlina přidána (Tilia cordata -> Tilia cordata)"),
        QString::fromUtf8("    6 - OK - Rostlina přidána (Quercus robur -> Quercus robur)"),
        QString::fromUtf8("    7 - Upozornění: Prázdné řádky 7 až 300000 přeskočeny"),
        QString::fromUtf8("300001 - CHYBA - Chybí souřadnice i GPS pozice"),
        QString::fromUtf8("300001 - CHYBA - Chybí název taxonu"),
    };
    ASSERT_EQ(p.size(), cekane.size()) << p.mid(0, 20).join('\n').toStdString();
    EXPECT_EQ(p, cekane);
    EXPECT_EQ(Prvky<tRostlina>().size(), 3u);
    // one empty row alone
    fP = std::make_unique<tProjekt>();
    const QStringList p2 = Importuj({InventarniStrom(0), {}, InventarniStrom(1)});
    ASSERT_EQ(p2.size(), 3);
    EXPECT_EQ(p2[1], QString::fromUtf8("    3 - Upozornění: Prázdný řádek přeskočen"));
}

// A GPS degree off the globe (or 0, not entered) is reported like one that
// cannot be read, so no plant is placed from it.
TEST_F(InventoryImport, GpsDegreesOffTheGlobeAreReported) {
    fP->Vykres.GpsPoziceSirka = 50.08;
    fP->Vykres.GpsPoziceDelka = 14.42;
    struct tPripad {
        const char *sirka, *delka, *zprava;
    };
    const tPripad pripady[] = {
        {"50.0801", "14.4201", "OK - Rostlina přidána (Acer platanoides -> Acer platanoides)"},
        {"90.5", "14.4201", "CHYBA - Špatně zadaná GPS šířka \"90.5\""},
        {"50.0801", "W 180.5", "CHYBA - Špatně zadaná GPS délka \"W 180.5\""},
        {"0", "14.4201", "CHYBA - Špatně zadaná GPS šířka \"0\""},
    };
    std::vector<tInventarniRadekListu> r;
    for (const tPripad& c : pripady) {
        auto radek = InventarniStrom(int(r.size()));
        radek[8] = QVariant();  // no plan coordinates: the GPS position alone
        radek[9] = QVariant();
        radek.resize(15);
        radek[13] = QString::fromUtf8(c.sirka);
        radek[14] = QString::fromUtf8(c.delka);
        r.push_back(radek);
    }
    const QStringList p = Importuj(r, [](tSloupceInventarizace& s) {
        s[size_t(tPoleInventarizace::GpsSirka)] = 14;
        s[size_t(tPoleInventarizace::GpsDelka)] = 15;
    });
    for (size_t i = 0; i < std::size(pripady); ++i)
        EXPECT_TRUE(p.contains(QStringLiteral("%1 - %2").arg(int(i) + 2, 5).arg(QString::fromUtf8(pripady[i].zprava))))
            << pripady[i].zprava << "\n" << p.join('\n').toStdString();
    EXPECT_EQ(Prvky<tRostlina>().size(), 1u);
}

TEST_F(InventoryImport, RowsAlongAMeasuringLineArePlacedByStationAndOffsetAndMarkedOnTheLine) {
    const tVsechnyDruhyPrvku druhy;  // the undo step copies the line through its record
    tMerickaPrimka* osa = PridejOsuA1();
    auto strom = InventarniStrom(0);
    strom[8] = 2;  // 2 m to the right at station 5
    strom[9] = 5;
    strom.resize(14);
    strom[12] = QStringLiteral("a1");  // only a to z are folded
    auto skupina = InventarniStrom(1);
    skupina[8] = QStringLiteral("0;10");  // two corners and an area: a rectangle along the line
    skupina[9] = QStringLiteral("0;10");
    skupina.resize(14);
    skupina[12] = QStringLiteral("A1");
    skupina[13] = 100;
    auto jinde = InventarniStrom(2);
    jinde.resize(14);
    jinde[12] = QString::fromUtf8("Přímka");  // no line of that name
    for (const bool vpravo : {true, false}) {
        tVolbyImportuInventarizace volby;
        volby.KladnaXVpravo = vpravo;
        const QStringList p = Importuj(
            {strom, skupina, jinde},
            [](tSloupceInventarizace& s) {
                s[size_t(tPoleInventarizace::Primka)] = 13;
                s[size_t(tPoleInventarizace::Plocha)] = 14;
            },
            volby);
        ASSERT_EQ(p.size(), 3) << p.join('\n').toStdString();
        EXPECT_TRUE(p[2].contains(QString::fromUtf8("nenalezena"))) << p[2].toStdString();
        const auto stromy = Prvky<tRostlina>();
        ASSERT_EQ(stromy.size(), 1u);
        EXPECT_NEAR(stromy[0]->X, vpravo ? 12 : 8, 1e-9);  // to the right of a line heading north is east
        EXPECT_NEAR(stromy[0]->Y, 25, 1e-9);
        const auto skupiny = Prvky<tSkupina>();
        ASSERT_EQ(skupiny.size(), 1u);
        ASSERT_EQ(skupiny[0]->DejPocetBodu(0), 4);
        EXPECT_NEAR(skupiny[0]->SpocitejPlochu(), 100, 1e-6);
        // the corners, in whichever turn the outline keeps them
        const double strana = vpravo ? 20 : 0;
        for (const auto& [cx, cy] : {std::pair{10.0, 20.0}, {strana, 20.0}, {strana, 30.0}, {10.0, 30.0}})
            EXPECT_TRUE(MaRoh(*skupiny[0], cx, cy)) << cx << "," << cy;
        // the surveyed points are on the line, by station, named by the plant
        ASSERT_EQ(osa->PocetBoduMerickePrimky(), 3);
        EXPECT_DOUBLE_EQ(osa->DejBodMerickePrimky(0)->Y, 0);
        EXPECT_DOUBLE_EQ(osa->DejBodMerickePrimky(1)->Y, 5);
        EXPECT_DOUBLE_EQ(osa->DejBodMerickePrimky(1)->X, vpravo ? 2 : -2);
        EXPECT_EQ(osa->DejBodMerickePrimky(1)->Poznamka, QStringLiteral("Acer platanoides"));
        // one undo takes the plants and the line's points away
        fP->UndoProjektu().Undo(fP->StavPudorysu());
        EXPECT_TRUE(Prvky<tRostlina>().empty());
        EXPECT_TRUE(Prvky<tSkupina>().empty());
        const auto osy = Prvky<tMerickaPrimka>();
        ASSERT_EQ(osy.size(), 1u);
        osa = osy[0];
        EXPECT_EQ(osa->PocetBoduMerickePrimky(), 0);
    }
}

// Each row looked for its measuring line through the plan's lines, each name
// upper-cased again: 10,000 rows along the last of 10,000 lines took 4.4 s,
// growing with the product of their numbers.
TEST_F(InventoryImport, RowsFindTheirLineAmongManyWithinASecond) {
    const tVsechnyDruhyPrvku druhy;  // the undo step copies the line through its record
    std::vector<tMerickaPrimka*> osy;
    for (int i = 0; i < 6000; ++i) {
        osy.push_back(PridejOsuA1());
        osy.back()->Nazev = QStringLiteral(" L%1 ").arg(std::min(i, 5998));  // the last name twice: the first takes it
    }
    std::vector<tInventarniRadekListu> radky;
    for (int i = 0; i < 6000; ++i) {
        auto r = InventarniStrom(i % 30);
        r.resize(13);
        r[12] = QStringLiteral("l5998");
        radky.push_back(r);
    }
    const tCasProcesoru cas;
    const QStringList p = Importuj(radky, [](tSloupceInventarizace& s) { s[size_t(tPoleInventarizace::Primka)] = 13; });
    EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs);
    ASSERT_EQ(p.size(), 6000);
    EXPECT_EQ(osy[5998]->PocetBoduMerickePrimky(), 6000);
    EXPECT_EQ(osy[5999]->PocetBoduMerickePrimky(), 0);
}

TEST_F(InventoryImport, AGroupOfTwoPointsAlongAMeasuringLineWithoutARectangleIsAStripAlongTheLine) {
    const tVsechnyDruhyPrvku druhy;
    tMerickaPrimka* osa = PridejOsuA1();
    auto skupina = InventarniStrom(1);
    skupina[8] = QStringLiteral("2;2");  // 2 m to the right at stations 0 and 10: no rectangle
    skupina[9] = QStringLiteral("0;10");
    skupina.resize(14);
    skupina[12] = QStringLiteral("A1");
    skupina[13] = 40;
    for (const bool rovnobezny : {true, false}) {
        tVolbyImportuInventarizace volby;
        volby.ObdelnikRovnobezny = rovnobezny;
        const QStringList p = Importuj(
            {skupina},
            [](tSloupceInventarizace& s) {
                s[size_t(tPoleInventarizace::Primka)] = 13;
                s[size_t(tPoleInventarizace::Plocha)] = 14;
            },
            volby);
        ASSERT_EQ(p.size(), 1) << p.join('\n').toStdString();
        const auto skupiny = Prvky<tSkupina>();
        ASSERT_EQ(skupiny.size(), 1u);
        EXPECT_NEAR(skupiny[0]->SpocitejPlochu(), 40, 1e-6);
        // the line's points in the plan are (12, 20) and (12, 30): a strip 4 m wide
        for (const auto& [cx, cy] : {std::pair{10.0, 20.0}, {14.0, 20.0}, {14.0, 30.0}, {10.0, 30.0}})
            EXPECT_TRUE(MaRoh(*skupiny[0], cx, cy)) << cx << "," << cy;
        EXPECT_EQ(osa->PocetBoduMerickePrimky(), 2);
        fP->UndoProjektu().Undo(fP->StavPudorysu());
        osa = Prvky<tMerickaPrimka>().at(0);
        EXPECT_EQ(osa->PocetBoduMerickePrimky(), 0);
    }
}

TEST_F(InventoryImport, CountsAndAreasMakeRowsAndGroups) {
    auto rada = InventarniStrom(0);
    rada[8] = QStringLiteral("0;20");  // a line 20 m long through two points
    rada[9] = QStringLiteral("5");
    rada[10] = 5;
    auto skupina = InventarniStrom(1);
    skupina.resize(13);
    skupina[12] = 100;  // an area around one point
    const QStringList p =
        Importuj({rada, skupina}, [](tSloupceInventarizace& s) { s[size_t(tPoleInventarizace::Plocha)] = 13; });
    ASSERT_EQ(p.size(), 2) << p.join('\n').toStdString();
    const auto rady = Prvky<tRadovaVysadba>();
    ASSERT_EQ(rady.size(), 1u);
    EXPECT_EQ(rady[0]->Spon, 500);  // 20 m over 5 plants
    const auto skupiny = Prvky<tSkupina>();
    ASSERT_EQ(skupiny.size(), 1u);
    EXPECT_EQ(skupiny[0]->DejPocetBodu(0), 16);
    EXPECT_NEAR(skupiny[0]->SpocitejPlochu(), 100, 3);  // a 16-gon of radius 5.64 m
}

// A size cell the plant data cannot hold, or whose digits are not its value,
// is reported and left not entered: a huge number, a date cell (its day
// count), a height in metres beyond what a plant is given, a formula (the
// sheet's text of it); a number in its exponent form is that number, not
// the mean of its digit runs.
TEST_F(InventoryImport, SizeCellsThatAreNoSizeAreReportedAndLeftNotEntered) {
    struct {
        const char* Pripad;
        int Sloupec;  // 3 height, 4 width, 5 age
        QVariant Bunka;
        int Ulozeno;
        const char* Upozorneni;  // nullptr: none
    } const pripady[] = {
        {"huge height", 3, 1e20, 0, "Nesprávně zadaná výška"},
        {"height beyond a plant's", 3, 400, 0, "Nesprávně zadaná výška"},
        {"date as height", 3, QDate(2024, 5, 1), 0, "Nesprávně zadaná výška"},
        {"date as age", 5, QDate(2024, 5, 1), 0, "Nesprávně zadaný věk"},
        {"huge negative width", 4, -1e20, 0, "Nesprávně zadaná šířka"},
        {"negative age", 5, -5, 0, "Nesprávně zadaný věk"},
        {"formula as height", 3, QStringLiteral("=C2/100"), 0, "Nesprávně zadaná výška"},
        {"formula as age", 5, QStringLiteral("=2024-1990"), 0, "Nesprávně zadaný věk"},
        {"small exponent width", 4, 2.5e-1, 25, nullptr},
        {"height with a fraction", 3, 12.5, 1250, nullptr},
        {"width as a range", 4, QStringLiteral("10 - 20"), 1500, nullptr},
        {"the tallest height held", 3, 327.67, 32767, nullptr},
    };
    for (const auto& c : pripady) {
        fP = std::make_unique<tProjekt>();
        auto radek = InventarniStrom(0);
        radek[3] = radek[4] = radek[5] = QVariant();
        radek[size_t(c.Sloupec)] = c.Bunka;
        const QStringList p = Importuj({radek});
        ASSERT_EQ(Prvky<tRostlina>().size(), 1u) << c.Pripad << "\n" << p.join('\n').toStdString();
        const tRostlinaObj& d = *Prvky<tRostlina>()[0]->r;
        EXPECT_EQ(c.Sloupec == 3 ? d.Vyska : c.Sloupec == 4 ? d.Sirka : d.Vek, c.Ulozeno) << c.Pripad;
        const bool upozorneno = p.join('\n').contains(QString::fromUtf8("Upozornění: "));
        EXPECT_EQ(upozorneno, c.Upozorneni != nullptr) << c.Pripad << "\n" << p.join('\n').toStdString();
        if (c.Upozorneni) {
            EXPECT_TRUE(p.join('\n').contains(QString::fromUtf8(c.Upozorneni))) << c.Pripad;
        }
    }
}

// A coordinate or an area that would put a plant beyond the reach of any
// plan (a huge number in the sheet) is an error of its row: the project
// saved after the import opens again with all the imported plants, where
// one such element made its whole element list unreadable.
TEST_F(InventoryImport, APlantBeyondThePlansReachIsRefusedAndTheSavedProjectOpensAgain) {
    auto x = InventarniStrom(1);
    x[8] = 1e20;
    auto y = InventarniStrom(2);
    y[9] = -1e20;
    auto plocha = InventarniStrom(3);
    plocha.resize(13);
    plocha[12] = 1e20;
    auto tenkyPas = InventarniStrom(4);  // two points 0,1 m apart: a strip 5 * 10^10 m wide
    tenkyPas[8] = QStringLiteral("0;0,1");
    tenkyPas.resize(13);
    tenkyPas[12] = 1e10;
    const QStringList p = Importuj({InventarniStrom(0), x, y, plocha, tenkyPas, InventarniStrom(5)},
                                   [](tSloupceInventarizace& s) { s[size_t(tPoleInventarizace::Plocha)] = 13; });
    const QString protokol = p.join('\n');
    for (const char* chyba :
         {"    3 - CHYBA - Špatně zadaná souřadnice X", "    4 - CHYBA - Špatně zadaná souřadnice Y",
          "    5 - CHYBA - Špatně zadaná plocha", "    6 - CHYBA - Špatně zadaná plocha"})
        EXPECT_TRUE(protokol.contains(QString::fromUtf8(chyba))) << chyba << "\n" << protokol.toStdString();
    ASSERT_EQ(fP->VsechnyPrvky.Count(), 2) << protokol.toStdString();

    InstalujPrvkyRostlin();
    InstalujRostlinneSluzbyProjektu(fBanka.get());
    FakeUser().Reset();
    tMemoryStream ulozeny;
    fP->Put(ulozeny);
    tProjekt otevreny;
    otevreny.NazevSouboru = fDir.filePath(QStringLiteral("zahrada.prj"));
    tMemoryStream vstup(ulozeny.Data());
    otevreny.Loading = true;
    otevreny.Get(vstup, false);
    otevreny.Loading = false;
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty()) << FakeUser().fQuestions.join('\n').toStdString();
    EXPECT_EQ(otevreny.VsechnyPrvky.Count(), 2);
    InstalujRostlinneSluzbyProjektu(nullptr);
}

TEST(InventoryNumbers, RangesAndTrunks) {
    tLocaleGuard cesky{QLocale(QLocale::Czech, QLocale::Czechia)};
    struct {
        const char* text;
        double mean;
    } const pripady[] = {{"14", 14}, {"10 - 20", 15}, {"12 m", 12}, {"x", 0}, {"", 0}, {"2.5", 2.5}, {"1,5-2,5", 2}};
    for (const auto& c : pripady) EXPECT_DOUBLE_EQ(CtiCisloCiRozpeti(QString::fromUtf8(c.text)), c.mean) << c.text;
    EXPECT_EQ(TrunkCircumferencesToDiameters(QStringLiteral("64;80")), QStringLiteral("0,20;0,25"));
    EXPECT_EQ(TrunkCircumferencesToDiameters(QStringLiteral("64;x")), QStringLiteral("0,20;x"));
    EXPECT_EQ(TrunkDiametersToCircumferences(QStringLiteral("0,5")), QStringLiteral("157"));
    EXPECT_EQ(TrunkDiametersToCircumferences(QStringLiteral("500"), 1000), QStringLiteral("157"));
}

// A diameter too large for a circumference in whole centimetres (typed in
// the plant dialog or read from a sheet), or one that is no finite number,
// stays as it was typed beside the converted ones; the largest circumference
// is still converted.
TEST(InventoryNumbers, ATrunkWithoutAWholeCircumferenceStaysAsTyped) {
    tLocaleGuard cesky{QLocale(QLocale::Czech, QLocale::Czechia)};
    struct {
        const char* Prumery;
        int Delitel;
        const char* Obvody;
    } const pripady[] = {
        {"1E20;0,5", 1, "1E20;157"},  {"-1e300", 1, "-1e300"},   {"inf;nan", 1, "inf;nan"},
        {"6835652", 1, "2147483411"}, {"6835653", 1, "6835653"}, {"9E18", 1000, "9E18"},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(TrunkDiametersToCircumferences(QString::fromLatin1(c.Prumery), c.Delitel),
                  QString::fromLatin1(c.Obvody))
            << c.Prumery;
    EXPECT_EQ(TrunkCircumferencesToDiameters(QStringLiteral("inf;64")), QStringLiteral("inf;0,20"));
}

TEST(InventorySheet, CellNames) {
    EXPECT_EQ(tExcelImport::GetCellName(1, 1), QStringLiteral("A1"));
    EXPECT_EQ(tExcelImport::GetCellName(26, 3), QStringLiteral("Z3"));
    EXPECT_EQ(tExcelImport::GetCellName(27, 3), QStringLiteral("AA3"));
    EXPECT_EQ(tExcelImport::GetCellName(702, 1), QStringLiteral("ZZ1"));
    EXPECT_EQ(tExcelImport::GetCellName(800, 2), QStringLiteral("ZZ2"));
    EXPECT_EQ(tExcelImport::GetCellName(0, 5), QStringLiteral("A5"));
    EXPECT_EQ(tExcelImport::GetCellName(3, 7, true), QStringLiteral("$C$7"));
}

TEST(InventorySheet, ForeignFileIsRefusedInCzech) {
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("x.xlsx"));
    WriteTestFile(f, QByteArray("PK\x03\x04 not a workbook"));
    tExcelImport list(f);
    try {
        list.Pripoj();
        FAIL();
    } catch (const tQuvError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8("nelze načíst"))) << e.what();
    }
    EXPECT_EQ(list.PocetRadku(), 0);
}

TEST_F(InventoryImport, TableGuardsValuesAndFilters) {
    auto* a = new tRostlina(fP.get());
    a->r->Rost = 0;
    a->r->Par &= ~tRostlinaObj::kNovaVysadba;
    a->r->InventarizaceProZapis().SadHodnota = 200;           // beyond its list
    a->r->InventarizaceProZapis().DidaktickaHodnota = 9;      // beyond its list
    a->r->InventarizaceProZapis().FyziologickeStariKod = 77;  // beyond its scale
    a->r->InventarizaceProZapis().PoskozeniKorenu = a->r->InventarizaceProZapis().PoskozeniKoruny = true;
    auto* nova = new tRostlina(fP.get());
    nova->r->Rost = 1;  // new planting: only with the setting
    auto* vynechana = new tRostlina(fP.get());
    vynechana->r->Rost = 2;
    vynechana->r->Par = tRostlinaObj::kNezahrnovatDoSeznamu;
    for (auto* p : {a, nova, vynechana}) fP->VsechnyPrvky.Add(p, true);
    tRadkyInventarizace t;
    t.SestavInventarizaci(*fP);
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.DejHodnotu(0, 11), QString());
    EXPECT_EQ(t.DejHodnotu(0, 12), QString());
    EXPECT_EQ(t.DejHodnotu(0, 10), QString());
    EXPECT_EQ(t.DejHodnotu(0, 15), QStringLiteral("A, C"));
    EXPECT_EQ(t.DejHodnotu(0, 27), QString());
    EXPECT_EQ(t.DejHodnotu(1, 0), QString());
    EXPECT_EQ(t.DejHodnotu(-1, 26), QString::fromUtf8("Nová výsadba"));
    fP->InventarizaceNastaveni.VcetneNoveVysadby = true;
    t.SestavInventarizaci(*fP);
    EXPECT_EQ(t.Count(), 2);
    const QString text = t.DejText(true);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Kód\tVědecký název\t")));
    tProjekt prazdny;
    t.SestavInventarizaci(prazdny);
    EXPECT_EQ(t.DejText(true).count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(t.DejText(false), QString());
}
