/*
 * Fills and reads back five small dialogs about the open project: its summary, the text search,
 * the text for the selected elements, the notes and the choice of an element kind. Where a dialog
 * needs data, the caller hands it over before showing it, through Nastav, a public data member or
 * the list widget itself, and reads the result from public members once the dialog is accepted.
 * The summary and the notes only display. None of the dialogs writes to the project; acting on a
 * result is left to the caller.
 */
#include "planview/ui/project_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "core/number_input.h"
#include "core/read_values.h"
#include "core/ui/focus_and_keys.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// The version is one number with the major part in the hundreds and the rest padded to two digits:
// 605 with sub-version 12 gives "6.05.12 (Win)", 299 with 0 gives "2.99 (DOS)". A sub-version of 0
// leaves out its dot too.
QString VerzeProgramuSlovne(int aVerze, int aVerzeSub) {
    const QString sub = aVerzeSub == 0 ? QString() : QStringLiteral(".%1").arg(aVerzeSub);
    return QStringLiteral("%1.%2%3 (%4)")
        .arg(aVerze / 100)
        .arg(aVerze % 100, 2, 10, QLatin1Char('0'))
        .arg(sub, aVerze < 300 ? QStringLiteral("DOS") : QStringLiteral("Win"));
}

// ---- project information ----

TInfoOProjektuForm::TInfoOProjektuForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Informace o projektu"));
    setObjectName(QStringLiteral("TInfoOProjektuForm"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    // Adds a row with a caption and an empty value label, and returns the label for Nastav to
    // fill. The order of the calls below is the order of the rows.
    auto radek = [&](const char* aPopis) {
        auto* x = new QLabel(this);
        x->setTextInteractionFlags(Qt::TextSelectableByMouse);
        f->addRow(U(aPopis), x);
        return x;
    };
    xNazev = radek("Název souboru:");
    xCesta = radek("Cesta k souboru:");
    xPocetPrvku = radek("Počet prvků v půdoryse:");
    xPocetRozvrzeni = radek("Počet vytvořených rozvržení tisku:");
    xPocetVrstev = radek("Počet vrstev:");
    xPocetTerenu = radek("Počet terénních modelací:");
    xVerze = radek("Verze programu, v níž byl projekt naposledy uložen:");
    auto* b = new QDialogButtonBox(this);
    auto* ok = b->addButton(U("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    l->addWidget(b);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

void TInfoOProjektuForm::Nastav(tProjekt& aProjekt) {
    const QFileInfo soubor(aProjekt.NazevSouboru);
    xNazev->setText(soubor.fileName());
    // Trailing separators are cut off, but the size check keeps the last character, so the root
    // "/" stays instead of becoming empty.
    QString cesta = QDir::toNativeSeparators(soubor.path());
    while (cesta.size() > 1 && cesta.endsWith(QDir::separator())) cesta.chop(1);
    // The test looks at the file name because the path alone does not tell an unnamed project:
    // QFileInfo gives "." for a name with no folder.
    xCesta->setText(aProjekt.NazevSouboru.isEmpty() ? QString() : cesta);
    xPocetPrvku->setText(QString::number(aProjekt.VsechnyPrvky.Count()));
    xPocetVrstev->setText(QString::number(aProjekt.Vrstvy.Count()));
    xPocetRozvrzeni->setText(QString::number(aProjekt.Rozvrzeni.Count()));
    xPocetTerenu->setText(QString::number(aProjekt.Teren.Count()));
    xVerze->setText(VerzeProgramuSlovne(aProjekt.AktVerze, aProjekt.AktVerzeSub));
}

// ---- find text ----

TNajitTextForm::TNajitTextForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Najít text"));
    setObjectName(QStringLiteral("TNajitTextForm"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    eNajit = new QLineEdit(this);
    f->addRow(U("&Najít:"), eNajit);
    eRozlisovatMalaAVelka = new QCheckBox(U("&Rozlišovat malá a velká písmena"), this);
    l->addWidget(eRozlisovatMalaAVelka);
    auto* poznamka = new QLabel(U("Hledání funguje jen ve vrstvách, které jsou zobrazené a nejsou zamčené."), this);
    poznamka->setWordWrap(true);
    l->addWidget(poznamka);
    auto* g = new QGroupBox(U("Prohledat:"), this);
    auto* gl = new QVBoxLayout(g);
    eHledatText = new QCheckBox(U("textové prvky"), g);
    eHledatInventarizacniKody = new QCheckBox(U("inventarizační kódy rostlin"), g);
    eHledatKomentare = new QCheckBox(U("komentáře k prvkům"), g);
    eHledatNakupniSpecifikace = new QCheckBox(U("nákupní specifikace"), g);
    for (QCheckBox* c : {eHledatText, eHledatInventarizacniKody, eHledatKomentare, eHledatNakupniSpecifikace})
        gl->addWidget(c);
    l->addWidget(g);
    auto* b = new QDialogButtonBox(this);
    auto* dalsi = b->addButton(U("Najít &další"), QDialogButtonBox::AcceptRole);
    dalsi->setDefault(true);
    b->addButton(U("Storno"), QDialogButtonBox::RejectRole);
    l->addWidget(b);
    // The default button goes through aNajitDalsiExecute, which stores the fields before closing.
    // Storno goes straight to reject, so vyb_Data then keeps its earlier values.
    connect(b, &QDialogButtonBox::accepted, this, [this] { aNajitDalsiExecute(); });
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TNajitTextForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// Runs from showEvent, so the caller must fill vyb_Data before the dialog is shown; values set
// later do not reach the fields.
void TNajitTextForm::FormShow() {
    eNajit->setText(vyb_Data.HledanyText);
    eRozlisovatMalaAVelka->setChecked(vyb_Data.RozlisovatMalaAVelka);
    eHledatText->setChecked(vyb_Data.HledatText);
    eHledatInventarizacniKody->setChecked(vyb_Data.HledatInventarizacniKody);
    eHledatKomentare->setChecked(vyb_Data.HledatKomentare);
    eHledatNakupniSpecifikace->setChecked(vyb_Data.HledatNakupniSpecifikace);
    // With the whole text selected and the focus in the field, typing replaces the last search and
    // Enter repeats it.
    eNajit->selectAll();
    eNajit->setFocus();
}

void TNajitTextForm::aNajitDalsiExecute() {
    vyb_Data.HledanyText = eNajit->text();
    vyb_Data.RozlisovatMalaAVelka = eRozlisovatMalaAVelka->isChecked();
    vyb_Data.HledatText = eHledatText->isChecked();
    vyb_Data.HledatInventarizacniKody = eHledatInventarizacniKody->isChecked();
    vyb_Data.HledatKomentare = eHledatKomentare->isChecked();
    vyb_Data.HledatNakupniSpecifikace = eHledatNakupniSpecifikace->isChecked();
    accept();
}

// ---- text to the elements ----

TTextKPrvkumForm::TTextKPrvkumForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Text k označeným prvkům"));
    setObjectName(QStringLiteral("TTextKPrvkumForm"));
    auto* f = new QFormLayout(pHlavni);
    f->setContentsMargins(0, 0, 0, 0);
    eText = new QLineEdit(pHlavni);
    eText->setMinimumWidth(280);
    eVelikostPisma = new QLineEdit(QStringLiteral("1"), pHlavni);
    f->addRow(U("K označeným prvkům přidat text:"), eText);
    f->addRow(U("Velikost písma:"), eVelikostPisma);
    NastavPotvrzeni(Guarded([this] { aOkExecute(); }));
}

// The results are stored before the size is checked, so after a refused OK they already hold the
// refused input. Read them only when the dialog was accepted.
void TTextKPrvkumForm::aOkExecute() {
    vyb_Text = eText->text().trimmed();
    vyb_VelikostPisma = EditFloat(eVelikostPisma, false);
    // The texts go above their elements by their size: a size beyond any an
    // element has put them off the plan, and a project saved so did not open.
    if (vyb_VelikostPisma > kNejvetsiRozmerPrvku) {
        // The focus moves before the error is raised, so that the user ends up in the field to
        // correct. A size equal to the limit still passes.
        SafeSetFocus(eVelikostPisma);
        RaiseError(FloatRangeMessage(vyb_VelikostPisma, 0.1, kNejvetsiRozmerPrvku));
    }
    accept();
}

// ---- project notes ----

TPoznamkyKProjektuForm::TPoznamkyKProjektuForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setWindowTitle(U("Poznámky k projektu"));
    setObjectName(QStringLiteral("TPoznamkyKProjektuForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    ePoznamky = new QPlainTextEdit(pHlavni);
    ePoznamky->setReadOnly(true);
    ePoznamky->setMinimumSize(420, 260);
    l->addWidget(ePoznamky);
    auto* kopirovat = new QPushButton(U("&Kopírovat"), pDolni);
    auto* zavrit = new QPushButton(U("&Zavřít"), pDolni);
    // The stretch comes first and takes up the free width, which pushes both buttons to the right.
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(kopirovat);
    fDolniLayout->addWidget(zavrit);
    connect(kopirovat, &QPushButton::clicked, this, Guarded([this] { aKopirovatExecute(); }));
    // Closing counts as reject; the dialog has no result, so the code it returns carries no
    // meaning.
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
}

// A null project gives an empty text, which also clears notes left from an earlier call.
void TPoznamkyKProjektuForm::Nastav(tProjekt* aProjekt) {
    ePoznamky->setPlainText(aProjekt ? aProjekt->Vykres.Poznamky : QString());
}

// Takes the whole text, whatever part of it is selected.
void TPoznamkyKProjektuForm::aKopirovatExecute() { Clipboard().SetText(ePoznamky->toPlainText()); }

// ---- kind chooser ----

TVyberEditovanehoForm::TVyberEditovanehoForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Výběr prvků pro úpravu"));
    setObjectName(QStringLiteral("TVyberEditovanehoForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    Seznam = new QListWidget(pHlavni);
    Seznam->setMinimumWidth(280);
    l->addWidget(Seznam);
    NastavPotvrzeni(Guarded([this] { aOkExecute(); }));
    // A double click confirms as the OK button does; both end in accept(), where the choice is
    // read.
    connect(Seznam, &QListWidget::itemDoubleClicked, this, Guarded([this] { aOkExecute(); }));
}

// Sorting and sizing wait until the show, because the caller fills Seznam after the constructor
// has run.
void TVyberEditovanehoForm::showEvent(QShowEvent* e) {
    Seznam->sortItems();
    // all items and two more rows fit, within the screen's work area
    const int radek = std::max(Seznam->sizeHintForRow(0), 1);
    // The height still missing in the list is added to the whole window. With rows of 18 pixels,
    // 10 items and a viewport of 150, it is 18 * 12 - 150 = 66. An empty list has no row to
    // measure and gives a hint of -1, hence the lower bound of 1 above. A list that already fits
    // leaves the window as it is.
    const int chybi = radek * (Seznam->count() + 2) - Seznam->viewport()->height();
    if (chybi > 0) {
        int vyska = height() + chybi;
        if (const QScreen* s = screen()) vyska = std::min(vyska, s->availableGeometry().height());
        resize(width(), vyska);
    }
    TVzorBezPaneluOkForm::showEvent(e);
}

void TVyberEditovanehoForm::aOkExecute() { accept(); }

// The choice is stored before the base class closes the dialog, so it is ready when exec()
// returns. An item can stay current after its selection was cleared, so isSelected() is tested
// too; without it such an item would be taken as chosen. VybranyDruh is set anew on each accept,
// and a cancelled dialog leaves it untouched.
void TVyberEditovanehoForm::accept() {
    const QListWidgetItem* i = Seznam->currentItem();
    VybranyDruh = i && i->isSelected() ? i->data(Qt::UserRole).toInt() : -1;
    TVzorBezPaneluOkForm::accept();
}
