/*
 * Exports the project to SHP files with DBF tables in a dialog of two steps, and holds the
 * functions that open the geodata dialogs. Sestav prepares the export for the chosen coordinate
 * system and fills fNastaveni, whose entries match the rows of the left tree; the right tree shows
 * the properties of the current row. Ticks are written straight into fNastaveni, and ExportExecute
 * hands it over with the prepared export. The flag Programove tells the handlers that the code,
 * and not the user, is changing a tree.
 */
#include "geodata/ui/export_gis_form.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QApplication>

#include "document/project.h"
#include "document/project_view_window.h"
#include "geodata/ui/export_jtsk_form.h"
#include "geodata/ui/import_jtsk_form.h"
#include "geodata/ui/gis_underlays_window.h"
#include "geodata/ui/import_ruian_form.h"
#include "terrain/terrain_model.h"
#include "platform/user_interaction.h"

namespace {
QTreeWidget* Strom(const QString& aSloupec, QWidget* aRodic) {
    auto* t = new QTreeWidget(aRodic);
    t->setHeaderLabel(aSloupec);
    t->setRootIsDecorated(false);
    return t;
}

// The item is in the tree from its creation, so setting its flags and its check state already
// emits itemChanged. Callers therefore raise Programove around this call.
QTreeWidgetItem* Uzel(QTreeWidget* aStrom, const QString& aText, bool aZaskrtnuto) {
    auto* u = new QTreeWidgetItem(aStrom, {aText});
    u->setFlags(u->flags() | Qt::ItemIsUserCheckable);
    u->setCheckState(0, aZaskrtnuto ? Qt::Checked : Qt::Unchecked);
    return u;
}
}  // namespace

TExportGisForm::TExportGisForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("ExportGisForm"));
    setWindowTitle(QStringLiteral("Export do GIS (formát souboru .SHP + .DBF)"));
    auto* l = new QVBoxLayout(pHlavni);
    Label1 = new QLabel(
        QStringLiteral("Export do GIS probíhá ve dvou krocích. Nejprve je třeba vybrat, které údaje chcete exportovat "
                       "a do jaké složky se mají soubory ukládat. Teprve poté se provede vlastní export. Při exportu "
                       "se vytvářejí soubory .shp, .shx, .dbf a .prj; tyto soubory s příponou .prj nelze otevírat v "
                       "Florvane - mají sice shodnou příponu, ale obsah je úplně jiný (GIS jej používá pro popis "
                       "souřadnicového systému)."),
        pHlavni);
    Label1->setWordWrap(true);
    l->addWidget(Label1);
    pChyba = new QLabel(QStringLiteral("Před exportem do GIS je třeba nastavit GPS pozici pozemku."), pHlavni);
    pChyba->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    pChyba->setVisible(false);
    l->addWidget(pChyba);
    auto* delic = new QSplitter(pHlavni);
    ePrvky = Strom(QStringLiteral("Exportovat prvky"), delic);
    ePrvky->setObjectName(QStringLiteral("ePrvky"));
    eVlastnosti = Strom(QStringLiteral("Exportovat vlastnosti"), delic);
    eVlastnosti->setObjectName(QStringLiteral("eVlastnosti"));
    l->addWidget(delic, 1);

    auto* mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Uložit do složky:"), pHlavni), 0, 0);
    eSlozka = new QLineEdit(pHlavni);
    eSlozka->setObjectName(QStringLiteral("eSlozka"));
    auto* proc = new QToolButton(pHlavni);
    proc->setText(QStringLiteral("..."));
    connect(proc, &QToolButton::clicked, this, [this] {
        const QString s = QFileDialog::getExistingDirectory(this, QStringLiteral("Výběr složky"), eSlozka->text());
        // A cancelled folder dialog returns an empty text, and the folder entered before is kept.
        if (!s.isEmpty()) eSlozka->setText(s);
    });
    auto* radekSlozky = new QHBoxLayout;
    radekSlozky->addWidget(eSlozka, 1);
    radekSlozky->addWidget(proc);
    mrizka->addLayout(radekSlozky, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Prefix názvů souborů:"), pHlavni), 1, 0);
    ePrefixNazvu = new QLineEdit(pHlavni);
    ePrefixNazvu->setObjectName(QStringLiteral("ePrefixNazvu"));
    ePrefixNazvu->setToolTip(
        QStringLiteral("Zadejte text, který bude na začátku názvů všech exportovaných souborů. "
                       "Standardně je zde název projektu."));
    mrizka->addWidget(ePrefixNazvu, 1, 1);
    auto* skupina = new QGroupBox(QStringLiteral("Souřadnicový systém pro export:"), pHlavni);
    auto* ls = new QHBoxLayout(skupina);
    eJtsk = new QRadioButton(QStringLiteral("S-JTSK (EPSG 5514)"), skupina);
    eWgs = new QRadioButton(QStringLiteral("WGS-84 (EPSG 4326)"), skupina);
    eJtsk->setChecked(true);
    ls->addWidget(eJtsk);
    ls->addWidget(eWgs);
    mrizka->addWidget(skupina, 2, 0, 1, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Kódování znaků v připojené tabulce .dbf:"), pHlavni), 3, 0);
    eKodovaniZnakuVDbf = new QComboBox(pHlavni);
    eKodovaniZnakuVDbf->addItems({QStringLiteral("Windows-1250"), QStringLiteral("- bez diakritiky -")});
    mrizka->addWidget(eKodovaniZnakuVDbf, 3, 1);
    l->addLayout(mrizka);

    aExport = new QAction(QStringLiteral("E&xport"), this);
    aExport->setToolTip(QStringLiteral("Provést vlastní export"));
    aExport->setShortcut(Qt::Key_F9);
    addAction(aExport);
    aStorno = new QAction(QStringLiteral("Storno"), this);
    auto* bExport = new QPushButton(aExport->text(), pDolni);
    bExport->setObjectName(QStringLiteral("bExport"));
    bExport->setToolTip(aExport->toolTip());
    auto* bStorno = new QPushButton(aStorno->text(), pDolni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(bExport);
    fDolniLayout->addWidget(bStorno);
    connect(bExport, &QPushButton::clicked, aExport, &QAction::trigger);
    // A QPushButton does not follow a QAction by itself, so the enabled state is copied at each
    // change. The button and F9 both go through the action, and neither works while it is
    // disabled.
    connect(aExport, &QAction::changed, bExport, [bExport, this] { bExport->setEnabled(aExport->isEnabled()); });
    connect(bStorno, &QPushButton::clicked, aStorno, &QAction::trigger);
    connect(aExport, &QAction::triggered, this, &TExportGisForm::ExportExecute);
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
    // The signal clicked comes from the user's click alone and from one button, whereas toggled
    // would come from both buttons and build the export twice.
    connect(eJtsk, &QRadioButton::clicked, this, &TExportGisForm::Sestav);
    connect(eWgs, &QRadioButton::clicked, this, &TExportGisForm::Sestav);
    connect(ePrvky, &QTreeWidget::currentItemChanged, this, &TExportGisForm::NaplnVlastnosti);
    connect(ePrvky, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* u) {
        if (Programove) return;
        // The row number serves as the index into fNastaveni, because Sestav adds one row per
        // entry in the same order. Sorting the tree would break this.
        const int i = ePrvky->indexOfTopLevelItem(u);
        if (i >= 0 && i < int(fNastaveni.size())) fNastaveni[size_t(i)].Zapnuto = u->checkState(0) == Qt::Checked;
    });
    connect(eVlastnosti, &QTreeWidget::itemChanged, this, [this] {
        tExportKlic* k = VybranyKlic();
        if (Programove || !k) return;
        // The list is built anew from all the ticks, so it keeps the order of the rows and cannot
        // hold a property twice.
        k->fVlastnostiZapnute.clear();
        for (int i = 0; i < eVlastnosti->topLevelItemCount(); ++i)
            if (eVlastnosti->topLevelItem(i)->checkState(0) == Qt::Checked)
                k->fVlastnostiZapnute << eVlastnosti->topLevelItem(i)->text(0);
    });
    resize(640, 560);
}

TExportGisForm::~TExportGisForm() = default;

void TExportGisForm::Nastav(tProjekt* aProjekt) {
    fProjekt = aProjekt;
    if (!fProjekt) return;
    eSlozka->setText(VychoziSlozkaExportuGis(*fProjekt));
    ePrefixNazvu->setText(VychoziPrefixExportuGis(*fProjekt));
    // Must be known before Sestav, which uses it to enable the export.
    PoziceZadana = fProjekt->Vykres.JeGpsPoziceZadana();
    pChyba->setVisible(!PoziceZadana);
    Sestav();
    if (ePrvky->topLevelItemCount() > 0) ePrvky->setCurrentItem(ePrvky->topLevelItem(0));
}

// Runs at the start and after each click on a coordinate system. The ticks live in fNastaveni,
// which is emptied here, so after the call they are those that SestavExportGis has filled in.
void TExportGisForm::Sestav() {
    const tCursorHandle kurzor = UserInteraction().BeginWaitCursor();
    Programove = true;
    fExport.reset();
    fNastaveni.clear();
    ePrvky->clear();
    eVlastnosti->clear();
    if (fProjekt) fExport = SestavExportGis(*fProjekt, eJtsk->isChecked(), fNastaveni);
    for (const tExportKlic& k : fNastaveni) Uzel(ePrvky, k.fNazev, k.Zapnuto);
    Programove = false;
    // Choosing the first row emits currentItemChanged, and through it NaplnVlastnosti fills the
    // right tree, which was cleared above.
    if (ePrvky->topLevelItemCount() > 0) ePrvky->setCurrentItem(ePrvky->topLevelItem(0));
    aExport->setEnabled(fExport && PoziceZadana);
    UserInteraction().RestoreCursor(kurzor);
}

// Finds the entry by its displayed name and returns the first match, so the names have to differ.
// The pointer leads into fNastaveni and is valid until the next Sestav.
tExportKlic* TExportGisForm::VybranyKlic() {
    const QTreeWidgetItem* u = ePrvky->currentItem();
    if (!u) return nullptr;
    for (tExportKlic& k : fNastaveni)
        if (k.fNazev == u->text(0)) return &k;
    return nullptr;
}

void TExportGisForm::NaplnVlastnosti() {
    // Without the flag the tick handler would rewrite the list being read. With A and B both on,
    // adding A would reduce the list to A, and B would then appear without a tick.
    Programove = true;
    eVlastnosti->clear();
    if (const tExportKlic* k = VybranyKlic())
        for (const QString& v : k->fVlastnostiVsechny) Uzel(eVlastnosti, v, k->fVlastnostiZapnute.contains(v));
    Programove = false;
}

void TExportGisForm::ExportExecute() {
    // The same condition that enables the action, repeated for a call that does not come through
    // it.
    if (!fExport || !PoziceZadana) return;
    const tCursorHandle kurzor = UserInteraction().BeginWaitCursor();
    QString chyba;
    // Index 1 is the second text added to the box in the constructor, the one without diacritics;
    // any other index gives Windows-1250. The order of the texts there must not change on its own.
    const int32_t kodovani = eKodovaniZnakuVDbf->currentIndex() == 1 ? tEsriShp::kodBezDiakritiky : tEsriShp::kodCp1250;
    const bool ok = ZapisExportGis(*fExport, fNastaveni, eSlozka->text(), ePrefixNazvu->text(), kodovani, chyba);
    // Restored before the result is examined, so the warning does not appear under a wait cursor.
    UserInteraction().RestoreCursor(kurzor);
    if (!ok) {
        ShowWarning(chyba);  // the dialog stays open
        return;
    }
    accept();
}

void tDialogyGeodatUi::ExportGis(tProjekt& aProjekt) {
    TExportGisForm f(QApplication::activeWindow());
    f.Nastav(&aProjekt);
    f.exec();
}

namespace {
// Gives nullptr for no window and for a window whose terrain is missing or of another type; both
// callers then return without opening a dialog.
tTeren* TerenOkna(iOknoProjektu* aOkno) { return aOkno ? dynamic_cast<tTeren*>(aOkno->TerenOkna()) : nullptr; }
}  // namespace

void tDialogyGeodatUi::ImportJtsk(tProjekt& aProjekt, iOknoProjektu* aOkno) {
    tTeren* t = TerenOkna(aOkno);
    if (!t) return;
    TImportJtskForm f(QApplication::activeWindow());
    f.Nastav(aOkno, &aProjekt, t);
    // A redraw of all windows follows an accepted import; a cancelled one leaves them as they are.
    if (f.exec() == QDialog::Accepted) aProjekt.PrekresliVsechny();
}

void tDialogyGeodatUi::ExportJtsk(tProjekt& aProjekt, iOknoProjektu* aOkno) {
    tTeren* t = TerenOkna(aOkno);
    if (!t) return;
    TExportJtskForm f(QApplication::activeWindow());
    f.Nastav(aOkno, &aProjekt, t);
    f.exec();
}

bool tDialogyGeodatUi::ImportRuian(tProjekt& aProjekt, iOknoProjektu* aOkno) {
    TImportRuianForm f(QApplication::activeWindow());
    f.Nastav(&aProjekt, aOkno);
    // The caller learns whether the dialog was accepted, which is all that remains, because the
    // form ends with this function.
    return f.exec() == QDialog::Accepted;
}

bool tDialogyGeodatUi::PripojenePodkladyGis(tProjekt& aProjekt, iOknoProjektu* aOkno) {
    TPripojeneGisFrmForm f(QApplication::activeWindow());
    f.Nastav(&aProjekt, aOkno);
    return f.exec() == QDialog::Accepted;
}
