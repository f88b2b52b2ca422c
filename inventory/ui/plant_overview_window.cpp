/*
 * Lists the plants used in a project in a tool window that can be docked, and edits the filter
 * that narrows the list. A static registry maps a project to the overview bound to it; opening or
 * switching view windows rebinds a live overview through Nastav instead of creating another.
 * Sestav refills fPrehled and the grid together, so grid row r stands for item r, and the details
 * and the selection in the drawing depend on that. A timer polls the project: it closes the
 * overview when its view window is gone and rebuilds the list when the operation number changes.
 * The filter dialog stores its result in the project, after which Sestav reads it.
 */
#include "inventory/ui/plant_overview_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/expression.h"
#include "core/ui/number_edits.h"
#include "document/element_list.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "plantdb/plant_services.h"
#include "plantsurvey/inventory_code_lists.h"
#include "plantdb/plant_data.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "platform/sliced_jobs.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The window can be destroyed on its own when closed, so the values are QPointers that turn null
// by themselves. Code that walks the registry must expect null entries.
QHash<const tProjekt*, QPointer<TRostlinyPrehledForm>>& OknaPrehledu() {
    static QHash<const tProjekt*, QPointer<TRostlinyPrehledForm>> okna;
    return okna;
}

// The row order matters: row i stands for value i of the code list, and ZaskrtniPodle and
// Zaskrtnute use it as the bit number.
QListWidget* SeznamHodnot(const QStringList& aHodnoty, QWidget* parent) {
    auto* l = new QListWidget(parent);
    for (const QString& h : aHodnoty) {
        auto* i = new QListWidgetItem(h, l);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    return l;
}

// Bits 0 and 3 tick the first and fourth rows and clear the others. The test i < 256 must come
// first, since bitset::test throws for a position out of range.
void ZaskrtniPodle(QListWidget* l, const std::bitset<256>& aMnozina) {
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(i < 256 && aMnozina.test(size_t(i)) ? Qt::Checked : Qt::Unchecked);
}

// Reverse of ZaskrtniPodle; rows from 256 on have no bit and are left out.
std::bitset<256> Zaskrtnute(QListWidget* l) {
    std::bitset<256> m;
    for (int i = 0; i < l->count() && i < 256; ++i)
        if (l->item(i)->checkState() == Qt::Checked) m.set(size_t(i));
    return m;
}

/// Metres read as an expression (empty 0), stored as centimetres.
int16_t Centimetry(QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return 0;
    try {
        // Rounds to the nearest centimetre: 1.75 gives 175 and 1.234 gives 123. Plain conversion
        // would cut off the fraction, and a product just below a whole number would lose a
        // centimetre.
        return int16_t(std::lround(EvaluateExpression(t) * 100));
    } catch (const tQuvError&) {
        // Marks the field that could not be evaluated, then passes the error on to OkClick, which
        // shows the message and leaves the dialog open.
        e->setFocus();
        e->selectAll();
        throw;
    }
}

// Dividing by 100.0 keeps the centimetres: 175 is shown as 1.75, while integer division would give
// 1.
void UkazMetry(QLineEdit* e, int16_t cm) { SetEditFloatOrBlank(e, cm / 100.0); }

}  // namespace

// ------------------------------------------------------------ TRostlinyFiltrForm

TRostlinyFiltrForm::TRostlinyFiltrForm(const QString& aSlozkaFiltru, QWidget* parent)
    : QDialog(parent), fSlozka(aSlozkaFiltru) {
    setObjectName(QStringLiteral("RostlinyFiltrForm"));
    setWindowTitle(U("Nastavení filtru rostlin"));
    resize(600, 485);
    auto* hl = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    auto* rozmery = new QGroupBox(U("Rozměry a stáří"), this);
    auto* g = new QGridLayout(rozmery);
    auto edit = [&](const char* jmeno) {
        auto* e = new QLineEdit(rozmery);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMinimumWidth(70);
        e->setMaximumWidth(90);
        return e;
    };
    eVyskaOd = edit("eVyskaOd");
    eVyskaDo = edit("eVyskaDo");
    eSirkaOd = edit("eSirkaOd");
    eSirkaDo = edit("eSirkaDo");
    eVekOd = edit("eVekOd");
    eVekDo = edit("eVekDo");
    const struct {
        const char* Popis;
        QLineEdit *Od, *Do;
    } radky[] = {
        {"Výška [m] od:", eVyskaOd, eVyskaDo}, {"Šířka [m] od:", eSirkaOd, eSirkaDo}, {"Věk [r] od:", eVekOd, eVekDo}};
    int r = 0;
    for (const auto& rd : radky) {
        g->addWidget(new QLabel(U(rd.Popis), rozmery), r, 0);
        g->addWidget(rd.Od, r, 1);
        g->addWidget(new QLabel(U("do:"), rozmery), r, 2);
        g->addWidget(rd.Do, r, 3);
        ++r;
    }
    horni->addWidget(rozmery);
    auto* sad = new QGroupBox(U("Sadovnická hodnota"), this);
    (new QVBoxLayout(sad))->addWidget(eSadHodnoty = SeznamHodnot(yySadHodnoty(), sad));
    auto* did = new QGroupBox(U("Didaktická hodnota"), this);
    (new QVBoxLayout(did))->addWidget(eDidHodnoty = SeznamHodnot(yyDidHodnoty(), did));
    eSadHodnoty->setObjectName(QStringLiteral("eSadHodnoty"));
    eDidHodnoty->setObjectName(QStringLiteral("eDidHodnoty"));
    horni->addWidget(sad);
    horni->addWidget(did);
    hl->addLayout(horni);

    pnPripravene = new QWidget(this);
    auto* pl = new QHBoxLayout(pnPripravene);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(U("Připravené seznamy:"), pnPripravene));
    ePripravene = new QComboBox(pnPripravene);
    ePripravene->setObjectName(QStringLiteral("ePripravene"));
    pl->addWidget(ePripravene, 1);
    ePridavat = new QCheckBox(U("Přidávat k filtru"), pnPripravene);
    pl->addWidget(ePridavat);
    QStringList seznamy;
    if (!fSlozka.isEmpty())  // an empty name would be the working folder
        for (const QFileInfo& fi : QDir(fSlozka).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            seznamy.append(fi.completeBaseName());
    // The names have lost just their last suffix, so "park.old.txt" is listed as "park.old", and
    // VyberPripravenySeznam finds the file by adding ".txt" again.
    seznamy.sort(Qt::CaseInsensitive);
    // The blank first entry means no list chosen; the handler below ignores index 0.
    ePripravene->addItem(QString());
    ePripravene->addItems(seznamy);
    pnPripravene->setVisible(!seznamy.isEmpty());
    // The activated signal comes from the user's choice, not from filling the box, and also when
    // the same entry is picked again, so a list can be loaded repeatedly.
    connect(ePripravene, &QComboBox::activated, this, [this](int i) {
        if (i > 0) VyberPripravenySeznam(ePripravene->itemText(i));
    });
    hl->addWidget(pnPripravene);

    hl->addWidget(new QLabel(U("Vědecké názvy rostlin (každý na samostatném řádku):"), this));
    eNazvy = new QPlainTextEdit(this);
    eNazvy->setObjectName(QStringLiteral("eNazvy"));
    hl->addWidget(eNazvy, 1);

    auto* tl = new QHBoxLayout;
    auto* bVymazat = new QPushButton(U("&Vymazat"), this);
    bVymazat->setObjectName(QStringLiteral("bVymazat"));
    tl->addWidget(bVymazat);
    tl->addStretch(1);
    auto* bOk = new QPushButton(U("&OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    auto* bStorno = new QPushButton(U("Storno"), this);
    bStorno->setObjectName(QStringLiteral("bStorno"));
    tl->addWidget(bOk);
    tl->addWidget(bStorno);
    hl->addLayout(tl);
    connect(bOk, &QPushButton::clicked, this, &TRostlinyFiltrForm::OkClick);
    connect(bStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(bVymazat, &QPushButton::clicked, this, &TRostlinyFiltrForm::VymazatClick);
}

// Copies the project's filter into the controls; the project itself stays untouched until OkClick.
// With a null project the controls keep their content and OkClick does nothing.
void TRostlinyFiltrForm::Nastav(tProjekt* aProjekt) {
    fProjekt = aProjekt;
    if (!fProjekt) return;
    const tRostlinyFiltr& f = fProjekt->RostlinyFiltr;
    UkazMetry(eVyskaOd, f.VyskaOd);
    UkazMetry(eVyskaDo, f.VyskaDo);
    UkazMetry(eSirkaOd, f.SirkaOd);
    UkazMetry(eSirkaDo, f.SirkaDo);
    SetEditIntOrBlank(eVekOd, f.VekOd);
    SetEditIntOrBlank(eVekDo, f.VekDo);
    ZaskrtniPodle(eSadHodnoty, f.SadHodnoty);
    ZaskrtniPodle(eDidHodnoty, f.DidHodnoty);
    eNazvy->setPlainText(f.Nazvy);
}

// Loads a prepared list into the names field, replacing the text or adding to it according to
// ePridavat. The file is opened before the field is cleared, so a failure to open it leaves the
// names as they were.
void TRostlinyFiltrForm::VyberPripravenySeznam(const QString& aNazev) {
    const QString cesta = QDir(fSlozka).filePath(aNazev + QStringLiteral(".txt"));
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowWarning(U("Soubor s filtrem \"%1\" nebyl nalezen.").arg(QDir::toNativeSeparators(cesta)));
        return;
    }
    if (!ePridavat->isChecked()) eNazvy->clear();
    // A title line precedes the names and becomes part of the text saved in the filter. Each line
    // read adds its line break in front, so lines A and B of list x give "--- x ---", A, B with no
    // blank line at the end.
    QString text = QStringLiteral("--- ") + aNazev + QStringLiteral(" ---");
    QTextStream in(&soubor);
    while (!in.atEnd()) text += QLatin1Char('\n') + in.readLine();
    eNazvy->appendPlainText(text);
}

// Everything is collected in a local filter and assigned in one step at the end. If a field fails
// halfway, the project keeps its former filter as a whole and the dialog stays open for
// correction.
void TRostlinyFiltrForm::OkClick() {
    if (!fProjekt) return;
    try {
        tRostlinyFiltr f;
        f.VyskaOd = Centimetry(eVyskaOd);
        f.VyskaDo = Centimetry(eVyskaDo);
        f.SirkaOd = Centimetry(eSirkaOd);
        f.SirkaDo = Centimetry(eSirkaDo);
        f.VekOd = int16_t(ControlIntOrZero(eVekOd));
        f.VekDo = int16_t(ControlIntOrZero(eVekDo));
        f.SadHodnoty = Zaskrtnute(eSadHodnoty);
        f.DidHodnoty = Zaskrtnute(eDidHodnoty);
        f.Nazvy = eNazvy->toPlainText();
        fProjekt->RostlinyFiltr.Assign(&f);
    } catch (const tQuvError& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

// Clears just the controls. The project's filter changes when OK is pressed, so Storno after
// clearing still keeps it.
void TRostlinyFiltrForm::VymazatClick() {
    if (AskYesNoCancel(U("Opravdu chcete vymazat aktuální filtr?")) != 1) return;
    for (QLineEdit* e : {eVyskaOd, eVyskaDo, eSirkaOd, eSirkaDo, eVekOd, eVekDo}) e->clear();
    ZaskrtniPodle(eSadHodnoty, {});
    ZaskrtniPodle(eDidHodnoty, {});
    eNazvy->clear();
}

// ------------------------------------------------------------ TRostlinyPrehledForm

TRostlinyPrehledForm::TRostlinyPrehledForm(const QString& aSlozkaFiltru, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), fSlozka(aSlozkaFiltru) {
    setObjectName(QStringLiteral("RostlinyPrehledForm"));
    // Closing destroys the window, so a plain pointer to it must not be kept across a close; the
    // registry's QPointer copes with that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(U("Přehled rostlin použitých v projektu"));
    resize(1000, 420);
    auto* hl = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    eFiltrovat = new QCheckBox(U("Filtrovat"), this);
    eFiltrovat->setObjectName(QStringLiteral("eFiltrovat"));
    horni->addWidget(eFiltrovat);
    auto* bFiltr = new QPushButton(U("Nastavit filtr..."), this);
    bFiltr->setObjectName(QStringLiteral("bNastavitFiltr"));
    horni->addWidget(bFiltr);
    eProslo = new QLabel(this);
    eProslo->setObjectName(QStringLiteral("eProslo"));
    horni->addWidget(eProslo);
    horni->addStretch(1);
    const struct {
        const char* Jmeno;
        const char* Popis;
        void (TRostlinyPrehledForm::*Akce)();
    } tlacitka[] = {{"bZobrazitAktualni", "Zobrazit aktuální", &TRostlinyPrehledForm::ZobrazAktualni},
                    {"bZobrazitVsechny", "Zobrazit všechny", &TRostlinyPrehledForm::ZobrazVsechny},
                    {"bKopirovat", "Kopírovat", &TRostlinyPrehledForm::Kopirovat}};
    for (const auto& t : tlacitka) {
        auto* b = new QPushButton(U(t.Popis), this);
        b->setObjectName(QString::fromLatin1(t.Jmeno));
        connect(b, &QPushButton::clicked, this, t.Akce);
        horni->addWidget(b);
    }
    aDock = new QAction(U("Panel"), this);
    aDock->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    // The shortcut works while the focus is in the overview or one of its children, so Ctrl+D
    // elsewhere in the program is not taken over.
    aDock->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    aDock->setToolTip(U("Přepnout zobrazení (samostatné okno nebo panel)"));
    addAction(aDock);
    connect(aDock, &QAction::triggered, this, &TRostlinyPrehledForm::Dokuj);
    auto* bDock = new QPushButton(aDock->text(), this);
    bDock->setObjectName(QStringLiteral("bDock"));
    bDock->setToolTip(aDock->toolTip());
    connect(bDock, &QPushButton::clicked, aDock, &QAction::trigger);
    connect(aDock, &QAction::changed, bDock, [this, bDock] { bDock->setEnabled(aDock->isEnabled()); });
    Dokovani.PripojAkci(aDock, bDock);
    horni->addWidget(bDock);
    auto* bZavrit = new QPushButton(U("Zavřít"), this);
    bZavrit->setObjectName(QStringLiteral("bZavrit"));
    connect(bZavrit, &QPushButton::clicked, this, &QWidget::close);
    horni->addWidget(bZavrit);
    hl->addLayout(horni);

    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumnCount(tPrehledRostlinProjektu::kPocetSloupcu);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The array is sized by the column count: a column added there without a width here would get
    // 0 and stay invisible, while surplus widths do not compile.
    static const int kSirky[tPrehledRostlinProjektu::kPocetSloupcu] = {40, 230, 175, 45, 58, 57, 27, 200, 150, 200};
    QStringList hlavicka;
    for (int s = 0; s < tPrehledRostlinProjektu::kPocetSloupcu; ++s) {
        // Row 0 of fPrehled holds the column titles and can be read before any project is bound.
        // Items follow from row 1, hence the r + 1 in Sestav.
        hlavicka.append(fPrehled.Bunka(0, s));
        Grid->setColumnWidth(s, kSirky[s]);
    }
    Grid->setHorizontalHeaderLabels(hlavicka);
    hl->addWidget(Grid, 1);

    auto* detaily = new QHBoxLayout;
    detaily->addWidget(new QLabel(U("Údaje o aktuální položce:"), this));
    auto stitek = [&](const char* popis, const char* jmeno) {
        detaily->addWidget(new QLabel(U(popis), this));
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(jmeno));
        l->setMinimumWidth(60);
        detaily->addWidget(l);
        return l;
    };
    lVek = stitek("Věk:", "lVek");
    lObvod = stitek("Obvod kmene:", "lObvod");
    lSadHodnota = stitek("Sadovnická hodnota:", "lSadHodnota");
    lDidHodnota = stitek("Didaktická hodnota:", "lDidHodnota");
    detaily->addStretch(1);
    hl->addLayout(detaily);

    // The new state is not passed on; Sestav reads the check box itself.
    connect(eFiltrovat, &QCheckBox::toggled, this, &TRostlinyPrehledForm::Sestav);
    connect(bFiltr, &QPushButton::clicked, this, &TRostlinyPrehledForm::NastavitFiltr);
    connect(Grid, &QTableWidget::currentCellChanged, this, [this] { UkazDetaily(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { ZobrazAktualni(); });
    // Created stopped; Nastav starts it once there is something to watch.
    fTimer = new QTimer(this);
    fTimer->setInterval(100);
    connect(fTimer, &QTimer::timeout, this, WaitingForSlicedJobs([this] { Sleduj(); }));
}

// Removes this window's entry and also null ones left by others. Since erase already returns the
// next position, the iterator advances by itself only when an entry stays.
TRostlinyPrehledForm::~TRostlinyPrehledForm() {
    for (auto it = OknaPrehledu().begin(); it != OknaPrehledu().end();)
        it = it.value() == this || it.value().isNull() ? OknaPrehledu().erase(it) : std::next(it);
}

void TRostlinyPrehledForm::Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno) {
    // one overview for the program: it lists the plants of the project it is bound to now
    for (auto it = OknaPrehledu().begin(); it != OknaPrehledu().end();)
        it = it.value() == this || it.value().isNull() ? OknaPrehledu().erase(it) : std::next(it);
    if (aProjekt) OknaPrehledu().insert(aProjekt, this);
    // The current row is dropped for another project, where it would point to an unrelated plant.
    // Another view window of the same project keeps it.
    const bool jinyProjekt = pProjekt != aProjekt;
    pProjekt = aProjekt;
    pOkno = aOkno;
    if (jinyProjekt) Grid->setCurrentCell(-1, -1);
    Sestav();
    // Started on each binding, because Sleduj stops the timer when the view window disappears.
    fTimer->start();
}

// Rebuilds the list from the project and fills the grid with it. Does nothing without a project,
// so the filter check box can be toggled before Nastav.
void TRostlinyPrehledForm::Sestav() {
    if (!pProjekt) return;
    fPrehled.Sestav(*pProjekt, eFiltrovat->isChecked(), SluzbyRostlin().Banka());
    const int pocet = int(fPrehled.Polozky().size());
    // With 12 of 40 plants passing the filter the label reads "12 / 40" in blue. With all of them
    // it gets the window's own text colour back, which must be set explicitly because the label's
    // palette still holds the blue.
    eProslo->setText(QStringLiteral("%1 / %2").arg(pocet).arg(fPrehled.Celkem()));
    QPalette pal = eProslo->palette();
    pal.setColor(QPalette::WindowText,
                 pocet < fPrehled.Celkem() ? QColor(Qt::blue) : palette().color(QPalette::WindowText));
    eProslo->setPalette(pal);
    // Shrinking the grid can move the current row and so run UkazDetaily while the cells are still
    // old; fPrehled is already the new list by then.
    Grid->setRowCount(pocet);
    for (int r = 0; r < pocet; ++r)
        for (int s = 0; s < tPrehledRostlinProjektu::kPocetSloupcu; ++s) {
            auto* i = new QTableWidgetItem(fPrehled.Bunka(r + 1, s));
            // Columns 0, 3, 4 and 5 are aligned right, the others left.
            const bool vpravo = s == 0 || (s >= 3 && s <= 5);
            i->setTextAlignment(Qt::AlignVCenter | (vpravo ? Qt::AlignRight : Qt::AlignLeft));
            // The grid takes ownership of the item and deletes the one it replaces, so repeated
            // rebuilds do not pile up items.
            Grid->setItem(r, s, i);
        }
    // Remembers the state the list was built from; Sleduj compares against it, and without this
    // line would rebuild at every tick.
    PosledniOp = pProjekt->CisloPosledniOperace;
    // Called directly because the current row may keep its number while another plant has moved
    // into it, and then the grid sends no signal.
    UkazDetaily();
}

// The pointer is looked up by address among the project's open windows and not dereferenced, since
// the view window may be destroyed already. An overview with no project or no window counts as
// lasting, so Sleduj does not close it.
bool TRostlinyPrehledForm::OknoTrva() const {
    if (!pProjekt || !pOkno) return true;
    const std::vector<iOknoProjektu*>& o = pProjekt->OtevrenaOkna();
    return std::find(o.begin(), o.end(), pOkno) != o.end();
}

// Runs on every timer tick and when the window is activated.
void TRostlinyPrehledForm::Sleduj() {
    // the window closes with the view window it belongs to
    if (!OknoTrva()) {
        pOkno = nullptr;
        // Deletion after close() is deferred to the event loop, so the rest of this method may
        // still run; stopping the timer prevents further ticks until then.
        fTimer->stop();
        close();
        return;
    }
    aDock->setEnabled(Dokovani.LzePrepnout());
    // Any difference triggers a rebuild, also a number lower than the remembered one.
    if (pProjekt && pProjekt->CisloPosledniOperace != PosledniOp) Sestav();
}

// At 144 dpi the wanted height is 170 * 144 / 96 = 255 pixels; a window 200 pixels high passes
// 200.
void TRostlinyPrehledForm::Dokuj() {
    // 170 pixels at 96 dpi, or the window's height when it is lower
    Dokovani.Prepni(std::min(qRound(170 * logicalDpiY() / 96.0), height()));
    // The Ctrl+D shortcut needs the focus inside the overview, so this lets the user switch back
    // from the keyboard.
    Grid->setFocus();
}

void TRostlinyPrehledForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Just the first showing may dock the window by itself; later ones, such as a repeated
    // opening, leave the user's arrangement alone.
    if (Stavajici) return;
    Stavajici = true;
    // on a tall main window the overview docks itself once it is shown
    const QWidget* hlavni = parentWidget() ? parentWidget()->window() : nullptr;
    // The limit scales with the resolution: at 120 dpi the main window must be higher than 740 *
    // 120 / 96 = 925 pixels.
    if (hlavni && hlavni->height() > 740 * logicalDpiY() / 96)
        QTimer::singleShot(0, this, [this] {
            // The timer of zero length runs this after the show event has finished. Both
            // conditions are tested here, at the moment of docking, because they may have changed
            // in between.
            if (!Dokovani.Dokovan() && Dokovani.LzePrepnout()) Dokuj();
        });
}

void TRostlinyPrehledForm::closeEvent(QCloseEvent* e) {
    Dokovani.Uvolni(false);
    QWidget::closeEvent(e);
}

// Fills the labels for the current grid row, or blanks them when there is none. The upper bound
// matters during Sestav: if the list has shrunk to 5 items while the grid still stands on row 12,
// reading that item would run past the end.
void TRostlinyPrehledForm::UkazDetaily() {
    const int r = Grid->currentRow();
    const bool v = r >= 0 && r < int(fPrehled.Polozky().size());
    const tRostlinaObj* p = v ? fPrehled.Polozky()[size_t(r)].Rostlina : nullptr;
    // A code outside its list gives an empty text instead of an invalid access.
    auto text = [](const QStringList& l, int i) { return i >= 0 && i < l.size() ? l[i] : QString(); };
    lVek->setText(p ? QString::number(p->Vek) : QString());
    lObvod->setText(p ? p->DejInventarizaci().ObvodKmene : QString());
    lSadHodnota->setText(p ? text(yySadHodnoty(), p->DejInventarizaci().SadHodnota) : QString());
    lDidHodnota->setText(p ? text(yyDidHodnoty(), p->DejInventarizaci().DidaktickaHodnota) : QString());
}

// Replaces the selection in the plan view by the plants of the current row or of the whole list. A
// view window that has closed is forgotten first, so its pointer is not used below.
void TRostlinyPrehledForm::UkazPrvky(bool aJenAktualni) {
    if (!OknoTrva()) pOkno = nullptr;
    if (!pProjekt || !pOkno) return;
    // Tested before Deselect, so a refusal leaves the existing selection intact.
    if (pOkno->TypOkna() != tTypOkna::toPudorys) {
        ShowWarning(U("Nejprve se přepněte do okna s půdorysem."));
        return;
    }
    pProjekt->Deselect(pOkno);
    tPrvky vybrane;
    const int r = Grid->currentRow();
    const auto& polozky = fPrehled.Polozky();
    if (aJenAktualni) {
        // Without a current row nothing is added, and as the old selection is already cleared, the
        // view ends with none.
        if (r >= 0 && r < int(polozky.size())) vybrane.Add(polozky[size_t(r)].Prvek, false);
    } else {
        for (const auto& p : polozky) vybrane.Add(p.Prvek, false);
    }
    pProjekt->SelectVyber(&vybrane, pOkno, true);
    pOkno->VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    // An optional callback which Otevri supplies; calling it unset would throw.
    if (UkazVybraneVOkne) UkazVybraneVOkne(pOkno);
}

void TRostlinyPrehledForm::ZobrazAktualni() { UkazPrvky(true); }
void TRostlinyPrehledForm::ZobrazVsechny() { UkazPrvky(false); }
void TRostlinyPrehledForm::Kopirovat() { Clipboard().SetText(fPrehled.TextProSchranku()); }

// The dialog has already stored the new filter in the project when it is accepted, so rebuilding
// is enough. After Storno the list stays as it is.
void TRostlinyPrehledForm::NastavitFiltr() {
    if (!pProjekt) return;
    TRostlinyFiltrForm d(fSlozka, this);
    d.Nastav(pProjekt);
    if (d.exec() == QDialog::Accepted) Sestav();
}

// Handles the keys its child widgets have left unprocessed. A plain QWidget does not close on
// Escape as a dialog does, so it is done here; Space counts just without modifiers.
void TRostlinyPrehledForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        ZobrazAktualni();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TRostlinyPrehledForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Checks at once on activation instead of waiting for the next tick, so the user does not
    // start working with an outdated list.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Sleduj();
}

// Gives null both when the project has no entry and when its window has been destroyed.
TRostlinyPrehledForm* PrehledRostlinProjektu(const tProjekt* aProjekt) {
    const auto it = OknaPrehledu().constFind(aProjekt);
    return it == OknaPrehledu().constEnd() ? nullptr : it.value().data();
}

void ZavriPrehledRostlin(const tProjekt* aProjekt) {
    if (TRostlinyPrehledForm* f = PrehledRostlinProjektu(aProjekt)) {
        f->Dokovani.Uvolni(false);  // a docked overview leaves no empty panel behind
        // Deleting takes effect before the method returns, unlike close(), and the destructor
        // removes the registry entry. It does not run closeEvent, which is why the docking is
        // released separately above.
        delete f;
    }
}

namespace {

/// The overview, whichever project it lists now.
TRostlinyPrehledForm* OtevrenyPrehled() {
    // Nastav removes the window's former entry before adding a new one, so a window is not listed
    // under two projects.
    for (const QPointer<TRostlinyPrehledForm>& f : OknaPrehledu())
        if (f) return f.data();
    return nullptr;
}

}  // namespace

// Lets an open overview follow the active view window; it does not open one. When StejneOkno
// reports the same window, the costly rebuild is skipped.
void PrehledRostlinNaAktivniOkno(tProjekt* aProjekt, iOknoProjektu* aOkno) {
    TRostlinyPrehledForm* f = OtevrenyPrehled();
    if (!f || !aProjekt || !aOkno || f->StejneOkno(aOkno)) return;
    f->Nastav(aProjekt, aOkno);
}

// Reuses the open overview, rebinding it if needed, and creates one otherwise. The callback is set
// just for a new window, as a reused one already has it.
void tOknoPrehleduRostlinUi::Otevri(tProjekt& aProjekt, iOknoProjektu* aOkno) const {
    if (TRostlinyPrehledForm* f = OtevrenyPrehled()) {
        if (!f->StejneOkno(aOkno)) f->Nastav(&aProjekt, aOkno);
        f->show();
        f->raise();
        f->activateWindow();
        return;
    }
    auto* f = new TRostlinyPrehledForm(fSlozka ? fSlozka() : QString(), fHlavni);
    f->UkazVybraneVOkne = fUkazVybrane;
    const tWaitCursor kurzor;
    // Filled before it is shown, so the window does not appear with an empty grid. The pointer is
    // not kept here; later calls find the window through the registry entry made by Nastav.
    f->Nastav(&aProjekt, aOkno);
    f->show();
}
