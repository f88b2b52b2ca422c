// Water, stones and play sand from the real main window: the stream, pond,
// pool, fountain, sandpit, boulder, footbridge and stairs actions insert
// their kinds in the plan (through their property dialogs; a kind whose
// dialog is not in the program yet says so and keeps the element); the project is saved
// and opened again with each of them as it was.
#include <gtest/gtest.h>

#include "canvas/material.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/boulder.h"
#include "elements/built/footbridge.h"
#include "elements/built/sandpit.h"
#include "elements/built/stairs.h"
#include "elements/built/stream.h"
#include "elements/built/water.h"
#include "running_main_window_fixture.h"
#include "support/fake_user_interaction.h"
#include "support/dialog_test_steps.h"

class WaterMainWindowTest : public tBeziciHlavniOknoTest {};

TEST_F(WaterMainWindowTest, TheWaterAndStoneActionsInsertEveryKindAndTheProjectKeepsThem) {
    tZaviracDialogu zavirac(true);
    const char* akce[] = {"aPotok", "aVodniPlocha", "mBazen", "mKasna", "mPiskoviste", "aKamen", "aMustek", "aSchody"};
    const uint16_t kody[] = {kKodPotok,      kKodJezirko, kKodBazen,  kKodKasna,
                             kKodPiskoviste, kKodKamen,   kKodMustek, kKodSchody};
    constexpr int kPocet = 8;
    const int pred = P().VsechnyPrvky.Count();
    for (const char* a : akce) {
        A(a)->trigger();
        Obnov();
    }
    int bezDialogu = 0;
    for (uint16_t k : kody) bezDialogu += std::unique_ptr<QDialog>(CreateElementDialog(k)) ? 0 : 1;
    EXPECT_LT(bezDialogu, kPocet);  // the stream's and the pond's dialogs open
    EXPECT_EQ(Hlaseni().count(kNeniKDispozici), bezDialogu) << Hlaseni().join('|').toStdString();
    for (const char* d : {"TBazenForm", "TKasnaForm", "TPiskovisteForm", "TKamenForm", "TMustekForm", "TSchodyForm",
                          "TPotokForm", "TJezirkoForm"})
        EXPECT_TRUE(zavirac.fTridy.contains(QString::fromLatin1(d))) << d;
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + kPocet);
    for (int i = 0; i < kPocet; ++i)
        EXPECT_EQ(P().VsechnyPrvky.Items(pred + i)->WhoAmI(nullptr, nullptr), kody[i]) << akce[i];
    auto* kasna = dynamic_cast<tKasna*>(P().VsechnyPrvky.Items(pred + 3));
    ASSERT_NE(kasna, nullptr);
    kasna->OdKraje = 0.35;
    auto* kamen = dynamic_cast<tKamen*>(P().VsechnyPrvky.Items(pred + 5));
    ASSERT_NE(kamen, nullptr);
    const int32_t seminko = kamen->RndSeed;
    auto* schody = dynamic_cast<tSchody*>(P().VsechnyPrvky.Items(pred + 7));
    ASSERT_NE(schody, nullptr);
    schody->NadZemiKonec = 1;
    // each kind on its own plot of a 4 x 2 grid of 6 m cells, seen closer
    for (int i = 0; i < kPocet; ++i) {
        tObjektQv* e = P().VsechnyPrvky.Items(pred + i);
        e->Move(e->GetX() + (i % 4 - 1.5) * 6, e->GetY() + (0.5 - i / 4) * 6);
        e->Changed(tTypZmeny::chPresun, 0, 0);
    }
    P().Deselect(nullptr);
    A("aZobrazeniZvetsit")->trigger();
    V().Prekresli();
    Obnov();
    UlozSnimek(*AktivniOkno, "florvane_water_kinds_plan.png");

    const QString soubor = Slozky().Projekty + "voda.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + kPocet);
    for (int i = 0; i < kPocet; ++i)
        EXPECT_EQ(P().VsechnyPrvky.Items(pred + i)->WhoAmI(nullptr, nullptr), kody[i]) << akce[i];
    EXPECT_EQ(dynamic_cast<tKasna*>(P().VsechnyPrvky.Items(pred + 3))->OdKraje, 0.35);
    EXPECT_EQ(dynamic_cast<tKamen*>(P().VsechnyPrvky.Items(pred + 5))->RndSeed, seminko);
    EXPECT_EQ(dynamic_cast<tSchody*>(P().VsechnyPrvky.Items(pred + 7))->NadZemiKonec, 1);
    EXPECT_EQ(dynamic_cast<tPotok*>(P().VsechnyPrvky.Items(pred))->Material->TextInt, 2);
}
