// Fences, walls and buildings from the real main window: the items of the
// fences button's menu insert a fence, a garden wall, a fence on a plinth, a
// palisade, a plot boundary and a trellis, the gazebo, pergola, flag, plant
// arch and other building items their kinds (each through its property
// dialog where it has one) and the building button a building
// in the plan; the project is saved and opened again with each of them as it
// was.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/number_format.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/building.h"
#include "elements/built/fences.h"
#include "elements/built/flag.h"
#include "elements/built/garden_wall.h"
#include "elements/built/gazebo.h"
#include "elements/built/other_building.h"
#include "elements/built/pergola.h"
#include "elements/built/plant_arch.h"
#include "elements/built/plinth_fence.h"
#include "elements/built/trellis.h"
#include "elements/built/ui/plant_arch_dialog.h"
#include "running_main_window_fixture.h"
#include "support/fake_user_interaction.h"
#include "support/dialog_test_steps.h"

class FencesMainWindowTest : public tBeziciHlavniOknoTest {};

TEST_F(FencesMainWindowTest, TheFenceMenuInsertsEveryKindAndTheProjectKeepsThem) {
    tZaviracDialogu zavirac(true);
    const char* akce[] = {"mOploceni", "mZidka",     "mPodezdeny", "mPalisada", "mHranice",
                          "mTrelaz",   "mPergola",   "aStavba",    "mPraporek", "aPrvekObloukProRostliny",
                          "mAltan",    "mJinaStavba"};
    const uint16_t kody[] = {kKodPlot,   kKodZidka,     kKodPodezdenyPlot, kKodPalisada, kKodHranice,
                             kKodTrelaz, kKodPergola,   kKodStavba,        kKodPraporek, kKodObloukProRostliny,
                             kKodAltan,  kKodJinaStavba};
    const int pred = P().VsechnyPrvky.Count();
    for (const char* a : akce) {
        A(a)->trigger();
        Obnov();
    }
    // each kind with a property dialog opens it; an insertion of a kind whose dialog is not in
    // the program yet says so and keeps the element
    int bezDialogu = 0;
    for (uint16_t k : kody) bezDialogu += std::unique_ptr<QDialog>(CreateElementDialog(k)) ? 0 : 1;
    EXPECT_EQ(Hlaseni().count(kNeniKDispozici), bezDialogu) << Hlaseni().join('|').toStdString();
    EXPECT_EQ(zavirac.fTridy.size(), 12 - bezDialogu) << zavirac.fTridy.join('|').toStdString();
    for (const char* trida : {"TObloukProRostlinyForm", "TPlotForm", "TZidkaForm", "TPodezdenyPlotForm",
                              "TPalisadaForm", "THraniceForm", "TTrelazForm"})
        EXPECT_TRUE(zavirac.fTridy.contains(QString::fromLatin1(trida))) << trida;
    for (const char* trida : {"TPraporekForm", "TPergolaForm", "TStavbaForm", "TAltanForm", "TJinaStavbaForm"})
        EXPECT_TRUE(zavirac.fTridy.contains(QString::fromLatin1(trida))) << trida;
    EXPECT_EQ(bezDialogu, 0);  // every kind of these menus has its dialog
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(P().VsechnyPrvky.Items(pred + i)->WhoAmI(nullptr, nullptr), kody[i]) << akce[i];
    auto* plot = dynamic_cast<tPlot*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(plot, nullptr);
    plot->SirkaPole = 1.75;
    auto* zidka = dynamic_cast<tZidka*>(P().VsechnyPrvky.Items(pred + 1));
    ASSERT_NE(zidka, nullptr);
    zidka->VyskaNaKonci = 1.6;
    // each kind on its own plot of a 4 x 3 grid of 7 m cells about where they were inserted, seen closer
    for (int i = 0; i < 12; ++i) {
        tObjektQv* e = P().VsechnyPrvky.Items(pred + i);
        e->Move(e->GetX() + (i % 4 - 1.5) * 7, e->GetY() + (1 - i / 4) * 7);
        e->Changed(tTypZmeny::chPresun, 0, 0);
    }
    P().Deselect(nullptr);
    A("aZobrazeniZvetsit")->trigger();
    const double x = plot->X, y = plot->Y;
    V().Prekresli();
    Obnov();
    UlozSnimek(*AktivniOkno, "florvane_built_kinds_plan.png");

    const QString soubor = Slozky().Projekty + "oploceni.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(P().VsechnyPrvky.Items(pred + i)->WhoAmI(nullptr, nullptr), kody[i]) << akce[i];
    auto* p2 = dynamic_cast<tPlot*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p2->SirkaPole, 1.75);
    EXPECT_EQ(p2->X, x);
    EXPECT_EQ(p2->Y, y);
    EXPECT_EQ(p2->DejPocetBodu(0), 2);
    EXPECT_EQ(dynamic_cast<tZidka*>(P().VsechnyPrvky.Items(pred + 1))->VyskaNaKonci, 1.6);
    EXPECT_EQ(dynamic_cast<tHranice*>(P().VsechnyPrvky.Items(pred + 4))->Jmeno, QString::fromUtf8("Pozemek"));
    EXPECT_EQ(dynamic_cast<tStavba*>(P().VsechnyPrvky.Items(pred + 7))->TypStrechy, 2);
    EXPECT_EQ(dynamic_cast<tObloukProRostliny*>(P().VsechnyPrvky.Items(pred + 9))->VyskaOblouku, 0.6);
    EXPECT_EQ(dynamic_cast<tJinaStavba*>(P().VsechnyPrvky.Items(pred + 11))->Delka, 6);
    UlozSnimek(*AktivniOkno, "florvane_fences_main_window.png");
}

TEST_F(FencesMainWindowTest, APlantArchIsInsertedThroughItsDialogAndABadNumberKeepsItOpen) {
    FakeUser().Reset();
    int otevreno = 0;
    QTimer casovac;
    casovac.setInterval(5);
    QObject::connect(&casovac, &QTimer::timeout, [&] {
        auto* f = qobject_cast<TObloukProRostlinyForm*>(QApplication::activeModalWidget());
        if (!f) return;
        ++otevreno;
        f->eSirka->setText(QStringLiteral("abc"));
        QTest::mouseClick(f->OK, Qt::LeftButton);  // refused: the dialog stays open
        EXPECT_TRUE(f->isVisible());
        f->eSirka->setText(FloatToStr(2.5));
        f->ePocetVnitrnichTrubek->setText(QStringLiteral("2"));
        QTest::mouseClick(f->OK, Qt::LeftButton);
    });
    casovac.start();
    const int pred = P().VsechnyPrvky.Count();
    A("aPrvekObloukProRostliny")->trigger();
    Obnov();
    casovac.stop();
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")});
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 1);
    auto* o = dynamic_cast<tObloukProRostliny*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Sirka, 2.5);
    EXPECT_EQ(o->PocetVnitrnichTrubek, 2);
    EXPECT_EQ(o->Hloubka, 0.4);
    EXPECT_EQ(Hlaseni().count(kNeniKDispozici), 0);
}
