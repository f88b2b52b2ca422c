#include "shell/ui/main_window_services.h"

#include "planview/ui/view_window.h"
#include "shell/config.h"
#include "shell/ui/layer_box.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_control_state_apply.h"
#include "shell/ui/main_form.h"

void tSluzbyHlavnihoOkna::ObnovStatus(tProjekt* aProjekt) { fOkno.ObnovStatus(aProjekt); }

void tSluzbyHlavnihoOkna::UkazVrstvy(tProjekt* aProjekt) {
    if (fOkno.Akce && fOkno.Akce->eVrstvy) NaplnVrstvy(*fOkno.Akce->eVrstvy, aProjekt);
}

void tSluzbyHlavnihoOkna::UpravMenu(tProjekt*) { NastavOvladaciPrvky(nullptr); }

void tSluzbyHlavnihoOkna::NastavOvladaciPrvky(tProjekt*) {
    // The state always follows the active view window and its project, also
    // when a command of another project asks.
    if (!fOkno.Akce) return;
    ::NastavOvladaciPrvky(*fOkno.Akce, AktivniOkno ? &AktivniOkno->Pohled() : nullptr, fOkno.AktivniProjekt(), false);
}

void tSluzbyHlavnihoOkna::UkazMesic(tProjekt* aProjekt) { fOkno.UkazMesic(aProjekt); }
void tSluzbyHlavnihoOkna::UkazCas(tProjekt* aProjekt) { fOkno.UkazCas(aProjekt); }
int tSluzbyHlavnihoOkna::DesMistaSouradnic() { return Config().DesMistaSouradnic; }
