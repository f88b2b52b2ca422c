/*
 * Fills a tree with one row per project layer and reads back which rows are checked. Nastav builds
 * the rows in the order of SeznamVrstev and stores the layer's own index in each, and the later
 * steps reach the layer through that index, not through the row's position. Clicks in the icon
 * columns change the project's layer and redraw its row, while key presses caught by the event
 * filter drive a name search that a timer ends. The dialog at the end sets this tree beside a list
 * of kinds, and its OK copies both choices into members for the caller.
 */
#include "planview/ui/layer_checklist.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/palette.h"
#include "core/ui/program_icons.h"
#include "document/project.h"

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
constexpr int kDataVrstvy = Qt::UserRole;
}  // namespace

TfrVrstvyFrame::TfrVrstvyFrame(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    vstVrstvy = new QTreeWidget(this);
    vstVrstvy->setColumnCount(4);
    vstVrstvy->setHeaderLabels({U("Název vrstvy"), QString(), QString(), QString()});
    vstVrstvy->headerItem()->setToolTip(1, U("Zvýraznění"));
    vstVrstvy->headerItem()->setToolTip(2, U("Zobrazit"));
    vstVrstvy->headerItem()->setToolTip(3, U("Zamknout"));
    vstVrstvy->setRootIsDecorated(false);
    vstVrstvy->header()->setStretchLastSection(false);
    vstVrstvy->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c) vstVrstvy->setColumnWidth(c, 26);
    vstVrstvy->setContextMenuPolicy(Qt::ActionsContextMenu);
    // the tree's own prefix search gives way to the search by any part of the name
    vstVrstvy->installEventFilter(this);
    l->addWidget(vstVrstvy, 1);
    pHledani = new QWidget(this);
    auto* hl = new QHBoxLayout(pHledani);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(new QLabel(U("Najít:"), pHledani));
    eHledani = new QLabel(pHledani);
    eHledani->setObjectName(QStringLiteral("eHledani"));
    hl->addWidget(eHledani, 1);
    pHledani->hide();
    l->addWidget(pHledani);
    fKonecHledani = new QTimer(this);
    fKonecHledani->setSingleShot(true);
    // Hledej restarts this timer on each change of the text, so the search ends one second after
    // the last key, not after the first.
    fKonecHledani->setInterval(1000);
    connect(fKonecHledani, &QTimer::timeout, this, [this] { UkonciHledani(); });
    aVybratVse = new QAction(U("Vybrat vše"), this);
    aVybratVse->setToolTip(U("Vybrat všechny vrstvy"));
    aVybratNic = new QAction(U("Zrušit výběr"), this);
    aVybratNic->setToolTip(U("Zrušit výběr všech vrstev"));
    vstVrstvy->addActions({aVybratVse, aVybratNic});
    auto* tlacitka = new QHBoxLayout;
    l->addLayout(tlacitka);
    for (QAction* a : {aVybratVse, aVybratNic}) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch(1);
    // Rows without the check flag are skipped, so "Vybrat vše" leaves hidden and locked layers
    // unchecked.
    auto vsem = [this](bool aZaskrtnout) {
        for (int i = 0; i < vstVrstvy->topLevelItemCount(); ++i) {
            QTreeWidgetItem* p = vstVrstvy->topLevelItem(i);
            if (p->flags() & Qt::ItemIsUserCheckable) p->setCheckState(0, aZaskrtnout ? Qt::Checked : Qt::Unchecked);
        }
    };
    connect(aVybratVse, &QAction::triggered, this, [vsem] { vsem(true); });
    connect(aVybratNic, &QAction::triggered, this, [vsem] { vsem(false); });
    connect(vstVrstvy, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* p, int c) {
        // Column 0 is left to the tree, which toggles the check box itself; the colour column has
        // no action.
        if (c >= 2) KlikNaSloupec(p->data(0, kDataVrstvy).toInt(), c);
    });
}

// aProjekt must not be null, and both pointers are kept for later clicks, so they must outlive the
// use of the frame. aViditelnostVrstev may be null: visibility then comes from the layers
// themselves and can be changed here.
void TfrVrstvyFrame::Nastav(tProjekt* aProjekt, const tViditelnostVrstev* aViditelnostVrstev) {
    fProjekt = aProjekt;
    fViditelnostVrstev = aViditelnostVrstev;
    SeznamVrstev.PripravSeznam(aProjekt->Vrstvy, false);
    vstVrstvy->clear();
    for (int i = 0; i < SeznamVrstev.Count(); ++i) {
        auto* p = new QTreeWidgetItem(vstVrstvy);
        // The list may be in another order than the project, so the row keeps the original index.
        // If layer 7 is listed first, row 0 carries 7, and 7 is what DejVybraneVrstvy returns.
        p->setData(0, kDataVrstvy, SeznamVrstev[i].PuvodniCisloVrstvy);
        NastavPolozku(p, true);
    }
    vstVrstvy->setColumnHidden(1, !SeznamVrstev.ObsahujeBarevneOdliseni());
}

// Redraws the row from the current state of the layer. aZaskrtnout is only a wish: a layer that is
// hidden or locked ends unchecked whatever is passed.
void TfrVrstvyFrame::NastavPolozku(QTreeWidgetItem* p, bool aZaskrtnout) {
    const int v = p->data(0, kDataVrstvy).toInt();
    const tVrstvaObj* o = fProjekt->Vrstvy[v];
    const bool viditelna = fViditelnostVrstev ? fViditelnostVrstev->JeViditelna(v) : o->Vis;
    const bool lze = viditelna && !o->Zamcena;
    p->setText(0, o->Nazev);
    if (o->Uspana) p->setForeground(0, QColor(128, 128, 128));
    // The flags are built anew each time, so a row loses or regains its check box as the layer is
    // locked or unlocked.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (lze) f |= Qt::ItemIsUserCheckable;
    p->setFlags(f);
    p->setCheckState(0, lze && aZaskrtnout ? Qt::Checked : Qt::Unchecked);
    if (o->BarevneOdliseni != tVrstvaObj::kBezOdliseni) {
        const TColor c = Paleta[o->BarevneOdliseni];
        QPixmap pm(14, 14);
        // TColor holds red in the lowest byte: 0x0000FF gives (255, 0, 0), which is red, not blue.
        pm.fill(QColor::fromRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        p->setIcon(1, QIcon(pm));
    }
    p->setIcon(2, IkonaAkce(viditelna ? QStringLiteral("layer-visible") : QStringLiteral("layer-hidden")));
    p->setToolTip(2, viditelna ? U("zobrazená") : U("skrytá"));
    p->setIcon(3, IkonaAkce(o->Zamcena ? QStringLiteral("layer-locked") : QStringLiteral("layer-unlocked")));
    p->setToolTip(3, o->Zamcena ? U("zamčená") : U("odemčená"));
}

bool TfrVrstvyFrame::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
    if (aObjekt == vstVrstvy && aUdalost->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(aUdalost);
        // Escape is consumed here, so it ends the search without also closing the dialog around
        // the tree.
        if (k->key() == Qt::Key_Escape && pHledani->isVisible()) {
            UkonciHledani();
            return true;
        }
        if (k->key() == Qt::Key_Backspace && !fHledany.isEmpty()) {
            fHledany.chop(1);
            Hledej();
            return true;
        }
        const QString t = k->text();
        // A space typed before any other text goes on to the tree, where it toggles the check box
        // of the current row. Once a search has begun it belongs to the text, so names of several
        // words can be found.
        if (!t.isEmpty() && t.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            !(t == QStringLiteral(" ") && fHledany.isEmpty())) {
            fHledany += t;
            Hledej();
            return true;
        }
        // Other keys, such as the arrows, end the search and still reach the tree, so the user can
        // move on from the row found.
        if (pHledani->isVisible()) UkonciHledani();
    } else if (aObjekt == vstVrstvy && aUdalost->type() == QEvent::FocusOut) {
        UkonciHledani();
    }
    return QWidget::eventFilter(aObjekt, aUdalost);
}

void TfrVrstvyFrame::Hledej() {
    eHledani->setText(fHledany);
    pHledani->setVisible(!fHledany.isEmpty());
    fKonecHledani->start();
    // Deleting the last character hides the panel and leaves the current row where it was; without
    // this return an empty text would match the first row.
    if (fHledany.isEmpty()) return;
    // every node, always from the first one
    for (int i = 0; i < vstVrstvy->topLevelItemCount(); ++i) {
        QTreeWidgetItem* p = vstVrstvy->topLevelItem(i);
        // The text may stand anywhere in the name: "kn" finds "Okno". With no match the current
        // row does not move.
        if (p->text(0).contains(fHledany, Qt::CaseInsensitive)) {
            vstVrstvy->setCurrentItem(p);
            return;
        }
    }
}

void TfrVrstvyFrame::UkonciHledani() {
    fKonecHledani->stop();
    fHledany.clear();
    eHledani->clear();
    pHledani->hide();
}

// Returns null when no row carries the layer's index.
QTreeWidgetItem* TfrVrstvyFrame::Polozka(int aVrstva) const {
    for (int i = 0; i < vstVrstvy->topLevelItemCount(); ++i)
        if (vstVrstvy->topLevelItem(i)->data(0, kDataVrstvy).toInt() == aVrstva) return vstVrstvy->topLevelItem(i);
    return nullptr;
}

void TfrVrstvyFrame::KlikNaSloupec(int aVrstva, int aSloupec) {
    QTreeWidgetItem* p = Polozka(aVrstva);
    tVrstvaObj* o = fProjekt ? fProjekt->Vrstvy.Vrstva(aVrstva) : nullptr;
    // With a separate visibility set the icons show that set and not the layer's Vis, so clicks
    // change nothing, not even the lock.
    if (!p || !o || fViditelnostVrstev) return;
    if (aSloupec == 2)
        o->Vis = !o->Vis;
    else if (aSloupec == 3)
        o->Zamcena = !o->Zamcena;
    else
        return;
    // The row comes back unchecked after either toggle. A layer just shown or unlocked can be
    // checked again, but the user has to do it.
    NastavPolozku(p, false);
}

std::vector<int> TfrVrstvyFrame::DejVybraneVrstvy() const {
    std::vector<int> r;
    for (int i = 0; i < vstVrstvy->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* p = vstVrstvy->topLevelItem(i);
        if ((p->flags() & Qt::ItemIsUserCheckable) && p->checkState(0) == Qt::Checked)
            r.push_back(p->data(0, kDataVrstvy).toInt());
    }
    return r;
}

// ---- the selection by kind ----

TVyberKategoriiPrvkuForm::TVyberKategoriiPrvkuForm(QWidget* parent) : QDialog(parent) {
    // Whoever fills eSeznam must store the number of the kind in Qt::UserRole of each item,
    // because aOKExecute reads it from there.
    setWindowTitle(U("Výběr prvků podle kategorie"));
    setObjectName(QStringLiteral("TVyberKategoriiPrvkuForm"));
    auto* l = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    l->addLayout(radek, 1);
    auto* vlevo = new QVBoxLayout;
    radek->addLayout(vlevo, 1);
    vlevo->addWidget(new QLabel(U("Vybrat prvky kategorií:"), this));
    eSeznam = new QListWidget(this);
    eSeznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    eSeznam->setSortingEnabled(true);
    eSeznam->setMinimumWidth(260);
    vlevo->addWidget(eSeznam, 1);
    pVrstvy = new QWidget(this);
    auto* pl = new QVBoxLayout(pVrstvy);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(U("Vybrat prvky z vrstev:"), pVrstvy));
    frVrstvy = new TfrVrstvyFrame(pVrstvy);
    pl->addWidget(frVrstvy, 1);
    radek->addWidget(pVrstvy, 1);
    auto* b = new QDialogButtonBox(this);
    bOK = b->addButton(U("&OK"), QDialogButtonBox::AcceptRole);
    bOK->setDefault(true);
    b->addButton(U("Storno"), QDialogButtonBox::RejectRole);
    l->addWidget(b);
    connect(b, &QDialogButtonBox::accepted, this, [this] { aOKExecute(); });
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(eSeznam, &QListWidget::itemSelectionChanged, this, [this] { PovolOK(); });
    connect(eSeznam, &QListWidget::itemDoubleClicked, this, [this] { aOKExecute(); });
}

void TVyberKategoriiPrvkuForm::Nastav(tProjekt* aProjekt, bool aVybiratVrstvy,
                                      const tViditelnostVrstev* aViditelnostVrstev) {
    fVybiratVrstvy = aVybiratVrstvy;
    // The tree is filled even when its panel stays hidden, so aProjekt is needed in both cases.
    frVrstvy->Nastav(aProjekt, aViditelnostVrstev);
    pVrstvy->setVisible(aVybiratVrstvy);
}

void TVyberKategoriiPrvkuForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Sorting and the state of OK are settled on showing, so items added after Nastav are taken
    // into account.
    eSeznam->sortItems();
    pVrstvy->setVisible(fVybiratVrstvy);
    PovolOK();
}

void TVyberKategoriiPrvkuForm::PovolOK() { bOK->setEnabled(!eSeznam->selectedItems().isEmpty()); }

void TVyberKategoriiPrvkuForm::aOKExecute() {
    // A double click gets here without the OK button, so its condition is tested again.
    if (eSeznam->selectedItems().isEmpty()) return;
    fVybraneKategorie.clear();
    for (QListWidgetItem* i : eSeznam->selectedItems())
        fVybraneKategorie.insert(uint16_t(i->data(Qt::UserRole).toUInt()));
    // An empty vector means either that layers were not asked for or that none was checked; the
    // caller tells these apart by the aVybiratVrstvy it passed.
    fVybraneVrstvy = fVybiratVrstvy ? frVrstvy->DejVybraneVrstvy() : std::vector<int>{};
    accept();
}
