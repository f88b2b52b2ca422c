/*
 * Builds the dialogs of the path, the crossing and the stream. The path and the stream share two
 * helpers: one creates the controls for the way of entry and the connections, the other binds them
 * together with the width. The path form also chooses between a continuous path and three kinds of
 * stepping stones; its radio buttons sit under different parents, so click handlers keep them
 * exclusive and switch the width panel. PoNastaveni shows the type and a binding writes it back.
 * Confirmed new paths and crossings pass their surface on to the project.
 */
#include "elements/built/ui/path_dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/ui/element_dialog_project.h"
#include "document/ui/element_dialogs.h"
#include "platform/user_interaction.h"

namespace {

constexpr const char* kNapovedaPropojeniCesty =
    "Vyberte, zda se cesta smí připojovat ke křižovatkám a zpevněným plochám";
constexpr const char* kNapovedaPropojeniPotoka = "Vyberte, zda se potok smí připojovat k vodním plochám";

/// The way-of-entry pair and the two connection boxes into the form.
void PridejZadani(tZadaniKomunikace& z, QFormLayout* aZadani, QFormLayout* aPropojeni, const char* aPopisekZadani,
                  const char* aNapovedaPropojeni) {
    // Both forms must already be installed on widgets. The parent of aZadani becomes the parent of
    // the radio buttons, so disabling that widget disables them too.
    QWidget* rodic = aZadani->parentWidget();
    // The pair gets a container of its own, because Qt makes radio buttons exclusive among those
    // with the same parent. Placed directly in the form, they could end up in one group with other
    // radio buttons.
    auto* dvojice = new QWidget(rodic);
    auto* v = new QVBoxLayout(dvojice);
    v->setContentsMargins(0, 0, 0, 0);
    z.eStrany1 = new QRadioButton(QString::fromUtf8("pomocí osy a šířky"), dvojice);
    z.eStrany2 = new QRadioButton(QString::fromUtf8("samostatným vytvarováním obou stran"), dvojice);
    v->addWidget(z.eStrany1);
    v->addWidget(z.eStrany2);
    // A null caption lets the pair take the whole row. The stream uses this, as the title of its
    // group already says what is being entered.
    if (aPopisekZadani)
        aZadani->addRow(new QLabel(QString::fromUtf8(aPopisekZadani), rodic), dvojice);
    else
        aZadani->addRow(dvojice);
    z.eNeprichytavat0 = PridejZaskrtnutiDoFormulare(aPropojeni, "Nepropojovat na začátku", aNapovedaPropojeni);
    z.eNeprichytavat1 = PridejZaskrtnutiDoFormulare(aPropojeni, "Nepropojovat na konci", aNapovedaPropojeni);
}

/// Binds the width, then the way of entry (so a switch to two sides uses the
/// width typed in the same dialog) and the connection flags.
template <class T>
void VazZadani(tVazbyPoli<T>& b, const tZadaniKomunikace& z, QLineEdit* eSirka) {
    b.Realne(eSirka, &tKomunikace0::Sirka);
    // The struct is captured by value, so the lambdas hold copies of the widget pointers and do
    // not depend on the caller's argument. The reading step is empty because the buttons need no
    // parsing.
    b.Pridej(
        [z](const std::vector<T*>& t) {
            if (!tVazbyPoli<T>::Shodne(t, tVazbyPoli<T>::Pristup(&tKomunikace0::DveStrany)))
                ZrusVolbu({z.eStrany1, z.eStrany2});
            else
                (t.front()->DveStrany ? z.eStrany2 : z.eStrany1)->setChecked(true);
        },
        [] {},
        [z](T& x, bool) {
            // With neither button checked, as after showing elements that differ, nothing is
            // called and each element keeps its way of entry.
            if (z.eStrany1->isChecked())
                x.ZMENASTRAN(false);
            else if (z.eStrany2->isChecked())
                x.ZMENASTRAN(true);
        });
    // The flags are elements of an array, which a pointer to member cannot address, so a lambda
    // returns a reference to the right one: 0 is the start, 1 the end.
    b.Zaskrtnuti(z.eNeprichytavat0, [](T& x) -> bool& { return x.Neprichytavat[0]; });
    b.Zaskrtnuti(z.eNeprichytavat1, [](T& x) -> bool& { return x.Neprichytavat[1]; });
}

QGroupBox* Skupina(const char* aTitulek, QWidget* aRodic) { return new QGroupBox(QString::fromUtf8(aTitulek), aRodic); }

}  // namespace

TCestaForm::TCestaForm(QWidget* parent) : tFormularVazanychPoli(parent), Material(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Cesta"));
    setProperty("HelpContext", 5);
    auto* mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(12);

    QGroupBox* gSouvisla = Skupina("Souvislá cesta:", pHlavni);
    auto* vs = new QVBoxLayout(gSouvisla);
    eTyp0 = new QRadioButton(QString::fromUtf8("souvislá cesta"), gSouvisla);
    vs->addWidget(eTyp0);
    PanelSouvisla = new QWidget(gSouvisla);
    auto* fs = new QFormLayout(PanelSouvisla);
    fs->setContentsMargins(16, 0, 0, 0);
    eSirka = PridejEditDoFormulare(fs, "&Šířka cesty:");
    vs->addWidget(PanelSouvisla);
    // The connection boxes get a form outside PanelSouvisla. They stay enabled when stepping
    // stones are chosen, whereas the width and the way of entry are greyed out with the panel.
    QFormLayout* fpr = NovyFormularBezOkraju(gSouvisla);
    QWidget* propojeni = fpr->parentWidget();
    PridejZadani(Zadani, fs, fpr, "Zadání cesty:", kNapovedaPropojeniCesty);
    vs->addWidget(propojeni);
    mrizka->addWidget(gSouvisla, 0, 0);

    QGroupBox* gSlapaky = Skupina("Šlapáky:", pHlavni);
    auto* fsl = new QFormLayout(gSlapaky);
    auto* druhy = new QWidget(gSlapaky);
    auto* hd = new QHBoxLayout(druhy);
    hd->setContentsMargins(0, 0, 0, 0);
    // These three share a parent, so Qt keeps them exclusive among themselves; eTyp0 lies in
    // another group and has to be handled by code.
    eTyp1 = new QRadioButton(QString::fromUtf8("obdélníkové"), druhy);
    eTyp2 = new QRadioButton(QString::fromUtf8("kulaté"), druhy);
    eTyp3 = new QRadioButton(QString::fromUtf8("nepravidelné"), druhy);
    for (QRadioButton* r : {eTyp1, eTyp2, eTyp3}) hd->addWidget(r);
    hd->addStretch(1);
    fsl->addRow(druhy);
    eSlapSirka = PridejEditDoFormulare(fsl, "Šířka šlapáku:");
    eSlapDelka = PridejEditDoFormulare(fsl, "Délka šlapáku:");
    eSlapVyoseni = PridejEditDoFormulare(fsl, "&Příčný odstup:");
    eSlapRoztec = PridejEditDoFormulare(fsl, "Rozteč (délka kroku):");
    eSlapPocetRad = PridejEditDoFormulare(fsl, "Počet řad vedle sebe:");
    eSlapRoztecRad = PridejEditDoFormulare(fsl, "Rozteč řad:");
    mrizka->addWidget(gSlapaky, 0, 1);

    QFormLayout* fsp = NovyFormularBezOkraju(pHlavni);
    QWidget* spolecne = fsp->parentWidget();
    eVyska = PridejEditDoFormulare(fsp, "Výška (tloušťka) cesty:", "Pokud zadáte 0, bude cesta v úrovni terénu");
    Mat = PridejMaterialDoFormulare(fsp, "&Povrch...");
    mrizka->addWidget(spolecne, 1, 0);
    QFormLayout* fsr = NovyFormularBezOkraju(pHlavni);
    QWidget* sraf = fsr->parentWidget();
    frSrafovani = PridejSrafovaniDoFormulare(fsr, "Šrafování v půdoryse:");
    mrizka->addWidget(sraf, 1, 1);
    fHlavniLayout->addLayout(mrizka);
    fHlavniLayout->addStretch(1);

    // The toggled signal also comes when a button is switched off. Only switching on is acted
    // upon, so clearing the other buttons in a handler does not start the opposite handler.
    connect(eTyp0, &QRadioButton::toggled, this, [this](bool zapnuto) {
        if (zapnuto) eTyp0Click();
    });
    for (QRadioButton* r : {eTyp1, eTyp2, eTyp3})
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) eTyp1Click();
        });

    VazZadani(fVazby, Zadani, eSirka);
    // The first two limits are left open and only the third is set; the row spacing below differs
    // by having a lower limit of 0.01.
    constexpr tMez kRozmer{-kBezMeze, kBezMeze, kNejvetsiRozmerCesty};
    fVazby.Realne(eVyska, &tCesta::Vyska, kRozmer);
    fVazby.Realne(eSlapSirka, &tCesta::SlapSirka, kRozmer);
    fVazby.Realne(eSlapDelka, &tCesta::SlapDelka, kRozmer);
    fVazby.Realne(eSlapVyoseni, &tCesta::SlapVyoseni, kRozmer);
    fVazby.Realne(eSlapRoztec, &tCesta::SlapRoztec, kRozmer);
    fVazby.Cele(eSlapPocetRad, &tCesta::SlapPocetRad, 1, tCesta::kMaxRad);
    fVazby.Realne(eSlapRoztecRad, &tCesta::SlapRoztecRad, {0.01, kBezMeze, kNejvetsiRozmerCesty});
    const QRadioButton* const druhyCesty[] = {eTyp0, eTyp1, eTyp2, eTyp3};
    // This binding only writes. Showing the type is left to PoNastaveni, which also has to set the
    // panel.
    fVazby.Pridej([](const std::vector<tCesta*>&) {}, [] {},
                  [druhyCesty](tCesta& c, bool) {
                      // The index in the array is the stored type, so the order of the buttons
                      // must not change: eTyp2 checked stores 2. With no button checked, the type
                      // stays as it was.
                      for (uint8_t i = 0; i < 4; ++i)
                          if (druhyCesty[i]->isChecked()) c.Typ = i;
                  });
    fVazby.Material(Mat, Material.get(), &tCesta::Material);
    fVazby.Srafovani(frSrafovani, &tCesta::Srafovani);
    Mat->Nastav(Material.get());
    eSirka->setFocus();
}

// Clears the three stone buttons, which Qt would leave checked because they have a different
// parent, and opens the width panel again.
void TCestaForm::eTyp0Click() {
    if (!eTyp0->isChecked()) return;
    ZrusVolbu({eTyp1, eTyp2, eTyp3});
    PanelSouvisla->setEnabled(true);
}

// Serves all three stone buttons. Only eTyp0 needs clearing here, since Qt unchecks the other two
// stones itself.
void TCestaForm::eTyp1Click() {
    ZrusVolbu({eTyp0});
    PanelSouvisla->setEnabled(false);
}

void TCestaForm::PoNastaveni() {
    const std::vector<tCesta*> t = PrvkyDruhu<tCesta>(v);
    // Everything is cleared first, so that the setChecked call at the end is a real change and
    // emits toggled. Elements of different types leave the form in this state: no button checked
    // and the panel enabled.
    ZrusVolbu({eTyp0, eTyp1, eTyp2, eTyp3});
    PanelSouvisla->setEnabled(true);
    if (t.empty() || !tVazbyPoli<tCesta>::Shodne(t, tVazbyPoli<tCesta>::Pristup(&tCesta::Typ))) return;
    QRadioButton* const druhy[] = {eTyp0, eTyp1, eTyp2, eTyp3};
    // A type beyond the four buttons selects none of them. Type 0 leaves the panel enabled, while
    // type 2 checks eTyp2 and so disables it.
    if (t.front()->Typ < 4) druhy[t.front()->Typ]->setChecked(true);  // its handler sets the panel
}

void TCestaForm::Zkontroluj() {
    // A blank step length is let through, since it may stand for elements that differ. A typed 0
    // or -0.5 is refused, and the edit gets the focus before the warning appears.
    if (Vyplneno(eSlapRoztec->text()) && EditFloatOrZero(eSlapRoztec) <= 0) {
        eSlapRoztec->setFocus();
        ShowWarningAndAbort(QString::fromUtf8("Rozteč šlapáků musí být větší než 0."));
    }
}

void TCestaForm::PoZapisu() {
    // Only a confirmed new path sets the surface of the next one.
    if (Novy && ProjektDialogu()) ProjektDialogu()->ZapamatujCestaMaterial(*Material);
}

TKrizovatkaForm::TKrizovatkaForm(QWidget* parent)
    : tFormularVazanychPoli(parent), Material(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Křižovatka"));
    setProperty("HelpContext", 72);
    // The crossing needs a single column, so its form goes straight into the main layout without a
    // grid.
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    eDosah = PridejEditDoFormulare(f, "&Vzdálenost pro připojování cest:");
    eVyska = PridejEditDoFormulare(f, "Výška (tloušťka) křižovatky:", "Pokud zadáte 0, bude křižovatka v úrovni terénu");
    Mat = PridejMaterialDoFormulare(f, "&Povrch...");
    frSrafovani = PridejSrafovaniDoFormulare(f, "Šrafování v půdoryse:");
    fHlavniLayout->addStretch(1);
    fVazby.Realne(eDosah, &tKrizovatka::Dosah);
    fVazby.Realne(eVyska, &tKrizovatka::Vyska);
    fVazby.Material(Mat, Material.get(), &tKrizovatka::Material);
    fVazby.Srafovani(frSrafovani, &tKrizovatka::Srafovani);
    Mat->Nastav(Material.get());
    eDosah->setFocus();
}

// Uses the same store as the path, so the two kinds share one remembered surface: whichever new
// one was confirmed last sets it.
void TKrizovatkaForm::PoZapisu() {
    if (Novy && ProjektDialogu()) ProjektDialogu()->ZapamatujCestaMaterial(*Material);
}

TPotokForm::TPotokForm(QWidget* parent) : tFormularVazanychPoli(parent), Material(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Potok"));
    setProperty("HelpContext", 108);
    QGroupBox* gZadani = Skupina("Zadání potoka:", pHlavni);
    auto* fz = new QFormLayout(gZadani);
    eSirka = PridejEditDoFormulare(fz, "&Šířka potoka:");
    QGroupBox* gPropojeni = Skupina("Propojení na vodní plochy:", pHlavni);
    auto* fp = new QFormLayout(gPropojeni);
    // The same helper as for the path, but the two parts go into separate groups, and the hint
    // speaks of water surfaces.
    PridejZadani(Zadani, fz, fp, nullptr, kNapovedaPropojeniPotoka);
    fHlavniLayout->addWidget(gZadani);
    fHlavniLayout->addWidget(gPropojeni);
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    Mat = PridejMaterialDoFormulare(f, "&Hladina...");
    frSrafovani = PridejSrafovaniDoFormulare(f, "Šrafování v půdoryse:");
    fHlavniLayout->addStretch(1);
    VazZadani(fVazby, Zadani, eSirka);
    fVazby.Srafovani(frSrafovani, &tPotok::Srafovani);
    fVazby.Material(Mat, Material.get(), &tPotok::Material);
    Mat->Nastav(Material.get());
    eSirka->setFocus();
}

// Has to run before these dialogs are asked for by type code; each factory call returns a new form
// without a parent.
void InstalujDialogyCest() {
    RegisterElementDialog(kKodCesta, []() -> QDialog* { return new TCestaForm(); });
    RegisterElementDialog(kKodKrizovatka, []() -> QDialog* { return new TKrizovatkaForm(); });
    RegisterElementDialog(kKodPotok, []() -> QDialog* { return new TPotokForm(); });
}
