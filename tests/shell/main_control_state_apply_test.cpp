// Applying a control state to the main window's widgets: actions take their
// enabled, checked and visible state, an unset property stays as it was, the
// icon columns and buttons are shown or hidden, the multi-purpose buttons
// carry the state's action (the handler button with its long hint, or none),
// the layer box is enabled as the state says; the whole pass reads the
// floating panels' switches and the clipboard from the actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "shell/ui/layer_box.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_control_state_apply.h"

namespace {

tFaktaOvladacich Pudorys() {
    tFaktaOvladacich f;
    f.Okno = {true, kPudorys, true, false};
    f.P = true;
    return f;
}

TEST(MainControlStateApply, ActionsColumnsAndButtonsTakeTheState) {
    QMainWindow okno;
    auto* akce = new tMainActions(&okno);
    tFaktaOvladacich f = Pudorys();
    f.Obsluha = tObsluhaLevehoTlacitka::Zvetseni;
    f.PrichytavaniCara = true;
    UplatniStavOvladacich(*akce, StavOvladacich(f));
    EXPECT_TRUE(akce->Akce(u"aUlozit")->isEnabled());
    EXPECT_TRUE(akce->Akce(u"aKopirovat")->isEnabled());
    EXPECT_TRUE(akce->Akce(u"aPrichytavaniCara")->isChecked());
    EXPECT_TRUE(akce->Akce(u"aObsluhaZvetseni")->isChecked());
    EXPECT_FALSE(akce->Lista(u"Ikony1")->isHidden());
    EXPECT_TRUE(akce->Lista(u"Ikony7")->isHidden());
    EXPECT_TRUE(akce->eVrstvy->isEnabled());
    QToolButton* obsluha = akce->Tlacitko(u"btObsluha");
    ASSERT_NE(obsluha, nullptr);
    EXPECT_EQ(obsluha->defaultAction(), akce->Akce(u"aObsluhaZvetseni"));
    EXPECT_TRUE(obsluha->toolTip().startsWith(QStringLiteral("Funkce levého tlačítka myši")));
    EXPECT_FALSE(obsluha->isDown());

    // Without a view: the handler marks stay, the button loses its action.
    akce->Akce(u"aTerenBod")->setEnabled(false);
    UplatniStavOvladacich(*akce, StavOvladacich({}));
    EXPECT_FALSE(akce->Akce(u"aUlozit")->isEnabled());
    EXPECT_FALSE(akce->Akce(u"aPrichytavaniCara")->isChecked());
    EXPECT_TRUE(akce->Akce(u"aObsluhaZvetseni")->isChecked());
    EXPECT_FALSE(akce->Akce(u"aTerenBod")->isEnabled());  // not set without a terrain-capable view
    EXPECT_TRUE(akce->Lista(u"Ikony1")->isHidden());
    EXPECT_FALSE(akce->Lista(u"tbEditacePrvku")->isHidden());
    EXPECT_EQ(obsluha->defaultAction(), nullptr);
    EXPECT_TRUE(obsluha->toolTip().isEmpty());
    EXPECT_FALSE(akce->eVrstvy->isEnabled());
}

TEST(MainControlStateApply, KindButtonsFollowTheView) {
    QMainWindow okno;
    auto* akce = new tMainActions(&okno);
    tFaktaOvladacich f = Pudorys();
    f.Okno.Druh = kRozvrzeni;
    UplatniStavOvladacich(*akce, StavOvladacich(f));
    for (auto [tlacitko, jmeno] : {std::pair{u"btnPohledy", u"aPohledyRozvrzeni"},
                                   std::pair{u"btnKotyALegenda", u"aVlozitMeritkoVRozvrzeni"}}) {
        QToolButton* t = akce->Tlacitko(tlacitko);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->defaultAction(), akce->Akce(jmeno));
    }
}

TEST(MainControlStateApply, PassWithoutViewReadsTheSwitches) {
    QMainWindow okno;
    auto* akce = new tMainActions(&okno);
    akce->ObsahSchranky = [] { return tObsahSchranky{false, true, false}; };
    akce->Akce(u"aCislovaniRostlinPanel")->setChecked(true);
    const tStavOvladacich s = NastavOvladaciPrvky(*akce, nullptr, nullptr, true);
    EXPECT_TRUE(s.PanelCislovani);
    EXPECT_FALSE(s.PanelGps);
    EXPECT_FALSE(akce->Akce(u"aVlozit")->isEnabled());
    EXPECT_TRUE(akce->Akce(u"aGpsMojePozice")->isEnabled());
    EXPECT_TRUE(akce->Akce(u"aCislovaniRostlinPanelZavrit")->isEnabled());
}

}  // namespace
