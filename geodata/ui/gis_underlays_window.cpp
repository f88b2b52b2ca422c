/*
 * Shows the project's shapefile underlays in a grid and changes them in place. SeznamPodkladu
 * holds plain pointers to objects that belong to the project, and grid row r stands for entry r,
 * so list and grid have to change together. The commands work on the underlay that Vybrany
 * returns, mark the project and Zmeneno as changed, and call Obnov to redraw the cells and
 * PovolAkce where the selection or the list may differ. Each way of closing passes through done,
 * which writes the project-wide display switch back; Zmeneno decides the result code.
 */
#include "geodata/ui/gis_underlays_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "document/project.h"
#include "core/gps_text.h"
#include "geodata/shapefile_underlay.h"
#include "geodata/ui/shapefile_terrain_import_form.h"
#include "geodata/ui/shapefile_underlay_dialog.h"
#include "platform/user_interaction.h"
#include "platform/sliced_jobs.h"

namespace {
// Creates an action that belongs to w and is also added to it. Without addAction the shortcut
// would not work, since its context is w and its child widgets. An empty key sequence leaves the
// action without a shortcut.
QAction* Akce(QWidget* w, const char* text, const char* hint, const QKeySequence& klavesa = {}) {
    auto* a = new QAction(QString::fromUtf8(text), w);
    a->setToolTip(QString::fromUtf8(hint));
    a->setStatusTip(a->toolTip());
    a->setShortcut(klavesa);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    w->addAction(a);
    return a;
}

// Binds a button to an action: a click triggers the action, and the button follows the action's
// enabled state. Text and tool tip are copied once, so later changes to them do not reach the
// button. The state is taken over at the action's next change, not here.
QPushButton* Tlacitko(QAction* a, QWidget* rodic) {
    auto* b = new QPushButton(a->text(), rodic);
    b->setToolTip(a->toolTip());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    return b;
}
}  // namespace

TPripojeneGisFrmForm::TPripojeneGisFrmForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TPripojeneGisFrmForm"));
    setWindowTitle(QStringLiteral("Připojené podklady z GIS"));
    auto* v = new QVBoxLayout(this);
    ePovolitZobrazeni = new QCheckBox(
        QStringLiteral("Po&volit zobrazení podkladů z GIS v projektu (toto nastavení umožňuje potlačit všechny "
                       "podklady najednou)"),
        this);
    v->addWidget(ePovolitZobrazeni);
    Grid = new QTableWidget(1, 4, this);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Poznámka"), QStringLiteral("Zobraz 2D"),
                                     QStringLiteral("Zobraz 3D"), QStringLiteral("Soubor s podkladem")});
    const int sirky[] = {284, 84, 84, 353};  // the yes/no columns as wide as their headers
    for (int i = 0; i < 4; ++i) Grid->setColumnWidth(i, sirky[i]);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    // The context menu is built from the grid's own actions, which are added further down.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    Grid->setMinimumSize(830, 240);
    v->addWidget(Grid, 1);
    eStavGps = new QLabel(this);
    QFont tucne = eStavGps->font();
    tucne.setBold(true);
    eStavGps->setFont(tucne);
    v->addWidget(eStavGps);

    aPridat = Akce(this, "&Přidat", "Přidat další podklad", Qt::Key_Insert);
    aOdstranit = Akce(this, "O&dstranit", "Odstranit odkaz na podklad", Qt::Key_Delete);
    aNastavit =
        Akce(this, "&Nastavit", "Nastavit parametry (posun, barva...)", QKeySequence(Qt::CTRL | Qt::Key_Return));
    aZobrazit2D =
        Akce(this, "Zo&brazit ve 2D A/N", "Přepnout, zda podklad bude či nebude zobrazován v půdorysu", Qt::Key_Space);
    aZobrazit3D = Akce(this, "Zobrazit ve 3D A/N", "Přepnout, zda podklad bude či nebude zobrazován ve 3D");
    aZobrazitVse2D = Akce(this, "Zobrazit ve 2D vš&echny", "Zobrazit v půdorysu všechny podklady");
    aNezobrazitNic2D = Akce(this, "Nezobrazovat ve 2D n&ic", "Nezobrazovat v půdorysu žádný podklad");
    aZobrazitVse3D = Akce(this, "Zobrazit ve 3D všechny", "Zobrazit ve 3D všechny podklady");
    aNezobrazitNic3D = Akce(this, "Nezobrazovat ve 3D nic", "Nezobrazovat ve 3D žádný podklad");
    aImportTerenu = Akce(this, "Importovat terén...", "Importovat z označeného podkladu terénní modelace");
    aZavrit = Akce(this, "Zavřít", "");
    // Every separator has to be a new action, because a widget holds the same action only once.
    const auto oddelovac = [this] {
        auto* s = new QAction(Grid);
        s->setSeparator(true);
        return s;
    };
    Grid->addActions({aZobrazit2D, aZobrazit3D, oddelovac(), aPridat, aOdstranit, aNastavit, oddelovac(),
                      aZobrazitVse2D, aNezobrazitNic2D, oddelovac(), aZobrazitVse3D, aNezobrazitNic3D});

    auto* tlacitka = new QHBoxLayout;
    for (QAction* a : {aPridat, aOdstranit, aNastavit, aImportTerenu}) tlacitka->addWidget(Tlacitko(a, this));
    tlacitka->addStretch(1);
    tlacitka->addWidget(Tlacitko(aZavrit, this));
    v->addLayout(tlacitka);

    connect(aPridat, &QAction::triggered, this, [this] { aPridatExecute(); });
    connect(aOdstranit, &QAction::triggered, this, [this] { aOdstranitExecute(); });
    connect(aNastavit, &QAction::triggered, this, [this] { aNastavitExecute(); });
    connect(aZobrazit2D, &QAction::triggered, this, [this] { Prepni(false); });
    connect(aZobrazit3D, &QAction::triggered, this, [this] { Prepni(true); });
    connect(aZobrazitVse2D, &QAction::triggered, this, [this] { NastavVse(false, true); });
    connect(aNezobrazitNic2D, &QAction::triggered, this, [this] { NastavVse(false, false); });
    connect(aZobrazitVse3D, &QAction::triggered, this, [this] { NastavVse(true, true); });
    connect(aNezobrazitNic3D, &QAction::triggered, this, [this] { NastavVse(true, false); });
    connect(aImportTerenu, &QAction::triggered, this, [this] { aImportTerenuExecute(); });
    connect(aZavrit, &QAction::triggered, this, [this] { done(Zmeneno ? Accepted : Rejected); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { aNastavitExecute(); });
    // A click in column 1 or 2 toggles the 2D or 3D flag. Prepni works on the current row, which
    // the click has already moved here. The row test leaves out the blank row of an empty list.
    connect(Grid, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (r < int(SeznamPodkladu.size()) && (c == 1 || c == 2)) Prepni(c == 2);
        PovolAkce();
    });
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] { PovolAkce(); });
    // Listens to clicked, not toggled, so the setChecked calls in Nastav and aPridatExecute do not
    // count as a change by the user. The project itself gets the new value in done.
    connect(ePovolitZobrazeni, &QCheckBox::clicked, this, [this] {
        Zmeneno = true;
        Obnov();
    });
    // Once a second the cells are read again from the listed underlays, so changes made to them
    // elsewhere appear. The list itself is not rebuilt by this.
    auto* casovac = new QTimer(this);
    casovac->setInterval(1000);
    connect(casovac, &QTimer::timeout, this, WaitingForSlicedJobs([this] { Obnov(); }));
    casovac->start();
}

// Has to run before the window is used, since the commands reach the project through Pr. The list
// is filled here once; afterwards only adding and removing change it.
void TPripojeneGisFrmForm::Nastav(tProjekt* aPr, iOknoProjektu* aOkno) {
    Pr = aPr;
    Okno = aOkno;
    SeznamPodkladu.clear();
    // The static_cast checks nothing, so the code returned by WhoAmI has to be compared first.
    for (tObjektQv* p : Pr->VsechnyPrvky)
        if (p->WhoAmI(nullptr, nullptr) == kKodVlozenyPodkladShp)
            SeznamPodkladu.push_back(static_cast<tVlozenyPodkladShp*>(p));
    ePovolitZobrazeni->setChecked(Pr->PripojeneGisZobrazit);
    Obnov();
    if (!SeznamPodkladu.empty()) Grid->selectRow(0);
    ObnovGps();
    // Needed for an empty list too: no row is selected then, so no selection signal would disable
    // the commands.
    PovolAkce();
}

tVlozenyPodkladShp* TPripojeneGisFrmForm::Vybrany() const {
    const int r = Grid->currentRow();
    return r >= 0 && r < int(SeznamPodkladu.size()) ? SeznamPodkladu[size_t(r)] : nullptr;
}

// Updates the cells in place instead of rebuilding the table, so the selected row survives the
// refresh every second. Items are created on first use and a text is set only when it differs.
void TPripojeneGisFrmForm::Obnov() {
    // An empty list still gets one row, max(1, 0) = 1. Its p is null below, which leaves all four
    // cells blank.
    const int radku = std::max<int>(1, int(SeznamPodkladu.size()));
    if (Grid->rowCount() != radku) Grid->setRowCount(radku);
    // With the project-wide display switched off, the yes/no columns turn grey but keep the
    // underlays' own values, which come back into effect when it is switched on.
    const QColor sedy = ePovolitZobrazeni->isChecked() ? palette().color(QPalette::Text) : QColor(0xC0, 0xC0, 0xC0);
    const auto bunka = [this](int r, int c, const QString& t, const QColor* barva = nullptr) {
        QTableWidgetItem* i = Grid->item(r, c);
        if (!i) Grid->setItem(r, c, i = new QTableWidgetItem);
        if (i->text() != t) i->setText(t);
        if (barva) i->setForeground(*barva);
        i->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    for (int r = 0; r < radku; ++r) {
        const tVlozenyPodkladShp* p = r < int(SeznamPodkladu.size()) ? SeznamPodkladu[size_t(r)] : nullptr;
        const auto anoNe = [](bool b) { return b ? QStringLiteral("Ano") : QStringLiteral("Ne"); };
        bunka(r, 0, p ? QStringLiteral(" ") + p->PoznamkaKPodkladu : QString());
        bunka(r, 1, p ? QStringLiteral(" ") + anoNe(p->Zobrazit2D) : QString(), &sedy);
        bunka(r, 2, p ? QStringLiteral(" ") + anoNe(p->Zobrazit3D) : QString(), &sedy);
        // The file name goes before the full path, so it can be read in a narrow column: "
        // cesty.shp - D:/data/cesty.shp".
        bunka(
            r, 3,
            p ? QStringLiteral(" ") + QFileInfo(p->Soubor).fileName() + QStringLiteral(" - ") + p->Soubor : QString());
    }
}

void TPripojeneGisFrmForm::ObnovGps() {
    const tVykres& v = Pr->Vykres;
    if (v.JeGpsPoziceZadana()) {
        eStavGps->setText(QStringLiteral("GPS pozice pozemku je zadaná: N %1, E %2")
                              .arg(FormatGpsCoordinate(v.GpsPoziceSirka, 3), FormatGpsCoordinate(v.GpsPoziceDelka, 3)));
        eStavGps->setStyleSheet(QStringLiteral("color: green"));
    } else {
        eStavGps->setText(QStringLiteral("GPS pozice pozemku není zadaná (příkaz Projekt, Nastavení)."));
        eStavGps->setStyleSheet(QStringLiteral("color: red"));
    }
}

// Splits the commands in two groups: some need a selected underlay, the "all" and "none" ones just
// a list that is not empty. Adding and closing are not touched and stay available. The buttons
// follow through the changed signal connected in Tlacitko.
void TPripojeneGisFrmForm::PovolAkce() {
    const bool vybrany = Vybrany() != nullptr, neprazdny = !SeznamPodkladu.empty();
    for (QAction* a : {aOdstranit, aNastavit, aZobrazit2D, aZobrazit3D, aImportTerenu}) a->setEnabled(vybrany);
    for (QAction* a : {aZobrazitVse2D, aNezobrazitNic2D, aZobrazitVse3D, aNezobrazitNic3D}) a->setEnabled(neprazdny);
}

// Adds a new underlay after its settings dialog is accepted. The unique_ptr owns the object until
// the project has taken it, so cancelling or a refusal by PridejPrvek destroys it.
void TPripojeneGisFrmForm::aPridatExecute() {
    auto p = std::make_unique<tVlozenyPodkladShp>(Pr);
    p->Inicializace(Pr);
    {
        // The dialog works on p and ends with this block, before the object is handed over.
        TVlozenyPodkladShpForm d(this);
        d.Nastav1(p.get(), Okno, true);
        if (d.exec() != QDialog::Accepted) return;
    }
    bool ok = false;
    Pr->PridejPrvek(&Pr->VsechnyPrvky, p.get(), true, ok);
    if (!ok) return;
    // Released only after ok is known. Released earlier, a refused object would leak; not released
    // at all, it would be deleted while the project still holds it.
    tVlozenyPodkladShp* novy = p.release();
    Pr->SetZmeneno(true);
    // Turns the project-wide display on so that the new underlay can be seen; done stores this in
    // the project.
    ePovolitZobrazeni->setChecked(true);
    SeznamPodkladu.push_back(novy);
    Zmeneno = true;
    Obnov();
    // Obnov has to create the row first. With four underlays after the addition, row 3 is
    // selected.
    Grid->selectRow(int(SeznamPodkladu.size()) - 1);
    ObnovGps();
    PovolAkce();
}

void TPripojeneGisFrmForm::aOdstranitExecute() {
    tVlozenyPodkladShp* p = Vybrany();
    if (!p) return;
    if (AskYesNoCancel(QStringLiteral("Opravdu chcete odstranit připojený podklad (%1, %2)?")
                           .arg(p->PoznamkaKPodkladu, p->Soubor)) != 1)
        return;
    // The pointer leaves the list before the project removes the object, so that no redraw of the
    // grid reads it afterwards. The question above needs its texts and therefore comes earlier.
    // The search finds p, as Vybrany took it from this list.
    SeznamPodkladu.erase(std::find(SeznamPodkladu.begin(), SeznamPodkladu.end(), p));
    Obnov();
    tPrvky vyber;
    vyber.Add(p, false);
    Pr->ZrusPrvky(Okno, &vyber);
    Zmeneno = true;
    Pr->ObnovStatus();
    PovolAkce();
}

void TPripojeneGisFrmForm::aNastavitExecute() {
    tVlozenyPodkladShp* p = Vybrany();
    if (!p) return;
    TVlozenyPodkladShpForm d(this);
    d.Nastav1(p, Okno, false);
    if (d.exec() == QDialog::Accepted) {
        Zmeneno = true;
        Pr->SetZmeneno(true);
    }
    // Redrawn after a cancelled dialog as well; only the change marks depend on acceptance.
    Obnov();
    ObnovGps();
}

void TPripojeneGisFrmForm::Prepni(bool a3D) {
    tVlozenyPodkladShp* p = Vybrany();
    if (!p) return;
    // A reference to the flag itself, so the next line changes the underlay and not a copy.
    bool& b = a3D ? p->Zobrazit3D : p->Zobrazit2D;
    b = !b;
    Pr->SetZmeneno(true);
    Zmeneno = true;
    Obnov();
}

void TPripojeneGisFrmForm::NastavVse(bool a3D, bool aHodnota) {
    for (tVlozenyPodkladShp* p : SeznamPodkladu) {
        bool& b = a3D ? p->Zobrazit3D : p->Zobrazit2D;
        // Underlays that already have the value are passed over. With two of three already shown,
        // one is changed; with all three shown, the project is not marked as changed.
        if (b == aHodnota) continue;
        b = aHodnota;
        Zmeneno = true;
        Pr->SetZmeneno(true);
    }
    Obnov();
}

void TPripojeneGisFrmForm::aImportTerenuExecute() {
    tVlozenyPodkladShp* p = Vybrany();
    if (!p) return;
    auto* d = new TImportTerenuZShpForm(this);
    // With this attribute the dialog is deleted when exec ends, so d must not be used after that
    // call.
    d->setAttribute(Qt::WA_DeleteOnClose);
    {
        const tWaitCursor kurzor;  // the file may be read for the counts
        d->Nastav(Pr, Okno, p);
    }
    d->exec();
    // The window closes after the terrain import dialog, whichever way that dialog ended.
    done(Zmeneno ? Accepted : Rejected);
}

// The one place where the display switch is written to the project, and only when it differs, so
// that closing without a change does not mark the project. Pr is null when Nastav has not run.
void TPripojeneGisFrmForm::done(int r) {
    if (Pr && Pr->PripojeneGisZobrazit != ePovolitZobrazeni->isChecked()) {
        Pr->PripojeneGisZobrazit = ePovolitZobrazeni->isChecked();
        Pr->SetZmeneno(true);
    }
    QDialog::done(r);
}
