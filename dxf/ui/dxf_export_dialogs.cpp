/*
 * Asks the user how a drawing or a terrain is to be exported to DXF and hands the answers back to
 * the export. Each of the two option dialogs follows the same path: the constructor builds the
 * controls, Nastav adapts them to the project before the dialog runs, and ObnovStav brings
 * enabling and visibility in line with the state. Potvrd copies the controls into Vysledek and
 * accepts. The functions at the end run a dialog modally and copy its result to the caller only
 * after acceptance.
 */
#include "dxf/ui/dxf_export_dialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/project.h"
#include "core/ui/progress_message_form.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// Whether the site's GPS position converts to S-JTSK, and the point.
bool JtskMozny(tProjekt* aProjekt, JtskPoint& aBod) {
    // Cleared first, so that the caller gets no stale point when the project or its position is
    // missing. The conversion runs only when both tests before it pass.
    aBod = {};
    return aProjekt && aProjekt->Vykres.JeGpsPoziceZadana() &&
           WgsToJtsk(aProjekt->Vykres.GpsPoziceSirka, aProjekt->Vykres.GpsPoziceDelka, aBod);
}

// An explanatory text under an option, indented from the left so that it reads as belonging to the
// button above. The parent widget owns it.
QLabel* Popis(const QString& aText, QWidget* aRodic) {
    auto* l = new QLabel(aText, aRodic);
    l->setWordWrap(true);
    l->setContentsMargins(20, 0, 0, 0);
    return l;
}

const char* kJtskPopis = "Tato volba  umožňuje následně v CADu kombinování situace s jinými podklady";
const char* kGps0 = "Aby bylo možné exportovat v JTSK, musí být zadána GPS pozice pozemku.";
const char* kGps1 = "GPS pozice pozemku je zadaná, export v JTSK je možný.";

}  // namespace

// ---- the DXF export dialog ----

TExportDxfForm::TExportDxfForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("ExportDxfForm"));
    setWindowTitle(U("Export do formátu .DXF (Drawing Exchange Format)"));
    auto* hl = new QVBoxLayout(pHlavni);
    auto* g1 = new QGroupBox(U("Nastavení exportu do formátu .DXF:"), pHlavni);
    auto* l1 = new QVBoxLayout(g1);
    // Radio buttons with the same parent exclude each other, so the three coordinate and layout
    // options form one choice and the three in the second group box another.
    eSouradniceLokalni = new QRadioButton(
        U("Exportovat půdorys, použít lokální souřadnicový systém (počátek souřadnic obvykle uvnitř pozemku)"), g1);
    eSouradniceJtsk = new QRadioButton(U("Exportovat půdorys, použít souřadnicový systém JTSK včetně konvergence"), g1);
    lSouradniceJtsk1 = Popis(U(kJtskPopis), g1);
    lGpsPozice0 = Popis(U(kGps0), g1);
    lGpsPozice1 = Popis(U(kGps1), g1);
    eRozvrzeniTisku = new QRadioButton(U("Exportovat rozvržení tisku (pouze částečně funkční)"), g1);
    lRozvrzeniTisku1 =
        Popis(U("Exportují se prvky z rozvržení tisku. Není podporováno oříznutí podle oblasti tisku."), g1);
    // The list type is spelled out because buttons and labels have different pointer types, from
    // which none could be deduced. The order is the order on screen, each explanation under its
    // option.
    for (QWidget* w : std::initializer_list<QWidget*>{eSouradniceLokalni, eSouradniceJtsk, lSouradniceJtsk1,
                                                      lGpsPozice0, lGpsPozice1, eRozvrzeniTisku, lRozvrzeniTisku1})
        l1->addWidget(w);
    hl->addWidget(g1);

    auto* g2 = new QGroupBox(U("Exportovat prvky:"), pHlavni);
    auto* l2 = new QVBoxLayout(g2);
    ePrvkyVsechny = new QRadioButton(U("Všechny prvky v projektu"), g2);
    ePrvkyViditelne = new QRadioButton(U("Jen prvky, které jsou nyní zobrazené"), g2);
    ePrvkyPracovniVrstva = new QRadioButton(U("Jen prvky v pracovní vrstvě"), g2);
    ePrvkyVsechny->setChecked(true);
    l2->addWidget(ePrvkyVsechny);
    l2->addWidget(ePrvkyViditelne);
    l2->addWidget(ePrvkyPracovniVrstva);
    hl->addWidget(g2);

    eExportovatVlozeneDxf = new QCheckBox(U("Exportovat i zapnuté vložené DXF podklady"), pHlavni);
    eExportovatPrvkyTerenu = new QCheckBox(U("Exportovat i zapnuté prvky terénu"), pHlavni);
    eSrafovani = new QCheckBox(U("Exportovat šrafování"), pHlavni);
    eCislovaniRostlin = new QCheckBox(U("Exportovat čísla/zkratky rostlin"), pHlavni);
    for (QCheckBox* c : {eExportovatVlozeneDxf, eExportovatPrvkyTerenu, eSrafovani, eCislovaniRostlin}) {
        c->setChecked(true);
        hl->addWidget(c);
    }
    // Hands Potvrd to the base form as its confirm action, so that the result is filled in before
    // the dialog closes.
    NastavPotvrzeni([this] { Potvrd(); });
    ObnovStav();
    // Local coordinates need no GPS position, which makes them a valid choice even before Nastav
    // has run.
    eSouradniceLokalni->setChecked(true);
}

void TExportDxfForm::Nastav(tProjekt* aProjekt, bool aPovolitRozvrzeni) {
    fProjekt = aProjekt;
    fPovolitRozvrzeni = aPovolitRozvrzeni;
    // One call settles both whether JTSK is offered and the converted point kept in fJtskStred.
    fJtskExistuje = JtskMozny(aProjekt, fJtskStred);
    ObnovStav();
    (fJtskExistuje ? eSouradniceJtsk : eSouradniceLokalni)->setChecked(true);
    // A negative setting means hatching is off, matching the -1 that Potvrd writes. This replaces
    // the tick set by the constructor; without a project the box stays ticked.
    eSrafovani->setChecked(!aProjekt || aProjekt->Vykres.ZobrazeneSrafovaniXXX >= 0);
}

void TExportDxfForm::showEvent(QShowEvent* e) {
    ObnovStav();
    TVzorBezPaneluOkForm::showEvent(e);
}

// Changes only enabling and visibility, never which option is chosen, so it can run repeatedly.
// Exactly one of the two GPS texts is visible at a time.
void TExportDxfForm::ObnovStav() {
    eSouradniceJtsk->setEnabled(fJtskExistuje);
    lGpsPozice0->setVisible(!fJtskExistuje);
    lGpsPozice1->setVisible(fJtskExistuje);
    lSouradniceJtsk1->setEnabled(eSouradniceJtsk->isEnabled());
    eRozvrzeniTisku->setEnabled(fPovolitRozvrzeni);
    lRozvrzeniTisku1->setEnabled(fPovolitRozvrzeni);
}

void TExportDxfForm::Potvrd() {
    // These two come from one exclusive group, so at most one is true; both false means local
    // coordinates.
    Vysledek.vyb_PouzitRozvrzeni = eRozvrzeniTisku->isChecked();
    Vysledek.vyb_PouzitJtsk = eSouradniceJtsk->isChecked();
    // 0 stands for all elements, 1 for the visible ones, 2 for the working layer. With
    // ePrvkyPracovniVrstva chosen the first test fails, the second holds and the result is 2.
    Vysledek.vyb_ExportovatPrvky = ePrvkyViditelne->isChecked() ? 1 : ePrvkyPracovniVrstva->isChecked() ? 2 : 0;
    Vysledek.vyb_ExportovatVlozeneDxf = eExportovatVlozeneDxf->isChecked();
    Vysledek.vyb_ExportovatPrvkyTerenu = eExportovatPrvkyTerenu->isChecked();
    Vysledek.vyb_Srafovani = eSrafovani->isChecked() ? 0 : -1;
    Vysledek.vyb_CislovaniRostlin = eCislovaniRostlin->isChecked();
    // Comes last because it ends exec, after which the caller reads Vysledek.
    accept();
}

// ---- the terrain export dialog ----

TExportTerenuForm::TExportTerenuForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("ExportTerenuForm"));
    setWindowTitle(U("Export terénních modelací"));
    auto* hl = new QVBoxLayout(pHlavni);
    hl->addWidget(new QLabel(U("Terénní modelace se exportují ve formátu DXF (Drawing Exchange Format)."), pHlavni));
    auto* g1 = new QGroupBox(U("Souřadnicový systém, výšky:"), pHlavni);
    auto* l1 = new QVBoxLayout(g1);
    eSouradniceLokalni =
        new QRadioButton(U("Použít lokální souřadnicový systém (počátek souřadnic obvykle uvnitř pozemku)"), g1);
    eSouradniceJtsk = new QRadioButton(U("Použít souřadnicový systém JTSK včetně konvergence"), g1);
    lSouradniceJtsk1 = Popis(U(kJtskPopis), g1);
    lGpsPozice0 = Popis(U(kGps0), g1);
    lGpsPozice1 = Popis(U(kGps1), g1);
    ePouzitNadmorskeVysky = new QCheckBox(
        U("Exportovat nadmořské výšky (k relativním výškám se přičte umístění nuly zadané u terénu)"), g1);
    ePouzitNadmorskeVysky->setChecked(true);
    // As in the other dialog, the explicit element type lets labels, radio buttons and the check
    // box share one list.
    for (QWidget* w : std::initializer_list<QWidget*>{eSouradniceLokalni, eSouradniceJtsk, lSouradniceJtsk1,
                                                      lGpsPozice0, lGpsPozice1, ePouzitNadmorskeVysky})
        l1->addWidget(w);
    hl->addWidget(g1);
    auto* g2 = new QGroupBox(U("Exportovat:"), pHlavni);
    auto* l2 = new QVBoxLayout(g2);
    eExportovatBody = new QCheckBox(U("Body terénu"), g2);
    eExportovatUsecky = new QCheckBox(U("Spojovací úsečky"), g2);
    eExportovatVrstevnice = new QCheckBox(U("Vrstevnice"), g2);
    eExportovatTrojuhelniky = new QCheckBox(U("Trojúhelníky"), g2);
    for (QCheckBox* c : {eExportovatBody, eExportovatUsecky, eExportovatVrstevnice, eExportovatTrojuhelniky}) {
        c->setChecked(true);
        l2->addWidget(c);
        // The clicked signal comes from the user's action, not from setChecked, so the ticks set
        // here do not trigger it. That is why ObnovStav is called directly further down.
        connect(c, &QCheckBox::clicked, this, &TExportTerenuForm::ObnovStav);
    }
    connect(ePouzitNadmorskeVysky, &QCheckBox::clicked, this, &TExportTerenuForm::ObnovStav);
    hl->addWidget(g2);
    NastavPotvrzeni([this] { Potvrd(); });
    ObnovStav();
    eSouradniceLokalni->setChecked(true);
}

void TExportTerenuForm::Nastav(tProjekt* aProjekt, tTeren* aTeren) {
    fProjekt = aProjekt;
    fTeren = aTeren;
    // Has to precede ObnovStav and the choice of button below, since both depend on fJtskExistuje.
    fJtskExistuje = JtskMozny(aProjekt, fJtskStred);
    ObnovStav();
    (fJtskExistuje ? eSouradniceJtsk : eSouradniceLokalni)->setChecked(true);
}

void TExportTerenuForm::showEvent(QShowEvent* e) {
    ObnovStav();
    TVzorBezPaneluOkForm::showEvent(e);
}

void TExportTerenuForm::ObnovStav() {
    eSouradniceJtsk->setEnabled(fJtskExistuje);
    lGpsPozice0->setVisible(!fJtskExistuje);
    lGpsPozice1->setVisible(fJtskExistuje);
    lSouradniceJtsk1->setEnabled(eSouradniceJtsk->isEnabled());
    // At least one kind of element must be ticked, or the export would have nothing to write.
    // Unticking the last of the four disables the button, and ticking any of them enables it
    // again.
    btnOk->setEnabled(eExportovatBody->isChecked() || eExportovatUsecky->isChecked() ||
                      eExportovatVrstevnice->isChecked() || eExportovatTrojuhelniky->isChecked());
}

void TExportTerenuForm::Potvrd() {
    // With nothing ticked a confirmation is ignored: the dialog stays open and Vysledek keeps its
    // previous content.
    if (!btnOk->isEnabled()) return;
    Vysledek.ExportovatBody = eExportovatBody->isChecked();
    Vysledek.ExportovatUsecky = eExportovatUsecky->isChecked();
    Vysledek.ExportovatTrojuhelniky = eExportovatTrojuhelniky->isChecked();
    Vysledek.ExportovatVrstevnice = eExportovatVrstevnice->isChecked();
    Vysledek.PouzitJtsk = eSouradniceJtsk->isChecked();
    Vysledek.PouzitNadmorskeVysky = ePouzitNadmorskeVysky->isChecked();
    accept();
}

// ---- the main window's answers ----

bool tDialogyExportuDxfUi::MoznostiExportu(tProjekt& aProjekt, bool aPovolitRozvrzeni,
                                           tMoznostiExportuDxf& aMoznosti) const {
    // The form lives only for this call, so each export starts from the defaults and the project's
    // state, not from the previous answers.
    TExportDxfForm f(fRodic);
    f.Nastav(&aProjekt, aPovolitRozvrzeni);
    if (f.exec() != QDialog::Accepted) return false;
    // Copied only here, so cancelling leaves the caller's options untouched.
    aMoznosti = f.Vysledek;
    return true;
}

bool tDialogyExportuDxfUi::MoznostiExportuTerenu(tProjekt& aProjekt, tTeren* aTeren,
                                                 tExportTerenu_Nastaveni& aNastaveni) const {
    // Follows the same contract as MoznostiExportu: false on cancel, with aNastaveni unchanged.
    TExportTerenuForm f(fRodic);
    f.Nastav(&aProjekt, aTeren);
    if (f.exec() != QDialog::Accepted) return false;
    aNastaveni = f.Vysledek;
    return true;
}

bool tDialogyExportuDxfUi::SouborDxf(const QString& aSlozka, QString& aSoubor, tDxfVersion& aVerze) const {
    QFileDialog d(fRodic, U("Export do formátu DXF"), aSlozka);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setOption(QFileDialog::DontConfirmOverwrite);  // the export asks itself
    // All three filters have the same pattern, so only the chosen filter's text tells the version.
    // The order matters: its index is translated to a version below.
    const QStringList filtry = {U("Výkres DXF 2004 (*.dxf)"), U("Výkres DXF R13 (*.dxf)"), U("Výkres DXF R12 (*.dxf)")};
    d.setNameFilters(filtry);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    aSoubor = d.selectedFiles().front();
    const int i = int(filtry.indexOf(d.selectedNameFilter()));
    // Index 1 is R13 and 2 is R12. Index 0, and also -1 when the filter text is not found, gives
    // 2004.
    aVerze = i == 1 ? tDxfVersion::DxfR13 : i == 2 ? tDxfVersion::DxfR12 : tDxfVersion::Dxf2004;
    return true;
}

std::unique_ptr<iPrubehPrace> tDialogyExportuDxfUi::PrubehExportu(const QString& aText) const {
    // The caller owns the returned progress form and has to keep it for as long as it reports
    // progress through it.
    return THlaseniOPrubehuForm::ZobrazSPrerusenim(aText);
}
