// The property dialogs of plot boundaries, palisades, fences, trellises,
// garden walls and fences on a plinth wall under the offscreen platform:
// each fills from one element and from three that differ, keeps what is
// left empty, writes what is typed to all in one undo step and changes
// nothing on Storno; limits, grayed boxes, colours without colour, mixed
// materials, the slope range and the materials a new wall or plinth fence
// leaves to the project, also when a write fails.
#include <QDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include "canvas/material.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/ui/fence_dialogs.h"
#include "elements/built/ui/garden_wall_dialogs.h"
#include "support/element_dialog_test_support.h"
#include "support/dialog_test_steps.h"

namespace {

// Adds only the registration of the elements to the shared fixture, from which PridejPrvky,
// Otevri, Potvrd and the project fP come.
class FenceAndWallDialogsTest : public dialog_test::tDialogPrvkuTest {
protected:
    void SetUp() override {
        tDialogPrvkuTest::SetUp();
        InstalujStavebniPrvky();
    }
};

/// A wall dialog whose write fails on the second wall.
class tZidkaSeSelhanim : public TZidkaForm {
protected:
    // The first wall is written completely and the second throws before anything of its own step
    // is done, which leaves the selection half written. The counter is never set back, so a dialog
    // of this class fails once, on its second write.
    void ZapisNavic(tZidka& z) override {
        if (++fZapisu == 2) throw std::runtime_error("disk");
        TZidkaForm::ZapisNavic(z);
    }
    int fZapisu = 0;
};

// Makes a material to compare with, built by the same SetBarva call that the tests use on the
// elements, so JeOdlisny gives false when the colour arrived.
tMaterial BarvaMaterialuZdi(uint8_t b) {
    tMaterial m;
    m.SetBarva(b, 0, 0);
    return m;
}

TEST_F(FenceAndWallDialogsTest, EveryDialogFollowsTheRulesOfOneAndOfSeveralElements) {
    {
        SCOPED_TRACE("plot");
        // The last two arguments are the typed text and the number it must become. Most rows use a
        // quotient, such as 3/2 for 1.5, to show that the edit evaluates it. Each block limits its
        // trace label to its own call.
        OverSpolecnaPravidla<TPlotForm, tPlot>(&TPlotForm::eVyska, &tPlot::Vyska, 1.8, "3/2", 1.5);
    }
    {
        SCOPED_TRACE("palisada");
        OverSpolecnaPravidla<TPalisadaForm, tPalisada>(&TPalisadaForm::eVyska1, &tPalisada::Vyska1, 0.5, "2", 2);
    }
    {
        SCOPED_TRACE("trelaz");
        OverSpolecnaPravidla<TTrelazForm, tTrelaz>(&TTrelazForm::eVyska, &tTrelaz::Vyska, 1, "5/2", 2.5);
    }
    {
        SCOPED_TRACE("zidka");
        OverSpolecnaPravidla<TZidkaForm, tZidka>(&TZidkaForm::eBase, &tZidka::Base, 0.4, "1/4", 0.25);
    }
    {
        SCOPED_TRACE("podezdeny plot");
        OverSpolecnaPravidla<TPodezdenyPlotForm, tPodezdenyPlot>(&TPodezdenyPlotForm::eVyskaPodezdivky,
                                                                 &tPodezdenyPlot::VyskaPodezdivky, 0.5, "2/5", 0.4);
    }
}

TEST_F(FenceAndWallDialogsTest, FencePostLimitsAndColoursWithoutColour) {
    struct tPripad {
        const char* text;
        double prumer;
    };
    // Both fields are held between 0 and 1: 1.5 drops to 1, -0.2 rises to 0 and the quotient 1/4
    // passes as 0.25.
    for (const tPripad& p : {tPripad{"1.5", 1}, tPripad{"-0.2", 0}, tPripad{"1/4", 0.25}}) {
        std::vector<tPlot*> t = PridejPrvky<tPlot>(1);
        auto f = Otevri<TPlotForm>(t);
        // The dot is exchanged for the decimal separator in use, so the table works under any
        // number format; a text such as 1/4 has no dot and stays as it is.
        f->ePrumerSloupku->setText(QString::fromLatin1(p.text).replace('.', UserNumberFormat().decimalSeparator));
        f->ePoleOdSloupku->setText(f->ePrumerSloupku->text());
        ASSERT_TRUE(Potvrd(*f)) << p.text;
        EXPECT_EQ(t[0]->PrumerSloupku, p.prumer) << p.text;
        EXPECT_EQ(t[0]->PoleOdSloupku, p.prumer) << p.text;
    }
    std::vector<tPlot*> t = PridejPrvky<tPlot>(2);
    t[0]->BarvaSloupku = 3;
    t[1]->MaterialPole = 2;
    auto f = Otevri<TPlotForm>(t);
    EXPECT_EQ(f->eBarvaSloupku->Barva(), 255);
    EXPECT_EQ(f->eBarva->Barva(), t[0]->Barva);
    // The empty state differs by widget: the swatch reports 255 and the list -1. The fill colour
    // is the same on both fences and is therefore shown. After OK the posts still have 3 and 8.
    EXPECT_EQ(f->eMaterialPole->ItemIndex(), -1);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(t[0]->BarvaSloupku, 3);
    EXPECT_EQ(t[1]->BarvaSloupku, 8);
    EXPECT_EQ(t[0]->MaterialPole, 0);
    EXPECT_EQ(t[1]->MaterialPole, 2);
    auto g = Otevri<TPlotForm>(t);
    g->eBarvaSloupku->SetBarva(5);  // as the colour chooser would
    g->eMaterialPole->SetItemIndex(1);
    ASSERT_TRUE(Potvrd(*g));
    for (tPlot* p : t) {
        EXPECT_EQ(p->BarvaSloupku, 5);
        EXPECT_EQ(p->MaterialPole, 1);
    }
    // a text that is no expression leaves every fence as it was and the dialog open
    auto h = Otevri<TPlotForm>(t);
    h->eVyska->setText(QStringLiteral("2"));
    // The height of 2 typed above is valid, but the bad panel width stops the whole OK, so the
    // fence must still have its 1.2 afterwards.
    h->eSirkaPole->setText(QStringLiteral("abc"));
    EXPECT_FALSE(Potvrd(*h));
    EXPECT_EQ(FakeUser().fErrors.value(0), QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána."));
    EXPECT_EQ(t[0]->Vyska, 1.2);
}

TEST_F(FenceAndWallDialogsTest, PalisadeFlagGrayedAndMaterialMixed) {
    std::vector<tPalisada*> t = PridejPrvky<tPalisada>(2);
    t[1]->VyskyNadTerenem = false;
    t[0]->Material->SetBarva(3, 0, 0);
    t[1]->Material->SetBarva(5, 0, 0);
    auto f = Otevri<TPalisadaForm>(t);
    EXPECT_EQ(f->eVyskyNadTerenem->checkState(), Qt::PartiallyChecked);
    // The differing materials appear as an unset one. OK passes over it, and the palisades keep
    // colours 3 and 5; once a colour is set on it, as in the next dialog, it goes to both.
    EXPECT_EQ(f->mMaterial->Typ, tTypMaterialu::tmNezadany);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_TRUE(t[0]->VyskyNadTerenem);
    EXPECT_FALSE(t[1]->VyskyNadTerenem);
    const tMaterial treti = BarvaMaterialuZdi(3), pata = BarvaMaterialuZdi(5);
    EXPECT_FALSE(t[0]->Material->JeOdlisny(&treti));
    EXPECT_FALSE(t[1]->Material->JeOdlisny(&pata));
    auto g = Otevri<TPalisadaForm>(t);
    g->eVyskyNadTerenem->setCheckState(Qt::Unchecked);
    g->mMaterial->SetBarva(9, 0, 0);
    ASSERT_TRUE(Potvrd(*g));
    const tMaterial devata = BarvaMaterialuZdi(9);
    for (tPalisada* p : t) {
        EXPECT_FALSE(p->VyskyNadTerenem);
        EXPECT_FALSE(p->Material->JeOdlisny(&devata));
    }
    // one palisade: the box is never grayed
    auto h = Otevri<TPalisadaForm>(std::vector<tPalisada*>{t[0]});
    EXPECT_FALSE(h->eVyskyNadTerenem->isTristate());
}

TEST_F(FenceAndWallDialogsTest, PlotBoundaryKeepsItsNameAndColoursUnlessChanged) {
    std::vector<tHranice*> t = PridejPrvky<tHranice>(2);
    t[0]->Jmeno = QStringLiteral("A");
    t[1]->Jmeno = QStringLiteral("B");
    // Only the first boundary gets another screen colour, so the swatch has no common value and
    // reports 0.
    t[0]->BarvaMonitorBgra = 0xFF102030;
    auto f = Otevri<THraniceForm>(t);
    EXPECT_EQ(f->eJmeno->text(), QString());
    EXPECT_EQ(f->eMonitor->BarvaBgra(), 0u);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(t[0]->Jmeno, QStringLiteral("A"));
    EXPECT_EQ(t[0]->BarvaMonitorBgra, 0xFF102030u);
    auto g = Otevri<THraniceForm>(std::vector<tHranice*>{t[0]});
    EXPECT_EQ(g->eJmeno->text(), QStringLiteral("A"));
    g->eJmeno->clear();  // a cleared name is kept
    // Colour and change mark are set in two calls, as a chooser would leave them. The screen
    // colour is not touched in this dialog and must come through OK unchanged.
    g->eTiskarna->SetBarvaBgra(0xFF405060);
    g->eTiskarna->SetZmenil(true);  // as the colour chooser would
    ASSERT_TRUE(Potvrd(*g));
    EXPECT_EQ(t[0]->Jmeno, QStringLiteral("A"));
    EXPECT_EQ(t[0]->BarvaTiskarnaBgra, 0xFF405060u);
    EXPECT_EQ(t[0]->BarvaMonitorBgra, 0xFF102030u);
}

TEST_F(FenceAndWallDialogsTest, WallSlopesOutsideFiveTo135DegreesAreRefused) {
    struct tPripad {
        const char* sklon;
        bool prijat;
    };
    // Both ends of the range are allowed, and 4.9 and 135.1 lie just outside. The empty text is
    // accepted too, because it means that each wall keeps its own slope.
    const tPripad pripady[] = {{"5", true}, {"135", true}, {"4.9", false}, {"135.1", false}, {"", true}};
    for (const tPripad& p : pripady) {
        FakeUser().Reset();
        std::vector<tZidka*> t = PridejPrvky<tZidka>(2);
        t[1]->SklonP = 80;
        auto f = Otevri<TZidkaForm>(t);
        EXPECT_EQ(f->eSklonP->text(), QString());
        f->eSklonP->setText(QString::fromLatin1(p.sklon).replace('.', UserNumberFormat().decimalSeparator));
        // The width shows whether anything was written. It becomes 1 when the slope is accepted
        // and stays at 0.2 when it is refused, although the width itself is valid in both cases.
        f->eSirka->setText(QStringLiteral("1"));
        EXPECT_EQ(Potvrd(*f), p.prijat) << p.sklon;
        if (p.prijat) {
            EXPECT_EQ(t[0]->Sirka, 1) << p.sklon;
            if (!*p.sklon) {
                EXPECT_EQ(t[1]->SklonP, 80);
            }
        } else {
            EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Úhel musí být v rozmezí 5 až 135 stupňů.")});
            EXPECT_EQ(t[0]->Sirka, 0.2) << p.sklon;
        }
    }
    // the copy button copies the start text as it stands, unevaluated
    auto f = Otevri<TZidkaForm>(PridejPrvky<tZidka>(1));
    // The text is no valid expression, so a copy that evaluated it first could not give the same
    // text back. An empty text is copied as well and clears the field for the end.
    f->eVyskaNaZacatku->setText(QStringLiteral("x+"));
    f->aVyskaKopirovat->trigger();
    EXPECT_EQ(f->eVyskaNaKonci->text(), QStringLiteral("x+"));
    f->eBase->setText(QString());
    f->aBaseKopirovat->trigger();
    EXPECT_EQ(f->eBaseNaKonci->text(), QString());
}

TEST_F(FenceAndWallDialogsTest, ANewWallOrPlinthFenceLeavesItsMaterialsToTheProjectOnlyWhenConfirmed) {
    // A copy taken before any dialog, as the later checks ask whether the project still has this
    // coping.
    const tMaterial puvodniVrsek = fP.Zidka_MaterialVrsku;
    // an existing wall edited: the project keeps its materials
    auto f = Otevri<TZidkaForm>(PridejPrvky<tZidka>(1));
    f->MaterialVrsku->SetBarva(11, 0, 0);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_FALSE(fP.Zidka_MaterialVrsku.JeOdlisny(&puvodniVrsek));
    // a new wall whose write fails: nothing is marked and nothing remembered
    std::vector<tZidka*> dve = PridejPrvky<tZidka>(2);
    // Confirming writes width 2 to the first wall and then throws at the second. The text of the
    // exception reaches the user as the message, both walls are back at 0.2, and the project is
    // neither marked as changed nor given the new coping. Remembering the materials must therefore
    // wait until all writes have succeeded.
    auto s = Otevri<tZidkaSeSelhanim>(dve, true);
    s->MaterialVrsku->SetBarva(11, 0, 0);
    s->eSirka->setText(QStringLiteral("2"));
    EXPECT_FALSE(Potvrd(*s));
    EXPECT_EQ(FakeUser().fErrors.value(0), QStringLiteral("disk"));
    EXPECT_FALSE(fP.Zmeneno());
    EXPECT_FALSE(fP.Zidka_MaterialVrsku.JeOdlisny(&puvodniVrsek));
    EXPECT_EQ(dve[0]->Sirka, 0.2);  // the first wall was put back
    EXPECT_EQ(dve[1]->Sirka, 0.2);
    // a new wall confirmed: the next wall gets its coping
    auto n = Otevri<TZidkaForm>(PridejPrvky<tZidka>(1), true);
    n->MaterialVrsku->SetBarva(11, 0, 0);
    ASSERT_TRUE(Potvrd(*n));
    // Made directly from the project, without a dialog, so its coping can have colour 11 only if
    // the project remembered it.
    tZidka dalsi(&fP);
    const tMaterial jedenacta = BarvaMaterialuZdi(11);
    EXPECT_FALSE(dalsi.MaterialVrsku->JeOdlisny(&jedenacta));

    auto p = Otevri<TPodezdenyPlotForm>(PridejPrvky<tPodezdenyPlot>(1), true);
    p->VrsekSloupku->SetBarva(12, 0, 0);
    ASSERT_TRUE(Potvrd(*p));
    const tMaterial dvanacta = BarvaMaterialuZdi(12);
    EXPECT_FALSE(fP.Podezdeny_VrsekSloupku.JeOdlisny(&dvanacta));
    EXPECT_FALSE(tPodezdenyPlot(&fP).VrsekSloupku->JeOdlisny(&dvanacta));
}

TEST_F(FenceAndWallDialogsTest, PlinthFenceFillColourAndPanelFill) {
    std::vector<tPodezdenyPlot*> t = PridejPrvky<tPodezdenyPlot>(3);
    // Only the third fence has another fill colour and only the second is slanted, so a value
    // shared by just part of the selection must still count as mixed.
    t[2]->BarvaPole = 9;
    t[1]->Sikmo = true;
    auto f = Otevri<TPodezdenyPlotForm>(t);
    EXPECT_EQ(f->eBarvaPole->Barva(), 255);
    EXPECT_EQ(f->eSikmo->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f->eTypPole->ItemIndex(), 0);
    // One definite choice among mixed fields: type 3 goes to all three fences, while the colours 4
    // and 9 and the differing slant flags stay as they were.
    f->eTypPole->SetItemIndex(3);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(t[0]->BarvaPole, 4);
    EXPECT_EQ(t[2]->BarvaPole, 9);
    EXPECT_TRUE(t[1]->Sikmo);
    EXPECT_FALSE(t[0]->Sikmo);
    for (tPodezdenyPlot* p : t) EXPECT_EQ(p->TypPole, 3);
}

TEST(FenceAndWallDialogRegistry, EachCodeOpensItsDialogAndTheFenceDialogIsShown) {
    // This test uses no fixture, so it has to install the dialogs itself before it asks for them
    // by code.
    InstalujDialogyPlotu();
    InstalujDialogyZidek();
    const std::pair<uint16_t, const char*> kody[] = {{kKodHranice, "THraniceForm"},
                                                     {kKodPalisada, "TPalisadaForm"},
                                                     {kKodPlot, "TPlotForm"},
                                                     {kKodTrelaz, "TTrelazForm"},
                                                     {kKodZidka, "TZidkaForm"},
                                                     {kKodPodezdenyPlot, "TPodezdenyPlotForm"}};
    for (const auto& [kod, trida] : kody) {
        std::unique_ptr<QDialog> d(CreateElementDialog(kod));
        ASSERT_NE(d, nullptr) << trida;
        // The class name comes from the meta-object, which tells the exact class of the dialog; a
        // cast would also accept a derived one.
        EXPECT_STREQ(d->metaObject()->className(), trida);
    }
    tPlot plot;
    tPrvky v;
    // The fence lives on the stack, so it is added with false and the list must not delete it. It
    // is declared before the list and the dialog and so outlives both.
    v.Add(&plot, false);
    TPlotForm f;
    f.Nastav(v, nullptr, true);
    f.show();
    UlozSnimek(f, "florvane_fence_dialog.png");
    tPodezdenyPlot pp;
    tPrvky v2;
    v2.Add(&pp, false);
    TPodezdenyPlotForm g;
    g.Nastav(v2, nullptr, true);
    g.show();
    UlozSnimek(g, "florvane_plinth_fence_dialog.png");
    tZidka z;
    tPrvky v3;
    v3.Add(&z, false);
    TZidkaForm h;
    h.Nastav(v3, nullptr, true);
    h.show();
    UlozSnimek(h, "florvane_garden_wall_dialog.png");
}

}  // namespace
