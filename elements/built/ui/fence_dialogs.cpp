/*
 * Sets up the property dialogs of the boundary, palisade, fence and trellis and registers a
 * factory for each. A constructor first creates the controls and then lists in fVazby which
 * control belongs to which field. No element is touched here: the base class runs the bindings
 * later, to fill the controls from the selection and to write them back on confirmation. The
 * controls must exist before they are bound, because a binding keeps the pointer it is given.
 */
#include "elements/built/ui/fence_dialogs.h"

#include <QHBoxLayout>

#include "document/ui/element_dialogs.h"

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be visible in this file only.
const char* const kNapovedaNadTerenem =
    "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro její umístění na střešní zahradě apod.)";

// The order is part of the data: Volba stores the item's position as the field's value, so
// choosing the second item writes 1. Reordering the texts would change the meaning of stored
// fences.
QStringList VyplnePoliPlotu() {
    return {QString::fromUtf8("svislé laťky"), QString::fromUtf8("pletivo"), QString::fromUtf8("plná plocha"),
            QString::fromUtf8("vodorovné laťky")};
}

namespace {

/// A form in a column of the dialog's main part.
QFormLayout* SloupecFormulare(QHBoxLayout* aRadek, QWidget* aRodic) {
    QFormLayout* f = NovyFormularBezOkraju(aRodic);
    QWidget* w = f->parentWidget();
    // Equal stretch gives the columns the same share of the width, and the top alignment keeps a
    // shorter column from being spread over the height of the longer one.
    aRadek->addWidget(w, 1, Qt::AlignTop);
    return f;
}

}  // namespace

THraniceForm::THraniceForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setWindowTitle(QString::fromUtf8("Hranice pozemku"));
    setProperty("HelpContext", 55);
    QFormLayout* fw = PridejFormularDoDialogu(*this, fHlavniLayout);
    QWidget* w = fw->parentWidget();
    eJmeno = PridejEditDoFormulare(fw, "&Označení pozemku:");
    frSrafovani = PridejSrafovaniDoFormulare(fw, "Šrafování v půdoryse:");
    eMonitor = PridejBarvuDoFormulare(fw, "Barva plochy v prostorovém zobrazení na &monitoru", true, true);
    eTiskarna = PridejBarvuDoFormulare(fw, "Barva plochy v prostorovém zobrazení na &tiskárně", true, true);
    auto* pozn = new QLabel(QString::fromUtf8("Plochy se v prostorovém zobrazení vybarví jen v případě, že zapnete "
                                              "příslušnou volbu v Projekt, Nastavení."),
                            w);
    pozn->setWordWrap(true);
    fw->addRow(pozn);
    fHlavniLayout->addStretch(1);
    // Without the third argument an emptied edit leaves the name as it was, even for a single
    // boundary.
    fVazby.Text(eJmeno, &tHranice::Jmeno);
    fVazby.Srafovani(frSrafovani, &tHranice::Srafovani);
    // Filling the swatch clears its changed flag, so boundaries with different colours keep them
    // unless the user picks one. Picking no colour counts as a change and writes 0 to all selected
    // boundaries.
    fVazby.BgraZmenena(eMonitor, &tHranice::BarvaMonitorBgra);
    fVazby.BgraZmenena(eTiskarna, &tHranice::BarvaTiskarnaBgra);
    eJmeno->setFocus();
    // Comes after the last row, since the size hint counts only the controls already added.
    resize(420, sizeHint().height());
}

TPalisadaForm::TPalisadaForm(QWidget* parent) : tFormularVazanychPoli(parent), mMaterial(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Palisáda"));
    setProperty("HelpContext", 98);
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    eVyska1 = PridejEditDoFormulare(f, "&Výška na začátku:");
    eVyska2 = PridejEditDoFormulare(f, "Výška na &konci:");
    ePrumer = PridejEditDoFormulare(f, "&Průměr kůlů:");
    Mat = PridejMaterialDoFormulare(f, "Materiál kůlů...");
    eVyskyNadTerenem = PridejZaskrtnutiDoFormulare(
        f, "Výšky jsou zadané vzhledem k terénu",
        "Pokud volbu zapnete, jsou zadané výšky vztaženy k povrchu terénu (smysl mají jen kladné hodnoty); pokud "
        "volbu vypnete, jsou výšky vztaženy k základní nulové výšce (smysl pak mají kladné i záporné hodnoty).");
    fHlavniLayout->addStretch(1);
    // No limits are given, so negative heights pass; they are meaningful when heights are measured
    // from the zero level instead of the terrain.
    fVazby.Realne(eVyska1, &tPalisada::Vyska1);
    fVazby.Realne(eVyska2, &tPalisada::Vyska2);
    fVazby.Realne(ePrumer, &tPalisada::Prumer);
    // The binding keeps only the raw pointer. mMaterial must stay the same object for the life of
    // the dialog, so change its contents and do not replace it.
    fVazby.Material(Mat, mMaterial.get(), &tPalisada::Material);
    fVazby.Zaskrtnuti(eVyskyNadTerenem, &tPalisada::VyskyNadTerenem);
    Mat->Nastav(mMaterial.get());
    eVyska1->setFocus();
}

TPlotForm::TPlotForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setWindowTitle(QString::fromUtf8("Oplocení"));
    setProperty("HelpContext", 104);
    auto* radek = new QHBoxLayout;
    radek->setSpacing(16);
    QFormLayout* fl = SloupecFormulare(radek, pHlavni);
    eVyska = PridejEditDoFormulare(fl, "&Výška plotu:");
    eSirkaPole = PridejEditDoFormulare(fl, "Preferovaná &šířka polí:",
                                       "Aktuální šířka bude upravena tak, aby byly sloupky rozmístěny rovnoměrně");
    // The group is one control for the binding; its buttons are reached through its item index.
    eMaterialPole = new tSkupinaVoleb(QString::fromUtf8("Výplň polí:"), VyplnePoliPlotu(), fl->parentWidget());
    fl->addRow(eMaterialPole);
    eBarva = PridejBarvuDoFormulare(fl, "&Barva polí", false, false);
    QFormLayout* fp = SloupecFormulare(radek, pHlavni);
    ePrumerSloupku = PridejEditDoFormulare(fp, "Průměr sloupků:");
    ePrevyseniSloupku = PridejEditDoFormulare(fp, "Přesah sloupků nad plot:");
    ePoleOdSloupku = PridejEditDoFormulare(fp, "Mezera mezi poli a sloupky:");
    eBarvaSloupku = PridejBarvuDoFormulare(fp, "&Barva sloupků", false, false);
    eNadTerenem = PridejEditDoFormulare(fp, "Nad terénem:", kNapovedaNadTerenem);
    fHlavniLayout->addLayout(radek);
    fHlavniLayout->addStretch(1);
    fVazby.Realne(eVyska, &tPlot::Vyska);
    fVazby.Realne(eSirkaPole, &tPlot::SirkaPole);
    fVazby.Volba(eMaterialPole, &tPlot::MaterialPole);
    // The value 255 stands for no colour. The swatch shows it when the selected fences differ, and
    // it is then skipped on writing, so each fence keeps its own colour.
    fVazby.Paleta(eBarva, &tPlot::Barva);
    // The pair holds the lower and upper limit of the field.
    fVazby.Realne(ePrumerSloupku, &tPlot::PrumerSloupku, {0, 1});
    fVazby.Realne(ePrevyseniSloupku, &tPlot::PrevyseniSloupku);
    fVazby.Realne(ePoleOdSloupku, &tPlot::PoleOdSloupku, {0, 1});
    fVazby.Paleta(eBarvaSloupku, &tPlot::BarvaSloupku);
    fVazby.Realne(eNadTerenem, &tPlot::NadTerenem, vazby_poli::kVyskaPrvku);
    eVyska->setFocus();
}

TTrelazForm::TTrelazForm(QWidget* parent) : tFormularVazanychPoli(parent), Material(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Treláž"));
    setProperty("HelpContext", 178);
    QFormLayout* f = PridejFormularDoDialogu(*this, fHlavniLayout);
    eVyska = PridejEditDoFormulare(f, "&Výška treláže:");
    Mat = PridejMaterialDoFormulare(f, "Materiál...");
    fHlavniLayout->addStretch(1);
    fVazby.Realne(eVyska, &tTrelaz::Vyska);
    fVazby.Material(Mat, Material.get(), &tTrelaz::Material);
    // The sample gets the working copy at once, so it has a material to refer to before any
    // trellis is loaded.
    Mat->Nastav(Material.get());
    eVyska->setFocus();
}

void InstalujDialogyPlotu() {
    // Each factory makes a new dialog without a parent, so no Qt parent will delete it.
    RegisterElementDialog(kKodHranice, []() -> QDialog* { return new THraniceForm(); });
    RegisterElementDialog(kKodPalisada, []() -> QDialog* { return new TPalisadaForm(); });
    RegisterElementDialog(kKodPlot, []() -> QDialog* { return new TPlotForm(); });
    RegisterElementDialog(kKodTrelaz, []() -> QDialog* { return new TTrelazForm(); });
}
