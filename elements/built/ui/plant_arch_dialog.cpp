#include "elements/built/ui/plant_arch_dialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/element_field_bindings.h"
#include "elements/built/plant_arch.h"

namespace {
constexpr double kVyskaBezMeze = -std::numeric_limits<double>::infinity();
}  // namespace

TObloukProRostlinyForm::TObloukProRostlinyForm(QWidget* parent)
    : tFormularVazanychPoli(parent),
      mMaterialKrajnichTrubek(std::make_unique<tMaterial>()),
      mMaterialVnitrnichTrubek(std::make_unique<tMaterial>()),
      mMaterialPricek(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Oblouk pro rostliny"));
    auto* mrizka = new QGridLayout;

    auto* hlavni = new QGroupBox(QString::fromUtf8("Hlavní část konstrukce:"), pHlavni);
    auto* fh = new QFormLayout(hlavni);
    eVyskaStran = PridejEditDoFormulare(fh, "&Výška stran (svislá část):", "Od země k začátku zaoblení");
    eVyskaOblouku =
        PridejEditDoFormulare(fh, "Výška horního oblouku:", "Výška od začátku zaoblení k nejvyššímu bodu oblouku");
    eSirka = PridejEditDoFormulare(fh, "Šířka:", "Šířka celé konstrukce");
    eHloubka = PridejEditDoFormulare(fh, "Hloubka:", "Hloubka celé konstrukce");
    ePrumerKrajnichTrubek =
        PridejEditDoFormulare(fh, "Průměr trubek:", "Zadejte 0, pokud nechcete hlavní konstrukci zobrazit");
    MatMaterialKrajnichTrubek = PridejMaterialDoFormulare(fh, "Materiál...", tSirkaMaterialu::Volna);
    eNadTerenem =
        PridejEditDoFormulare(fh, "Nad terénem:",
                              "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho umístění "
                              "na střešní zahradě apod.)");
    mrizka->addWidget(hlavni, 0, 0, 2, 1);

    auto* svisle = new QGroupBox(QString::fromUtf8("Další svislé trubky:"), pHlavni);
    auto* fs = new QFormLayout(svisle);
    ePocetVnitrnichTrubek = PridejEditDoFormulare(
        fs, "Počet dalších svislých trubek:", "Zadejte 0, pokud žádné další svislé trubky nepotřebujete");
    ePrumerVnitrnichTrubek = PridejEditDoFormulare(fs, "Průměr trubek:", nullptr);
    MatMaterialVnitrnichTrubek = PridejMaterialDoFormulare(fs, "Materiál...", tSirkaMaterialu::Volna);
    mrizka->addWidget(svisle, 0, 1);

    auto* pricky = new QGroupBox(QString::fromUtf8("Vodorovné příčky:"), pHlavni);
    auto* fp = new QFormLayout(pricky);
    eVzdalenostPricek =
        PridejEditDoFormulare(fp, "Rozestup příček:",
                              "Hodnota je orientační, přesná vzdálenost bude dopočítána tak, aby příčky "
                              "měly pravidelné rozestupy");
    eVyskaSpodniPricky = PridejEditDoFormulare(fp, "Spodní příčka nad zemí:", "Umístění spodní příčky nad zemí");
    ePrumerVodorovnychPricek = PridejEditDoFormulare(fp, "Průměr trubek:", "Zadejte 0, pokud nechcete příčky zobrazit");
    MatMaterialPricek = PridejMaterialDoFormulare(fp, "Materiál příček...", tSirkaMaterialu::Volna);
    mrizka->addWidget(pricky, 1, 1);
    mrizka->setRowStretch(2, 1);
    fHlavniLayout->addLayout(mrizka);
    fHlavniLayout->addStretch(1);

    MatMaterialKrajnichTrubek->Nastav(mMaterialKrajnichTrubek.get());
    MatMaterialVnitrnichTrubek->Nastav(mMaterialVnitrnichTrubek.get());
    MatMaterialPricek->Nastav(mMaterialPricek.get());
    // each real field with the least value written
    fVazby.Realne(eVyskaStran, &tObloukProRostliny::VyskaStran, {0});
    fVazby.Realne(eVyskaOblouku, &tObloukProRostliny::VyskaOblouku, {kVyskaBezMeze});
    fVazby.Realne(eSirka, &tObloukProRostliny::Sirka, {0});
    fVazby.Realne(eHloubka, &tObloukProRostliny::Hloubka, {0});
    fVazby.Realne(ePrumerKrajnichTrubek, &tObloukProRostliny::PrumerKrajnichTrubek, {0});
    fVazby.Realne(eNadTerenem, &tObloukProRostliny::NadTerenem, {kVyskaBezMeze, kBezMeze, kNejvetsiSouradnice});
    fVazby.Realne(ePrumerVnitrnichTrubek, &tObloukProRostliny::PrumerVnitrnichTrubek, {0});
    fVazby.Realne(eVzdalenostPricek, &tObloukProRostliny::VzdalenostPricek, {0.001});
    fVazby.Realne(eVyskaSpodniPricky, &tObloukProRostliny::VyskaSpodniPricky, {0});
    fVazby.Realne(ePrumerVodorovnychPricek, &tObloukProRostliny::PrumerVodorovnychPricek, {0});
    fVazby.Cele(ePocetVnitrnichTrubek, &tObloukProRostliny::PocetVnitrnichTrubek, 0);
    fVazby.Material(MatMaterialKrajnichTrubek, mMaterialKrajnichTrubek.get(),
                    &tObloukProRostliny::MaterialKrajnichTrubek);
    fVazby.Material(MatMaterialVnitrnichTrubek, mMaterialVnitrnichTrubek.get(),
                    &tObloukProRostliny::MaterialVnitrnichTrubek);
    fVazby.Material(MatMaterialPricek, mMaterialPricek.get(), &tObloukProRostliny::MaterialPricek);
    resize(585, 468 + OKPanel->sizeHint().height());
}

TObloukProRostlinyForm::~TObloukProRostlinyForm() = default;

void InstalujDialogRostlinnehoOblouku() {
    RegisterElementDialog(kKodObloukProRostliny, []() -> QDialog* { return new TObloukProRostlinyForm(); });
}
