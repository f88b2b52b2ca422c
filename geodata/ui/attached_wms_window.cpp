/*
 * Shows a project's WMS underlays in a three-column table and lets the user add, remove,
 * configure, reorder and switch them. Nastav binds the dialog to a project and has to run before
 * the commands are used. The commands change the project's own list at once, so closing cannot
 * undo them; only the checkbox that enables underlays as a whole is written back later, in done.
 * Commands find their underlay through the current table row and then call Obnov, which rebuilds
 * the table and updates the enabled actions. Zmeneno collects whether something changed and
 * decides the dialog result when it is closed by its button or Escape.
 */
#include "geodata/ui/attached_wms_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/project.h"
#include "document/project_command_services.h"
#include "core/gps_text.h"
#include "geodata/ui/attached_wms_dialog.h"
#include "geodata/ui/wms_pictures.h"
#include "geodata/wms_capabilities.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "platform/sliced_jobs.h"

namespace {

// Creates an action owned by o. An empty napoveda falls back to the text as the tooltip, an empty
// klavesa leaves the action without a shortcut, and a negative obr leaves it without an icon.
QAction* Akce(QObject* o, const QString& text, const QString& napoveda, const QKeySequence& klavesa = {}, int obr = -1) {
    auto* a = new QAction(text, o);
    a->setToolTip(napoveda.isEmpty() ? text : napoveda);
    if (!klavesa.isEmpty()) a->setShortcut(klavesa);
    // With this context a shortcut works while the focus is in a widget the action was added to,
    // or in one of its children.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (obr >= 0) a->setIcon(ObrazekWms(obr));
    return a;
}

}  // namespace

// Builds the widgets and connections without a project; PrWms is filled in later by Nastav, so
// what can run before that, such as the timer, has to cope with a null list.
TPripojeneWmsFrmForm::TPripojeneWmsFrmForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Webová mapová služba (WMS)"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    aPridat = Akce(this, QStringLiteral("&Přidat"), QStringLiteral("Přidat další mapu"), Qt::Key_Insert);
    aOdstranit = Akce(this, QStringLiteral("O&dstranit"), QStringLiteral("Odstranit odkaz na mapu z projektu"), Qt::Key_Delete);
    aNastavit = Akce(this, QStringLiteral("&Nastavit"), QStringLiteral("Nastavit parametry (rozlišení, zdrojový soubor...)"),
                     QKeySequence(Qt::CTRL | Qt::Key_Return));
    aZobrazit2D = Akce(this, QStringLiteral("Zo&brazit ve 2D A/N"),
                       QStringLiteral("Přepnout, zda podklad bude či nebude zobrazován v půdorysu"), Qt::Key_Space);
    aNezobrazitNic2D = Akce(this, QStringLiteral("Nezobrazovat ve 2D n&ic"), QStringLiteral("Nezobrazovat ve 2D žádný podklad"), {}, 108);
    aZobrazitVse2D = Akce(this, QStringLiteral("Zobrazit ve 2D vš&echny"), QStringLiteral("Zobrazit ve 2D všechny podklady"), {}, 107);
    aChybaVKomunikaciNastavit = Akce(this, QStringLiteral("Přerušit komunikaci se serverem"),
                                     QStringLiteral("Přerušit komunikaci se serverem - zobrazí se jen ty části mapy, které "
                                                    "již byly dříve načteny, žádné nové se nestahují"),
                                     {}, 103);
    aChybaVKomunikaciVymazat = Akce(this, QStringLiteral("Povolit komunikaci se serverem"),
                                    QStringLiteral("Povolit komunikaci se serverem - potřebné nové části mapy se stahují "
                                                   "ze serveru"),
                                    {}, 104);
    aPosunNahoru = Akce(this, QStringLiteral("Posunout výš"), QStringLiteral("Posunout výš"), {}, 99);
    aPosunDolu = Akce(this, QStringLiteral("Posunout níž"), QStringLiteral("Posunout níž"), {}, 100);
    aZavrit = Akce(this, QStringLiteral("&Zavřít"), QString());
    // These are the four actions with a shortcut. Adding them to the dialog itself makes the keys
    // work while the focus is in the grid, not just on a tool button.
    addActions({aPridat, aOdstranit, aNastavit, aZobrazit2D});

    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("&Seznam připojených podkladů (podklady umístěné v seznamu níže se v půdorysu "
                                       "zobrazují vespod):"));
    l->addWidget(Label1);
    Grid = new QTableWidget(1, 3, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Label1->setBuddy(Grid);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Název mapového serveru"), QStringLiteral("Zobraz 2D"),
                                     QStringLiteral("Adresa serveru")});
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setColumnWidth(0, 284);
    Grid->setColumnWidth(1, 84);
    Grid->setColumnWidth(2, 353);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setIconSize(QSize(16, 16));
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(Grid, 1);
    eStavGps = new QLabel;
    eStavGps->setObjectName(QStringLiteral("eStavGps"));
    l->addWidget(eStavGps);
    ePovolitZobrazeni = new QCheckBox(QStringLiteral(
        "Po&volit zobrazení mapových podkladů v projektu (toto nastavení umožňuje potlačit všechny podklady najednou)"));
    l->addWidget(ePovolitZobrazeni);
    auto* tl = new QHBoxLayout;
    auto tlacitko = [this, tl](QAction* a, bool jenObrazek = false) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(jenObrazek ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        tl->addWidget(b);
    };
    tlacitko(aPridat);
    tlacitko(aOdstranit);
    tlacitko(aNastavit);
    tlacitko(aChybaVKomunikaciVymazat, true);
    tlacitko(aChybaVKomunikaciNastavit, true);
    tlacitko(aZobrazit2D);
    tlacitko(aZobrazitVse2D);
    tlacitko(aNezobrazitNic2D);
    tlacitko(aPosunNahoru, true);
    tlacitko(aPosunDolu, true);
    tl->addStretch(1);
    tlacitko(aZavrit);
    l->addLayout(tl);

    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(aZobrazit2D);
        m.addSeparator();
        m.addActions({aPridat, aOdstranit, aNastavit});
        m.addSeparator();
        m.addActions({aZobrazitVse2D, aNezobrazitNic2D});
        m.addSeparator();
        m.addActions({aPosunNahoru, aPosunDolu});
        m.addSeparator();
        m.addActions({aChybaVKomunikaciVymazat, aChybaVKomunikaciNastavit});
        m.exec(Grid->viewport()->mapToGlobal(p));
    });
    connect(aPridat, &QAction::triggered, this, [this] { Pridej(); });
    connect(aNastavit, &QAction::triggered, this, [this] { NastavPodklad(); });
    connect(aOdstranit, &QAction::triggered, this, [this] { Odstran(); });
    connect(aZobrazit2D, &QAction::triggered, this, [this] { PrepniZobrazeni(); });
    connect(aZobrazitVse2D, &QAction::triggered, this, [this] { ZobrazVse(true); });
    connect(aNezobrazitNic2D, &QAction::triggered, this, [this] { ZobrazVse(false); });
    connect(aPosunNahoru, &QAction::triggered, this, [this] { Posun(-1); });
    connect(aPosunDolu, &QAction::triggered, this, [this] { Posun(1); });
    connect(aChybaVKomunikaciNastavit, &QAction::triggered, this, [this] { NastavChybu(true); });
    connect(aChybaVKomunikaciVymazat, &QAction::triggered, this, [this] { NastavChybu(false); });
    connect(aZavrit, &QAction::triggered, this, [this] { done(Zmeneno ? QDialog::Accepted : QDialog::Rejected); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { NastavPodklad(); });
    // Clicking the second column switches the 2D display. PrepniZobrazeni works on the current row
    // rather than on r, relying on the click having made r current. The PodkladRadku test leaves
    // out the blank row shown for an empty list.
    connect(Grid, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c == 1 && PodkladRadku(r) && (QApplication::mouseButtons() & Qt::RightButton) == 0) PrepniZobrazeni();
        AktualizujAkce();
    });
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] { AktualizujAkce(); });
    // The clicked signal comes from the user's action but not from setChecked, so loading the
    // state in Nastav does not mark the project as changed. Obnov is needed because the checkbox
    // decides the text colour of the 2D column.
    connect(ePovolitZobrazeni, &QCheckBox::clicked, this, [this] {
        Zmeneno = true;
        Obnov();
    });
    // Repeats Obnov every second so that the icons follow state changes made outside the dialog's
    // commands. The timer starts before Nastav has supplied a list, which is why Obnov tests
    // PrWms.
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, WaitingForSlicedJobs([this] { Obnov(); }));
    Timer1->start(1000);
    // Pridej and NastavPodklad open the settings through this callable alone; false means the user
    // cancelled and the caller must change nothing.
    OtevriDialog = [this](tWmsPodklad& p) {
        ToPripojeneWmsForm d(this);
        d.Nastav(&p);
        return d.exec() == QDialog::Accepted;
    };
    resize(760, 420);
}

// Maps a table row to its underlay in reverse order, so the top row is the last item of the list.
// With three underlays, row 0 gives index 2 and row 2 gives index 0. Null is returned for no
// selection (-1), for a row past the end and for the blank row of an empty list; callers use that
// as their validity test.
tWmsPodklad* TPripojeneWmsFrmForm::PodkladRadku(int r) const {
    if (!PrWms || r < 0 || r >= PrWms->Count()) return nullptr;
    return PrWms->GetItem(PrWms->Count() - 1 - r);
}

int TPripojeneWmsFrmForm::Vybrany() const { return Grid->currentRow(); }

// Stores pointers into aPr, so the project must outlive the dialog's use of it, including the
// timer's refreshes. The GPS line is filled in just here and is not touched by Obnov.
void TPripojeneWmsFrmForm::Nastav(tProjekt* aPr, iOknoProjektu* aOkno) {
    pr = aPr;
    PrWms = &aPr->PripojeneWms;
    ok = aOkno;
    ePovolitZobrazeni->setChecked(PrWms->ZobrazitPodklady);
    const tVykres& v = aPr->Vykres;
    if (v.JeGpsPoziceZadana()) {
        eStavGps->setText(QStringLiteral("GPS pozice pozemku je zadaná: N %1, E %2")
                              .arg(FormatGpsCoordinate(v.GpsPoziceSirka, 3), FormatGpsCoordinate(v.GpsPoziceDelka, 3)));
        eStavGps->setStyleSheet(QStringLiteral("color: #008000"));
    } else {
        eStavGps->setText(QStringLiteral("GPS pozice pozemku není zadaná (příkaz Projekt, Nastavení), WMS podklady se "
                                         "nemohou zobrazovat."));
        eStavGps->setStyleSheet(QStringLiteral("color: red"));
    }
    Obnov();
    if (PrWms->Count() > 0) Grid->selectRow(0);
}

// Rebuilds the cells from the list while keeping the current row number. The number is kept, not
// the underlay, so commands that move or add an underlay select its new row afterwards.
void TPripojeneWmsFrmForm::Obnov() {
    if (!PrWms) return;
    const int vybrany = Vybrany();
    // Keeps the grid from emitting itemSelectionChanged during the rebuild; AktualizujAkce is
    // therefore called explicitly at the end.
    const QSignalBlocker b(Grid);
    // An empty list still gets one row, which is filled with blank cells because PodkladRadku
    // returns null for it.
    Grid->setRowCount(std::max(PrWms->Count(), 1));
    for (int r = 0; r < Grid->rowCount(); ++r) {
        tWmsPodklad* p = PodkladRadku(r);
        auto* c0 = new QTableWidgetItem(p ? p->Nazev : QString());
        // An uninitialised underlay has no icon. For an initialised one, not being ready takes
        // precedence over stopped communication.
        if (p && p->Inicializovan) c0->setIcon(QIcon(ObrazekWms(!p->Pripraven ? 46 : p->ChybaVKomunikaci ? 103 : 93)));
        auto* c1 = new QTableWidgetItem(p ? (p->Zobrazovat2D ? QStringLiteral("Ano") : QStringLiteral("Ne")) : QString());
        if (p) {
            c1->setIcon(QIcon(ObrazekWms(p->Zobrazovat2D ? 107 : 108)));
            // The colour follows the checkbox and not PrWms->ZobrazitPodklady, because that value
            // is not updated until done.
            if (!ePovolitZobrazeni->isChecked()) c1->setForeground(QColor(0xC0, 0xC0, 0xC0));
        }
        auto* c2 = new QTableWidgetItem(p ? p->Server() : QString());
        // setItem takes ownership of the new cell and deletes the one it replaces, so the repeated
        // refresh does not pile up items.
        Grid->setItem(r, 0, c0);
        Grid->setItem(r, 1, c1);
        Grid->setItem(r, 2, c2);
    }
    // After the last row was deleted the old number is out of range and is not restored. A current
    // column of -1 is replaced by 0, since a cell needs a valid column.
    if (vybrany >= 0 && vybrany < Grid->rowCount()) Grid->setCurrentCell(vybrany, Grid->currentColumn() < 0 ? 0 : Grid->currentColumn());
    AktualizujAkce();
}

// Enables the actions that suit the current row. With a single underlay both moves are disabled,
// as row 0 is also row Count() - 1. Of the two communication actions at most one is enabled,
// depending on ChybaVKomunikaci.
void TPripojeneWmsFrmForm::AktualizujAkce() {
    if (!PrWms) return;
    const int r = Vybrany();
    tWmsPodklad* p = PodkladRadku(r);
    aOdstranit->setEnabled(p);
    aNastavit->setEnabled(p);
    aZobrazit2D->setEnabled(p);
    const bool neprazdny = PrWms->Count() > 0;
    aZobrazitVse2D->setEnabled(neprazdny);
    aNezobrazitNic2D->setEnabled(neprazdny);
    ePovolitZobrazeni->setEnabled(neprazdny);
    aPosunNahoru->setEnabled(p && r > 0);
    aPosunDolu->setEnabled(p && r < PrWms->Count() - 1);
    aChybaVKomunikaciNastavit->setEnabled(p && !p->ChybaVKomunikaci);
    aChybaVKomunikaciVymazat->setEnabled(p && p->ChybaVKomunikaci);
}

// The new underlay belongs to p until Add takes it, so cancelling the settings dialog discards it
// without touching the project.
void TPripojeneWmsFrmForm::Pridej() {
    auto p = std::make_unique<tWmsPodklad>();
    if (!OtevriDialog(*p)) return;
    // Adding an underlay also turns the display of underlays on; done later stores this in the
    // project.
    ePovolitZobrazeni->setChecked(true);
    try {
        const tWaitCursor kurzor;
        // A failure here is reported but does not stop the adding. The wait cursor object is
        // destroyed before the handler runs, so it no longer exists when the warning is shown.
        p->Inicializuj();
    } catch (const tQuvError& e) {
        ShowWarning(e.Message());
    }
    PrWms->Add(std::move(p));
    Zmeneno = true;
    Obnov();
    // The top row corresponds to the end of the list, where the added underlay is expected.
    Grid->selectRow(0);
    AktualizujAkce();
}

void TPripojeneWmsFrmForm::NastavPodklad() {
    tWmsPodklad* p = PodkladRadku(Vybrany());
    if (!p || !OtevriDialog(*p)) return;
    Zmeneno = true;
    Obnov();
}

void TPripojeneWmsFrmForm::Odstran() {
    const int r = Vybrany();
    tWmsPodklad* p = PodkladRadku(r);
    if (!p) return;
    if (AskYesNoCancel(QStringLiteral("Opravdu chcete odstranit připojený podklad (%1, %2)?").arg(p->Nazev, p->Server())) != 1)
        return;
    // The row is converted to a list index the same way as in PodkladRadku. The underlay p points
    // to must not be used after this.
    PrWms->Delete(PrWms->Count() - 1 - r);
    Zmeneno = true;
    Obnov();
    OknoPrikazu().ObnovStatus(pr);
}

void TPripojeneWmsFrmForm::PrepniZobrazeni() {
    tWmsPodklad* p = PodkladRadku(Vybrany());
    if (!p) return;
    p->Zobrazovat2D = !p->Zobrazovat2D;
    Zmeneno = true;
    Obnov();
}

// Sets the 2D display of all underlays, writing just those that differ, so Zmeneno stays as it was
// when there is nothing to switch.
void TPripojeneWmsFrmForm::ZobrazVse(bool aAno) {
    for (int i = 0; i < PrWms->Count(); ++i)
        if (PrWms->GetItem(i)->Zobrazovat2D != aAno) {
            PrWms->GetItem(i)->Zobrazovat2D = aAno;
            Zmeneno = true;
        }
    Obnov();
}

// Moves the current underlay by one row, -1 up and 1 down. Testing the target row through
// PodkladRadku also rejects moves beyond either end.
void TPripojeneWmsFrmForm::Posun(int aSmer) {
    const int r = Vybrany();
    if (!PodkladRadku(r) || !PodkladRadku(r + aSmer)) return;
    // the row above shows the next underlay of the list
    const int i = PrWms->Count() - 1 - r;
    // Rows run against the list, hence the minus. With three underlays, moving row 2 up gives i =
    // 0 and swaps items 0 and 1; the underlay is then in row 1, which is selected below.
    PrWms->Prohod(i, i - aSmer);
    Zmeneno = true;
    Obnov();
    Grid->selectRow(r + aSmer);
    AktualizujAkce();
}

// Stops or allows communication for the current underlay. Zmeneno is not set, so this switch alone
// does not make the dialog return Accepted.
void TPripojeneWmsFrmForm::NastavChybu(bool aChyba) {
    tWmsPodklad* p = PodkladRadku(Vybrany());
    if (!p) return;
    p->ChybaVKomunikaci = aChyba;
    // allowing it again also lets a server that could not be reached be asked at once
    if (!aChyba && p->Inicializovan && !p->Pripraven && p->NeuspesneSpojeni) p->Reset();
    Obnov();
}

// QDialog would answer Escape with reject; handling it here returns Accepted when something was
// changed, the same as the close button.
void TPripojeneWmsFrmForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        done(Zmeneno ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Stores the checkbox whatever the result code is, because the other edits are already in the
// project. An empty list stores false even if the box is checked. The GPS warning appears only
// when display is enabled, and it does not prevent closing.
void TPripojeneWmsFrmForm::done(int r) {
    if (PrWms) {
        PrWms->ZobrazitPodklady = ePovolitZobrazeni->isChecked() && PrWms->Count() > 0;
        if (PrWms->ZobrazitPodklady && !pr->Vykres.JeGpsPoziceZadana())
            ShowWarning(QStringLiteral("WMS podklady se nebudou zobrazovat, dokud nezadáte GPS pozici pozemku příkazem "
                                       "Projekt, Nastavení."));
    }
    QDialog::done(r);
}
