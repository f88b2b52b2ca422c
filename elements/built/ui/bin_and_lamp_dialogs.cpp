/*
 * Builds the property dialogs of the waste bin and the lamp and registers both under their type
 * codes. The constructors create the editors and bind them to the element's fields, and the
 * inherited form base does the transfer. The bin adds one dependency between its fields: its shape
 * decides whether the length can be edited, and this is worked out again after filling, on showing
 * and on each click.
 */
#include "elements/built/ui/bin_and_lamp_dialogs.h"

#include "document/ui/element_dialogs.h"
#include "elements/built/ui/fence_dialogs.h"

TKosForm::TKosForm(QWidget* parent) : tFormularVazanychPoli(parent), mMaterial(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Odpadkový koš"));
    setProperty("HelpContext", 70);
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    eVyska = PridejEditDoFormulare(f, "&Výška:");
    eSirka = PridejEditDoFormulare(f, "&Šířka:");
    eDelka = PridejEditDoFormulare(f, "&Délka:");
    eNadTerenem = PridejEditDoFormulare(f, "Nad terénem:", kNapovedaNadTerenem);
    // The order of the captions matters: eKulatyClick takes index 1 to mean "kulatý".
    eKulaty = new tSkupinaVoleb(QString::fromUtf8("Tvar:"),
                                {QString::fromUtf8("obdélníkový"), QString::fromUtf8("kulatý")}, f->parentWidget());
    f->addRow(eKulaty);
    Mat = PridejMaterialDoFormulare(f, "&Materiál...");
    frSrafovani = PridejSrafovaniDoFormulare(f, "Šrafování v půdoryse:");
    fHlavniLayout->addStretch(1);
    // idClicked reports just the user's clicks. A shape set by code sends nothing, so PoNastaveni
    // and showEvent call the handler directly.
    connect(eKulaty->Tlacitka, &QButtonGroup::idClicked, this, [this] { eKulatyClick(); });
    fVazby.Realne(eVyska, &tKos::Vyska);
    fVazby.Realne(eSirka, &tKos::Sirka);
    fVazby.Realne(eDelka, &tKos::Delka);
    fVazby.Realne(eNadTerenem, &tKos::NadTerenem, vazby_poli::kVyskaPrvku);
    fVazby.Volba(eKulaty, &tKos::Kulaty);
    // The binding and the frame, set up two lines below, must get the same mMaterial object, since
    // the frame edits what the binding transfers.
    fVazby.Material(Mat, mMaterial.get(), &tKos::Material);
    fVazby.Srafovani(frSrafovani, &tKos::Srafovani);
    Mat->Nastav(mMaterial.get());
    eVyska->setFocus();
}

// Only index 1 disables the length. The text stays in the disabled edit, so switching back to
// "obdélníkový" brings the typed length back.
void TKosForm::eKulatyClick() { eDelka->setEnabled(eKulaty->ItemIndex() != 1); }

void TKosForm::showEvent(QShowEvent* e) {
    tFormularVazanychPoli::showEvent(e);
    eKulatyClick();
}

TLampaForm::TLampaForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setWindowTitle(QString::fromUtf8("Lampa, osvětlení"));
    setProperty("HelpContext", 75);
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    eTyp = new tSkupinaVoleb(QString::fromUtf8("Typ:"), {QString::fromUtf8("uliční"), QString::fromUtf8("parková")},
                             f->parentWidget());
    f->addRow(eTyp);
    eVyska = PridejEditDoFormulare(f, "&Výška:");
    ePrumer = PridejEditDoFormulare(f, "&Průměr:");
    eNadTerenem = PridejEditDoFormulare(f, "Nad terénem:", kNapovedaNadTerenem);
    eSpodek = PridejZaskrtnutiDoFormulare(f, "Kryt patky");
    fHlavniLayout->addStretch(1);
    fVazby.Volba(eTyp, &tLampa::Typ);
    fVazby.Realne(eVyska, &tLampa::Vyska);
    fVazby.Realne(ePrumer, &tLampa::Prumer);
    fVazby.Realne(eNadTerenem, &tLampa::NadTerenem, vazby_poli::kVyskaPrvku);
    fVazby.Zaskrtnuti(eSpodek, &tLampa::Spodek);
    eVyska->setFocus();
}

// The lambdas capture nothing and create a new, parentless dialog on each call.
void InstalujDialogyKosuALamp() {
    RegisterElementDialog(kKodKos, []() -> QDialog* { return new TKosForm(); });
    RegisterElementDialog(kKodLampa, []() -> QDialog* { return new TLampaForm(); });
}
