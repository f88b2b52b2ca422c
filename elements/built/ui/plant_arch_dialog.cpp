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

constexpr double kBezMeze = -std::numeric_limits<double>::infinity();

/// A real field of the arch, edited by the edit of the same place in
/// Edity(), and the least value written.
struct tPoleOblouku {
    double tObloukProRostliny::*pole;
    double minimum;
};

constexpr tPoleOblouku kPole[10] = {
    {&tObloukProRostliny::VyskaStran, 0},
    {&tObloukProRostliny::VyskaOblouku, kBezMeze},
    {&tObloukProRostliny::Sirka, 0},
    {&tObloukProRostliny::Hloubka, 0},
    {&tObloukProRostliny::PrumerKrajnichTrubek, 0},
    {&tObloukProRostliny::NadTerenem, kBezMeze},
    {&tObloukProRostliny::PrumerVnitrnichTrubek, 0},
    {&tObloukProRostliny::VzdalenostPricek, 0.001},
    {&tObloukProRostliny::VyskaSpodniPricky, 0},
    {&tObloukProRostliny::PrumerVodorovnychPricek, 0},
};

std::unique_ptr<tMaterial> KopieMaterialu(const tMaterial* m) {
    auto k = std::make_unique<tMaterial>();
    if (m) k->Assign(m);
    return k;
}

}  // namespace

TObloukProRostlinyForm::TObloukProRostlinyForm(QWidget* parent)
    : TVecForm(parent),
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
    eNadTerenem = PridejEditDoFormulare(fh, "Nad terénem:",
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
    eVzdalenostPricek = PridejEditDoFormulare(fp, "Rozestup příček:",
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
    resize(585, 468 + OKPanel->sizeHint().height());
}

TObloukProRostlinyForm::~TObloukProRostlinyForm() = default;

std::array<QLineEdit*, 10> TObloukProRostlinyForm::Edity() const {
    return {eVyskaStran,
            eVyskaOblouku,
            eSirka,
            eHloubka,
            ePrumerKrajnichTrubek,
            eNadTerenem,
            ePrumerVnitrnichTrubek,
            eVzdalenostPricek,
            eVyskaSpodniPricky,
            ePrumerVodorovnychPricek};
}

void TObloukProRostlinyForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tObloukProRostliny*> o = PrvkyDruhu<tObloukProRostliny>(v);
    if (!o.empty()) {
        const tObloukProRostliny& a = *o.front();
        // the materials: the first arch's, made mixed by every other arch that differs
        mMaterialKrajnichTrubek = KopieMaterialu(a.MaterialKrajnichTrubek.get());
        mMaterialVnitrnichTrubek = KopieMaterialu(a.MaterialVnitrnichTrubek.get());
        mMaterialPricek = KopieMaterialu(a.MaterialPricek.get());
        for (size_t i = 1; i < o.size(); ++i) {
            mMaterialKrajnichTrubek->Kombinuj(o[i]->MaterialKrajnichTrubek.get());
            mMaterialVnitrnichTrubek->Kombinuj(o[i]->MaterialVnitrnichTrubek.get());
            mMaterialPricek->Kombinuj(o[i]->MaterialPricek.get());
        }
        const std::array<QLineEdit*, 10> e = Edity();
        for (size_t i = 0; i < e.size(); ++i) {
            const auto pole = kPole[i].pole;
            e[i]->setText(VsechnyShodne(o, [pole](const tObloukProRostliny& x) { return x.*pole; })
                              ? FloatToStr(a.*pole)
                              : QString());
        }
        ePocetVnitrnichTrubek->setText(
            VsechnyShodne(o, [](const tObloukProRostliny& x) { return x.PocetVnitrnichTrubek; })
                ? QString::number(a.PocetVnitrnichTrubek)
                : QString());
    }
    MatMaterialKrajnichTrubek->Nastav(mMaterialKrajnichTrubek.get());
    MatMaterialVnitrnichTrubek->Nastav(mMaterialVnitrnichTrubek.get());
    MatMaterialPricek->Nastav(mMaterialPricek.get());
}

void TObloukProRostlinyForm::PrectiOvladace() {
    const std::array<QLineEdit*, 10> e = Edity();
    for (size_t i = 0; i < e.size(); ++i) fHodnoty[i] = EditFloatOrZero(e[i]);
    fPocetVnitrnichTrubek = ControlIntOrZero(ePocetVnitrnichTrubek);
}

void TObloukProRostlinyForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* o = dynamic_cast<tObloukProRostliny*>(&aPrvek);
    if (!o) return;
    const std::array<QLineEdit*, 10> e = Edity();
    for (size_t i = 0; i < e.size(); ++i)
        if (Vyplneno(e[i]->text())) o->*kPole[i].pole = std::max(fHodnoty[i], kPole[i].minimum);
    if (Vyplneno(ePocetVnitrnichTrubek->text())) o->PocetVnitrnichTrubek = std::max(fPocetVnitrnichTrubek, 0);
    const std::pair<const tMaterial*, std::unique_ptr<tMaterial>*> materialy[] = {
        {mMaterialKrajnichTrubek.get(), &o->MaterialKrajnichTrubek},
        {mMaterialVnitrnichTrubek.get(), &o->MaterialVnitrnichTrubek},
        {mMaterialPricek.get(), &o->MaterialPricek}};
    for (const auto& [prac, cil] : materialy) {
        if (prac->Typ == tTypMaterialu::tmNezadany) continue;  // mixed: each arch keeps its own
        if (!*cil) *cil = std::make_unique<tMaterial>();
        (*cil)->Assign(prac);
    }
}

void RegisterPlantArchDialog() {
    RegisterElementDialog(kKodObloukProRostliny, []() -> QDialog* { return new TObloukProRostlinyForm(); });
}
