/*
 * Builds the property dialogs of ponds and paved areas by creating the editors and tying each one
 * to a field of the element through fVazby. The inherited form base runs those bindings, and the
 * paved area adds hooks to it: PoNastaveni takes the mulch names and the last mulch material from
 * the project, and PoZapisu reports the used ones back. Material frames work on a tMaterial owned
 * by the dialog, not on the element's own. The mulch check box governs which of the mulch controls
 * are enabled, and NastavPovoleni is the one place that works this out.
 */
#include "elements/built/ui/area_dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "core/ui/program_icons.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/path_base.h"
#include "elements/plants/ui/mulch_frame.h"

namespace {

/// The built-in texture of fine bark.
constexpr int16_t kTexturaJemneKury = 74;

}  // namespace

// MaterialPlochy is created in the initialiser list because the body hands its raw pointer to both
// the binding and the frame. Keep the same object for the life of the dialog, or the two would no
// longer share one material.
TJezirkoForm::TJezirkoForm(QWidget* parent)
    : tFormularVazanychPoli(parent), MaterialPlochy(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Jezírko"));
    setProperty("HelpContext", 64);
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    MatPlochy = PridejMaterialDoFormulare(f, "&Hladina...");
    frSrafovani = PridejSrafovaniDoFormulare(f, "Šrafování v půdoryse:");
    fHlavniLayout->addStretch(1);
    fVazby.Material(MatPlochy, MaterialPlochy.get(), &tJezirko::Material);
    fVazby.Srafovani(frSrafovani, &tJezirko::Srafovani);
    MatPlochy->Nastav(MaterialPlochy.get());
}

TZpevnenaPlochaForm::TZpevnenaPlochaForm(QWidget* parent)
    : tFormularVazanychPoli(parent), Material(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Zpevněná plocha"));
    setProperty("HelpContext", 103);
    QFormLayout* f = NovyFormularBezOkraju(pHlavni);
    QWidget* w = f->parentWidget();
    eDosah = PridejEditDoFormulare(f, "&Vzdálenost pro připojování cest:");
    eVyska = PridejEditDoFormulare(f, "Výška (tloušťka) zpevněné plochy:",
                                   "Výška zpevněné plochy; pokud zpevněnou plochu použijete pro mulčování, zadejte "
                                   "zde tloušťku mulčování");
    eMulcovani = PridejZaskrtnutiDoFormulare(f, "Použít zpevněnou plochu pro mulčování");

    auto* radek = new QWidget(w);
    auto* h = new QHBoxLayout(radek);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    eMulcovaniNazevMaterialu = new QComboBox(radek);
    eMulcovaniNazevMaterialu->setEditable(true);
    // The user may type any name; NoInsert keeps typed text from becoming a new item of the list.
    eMulcovaniNazevMaterialu->setInsertPolicy(QComboBox::NoInsert);
    eMulcovaniNazevMaterialu->setMaxVisibleItems(20);
    eMulcovaniNazevMaterialu->setToolTip(QString::fromUtf8("Napište nebo vyberte materiál použitý pro mulčování"));
    TfrMulcovaniFrame::VyplnNazvyMulcovani(eMulcovaniNazevMaterialu);
    // Filling an empty combo box makes Qt select its first item, so the index and the text are
    // cleared to show that nothing has been chosen yet.
    eMulcovaniNazevMaterialu->setCurrentIndex(-1);
    eMulcovaniNazevMaterialu->setEditText(QString());
    aPouzitMinuleMulcovani = new QAction(this);
    aPouzitMinuleMulcovani->setToolTip(QString::fromUtf8("Použít stejný mulčovací materiál jako minule"));
    aPouzitMinuleMulcovani->setIcon(IkonaAkce(QStringLiteral("edit-undo")));
    auto* bMinule = new QToolButton(radek);
    bMinule->setDefaultAction(aPouzitMinuleMulcovani);
    h->addWidget(eMulcovaniNazevMaterialu, 1);
    h->addWidget(bMinule);
    auto* lNazev = new QLabel(QString::fromUtf8("Použitý materiál mulčování:"), w);
    lNazev->setBuddy(eMulcovaniNazevMaterialu);
    f->addRow(lNazev, radek);
    aTexturaMulcovani = new QAction(QString::fromUtf8("Nastavit texturu jemné mulčovací kůry"), this);
    // A QPushButton cannot take a default action as the tool button above does, so its click is
    // forwarded and its enabled state copied from the action by hand. The text is copied just
    // once, here.
    auto* bTextura = new QPushButton(aTexturaMulcovani->text(), w);
    connect(bTextura, &QPushButton::clicked, aTexturaMulcovani, &QAction::trigger);
    connect(aTexturaMulcovani, &QAction::changed, bTextura,
            [this, bTextura] { bTextura->setEnabled(aTexturaMulcovani->isEnabled()); });
    f->addRow(QString(), bTextura);
    Mat = PridejMaterialDoFormulare(f, "&Povrch...");
    frSrafovani = PridejSrafovaniDoFormulare(f, "Šrafování v půdoryse:");
    fHlavniLayout->addWidget(w);
    fHlavniLayout->addStretch(1);

    // The clicked signal comes from the user and not from setting the box in code, which is why
    // PoNastaveni and showEvent call NastavPovoleni themselves.
    connect(eMulcovani, &QCheckBox::clicked, this, [this] { NastavPovoleni(); });
    // The activated signal is not sent when code changes the combo box, so showing an element's
    // name does not replace its surface.
    connect(eMulcovaniNazevMaterialu, qOverload<int>(&QComboBox::activated), this,
            [this] { DoplnTexturuPodleNazvuMulcovani(); });
    connect(aTexturaMulcovani, &QAction::triggered, this, [this] { aTexturaMulcovaniExecute(); });
    connect(aPouzitMinuleMulcovani, &QAction::triggered, this, [this] { aPouzitMinuleMulcovaniExecute(); });

    fVazby.Realne(eDosah, &tZpevnenaPlocha::Dosah);
    fVazby.Realne(eVyska, &tZpevnenaPlocha::Vyska);
    fVazby.Zaskrtnuti(eMulcovani, &tZpevnenaPlocha::Mulcovani);
    const auto nazev = tVazbyPoli<tZpevnenaPlocha>::Pristup(&tZpevnenaPlocha::MulcovaniNazevMaterialu);
    // The name has its own binding: the first function fills the box, the second does nothing, the
    // third writes to one area. Two areas named "A" and "B" show an empty box; leaving it empty
    // keeps both names, while typing "C" gives both areas "C".
    fVazby.Pridej(
        [this, nazev](const std::vector<tZpevnenaPlocha*>& t) {
            eMulcovaniNazevMaterialu->setEditText(
                tVazbyPoli<tZpevnenaPlocha>::Shodne(t, nazev) ? t.front()->MulcovaniNazevMaterialu : QString());
        },
        [] {},
        [this](tZpevnenaPlocha& p, bool jediny) {
            // an empty name clears a single area's, and leaves several areas' names alone
            const QString n = eMulcovaniNazevMaterialu->currentText().trimmed();
            if (!n.isEmpty() || jediny) p.MulcovaniNazevMaterialu = n;
        });
    fVazby.Material(Mat, Material.get(), &tZpevnenaPlocha::Material);
    fVazby.Srafovani(frSrafovani, &tZpevnenaPlocha::Srafovani);
    Mat->Nastav(Material.get());
    // MinulyMulcovaciMaterial is still empty here, so the last-material action starts disabled.
    NastavPovoleni();
    eDosah->setFocus();
}

void TZpevnenaPlochaForm::NastavPovoleni() {
    // A grayed box counts as on, so the mulch name can still be edited for a selection in which
    // just some areas are mulched.
    const bool mulc = eMulcovani->checkState() != Qt::Unchecked;
    eMulcovaniNazevMaterialu->setEnabled(mulc);
    aTexturaMulcovani->setEnabled(mulc);
    aPouzitMinuleMulcovani->setEnabled(mulc && !MinulyMulcovaciMaterial.isEmpty());
}

void TZpevnenaPlochaForm::DoplnTexturuPodleNazvuMulcovani() {
    TfrMulcovaniFrame::NastavTexturuPodleNazvu(eMulcovaniNazevMaterialu, Material.get(), Mat);
}

void TZpevnenaPlochaForm::aTexturaMulcovaniExecute() {
    // This changes the dialog's working material. Mat was given the same object, so a repaint is
    // enough to show the new texture.
    Material->SetTextInt(kTexturaJemneKury);
    Material->ResetUpravyTextury();
    Mat->Prekresli();
}

void TZpevnenaPlochaForm::aPouzitMinuleMulcovaniExecute() {
    // The action is disabled for an empty name, but a direct call of this method is possible too.
    if (MinulyMulcovaciMaterial.isEmpty()) return;
    TfrMulcovaniFrame::VyberNazev(eMulcovaniNazevMaterialu, MinulyMulcovaciMaterial);
    // Choosing the name from code does not send activated, so the matching surface has to be
    // requested here.
    DoplnTexturuPodleNazvuMulcovani();
}

void TZpevnenaPlochaForm::showEvent(QShowEvent* e) {
    tFormularVazanychPoli::showEvent(e);
    NastavPovoleni();
}

void TZpevnenaPlochaForm::PoNastaveni() {
    if (ProjektDialogu()) {
        TfrMulcovaniFrame::PridejNazvyProjektu(eMulcovaniNazevMaterialu, *ProjektDialogu());
        // The last name must be stored before NastavPovoleni below, which tests it to enable the
        // last-material action. Without a project it keeps its former value.
        MinulyMulcovaciMaterial = ProjektDialogu()->MinulyMulcovaciMaterial();
    }
    NastavPovoleni();
}

void TZpevnenaPlochaForm::PoZapisu() {
    if (!ProjektDialogu()) return;
    const QString n = eMulcovaniNazevMaterialu->currentText().trimmed();
    // This follows the rule of the name binding: an empty name counts for a single area, where it
    // clears the name, but not for several, whose names were left alone.
    if (!VicePrvku() || !n.isEmpty()) ProjektDialogu()->PouzilMulcovaciMaterial(n);
    // The surface is remembered just for a new area; editing an existing one does not change what
    // the project remembers.
    if (Novy) ProjektDialogu()->ZapamatujCestaMaterial(*Material);
}

// Each factory call makes a fresh dialog without a parent, so whoever calls the factory has to
// delete it or give it an owner.
void InstalujDialogyPloch() {
    RegisterElementDialog(kKodJezirko, []() -> QDialog* { return new TJezirkoForm(); });
    RegisterElementDialog(kKodZpevnenaPlocha, []() -> QDialog* { return new TZpevnenaPlochaForm(); });
}
