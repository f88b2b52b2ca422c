#include "shell/ui/main_control_state_apply.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "document/project.h"
#include "planview/view.h"
#include "shell/layer_box_items.h"
#include "shell/main_control_facts.h"
#include "shell/ui/layer_box.h"
#include "shell/ui/main_actions.h"

void UplatniStavOvladacich(tMainActions& aAkce, const tStavOvladacich& aStav) {
    const std::vector<QAction*>& akce = aAkce.VsechnyAkce();
    for (size_t i = 0; i < akce.size() && i < aStav.Akce.size(); ++i) {
        const tStavAkceMenu& s = aStav.Akce[i];
        QAction* a = akce[i];
        if (s.Povoleno) a->setEnabled(*s.Povoleno);
        if (s.Zaskrtnuto && a->isCheckable()) a->setChecked(*s.Zaskrtnuto);
        if (s.Viditelne) a->setVisible(*s.Viditelne);
    }
    for (const auto& [jmeno, ano] : aStav.Viditelnost) {
        if (QToolBar* tb = aAkce.Lista(jmeno))
            tb->setVisible(ano);
        else if (QToolButton* t = aAkce.Tlacitko(jmeno))
            t->setVisible(ano);
    }
    for (const auto& [tlacitko, jmeno] : aStav.AkceTlacitek) {
        QAction* a = jmeno.isEmpty() ? nullptr : aAkce.Akce(jmeno);
        aAkce.NastavAkciTlacitka(tlacitko, a);
        if (tlacitko == u"btObsluha") {
            if (QToolButton* t = aAkce.Tlacitko(tlacitko)) {
                if (a) t->setToolTip(aStav.NapovedaObsluhy);
                t->setDown(false);
            }
        }
    }
    if (aAkce.eVrstvy) aAkce.eVrstvy->setEnabled(aStav.VrstvyPovoleny);
}

tStavOvladacich NastavOvladaciPrvky(tMainActions& aAkce, const tPohled* aPohled, const tProjekt* aProjekt,
                                    bool aGpsPozice) {
    tFaktaOvladacich f;
    if (aPohled && aProjekt) NactiFaktaProjektu(f, aPohled->TypOkna(), *aProjekt);
    if (aAkce.ObsahSchranky) f.Schranka = aAkce.ObsahSchranky();
    auto zaskrtnuta = [&aAkce](QStringView aJmeno) {
        const QAction* a = aAkce.Akce(aJmeno);
        return a && a->isChecked();
    };
    f.CislovaniPanelZaskrtnut = zaskrtnuta(u"aCislovaniRostlinPanel");
    f.GpsPanelZaskrtnut = zaskrtnuta(u"aGpsPanel");
    f.GpsPozice = aGpsPozice;
    tStavOvladacich s = StavOvladacich(f);
    UplatniStavOvladacich(aAkce, s);
    if (aAkce.eVrstvy) NaplnVrstvy(*aAkce.eVrstvy, aPohled && aProjekt ? aProjekt : nullptr);
    return s;
}

void NaplnVrstvy(tVrstvyComboBox& aBox, const tProjekt* aProjekt) {
    QStringList polozky;
    int pracovni = -1;
    if (aProjekt) {
        for (int i = 0; i < aProjekt->Vrstvy.Count(); ++i) {
            const tVrstvaObj* v = aProjekt->Vrstvy[i];
            polozky << SlozPolozkuVrstvy({v->Nazev, v->Vis, v->Zamcena, v->Uspana, v->BarevneOdliseni});
        }
        pracovni = aProjekt->PracovniVrstva();
    }
    // The program fills the box: no layer command comes of it.
    aBox.VrstvaProgramove = true;
    bool stejne = aBox.count() == polozky.size();
    for (int i = 0; stejne && i < polozky.size(); ++i) stejne = aBox.itemText(i) == polozky[i];
    if (!stejne) {
        aBox.clear();
        for (int i = 0; i < polozky.size(); ++i) aBox.addItem(polozky[i], i);
    }
    aBox.setCurrentIndex(pracovni >= 0 && pracovni < aBox.count() ? pracovni : -1);
    aBox.VrstvaProgramove = false;
}
