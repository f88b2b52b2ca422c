/*
 * Builds three property forms as a grid group of rows, each row tying an edit or a material frame
 * to a member of the element type. The constructors hold no transfer code: the shared form base
 * works from these bindings, and only the sandpit adds a step of its own when values are written.
 * The registration at the end ties each form to a type code through a factory.
 */
#include "elements/built/ui/water_feature_dialogs.h"

#include <QFormLayout>
#include <algorithm>

#include "document/ui/element_dialogs.h"

using namespace vazby_poli;

TPiskovisteForm::TPiskovisteForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
    eVyska = PridejRealne(f, "&Výška okraje (0 = v úrovni terénu):", &tPiskoviste::Vyska, kNezaporne,
                          "Zadáte-li 0, bude pískoviště zobrazené jako objekt kopírující povrch terénu");
    eSirkaOkraje = PridejRealne(f, "&Šířka okraje (tloušťka stěn):", &tPiskoviste::SirkaOkraje, kNezaporne,
                                "Šířka okraje pískoviště; zadáte-li 0, nezobrazí se okraj žádný");
    eOdKraje = PridejRealne(f, "Vz&dálenost mezi pískem a okrajem:", &tPiskoviste::OdKraje, kNezaporne);
    eBase = PridejRealne(f, "&Relativní výška základny:", &tPrvekPudorysu::Base, kVyskaPrvku);
    MatPlochy = PridejMaterial(f, "&Písek...", &tPiskoviste::MaterialPlochy);
    MatOkraje = PridejMaterial(f, "Ok&raj...", &tPiskoviste::MaterialOkraje);
    // The stretch takes up spare height, so the rows stay together at the top when the window
    // grows.
    fHlavniLayout->addStretch(1);
    NastavFormular("Pískoviště", 102);
}

void TPiskovisteForm::ZapisNavic(tPiskoviste& p) {
    // The limit is the height held by the element being written, so each element is measured
    // against its own rim: with a rim of 0.3 an entered 0.5 becomes 0.3, and with a rim of 0 the
    // distance becomes 0. An edit that is not filled in leaves the stored distance alone.
    if (Vyplneno(eOdKraje->text())) p.OdKraje = std::min(p.OdKraje, p.Vyska);
}

TBazenForm::TBazenForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
    eSirkaOkraje = PridejRealne(f, "&Šířka okraje:", &tBazen::SirkaOkraje);
    MatOkraje = PridejMaterial(f, "Ok&raj...", &tBazen::MaterialOkraje);
    MatPlochy = PridejMaterial(f, "&Hladina...", &tBazen::MaterialPlochy);
    fHlavniLayout->addStretch(1);
    NastavFormular("Bazén", 3, eSirkaOkraje);
}

TKasnaForm::TKasnaForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
    eVyska = PridejRealne(f, "&Výška kašny/fontány:", &tKasna::Vyska);
    eSirkaOkraje = PridejRealne(f, "&Tloušťka stěn:", &tKasna::SirkaOkraje);
    eOdKraje = PridejRealne(f, "Vz&dálenost mezi hladinou a okrajem:", &tKasna::OdKraje);
    eBase = PridejRealne(f, "&Relativní výška základny:", &tPrvekPudorysu::Base, kVyskaPrvku);
    eMatSteny = PridejMaterial(f, "&Materiál stěn...", &tKasna::MaterialSten);
    eMatHladina = PridejMaterial(f, "&Hladina...", &tKasna::MaterialHladiny);
    fHlavniLayout->addStretch(1);
    NastavFormular("Kašna, fontána", 66);
}

// No form exists until a factory is called; each call makes a new one without a parent, so the
// caller has to take care of its lifetime.
void InstalujDialogyVodnichPrvku() {
    RegisterElementDialog(kKodPiskoviste, []() -> QDialog* { return new TPiskovisteForm; });
    RegisterElementDialog(kKodBazen, []() -> QDialog* { return new TBazenForm; });
    RegisterElementDialog(kKodKasna, []() -> QDialog* { return new TKasnaForm; });
}
