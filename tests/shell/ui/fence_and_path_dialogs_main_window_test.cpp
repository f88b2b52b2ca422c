// The fence's and the path's property dialogs from the real main window:
// the fence item and the path button insert their element and open its
// dialog; the height, the width and the surface typed there are in the
// element, stay through saving and opening the project, and one Undo of an
// edit puts the old values back; a write that fails on OK leaves the paths,
// the project's changed mark, its history and its remembered surface alone.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "canvas/material.h"
#include "document/project_undo.h"
#include "document/ui/element_dialogs.h"
#include "core/number_format.h"
#include "elements/built/fences.h"
#include "elements/built/path.h"
#include "elements/built/ui/fence_dialogs.h"
#include "elements/built/ui/path_dialogs.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

class FenceAndPathDialogsMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    QObject fCasovace;
};

TEST_F(FenceAndPathDialogsMainWindowTest, InsertedFenceAndPathTakeTheirDialogsValuesThroughSaveAndUndo) {
    FakeUser().Reset();
    const int pred = P().VsechnyPrvky.Count();
    bool plotVideno = false;
    PriModalnimDialogu<TPlotForm>(
        fCasovace,
        [](TPlotForm& d) {
            EXPECT_EQ(d.eVyska->text(), FloatToStr(1.2));
            UlozSnimek(d, QStringLiteral("florvane_fence_dialog_main_window.png"));
            d.eVyska->setText(QStringLiteral("3/2"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        plotVideno);
    A("mOploceni")->trigger();
    Obnov();
    ASSERT_TRUE(plotVideno);
    bool cestaVidena = false;
    PriModalnimDialogu<TCestaForm>(
        fCasovace,
        [](TCestaForm& d) {
            EXPECT_TRUE(d.eTyp0->isChecked());
            UlozSnimek(d, QStringLiteral("florvane_path_dialog_main_window.png"));
            d.eSirka->setText(QStringLiteral("2"));
            d.Material->SetBarva(12, 0, 0);  // as the material dialog would
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        cestaVidena);
    A("aKomunikace")->trigger();
    Obnov();
    ASSERT_TRUE(cestaVidena);
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join('|').toStdString();
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 2);
    auto* plot = dynamic_cast<tPlot*>(P().VsechnyPrvky.Items(pred));
    auto* cesta = dynamic_cast<tCesta*>(P().VsechnyPrvky.Items(pred + 1));
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(cesta, nullptr);
    EXPECT_EQ(plot->Vyska, 1.5);
    EXPECT_EQ(cesta->Sirka, 2);
    tMaterial dvanacta;
    dvanacta.SetBarva(12, 0, 0);
    EXPECT_FALSE(cesta->Material->JeOdlisny(&dvanacta));
    EXPECT_FALSE(P().Cesta_Material.JeOdlisny(&dvanacta));  // the next new path starts with it
    EXPECT_TRUE(P().Zmeneno());

    // the fence edited from the selection: one Undo puts the old height back
    P().Deselect(nullptr);
    P().Select(plot, &V(), true);
    bool upravaVidena = false;
    PriModalnimDialogu<TPlotForm>(
        fCasovace,
        [](TPlotForm& d) {
            d.eVyska->setText(QStringLiteral("2"));
            d.eSirkaPole->setText(QStringLiteral("3"));
            QTest::mouseClick(d.OK, Qt::LeftButton);
        },
        upravaVidena);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(upravaVidena);
    plot = dynamic_cast<tPlot*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->Vyska, 2);
    A("aUndo")->trigger();
    Obnov();
    plot = dynamic_cast<tPlot*>(P().VsechnyPrvky.Items(pred));
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->Vyska, 1.5);
    EXPECT_EQ(plot->SirkaPole, 2.5);

    const QString soubor = Slozky().Projekty + "plot_a_cesta.prj";
    UlozAZavri(soubor);
    if (HasFatalFailure()) return;
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().VsechnyPrvky.Count(), pred + 2);
    auto* plot2 = dynamic_cast<tPlot*>(P().VsechnyPrvky.Items(pred));
    auto* cesta2 = dynamic_cast<tCesta*>(P().VsechnyPrvky.Items(pred + 1));
    ASSERT_NE(plot2, nullptr);
    ASSERT_NE(cesta2, nullptr);
    EXPECT_EQ(plot2->Vyska, 1.5);
    EXPECT_EQ(cesta2->Sirka, 2);
    EXPECT_FALSE(cesta2->Material->JeOdlisny(&dvanacta));
}

TEST_F(FenceAndPathDialogsMainWindowTest, APathWriteThatFailsOnOkMarksNothingAndRemembersNothing) {
    auto* a = new tCesta(&P());
    auto* b = new tCesta(&P());
    for (tCesta* c : {a, b}) {
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, c, true, ok);
        ASSERT_TRUE(ok);
    }
    P().Deselect(&V());
    P().Select(a, &V(), true);
    P().Select(b, &V(), true);
    P().SetZmeneno(false);
    const tMaterial pamatovany = P().Cesta_Material;
    const int kroky = P().UndoProjektu().Zaznamy.Count();
    FakeUser().Reset();
    RegisterElementDialog(kKodCesta, []() -> QDialog* { return new tSelhavajiciZapis<TCestaForm>(); });
    bool videno = false, otevreny = false;
    PriModalnimDialogu<TCestaForm>(
        fCasovace,
        [&](TCestaForm& d) {
            d.eSirka->setText(QStringLiteral("3"));
            d.Material->SetBarva(9, 0, 0);
            QTest::mouseClick(d.OK, Qt::LeftButton);
            otevreny = d.isVisible();  // refused: the user then cancels
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    InstalujDialogyCest();
    ASSERT_TRUE(videno);
    EXPECT_TRUE(otevreny);
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Zápis se nezdařil.")});
    EXPECT_FALSE(P().Zmeneno());
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky);
    EXPECT_FALSE(P().Cesta_Material.JeOdlisny(&pamatovany));
    EXPECT_EQ(a->Sirka, 1);
    EXPECT_EQ(b->Sirka, 1);
}
