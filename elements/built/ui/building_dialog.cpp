/*
 * Builds the property dialog of buildings and serves as the single entry point that registers the
 * dialogs of all the building kinds. The constructor lays out the editors, gives each material
 * frame a working tMaterial owned by the dialog, and then binds everything to the fields of
 * tStavba. The base class for owners of wall objects supplies the button for windows and doors and
 * gets the wall height from VyskyStran. Zkontroluj checks the roof pitch, while the bindings carry
 * the values themselves.
 */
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

// The four working materials are created before the body runs, because their raw pointers go to
// both the frames and the bindings.
TStavbaForm::TStavbaForm(QWidget* parent)
    : tFormularSObjektyNaZdi(parent),
      MaterialSten(std::make_unique<tMaterial>()),
      MaterialStrechy(std::make_unique<tMaterial>()),
      MaterialPodbiti(std::make_unique<tMaterial>()),
      MaterialPodlahy(std::make_unique<tMaterial>()) {
    setWindowTitle(QStringLiteral("Stavba"));
    setProperty("HelpContext", 168);
    auto* mrizka = new QGridLayout;
    auto* rozmery = new QGroupBox(QString::fromUtf8("Rozměry:"), pHlavni);
    auto* f = new QFormLayout(rozmery);
    eVyska = PridejEditDoFormulare(f, "&Výška stěn stavby:");
    eSklonStrechy = PridejEditDoFormulare(f, "&Sklon střechy (°):");
    eBase = PridejEditDoFormulare(f, "&Relativní výška základny:");
    ePresahStrechy = PridejEditDoFormulare(f, "Přesa&h střechy:");
    eTloustkaStrechy = PridejEditDoFormulare(f, "Tloušťka podbití (střechy):");
    eNadTerenem =
        PridejEditDoFormulare(f, "Nad terénem:",
                              "Zadejte, jak vysoko nad terénem má být stavba zobrazena (výjimečné použití - část "
                              "budovy s podchodem apod.)");
    mrizka->addWidget(rozmery, 0, 0);
    eTypStrechy = new tSkupinaVoleb(
        QString::fromUtf8("Typ střechy:"),
        {QString::fromUtf8("&plochá"), QString::fromUtf8("&šikmá"), QString::fromUtf8("př&esahující šikmá")}, pHlavni);
    mrizka->addWidget(eTypStrechy, 1, 0);

    auto* materialy = new QGroupBox(QString::fromUtf8("Materiály:"), pHlavni);
    auto* fm = new QFormLayout(materialy);
    MatSten = PridejMaterialDoFormulare(fm, "Materiál stěn...", tSirkaMaterialu::Volna);
    MatStrechy = PridejMaterialDoFormulare(fm, "Materiál střechy...", tSirkaMaterialu::Volna);
    MatPodbiti = PridejMaterialDoFormulare(fm, "Materiál přesahu...", tSirkaMaterialu::Volna,
                                           "Materiál přesahu (podbití) střechy");
    MatPodlahy = PridejMaterialDoFormulare(fm, "Materiál podlahy...", tSirkaMaterialu::Volna, "Materiál podlahy");
    mrizka->addWidget(materialy, 0, 1);
    frSrafovani = new TfrSrafovaniFrame(pHlavni);
    mrizka->addWidget(frSrafovani, 1, 1);

    // This call has to stay before the next line, which places bOkna in the grid.
    VytvorAkciOkna("Nastavení oken, dveří apod.");
    mrizka->addWidget(bOkna, 2, 0, 1, 2);
    fHlavniLayout->addLayout(mrizka);
    fHlavniLayout->addStretch(1);
    // Each frame shows the same object that its binding gets further down. Pairing a frame with
    // another material's object would make an edit land in the wrong part of the building.
    MatSten->Nastav(MaterialSten.get());
    MatStrechy->Nastav(MaterialStrechy.get());
    MatPodbiti->Nastav(MaterialPodbiti.get());
    MatPodlahy->Nastav(MaterialPodlahy.get());
    fVazby.Realne(eVyska, &tStavba::Vyska);
    fVazby.Realne(eSklonStrechy, &tStavba::SklonStrechy);
    fVazby.Realne(eBase, &tStavba::Base, vazby_poli::kVyskaPrvku);
    fVazby.Realne(ePresahStrechy, &tStavba::PresahStrechy);
    fVazby.Realne(eTloustkaStrechy, &tStavba::TloustkaStrechy);
    fVazby.Realne(eNadTerenem, &tStavba::NadTerenem, vazby_poli::kVyskaPrvku);
    fVazby.Volba(eTypStrechy, &tStavba::TypStrechy);
    fVazby.Material(MatSten, MaterialSten.get(), &tStavba::MaterialSten);
    fVazby.Material(MatStrechy, MaterialStrechy.get(), &tStavba::MaterialStrechy);
    fVazby.Material(MatPodbiti, MaterialPodbiti.get(), &tStavba::MaterialPodbiti);
    fVazby.Material(MatPodlahy, MaterialPodlahy.get(), &tStavba::MaterialPodlahy);
    fVazby.Srafovani(frSrafovani, &tStavba::Srafovani);
}

// The destructor is defined here, where canvas/material.h makes tMaterial a complete type; the
// unique_ptr members need that to delete their materials, and the header only declares the class.
TStavbaForm::~TStavbaForm() = default;

void TStavbaForm::VyskyStran(double& aVyska, double& aSnizenaVyska) const {
    // The height is read from the edit and not from the building, so a value that was typed but
    // not yet confirmed already counts for the walls.
    aVyska = VyskaZEditu(eVyska, 2.5);
    // This dialog has no field for a lowered side, so the second height is always 0.
    aSnizenaVyska = 0;
}

void TStavbaForm::Zkontroluj() {
    // an empty edit keeps each building's pitch
    EditFloatInRange(eSklonStrechy, 0, 89, true);
}

// This also installs the pergola and the other building dialogs, so a caller needs no separate
// calls for them.
void InstalujDialogyBudov() {
    RegisterElementDialog(kKodStavba, []() -> QDialog* { return new TStavbaForm(); });
    InstalujDialogPergoly();
    InstalujDialogyOstatnichStaveb();
}
