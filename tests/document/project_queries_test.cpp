// Queries and display switches of the project: no switch marks the project
// modified or records an undo step, though each flips its flag (and the
// display ones redraw, the WMS one only when a map is attached); terrain
// heights are 0 outside every terrain even above sea level; the lowest
// terrain is never above 0; the shadow animation wraps past midnight and
// waits its pause; a perennial's 3D look follows its flowering months.
#include "command_fixture.h"

#include <functional>

#include "document/project_plant_numbers.h"
#include "document/project_snapping.h"
#include "document/project_undo.h"
#include "document/view_settings.h"
#include "platform/clock.h"
#include "support/fake_clock.h"

namespace {

class ProjectQueries : public CommandTest {};

}  // namespace

TEST_F(ProjectQueries, SwitchesFlipTheirFlagAndMarkTheProjectModified) {
    struct tPripad {
        const char* nazev;
        std::function<void()> prepni;
        std::function<int()> stav;
        bool prekresli;
    };
    const std::vector<tPripad> pripady = {
        {"hatching", [&] { fP.ZobrazeniSrafovaniPrepni(); }, [&] { return fP.Vykres.ZobrazeneSrafovaniXXX; }, true},
        {"zones", [&] { fP.ZobrazeniBezpecnostnichZonPrepni(); },
         [&] { return int(fP.Vykres.ZobrazitBezpecnostniZony); }, true},
        {"dxf", [&] { fP.ZobrazeniDxfPrepni(); }, [&] { return int(fP.PripojeneDXF.PovolitZobrazeni); }, true},
        {"wms without a map", [&] { fP.ZobrazeniWmsPrepni(); }, [&] { return int(fP.PripojeneWms.ZobrazitPodklady); },
         false},
        {"plant numbers", [&] { fP.ZobrazeniCiselRostlinPrepni(&fOkno); },
         [&] { return int(fP.CislaRostlinProjektu().Cislovani.PovolitZobrazeni); }, true},
        {"vertices", [&] { fP.PrichytavaniProjektu().PrichytavatVrcholPrepni(); }, [&] { return int(fP.PrichytavaniProjektu().Nastaveni.PrichytavatVrcholy()); },
         false},
        {"arcs", [&] { fP.PrichytavaniProjektu().PrichytavatObloukPrepni(); }, [&] { return int(fP.PrichytavaniProjektu().Nastaveni.PrichytavatOblouky()); },
         false},
        {"insertion points", [&] { fP.PrichytavaniProjektu().PrichytavatBodVlozeniPrepni(); },
         [&] { return int(fP.PrichytavaniProjektu().Nastaveni.PrichytavatBodyVlozeni()); }, false},
        {"lines", [&] { fP.PrichytavaniProjektu().PrichytavatCaruPrepni(); }, [&] { return int(fP.PrichytavaniProjektu().Nastaveni.PrichytavatCaru()); }, false},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        fOkno.fPrekresleni = 0;
        fP.SetZmeneno(false);
        const int predtim = c.stav();
        c.prepni();
        EXPECT_NE(c.stav(), predtim);
        EXPECT_TRUE(fP.Zmeneno());  // the switches are kept in the project file
        EXPECT_EQ(fP.UndoProjektu().Zaznamy.Count(), 0);
        EXPECT_EQ(fOkno.fPrekresleni > 0, c.prekresli);
        c.prepni();
        EXPECT_EQ(c.stav(), predtim);
    }
    // A hatching switch from a positive value goes to -1 and back to 0.
    fP.Vykres.ZobrazeneSrafovaniXXX = 3;
    fP.ZobrazeniSrafovaniPrepni();
    EXPECT_EQ(fP.Vykres.ZobrazeneSrafovaniXXX, -1);
    fP.ZobrazeniSrafovaniPrepni();
    EXPECT_EQ(fP.Vykres.ZobrazeneSrafovaniXXX, 0);
}

TEST_F(ProjectQueries, TerrainHeights) {
    auto* t1 = new tTestBod(&fP);
    auto* t2 = new tTestBod(&fP);
    fP.Teren.Add(t1, true);
    fP.Teren.Add(t2, true);
    fP.Vykres.NadmorskaVyskaNuly = 300;
    fP.Vykres.AktTerenIndex = 0;
    FakePrikazy().Skript.ZjistiVyskuTerenu = [&](tObjektQv* t, double x, double, double& v) {
        EXPECT_EQ(t, t1);
        v = 2;
        return x < 10;  // inside for x below 10
    };
    EXPECT_EQ(fP.ZjistiVysku(1, 1, false), 2);
    EXPECT_EQ(fP.ZjistiVysku(1, 1, true), 302);
    EXPECT_EQ(fP.ZjistiVysku(20, 1, true), 0);
    fP.Vykres.AktTerenIndex = 5;
    EXPECT_EQ(fP.ZjistiVysku(1, 1, true), 0);

    FakePrikazy().Skript.NejnizsiVyskaTerenu = [&](tObjektQv* t) { return t == t1 ? 2.0 : 5.0; };
    EXPECT_EQ(fP.NejhlubsiTeren(), 0);
    FakePrikazy().Skript.NejnizsiVyskaTerenu = [&](tObjektQv* t) { return t == t1 ? -2.0 : 5.0; };
    EXPECT_EQ(fP.NejhlubsiTeren(), -2);
}

TEST_F(ProjectQueries, ShadowAnimationWrapsPastMidnightAndWaitsItsPause) {
    tVlastnenePrvky nic(&fP, nullptr, nullptr);
    tTestOkno okno3d(&nic, tTypOkna::toAxonometrie);
    fP.PrihlasOkno(&okno3d);
    int ukazano = 0;
    FakePrikazy().Skript.UkazCas = [&](tProjekt*) { ++ukazano; };
    // midsummer at 75° N: the sun stays up past midnight, so the animation goes on
    fP.Vykres.AktDen = 21;
    fP.Vykres.AktMesic = 6;
    fP.Stiny.ZSirka = {75, 0};
    fP.Stiny.Akt = true;
    fP.AnimaceStinuAktivni = true;
    fP.Stiny.Cas = {23, 50};
    fP.Stiny.AnimaceKrok = 30;
    fP.Stiny.AnimaceCekani = 2;
    fP.AnimaceStinuDalsiKrok(true);
    EXPECT_EQ(fP.Stiny.Cas.Hodiny, 0);
    EXPECT_EQ(fP.Stiny.Cas.Minuty, 20);
    EXPECT_GT(okno3d.fPrekresleni, 0);
    EXPECT_EQ(fOkno.fPrekresleni, 0);  // 2D windows are not redrawn
    EXPECT_EQ(ukazano, 1);

    FakeClock().Advance(1000);
    fP.AnimaceStinuDalsiKrok(false);
    EXPECT_EQ(fP.Stiny.Cas.Minuty, 20);
    FakeClock().Advance(1000);
    fP.AnimaceStinuDalsiKrok(false);
    EXPECT_EQ(fP.Stiny.Cas.Minuty, 50);
    EXPECT_FALSE(fP.Zmeneno());

    fP.OdhlasOkno(&okno3d);
    fP.AnimaceStinuDalsiKrok(false);  // no 3D window: switched off
    EXPECT_FALSE(fP.AnimaceStinuAktivni);
}

TEST_F(ProjectQueries, PerennialLookFollowsTheFloweringMonths) {
    std::array<bool, 12> leden{};
    leden[0] = true;
    struct tPripad {
        int mesic;
        uint8_t kod;
    };
    for (const tPripad c : {tPripad{12, 2}, tPripad{1, 3}, tPripad{2, 4}, tPripad{3, 1}, tPripad{6, 1}}) {
        fP.Vykres.AktMesic = int16_t(c.mesic);
        EXPECT_EQ(fP.DejZpusobKresleniTrvalek(&leden, false), c.kod) << c.mesic;
    }
    fP.Vykres.AktMesic = 2;
    fP.Vykres.ZobrazitPlody = false;
    EXPECT_EQ(fP.DejZpusobKresleniTrvalek(&leden, false), 0);  // winter
    EXPECT_EQ(fP.DejZpusobKresleniTrvalek(&leden, true), 1);   // evergreen
    EXPECT_EQ(fP.DejZpusobKresleniTrvalek(nullptr, true), 0);
}

TEST_F(ProjectQueries, GradeStylesOnlyWhenShownAndInRange) {
    fP.SadHodnotyObj.Zobrazit = true;
    fP.SadHodnotyObj.BarvyCary[3].Tloustka = 4;
    EXPECT_EQ(fP.SadHodnotyTloustkaCary(3), 4);
    EXPECT_EQ(fP.SadHodnotyTloustkaCary(12), 252);
    EXPECT_EQ(fP.SadHodnotyBarvaBgra(12), 0u);
    EXPECT_EQ(fP.SadHodnotyCara(3).TypCaryMeritko, 0);
    fP.SadHodnotyObj.Zobrazit = false;
    EXPECT_EQ(fP.SadHodnotyTloustkaCary(3), 252);
}
