/*
 * Builds the dialogs of the garden wall and of the fence on a plinth wall. Each constructor
 * creates the form's own materials, lays out the widgets and then ties them to members of the
 * element through fVazby, so the order is materials, widgets, bindings. The material objects are
 * shared: the binding, the material frame and PoZapisu all work with the same instance. The wall
 * form also checks its slopes and reports a bad one by throwing. InstalujDialogyZidek makes both
 * dialogs available by type code.
 */
#include "elements/built/ui/garden_wall_dialogs.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

#include "core/ui/program_icons.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/ui/fence_dialogs.h"
#include "platform/errors.h"

namespace {

/// A titled group holding a form.
QFormLayout* SkupinaSFormularem(const char* aTitulek, QWidget* aRodic, QGroupBox** aSkupina = nullptr) {
    auto* g = new QGroupBox(QString::fromUtf8(aTitulek), aRodic);
    if (aSkupina) *aSkupina = g;
    // The layout is installed on the group at once, so callers get the group back through
    // parentWidget() of the returned form and place that in their grid.
    return new QFormLayout(g);
}

/// An edit with an icon button of the action at its right, in a form.
QLineEdit* EditSKopirovanim(QFormLayout* aFormular, const char* aPopisek, QAction* aAkce) {
    // The form must already be installed on a widget, because that widget becomes the parent of
    // both the label and the row.
    QWidget* rodic = aFormular->parentWidget();
    auto* radek = new QWidget(rodic);
    auto* h = new QHBoxLayout(radek);
    h->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit(radek);
    auto* b = new QToolButton(radek);
    b->setDefaultAction(aAkce);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    h->addWidget(e, 1);
    h->addWidget(b);
    auto* l = new QLabel(QString::fromUtf8(aPopisek), rodic);
    // The row added to the form is a wrapper around the edit and the button, so the label is
    // linked to the edit itself; otherwise its focus shortcut would have no edit to go to.
    l->setBuddy(e);
    aFormular->addRow(l, radek);
    return e;
}

// The action belongs to aVlastnik, which deletes it with its other children. The text doubles as
// the tooltip, since the button shows the icon alone.
QAction* AkceKopirovat(QObject* aVlastnik) {
    auto* a = new QAction(QString::fromUtf8("Kopírovat"), aVlastnik);
    a->setToolTip(a->text());
    a->setIcon(IkonaAkce(QStringLiteral("edit-copy")));
    return a;
}

/// Throws the slope message when the filled-in slope lies outside 5 to 135 degrees.
void ZkontrolujSklon(QLineEdit* e) {
    // A blank edit passes without a check, because it holds no slope to judge.
    if (!Vyplneno(e->text())) return;
    const double u = EditFloatOrZero(e);
    // Both limits themselves are accepted: 5 and 135 pass, while 4.9 and 135.1 are refused.
    if (u < kNejmensiSklonZidky || u > kNejvetsiSklonZidky) {
        // Focus and selection are set before the throw, so that the user returns to the wrong
        // number and can type over it.
        e->setFocus();
        e->selectAll();
        throw tQuvError(QString::fromUtf8("Úhel musí být v rozmezí 5 až 135 stupňů."));
    }
}

}  // namespace

// The materials are created in the initialiser list because the body hands their raw pointers to
// the bindings and to the frames.
TZidkaForm::TZidkaForm(QWidget* parent)
    : tFormularVazanychPoli(parent),
      MaterialZidky(std::make_unique<tMaterial>()),
      MaterialVrsku(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Zídka"));
    setProperty("HelpContext", 204);
    // The actions have to exist before the two rows with a copy button are built, as each button
    // takes its action when it is created.
    aVyskaKopirovat = AkceKopirovat(this);
    aBaseKopirovat = AkceKopirovat(this);
    connect(aVyskaKopirovat, &QAction::triggered, this, [this] { aVyskaKopirovatExecute(); });
    connect(aBaseKopirovat, &QAction::triggered, this, [this] { aBaseKopirovatExecute(); });
    auto* mrizka = new QGridLayout;
    QFormLayout* fv = SkupinaSFormularem("Výška zídky bez terénních modelací:", pHlavni);
    eVyskaNaZacatku = PridejEditDoFormulare(fv, "&Výška zídky na začátku:");
    eVyskaNaKonci = EditSKopirovanim(fv, "Výška zídky na konci:", aVyskaKopirovat);
    mrizka->addWidget(fv->parentWidget(), 0, 0);
    QFormLayout* fb = SkupinaSFormularem("Výška zídky s terénními modelacemi:", pHlavni);
    eBase = PridejEditDoFormulare(fb, "&Relativní výška vršku zídky na začátku:");
    eBaseNaKonci = EditSKopirovanim(fb, "Relativní výška vršku zídky na konci:", aBaseKopirovat);
    mrizka->addWidget(fb->parentWidget(), 1, 0);
    QFormLayout* f = NovyFormularBezOkraju(pHlavni);
    QWidget* w = f->parentWidget();
    eSirka = PridejEditDoFormulare(f, "&Šířka zídky:");
    eSklonL = PridejEditDoFormulare(f, "&Sklon vlevo (°):", "90° - svislé stěny");
    eSklonP = PridejEditDoFormulare(f, "S&klon vpravo (°):", "90° - svislé stěny");
    MatZidky = PridejMaterialDoFormulare(f, "Materiál zídky...");
    MatVrsku = PridejMaterialDoFormulare(f, "Horní část zídky...");
    frSrafovani = PridejSrafovaniDoFormulare(f, "Šrafování v půdoryse:");
    // The right-hand form spans three rows beside the two groups on the left. The empty third row
    // takes the spare height, so the groups are not pulled apart when the dialog grows.
    mrizka->addWidget(w, 0, 1, 3, 1);
    mrizka->setRowStretch(2, 1);
    fHlavniLayout->addLayout(mrizka);
    fVazby.Realne(eVyskaNaZacatku, &tZidka::VyskaNaZacatku);
    fVazby.Realne(eVyskaNaKonci, &tZidka::VyskaNaKonci);
    fVazby.Realne(eSirka, &tZidka::Sirka);
    fVazby.Realne(eSklonL, &tZidka::SklonL);
    fVazby.Realne(eSklonP, &tZidka::SklonP);
    fVazby.Realne(eBase, &tZidka::Base, vazby_poli::kVyskaPrvku);
    fVazby.Realne(eBaseNaKonci, &tZidka::BaseNaKonci);
    // The binding gets the address of the form's material, and the frame gets the same address
    // below. Replacing the object held by the unique_ptr later would leave both with a dangling
    // pointer.
    fVazby.Material(MatZidky, MaterialZidky.get(), &tZidka::MaterialZidky);
    fVazby.Material(MatVrsku, MaterialVrsku.get(), &tZidka::MaterialVrsku);
    fVazby.Srafovani(frSrafovani, &tZidka::Srafovani);
    MatZidky->Nastav(MaterialZidky.get());
    MatVrsku->Nastav(MaterialVrsku.get());
    eVyskaNaZacatku->setFocus();
}

// The text is copied as it stands, so a blank start field also blanks the end field.
void TZidkaForm::aVyskaKopirovatExecute() { eVyskaNaKonci->setText(eVyskaNaZacatku->text()); }

void TZidkaForm::aBaseKopirovatExecute() { eBaseNaKonci->setText(eBase->text()); }

// The left slope goes first. When both are out of range, the throw for the left one ends the
// check, and the right one is reported only on the next attempt.
void TZidkaForm::Zkontroluj() {
    ZkontrolujSklon(eSklonL);
    ZkontrolujSklon(eSklonP);
}

void TZidkaForm::PoZapisu() {
    // Only a confirmed new wall sets the materials of the next one.
    if (!Novy || !ProjektDialogu()) return;
    using tKtery = tProjektZaklad::tVychoziMaterial;
    // Each material is stored under its own key, wall and top apart, and is read from the form's
    // copy, not from the element.
    ProjektDialogu()->ZapamatujVychoziMaterial(tKtery::ZidkaZidky, *MaterialZidky);
    ProjektDialogu()->ZapamatujVychoziMaterial(tKtery::ZidkaVrsku, *MaterialVrsku);
}

// Four separate materials are needed, because the body of the plinth, its top, the posts and their
// tops are each chosen and remembered on their own.
TPodezdenyPlotForm::TPodezdenyPlotForm(QWidget* parent)
    : tFormularVazanychPoli(parent),
      MaterialZdi(std::make_unique<tMaterial>()),
      VrsekZdi(std::make_unique<tMaterial>()),
      MaterialSloupku(std::make_unique<tMaterial>()),
      VrsekSloupku(std::make_unique<tMaterial>()) {
    setWindowTitle(QString::fromUtf8("Plot s podezdívkou"));
    setProperty("HelpContext", 144);
    auto* mrizka = new QGridLayout;
    QFormLayout* fp = SkupinaSFormularem("Pole:", pHlavni);
    eVyskaPole = PridejEditDoFormulare(fp, "&Výška:");
    eSirkaPole = PridejEditDoFormulare(fp, "&Šířka:");
    eVyskaOblouku = PridejEditDoFormulare(fp, "Výška ob&louku:");
    // The hint sits in a row with an empty label, which lines it up under the arch height it
    // explains: 0 means no arch.
    fp->addRow(QString(), new QLabel(QString::fromUtf8("(0 = bez oblouku)"), fp->parentWidget()));
    eTypPole = new tSkupinaVoleb(QString::fromUtf8("Výplň pole:"), VyplnePoliPlotu(), fp->parentWidget());
    fp->addRow(eTypPole);
    eBarvaPole = PridejBarvuDoFormulare(fp, "&Barva výplně", false, false);
    // The panel group spans two grid rows, while the plinth and post groups take one row each
    // beside it.
    mrizka->addWidget(fp->parentWidget(), 0, 0, 2, 1);
    QFormLayout* fz = SkupinaSFormularem("Podezdívka:", pHlavni);
    eVyskaPodezdivky = PridejEditDoFormulare(fz, "Výška:");
    eSirkaPodezdivky = PridejEditDoFormulare(fz, "Šířka:");
    eSikmo = PridejZaskrtnutiDoFormulare(fz, "Šikmá podezdívka (na svahu)");
    MatZdi = PridejMaterialDoFormulare(fz, "Materiál zídky...");
    VrZdi = PridejMaterialDoFormulare(fz, "Vršek zídky...");
    frSrafovaniPodezdivka = PridejSrafovaniDoFormulare(fz, "Šrafování podezdívky v půdoryse:");
    mrizka->addWidget(fz->parentWidget(), 0, 1);
    QFormLayout* fs = SkupinaSFormularem("Sloupky:", pHlavni);
    eVyskaSloupku = PridejEditDoFormulare(fs, "Výška:");
    eSirkaSloupku = PridejEditDoFormulare(fs, "Šířka:");
    eSlVnejsi = PridejEditDoFormulare(fs, "Vnější přesah:", "Vzdálenost od osy plotu");
    eSlVnitrni = PridejEditDoFormulare(fs, "Vnitřní přesah:", "Vzdálenost od osy plotu");
    eRovnomerne = PridejZaskrtnutiDoFormulare(fs, "Na rovných úsecích rozmístit rovnoměrně");
    eSloupkyAzKZemi = PridejZaskrtnutiDoFormulare(
        fs, "Sloupky až k zemi, ne jen k podezdívce",
        "Zapněte, pokud mají být sloupky nakresleny stejnou texturou až k zemi. Vypněte, pokud mají sloupky "
        "začínat nad podezdívkou.");
    MatSloupku = PridejMaterialDoFormulare(fs, "Materiál sloupků...");
    VrSloupku = PridejMaterialDoFormulare(fs, "Vršek sloupků...");
    frSrafovaniSloupek = PridejSrafovaniDoFormulare(fs, "Šrafování sloupků v půdoryse:");
    mrizka->addWidget(fs->parentWidget(), 0, 2);
    fHlavniLayout->addLayout(mrizka);
    fHlavniLayout->addStretch(1);
    using P = tPodezdenyPlot;
    // The bindings are grouped by kind of widget, not by place in the dialog. A new field needs
    // both a widget above and a binding here; without the binding, the widget would not be tied to
    // the element.
    fVazby.Realne(eVyskaPole, &P::VyskaPole);
    fVazby.Realne(eSirkaPole, &P::SirkaPole);
    fVazby.Realne(eVyskaOblouku, &P::VyskaOblouku);
    fVazby.Realne(eVyskaPodezdivky, &P::VyskaPodezdivky);
    fVazby.Realne(eSirkaPodezdivky, &P::SirkaPodezdivky);
    fVazby.Realne(eVyskaSloupku, &P::VyskaSloupku);
    fVazby.Realne(eSirkaSloupku, &P::SirkaSloupku);
    fVazby.Realne(eSlVnejsi, &P::SlVnejsi);
    fVazby.Realne(eSlVnitrni, &P::SlVnitrni);
    fVazby.Zaskrtnuti(eSikmo, &P::Sikmo);
    fVazby.Zaskrtnuti(eRovnomerne, &P::Rovnomerne);
    fVazby.Zaskrtnuti(eSloupkyAzKZemi, &P::SloupkyAzKZemi);
    fVazby.Volba(eTypPole, &P::TypPole);
    fVazby.Paleta(eBarvaPole, &P::BarvaPole);
    fVazby.Material(MatZdi, MaterialZdi.get(), &P::MaterialZdi);
    fVazby.Material(VrZdi, VrsekZdi.get(), &P::VrsekZdi);
    fVazby.Material(MatSloupku, MaterialSloupku.get(), &P::MaterialSloupku);
    fVazby.Material(VrSloupku, VrsekSloupku.get(), &P::VrsekSloupku);
    fVazby.Srafovani(frSrafovaniPodezdivka, &P::SrafovaniPodezdivka);
    fVazby.Srafovani(frSrafovaniSloupek, &P::SrafovaniSloupek);
    // Each frame must get the same object as its binding above. Crossing two of them would let the
    // user edit one material while the binding works with another.
    MatZdi->Nastav(MaterialZdi.get());
    VrZdi->Nastav(VrsekZdi.get());
    MatSloupku->Nastav(MaterialSloupku.get());
    VrSloupku->Nastav(VrsekSloupku.get());
    eVyskaPole->setFocus();
}

// Editing an existing fence, or having no project at hand, leaves the remembered materials alone.
// The project pointer is tested here once for all four calls.
void TPodezdenyPlotForm::PoZapisu() {
    if (!Novy || !ProjektDialogu()) return;
    using tKtery = tProjektZaklad::tVychoziMaterial;
    ProjektDialogu()->ZapamatujVychoziMaterial(tKtery::PodezdenyZdi, *MaterialZdi);
    ProjektDialogu()->ZapamatujVychoziMaterial(tKtery::PodezdenyVrsekZdi, *VrsekZdi);
    ProjektDialogu()->ZapamatujVychoziMaterial(tKtery::PodezdenySloupku, *MaterialSloupku);
    ProjektDialogu()->ZapamatujVychoziMaterial(tKtery::PodezdenyVrsekSloupku, *VrsekSloupku);
}

// Each call of a factory makes a fresh dialog without a parent, so no parent widget will delete it
// and the caller has to see to its lifetime.
void InstalujDialogyZidek() {
    RegisterElementDialog(kKodZidka, []() -> QDialog* { return new TZidkaForm(); });
    RegisterElementDialog(kKodPodezdenyPlot, []() -> QDialog* { return new TPodezdenyPlotForm(); });
}
