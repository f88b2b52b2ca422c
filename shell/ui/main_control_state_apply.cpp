/*
 * Brings the main window's actions, tool bars, buttons and layer box into line with the active
 * view and project. Facts are gathered into one structure, StavOvladacich turns them into a state,
 * and the state is then applied to the widgets. The layer box is filled from the project in
 * between, because filling sets its enabled state and the computed state must have the last word.
 * Filling and selecting in the box run with VrstvaProgramove set, so they cause no layer commands.
 */
#include "shell/ui/main_control_state_apply.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

#include "document/element_list.h"
#include "document/guide_lines.h"
#include "document/layers.h"
#include "document/project.h"
#include "layout/print_layout_sheet.h"
#include "planview/handlers_3d.h"
#include "planview/interaction_handlers.h"
#include "planview/terrain_display_commands.h"
#include "planview/view.h"
#include "shell/layer_box_items.h"
#include "shell/main_control_facts.h"
#include "shell/ui/layer_box.h"
#include "terrain/terrain_model.h"
#include "shell/ui/main_actions.h"

// The view's tool is recognised by comparing its stored factory function with the known ones. Plan
// and axonometric variants of zooming and panning share one result; a factory not listed here
// gives Jina.
tObsluhaLevehoTlacitka ObsluhaPohledu(const tPohled& aPohled) {
    const tObsluhaClass t = aPohled.NovaObsluha;
    if (t == &tMereniVzdalenosti::Vytvor) return tObsluhaLevehoTlacitka::MereniVzdalenosti;
    if (t == &tOtaceniAxonometrie::Vytvor) return tObsluhaLevehoTlacitka::OtaceniAxon;
    if (t == &tOtaceniPerspektiva::Vytvor) return tObsluhaLevehoTlacitka::Persp;
    if (t == &tObsluhaObdelnikovyVyber::Vytvor) return tObsluhaLevehoTlacitka::ObdelnikovyVyber;
    if (t == &tZmenaMeritka::Vytvor || t == &tZmenaMeritkaAxonometrie::Vytvor) return tObsluhaLevehoTlacitka::Zvetseni;
    if (t == &tPosunVykresu::Vytvor || t == &tPosunVykresuAxonometrie::Vytvor)
        return tObsluhaLevehoTlacitka::PosunVykresu;
    return tObsluhaLevehoTlacitka::Jina;
}

void UplatniStavOvladacich(tMainActions& aAkce, const tStavOvladacich& aStav) {
    const std::vector<QAction*>& akce = aAkce.VsechnyAkce();
    // States and actions are paired by index in table order; the shorter of the two lists ends the
    // loop.
    for (size_t i = 0; i < akce.size() && i < aStav.Akce.size(); ++i) {
        const tStavAkceMenu& s = aStav.Akce[i];
        QAction* a = akce[i];
        // Enabled, checked and visible are each optional: an empty value leaves that property as
        // it is, while a stored false switches it off.
        if (s.Povoleno) a->setEnabled(*s.Povoleno);
        if (s.Zaskrtnuto && a->isCheckable()) a->setChecked(*s.Zaskrtnuto);
        if (s.Viditelne) a->setVisible(*s.Viditelne);
    }
    // The name is tried as a tool bar first and then as a button; a name that is neither is
    // skipped.
    for (const auto& [jmeno, ano] : aStav.Viditelnost) {
        if (QToolBar* tb = aAkce.Lista(jmeno))
            tb->setVisible(ano);
        else if (QToolButton* t = aAkce.Tlacitko(jmeno))
            t->setVisible(ano);
    }
    for (const auto& [tlacitko, jmeno] : aStav.AkceTlacitek) {
        // An empty or unknown name gives null, which leaves the button without an action.
        QAction* a = jmeno.isEmpty() ? nullptr : aAkce.Akce(jmeno);
        aAkce.NastavAkciTlacitka(tlacitko, a);
        if (tlacitko == u"btObsluha") {
            if (QToolButton* t = aAkce.Tlacitko(tlacitko)) {
                // This must follow NastavAkciTlacitka, because taking over an action also replaces
                // the button's hint with the action's.
                if (a) t->setToolTip(aStav.NapovedaObsluhy);
                t->setDown(false);
            }
        }
    }
    if (aAkce.eVrstvy) aAkce.eVrstvy->setEnabled(aStav.VrstvyPovoleny);
}

tStavOvladacich NastavOvladaciPrvky(tMainActions& aAkce, const tPohled* aPohled, const tProjekt* aProjekt,
                                    bool aGpsPozice) {
    // Without both a view and a project, the project and view facts keep their defaults; the
    // clipboard, panel marks and GPS position are filled in either way.
    tFaktaOvladacich f;
    if (aPohled && aProjekt) {
        NactiFaktaProjektu(f, aPohled->TypOkna(), *aProjekt);
        // a sheet's window snaps to the sheet's own guide lines, so its switch shows theirs
        if (const tVodiciCary* c = const_cast<tPohled&>(*aPohled).VodiciCaryRozvrzeni())  // only read
            f.PrichytavatVodiciCary = c->Prichytavat;
        if (const tRozvrzeniTisku* rt = aPohled->JeRozvrzeni() && aPohled->Prvky ? aPohled->Prvky->RozvrzeniTisku()
                                                                                  : nullptr) {
            f.ListRozvrzeni = true;
            f.ListZobrazitPrvkyVykresu = rt->ZobrazitPrvkyVykresu;
        }
        f.Obsluha = ObsluhaPohledu(*aPohled);
        // the terrain's display switches of the window's kind, for the terrain tool bar
        if (const tTerenZobrazit* z = SadaZobrazeniOkna(const_cast<tPohled&>(*aPohled))) {  // only read
            f.MaTeren = true;
            // The values are assigned by position, so their order must stay that of
            // ZobrazeniTerenu.
            f.ZobrazeniTerenu = {z->ZobrazitPrvkyVykresu, z->ZobrazitBody,      z->ZobrazitUsecky, z->ZobrazitPricky,
                                 z->ZobrazitPrechody,     z->ZobrazitVrstevnice, z->ZobrazitMrizku, z->ZobrazitVykopy,
                                 z->ZobrazitVyskuBodu,    z->ZobrazitPoznamkuBodu};
        }
        // the input mode of a terrain window's terrain checks its tool
        if (const auto* t = dynamic_cast<const tTeren*>(const_cast<tPohled&>(*aPohled).TerenOkna()))  // only read
            f.ZadavaniTerenu = ZadavaniTerenuMenu(t->Zadavani);
    }
    if (aAkce.ObsahSchranky) f.Schranka = aAkce.ObsahSchranky();
    auto zaskrtnuta = [&aAkce](QStringView aJmeno) {
        const QAction* a = aAkce.Akce(aJmeno);
        // A missing action counts as unchecked.
        return a && a->isChecked();
    };
    f.CislovaniPanelZaskrtnut = zaskrtnuta(u"aCislovaniRostlinPanel");
    f.GpsPanelZaskrtnut = zaskrtnuta(u"aGpsPanel");
    f.GpsPozice = aGpsPozice;
    tStavOvladacich s = StavOvladacich(f);
    // The layer box first: filling it enables it for any project, the state then decides.
    if (aAkce.eVrstvy) NaplnVrstvy(*aAkce.eVrstvy, aPohled && aProjekt ? aProjekt : nullptr);
    UplatniStavOvladacich(aAkce, s);
    return s;
}

// Rebuilds the items only when a text or layer number differs. Clearing the box would lose the
// chosen item, so a refresh without changes leaves it untouched. The packed text includes
// visibility, lock, sleep and marking, so a change in any of these also counts as a difference.
void NaplnSeznamVrstev(tVrstvyComboBox& aBox, const tProjekt* aProjekt) {
    QStringList polozky;
    QList<int> cisla;
    int tag = 0;
    if (aProjekt) {
        tVrstvySeznamSerazeny serazene;
        serazene.PripravSeznam(aProjekt->Vrstvy, false);
        tag = serazene.ObsahujeBarevneOdliseni() ? 1 : 0;
        for (int i = 0; i < serazene.Count(); ++i) {
            const tVrstvaObj* v = serazene[i].Vrstva;
            polozky << SlozPolozkuVrstvy({v->Nazev, v->Vis, v->Zamcena, v->Uspana, v->BarevneOdliseni});
            // The list is sorted, so the layer's original number travels with the item as its
            // data.
            cisla << serazene[i].PuvodniCisloVrstvy;
        }
    }
    // The program fills the box: no layer command comes of it.
    const bool predtim = aBox.VrstvaProgramove;
    aBox.VrstvaProgramove = true;
    const auto obnov = qScopeGuard([&] { aBox.VrstvaProgramove = predtim; });
    bool stejne = aBox.count() == polozky.size();
    for (int i = 0; stejne && i < polozky.size(); ++i)
        stejne = aBox.itemText(i) == polozky[i] && aBox.itemData(i).toInt() == cisla[i];
    if (!stejne) {
        aBox.clear();
        for (int i = 0; i < polozky.size(); ++i) aBox.addItem(polozky[i], cisla[i]);
    }
    aBox.Tag = tag;
    aBox.setEnabled(aProjekt != nullptr);
}

void UkazVrstvy(tVrstvyComboBox& aBox, const tProjekt* aProjekt) {
    const bool predtim = aBox.VrstvaProgramove;
    aBox.VrstvaProgramove = true;
    const auto obnov = qScopeGuard([&] { aBox.VrstvaProgramove = predtim; });
    QPalette paleta = aBox.palette();
    // Taken from the application's palette, since the box's own may still carry the green or red
    // of the last call.
    QColor barva = QApplication::palette().color(QPalette::Base);
    int vrstva = -1;
    if (aProjekt) {
        // The layer all selected elements share, green; else the working layer, red.
        if (aProjekt->Vyber.Count() > 0) {
            vrstva = aProjekt->Vyber.DejCisloSpolecneVrstvy();
            barva = QColor(224, 255, 224);
        } else {
            vrstva = aProjekt->PracovniVrstva();
            barva = QColor(255, 224, 224);
        }
    }
    // Turns a layer number into a place in the list: with layers sorted as 2, 0, 1, number 0
    // selects index 1. A negative number, or one not in the list, leaves nothing chosen.
    aBox.setCurrentIndex(vrstva >= 0 ? aBox.findData(vrstva) : -1);
    paleta.setColor(QPalette::Base, barva);
    // Which of the two colours fills the face of a combo box depends on the style, so both are
    // set.
    paleta.setColor(QPalette::Button, barva);
    aBox.setPalette(paleta);
}

void NaplnVrstvy(tVrstvyComboBox& aBox, const tProjekt* aProjekt) {
    // The items must be in place first, because UkazVrstvy searches them for the layer number.
    NaplnSeznamVrstev(aBox, aProjekt);
    UkazVrstvy(aBox, aProjekt);
}
