/*
 * Builds the dialogs of the other building and of the gazebo on a shared base form that deals with
 * the windows and doors on the walls. The constructors create the materials, lay out the widgets
 * and bind them to element members through fVazby. VyskyStran gives the base form wall heights
 * taken from the edits, with fallbacks for those that yield none. ZapisNavic corrects an element's
 * values and then passes it on to the base form. The width and length of the building have a
 * binding of their own, because they are shown with grouped thousands.
 */
#include "elements/built/ui/other_building_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>

#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/ui/multi_selection_widgets.h"
#include "document/area_hatching.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/hatching_frame.h"
#include "elements/built/gazebo.h"
#include "elements/built/other_building.h"
#include "elements/built/wall_objects.h"

using namespace stavby_ui;

namespace {

/// Three decimals with the thousands grouped, as the width and length show.
QString STisici(double v) { return QLocale().toString(v, 'f', 3); }

/// The edit's number with the thousands grouping taken out first.
double CtiSTisici(QLineEdit* e) {
    QString t = e->text();
    // The locale's own separator goes first, then the no-break space and the narrow no-break
    // space, which may also stand between thousands. With a no-break space as the separator, 1
    // 234,500 becomes 1234,500.
    t.remove(QLocale().groupSeparator());
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    // The cleaned text has to go back into the edit, because EditFloatOrZero reads the edit and
    // not the string. It is written only when something was removed, so that an unchanged edit
    // keeps its cursor and undo history.
    if (t != e->text()) e->setText(t);
    return EditFloatOrZero(e);
}

}  // namespace

// ---- the other building ----

TJinaStavbaForm::TJinaStavbaForm(QWidget* parent)
    : tFormularSObjektyNaZdi(parent),
      MaterialSten(std::make_unique<tMaterial>()),
      MaterialStrechy(std::make_unique<tMaterial>()),
      MaterialPodbiti(std::make_unique<tMaterial>()),
      MaterialPodlahy(std::make_unique<tMaterial>()) {
    // The materials already exist at this point; the frames and the bindings below take their raw
    // pointers, so the objects must not be replaced while the form lives.
    setWindowTitle(QString::fromUtf8("Jiná stavba"));
    setProperty("HelpContext", 65);
    auto* mrizka = new QGridLayout;
    auto* rozmery = new QGroupBox(QString::fromUtf8("Rozměry:"), pHlavni);
    auto* f = new QFormLayout(rozmery);
    eSirka = PridejEditDoFormulare(f, "&Šířka stavby:");
    eDelka = PridejEditDoFormulare(f, "&Délka stavby:");
    eVyska1 = PridejEditDoFormulare(f, "Výška 1. stěny / u &kraje:");
    eVyska2 = PridejEditDoFormulare(f, "Výška 2. stěny / u &středu:");
    eBase = PridejEditDoFormulare(f, "&Relativní výška základny:");
    eNadTerenem =
        PridejEditDoFormulare(f, "Nad terénem:",
                              "Zadejte, jak vysoko nad terénem má být stavba zobrazena (výjimečné použití - část "
                              "budovy s podchodem apod.)");
    mrizka->addWidget(rozmery, 0, 0);
    auto* strecha = new QGroupBox(QString::fromUtf8("Střecha:"), pHlavni);
    auto* fs = new QFormLayout(strecha);
    eSirkaOkna =
        PridejEditDoFormulare(fs, "Děl&ení střechy (0=žádné):",
                              "Po kolika metrech bude v půdoryse naznačeno dělení střechy (např. okna u pařeniště)");
    ePresahPodelny1 = PridejEditDoFormulare(fs, "Podélný přesah střechy - přední štít:");
    ePresahPodelny2 = PridejEditDoFormulare(fs, "Podélný přesah střechy - zadní štít:");
    ePresah1 = PridejEditDoFormulare(fs, "Přesah střechy u 1. stěny:");
    ePresah2 = PridejEditDoFormulare(fs, "Přesah střechy u 2. stěny:");
    eTloustkaStrechy = PridejEditDoFormulare(fs, "Tloušťka podbití (střechy):");
    eZobrazitPresahVPudorysu = new QCheckBox(QString::fromUtf8("Zobrazit přesah střechy v půdorysu"), strecha);
    fs->addRow(eZobrazitPresahVPudorysu);
    mrizka->addWidget(strecha, 0, 1);
    eTyp = new tSkupinaVoleb(
        QString::fromUtf8("&Typ střechy:"),
        {QString::fromUtf8("pultová"), QString::fromUtf8("sedlová"), QString::fromUtf8("žádná"),
         QString::fromUtf8("zaoblená - poloviční elipsa"), QString::fromUtf8("zaoblená - část kružnice")},
        pHlavni);
    mrizka->addWidget(eTyp, 1, 0);
    auto* materialy = new QGroupBox(QString::fromUtf8("Materiály:"), pHlavni);
    auto* fm = new QFormLayout(materialy);
    MatSten = PridejMaterialDoFormulare(fm, "Materiál stěn...", tSirkaMaterialu::Volna);
    MatStrechy = PridejMaterialDoFormulare(fm, "Materiál střechy...", tSirkaMaterialu::Volna);
    MatPodbiti = PridejMaterialDoFormulare(fm, "Materiál podbití...", tSirkaMaterialu::Volna);
    MatPodlahy = PridejMaterialDoFormulare(fm, "Materiál podlahy...", tSirkaMaterialu::Volna);
    mrizka->addWidget(materialy, 1, 1);
    frSrafovani = new TfrSrafovaniFrame(pHlavni);
    mrizka->addWidget(frSrafovani, 2, 0);
    // The button bOkna comes from the base form and is put into the grid on the next line, so this
    // call has to stay ahead of it.
    VytvorAkciOkna("Nastavení oken, dveří apod.");
    mrizka->addWidget(bOkna, 2, 1, Qt::AlignBottom);
    fHlavniLayout->addLayout(mrizka);
    fHlavniLayout->addStretch(1);
    MatSten->Nastav(MaterialSten.get());
    MatStrechy->Nastav(MaterialStrechy.get());
    MatPodbiti->Nastav(MaterialPodbiti.get());
    MatPodlahy->Nastav(MaterialPodlahy.get());
    // the width and the length first: they are shown and read with the thousands grouped
    VazSTisici(eSirka, &tJinaStavba::Sirka);
    VazSTisici(eDelka, &tJinaStavba::Delka);
    fVazby.Realne(eVyska1, &tJinaStavba::Vyska1);
    fVazby.Realne(eVyska2, &tJinaStavba::Vyska2);
    fVazby.Realne(eSirkaOkna, &tJinaStavba::SirkaOkna);
    fVazby.Realne(eBase, &tJinaStavba::Base, vazby_poli::kVyskaPrvku);
    fVazby.Realne(ePresahPodelny1, &tJinaStavba::PresahPodelny1);
    fVazby.Realne(ePresahPodelny2, &tJinaStavba::PresahPodelny2);
    fVazby.Realne(ePresah1, &tJinaStavba::Presah1);
    fVazby.Realne(ePresah2, &tJinaStavba::Presah2);
    fVazby.Realne(eTloustkaStrechy, &tJinaStavba::TloustkaStrechy);
    fVazby.Realne(eNadTerenem, &tJinaStavba::NadTerenem, vazby_poli::kVyskaPrvku);
    fVazby.Volba(eTyp, &tJinaStavba::Typ);
    fVazby.Material(MatSten, MaterialSten.get(), &tJinaStavba::MaterialSten);
    fVazby.Material(MatStrechy, MaterialStrechy.get(), &tJinaStavba::MaterialStrechy);
    fVazby.Material(MatPodbiti, MaterialPodbiti.get(), &tJinaStavba::MaterialPodbiti);
    fVazby.Material(MatPodlahy, MaterialPodlahy.get(), &tJinaStavba::MaterialPodlahy);
    fVazby.Zaskrtnuti(eZobrazitPresahVPudorysu, &tJinaStavba::ZobrazitPresahVPudorysu);
    fVazby.Srafovani(frSrafovani, &tJinaStavba::Srafovani);
}

// The destructor is defined here because the header only forward-declares tMaterial, and
// unique_ptr needs the complete type to delete it.
TJinaStavbaForm::~TJinaStavbaForm() = default;

void TJinaStavbaForm::VazSTisici(QLineEdit* e, double tJinaStavba::*aPole) {
    // The reading step and the writing step are separate lambdas, so the number travels between
    // them in a shared double that lives as long as either of them. It is read once and then
    // written to each element handed to the last step.
    auto hodnota = std::make_shared<double>(0);
    fVazby.Pridej(
        [e, aPole](const std::vector<tJinaStavba*>& t) {
            // Elements that differ show a blank edit. Widths of 3 and 4 give no text, while two
            // widths of 1234.5 show as one number with three decimals.
            e->setText(tVazbyPoli<tJinaStavba>::Shodne(t, aPole) ? STisici(t.front()->*aPole) : QString());
        },
        [e, hodnota] { *hodnota = CtiSTisici(e); },
        [e, aPole, hodnota](tJinaStavba& x, bool) {
            // A blank edit writes nothing, so elements with different values keep their own unless
            // the user types a common one.
            if (Vyplneno(e->text())) x.*aPole = *hodnota;
        });
}

void TJinaStavbaForm::VyskyStran(double& aVyska, double& aSnizenaVyska) const {
    // NaN serves as the fallback because no real height can equal it, which keeps a missing height
    // apart from a typed 0.
    const double v1 = VyskaZEditu(eVyska1, qQNaN()), v2 = VyskaZEditu(eVyska2, qQNaN());
    // The higher wall counts, but only when both heights are known: 2.1 and 2.8 give 2.8, while
    // 2.1 with the other missing gives 2.5. The NaN test comes first because std::max would give a
    // result that depends on the order of its arguments.
    aVyska = std::isnan(v1) || std::isnan(v2) ? 2.5 : std::max(v1, v2);
    aSnizenaVyska = 0;
}

void TJinaStavbaForm::ZapisNavic(tJinaStavba& s) {
    // A negative roof thickness is raised to zero, so -0.1 is stored as 0. The base form's step
    // follows and gets the element with the corrected value.
    s.TloustkaStrechy = std::max(s.TloustkaStrechy, 0.0);
    tFormularSObjektyNaZdi::ZapisNavic(s);
}

// ---- the gazebo ----

TAltanForm::TAltanForm(QWidget* parent)
    : tFormularSObjektyNaZdi(parent),
      MaterialSten(std::make_unique<tMaterial>()),
      MaterialStrechy(std::make_unique<tMaterial>()),
      MaterialPodlahy(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Altán"));
    setProperty("HelpContext", 1);
    auto* mrizka = new QGridLayout;
    auto* rozmery = new QGroupBox(QString::fromUtf8("Rozměry:"), pHlavni);
    auto* f = new QFormLayout(rozmery);
    eVyska = PridejEditDoFormulare(f, "&Výška altánu:");
    eVyskaSten = PridejEditDoFormulare(f, "Výška stě&n:");
    eBase = PridejEditDoFormulare(f, "&Relativní výška základny:");
    ePresahStrechy = PridejEditDoFormulare(f, "&Přesah střechy:");
    mrizka->addWidget(rozmery, 0, 0);
    auto* materialy = new QGroupBox(QString::fromUtf8("Materiály:"), pHlavni);
    auto* fm = new QFormLayout(materialy);
    MatSten = PridejMaterialDoFormulare(fm, "Materiál stěn...", tSirkaMaterialu::Volna);
    MatStrechy = PridejMaterialDoFormulare(fm, "Materiál střechy...", tSirkaMaterialu::Volna);
    MatPodlahy = PridejMaterialDoFormulare(fm, "Materiál podlahy...", tSirkaMaterialu::Volna);
    mrizka->addWidget(materialy, 0, 1);
    // As in the other building, this call precedes the use of bOkna, which here spans both columns
    // under the two groups.
    VytvorAkciOkna("Nastavení oken, dveří apod...");
    mrizka->addWidget(bOkna, 1, 0, 1, 2);
    fHlavniLayout->addLayout(mrizka);
    fHlavniLayout->addStretch(1);
    MatSten->Nastav(MaterialSten.get());
    MatStrechy->Nastav(MaterialStrechy.get());
    MatPodlahy->Nastav(MaterialPodlahy.get());
    fVazby.Realne(eVyska, &tAltan::Vyska);
    fVazby.Realne(eVyskaSten, &tAltan::VyskaSten);
    fVazby.Realne(eBase, &tAltan::Base, vazby_poli::kVyskaPrvku);
    fVazby.Realne(ePresahStrechy, &tAltan::PresahStrechy);
    // Each material is bound to the same object that its frame was given above; the three pairs
    // have to stay matched.
    fVazby.Material(MatSten, MaterialSten.get(), &tAltan::MaterialSten);
    fVazby.Material(MatStrechy, MaterialStrechy.get(), &tAltan::MaterialStrechy);
    fVazby.Material(MatPodlahy, MaterialPodlahy.get(), &tAltan::MaterialPodlahy);
}

// Kept in this file for the same reason as the other form's destructor: tMaterial must be complete
// where the unique_ptr members are destroyed.
TAltanForm::~TAltanForm() = default;

void TAltanForm::VyskyStran(double& aVyska, double& aSnizenaVyska) const {
    // The two heights fall back separately, to 2.5 for the whole gazebo and 1 for its walls, so
    // one missing number does not discard the other.
    aVyska = VyskaZEditu(eVyska, 2.5);
    aSnizenaVyska = VyskaZEditu(eVyskaSten, 1);
}

// Compares the element's members, not the edits, so it relies on the bindings having written them
// already. A typed wall height of 3 with a gazebo height of 2.5 is stored as 2.5. The base form's
// step runs last, on the corrected heights.
void TAltanForm::ZapisNavic(tAltan& a) {
    // the walls never rise above the gazebo's posts
    if (Vyplneno(eVyskaSten->text()) && a.VyskaSten > a.Vyska) a.VyskaSten = a.Vyska;
    tFormularSObjektyNaZdi::ZapisNavic(a);
}

// Must run before either kind can be opened by its type code. The factories capture nothing and
// return a new dialog without a parent on each call.
void InstalujDialogyOstatnichStaveb() {
    RegisterElementDialog(kKodJinaStavba, []() -> QDialog* { return new TJinaStavbaForm(); });
    RegisterElementDialog(kKodAltan, []() -> QDialog* { return new TAltanForm(); });
}
