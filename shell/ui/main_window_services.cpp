/*
 * Passes what a project reports or asks for on to the main window, and runs the modal dialogs that
 * commands need with the main window as parent. Project calls reach the window's status, menu and
 * recent-files code or its window manager; those that may come from a project being read on a
 * worker thread check for that before touching the window. The dialog calls hand their results
 * back through reference parameters, and the return value says whether there is a result to use.
 */
#include "shell/ui/main_window_services.h"

#include <QListWidget>

#include "document/project.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/hatching_by_flower_colour.h"
#include "platform/main_thread_dispatcher.h"
#include "platform/user_interaction.h"
#include "inventory/ui/plant_overview_window.h"
#include "planview/command_codes.h"
#include "planview/ui/guide_line_dialogs.h"
#include "planview/ui/project_dialogs.h"
#include "planview/ui/view_window.h"
#include "pricelists/ui/budget_window.h"
#include "shell/config.h"
#include "shell/ui/layer_box.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_control_state_apply.h"
#include "shell/ui/main_form.h"
#include "shell/ui/project_window_manager.h"
#include "terrain/ui/terrain_joining_dialog.h"
#include "terrain/ui/terrain_manager_dialog.h"
#include "terrain/ui/terrain_properties_dialog.h"
#include "terrain/ui/terrain_whole_dialogs.h"

// OknoProjektu gives the active view window only when it shows this project, otherwise null, so
// the panel never gets handler texts from another project's window.
void tSluzbyHlavnihoOkna::ObnovStatus(tProjekt* aProjekt) { fOkno.ObnovStatus(aProjekt, fOkno.OknoProjektu(aProjekt)); }

void tSluzbyHlavnihoOkna::UkazVrstvy(tProjekt* aProjekt) {
    if (fOkno.Akce && fOkno.Akce->eVrstvy) NaplnVrstvy(*fOkno.Akce->eVrstvy, aProjekt);
}

void tSluzbyHlavnihoOkna::UpravMenu(tProjekt*) { fOkno.UpravMenu(); }

// The leading :: on the inner call is needed, since the member of the same name would hide the
// free function. With no active view window the controls are set from a null view.
void tSluzbyHlavnihoOkna::NastavOvladaciPrvky(tProjekt*) {
    // The state always follows the active view window and its project, also
    // when a command of another project asks.
    if (!fOkno.Akce) return;
    ::NastavOvladaciPrvky(*fOkno.Akce, AktivniOkno ? &AktivniOkno->Pohled() : nullptr, fOkno.AktivniProjekt(), fOkno.MaGpsPozici());
}

void tSluzbyHlavnihoOkna::UkazMesic(tProjekt* aProjekt) { fOkno.UkazMesic(aProjekt); }
void tSluzbyHlavnihoOkna::UkazCas(tProjekt* aProjekt) { fOkno.UkazCas(aProjekt); }
void tSluzbyHlavnihoOkna::UkazStari(tProjekt* aProjekt) { fOkno.UkazStari(aProjekt); }
int tSluzbyHlavnihoOkna::DesMistaSouradnic() { return Config().DesMistaSouradnic; }

// A project read ahead on a worker (tBezHlavnihoVlakna) has no window yet:
// the state it shows is shown again when the main thread takes it, and
// anything else it asks of the main window makes the main thread read it.
bool tSluzbyHlavnihoOkna::DejNazevProUlozeni(const QString& aSlozka, const QString& aNazev, QString& aZvoleny) {
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    // The qualified call runs the base class's own dialog; an unqualified one would come back into
    // this override without end.
    return fOkno.fDialogUlozeni ? fOkno.fDialogUlozeni(aSlozka, aNazev, aZvoleny)
                                : iHlavniOknoProjektu::DejNazevProUlozeni(aSlozka, aNazev, aZvoleny);
}
void tSluzbyHlavnihoOkna::PridejDoPoslednich(const QString& aSoubor) {
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    fOkno.RecentFiles().InsertFile(aSoubor);
}
void tSluzbyHlavnihoOkna::ZobrazStav(tProjekt* aProjekt) {
    if (tBezHlavnihoVlakna::NaTomtoVlakne()) return;
    // A null project is shown as unmodified.
    fOkno.UkazZmeneno(aProjekt && aProjekt->Zmeneno());
}
// Every end of an operation, and every change of the selection, shows the
// state of the active view in the controls and the panels.
void tSluzbyHlavnihoOkna::KonecOperace(tProjekt* aProjekt) {
    if (tBezHlavnihoVlakna::NaTomtoVlakne()) return;
    // This only requests a refresh, which the info timer does later, so a burst of operations
    // fills the panel once; the menu update below runs at every call.
    fOkno.ObnovStatus(aProjekt, fOkno.OknoProjektu(aProjekt));
    fOkno.UpravMenu();
}
void tSluzbyHlavnihoOkna::ProjektZanika(tProjekt* aProjekt) {
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    // InfoPrj is a plain pointer that a pending info refresh would still read after the project is
    // gone.
    if (fOkno.InfoPrj == aProjekt) fOkno.InfoPrj = nullptr;
    ZavriOknoPodkladu(aProjekt);
    fOkno.ObnovenyProjektZanika(aProjekt);
    ZavriPrehledRostlin(aProjekt);
}
void tSluzbyHlavnihoOkna::AktualizujZaznamyOken(tProjekt* aProjekt) {
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    // The project is dereferenced here and in the next two methods, so unlike ZobrazStav they need
    // a non-null one.
    fOkno.Okna().AktualizujZaznamy(*aProjekt);
}
void tSluzbyHlavnihoOkna::PojmenujOkna(tProjekt* aProjekt) {
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    fOkno.Okna().PojmenujOkna(*aProjekt);
}
void tSluzbyHlavnihoOkna::ZavriOkna(tProjekt* aProjekt) {
    tBezHlavnihoVlakna::OdmitniVRozsahu();
    fOkno.Okna().ZavriOkna(*aProjekt);
}

bool tDialogyHlavnihoOkna::UpravVodiciCaru(tVodiciCara& aCara, tProjekt& aProjekt) {
    // Without a form for this guide line nothing is shown and the result is the same as for
    // Cancel.
    std::unique_ptr<TVodiciCaraForm> f = DejFormularProEditaci(aCara, &fOkno);
    if (!f) return false;
    f->Nastav(&aCara, &aProjekt);
    return f->exec() == QDialog::Accepted;
}

// The return value says whether the command belongs here, and aVysledek how it ended: a cancelled
// terrain settings dialog returns true with aVysledek false. For a foreign code aVysledek stays
// untouched.
bool DialogNastaveniTerenu(TMainForm& aHlavni, tProjekt& aProjekt, iOknoProjektu* aOkno, int aKodPrikazu,
                           bool& aVysledek) {
    if (aKodPrikazu == int(kPrikazPropojVsechnyBody)) {
        PropojVsechnyBodyVOkne(aProjekt, aOkno, &aHlavni);
        aVysledek = true;
        return true;
    }
    static const std::pair<uint32_t, tPrikazCelehoTerenu> kCelyTeren[] = {
        {kPrikazPomocneBodyNaPlatne, tPrikazCelehoTerenu::PomocneBodyNaPlatne},
        {kPrikazHromadnaZmenaVysky, tPrikazCelehoTerenu::HromadnaZmenaVysky},
        {kPrikazOtocCelyTeren, tPrikazCelehoTerenu::OtocCelyTeren},
        {kPrikazPosunCelyTeren, tPrikazCelehoTerenu::PosunCelyTeren}};
    for (const auto& [kod, prikaz] : kCelyTeren)
        if (aKodPrikazu == int(kod)) {
            aVysledek = PrikazCelehoTerenu(aProjekt, aOkno, prikaz, &aHlavni);
            return true;
        }
    if (aKodPrikazu == int(kPrikazUpravaTerenu)) {
        aVysledek = UpravTeren(aProjekt, aOkno, &aHlavni);
        return true;
    }
    // Every code not matched by now leaves here, so a new command has to be tested above this
    // line.
    if (aKodPrikazu != int(kPrikazNastaveniTerenu)) return false;
    TTerenCfgForm f(&aHlavni);
    f.NASTAV(aProjekt, aOkno, [&aHlavni](tProjekt& p, int i) { aHlavni.Okna().VytvorNoveOkno_Teren(p, i); });
    aVysledek = f.exec() == QDialog::Accepted;
    // Runs after Cancel too, because the dialog's callback can open terrain windows before it is
    // closed.
    aHlavni.UpravMenu();
    return true;
}

int tDialogyHlavnihoOkna::DialogPrvku(tProjekt& aProjekt, iOknoProjektu* aOkno, uint16_t aKod, tPrvky& aPrvky) {
    const int vysledek = OtevriDialogPrvku(&aProjekt, aOkno, aKod, aPrvky, false, nullptr, &fOkno);
    // The negative value is still returned after the notice, so the caller can tell it from a
    // dialog's answer.
    if (vysledek < 0) ShowNotAvailable();
    return vysledek;
}

bool tDialogyHlavnihoOkna::SrafovaniPodleBarvyKvetu(tProjekt& aProjekt, TAlphaColor aBarva, float& aKryti,
                                                    float& aPomerBile) {
    // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after the
    // dialog.
    tProjektDialoguPrvku projekt(aProjekt);
    TSrafovaniPodleBarvyKvetuForm d(&fOkno);
    d.Nastav(&projekt, aBarva);
    if (d.exec() != QDialog::Accepted) return false;
    aKryti = d.vyb_Kryti;
    aPomerBile = d.vyb_PomerBile;
    return true;
}

bool tDialogyHlavnihoOkna::VyberPrvkuProUpravu(const QStringList& aRadky, int& aVybrany) {
    TVyberEditovanehoForm d(&fOkno);
    for (int i = 0; i < aRadky.size(); ++i) {
        // The list given as parent takes the item in and owns it. Each item carries its index in
        // aRadky: three rows get 0, 1 and 2.
        auto* polozka = new QListWidgetItem(aRadky[i], d.Seznam);
        polozka->setData(Qt::UserRole, i);
    }
    if (d.exec() != QDialog::Accepted) return false;
    // Cancel leaves aVybrany as it was, but OK with nothing chosen writes the negative value
    // before false is returned.
    aVybrany = d.VybranyDruh;
    return aVybrany >= 0;
}
