/*
 * Lets the user manage a project's layers in a table, edit one layer, and decide what happens to
 * the elements of a layer being deleted. The manager works as a definition editor, a layer picker
 * or a visibility editor, and its Nastav picks the mode and has to run before the dialog is used.
 * Its actions change the project at once, or a working copy of the visibility in the third mode,
 * then call Zmeneno, which notes that a redraw is due and rebuilds the table through Obnov. Table
 * rows follow the display order, so handlers translate a row to a layer index through
 * SeznamVrstev. When the dialog closes, done drops hidden elements from the selection and redraws.
 */
#include "document/ui/layer_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/palette.h"
#include "core/text_utils.h"
#include "core/ui/focus_and_keys.h"
#include "document/element_list.h"
#include "document/layer_editing.h"
#include "document/project.h"
#include "document/project_clipboard.h"
#include "document/project_command_services.h"
#include "document/project_view_window.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// One highlight colour: the object name of its action, the menu text and the index into Paleta
// that is stored in the layer.
struct tBarvaVrstvy {
    const char* Jmeno;
    const char* Text;
    uint8_t Index;
};
// The position in this table also sets the shortcut: entry 0, no highlight, gets Ctrl+0 and entry
// 1, red, gets Ctrl+1. Inserting an entry in the middle shifts the keys of those after it, and a
// table longer than ten would run past the digit keys.
constexpr tBarvaVrstvy kBarvy[] = {
    {"aBarvaZadna", "Zvýraznění - žádné", 255},       {"aBarvaCervena", "Zvýraznění - červená", 210},
    {"aBarvaOranzova", "Zvýraznění - oranžová", 214}, {"aBarvaZluta", "Zvýraznění - žlutá", 228},
    {"aBarvaZelena", "Zvýraznění - zelená", 157},     {"aBarvaModra", "Zvýraznění - modrá", 153},
    {"aBarvaFialova", "Zvýraznění - fialová", 183},   {"aBarvaSeda", "Zvýraznění - šedá", 243},
};

// The typed text and the layer names both have to pass through this before they are compared, so
// that typing "ste" finds "Stěny".
QString Hledatelne(const QString& s) { return RemoveDiacritics(s).toLower(); }

}  // namespace

// ---- one layer ----

TVrstvaForm::TVrstvaForm(tProjekt* aProjekt, QWidget* parent) : TVzorBezPaneluOkForm(parent), fProjekt(aProjekt) {
    setWindowTitle(U("Nastavení vrstvy"));
    setObjectName(QStringLiteral("TVrstvaForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    auto* f = new QFormLayout;
    l->addLayout(f);
    eNazev = new QLineEdit(pHlavni);
    eNazev->setMinimumWidth(260);
    f->addRow(U("&Název vrstvy:"), eNazev);
    // Adds a check box with an indented, word-wrapped explanation below it and returns the box, so
    // that Nastav and aOKExecute can read and set it.
    auto volba = [&](const char* aText, const char* aVysvetleni) {
        auto* c = new QCheckBox(U(aText), pHlavni);
        l->addWidget(c);
        auto* v = new QLabel(U(aVysvetleni), pHlavni);
        v->setWordWrap(true);
        v->setContentsMargins(20, 0, 0, 6);
        l->addWidget(v);
        return c;
    };
    Zobrazit = volba("&Povolit zobrazení", "Prvky vrstvy se zobrazují a tisknou.");
    Zamcena = volba("Vrstva je &zamčená", "Prvky zamčené vrstvy nelze označit ani měnit.");
    Uspana = volba("Vrstva je uspaná",
                   "Uspanou vrstvu neovlivní hromadné zobrazení, skrytí, zamčení ani odemčení všech vrstev.");
    bUpravitCaru = new QPushButton(U("&Upravit čáru..."), pHlavni);
    l->addWidget(bUpravitCaru, 0, Qt::AlignLeft);
    // The line dialog works on the colour in TmpVrstva, so a changed line reaches the real layer
    // only when this form is confirmed. Without a project the button does nothing.
    connect(bUpravitCaru, &QPushButton::clicked, this, Guarded([this] {
                if (fProjekt) DialogyPrikazu().DialogCaryVrstvy(*fProjekt, TmpVrstva.CaraBgra);
            }));
    NastavPotvrzeni(Guarded([this] { aOKExecute(); }));
}

// Keeps the pointer to the layer for aOKExecute and loads the widgets from a private copy. The
// layer therefore has to outlive the dialog, and it stays unchanged if the user cancels.
void TVrstvaForm::Nastav(tVrstvaObj* aVrstva) {
    CilVrstva = aVrstva;
    TmpVrstva.Assign(aVrstva);
    eNazev->setText(TmpVrstva.Nazev);
    Zobrazit->setChecked(TmpVrstva.Vis);
    Zamcena->setChecked(TmpVrstva.Zamcena);
    Uspana->setChecked(TmpVrstva.Uspana);
}

void TVrstvaForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    eNazev->setFocus();
    eNazev->selectAll();
}

// Gathers the widgets into TmpVrstva and copies that to the target in one step. Values that have
// no widget here, such as the line colour, travel along because TmpVrstva began as a copy of the
// layer.
void TVrstvaForm::aOKExecute() {
    // The name is stored without surrounding spaces, and a name made of spaces alone counts as
    // empty.
    const QString nazev = eNazev->text().trimmed();
    if (nazev.isEmpty()) {
        // The focus moves first because ShowWarningAndAbort ends the method; the lines below rely
        // on a non-empty name.
        SafeSetFocus(eNazev);
        ShowWarningAndAbort(U("Název vrstvy musí být vyplněn."));
    }
    TmpVrstva.Nazev = nazev;
    TmpVrstva.Vis = Zobrazit->isChecked();
    TmpVrstva.Zamcena = Zamcena->isChecked();
    TmpVrstva.Uspana = Uspana->isChecked();
    if (CilVrstva) CilVrstva->Assign(&TmpVrstva);
    accept();
}

// ---- deleting a layer with elements ----

TVrstvyAkcePriMazaniForm::TVrstvyAkcePriMazaniForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Odstranění vrstvy"));
    setObjectName(QStringLiteral("TVrstvyAkcePriMazaniForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(U("Odstraňovaná vrstva:"), pHlavni));
    eOdstranovana = new QLabel(pHlavni);
    eOdstranovana->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
    l->addWidget(eOdstranovana);
    l->addWidget(new QLabel(U("Prvky, které leží v této vrstvě:"), pHlavni));
    auto* radek = new QHBoxLayout;
    l->addLayout(radek);
    xPresunout = new QRadioButton(U("prvky &přesunout do jiné vrstvy:"), pHlavni);
    eVrstvy = new QComboBox(pHlavni);
    radek->addWidget(xPresunout);
    radek->addWidget(eVrstvy, 1);
    xOdstranit = new QRadioButton(U("prvky o&dstranit"), pHlavni);
    l->addWidget(xOdstranit);
    // activated is emitted only for a choice by the user, so picking a target layer selects the
    // move option, while filling the list in Nastav does not.
    connect(eVrstvy, &QComboBox::activated, this, [this] { xPresunout->setChecked(true); });
    NastavPotvrzeni([this] { aOKExecute(); });
}

// Fills the dialog for the layer with index aOdstranuje and preselects moving the elements, or
// deleting them when there is no other layer to move them to.
void TVrstvyAkcePriMazaniForm::Nastav(tProjekt& aPr, int aOdstranuje) {
    eOdstranovana->setText(aPr.Vrstvy.NazevVrstvy(aOdstranuje));
    eVrstvy->clear();
    // The list skips the layer being deleted, so a list position is not a layer index; the index
    // is kept as item data. With three layers and index 1 being deleted, the second entry reads "3
    // - ..." and carries 2.
    for (int i = 0; i < aPr.Vrstvy.Count(); ++i)
        if (i != aOdstranuje) eVrstvy->addItem(QStringLiteral("%1 - %2").arg(i + 1).arg(aPr.Vrstvy[i]->Nazev), i);
    const bool jine = eVrstvy->count() > 0;
    xPresunout->setEnabled(jine);
    (jine ? xPresunout : xOdstranit)->setChecked(true);
    if (jine) eVrstvy->setCurrentIndex(0);
}

// Leaves the decision in Nahradit and NahraditCim for the caller to read after exec. NahraditCim
// is set only when the elements are to be moved, so it has to be read together with Nahradit.
void TVrstvyAkcePriMazaniForm::aOKExecute() {
    Nahradit = xPresunout->isChecked() && eVrstvy->currentIndex() >= 0;
    if (Nahradit) NahraditCim = eVrstvy->currentData().toInt();
    accept();
}

// ---- the manager ----

TVrstvyForm::TVrstvyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Definice vrstev"));
    setObjectName(QStringLiteral("TVrstvyForm"));
    setSizeGripEnabled(true);
    auto* hlavni = new QHBoxLayout(this);
    auto* vlevo = new QVBoxLayout;
    hlavni->addLayout(vlevo, 1);
    auto* hledani = new QHBoxLayout;
    vlevo->addLayout(hledani);
    eHledanyNazevVrstvy = new QLineEdit(this);
    eHledanyNazevVrstvy->setToolTip(U("Hledaný název vrstvy (F4)"));
    eHledanyNazevVrstvy->setStyleSheet(QStringLiteral("background: #ffff99;"));
    hledani->addWidget(eHledanyNazevVrstvy, 1);
    Grid = new QTableWidget(this);
    Grid->setColumnCount(6);
    Grid->setHorizontalHeaderLabels(
        {U("Název vrstvy"), U("Zobrazit"), U("Zamknout"), U("Uspat"), U("Počet prvků"), U("Číslo")});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Grid->setMinimumWidth(520);
    Grid->setMinimumHeight(240);
    vlevo->addWidget(Grid, 1);
    auto* prac = new QHBoxLayout;
    vlevo->addLayout(prac);
    prac->addWidget(new QLabel(U("Pracovní vrstva:"), this));
    Pracovni = new QLabel(this);
    QFont tucne = Pracovni->font();
    tucne.setBold(true);
    Pracovni->setFont(tucne);
    prac->addWidget(Pracovni, 1);

    // Creates an action owned by the dialog. It is also added to the dialog itself, because a
    // shortcut works only for an action that belongs to a widget; the context then covers the
    // dialog and its child widgets.
    auto akce = [this](const char* aText, QKeySequence aKlavesa = {}) {
        auto* a = new QAction(U(aText), this);
        if (!aKlavesa.isEmpty()) {
            a->setShortcut(aKlavesa);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        addAction(a);
        return a;
    };
    aZobrazit = akce("&Zobrazit", Qt::Key_Space);
    aZamknout = akce("Za&mknout", QKeySequence(Qt::CTRL | Qt::Key_Space));
    aUspat = akce("Uspat");
    // The check marks only display the state: UpravAkce sets them from the selected layer, and the
    // handlers flip the layer's own flag without reading the mark.
    for (QAction* a : {aZobrazit, aZamknout, aUspat}) a->setCheckable(true);
    aPridat = akce("&Přidat...", Qt::Key_Insert);
    aPridatKopii = akce("Přidat kopii...", QKeySequence(Qt::CTRL | Qt::Key_D));
    aUpravit = akce("&Upravit...", QKeySequence(Qt::CTRL | Qt::Key_Return));
    aOdstranit = akce("Odstran&it", Qt::Key_Delete);
    aNastavitPracovni = akce("&Nastavit jako pracovní");
    aZadnaPracovni = akce("Žá&dná pracovní vrstva");
    aZobrazitVse = akce("Zobrazit všechny vrstvy");
    aSkrytVse = akce("Skrýt všechny vrstvy");
    aZamknoutVse = akce("Zamknout všechny vrstvy");
    aOdemknoutVse = akce("Odemknout všechny vrstvy");
    aPosunoutNahoru = akce("Posunout nahoru", QKeySequence(Qt::CTRL | Qt::Key_Up));
    aPosunoutDolu = akce("Posunout dolů", QKeySequence(Qt::CTRL | Qt::Key_Down));
    aSeraditAbecedneAZ = akce("Seřadit od A do Z");
    aSeraditAbecedneZA = akce("Seřadit od Z do A");
    aSeraditUspaneNakonec = akce("Uspané přesunout na konec");
    aPoradiPrvkuPrvniDospod = akce("Pořadí - první dospod");
    aPoradiPrvkuPrvniNavrch = akce("Pořadí - první navrch");
    aZobrazeniPodleProjektu = akce("Zobrazení podle projektu");
    aZobrazeniPodleRozvrzeni = akce("Zobrazení podle tisku...");
    aNajitPredchozi = akce("Najít předchozí");
    aNajitNasledujici = akce("Najít následující");
    aOK = akce("&OK");
    aStorno = akce("Storno");
    aZavrit = akce("Zavřít");
    for (int i = 0; i < int(std::size(kBarvy)); ++i) {
        QAction* a = akce(kBarvy[i].Text, QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + i)));
        a->setObjectName(QString::fromLatin1(kBarvy[i].Jmeno));
        a->setCheckable(true);
        a->setData(kBarvy[i].Index);
        // The entry without a highlight has no colour to show, so it gets no icon.
        if (kBarvy[i].Index != tVrstvaObj::kBezOdliseni) {
            QPixmap pm(12, 12);
            // The low byte of a palette value is red and the third byte blue, so 0x0000FF gives a
            // red square.
            pm.fill(QColor::fromRgb(Paleta[kBarvy[i].Index] & 0xFF, (Paleta[kBarvy[i].Index] >> 8) & 0xFF,
                                    (Paleta[kBarvy[i].Index] >> 16) & 0xFF));
            a->setIcon(QIcon(pm));
        }
        // The colour index is read back from the action's data, which lets one handler serve the
        // whole table.
        connect(a, &QAction::triggered, this, Guarded([this, a] { aBarvaExecute(uint8_t(a->data().toInt())); }));
        Barvy << a;
    }
    // A tool button takes its text, tip and enabled state from its default action, so the two
    // search buttons need no mirroring of the kind tlacitko does.
    hledani->addWidget([&] {
        auto* b = new QToolButton(this);
        b->setDefaultAction(aNajitPredchozi);
        return b;
    }());
    hledani->addWidget([&] {
        auto* b = new QToolButton(this);
        b->setDefaultAction(aNajitNasledujici);
        return b;
    }());

    auto* vpravo = new QVBoxLayout;
    hlavni->addLayout(vpravo);
    // Makes a push button that triggers the action. A QPushButton cannot adopt a QAction, so the
    // changed signal is used to carry over the enabled state, visibility and text; the state of
    // the button follows once UpravAkce or Nastav changes the action.
    auto tlacitko = [&](QAction* a) {
        auto* b = new QPushButton(a->text(), this);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] {
            b->setEnabled(a->isEnabled());
            b->setVisible(a->isVisible());
            b->setText(a->text());
        });
        vpravo->addWidget(b);
        return b;
    };
    bOK = tlacitko(aOK);
    bOK->setDefault(true);
    bStorno = tlacitko(aStorno);
    vpravo->addSpacing(12);
    for (QAction* a : {aPridat, aPridatKopii, aUpravit, aOdstranit, aNastavitPracovni, aZadnaPracovni,
                       aZobrazeniPodleProjektu, aPosunoutNahoru, aPosunoutDolu})
        tlacitko(a);
    auto* dalsi = new QPushButton(U("Další"), this);
    auto* menu = new QMenu(dalsi);
    for (QAction* a : {aZobrazitVse, aSkrytVse, aZamknoutVse, aOdemknoutVse, aZobrazeniPodleRozvrzeni})
        menu->addAction(a);
    menu->addSeparator();
    for (QAction* a : {aSeraditAbecedneAZ, aSeraditAbecedneZA, aSeraditUspaneNakonec, aPoradiPrvkuPrvniDospod,
                       aPoradiPrvkuPrvniNavrch})
        menu->addAction(a);
    menu->addSeparator();
    menu->addActions(Barvy);
    dalsi->setMenu(menu);
    vpravo->addWidget(dalsi);
    vpravo->addStretch(1);
    // With this policy the grid builds its context menu from its own list of actions. They are the
    // same objects as in the buttons, so their enabled and checked states agree.
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QAction* a : {aZobrazit, aZamknout, aUspat, aUpravit, aNastavitPracovni}) Grid->addAction(a);

    // Handlers are connected through Guarded in one place; a new action should be connected this
    // way too, to get the same exception handling as the others.
    auto spoj = [this](QAction* a, auto f) { connect(a, &QAction::triggered, this, Guarded(f)); };
    spoj(aZobrazit, [this] { ZmenZobrazeni(VybranaVrstva()); });
    spoj(aZamknout, [this] { ZmenZamceni(VybranaVrstva()); });
    spoj(aUspat, [this] { ZmenUspani(VybranaVrstva()); });
    spoj(aPridat, [this] { aPridatExecute(); });
    spoj(aPridatKopii, [this] { aPridatKopiiExecute(); });
    spoj(aUpravit, [this] { aUpravitExecute(); });
    spoj(aOdstranit, [this] { aOdstranitExecute(); });
    // The working layer is stored as an index into Vrstvy, not as a table row, and -1 stands for
    // none.
    spoj(aNastavitPracovni, [this] {
        if (VybranaVrstva() < 0) return;
        pr->fPracovniVrstva = int16_t(VybranaVrstva());
        Zmeneno();
    });
    spoj(aZadnaPracovni, [this] {
        pr->fPracovniVrstva = -1;
        Zmeneno();
    });
    spoj(aZobrazitVse, [this] { aHromadneExecute(true, true); });
    spoj(aSkrytVse, [this] { aHromadneExecute(true, false); });
    spoj(aZamknoutVse, [this] { aHromadneExecute(false, true); });
    spoj(aOdemknoutVse, [this] { aHromadneExecute(false, false); });
    spoj(aPosunoutNahoru, [this] { aPosunoutExecute(-1); });
    spoj(aPosunoutDolu, [this] { aPosunoutExecute(1); });
    spoj(aSeraditAbecedneAZ, [this] { aSeraditAbecedneExecute(false); });
    spoj(aSeraditAbecedneZA, [this] { aSeraditAbecedneExecute(true); });
    spoj(aSeraditUspaneNakonec, [this] { aSeraditUspaneNakonecExecute(); });
    spoj(aPoradiPrvkuPrvniDospod, [this] { aPoradiPrvkuExecute(false); });
    spoj(aPoradiPrvkuPrvniNavrch, [this] { aPoradiPrvkuExecute(true); });
    // Copies the visibility stored in the project's layers over the working copy. Nastav shows
    // this action only in the visibility mode, where that copy is in use.
    spoj(aZobrazeniPodleProjektu, [this] {
        for (int i = 0; i < pr->Vrstvy.Count(); ++i) TempViditelnostVrstev.NastavViditelnost(i, pr->Vrstvy[i]->Vis);
        Zmeneno();
    });
    spoj(aZobrazeniPodleRozvrzeni, [this] { aZobrazeniPodleRozvrzeniExecute(); });
    // Starting one row beside the current one makes repeated searches move on instead of finding
    // the same row again.
    spoj(aNajitNasledujici, [this] { Hledej(Grid->currentRow() + 1, 1); });
    spoj(aNajitPredchozi, [this] { Hledej(Grid->currentRow() - 1, -1); });
    spoj(aOK, [this] { aOKExecute(); });
    spoj(aStorno, [this] { reject(); });
    spoj(aZavrit, [this] { aZavritExecute(); });
    // Each edit of the text searches again from the first row, so the selection goes to the
    // topmost match. Clearing the text leaves the selection alone, and UpravAkce then disables the
    // two search actions.
    connect(eHledanyNazevVrstvy, &QLineEdit::textChanged, this, [this](const QString& t) {
        HledanyNazevVrstvy = Hledatelne(t);
        if (!HledanyNazevVrstvy.isEmpty()) Hledej(0, 1);
        UpravAkce();
    });
    connect(eHledanyNazevVrstvy, &QLineEdit::returnPressed, Grid, [this] { Grid->setFocus(); });
    // Columns 1 to 3 act as switches for visible, locked and dormant, so these numbers have to
    // match the columns that Obnov fills. The row is turned into a layer index first.
    connect(Grid, &QTableWidget::cellClicked, this, Guarded([this](int r, int c) {
                const int v = r < SeznamVrstev.Count() ? SeznamVrstev[r].PuvodniCisloVrstvy : -1;
                if (v < 0) return;
                if (c == 1)
                    ZmenZobrazeni(v);
                else if (c == 2)
                    ZmenZamceni(v);
                else if (c == 3)
                    ZmenUspani(v);
            }));
    connect(Grid, &QTableWidget::cellDoubleClicked, this, Guarded([this](int, int c) {
                // The switch columns already react to single clicks, so a double click there must
                // not also confirm or open the editor.
                if (c >= 1 && c <= 3) return;
                // In the visibility mode both flags are false, so a double click on the name does
                // nothing.
                if (Vybira)
                    aOKExecute();
                else if (SmiMenit)
                    aUpravitExecute();
            }));
    connect(Grid, &QTableWidget::currentCellChanged, this, [this] { UpravAkce(); });
}

TVrstvyForm::~TVrstvyForm() = default;

void TVrstvyForm::Nastav(tProjekt* aPr, iOknoProjektu* aOkno, bool aVybira, bool aSmiMenit, int16_t aNastavitVrstvu,
                         tViditelnostVrstev* aViditelnostVrstev, const QString& aDodatekTitulkuOkna) {
    pr = aPr;
    Okno = aOkno;
    fNastavitVrstvu = aNastavitVrstvu;
    ViditelnostVrstev = aViditelnostVrstev;
    // A visibility object takes precedence over the other two wishes. With aVybira, aSmiMenit and
    // aViditelnostVrstev all given, Vybira and SmiMenit end up false and only SmiMenitZobrazeni is
    // true.
    Vybira = aVybira && !aViditelnostVrstev;
    SmiMenitZobrazeni = aSmiMenit || aViditelnostVrstev;
    SmiMenit = aSmiMenit && !aViditelnostVrstev;
    // The changes are made in a working copy; aOKExecute writes it back, so cancelling leaves the
    // caller's object as it was.
    if (aViditelnostVrstev) TempViditelnostVrstev.Assign(aViditelnostVrstev);
    DodatekTitulkuOkna = aDodatekTitulkuOkna;
    QString titulek = Vybira              ? U("Výběr vrstvy")
                      : ViditelnostVrstev ? U("Nastavení viditelnosti vrstev")
                                          : U("Definice vrstev");
    if (!DodatekTitulkuOkna.isEmpty()) titulek += QStringLiteral(" - ") + DodatekTitulkuOkna;
    setWindowTitle(titulek);
    const bool definice = !Vybira && !ViditelnostVrstev;
    if (definice) {
        // The cancel button carries "Zavřít" instead of the hidden Storno.
        disconnect(aStorno, nullptr, bStorno, nullptr);
        // Both links to aStorno have to go before that action is hidden below: the mirroring would
        // hide this button with it, and the old click link would still trigger Storno. The button
        // then triggers aZavrit.
        disconnect(bStorno, nullptr, nullptr, nullptr);
        bStorno->setText(aZavrit->text());
        connect(bStorno, &QPushButton::clicked, aZavrit, &QAction::trigger);
    }
    aOK->setVisible(!definice);
    aStorno->setVisible(!definice);
    bStorno->setVisible(true);
    bStorno->setEnabled(true);
    aNastavitPracovni->setVisible(!ViditelnostVrstev);
    aZadnaPracovni->setVisible(!ViditelnostVrstev);
    aZobrazeniPodleProjektu->setVisible(ViditelnostVrstev != nullptr);
    // The table is filled after the mode flags and the working copy are set, because Obnov and
    // UpravAkce read them.
    Obnov();
    // Estimates the height that shows all rows plus the header: what lies outside the grid, plus
    // the rows. With 10 layers, 30-pixel sections, a dialog of 400 and a grid of 240 it is 400 +
    // 11 * 31 - 240 + 5 = 506. The result is capped at 900, beyond which the grid scrolls.
    const int radky = std::max(2, pr->Vrstvy.Count() + 1);
    const int potreba = height() + radky * (Grid->verticalHeader()->defaultSectionSize() + 1) - Grid->height() + 5;
    if (height() < potreba) resize(width(), std::min(potreba, 900));
}

// Reads the working copy in the visibility mode and the layer's own flag otherwise, so the table
// shows the same source that ZmenZobrazeni changes. An index without a layer counts as hidden in
// the latter case.
bool TVrstvyForm::Viditelna(int v) const {
    if (ViditelnostVrstev) return TempViditelnostVrstev.JeViditelna(v);
    const tVrstvaObj* o = pr->Vrstvy.Vrstva(v);
    return o && o->Vis;
}

// Rebuilds the whole table from the project and restores the selection by layer, not by row, since
// sorting and moving change the rows.
void TVrstvyForm::Obnov() {
    if (!pr) return;
    // This has to be read before the list is rebuilt, because VybranaVrstva translates the current
    // row through the old list. A layer requested in fNastavitVrstvu wins and is used once.
    const int vybrana = fNastavitVrstvu >= 0 ? fNastavitVrstvu : VybranaVrstva();
    fNastavitVrstvu = -1;
    SeznamVrstev.PripravSeznam(pr->Vrstvy, false);
    // The elements are counted in a single pass over the project, and the totals are then handed
    // to the rows.
    tVrstvyPocetPrvku pocty;
    for (tObjektQv* p : pr->VsechnyPrvky) pocty.PridejPrvek(p->Vrstva);
    SeznamVrstev.DoplnPoctyPrvku(&pocty);
    // Without the blocker, setting the current cell would run UpravAkce in the middle of the
    // rebuild; it is called once at the end instead.
    const QSignalBlocker blok(Grid);
    Grid->setRowCount(SeznamVrstev.Count());
    const int pracovni = pr->PracovniVrstva();
    for (int r = 0; r < SeznamVrstev.Count(); ++r) {
        const tRazeniVrstvaObj& z = SeznamVrstev[r];
        const int v = z.PuvodniCisloVrstvy;
        // Red for the working layer takes precedence over grey for a dormant one, so a dormant
        // working layer is shown in red.
        const QColor barva = v == pracovni      ? Qt::red
                             : z.Vrstva->Uspana ? QColor(128, 128, 128)
                                                : palette().text().color();
        auto bunka = [&](int c, const QString& t, Qt::Alignment a) {
            auto* i = new QTableWidgetItem(t);
            i->setTextAlignment(a | Qt::AlignVCenter);
            i->setForeground(c == 5 ? QColor(128, 128, 128) : barva);
            Grid->setItem(r, c, i);
            return i;
        };
        QTableWidgetItem* nazev = bunka(0, z.Vrstva->Nazev, Qt::AlignLeft);
        if (z.Vrstva->BarevneOdliseni != tVrstvaObj::kBezOdliseni) {
            const TColor c = Paleta[z.Vrstva->BarevneOdliseni];
            QPixmap pm(12, 12);
            pm.fill(QColor::fromRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            nazev->setIcon(QIcon(pm));
        }
        if (!HledanyNazevVrstvy.isEmpty() && Hledatelne(z.Vrstva->Nazev).contains(HledanyNazevVrstvy))
            nazev->setBackground(QColor(255, 255, 0));
        bunka(1, Viditelna(v) ? U("✓") : QString(), Qt::AlignCenter);
        bunka(2, z.Vrstva->Zamcena ? U("🔒") : QString(), Qt::AlignCenter);
        bunka(3, z.Vrstva->Uspana ? U("z") : QString(), Qt::AlignCenter);
        bunka(4, QString::number(z.PocetPrvku), Qt::AlignRight);
        bunka(5, QString::number(v + 1), Qt::AlignRight);
    }
    Grid->resizeColumnsToContents();
    // The name column is set to stretch again after the columns are fitted to their contents, so
    // it takes up the remaining width.
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // If the wanted layer is not in the list, the first row becomes current; an empty list gets no
    // current row.
    const int radek = SeznamVrstev.NajdiVrstvu(vybrana);
    Grid->setCurrentCell(radek >= 0 ? radek : (SeznamVrstev.Count() ? 0 : -1), 0);
    const tVrstvaObj* p = pr->Vrstvy.Vrstva(pracovni);
    Pracovni->setText(p ? QStringLiteral("%1. %2").arg(pracovni + 1).arg(p->Nazev) : U("- žádná vrstva -"));
    UpravAkce();
}

// Gives one row as plain text in the column order of the grid, with the three flags as "1" or "0"
// instead of symbols. The row has to be within SeznamVrstev, as it is not checked here.
QStringList TVrstvyForm::Radek(int r) const {
    const tRazeniVrstvaObj& z = SeznamVrstev[r];
    return {z.Vrstva->Nazev,
            Viditelna(z.PuvodniCisloVrstvy) ? "1" : "0",
            z.Vrstva->Zamcena ? "1" : "0",
            z.Vrstva->Uspana ? "1" : "0",
            QString::number(z.PocetPrvku),
            QString::number(z.PuvodniCisloVrstvy + 1)};
}

// Returns the index into Vrstvy, not the row: if the layer with index 4 has been moved to the top,
// row 0 gives 4. Without a valid current row it gives -1, which the handlers test for.
int TVrstvyForm::VybranaVrstva() const {
    const int r = Grid->currentRow();
    return r >= 0 && r < SeznamVrstev.Count() ? SeznamVrstev[r].PuvodniCisloVrstvy : -1;
}

void TVrstvyForm::VyberVrstvu(int aVrstva) {
    const int r = SeznamVrstev.NajdiVrstvu(aVrstva);
    if (r >= 0) Grid->setCurrentCell(r, 0);
}

// Derives the state of the actions from the mode, the rights and the selected layer. It runs after
// each rebuild, on a change of the current row and on a change of the searched text, so a new
// action with such conditions belongs here.
void TVrstvyForm::UpravAkce() {
    if (!pr) return;
    const int v = VybranaVrstva();
    const int r = Grid->currentRow();
    const tVrstvaObj* o = pr->Vrstvy.Vrstva(v);
    aZobrazit->setEnabled(SmiMenitZobrazeni && o);
    aZobrazit->setChecked(o && Viditelna(v));
    for (QAction* a : {aZamknout, aUspat, aUpravit, aOdstranit, aPridatKopii, aNastavitPracovni})
        a->setEnabled(SmiMenit && o);
    aZamknout->setChecked(o && o->Zamcena);
    aUspat->setChecked(o && o->Uspana);
    for (QAction* a : {aPridat, aZadnaPracovni, aZamknoutVse, aOdemknoutVse}) a->setEnabled(SmiMenit);
    for (QAction* a : {aZobrazitVse, aSkrytVse, aZobrazeniPodleProjektu, aZobrazeniPodleRozvrzeni})
        a->setEnabled(SmiMenitZobrazeni);
    aZobrazeniPodleRozvrzeni->setVisible(SmiMenitZobrazeni);
    // Moving is limited by the row, not the layer index: the first row cannot go up and the last
    // cannot go down.
    aPosunoutNahoru->setEnabled(SmiMenit && o && r > 0);
    aPosunoutDolu->setEnabled(SmiMenit && o && r < SeznamVrstev.Count() - 1);
    aSeraditAbecedneAZ->setEnabled(SmiMenit && pr->Vrstvy.Count() >= 2);
    aSeraditAbecedneZA->setEnabled(SmiMenit && pr->Vrstvy.Count() >= 2);
    for (QAction* a : {aSeraditUspaneNakonec, aPoradiPrvkuPrvniDospod, aPoradiPrvkuPrvniNavrch})
        a->setEnabled(SmiMenit && !ViditelnostVrstev);
    for (QAction* a : Barvy) {
        a->setEnabled(SmiMenit && o);
        // The colour action that matches the layer's stored index is checked; with no layer
        // selected they are all unchecked.
        a->setChecked(o && o->BarevneOdliseni == uint8_t(a->data().toInt()));
    }
    aNajitPredchozi->setEnabled(!HledanyNazevVrstvy.isEmpty());
    aNajitNasledujici->setEnabled(!HledanyNazevVrstvy.isEmpty());
}

// To be called after the data has changed. A handler that wants a particular layer selected has to
// set fNastavitVrstvu beforehand, since Obnov uses it up.
void TVrstvyForm::Zmeneno() {
    MaPrekreslit = true;
    Obnov();
}

void TVrstvyForm::ZmenZobrazeni(int v) {
    tVrstvaObj* o = pr->Vrstvy.Vrstva(v);
    // The right is tested here as well, because a click in the grid calls this directly and passes
    // by the disabled state of the action.
    if (!SmiMenitZobrazeni || !o) return;
    if (ViditelnostVrstev)
        TempViditelnostVrstev.NastavViditelnost(v, !TempViditelnostVrstev.JeViditelna(v));
    else
        o->Vis = !o->Vis;
    fNastavitVrstvu = int16_t(v);
    Zmeneno();
}

void TVrstvyForm::ZmenZamceni(int v) { PrepniPriznak(v, &tVrstvaObj::Zamcena); }

void TVrstvyForm::ZmenUspani(int v) { PrepniPriznak(v, &tVrstvaObj::Uspana); }

// Shared by locking and putting to sleep; the pointer to member says which flag of the layer to
// flip. It needs SmiMenit, so in the visibility mode these columns do not react.
void TVrstvyForm::PrepniPriznak(int v, bool tVrstvaObj::*aPriznak) {
    tVrstvaObj* o = pr->Vrstvy.Vrstva(v);
    if (!SmiMenit || !o) return;
    o->*aPriznak = !(o->*aPriznak);
    fNastavitVrstvu = int16_t(v);
    Zmeneno();
}

// The new layer goes to the end of Vrstvy, so the layer indices stored in the elements stay valid.
// Cancelling the form adds nothing.
void TVrstvyForm::aPridatExecute() {
    if (!SmiMenit) return;
    tVrstvaObj nova;
    TVrstvaForm d(pr, this);
    d.Nastav(&nova);
    if (d.exec() != QDialog::Accepted) return;
    // The order is set after the form has been confirmed, because the form overwrites nova with
    // its own copy. One above the highest Poradi places the layer last.
    nova.Poradi = SeznamVrstev.NejvyssiPoradi() + 1;
    auto v = std::make_unique<tVrstvaObj>();
    v->Assign(&nova);
    pr->Vrstvy.Add(std::move(v));
    fNastavitVrstvu = int16_t(pr->Vrstvy.Count() - 1);
    Zmeneno();
}

void TVrstvyForm::aPridatKopiiExecute() {
    const int zdroj = VybranaVrstva();
    if (!SmiMenit || zdroj < 0) return;
    tVrstvaObj nova;
    nova.Assign(pr->Vrstvy[zdroj]);
    // The copy gets a unique name before the form opens, so the user sees the proposal and can
    // still change it.
    nova.Nazev = pr->Vrstvy.VytvorJedinecnyNazev(nova.Nazev, QStringLiteral(" - ") + U("kopie"));
    TVrstvaForm d(pr, this);
    d.Nastav(&nova);
    if (d.exec() != QDialog::Accepted) return;
    nova.Poradi = SeznamVrstev.NejvyssiPoradi() + 1;
    auto v = std::make_unique<tVrstvaObj>();
    v->Assign(&nova);
    pr->Vrstvy.Add(std::move(v));
    const int cil = pr->Vrstvy.Count() - 1;
    // The elements are duplicated only after the layer has been added, since cil is the index of
    // that new layer.
    pr->SchrankaProjektu().DuplikovatPrvkyVeVrstve(nullptr, &pr->VsechnyPrvky, zdroj, cil);
    fNastavitVrstvu = int16_t(cil);
    Zmeneno();
}

void TVrstvyForm::aUpravitExecute() {
    const int v = VybranaVrstva();
    if (!SmiMenit || v < 0) return;
    TVrstvaForm d(pr, this);
    // The form receives the project's layer itself and writes into it on confirmation, so nothing
    // has to be copied back here.
    d.Nastav(pr->Vrstvy[v]);
    if (d.exec() != QDialog::Accepted) return;
    fNastavitVrstvu = int16_t(v);
    Zmeneno();
    Grid->setFocus();
}

void TVrstvyForm::aOdstranitExecute() {
    const int v = VybranaVrstva();
    if (!SmiMenit || v < 0) return;
    // Index 0 is the layer shown to the user as number 1, and it has to stay.
    if (v == 0) return ShowWarning(U("Vrstva č. 1 nemůže být odstraněna."));
    int pocet = 0;
    for (tObjektQv* p : pr->VsechnyPrvky)
        if (p->Vrstva == v) ++pocet;
    // Deleting is one step of the undo history, so the question does not
    // warn of a loss the program no longer causes.
    const QString otazka = U("Opravdu chcete odstranit vrstvu č. %1 (%2)? Počet prvků v této vrstvě: %3")
                               .arg(v + 1)
                               .arg(pr->Vrstvy[v]->Nazev)
                               .arg(pocet);
    // Only the answer 1 goes on; any other one just refreshes the table.
    if (AskYesNoCancel(otazka) != 1) return Obnov();
    bool nahradit = false;
    int cim = -1;
    // An empty layer needs no decision about elements, so the second dialog is skipped and
    // nahradit stays false with cim at -1.
    if (pocet > 0) {
        TVrstvyAkcePriMazaniForm d(this);
        d.Nastav(*pr, v);
        if (d.exec() != QDialog::Accepted) return;
        nahradit = d.Nahradit;
        cim = d.NahraditCim;
    }
    // Read before the removal, because afterwards the index v no longer stands for the removed
    // layer and the comparison below would mean nothing.
    const int pracovni = pr->PracovniVrstva();
    if (!OdstranVrstvu(*pr, v, nahradit, cim)) return;
    if (pracovni == v)
        ShowWarning(U("Protože jste právě odstranili pracovní vrstvu, není nyní vybrána žádná pracovní vrstva."));
    if (ViditelnostVrstev) TempViditelnostVrstev.NahradVrstvu(v, -1);
    Zmeneno();
    Grid->setFocus();
}

// Swaps two neighbours in the display order and then numbers all the layers anew. With orders 0,
// 5, 9 for A, B, C, moving C up gives A, C, B with 0, 1, 2. The positions in Vrstvy do not change,
// so the elements keep their layers.
void TVrstvyForm::aPosunoutExecute(int aSmer) {
    const int r = Grid->currentRow();
    const int kam = r + aSmer;
    if (!SmiMenit || r < 0 || kam < 0 || kam >= SeznamVrstev.Count()) return;
    std::vector<tVrstvaObj*> poradi;
    for (int i = 0; i < SeznamVrstev.Count(); ++i) poradi.push_back(SeznamVrstev[i].Vrstva);
    std::swap(poradi[size_t(r)], poradi[size_t(kam)]);
    for (size_t i = 0; i < poradi.size(); ++i) poradi[i]->Poradi = int32_t(i);
    // SeznamVrstev still holds the old order here, so row r is the layer that was moved, and the
    // selection follows it to its new place.
    fNastavitVrstvu = int16_t(SeznamVrstev[r].PuvodniCisloVrstvy);
    Zmeneno();
}

void TVrstvyForm::aSeraditAbecedneExecute(bool aSestupne) {
    if (!SmiMenit) return;
    if (AskYesNoCancel(U("Opravdu chcete vrstvy seřadit abecedně podle názvu? Uspané vrstvy budou na konci "
                         "seznamu.")) != 1)
        return;
    // Sorting alone affects only the list of this dialog; PoznamenejPoradi has to follow before
    // Zmeneno, because Obnov prepares the list afresh from the layers.
    SeznamVrstev.SeradAbecedne(aSestupne);
    SeznamVrstev.PoznamenejPoradi();
    Zmeneno();
}

void TVrstvyForm::aSeraditUspaneNakonecExecute() {
    int uspane = 0;
    // The flag is added as 0 or 1, which counts the dormant layers; with none there is nothing to
    // move and no question is asked.
    for (int i = 0; i < pr->Vrstvy.Count(); ++i) uspane += pr->Vrstvy[i]->Uspana;
    if (uspane == 0) return ShowWarning(U("Projekt neobsahuje žádnou uspanou vrstvu."));
    if (AskYesNoCancel(U("Opravdu chcete všechny uspané vrstvy (celkem %1) zařadit na konec seznamu?").arg(uspane)) !=
        1)
        return;
    SeznamVrstev.DejUspaneNaKonec();
    SeznamVrstev.PoznamenejPoradi();
    Zmeneno();
}

void TVrstvyForm::aPoradiPrvkuExecute(bool aPrvniNavrch) {
    const QString otazka =
        aPrvniNavrch ? U("Opravdu chcete změnit pořadí kreslení všech prvků v půdorysu? Prvky vrstvy, která je "
                         "první v seznamu, budou přesunuty navrch, prvky poslední vrstvy dospodu. Pořadí prvků v "
                         "rámci jedné vrstvy se nezmění.")
                     : U("Opravdu chcete změnit pořadí kreslení všech prvků v půdorysu? Prvky vrstvy, která je "
                         "první v seznamu, budou přesunuty dospodu, prvky poslední vrstvy navrch. Pořadí prvků v "
                         "rámci jedné vrstvy se nezmění.");
    if (AskYesNoCancel(otazka) != 1) return;
    // This reorders the elements of the project, not the layers, going by the order of the layers
    // in the list.
    pr->VsechnyPrvky.SeradPodleVrstev(pr->Vrstvy, aPrvniNavrch);
    Zmeneno();
}

// The first argument picks visibility or locking and the second the new value, so (true, false)
// hides and (false, true) locks. The right tested depends on the first one.
void TVrstvyForm::aHromadneExecute(bool aZobrazeni, bool aZapnout) {
    if (aZobrazeni ? !SmiMenitZobrazeni : !SmiMenit) return;
    for (int i = 0; i < pr->Vrstvy.Count(); ++i) {
        tVrstvaObj* o = pr->Vrstvy[i];
        // Dormant layers keep their state in bulk changes, as the explanation in the layer form
        // promises.
        if (o->Uspana) continue;
        if (!aZobrazeni)
            o->Zamcena = aZapnout;
        else if (ViditelnostVrstev)
            TempViditelnostVrstev.NastavViditelnost(i, aZapnout);
        else
            o->Vis = aZapnout;
    }
    Zmeneno();
}

// Takes over the visibility that the dialog fills into vrstvy; if the dialog reports failure,
// nothing changes. Unlike the bulk actions, this sets dormant layers too.
void TVrstvyForm::aZobrazeniPodleRozvrzeniExecute() {
    if (!SmiMenitZobrazeni) return;
    tViditelnostVrstev vrstvy;
    if (!DialogyPrikazu().ViditelnostRozvrzeni(*pr, vrstvy)) return;
    for (int i = 0; i < pr->Vrstvy.Count(); ++i) {
        const bool vis = vrstvy.JeViditelna(i);
        if (ViditelnostVrstev)
            TempViditelnostVrstev.NastavViditelnost(i, vis);
        else
            pr->Vrstvy[i]->Vis = vis;
    }
    Zmeneno();
}

void TVrstvyForm::aBarvaExecute(uint8_t aBarva) {
    tVrstvaObj* o = pr->Vrstvy.Vrstva(VybranaVrstva());
    if (!SmiMenit || !o) return;
    o->BarevneOdliseni = aBarva;
    Zmeneno();
}

// Goes from row aOd in steps of aSmer to the edge of the list and does not wrap around. A start
// outside the list, such as -1 from the first row, finds nothing, and the selection then stays
// where it was.
void TVrstvyForm::Hledej(int aOd, int aSmer) {
    if (HledanyNazevVrstvy.isEmpty()) return;
    for (int r = aOd; r >= 0 && r < SeznamVrstev.Count(); r += aSmer)
        if (Hledatelne(SeznamVrstev[r].Vrstva->Nazev).contains(HledanyNazevVrstvy)) {
            Grid->setCurrentCell(r, 0);
            return;
        }
}

void TVrstvyForm::aOKExecute() {
    if (Vybira) {
        const int v = VybranaVrstva();
        // In the picker mode a layer has to be selected; without one the dialog stays open.
        if (v < 0) return;
        vyb_Vrstva = int16_t(v);
    } else if (ViditelnostVrstev) {
        // The only place where the working copy reaches the caller's visibility object.
        ViditelnostVrstev->Assign(&TempViditelnostVrstev);
        MaPrekreslit = true;
    }
    accept();
}

// A hidden layer must not remain the working one when the definitions are closed, so the working
// layer is reset to none. Closing by reject undoes nothing, as the edits are already in the
// project.
void TVrstvyForm::aZavritExecute() {
    const tVrstvaObj* o = pr->Vrstvy.Vrstva(pr->PracovniVrstva());
    if (o && !o->Vis) {
        pr->fPracovniVrstva = -1;
        MaPrekreslit = true;
    }
    reject();
}

void TVrstvyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Clearing a text left from before also empties HledanyNazevVrstvy through textChanged. The
    // focus then goes to the grid, so the arrow keys move through the layers at once.
    eHledanyNazevVrstvy->clear();
    Grid->setFocus();
}

void TVrstvyForm::keyPressEvent(QKeyEvent* e) {
    // Only F4 without modifiers is taken, so Alt+F4 is not caught here.
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier) {
        eHledanyNazevVrstvy->selectAll();
        eHledanyNazevVrstvy->setFocus();
        return;
    }
    if (IsEscapeKey(e)) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Both accept and reject end here, so the selection and the drawing are updated whichever way the
// dialog closes.
void TVrstvyForm::done(int r) {
    if (MaPrekreslit && pr) {
        const tViditelnostVrstev* vv = Okno ? Okno->ViditelneVrstvy() : nullptr;
        // The hidden elements are collected first, because deselecting them while walking through
        // pr->Vyber would change the list under the loop.
        std::vector<tObjektQv*> skryte;
        for (tObjektQv* p : pr->Vyber)
            if (!p->JeViditelny(pr, vv)) skryte.push_back(p);
        for (tObjektQv* p : skryte) pr->Select(p, Okno, false);
        pr->PrekresliVsechny();
    }
    QDialog::done(r);
}
