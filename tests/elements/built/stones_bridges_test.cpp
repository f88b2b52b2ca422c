// Boulders, footbridges and stairs: the boulder's grid sizes, its height
// grid for a fixed seed (the same on every generation, the generator's
// state left as it was), heights that saturate instead of wrapping; the
// footbridge's widened planks and limited arch; the stairs' step counts by
// the stride rule; every record byte for byte and as older files hold it;
// and a start point off the terrain that takes the plan level and says so.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "core/random_generator.h"
#include "elements/built/boulder.h"
#include "elements/built/built_services.h"
#include "elements/built/footbridge.h"
#include "elements/built/stairs.h"
#include "built_test_support.h"
#include "support/record_round_trip.h"
#include "support/recording_target.h"

using namespace built_test;

namespace {

template <class T>
void Precti(T& o, uint16_t kod, const tByteBuilder& b) {
    ReadAtCode(
        kod, [&](tStream& s) { s.WriteBytes(b.Data()); }, [&](tStream& s) { o.Get(s); });
}

/// A straight path along the plan's y axis of that length from the origin.
template <class T>
void Primka(T& e, double delka) {
    const tVrchol v[2] = {{0, 0, 0}, {0, delka, 0}};
    e.OdstranCary();
    e.VytvorCaru(2, v, 0xF003);
}

/// A fresh grid of the boulder for an on-screen size, generated.
void Vygeneruj(tKamen& k, int32_t delkaStrany, bool useknout = true) {
    k.PripravMeze();
    int32_t n = 0;
    bool nove = false;
    k.VymazPredpocitaneHodnoty();
    k.PripravVysky(delkaStrany, n, nove);
    ASSERT_TRUE(nove);
    k.Generuj(useknout);
}

/// A terrain that ends at y = 0: points south of it lie off it.
class tPulTeren : public iTerenStaveb {
public:
    bool ZjistiVysku(tTeren&, double, double y, int32_t&, double& v) const override {
        if (y < -0.001) return false;
        v = 2;
        return true;
    }
};

}  // namespace

TEST(Boulder, TheGridFollowsTheOnScreenSize) {
    const std::pair<int32_t, int32_t> pripady[] = {{0, 3},    {11, 3},    {12, 5},    {36, 17}, {68, 33},
                                                   {256, 65}, {260, 129}, {516, 129}, {-40, 3}, {100000000, 129}};
    for (const auto& [delka, n] : pripady) {
        tKamen k;
        int32_t potrebna = 0;
        bool nove = false;
        k.PripravVysky(delka, potrebna, nove);
        EXPECT_EQ(potrebna, n) << delka;
        EXPECT_TRUE(nove);
        // a finer grid that exists stays
        k.PripravVysky(delka / 2, potrebna, nove);
        EXPECT_FALSE(nove) << delka;
    }
}

TEST(Boulder, AFixedSeedGivesTheSameGridOnEveryGenerationAndLeavesTheGeneratorAlone) {
    for (const int32_t delka : {36, 68}) {
        tKamen a, b;
        a.RndSeed = b.RndSeed = 4711;
        SetRandomSeed(99);
        Vygeneruj(a, delka);
        EXPECT_EQ(RandomSeed(), 99u);
        Vygeneruj(b, delka);
        ASSERT_EQ(a.VyskyPocetX, delka == 36 ? 17 : 33);
        EXPECT_EQ(a.pVysky, b.pVysky);
        EXPECT_EQ(a.pHloubky, b.pHloubky);
        // again on the same stone: the same heights
        const tKamenVysky prvni = a.pVysky;
        Vygeneruj(a, delka);
        EXPECT_EQ(a.pVysky, prvni);
        // a stone rises inside its outline and nothing below the ground without a terrain
        const int32_t n = a.VyskyPocetX, s = n / 2;
        EXPECT_GT(a.pVysky[size_t(s * n + s)], 1000);
        for (const int16_t h : a.pHloubky) EXPECT_LE(h, a.MaxDolni);
        EXPECT_EQ(a.MaxHorni + a.MaxDolni, 10000);
        // another seed: another stone
        b.RndSeed = 4712;
        Vygeneruj(b, delka);
        EXPECT_NE(a.pVysky, b.pVysky);
    }
}

TEST(Boulder, HeightsSaturateInsteadOfWrapping) {
    tKamen k;
    k.VyskyPocetX = k.VyskyPocetY = 3;
    k.Granularity = 1;
    k.BitmapaDataSirka = 3;
    k.BitmapaDataBajtuNaRadku = 1;
    k.BitmapaData.assign(3, 0);  // every point inside
    tKamenVysky g(9, 32000);
    tKamenProfil p;
    tKamen::VytvorProfil(p, 3, 3);  // 0 at both ends: the midpoints take the mean
    k.VyplnVysky(g, p, 2, 1000, 5001);
    for (const int i : {1, 3, 4, 5, 7}) EXPECT_EQ(g[size_t(i)], 32767) << i;  // the corners stay
    tKamenVysky d(9, -32000);
    k.VyplnVysky(d, p, 2, -1000, 1);
    EXPECT_EQ(d[1], -32768);
    EXPECT_EQ(d[4], -32768);
    // the smoothing of the largest heights stays the largest
    k.Vyhlazeni = 255;
    k.Vyhlad(g);
    for (const int16_t v : g) EXPECT_GT(v, 0);
}

TEST(Boulder, RecordRoundTripsAndOlderFilesGetTheirDefaults) {
    tKamen k;
    k.Vyska = 1.6, k.RndBase = -20, k.RndRozsah = 3000, k.RndSeed = 123456, k.Vyhlazeni = 7;
    k.ProfilHorni = 4, k.ProfilDolni = 1, k.RelUmisteniStredu = 55;
    k.PovolitDratene3D = true;
    ExpectRoundTripAndCuts(k);
    for (const uint16_t kod : {4000, 4001, 4871, 4872}) {
        tByteBuilder b;
        StaryZakladLomenice(b, kod, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}, 0xF00B);
        b.F64(2).I16(5).I16(500).I32(77).U8(30).U8(1).U8(2).I16(40);
        StaryMaterial(b, kod);
        if (kod > 4000) b.U8(0);
        if (kod > 4871) StareSrafovani(b, kod);
        tKamen r;
        Precti(r, kod, b);
        EXPECT_EQ(r.PovolitDratene3D, kod <= 4000) << kod;
        EXPECT_EQ(r.RndSeed, 77);
        EXPECT_EQ(r.RelUmisteniStredu, 40);
    }
}

TEST(Footbridge, PlanksWidenToFillTheirPitchesAndTheArchIsLimited) {
    struct tPripad {
        double prkno, mezera;
        int32_t kusu;
        double sirka;
    };
    const tPripad pripady[] = {{0.2, 0.05, 12, 12 * 0.25 / (12 + 0.25 * 11)}, {0.2, 0, 15, 0.2}, {0.01, 0, 150, 0.02}};
    for (const tPripad& p : pripady) {
        tMustek m;
        Primka(m, 3);
        m.SirkaPrkna = p.prkno, m.SirkaMezery = p.mezera;
        const tPlanMustku plan = m.Postav(nullptr, false, 0, 0, 0);
        EXPECT_EQ(plan.Kusu, p.kusu) << p.prkno;
        EXPECT_NEAR(plan.Prkno, p.sirka, 1e-9) << p.prkno;
        EXPECT_NEAR(plan.Prkno * p.kusu + plan.Mezera * (p.kusu - 1),
                    p.kusu * std::max(p.prkno, 0.02) + p.mezera * p.kusu, 1e-9);
        ASSERT_FALSE(plan.Prkna.empty());
        EXPECT_TRUE(plan.Prkna.back().Posledni);
    }
    // a remainder shorter than the gap and a fifth of a plank is the last, short piece
    tMustek zbytek;
    Primka(zbytek, 3.01);
    zbytek.SirkaMezery = 0.05;
    const tPlanMustku pz = zbytek.Postav(nullptr, false, 0, 0, 0);
    ASSERT_EQ(pz.Prkna.size(), 13u);
    EXPECT_TRUE(pz.Prkna.back().Kratke);
    EXPECT_FALSE(pz.Prkna.front().Kratke);
    tRecordingTarget<> t;
    EXPECT_FALSE(Zacinajici(t.Kresli(zbytek, 0, 0), "Line").empty());
    // an arch higher than half the chord is a half circle; a sag of the same shape
    for (const double oblouk : {5.0, -5.0, 0.15}) {
        tMustek m;
        Primka(m, 3);
        m.VyskaOblouku = oblouk;
        const tPlanMustku plan = m.Postav(nullptr, false, 0, 0, 0);
        const double h = std::clamp(oblouk, -1.5, 1.5);
        EXPECT_NEAR(plan.Uroven({0, 1.5}), h, 1e-9);
        EXPECT_NEAR(plan.Uroven({0, 0}), 0, 1e-9);
        EXPECT_NEAR(plan.Uroven({0, 3}), 0, 1e-9);
        // in 3D without a terrain the deck does not go below the ground
        const tPlanMustku plan3D = m.Postav(nullptr, true, 0, 0, 0);
        EXPECT_NEAR(plan3D.Uroven({0, 1.5}), std::max(h, 0.0), 1e-9);
    }
}

TEST(Footbridge, RecordRoundTripsAndOlderFilesKeepThePostDefaults) {
    tMustek m;
    m.SirkaMustku = 1.4, m.SirkaMezery = 0.02, m.ZabradliVlevo = 2, m.ZabradliVpravo = 3, m.NadZemiKonec = 0.4;
    m.MaterialSloupkuZabradli->SetBarva(9, 0, 0);
    ExpectRoundTripAndCuts(m);
    for (const uint16_t kod : {3361, 3362, 3363}) {
        tByteBuilder b;
        StaryZakladLomenice(b, kod, {{0, 0, 0}, {0, 3, 0}}, 0xF003);
        StaryMaterial(b, kod);
        b.F64(1.2).F64(0.04).F64(0.1).F64(0.15).F64(0.01).F64(0.8);
        if (kod > 3361) b.F64(2.0);
        if (kod > 3362) b.F64(0.09);
        b.U8(1).U8(0);
        StaryMaterial(b, kod);
        if (kod > 3362) StaryMaterial(b, kod);
        b.F64(0.12).F64(0.07);
        StaryMaterial(b, kod);
        b.F64(0.3).F64(0.5);
        tMustek r;
        Precti(r, kod, b);
        EXPECT_EQ(r.RoztecZabradli, kod > 3361 ? 2.0 : 1.2) << kod;
        EXPECT_EQ(r.PrumerSloupkuZabradli, kod > 3362 ? 0.09 : 0.06) << kod;
        // the post material from 3363 on (unset here), the default colour before
        EXPECT_EQ(r.MaterialSloupkuZabradli->Typ, kod > 3362 ? tTypMaterialu::tmNezadany : tTypMaterialu::tmBarva);
        EXPECT_EQ(r.NadZemiKonec, 0.5);
    }
}

TEST(Stairs, TheStrideRuleGivesTheSteps) {
    struct tPripad {
        double delka, konec;
        uint8_t podestaPo;
        int32_t stupnu, podest;
        double vyska, stupnice;
    };
    const tPripad pripady[] = {
        {3, 0, 0, 5, 0, 0, 0.6},             // flat 3 m: round(4.76)
        {3, 1, 0, 8, 0, 0.125, 0.375},       // rising 1 m: S about 5 m
        {6, 1.41, 4, 12, 2, 0.1175, 0.395},  // 12 steps, a landing after every 4: 2 landings
        {0.5, 1.8, 4, 6, 0, 0.3, 0.5 / 6},   // too short for a landing
    };
    for (const tPripad& p : pripady) {
        tSchody s;
        Primka(s, p.delka);
        s.NadZemiKonec = p.konec;
        s.PodestaPo = p.podestaPo;
        tPlanSchodu plan;
        ASSERT_TRUE(s.Postav(nullptr, false, 0, 0, 0, plan, nullptr)) << p.delka;
        EXPECT_EQ(plan.Stupnu, p.stupnu) << p.delka << " " << p.konec;
        EXPECT_EQ(plan.Podest, p.podest) << p.delka << " " << p.konec;
        EXPECT_NEAR(plan.Vyska, p.vyska, 1e-9);
        if (p.stupnice >= 0) { EXPECT_NEAR(plan.Stupnice, p.stupnice, 1e-6); }
        // the builder hands out one segment per step and landing, the level climbing to the end
        int segmentu = 0;
        double posledni = -1;
        s.Postav(nullptr, false, 0, 0, 0, plan, [&](const tStupen& st) {
            ++segmentu;
            posledni = st.Uroven;
        });
        EXPECT_EQ(segmentu, p.stupnu + p.podest) << p.delka;
        EXPECT_NEAR(posledni, p.konec, 1e-9);
    }
    // a width from 1 m to 2 m: every step wider by the same amount
    tSchody s;
    Primka(s, 3);
    s.SirkaSchoduNaKonci = 2;
    std::vector<double> sirky;
    tPlanSchodu plan;
    s.Postav(nullptr, false, 0, 0, 0, plan,
             [&](const tStupen& st) { sirky.push_back(std::hypot(st.KonL.xx - st.KonP.xx, st.KonL.yy - st.KonP.yy)); });
    ASSERT_EQ(sirky.size(), 5u);
    for (size_t i = 0; i < sirky.size(); ++i) EXPECT_NEAR(sirky[i], 1.2 + 0.2 * i, 1e-9);
    // too short a path: no plan, no steps in the info
    tSchody kratke;
    Primka(kratke, 0.005);
    tWhoAmi info;
    kratke.WhoAmI(&info, nullptr);
    EXPECT_TRUE(info.Info2.contains(QString::fromUtf8("počet stupňů: 0"))) << info.Info2.toStdString();
    // a rising path: the info gives rise, tread and steps
    tSchody stoupajici;
    Primka(stoupajici, 3);
    stoupajici.NadZemiKonec = 1;
    tWhoAmi i2;
    EXPECT_EQ(stoupajici.WhoAmI(&i2, nullptr), 38);
    EXPECT_EQ(i2.Info1, QString::fromUtf8("Šířka na začátku 1.00 m, šířka na konci 1.00 m, délka 3.00 m"));
    EXPECT_EQ(i2.Info2, QString::fromUtf8("Výška stupně 0.125 m, šířka stupnice 0.375 m, počet stupňů: 8, "
                                          "vyvýšení začátku: 0.00 m, vyvýšení konce: 1.00 m"));
}

TEST(Stairs, RecordRoundTripsAndOlderFilesHaveNoEndWidth) {
    tSchody s;
    s.SirkaSchoduNaZacatku = 1.3, s.SirkaSchoduNaKonci = 2.1, s.PodestaPo = 5, s.ZabradliVpravo = 1;
    ExpectRoundTripAndCuts(s);
    for (const uint16_t kod : {4020, 4021}) {
        tByteBuilder b;
        StaryZakladLomenice(b, kod, {{0, 0, 0}, {0, 3, 0}}, 0xF003);
        StaryMaterial(b, kod);
        b.F64(1.3);
        if (kod > 4020) b.F64(2.1);
        b.F64(0).F64(0.63).U8(0).F64(0.7).F64(1.2).F64(0.05).U8(0).U8(0);
        StaryMaterial(b, kod);
        StaryMaterial(b, kod);
        b.F64(0.1).F64(0.08);
        StaryMaterial(b, kod);
        b.F64(0).F64(0.5);
        tSchody r;
        Precti(r, kod, b);
        EXPECT_EQ(r.SirkaSchoduNaKonci, kod > 4020 ? 2.1 : 1.3) << kod;
        EXPECT_EQ(r.NadZemiKonec, 0.5);
    }
}

TEST(Stairs, AStartOffTheTerrainTakesThePlanLevelAndTheInfoSaysSo) {
    tPulTeren teren;
    InstalujTerenStaveb(&teren);
    int dummy = 0;
    tPlatno k;
    k.AktTeren = reinterpret_cast<tTeren*>(&dummy);  // only handed back to the service
    tSchody s;
    const tVrchol v[2] = {{0, -2, 0}, {0, 1, 0}};
    s.OdstranCary();
    s.VytvorCaru(2, v, 0xF003);
    tPlanSchodu plan;
    ASSERT_TRUE(s.Postav(&k, true, 0, 0, 0, plan, nullptr));
    EXPECT_TRUE(plan.StartMimoTeren);
    EXPECT_FALSE(plan.KonecMimoTeren);
    EXPECT_EQ(plan.z0, 0);
    EXPECT_EQ(plan.z1, 2);
    // the footbridge too: its deck starts at the plan level
    tMustek m;
    m.OdstranCary();
    m.VytvorCaru(2, v, 0xF003);
    m.VyskaOblouku = 0;
    const tPlanMustku pm = m.Postav(&k, true, 0, 0, 0);
    EXPECT_FALSE(pm.Zastaveno);
    EXPECT_TRUE(pm.StartMimoTeren);
    EXPECT_EQ(pm.z0, 0);
    EXPECT_EQ(pm.z1, 2);
    // an end off the terrain draws no footbridge
    const tVrchol obracene[2] = {{0, 1, 0}, {0, -2, 0}};
    m.OdstranCary();
    m.VytvorCaru(2, obracene, 0xF003);
    EXPECT_TRUE(m.Postav(&k, true, 0, 0, 0).Zastaveno);
    InstalujTerenStaveb(nullptr);
}
