/*
 * Shows the attached DXF drawings of a project as a grid and edits the project's own list in
 * place, so a change counts at once and closing the dialog has nothing to apply or take back.
 * Nastav has to run first, because it supplies the project and the list that the commands work on.
 * A command that changes drawings writes to the list, sets Zmeneno and calls Obnov, which rebuilds
 * the rows from the list and ends by enabling the actions in AktualizujAkce. The row number is the
 * index in the list, and PodkladRadku is the one place that turns it into a drawing. New drawings,
 * whether from the settings dialog or the clipboard, are built outside the list and join it
 * through PridejNaKonec.
 */
#include "geodata/ui/attached_dxf_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/clipboard_streams.h"
#include "core/number_format.h"
#include "core/stream.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "dxf/dxf_document.h"
#include "geodata/ui/attached_dxf_dialog.h"
#include "geodata/ui/dxf_terrain_import_form.h"
#include "geodata/ui/wms_pictures.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// Created on the first call and then shared, so copying, pasting and the enabling of the paste
// action ask the clipboard for the same format.
const tClipboardFormat& FormatPodkladu() {
    static const tClipboardFormat f = ClipboardFormat(QString::fromUtf8(kFormatSchrankyPodkladDxf));
    return f;
}

/// The record this program put on the clipboard last: a paste of the same
/// bytes attaches a file the user attached here before.
QByteArray& NaseKopie() {
    // Shared by all instances of the dialog and empty when the program starts. A record copied in
    // an earlier run or by another running program therefore differs from it, and Vloz asks before
    // attaching it.
    static QByteArray b;
    return b;
}

// An empty hint falls back to the action's text as the tooltip. The shortcut context limits the
// keys to the widget the action is added to and its children, so Insert or Space does nothing
// while another window has the focus.
QAction* Akce(QObject* o, const QString& text, const QString& napoveda, const QKeySequence& klavesa = {}) {
    auto* a = new QAction(text, o);
    a->setToolTip(napoveda.isEmpty() ? text : napoveda);
    if (!klavesa.isEmpty()) a->setShortcut(klavesa);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return a;
}

}  // namespace

TPripojeneDxfFrmForm::TPripojeneDxfFrmForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TPripojeneDxfFrmForm"));
    setWindowTitle(QStringLiteral("Připojené podklady ve formátu .DXF"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    aPridat = Akce(this, QStringLiteral("&Přidat"), QStringLiteral("Přidat další podklad"), Qt::Key_Insert);
    aNastavit = Akce(this, QStringLiteral("&Nastavit"), QStringLiteral("Nastavit parametry (jednotky, otočení, posun...)"),
                     QKeySequence(Qt::CTRL | Qt::Key_Return));
    aOdstranit = Akce(this, QStringLiteral("O&dstranit"), QStringLiteral("Odstranit odkaz na podklad z projektu"),
                      Qt::Key_Delete);
    aZobrazit2D = Akce(this, QStringLiteral("Zo&brazit ve 2D A/N"),
                       QStringLiteral("Přepnout, zda podklad bude či nebude zobrazován v půdorysu"), Qt::Key_Space);
    aZobrazit3D = Akce(this, QStringLiteral("Zo&brazit ve 3D A/N"),
                       QStringLiteral("Přepnout, zda podklad bude či nebude zobrazován ve 3D"),
                       QKeySequence(Qt::CTRL | Qt::Key_Space));
    aZobrazitVse2D = Akce(this, QStringLiteral("Zobrazit ve 2D vš&echny"), QStringLiteral("Zobrazit ve 2D všechny podklady"));
    aNezobrazitNic2D = Akce(this, QStringLiteral("Nezobrazovat ve 2D n&ic"), QStringLiteral("Nezobrazovat ve 2D žádný podklad"));
    aZobrazitVse3D = Akce(this, QStringLiteral("Zobrazit ve 3D vš&echny"), QStringLiteral("Zobrazit ve 3D všechny podklady"));
    aNezobrazitNic3D = Akce(this, QStringLiteral("Nezobrazovat ve 3D n&ic"), QStringLiteral("Nezobrazovat ve 3D žádný podklad"));
    aKopirovat = Akce(this, QStringLiteral("Kopírovat"), QStringLiteral("Kopírovat odkaz na připojený DXF soubor do schránky"),
                      QKeySequence(Qt::CTRL | Qt::Key_C));
    aVlozit = Akce(this, QStringLiteral("Vložit"), QStringLiteral("Vložit odkaz na připojený DXF soubor ze schránky"),
                   QKeySequence(Qt::CTRL | Qt::Key_V));
    aImportTerenu = Akce(this, QStringLiteral("Importovat terén..."),
                         QStringLiteral("Importovat z označeného podkladu terénní modelace"));
    aZavrit = Akce(this, QStringLiteral("&Zavřít"), QString());
    aZobrazitVse2D->setIcon(ObrazekWms(107));
    aNezobrazitNic2D->setIcon(ObrazekWms(108));
    aZobrazitVse3D->setIcon(ObrazekWms(107));
    aNezobrazitNic3D->setIcon(ObrazekWms(108));
    // The shortcuts work only because the actions are added to the dialog itself; being on a
    // button or in the popup menu would not cover the whole dialog. The actions left out have no
    // shortcut.
    addActions({aPridat, aNastavit, aOdstranit, aZobrazit2D, aZobrazit3D, aKopirovat, aVlozit});

    auto* l = new QVBoxLayout(this);
    Grid = new QTableWidget(1, 4, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Popis (komentář a zdrojový soubor)"), QStringLiteral("Zobraz 2D"),
                                     QStringLiteral("Zobraz 3D"), QStringLiteral("Dělitel")});
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int sirky[] = {533, 84, 84, 80};
    for (int i = 0; i < 4; ++i) Grid->setColumnWidth(i, sirky[i]);
    Grid->setIconSize(QSize(16, 16));
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(Grid, 1);
    ePovolitZobrazeni = new QCheckBox(QStringLiteral(
        "Po&volit zobrazení DXF podkladů v projektu (toto nastavení umožňuje potlačit všechny podklady najednou)"));
    l->addWidget(ePovolitZobrazeni);
    auto* tl = new QHBoxLayout;
    for (QAction* a : {aPridat, aNastavit, aOdstranit, aZobrazit2D, aZobrazit3D, aImportTerenu}) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tl->addWidget(b);
    }
    tl->addStretch(1);
    auto* zavrit = new QToolButton(this);
    zavrit->setDefaultAction(aZavrit);
    tl->addWidget(zavrit);
    l->addLayout(tl);

    // The menu is built for each request from the same actions as the buttons, so its items follow
    // the state set by AktualizujAkce. The position arrives in viewport coordinates, hence the
    // mapping through the viewport and not through the grid.
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addActions({aPridat, aNastavit, aOdstranit});
        m.addSeparator();
        m.addActions({aZobrazit2D, aZobrazit3D, aZobrazitVse2D, aNezobrazitNic2D, aZobrazitVse3D, aNezobrazitNic3D});
        m.addSeparator();
        m.addActions({aKopirovat, aVlozit});
        m.addSeparator();
        m.addAction(aImportTerenu);
        m.exec(Grid->viewport()->mapToGlobal(p));
    });
    connect(aPridat, &QAction::triggered, this, [this] { Pridej(); });
    connect(aNastavit, &QAction::triggered, this, [this] { NastavPodklad(); });
    connect(aOdstranit, &QAction::triggered, this, [this] { Odstran(); });
    connect(aZobrazit2D, &QAction::triggered, this, [this] { Prepni(Vybrany(), false); });
    connect(aZobrazit3D, &QAction::triggered, this, [this] { Prepni(Vybrany(), true); });
    connect(aZobrazitVse2D, &QAction::triggered, this, [this] { ZobrazVse(false, true); });
    connect(aNezobrazitNic2D, &QAction::triggered, this, [this] { ZobrazVse(false, false); });
    connect(aZobrazitVse3D, &QAction::triggered, this, [this] { ZobrazVse(true, true); });
    connect(aNezobrazitNic3D, &QAction::triggered, this, [this] { ZobrazVse(true, false); });
    connect(aKopirovat, &QAction::triggered, this, [this] { Kopiruj(); });
    connect(aVlozit, &QAction::triggered, this, [this] { Vloz(); });
    connect(aImportTerenu, &QAction::triggered, this, [this] { ImportujTeren(); });
    connect(aZavrit, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { NastavPodklad(); });
    // A click in column 1 flips the 2D flag of that row and one in column 2 the 3D flag; for
    // example a click at row 0, column 2 calls Prepni(0, true). The clicked row is passed on, not
    // the current one. Nothing is flipped while the right button is down, so opening the menu
    // changes no flag.
    connect(Grid, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if ((c == 1 || c == 2) && (QApplication::mouseButtons() & Qt::RightButton) == 0) Prepni(r, c == 2);
        AktualizujAkce();
    });
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] { AktualizujAkce(); });
    // The signal clicked comes only from the user, not from setChecked, so filling the box in
    // Nastav does not set Zmeneno.
    connect(ePovolitZobrazeni, &QCheckBox::clicked, this, [this](bool b) {
        if (!PrDxf) return;
        PrDxf->PovolitZobrazeni = b;
        Zmeneno = true;
    });
    // The listener keeps the paste action in step with the clipboard while the dialog is open. It
    // captures this, so the destructor has to remove it by the stored handle; otherwise a later
    // clipboard change would call into a destroyed dialog.
    fPosluchacSchranky = Clipboard().AddChangeListener([this] { AktualizujAkce(); });
    // Pridej and NastavPodklad both open the settings through this function and take true as
    // accepted. The project is read at the time of the call, so it may be assigned here, before
    // Nastav has set it.
    OtevriDialog = [this](tDxf& d, bool aNovy) {
        const tWaitCursor kurzor;
        ToPripojeneDXFForm f(this);
        f.Nastav2(&d, aNovy, pr);
        return f.exec() == QDialog::Accepted;
    };
    resize(900, 380);
}

TPripojeneDxfFrmForm::~TPripojeneDxfFrmForm() { Clipboard().RemoveChangeListener(fPosluchacSchranky); }

// Returns null for no list, for row -1 when nothing is selected, and for the blank row of an empty
// list, where 0 >= Count(). Callers use the null to mean that there is nothing to act on. The list
// keeps ownership of the drawing.
tDxf* TPripojeneDxfFrmForm::PodkladRadku(int r) const {
    if (!PrDxf || r < 0 || r >= PrDxf->Count()) return nullptr;
    return dynamic_cast<tDxf*>(PrDxf->GetItem(r));
}

int TPripojeneDxfFrmForm::Vybrany() const { return Grid->currentRow(); }

// Keeps a pointer to a list that is part of the project, so the project must outlive the use of
// the dialog. The rows have to be filled by Obnov before the first one can be selected; with no
// drawings the blank row stays unselected.
void TPripojeneDxfFrmForm::Nastav(tProjekt* aPr, iOknoProjektu* aOkno) {
    pr = aPr;
    PrDxf = &aPr->PripojeneDXF;
    Okno = aOkno;
    ePovolitZobrazeni->setChecked(PrDxf->PovolitZobrazeni);
    Obnov();
    if (PrDxf->Count() > 0) Grid->selectRow(0);
}

void TPripojeneDxfFrmForm::Obnov() {
    if (!PrDxf) return;
    // The current row is read before the rows are replaced, since it is restored by index at the
    // end. Blocking the grid's signals keeps the selection handler from running on a half-filled
    // grid, which is why AktualizujAkce is called explicitly afterwards.
    const int vybrany = Vybrany();
    const QSignalBlocker b(Grid);
    // An empty list still gets one row, filled with blank items below; three drawings give three
    // rows.
    Grid->setRowCount(std::max(PrDxf->Count(), 1));
    auto anoNe = [](bool v) {
        auto* c = new QTableWidgetItem(QIcon(ObrazekWms(v ? 107 : 108)), v ? QStringLiteral("Ano") : QStringLiteral("Ne"));
        return c;
    };
    for (int r = 0; r < Grid->rowCount(); ++r) {
        tDxf* d = PodkladRadku(r);
        if (!d) {
            for (int c = 0; c < 4; ++c) Grid->setItem(r, c, new QTableWidgetItem);
            continue;
        }
        // Both values are put in by one call, so a "%2" typed in the comment stays as it is. Only
        // the shown path is in lower case; the stored one is unchanged.
        Grid->setItem(r, 0, new QTableWidgetItem(QStringLiteral("%1 (%2)").arg(d->pFile.Komentar, d->pFile.Soubor.toLower())));
        Grid->setItem(r, 1, anoNe(d->pZobrazeni.Zobrazovat2D));
        Grid->setItem(r, 2, anoNe(d->pZobrazeni.Zobrazovat3D));
        auto* c3 = new QTableWidgetItem(FormatFloatValue(QStringLiteral("%.3n"), d->pZobrazeni.Delitel, UserNumberFormat()));
        c3->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(r, 3, c3);
    }
    // After a removal the same index now shows the next drawing: with rows 0 to 2, removing row 1
    // leaves the former row 2 selected. Removing row 2 leaves an index past the end, which is not
    // restored. The column may be -1 when there is no current cell, so it is raised to 0.
    if (vybrany >= 0 && vybrany < Grid->rowCount()) Grid->setCurrentCell(vybrany, std::max(Grid->currentColumn(), 0));
    AktualizujAkce();
}

// Three conditions decide: actions on one drawing need a row with a drawing, those on the whole
// list and the terrain import need a list that is not empty, and pasting depends on the clipboard
// alone. Copying is not switched here; Kopiruj returns by itself when no drawing is selected.
void TPripojeneDxfFrmForm::AktualizujAkce() {
    if (!PrDxf) return;
    const bool vybrany = PodkladRadku(Vybrany()) != nullptr;
    for (QAction* a : {aNastavit, aOdstranit, aZobrazit2D, aZobrazit3D}) a->setEnabled(vybrany);
    const bool neprazdny = PrDxf->Count() > 0;
    for (QAction* a : {aZobrazitVse2D, aNezobrazitNic2D, aZobrazitVse3D, aNezobrazitNic3D, aImportTerenu})
        a->setEnabled(neprazdny);
    aVlozit->setEnabled(Clipboard().Holds(FormatPodkladu()));
}

// Takes over the drawing. Obnov must come before the selection, because the new row does not exist
// until then: added to two drawings, it gets index 2, which is Count() - 1.
void TPripojeneDxfFrmForm::PridejNaKonec(std::unique_ptr<tDxf> aDxf) {
    PrDxf->Add(std::move(aDxf));
    Zmeneno = true;
    Obnov();
    Grid->selectRow(PrDxf->Count() - 1);
    AktualizujAkce();
}

void TPripojeneDxfFrmForm::Pridej() {
    // The drawing belongs to this method until the dialog is accepted. On Cancel or an exception
    // it is freed here, and the project and Zmeneno stay as they were.
    auto d = std::make_unique<tDxf>();
    bool ok = false;
    try {
        ok = OtevriDialog(*d, true);
    } catch (const std::exception& e) {
        ShowError(ExceptionMessage(e));
        return;
    }
    if (ok) PridejNaKonec(std::move(d));
}

void TPripojeneDxfFrmForm::NastavPodklad() {
    tDxf* d = PodkladRadku(Vybrany());
    // The dialog works on the drawing that is already in the list, so an accepted change needs no
    // adding, just the mark and a refresh of the row.
    if (!d || !OtevriDialog(*d, false)) return;
    Zmeneno = true;
    Obnov();
}

void TPripojeneDxfFrmForm::Odstran() {
    tDxf* d = PodkladRadku(Vybrany());
    if (!d) return;
    // Only the answer 1 goes on; both No and Cancel keep the drawing.
    if (AskYesNoCancel(QStringLiteral("Opravdu chcete odstranit připojený podklad (%1, %2)?")
                           .arg(d->pFile.Komentar, d->pFile.Soubor)) != 1)
        return;
    // Extract takes the drawing out of the list but keeps it alive, so the grid is rebuilt from
    // the shortened list before the drawing is destroyed. The status of the project is refreshed
    // last, when the drawing is gone.
    std::unique_ptr<tDxfZaznam> pryc = PrDxf->Extract(d);
    Obnov();
    pryc.reset();
    Zmeneno = true;
    OknoPrikazu().ObnovStatus(pr);
}

void TPripojeneDxfFrmForm::Prepni(int aRadek, bool a3D) {
    tDxf* d = PodkladRadku(aRadek);
    if (!d) return;
    bool& b = a3D ? d->pZobrazeni.Zobrazovat3D : d->pZobrazeni.Zobrazovat2D;
    b = !b;
    Zmeneno = true;
    Obnov();
}

void TPripojeneDxfFrmForm::ZobrazVse(bool a3D, bool aAno) {
    for (int i = 0; i < PrDxf->Count(); ++i) {
        bool& b = a3D ? PrDxf->GetItem(i)->pZobrazeni.Zobrazovat3D : PrDxf->GetItem(i)->pZobrazeni.Zobrazovat2D;
        // Drawings that already have the wanted value are skipped, so Zmeneno is set only by a
        // real change. With three drawings of which two are shown, showing all flips one;
        // repeating it flips none.
        if (b == aAno) continue;
        b = aAno;
        Zmeneno = true;
    }
    Obnov();
}

void TPripojeneDxfFrmForm::Kopiruj() {
    tDxf* d = PodkladRadku(Vybrany());
    if (!d) return;
    tMemoryStream s;
    d->Put(s);
    // The exact bytes are remembered as well as copied, since Vloz recognises the program's own
    // record by comparing them.
    NaseKopie() = s.Data();
    CopyStreamToClipboard(FormatPodkladu(), s);
    AktualizujAkce();
}

void TPripojeneDxfFrmForm::Vloz() {
    // Asked again although the action is enabled by the same test, because the clipboard can
    // change or fail to deliver the data by the time it is read.
    if (!Clipboard().Holds(FormatPodkladu())) return;
    tMemoryStream s;
    if (!PasteStreamFromClipboard(FormatPodkladu(), s)) return;
    auto d = std::make_unique<tDxf>();
    try {
        // nothing else is being read: the record is one of the current version
        d->Get(s);
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Ve schránce není platný odkaz na podklad DXF (%1).").arg(ExceptionMessage(e)));
        return;
    }
    // A record from elsewhere names a file the user has not attached here:
    // it is opened only when the user agrees.
    if (s.Data() != NaseKopie() &&
        AskYesNoCancel(QStringLiteral("Schránka obsahuje odkaz na podklad ze souboru \"%1\", který nebyl zkopírován "
                                      "v tomto programu. Chcete tento soubor připojit jako podklad projektu?")
                           .arg(d->pFile.Soubor)) != 1)
        return;
    // Reached only after the record was read whole and either matched the last copy or was
    // confirmed by the user. Every earlier return frees the drawing and leaves the list untouched.
    PridejNaKonec(std::move(d));
}

void TPripojeneDxfFrmForm::ImportujTeren() {
    if (!PrDxf || PrDxf->Count() == 0) return;
    // it frees itself when it closes
    auto* d = new TImportTerenuZDxfForm(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    {
        // The inner block ends the wait cursor before exec, so it covers the filling of the form
        // and not the user's work in it. With no row selected the form gets a null drawing.
        const tWaitCursor kurzor;
        d->Nastav(pr, Okno, PodkladRadku(Vybrany()));
    }
    d->exec();
    // The result of the import is not examined: this dialog closes as accepted after a cancelled
    // import too.
    done(QDialog::Accepted);
}

void TPripojeneDxfFrmForm::keyPressEvent(QKeyEvent* e) {
    // Escape closes as accepted, just like Enter, since the changes are already in the project and
    // a rejection would have nothing to undo. With Ctrl held the key is passed on, which keeps
    // Ctrl+Return for the settings action.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!(e->modifiers() & Qt::ControlModifier)) {
            done(QDialog::Accepted);
            return;
        }
    }
    QDialog::keyPressEvent(e);
}
