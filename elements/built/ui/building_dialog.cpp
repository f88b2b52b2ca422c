#include "elements/built/ui/building_dialog.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "document/area_hatching.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/hatching_frame.h"
#include "elements/built/building.h"
#include "elements/built/ui/other_building_dialogs.h"
#include "elements/built/ui/pergola_dialog.h"
#include "elements/built/wall_objects.h"

using namespace stavby_ui;

TStavbaForm::TStavbaForm(QWidget* parent)
    : TVecForm(parent),
      MaterialSten(std::make_unique<tMaterial>()),
      MaterialStrechy(std::make_unique<tMaterial>()),
      MaterialPodbiti(std::make_unique<tMaterial>()),
      MaterialPodlahy(std::make_unique<tMaterial>()),
      PracObjektyNaZdi(std::make_unique<tObjektyNaZdi>()) {
    setWindowTitle(QStringLiteral("Stavba"));
    setProperty("helpContext", 168);
    auto* mrizka = new QGridLayout;
    auto* rozmery = new QGroupBox(QString::fromUtf8("Rozměry:"), pHlavni);
    auto* f = new QFormLayout(rozmery);
    eVyska = PridejEdit(f, rozmery, "&Výška stěn stavby:");
    eSklonStrechy = PridejEdit(f, rozmery, "&Sklon střechy (°):");
    eBase = PridejEdit(f, rozmery, "&Relativní výška základny:");
    ePresahStrechy = PridejEdit(f, rozmery, "Přesa&h střechy:");
    eTloustkaStrechy = PridejEdit(f, rozmery, "Tloušťka podbití (střechy):");
    eNadTerenem = PridejEdit(f, rozmery, "Nad terénem:",
                             "Zadejte, jak vysoko nad terénem má být stavba zobrazena (výjimečné použití - část "
                             "budovy s podchodem apod.)");
    mrizka->addWidget(rozmery, 0, 0);
    eTypStrechy = std::make_unique<tVolby>(pHlavni, "Typ střechy:",
                                           QStringList{QString::fromUtf8("&plochá"), QString::fromUtf8("&šikmá"),
                                                       QString::fromUtf8("př&esahující šikmá")});
    mrizka->addWidget(eTypStrechy->Skupina, 1, 0);

    auto* materialy = new QGroupBox(QString::fromUtf8("Materiály:"), pHlavni);
    auto* fm = new QFormLayout(materialy);
    MatSten = PridejMaterial(fm, materialy, "Materiál stěn...");
    MatStrechy = PridejMaterial(fm, materialy, "Materiál střechy...");
    MatPodbiti = PridejMaterial(fm, materialy, "Materiál přesahu...", "Materiál přesahu (podbití) střechy");
    MatPodlahy = PridejMaterial(fm, materialy, "Materiál podlahy...", "Materiál podlahy");
    mrizka->addWidget(materialy, 0, 1);
    frSrafovani = new TfrSrafovaniFrame(pHlavni);
    mrizka->addWidget(frSrafovani, 1, 1);

    aOkna = VytvorAkciOkna(*this, QString::fromUtf8("Nastavení oken, dveří apod."), bOkna);
    connect(aOkna, &QAction::triggered, this, [this] { aOknaExecute(); });
    mrizka->addWidget(bOkna, 2, 0, 1, 2);
    fHlavniLayout->addLayout(mrizka);
    fHlavniLayout->addStretch(1);
    MatSten->Nastav(MaterialSten.get());
    MatStrechy->Nastav(MaterialStrechy.get());
    MatPodbiti->Nastav(MaterialPodbiti.get());
    MatPodlahy->Nastav(MaterialPodlahy.get());
}

TStavbaForm::~TStavbaForm() = default;

std::vector<tPoleReal<tStavba>> TStavbaForm::Pole() const {
    return {{eVyska, &tStavba::Vyska},
            {eSklonStrechy, &tStavba::SklonStrechy},
            {eBase, &tStavba::Base},
            {ePresahStrechy, &tStavba::PresahStrechy},
            {eTloustkaStrechy, &tStavba::TloustkaStrechy},
            {eNadTerenem, &tStavba::NadTerenem}};
}

void TStavbaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tStavba*> s = PrvkyDruhu<tStavba>(v);
    PracObjektyNaZdi = std::make_unique<tObjektyNaZdi>();
    if (!s.empty()) {
        MaterialSten = SloucenyMaterial(s, &tStavba::MaterialSten);
        MaterialStrechy = SloucenyMaterial(s, &tStavba::MaterialStrechy);
        MaterialPodbiti = SloucenyMaterial(s, &tStavba::MaterialPodbiti);
        MaterialPodlahy = SloucenyMaterial(s, &tStavba::MaterialPodlahy);
        ZobrazPole(Pole(), s);
        eTypStrechy->Vyber(VsechnyShodne(s, [](const tStavba& x) { return x.TypStrechy; }) ? s.front()->TypStrechy
                                                                                           : -1);
        std::vector<const tSrafovaniVPudoryseObj*> srafy;
        for (const tStavba* x : s) srafy.push_back(x->Srafovani.get());
        frSrafovani->NastavZVyberu(srafy);
        if (s.size() == 1) PracObjektyNaZdi->KopirujOd(*s.front()->ObjektyNaZdi);
    }
    aOkna->setEnabled(s.size() == 1);
    MatSten->Nastav(MaterialSten.get());
    MatStrechy->Nastav(MaterialStrechy.get());
    MatPodbiti->Nastav(MaterialPodbiti.get());
    MatPodlahy->Nastav(MaterialPodlahy.get());
}

void TStavbaForm::aOknaExecute() {
    const std::vector<tStavba*> s = PrvkyDruhu<tStavba>(v);
    if (!aOkna->isEnabled() || s.size() != 1) return;
    UpravObjektyNaZdi(*this, *s.front(), *PracObjektyNaZdi, VyskaZEditu(eVyska, 2.5), 0);
}

void TStavbaForm::PrectiOvladace() {
    fHodnoty = PrectiPole(Pole());
    // the pitch with its range; an empty edit keeps each building's pitch
    fHodnoty[1] = EditFloatInRange(eSklonStrechy, 0, 89, true);
}

void TStavbaForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* s = dynamic_cast<tStavba*>(&aPrvek);
    if (!s) return;
    ZapisPole(Pole(), fHodnoty, *s);
    if (eTypStrechy->Index() >= 0) s->TypStrechy = uint8_t(eTypStrechy->Index());
    ZapisMaterial(*MaterialSten, s->MaterialSten);
    ZapisMaterial(*MaterialStrechy, s->MaterialStrechy);
    ZapisMaterial(*MaterialPodbiti, s->MaterialPodbiti);
    ZapisMaterial(*MaterialPodlahy, s->MaterialPodlahy);
    if (v && v->Count() == 1) s->ObjektyNaZdi->KopirujOd(*PracObjektyNaZdi);
    frSrafovani->ZapisNastaveniDoPrvku(s->Srafovani.get());
}

void RegisterBuildingDialogs() {
    RegisterElementDialog(kKodStavba, []() -> QDialog* { return new TStavbaForm(); });
    RegisterPergolaDialog();
    RegisterOtherBuildingDialogs();
}
