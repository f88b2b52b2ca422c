// Furniture, play equipment, garden equipment and the picture standing in 3D
// from the real main window: the bin, lamp and bench buttons, the items of
// the playground and garden-structure menus and the 3D picture button each
// insert their kind in the plan (through its property dialog; a kind whose
// dialog is not in the program yet says so); the project is saved and opened
// again with each of them as it was, the seesaw with its colour.
#include <gtest/gtest.h>

#include "document/ui/element_dialogs.h"
#include "elements/built/bench.h"
#include "elements/built/lamp.h"
#include "elements/built/waste_bin.h"
#include "elements/built/clothes_dryer.h"
#include "elements/built/parasol.h"
#include "elements/built/carousel.h"
#include "elements/built/climbing_frame.h"
#include "elements/built/seesaw.h"
#include "elements/built/standing_picture.h"
#include "running_main_window_fixture.h"
#include "support/fake_user_interaction.h"
#include "support/dialog_test_steps.h"

class FurnitureMainWindowTest : public tBeziciHlavniOknoTest {};

TEST_F(FurnitureMainWindowTest, EachButtonAndMenuItemInsertsItsKindAndTheProjectKeepsThem) {
    tZaviracDialogu zavirac(true);
    const char* akce[] = {"aOdpadkovyKos", "aLampa", "aLavicka", "mKolotoc", "mHoupacka",
                          "mProlezacka",   "mSusak", "aPrvekSlunecnik", "aVlozenyObrazek3D"};
    const uint16_t kody[] = {kKodKos,     kKodLampa, kKodLavicka,   kKodKolotoc,         kKodHoupacka,
                             kKodProlezacka, kKodSusak, kKodSlunecnik, kKodVlozenyObrazek3D};
    constexpr int n = int(std::size(akce));
    const int pred = P().VsechnyPrvky.Count();
    for (const char* a : akce) {
        A(a)->trigger();
        Obnov();
    }
    int bezDialogu = 0;
    for (uint16_t k : kody) bezDialogu += std::unique_ptr<QDialog>(CreateElementDialog(k)) ? 0 : 1;
    EXPECT_LT(bezDialogu, n);  // the bin's and the lamp's dialogs open
    EXPECT_EQ(Hlaseni().count(kNeniKDispozici), bezDialogu) << Hlaseni().join('|').toStdString();
    for (const char* d : {"TLavickaForm", "TKolotocForm", "THoupackaForm", "TProlezackaForm", "TSusakForm",
                          "TSlunecnikForm", "TKosForm", "TLampaForm"})
        EXPECT_TRUE(zavirac.fTridy.contains(QString::fromLatin1(d))) << d;
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(P().VsechnyPrvky.Items(pred + i)->WhoAmI(nullptr, nullptr), kody[i]) << akce[i];
    auto* lavicka = dynamic_cast<tLavicka*>(P().VsechnyPrvky.Items(pred + 2));
    ASSERT_NE(lavicka, nullptr);
    lavicka->Delka = 1.6;
    lavicka->Operatko = false;
    auto* houpacka = dynamic_cast<tHoupacka*>(P().VsechnyPrvky.Items(pred + 4));
    ASSERT_NE(houpacka, nullptr);
    houpacka->Barva = 12;
    auto* obrazek = dynamic_cast<tVlozenyObrazek3D*>(P().VsechnyPrvky.Items(pred + 8));
    ASSERT_NE(obrazek, nullptr);
    obrazek->Sirka = 1.5, obrazek->Vyska = 1.8;
    // each kind on its own plot of a 3 x 3 grid of cells about where they were inserted
    for (int i = 0; i < n; ++i) {
        tObjektQv* e = P().VsechnyPrvky.Items(pred + i);
        e->Move(e->GetX() + (i % 3 - 1) * 4, e->GetY() + (1 - i / 3) * 3.5);
        e->Changed(tTypZmeny::chPresun, 0, 0);
    }
    P().Deselect(nullptr);
    A("aZobrazeniZvetsit")->trigger();
    V().Prekresli();
    Obnov();
    UlozSnimek(*AktivniOkno, "florvane_furniture_plan.png");

    const QString soubor = Slozky().Projekty + "hriste.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(P().VsechnyPrvky.Items(pred + i)->WhoAmI(nullptr, nullptr), kody[i]) << akce[i];
    auto* l2 = dynamic_cast<tLavicka*>(P().VsechnyPrvky.Items(pred + 2));
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l2->Delka, 1.6);
    EXPECT_FALSE(l2->Operatko);
    EXPECT_EQ(dynamic_cast<tHoupacka*>(P().VsechnyPrvky.Items(pred + 4))->Barva, 12);
    EXPECT_EQ(dynamic_cast<tVlozenyObrazek3D*>(P().VsechnyPrvky.Items(pred + 8))->Sirka, 1.5);
}
