/*
 * Each button, menu entry and shortcut here is a QAction, and its handler works on the view that
 * the selected grid row stands for. The grid shows fSeznamPohledu row by row, so a row number is
 * an index into that list, and whoever changes the list has to refill the grid and then set the
 * action states. Changes to existing views are bracketed by a history step that is opened before
 * the change and confirmed after it. The preview follows with a delay through a timer, which the
 * selection and the handlers restart. Requests that need another window are left in the vyb_
 * members before the dialog closes, so Nastav has to come first and the caller reads those members
 * last.
 */
#include "view3d/ui/saved_views_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "document/project.h"
#include "document/undo_step.h"
#include "document/ui/element_dialog_base.h"
#include "document/view_settings.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "platform/sliced_jobs.h"
#include "view3d/saved_views.h"

namespace {

// Creates an action owned by aVlastnik. aHint may be null, and then Qt derives the tool tip from
// the text. The "&" in aText marks the mnemonic letter on buttons and in menus.
QAction* Akce(QWidget* aVlastnik, const char* aText, const char* aHint, const QKeySequence& aKlavesa = {}) {
    auto* a = new QAction(QString::fromUtf8(aText), aVlastnik);
    if (aHint) a->setToolTip(QString::fromUtf8(aHint)), a->setStatusTip(QString::fromUtf8(aHint));
    if (!aKlavesa.isEmpty()) {
        a->setShortcut(aKlavesa);
        a->setShortcutContext(Qt::WindowShortcut);
        // Qt activates a shortcut only for an action that has been added to a widget; being its
        // parent is not enough.
        aVlastnik->addAction(a);
    }
    return a;
}

// Builds a button that mirrors an action. Text and tool tip are copied once, here; later changes
// of the action carry over only its enabled and visible state, so handlers switch the action and
// leave the button alone.
QPushButton* Tlacitko(QWidget* aRodic, QAction* aAkce) {
    auto* b = new QPushButton(aAkce->text(), aRodic);
    b->setToolTip(aAkce->toolTip());
    QObject::connect(b, &QPushButton::clicked, aAkce, &QAction::trigger);
    QObject::connect(aAkce, &QAction::changed, b, [b, aAkce] {
        b->setEnabled(aAkce->isEnabled());
        b->setVisible(aAkce->isVisible());
    });
    return b;
}

/// A step of the history for a change of the views (on the plan's list,
/// where the views live whichever window asked), their copies backed up.
struct tKrokPohledu {
    tKrokPohledu(tProjekt& aProjekt, const std::vector<tUlozenyPohled*>& aPohledy) : Krok(aProjekt, nullptr) {
        tPrvky zaloha(&aProjekt.VsechnyPrvky);
        for (tUlozenyPohled* v : aPohledy) zaloha.Add(v, false);
        Krok.Zaloha(zaloha);
    }
    tUndoKrok Krok;
};

}  // namespace

TPohledyForm::TPohledyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Pohledy"));
    setMinimumSize(424, 350);
    aZobrazit = Akce(this, "Z&obrazit", "Zobrazit vybraný pohled");
    aUpravit = Akce(this, "&Upravit", "Upravit vlastnosti vybraného pohledu", QKeySequence(Qt::CTRL | Qt::Key_Return));
    aOdstranit = Akce(this, "O&dstranit", "Odstranit vybraný pohled", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    aExportovat = Akce(this, "&Exportovat", "Exportovat prostorové zobrazení do souboru");
    aHromadnyExport = Akce(this, "&Hromadný export...", "Automaticky exportovat větší množství pohledů");
    aZavrit = Akce(this, "Zavřít", nullptr);
    aZmenit = Akce(this, "Z&měnit pohled dle aktuálního zobrazení",
                   "Změnit označený pohled, takže bude obsahovat parametry aktuálního zobrazení");
    aNovyPerspektiva = Akce(this, "V &perspektivě",
                            "Perspektivní zobrazení se blíží tomu, jak výsadbu vidí skutečný pozorovatel. Pozorovatele "
                            "lze umístit kamkoli dovnitř i vně výsadby, nastavit výšku pozorování apod.",
                            QKeySequence(Qt::CTRL | Qt::Key_P));
    aNovyAxonometrie =
        Akce(this, "V &axonometrii",
             "Axonometrické zobrazení je zobrazení technické, je možné zadat pozorované místo, nadhled apod.",
             QKeySequence(Qt::CTRL | Qt::Key_A));
    aNovyAktualniPerspektiva =
        Akce(this, "Uložit &aktuální pohled v perspektivě",
             "Uložit aktuální perspektivní pohled, takže jej budete moci kdykoli snadno vyvolat");
    aNovyAktualniAxonometrie =
        Akce(this, "Uložit &aktuální pohled v axonometrii",
             "Uložit aktuální axonometrický pohled, takže jej budete moci kdykoli snadno vyvolat");
    aSeraditAbecedne = Akce(this, "Seřadit abecedně", "Seřadit abecedně");
    aPosunoutNahoru = Akce(this, "Posunout nahoru", "Posunout nahoru");
    aPosunoutDolu = Akce(this, "Posunout dolů", "Posunout dolů");

    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(QString::fromUtf8("Prosím vyberte, co chcete udělat:"), this));
    auto* novy = new QGroupBox(QString::fromUtf8("Vytvořit nový pohled:"), this);
    auto* novyL = new QHBoxLayout(novy);
    novyL->addWidget(Tlacitko(novy, aNovyPerspektiva));
    novyL->addWidget(Tlacitko(novy, aNovyAxonometrie));
    // Not made by Tlacitko because this one button serves two actions. NastavAkce gives it the
    // text and tool tip of the action that fits the current camera.
    bNovyAktualni = new QPushButton(novy);
    // The action is chosen at the moment of the click, so a camera set after construction is
    // respected. With ExAkt 0 the button is hidden.
    connect(bNovyAktualni, &QPushButton::clicked, this,
            [this] { (ExAkt == 2 ? aNovyAktualniPerspektiva : aNovyAktualniAxonometrie)->trigger(); });
    novyL->addWidget(bNovyAktualni);
    novyL->addStretch();
    hlavni->addWidget(novy);

    auto* existujici = new QHBoxLayout;
    auto* lExistujici = new QLabel(QString::fromUtf8("E&xistující pohledy:"), this);
    existujici->addWidget(lExistujici);
    existujici->addStretch();
    existujici->addWidget(Tlacitko(this, aZmenit));
    hlavni->addLayout(existujici);

    auto* stred = new QHBoxLayout;
    Grid = new QTableWidget(this);
    lExistujici->setBuddy(Grid);
    Grid->setColumnCount(3);
    Grid->setHorizontalHeaderLabels(
        {QString::fromUtf8("Číslo"), QString::fromUtf8("Typ"), QString::fromUtf8("Jméno pohledu")});
    Grid->setColumnWidth(0, 40);
    Grid->setColumnWidth(1, 37);
    Grid->setColumnWidth(2, 341);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->setVisible(false);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setToolTip(QString::fromUtf8("Dvakrát klikněte na pohled, který chcete zobrazit"));
    // With this policy the actions added to the grid below form its context menu, in the order of
    // the loop.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* a : {aZobrazit, aUpravit, aOdstranit, aExportovat, aHromadnyExport, aPosunoutNahoru, aPosunoutDolu,
                       aSeraditAbecedne})
        Grid->addAction(a);
    stred->addWidget(Grid, 1);
    auto* boky = new QVBoxLayout;
    boky->addWidget(Tlacitko(this, aSeraditAbecedne));
    boky->addWidget(Tlacitko(this, aPosunoutNahoru));
    boky->addWidget(Tlacitko(this, aPosunoutDolu));
    boky->addStretch();
    stred->addLayout(boky);
    hlavni->addLayout(stred, 1);

    auto* nahled = new QGroupBox(QString::fromUtf8("Náhled"), this);
    auto* nahledL = new QVBoxLayout(nahled);
    eNahled = new QLabel(nahled);
    eNahled->setAlignment(Qt::AlignCenter);
    eNahled->setMinimumSize(240, 140);
    eNahled->setToolTip(QString::fromUtf8("Poklepáním náhled aktualizujte"));
    // QLabel has no double-click signal, so the double click that refreshes the preview is caught
    // in eventFilter.
    eNahled->installEventFilter(this);
    // Kept because ObnovNahled puts the view's name in front of this hint and needs the bare text
    // again for the next view.
    OrgNahledHint = eNahled->toolTip();
    nahledL->addWidget(eNahled);
    hlavni->addWidget(nahled);
    eNahledPovolen = new QCheckBox(QString::fromUtf8("Zobrazo&vat náhled"), this);
    eNahledPovolen->setToolTip(QString::fromUtf8(
        "Pokud je volba vypnutá, můžete náhled vyvolat poklepáním do prostoru vlevo. Výchozi hodnotu můžete zvolit v "
        "nastavení programu."));
    hlavni->addWidget(eNahledPovolen);
    eExProgress = new QProgressBar(this);
    eExProgress->hide();
    hlavni->addWidget(eExProgress);

    auto* dole = new QHBoxLayout;
    for (QAction* a : {aZobrazit, aUpravit, aOdstranit, aExportovat, aHromadnyExport})
        dole->addWidget(Tlacitko(this, a));
    dole->addStretch();
    auto* zavrit = new QPushButton(aZavrit->text(), this);
    connect(zavrit, &QPushButton::clicked, aZavrit, &QAction::trigger);
    dole->addWidget(zavrit);
    hlavni->addLayout(dole);

    Timer = new QTimer(this);
    Timer->setInterval(1000);
    // Each start() restarts the one second wait, so running through the list with the arrow keys
    // renders only the view where the selection comes to rest.
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, WaitingForSlicedJobs([this] {
        // The check box is read when the timer fires, not when it was started, so unticking it
        // during the wait still prevents the rendering. Guarded returns a callable, hence the
        // second pair of parentheses that runs it.
        if (eNahledPovolen->isChecked()) Guarded([this] { ObnovNahled(NahledObnovit); })();
    }));
    // Ticking the box asks for a forced refresh, because the selected view may equal LastNahled
    // and would otherwise be skipped. Programove marks a change made by NastavNahledPovolen, which
    // must not start a rendering.
    connect(eNahledPovolen, &QCheckBox::toggled, this, [this](bool zapnuto) {
        if (Programove || !zapnuto) return;
        NahledObnovit = true;
        Timer->start();
    });
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] {
        NastavAkce();
        Timer->start();
    });
    // Mouse events of an item view arrive at its viewport, not at the table itself, so the row
    // dragging has to be filtered there.
    Grid->viewport()->installEventFilter(this);
    // Goes through the action instead of calling the handler: a disabled action ignores trigger(),
    // so a double click on the blank row of an empty list does nothing.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { aZobrazit->trigger(); });

    connect(aZobrazit, &QAction::triggered, this, Guarded([this] { aZobrazitExecute(); }));
    connect(aUpravit, &QAction::triggered, this, Guarded([this] { aUpravitExecute(); }));
    connect(aOdstranit, &QAction::triggered, this, Guarded([this] { aOdstranitExecute(); }));
    connect(aExportovat, &QAction::triggered, this, Guarded([this] {
                if (tUlozenyPohled* v = VybranyPohled(); v && fExportovat) {
                    eExProgress->setValue(0);
                    eExProgress->show();
                    // The guard hides the progress bar on every way out of the export, including
                    // an exception thrown by fExportovat.
                    const auto skryj = qScopeGuard([this] { eExProgress->hide(); });
                    fExportovat(*v);
                }
            }));
    connect(aHromadnyExport, &QAction::triggered, this, Guarded([this] {
                if (fHromadnyExport) fHromadnyExport();
            }));
    // Accepted tells the caller that something was changed or a new view was requested; plain
    // closing gives Rejected.
    connect(aZavrit, &QAction::triggered, this, [this] { done(Zmenil || fNovy ? Accepted : Rejected); });
    connect(aZmenit, &QAction::triggered, this, Guarded([this] { aZmenitExecute(); }));
    connect(aNovyPerspektiva, &QAction::triggered, this, Guarded([this] { aNovyExecute(true); }));
    connect(aNovyAxonometrie, &QAction::triggered, this, Guarded([this] { aNovyExecute(false); }));
    connect(aNovyAktualniPerspektiva, &QAction::triggered, this, Guarded([this] { aNovyAktualniExecute(true); }));
    connect(aNovyAktualniAxonometrie, &QAction::triggered, this, Guarded([this] { aNovyAktualniExecute(false); }));
    connect(aSeraditAbecedne, &QAction::triggered, this, Guarded([this] { aSeraditAbecedneExecute(); }));
    connect(aPosunoutNahoru, &QAction::triggered, this, Guarded([this] { aPosunExecute(-1); }));
    connect(aPosunoutDolu, &QAction::triggered, this, Guarded([this] { aPosunExecute(+1); }));
}

TPohledyForm::~TPohledyForm() = default;

// Takes the project and fills the window from it. The list holds plain pointers to views that stay
// the project's; it is read from the project only here, and afterwards the handlers keep it in
// step themselves. A null project gives an empty list.
void TPohledyForm::Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno, tTypOkna aTypOkna) {
    pProjekt = aProjekt;
    pOkno = aOkno;
    fTypOkna = aTypOkna;
    fSeznamPohledu = aProjekt ? SeznamUlozenychPohledu(aProjekt->VsechnyPrvky) : std::vector<tUlozenyPohled*>{};
    NaplnGrid();
    NastavAkce();
}

// Stores the axonometric camera in a member and marks it as the current one. ExAkt tells which of
// the two camera members is valid, so the later of this call and NastavAktPersp decides.
void TPohledyForm::NastavAktAxon(const tParAxonometrie0Obj& aAxon) {
    AktAxonObj.Assign(&aAxon);
    ExAkt = 1;
    NastavAkce();
}

void TPohledyForm::NastavAktPersp(const tParPerspektiva0Obj& aPersp) {
    AktPerspObj.Assign(&aPersp);
    ExAkt = 2;
    NastavAkce();
}

// Rebuilds all rows from fSeznamPohledu. The selection is read through the list as it is now, so
// when the caller has already changed the list, the row is kept rather than the view. With three
// views and row 1 just deleted, the former third view is now at index 1 and becomes selected;
// after deleting row 2 the index is out of range and nothing is selected.
void TPohledyForm::NaplnGrid() {
    const tUlozenyPohled* vybrany = VybranyPohled();
    Programove = true;
    const auto konec = qScopeGuard([this] { Programove = false; });
    Grid->clearContents();
    // An empty list still shows one blank row. It has no items, so selectedItems() stays empty for
    // it and VybranyPohled returns nullptr.
    Grid->setRowCount(std::max<int>(1, int(fSeznamPohledu.size())));
    for (int r = 0; r < int(fSeznamPohledu.size()); ++r) {
        const tUlozenyPohled* v = fSeznamPohledu[r];
        auto* cislo = new QTableWidgetItem(QStringLiteral("%1.").arg(r + 1));
        cislo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(r, 0, cislo);
        Grid->setItem(r, 1, new QTableWidgetItem(v->DejTypPohledu()));
        Grid->setItem(r, 2, new QTableWidgetItem(v->Jmeno));
    }
    VyberPohled(vybrany);
}

tUlozenyPohled* TPohledyForm::PohledRadku(int aRadek) const {
    return aRadek >= 0 && aRadek < int(fSeznamPohledu.size()) ? fSeznamPohledu[aRadek] : nullptr;
}

tUlozenyPohled* TPohledyForm::VybranyPohled() const {
    // A selected row yields one item per column, and all of them share the row, so the first is
    // enough.
    const QList<QTableWidgetItem*> v = Grid->selectedItems();
    return v.isEmpty() ? nullptr : PohledRadku(v.front()->row());
}

// Null, or a view that is not in the list, clears the selection instead of leaving the old row
// marked.
void TPohledyForm::VyberPohled(const tUlozenyPohled* aPohled) {
    const auto it = std::find(fSeznamPohledu.begin(), fSeznamPohledu.end(), aPohled);
    if (!aPohled || it == fSeznamPohledu.end()) {
        Grid->clearSelection();
        return;
    }
    Grid->selectRow(int(it - fSeznamPohledu.begin()));
}

// Derives every state from the selection, ExAkt, the window kind and the export hooks. It has to
// run again whenever one of these changes; showEvent does so for hooks assigned after Nastav.
void TPohledyForm::NastavAkce() {
    tUlozenyPohled* v = VybranyPohled();
    const int r = v ? int(std::find(fSeznamPohledu.begin(), fSeznamPohledu.end(), v) - fSeznamPohledu.begin()) : -1;
    for (QAction* a : {aZobrazit, aUpravit, aOdstranit, aExportovat}) a->setEnabled(v != nullptr);
    // New views by command are offered only when the window was opened from the plan without a
    // current camera. With a camera, the buttons that save it take their place.
    const bool novy = ExAkt == 0 && fTypOkna == tTypOkna::toPudorys;
    for (QAction* a : {aNovyPerspektiva, aNovyAxonometrie}) a->setEnabled(novy), a->setVisible(novy);
    aNovyAktualniAxonometrie->setEnabled(ExAkt == 1), aNovyAktualniAxonometrie->setVisible(ExAkt == 1);
    aNovyAktualniPerspektiva->setEnabled(ExAkt == 2), aNovyAktualniPerspektiva->setVisible(ExAkt == 2);
    if (ExAkt == 1 || ExAkt == 2) {
        QAction* a = ExAkt == 2 ? aNovyAktualniPerspektiva : aNovyAktualniAxonometrie;
        bNovyAktualni->setText(a->text());
        bNovyAktualni->setToolTip(a->toolTip());
    }
    bNovyAktualni->setVisible(ExAkt == 1 || ExAkt == 2);
    aZmenit->setVisible(ExAkt != 0);
    // The current camera can overwrite only a view of its own kind. dynamic_cast of a null pointer
    // gives null, so this is also false when nothing is selected.
    aZmenit->setEnabled((ExAkt == 1 && dynamic_cast<tPohledAxonometrie*>(v)) ||
                        (ExAkt == 2 && dynamic_cast<tPohledPerspektiva*>(v)));
    aPosunoutNahoru->setEnabled(r > 0);
    // The last row cannot move down: with three views, r = 2 fails 2 < 2. Without a selection r is
    // -1 and both directions are off.
    aPosunoutDolu->setEnabled(r >= 0 && r < int(fSeznamPohledu.size()) - 1);
    aSeraditAbecedne->setEnabled(!fSeznamPohledu.empty());
    aHromadnyExport->setEnabled(!fSeznamPohledu.empty() && fHromadnyExport != nullptr);
    // Narrows the state set in the loop above, so it has to stay after that loop.
    aExportovat->setEnabled(v != nullptr && fExportovat != nullptr);
}

// Draws the selected view into the preview label. It stops the timer first, so that a pending
// timeout does not render the same view a second time.
void TPohledyForm::ObnovNahled(bool aVynutit) {
    Timer->stop();
    tUlozenyPohled* v = VybranyPohled();
    // A view already shown is skipped unless forced. A null selection passes through, so that the
    // label gets cleared below.
    if (v == LastNahled && !aVynutit && v) return;
    NahledObnovit = false;
    // Noted before rendering, so a view whose export fails is not tried again on each unforced
    // refresh; the error text stays until a forced one.
    LastNahled = v;
    if (!v || !pProjekt) {
        eNahled->clear();
        eNahled->setToolTip(OrgNahledHint);
        return;
    }
    const tCursorHandle kurzor = BeginWaitCursor();
    // Puts the cursor back even if an exception other than tQuvError leaves the function.
    const auto konec = qScopeGuard([kurzor] { RestoreCursor(kurzor); });
    const int vyska = std::max(1, eNahled->height());
    // The picture is at most one and a half times as wide as it is high. A label of 240 x 140
    // gives min(240, 210) = 210 pixels. The lower bound of 1 avoids an empty image when the label
    // has no size.
    const int sirka = std::max(1, std::min(eNahled->width(), int(vyska * 1.5)));
    QImage obraz(sirka, vyska, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    try {
        v->Exportuj(*pProjekt, obraz, false, false, 80, nullptr);
        eNahled->setPixmap(QPixmap::fromImage(obraz));
    } catch (const tQuvError& e) {
        eNahled->setText(e.Message());
    }
    eNahled->setToolTip(v->Jmeno + QStringLiteral("\r") + OrgNahledHint);
}

void TPohledyForm::NastavNahledPovolen(bool aPovolen) {
    Programove = true;
    eNahledPovolen->setChecked(aPovolen);
    Programove = false;
}

// Handles two things: the double click on the preview, and the dragging of rows in the grid. A
// drag is kept in fTazenyRadek and fStartTazeni from press to release. What is not consumed goes
// on to the base class.
bool TPohledyForm::eventFilter(QObject* o, QEvent* e) {
    if (o == eNahled && e->type() == QEvent::MouseButtonDblClick) {
        // Forced, so it works with the check box off and also for the view already shown.
        Guarded([this] { ObnovNahled(true); })();
        return true;
    }
    const bool mys = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                     e->type() == QEvent::MouseButtonRelease;
    if (mys && o == Grid->viewport()) {
        // a row dragged with the left button onto another row moves its view there
        auto* m = static_cast<QMouseEvent*>(e);
        if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            // rowAt gives -1 below the last row, so a press there starts no drag. The press itself
            // is passed on, which lets the table select the row as usual.
            fTazenyRadek = Grid->rowAt(m->position().toPoint().y());
            fStartTazeni = m->position().toPoint();
        } else if (e->type() == QEvent::MouseMove && fTazenyRadek >= 0) {
            // Until the pointer has moved by the platform's drag distance, the gesture counts as a
            // click. With a distance of 10, a move of 6 across and 4 down already is a drag.
            const bool tahne = (m->position().toPoint() - fStartTazeni).manhattanLength() >= QApplication::startDragDistance();
            Grid->viewport()->setCursor(tahne ? Qt::DragMoveCursor : Qt::ArrowCursor);
            if (tahne) return true;  // the selection stays on the dragged row
        } else if (e->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton && fTazenyRadek >= 0) {
            // The drag ends here whether or not the row moves; a value left behind would make the
            // next mouse move look like dragging.
            const int odkud = std::exchange(fTazenyRadek, -1);
            Grid->viewport()->unsetCursor();
            if ((m->position().toPoint() - fStartTazeni).manhattanLength() >= QApplication::startDragDistance()) {
                int kam = Grid->rowAt(m->position().toPoint().y());
                // Released outside the rows: above the grid means the first position, anywhere
                // else the last. For an empty list this gives -1, but GridRowMoved returns on
                // aOdkud before using it.
                if (kam < 0) kam = m->position().y() < 0 ? 0 : int(fSeznamPohledu.size()) - 1;
                Guarded([this, odkud, kam] { GridRowMoved(odkud, kam); })();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TPohledyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Grid->setFocus();
    // Selects the view that was selected when the window last closed. An ID of 0 means that none
    // was; if the view no longer exists, the selection is left as it is.
    if (pProjekt && pProjekt->LastPohledID > 0)
        for (tUlozenyPohled* v : fSeznamPohledu)
            if (v->IdPrvku() == pProjekt->LastPohledID) VyberPohled(v);
    NastavAkce();
}

// QDialog sends accept and reject through done, so this one place remembers the selected view for
// the next opening, however the dialog is closed.
void TPohledyForm::done(int r) {
    if (pProjekt) {
        const tUlozenyPohled* v = VybranyPohled();
        pProjekt->LastPohledID = v ? v->IdPrvku() : 0;
    }
    QDialog::done(r);
}

void TPohledyForm::aZobrazitExecute() {
    tUlozenyPohled* v = VybranyPohled();
    if (!v) return;
    vyb_Zobrazit = v;
    // The result says only whether something was changed, so the caller has to look at
    // vyb_Zobrazit even after Rejected.
    done(Zmenil ? Accepted : Rejected);
}

void TPohledyForm::aUpravitExecute() {
    tUlozenyPohled* v = VybranyPohled();
    if (!v || !pProjekt) return;
    // the views live in the plan's list whichever window asked; the edit is
    // one step of the history, as an edit of the arrow in the plan is
    tKrokPohledu krok(*pProjekt, {v});
    bool ok = false;
    if (fUpravit) {
        ok = fUpravit(*v);
    } else {
        tPrvky vyber(&pProjekt->VsechnyPrvky);
        vyber.Add(v, false);
        ok = OtevriDialogPrvku(pProjekt, pOkno, v->WhoAmI(nullptr, pProjekt), vyber, false, nullptr, this) == 1;
    }
    if (!ok) return;
    krok.Krok.Potvrd();
    Zmenil = true;
    NaplnGrid();
    // The selected view is the same object as before, so without the forced refresh ObnovNahled
    // would take the old picture as current.
    NahledObnovit = true;
    Timer->start();
}

void TPohledyForm::aOdstranitExecute() {
    tUlozenyPohled* v = VybranyPohled();
    if (!v || !pProjekt) return;
    // Any answer other than 1 leaves the view in place.
    if (AskYesNoCancel(QString::fromUtf8("Opravdu chcete odstranit pohled \"%1\"?").arg(v->Jmeno)) != 1) return;
    pProjekt->Deselect(pOkno);
    tPrvky mazane(&pProjekt->VsechnyPrvky);
    mazane.Add(v, false);
    // Taken out of the list before the project deletes it, so the grid is never refilled through a
    // dangling pointer. The find succeeds because v was read from this very list.
    fSeznamPohledu.erase(std::find(fSeznamPohledu.begin(), fSeznamPohledu.end(), v));
    // LastNahled is compared by address only, so it must not outlive the view it points to.
    if (LastNahled == v) LastNahled = nullptr;
    // the plan list is where the views live, whichever window asked
    pProjekt->ZrusPrvky(nullptr, &mazane);
    Zmenil = true;
    NaplnGrid();
    NastavAkce();
    NahledObnovit = true;
    Timer->start();
}

void TPohledyForm::aZmenitExecute() {
    tUlozenyPohled* v = VybranyPohled();
    auto* a = dynamic_cast<tPohledAxonometrie*>(v);
    auto* p = dynamic_cast<tPohledPerspektiva*>(v);
    // Checks again what NastavAkce allows, since the method is public and can be called without
    // the action. Past this point exactly one of the casts matches the camera that is set.
    if (!((ExAkt == 1 && a) || (ExAkt == 2 && p)) || !pProjekt) return;
    if (AskYesNoCancel(QString::fromUtf8(
            "Opravdu chcete změnit označený pohled - nastavit mu parametry podle aktuálního zobrazení?")) != 1)
        return;
    pProjekt->Deselect(pOkno);
    tKrokPohledu krok(*pProjekt, {v});
    if (a) {
        a->u1 = a->DataPohledu.Nadhled();
        a->DataPohledu.Assign(&AktAxonObj);
    } else {
        p->DataPohledu.Assign(&AktPerspObj);
    }
    v->Changed(tTypZmeny::chVlastnosti, 0, 0);
    krok.Krok.Potvrd();
    pProjekt->SetZmeneno(true);
    Zmenil = true;
    // Same view, new camera: the preview has to be forced.
    NahledObnovit = true;
    Timer->start();
}

// Creates nothing itself. The command number is left for the caller, who reads it after the dialog
// has closed with Accepted.
void TPohledyForm::aNovyExecute(bool aPerspektiva) {
    vyb_Prikaz = aPerspektiva ? 2036 : 2037;
    fNovy = true;
    done(Accepted);
}

void TPohledyForm::aNovyAktualniExecute(bool aPerspektiva) {
    if (!pProjekt) return;
    // Without a working layer the user is warned and the dialog stays open, so nothing chosen so
    // far is lost.
    if (pProjekt->PracovniVrstva() < 0) {
        ShowWarning(QString::fromUtf8("Nejprve vyberte pracovní vrstvu."));
        return;
    }
    if (aPerspektiva && ExAkt == 2) {
        auto p = std::make_unique<tPohledPerspektiva>(pProjekt);
        p->DataPohledu.Assign(&AktPerspObj);
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
        // Ownership passes to the public member, from which the caller is expected to move it out;
        // otherwise the view is destroyed together with the dialog.
        vyb_NovyPrvek = std::move(p);
    } else if (!aPerspektiva && ExAkt == 1) {
        auto a = std::make_unique<tPohledAxonometrie>(pProjekt);
        a->DataPohledu.Assign(&AktAxonObj);
        a->u1 = a->DataPohledu.Nadhled();
        a->Changed(tTypZmeny::chVlastnosti, 0, 0);
        vyb_NovyPrvek = std::move(a);
    } else {
        return;
    }
    Zmenil = true;
    fNovy = true;
    done(Accepted);
}

// Moves the selected view by one place, aSmer being -1 for up and +1 for down.
void TPohledyForm::aPosunExecute(int aSmer) {
    tUlozenyPohled* v = VybranyPohled();
    // Without a selection r equals the size of the list, which is no valid row; the check below
    // returns before r is used.
    const int r = int(std::find(fSeznamPohledu.begin(), fSeznamPohledu.end(), v) - fSeznamPohledu.begin());
    if (!v || !pProjekt) return;
    // All views of the list go into the backup, not just the moved one. If PosunPohled refuses the
    // move, the step is left unconfirmed.
    tKrokPohledu krok(*pProjekt, fSeznamPohledu);
    if (!PosunPohled(fSeznamPohledu, r, aSmer)) return;
    krok.Krok.Potvrd();
    Zmenil = true;
    if (pProjekt) pProjekt->SetZmeneno(true);
    NaplnGrid();
    // Needed because NaplnGrid kept the row. With A, B, C and B moved up, the list is B, A, C and
    // the grid would stay on row 1, now A; this puts the selection back on B in row 0.
    VyberPohled(v);
    NastavAkce();
}

void TPohledyForm::GridRowMoved(int aOdkud, int aKam) {
    // Also catches a drag of the blank row shown for an empty list, where aOdkud is 0 and the size
    // is 0 as well.
    if (aOdkud < 0 || aOdkud >= int(fSeznamPohledu.size())) return;
    if (!pProjekt) return;
    tUlozenyPohled* v = fSeznamPohledu[size_t(aOdkud)];
    tKrokPohledu krok(*pProjekt, fSeznamPohledu);
    // aKam is not checked here; a false result from PresunPohled ends the move without a confirmed
    // step or a change mark.
    if (!PresunPohled(fSeznamPohledu, aOdkud, aKam)) return;
    krok.Krok.Potvrd();
    Zmenil = true;
    if (pProjekt) pProjekt->SetZmeneno(true);
    NaplnGrid();
    VyberPohled(v);
    NastavAkce();
}

void TPohledyForm::aSeraditAbecedneExecute() {
    if (fSeznamPohledu.empty() || !pProjekt) return;
    tUlozenyPohled* v = VybranyPohled();
    tKrokPohledu krok(*pProjekt, fSeznamPohledu);
    SeradPohledyAbecedne(fSeznamPohledu);
    krok.Krok.Potvrd();
    Zmenil = true;
    if (pProjekt) pProjekt->SetZmeneno(true);
    NaplnGrid();
    // The sort may have put another view into the selected row, so the view is selected again by
    // its pointer. A null v just leaves nothing selected.
    VyberPohled(v);
    NastavAkce();
}
