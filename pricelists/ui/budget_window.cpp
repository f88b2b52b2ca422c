/*
 * Shows a project's plants with their prices in a tree, lets the user assign price-list items to
 * them, and prints, exports or copies the budget. The frame holds the options, the tree and the
 * actions; the window around it adds docking, Esc and the saving of options. Options go from the
 * project to the controls in Nastav and back when the window closes. The tree is built when the
 * window is shown, and a timer rebuilds it whenever the project's operation number has moved. A
 * registry keeps one window per project, and prices come from the shared catalogues Ceniky and
 * SeznamSpecifikaci.
 */
#include "pricelists/ui/budget_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/element_root.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "document/undo_step.h"
#include "plantdb/plant_services.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/sliced_jobs.h"
#include "platform/user_interaction.h"
#include "plantdb/growth_curves.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "pricelists/budget_base.h"
#include "pricelists/budget_report.h"
#include "pricelists/ui/flowering_window.h"
#include "pricelists/ui/irrigation_labelling_dialog.h"
#include "pricelists/ui/irrigation_report_window.h"
#include "pricelists/ui/price_list_dialogs.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// One window per project, keyed by the project's address. The windows delete themselves on
// closing, so the values are QPointers, which turn null by themselves; the window's destructor
// removes the entry.
QHash<const tProjekt*, QPointer<TPodkladyProRozpocetForm>>& OknaPodkladu() {
    static QHash<const tProjekt*, QPointer<TPodkladyProRozpocetForm>> h;
    return h;
}

// The order must match the header labels set in the constructor. The code also relies on the three
// right-aligned columns being the last ones.
enum tSloupecStromu { sNazev, sVelikost, sSpecifikace, sCenik, sCenaKs, sPocet, sCena };
// Column 0 of a plant row keeps the element's id under this role; headings carry none.
constexpr int kRoleId = Qt::UserRole + 1;

// The ids matter: NastavParametry and ZiskejParametry translate them to and from the stored
// settings, so renumbering a button changes what a saved project means.
QRadioButton* Volba(QWidget* rodic, QButtonGroup* g, const char* text, int id, QLayout* l) {
    auto* r = new QRadioButton(U(text), rodic);
    g->addButton(r, id);
    l->addWidget(r);
    return r;
}

QCheckBox* Zaskrt(QWidget* rodic, const char* jmeno, const char* text, QLayout* l) {
    auto* c = new QCheckBox(U(text), rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    l->addWidget(c);
    return c;
}

const tDrevina* Zaznam(const tProjekt* P, int16_t rost) {
    const tDreviny* b = SluzbyRostlin().Banka();
    return b ? b->RStrom_P(rost, P ? P->DrevinyMale.get() : nullptr) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the frame

TfrPodkladyProRozpocetFrame::TfrPodkladyProRozpocetFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frPodklady"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);

    Stranky = new QTabWidget(this);
    Stranky->setObjectName(QStringLiteral("Stranky"));
    // page "Nastavení"
    auto* nast = new QWidget(Stranky);
    auto* ln = new QHBoxLayout(nast);
    auto* gv = new QGroupBox(U("Velikosti:"), nast);
    auto* lv = new QVBoxLayout(gv);
    eVelikosti = new QButtonGroup(this);
    Volba(gv, eVelikosti, "skutečné", 0, lv)->setChecked(true);
    Volba(gv, eVelikosti, "ceníkové", 1, lv);
    ln->addWidget(gv);
    auto* sl1 = new QVBoxLayout();
    eCesky = Zaskrt(nast, "eCesky", "Tisknout národní názvy", sl1);
    eCeniky = Zaskrt(nast, "eCeniky", "Tisknout ceníky", sl1);
    eHmotnosti = Zaskrt(nast, "eHmotnosti", "Tisknout hmotnosti", sl1);
    ln->addLayout(sl1);
    auto* sl2 = new QVBoxLayout();
    eCisla = Zaskrt(nast, "eCisla", "Tisknout čísla/zkratky rostlin", sl2);
    eNazev = Zaskrt(nast, "eNazev", "Tisknout název projektu", sl2);
    eRozlisitTypy = Zaskrt(nast, "eRozlisitTypy", "Rozlišit typy výsadby", sl2);
    eRozlisitTypy->setEnabled(false);
    eRozlisitTypy->setToolTip(NotAvailableText());
    ln->addLayout(sl2);
    ln->addStretch(1);
    Stranky->addTab(nast, U("Nastavení"));
    // page "Ceny"
    auto* ceny = new QWidget(Stranky);
    auto* lc = new QHBoxLayout(ceny);
    eZtratne = Zaskrt(ceny, "eZtratne", "Započítat ztratné", lc);
    auto* gc = new QGroupBox(U("Ceny:"), ceny);
    auto* lgc = new QVBoxLayout(gc);
    ePorizovaciNaklady = new QButtonGroup(this);
    Volba(gc, ePorizovaciNaklady, "nákupní", 0, lgc)->setChecked(true);
    Volba(gc, ePorizovaciNaklady, "plánované (s pořizovacími náklady)", 1, lgc);
    lc->addWidget(gc);
    lc->addStretch(1);
    Stranky->addTab(ceny, U("Ceny"));
    // page "Řazení"
    auto* raz = new QWidget(Stranky);
    auto* lr = new QHBoxLayout(raz);
    auto* gr = new QGroupBox(U("Řadit položky podle:"), raz);
    auto* lgr = new QVBoxLayout(gr);
    eRaditPodle = new QButtonGroup(this);
    Volba(gr, eRaditPodle, "čísla/zkratky rostlin", 0, lgr)->setChecked(true);
    Volba(gr, eRaditPodle, "vědeckého názvu", 1, lgr);
    lr->addWidget(gr);
    auto* sl3 = new QVBoxLayout();
    eRaditSkupiny = Zaskrt(raz, "eRaditSkupiny", "Řadit dle skupin (listnáče, ...)", sl3);
    eJenViditelne = Zaskrt(raz, "eJenViditelne", "Jen rostliny z viditelných vrstev", sl3);
    lr->addLayout(sl3);
    lr->addStretch(1);
    Stranky->addTab(raz, U("Řazení"));
    l->addWidget(Stranky);

    eTree = new QTreeWidget(this);
    eTree->setObjectName(QStringLiteral("eTree"));
    eTree->setColumnCount(7);
    eTree->setHeaderLabels({U("Vědecký název"), U("Velikost"), U("Specifik."), U("Ceník"), U("Cena/ks"), U("Počet"),
                            U("Cena")});
    for (int c : {sCenaKs, sPocet, sCena}) eTree->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    eTree->header()->setStretchLastSection(false);
    eTree->header()->setSectionResizeMode(sNazev, QHeaderView::Stretch);
    for (int c = sVelikost; c <= sCena; ++c) eTree->setColumnWidth(c, c >= sCenaKs ? 100 : 70);
    eTree->setIndentation(19);
    eTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    eTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The tree's context menu consists of the actions added to eTree further down, in that order.
    eTree->setContextMenuPolicy(Qt::ActionsContextMenu);
    eTree->setUniformRowHeights(true);
    l->addWidget(eTree, 1);

    auto akce = [this](const char* caption, const char* key, const char* hint) {
        auto* a = new QAction(U(caption), this);
        if (key && *key) {
            a->setShortcut(QKeySequence(QString::fromLatin1(key)));
            // Limits the keys to the time when the focus is in this frame. With the default
            // window-wide context, Space, Ins or Ctrl+V would also act elsewhere in the main
            // window while the panel is docked there.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        a->setToolTip(U(hint));
        addAction(a);
        return a;
    };
    aPridat = akce("&Přidat/změnit", "Ins",
                   "Přidat tuto rostlinu do ceníku nebo pro tuto rostlinu vybrat z ceníku jinou velikost či specifikaci");
    aZobrazit = akce("&Zobrazit", "Space", "Zobrazit označenou rostlinu (rostliny) na výkrese");
    aRozbalitVse = akce("Rozbalit", "Ctrl++", "Rozbalit všechny položky");
    aSbalitVse = akce("Sbalit", "Ctrl+-", "Sbalit všechny položky");
    aDock = akce("Panel", "Ctrl+D", "Přepnout zobrazení (samostatné okno nebo panel)");
    aVykres = akce("&Výkres", "Ctrl+V",
                   "Přepne zaměření do výkresu (takže pak lze použít např. šipky pro posouvání výkresu apod.)");
    aNajit = akce("&Najít", "", "Najít v podkladech pro rozpočet rostlinu, kterou jste označili na výkrese");
    aTiskFR = akce("&Tisk", "", "Tisk podkladů pro rozpočet");
    aExcel = akce("&Excel", "", "Exportovat podklady pro rozpočet do Excelu (vyžaduje nainstalovaný Excel 97 nebo novější)");
    aKopirovat = akce("&Kopírovat", "", "Kopírovat podklady pro rozpočet do schránky");
    eTree->addAction(aPridat);
    auto* sep = new QAction(eTree);
    sep->setSeparator(true);
    eTree->addAction(sep);
    eTree->addAction(aZobrazit);
    eTree->addAction(aNajit);

    auto* tl1 = fTlacitka1 = new QHBoxLayout();
    auto* tl2 = fTlacitka2 = new QHBoxLayout();
    auto tlacitko = [this](QAction* a, QHBoxLayout* kam) {
        auto* b = new QPushButton(a->text(), this);
        // The name comes from the caption without its ampersand. The window looks up "btnPanel" by
        // it, so renaming the "Panel" action would break that search.
        b->setObjectName(QStringLiteral("btn") + a->text().remove(QChar(u'&')));
        b->setToolTip(a->toolTip());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        kam->addWidget(b);
    };
    for (QAction* a : {aPridat, aZobrazit, aNajit, aVykres, aRozbalitVse, aSbalitVse}) tlacitko(a, tl1);
    tl1->addStretch(1);
    for (QAction* a : {aTiskFR, aExcel, aKopirovat, aDock}) tlacitko(a, tl2);
    tl2->addStretch(1);
    l->addLayout(tl1);
    l->addLayout(tl2);

    connect(aPridat, &QAction::triggered, this, [this] { aPridatExecute(); });
    connect(aZobrazit, &QAction::triggered, this, [this] { aZobrazitExecute(); });
    connect(aNajit, &QAction::triggered, this, [this] { aNajitExecute(); });
    connect(aRozbalitVse, &QAction::triggered, this, [this] {
        eTree->expandAll();
        eTree->setFocus();
    });
    connect(aSbalitVse, &QAction::triggered, this, [this] {
        eTree->collapseAll();
        eTree->setFocus();
    });
    connect(aVykres, &QAction::triggered, this, [this] {
        // Two levels up: the frame's parent is the budget window, and that one's parent is the
        // window to activate. Nothing happens when either is missing.
        if (QWidget* w = parentWidget() ? parentWidget()->parentWidget() : nullptr) w->activateWindow();
    });
    connect(aTiskFR, &QAction::triggered, this, [this] { aTiskFRExecute(); });
    connect(aExcel, &QAction::triggered, this, [this] {
        // aExcelExecute lets its errors out to whoever calls it; here they are shown, since an
        // exception must not travel through Qt's signal delivery.
        try {
            aExcelExecute();
        } catch (const tQuvError& e) {
            ShowError(e.Message());
        }
    });
    connect(aKopirovat, &QAction::triggered, this, [this] { aKopirovatExecute(); });
    // Connected to clicked, which setChecked does not emit, so loading the settings in
    // NastavParametry does not rebuild the tree. Only these sorting and visibility options change
    // the tree's rows; the others matter for the outputs.
    for (QAbstractButton* b : eRaditPodle->buttons()) connect(b, &QAbstractButton::clicked, this, [this] { SestavStrom(); });
    for (QCheckBox* c : {eRaditSkupiny, eJenViditelne}) connect(c, &QCheckBox::clicked, this, [this] { SestavStrom(); });
    connect(eTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* u) {
        if (PrvekUzlu(u)) aPridatExecute();
    });

    Timer = new QTimer(this);
    // The frame is not told about changes, it asks ten times a second. An idle tick costs only a
    // search among the open views and a comparison of two numbers.
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, WaitingForSlicedJobs([this] { TestujZmeny(); }));
    Timer->start();
}

void TfrPodkladyProRozpocetFrame::Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno) {
    Projekt = aProjekt;
    Okno = aOkno;
    // kept only for a view signed in with the project, else it cannot be told gone
    fPrihlaseneOkno = aOkno;
    // OknoTrva searches for the pointer just stored. A view the project does not list is forgotten
    // here, otherwise the first timer tick would take it for closed and close this window too.
    if (!OknoTrva()) fPrihlaseneOkno = nullptr;
    if (aProjekt) NastavParametry(aProjekt->PodkladyRozpoctu);
    // Selecting works only in a view that shows the project's own elements, not another list of
    // them. A view must not be passed without its project, which is dereferenced here.
    aZobrazit->setEnabled(aOkno && aOkno->ZaznamOkna() && aOkno->Prvky() == &aProjekt->VsechnyPrvky);
}

void TfrPodkladyProRozpocetFrame::NastavParametry(const tPodkladyProRozpocet_Nastaveni& n) {
    eVelikosti->button(n.CenikoveVelikosti ? 1 : 0)->setChecked(true);
    eCesky->setChecked(n.Cesky);
    eCeniky->setChecked(n.Cenik);
    eHmotnosti->setChecked(n.Hmotnosti);
    eCisla->setChecked(n.Cisla);
    eNazev->setChecked(n.Nazev);
    eZtratne->setChecked(n.Ztratne);
    ePorizovaciNaklady->button(n.PorizNaklady ? 1 : 0)->setChecked(true);
    // A stored number without a matching button leaves the present choice as it is.
    if (QAbstractButton* b = eRaditPodle->button(n.Razeni)) b->setChecked(true);
    eRaditSkupiny->setChecked(n.RaditSkupiny);
    eJenViditelne->setChecked(n.JenViditelne);
}

void TfrPodkladyProRozpocetFrame::ZiskejParametry(tPodkladyProRozpocet_Nastaveni& n) const {
    n.CenikoveVelikosti = eVelikosti->checkedId() == 1;
    n.Cesky = eCesky->isChecked();
    n.Cenik = eCeniky->isChecked();
    n.Hmotnosti = eHmotnosti->isChecked();
    n.Cisla = eCisla->isChecked();
    n.Nazev = eNazev->isChecked();
    n.Ztratne = eZtratne->isChecked();
    n.PorizNaklady = ePorizovaciNaklady->checkedId() == 1;
    // checkedId gives -1 when no button is checked; that becomes 0, sorting by number.
    n.Razeni = std::max(0, eRaditPodle->checkedId());
    n.RaditSkupiny = eRaditSkupiny->isChecked();
    n.JenViditelne = eJenViditelne->isChecked();
}

tObjektQv* TfrPodkladyProRozpocetFrame::PrvekUzlu(QTreeWidgetItem* u) const {
    if (!u || !Projekt || !u->parent()) return nullptr;
    // The element is looked up by id each time, so the tree holds no pointers that could outlast a
    // deleted element. Callers must test the result for null, which headings give as well.
    return Projekt->VsechnyPrvky.NajdiPrvek(u->data(0, kRoleId).toInt());
}

void TfrPodkladyProRozpocetFrame::VyplnUzel(QTreeWidgetItem* u, tObjektQv* p) {
    tRostlinaObj* r = nullptr;
    int pocet = 0;
    p->DejRostlinu(r, pocet);
    u->setData(0, kRoleId, p->IdPrvku());
    u->setText(sVelikost, QString::number(r->Vyska));
    u->setText(sSpecifikace, SeznamSpecifikaci().ZkratkaNeboOtaznik(r->Spec));
    // A plant stores its list's position plus one, with 0 for none: the number 2 means
    // Ceniky().Dej(1).
    const tCenik* c = r->Cenik > 0 ? Ceniky().Dej(r->Cenik - 1) : nullptr;
    // "-" stands for no price list, "!" for a number that no longer has a list behind it.
    u->setText(sCenik, r->Cenik == 0 ? QStringLiteral("-") : c ? c->Zkratka : QStringLiteral("!"));
    tPolozkaCeniku polozka;
    const tDrevina* d = Zaznam(Projekt, r->Rost);
    // When JeTrvalka holds, the height is ignored and the last item of that plant and form is
    // taken.
    const bool cena = c && c->Vyhledej(r->Rost, r->Spec, r->Vyska, d && d->JeTrvalka(), polozka) >= 0;
    u->setText(sCenaKs, cena ? MenaText(polozka.Cena / 100.0) : QStringLiteral("-"));
    u->setText(sPocet, QString::number(pocet));
    // Prices are stored in hundredths: 12550 for 3 pieces shows 376.5. Waste and acquisition costs
    // are not included here, whatever the options on the "Ceny" page say.
    u->setText(sCena, cena ? MenaText(polozka.Cena / 100.0 * pocet) : QStringLiteral("-"));
    for (int s : {sCenaKs, sPocet, sCena}) u->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
}

void TfrPodkladyProRozpocetFrame::SestavStrom() {
    if (!Projekt) return;
    // Clearing the tree destroys its items, so the collapsed headings are remembered by text and
    // the current row by its heading's text and element id.
    QSet<QString> sbalene;
    QString vybranyText;
    int vybranyId = -1;
    for (int i = 0; i < eTree->topLevelItemCount(); ++i)
        if (!eTree->topLevelItem(i)->isExpanded()) sbalene.insert(eTree->topLevelItem(i)->text(0));
    if (QTreeWidgetItem* u = eTree->currentItem()) {
        vybranyText = u->parent() ? u->parent()->text(0) : u->text(0);
        vybranyId = u->parent() ? u->data(0, kRoleId).toInt() : -1;
    }
    // Noted before the rows are made; until it is, the timer would see a difference and build the
    // tree again at each tick.
    PosledniOp = Projekt->CisloPosledniOperace;
    eTree->setUpdatesEnabled(false);
    eTree->clear();
    QTreeWidgetItem* rodic = nullptr;
    int16_t predchozi = -1;
    QTreeWidgetItem* vybrat = nullptr;
    QFont tucne = eTree->font();
    tucne.setBold(true);
    // A new heading starts whenever the plant differs from the previous one, so the grouping
    // depends on RostlinyProRozpocet returning elements of the same plant next to each other.
    for (tObjektQv* p : RostlinyProRozpocet(*Projekt, eJenViditelne->isChecked(), eRaditSkupiny->isChecked(),
                                            eRaditPodle->checkedId() == 0)) {
        tRostlinaObj* r = nullptr;
        int pocet = 0;
        p->DejRostlinu(r, pocet);
        if (!rodic || r->Rost != predchozi) {
            const tDrevina* d = Zaznam(Projekt, r->Rost);
            rodic = new QTreeWidgetItem(eTree, {d ? DrevinaLatinName(*d) : QStringLiteral("?")});
            rodic->setFont(0, tucne);
            rodic->setFirstColumnSpanned(true);
            predchozi = r->Rost;
        }
        auto* u = new QTreeWidgetItem(rodic);
        VyplnUzel(u, p);
        // Both must match: an element that has meanwhile become another plant sits under another
        // heading and is not selected again.
        if (!vybrat && p->IdPrvku() == vybranyId && rodic->text(0) == vybranyText) vybrat = u;
    }
    for (int i = 0; i < eTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* u = eTree->topLevelItem(i);
        u->setFirstColumnSpanned(true);
        // New items start collapsed, so the headings that were not collapsed before, new plants
        // included, have to be opened here.
        u->setExpanded(!sbalene.contains(u->text(0)));
    }
    if (vybrat) {
        eTree->setCurrentItem(vybrat);
        eTree->scrollToItem(vybrat, QAbstractItemView::PositionAtCenter);
    }
    eTree->setUpdatesEnabled(true);
}

bool TfrPodkladyProRozpocetFrame::OknoTrva() const {
    if (!Projekt || !fPrihlaseneOkno) return true;
    // The stored pointer is only compared with the project's open views and never dereferenced,
    // because the view may already be destroyed. Without a project or a listed view there is
    // nothing to outlive, and the answer is true.
    const std::vector<iOknoProjektu*>& o = Projekt->OtevrenaOkna();
    return std::find(o.begin(), o.end(), fPrihlaseneOkno) != o.end();
}

void TfrPodkladyProRozpocetFrame::TestujZmeny() {
    // the window closes with the view window it belongs to
    if (!OknoTrva()) {
        // Both pointers are dropped and the timer stopped before closing, so nothing reaches for
        // the lost view and no later tick comes here again.
        Okno = nullptr;
        fPrihlaseneOkno = nullptr;
        Timer->stop();
        window()->close();
        return;
    }
    if (Projekt && Projekt->CisloPosledniOperace != PosledniOp) SestavStrom();
}

void TfrPodkladyProRozpocetFrame::aPridatExecute() {
    // The view may have closed since the last timer tick; the undo step then gets no view at all.
    if (!OknoTrva()) Okno = nullptr;
    tObjektQv* p = PrvekUzlu(eTree->currentItem());
    if (!p || !Projekt) return;
    tRostlinaObj* r = nullptr;
    int pocet = 0;
    p->DejRostlinu(r, pocet);
    tPolozkaCeniku nova;
    nova.Rost = r->Rost;
    nova.Spec = r->Spec;
    // Proposes a range 20 cm wide that holds the plant: a height of 130 gives 130 / 20 = 6, so 120
    // to 140.
    nova.vOd = int16_t((r->Vyska / 20) * 20);
    nova.vDo = int16_t(nova.vOd + 20);
    int vybCenik = -1, vybIndex = -1;
    bool ok = false;
    // When VyberZCeniku is set, it makes the choice in place of the dialog, with the same
    // arguments and results.
    if (VyberZCeniku) {
        ok = VyberZCeniku(r->Cenik - 1, r->Rost, r->Spec, r->Vyska, &nova, vybCenik, vybIndex);
    } else {
        TDbfCenikyForm f(this);
        ok = f.VyberPolozku(r->Cenik - 1, r->Rost, r->Spec, r->Vyska, &nova, vybCenik, vybIndex) == QDialog::Accepted;
    }
    const tCenik* c = Ceniky().Dej(vybCenik);
    if (ok && c && vybIndex >= 0 && vybIndex < c->Count()) {
        const tPolozkaCeniku i = c->Dej(vybIndex);
        tUndoKrok krok(*Projekt, Okno);
        tPrvky upravit;
        upravit.Add(p, false);
        // The backup has to come before the first assignment to r, or undo would bring back the
        // new values.
        krok.Zaloha(upravit);
        r->Rost = i.Rost;
        r->Cenik = uint8_t(vybCenik + 1);
        r->Spec = uint8_t(i.Spec);
        // A height within the chosen range stays, both ends included. Otherwise the middle is
        // taken: a plant of 90 cm given the range 120 to 140 becomes 130 cm, and its age and width
        // are worked out again to match.
        if (r->Vyska < i.vOd || r->Vyska > i.vDo) {
            r->Vyska = int16_t((i.vOd + i.vDo) / 2);
            try {
                if (const tDrevina* d = Zaznam(Projekt, r->Rost)) {
                    // The growth coefficient is a percentage and a divisor below, so at least 1.
                    // At 50, a plant of 130 cm is looked up as 130 * 100 / 50 = 260 cm of normal
                    // growth.
                    const int koef = std::max<int>(1, r->KoeficientRustu);
                    r->Vek = int16_t(DrevinaAgeForSize(*d, r->Vyska * 100 / koef));
                    float v = 0, s = 0;
                    DrevinaSizeAtAge(*d, r->Vek, 0, 0, 0, koef, nullptr, v, s);
                    r->Sirka = int16_t(std::lround(100 * s));
                }
            } catch (const std::exception& e) {
                // Only the age and width are missing then; the item and the new height are already
                // set, and the step is still confirmed.
                ShowError(U("Při dopočítávání parametrů rostlin(y) došlo k chybě: %1").arg(ExceptionMessage(e)));
            }
        }
        // The change is reported first, then the undo step is confirmed, and EndOp closes the
        // operation. The tree is not refilled here; the timer does it once the operation number
        // differs.
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
        krok.Potvrd();
        Projekt->EndOp();
    }
    eTree->setFocus();
}

void TfrPodkladyProRozpocetFrame::aZobrazitExecute() {
    if (!OknoTrva()) Okno = nullptr;
    if (!Projekt || !Okno) return;
    Projekt->Deselect(Okno);
    // Headings among the selected rows give no element and are passed over. The view is redrawn
    // once, after the last element.
    for (QTreeWidgetItem* u : eTree->selectedItems())
        if (tObjektQv* p = PrvekUzlu(u)) Projekt->Select(p, Okno, true);
    Okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    eTree->setFocus();
}

void TfrPodkladyProRozpocetFrame::aNajitExecute() {
    if (!Projekt) return;
    // Brings the tree up to date first, as an element drawn within the last tick may not have a
    // row yet.
    TestujZmeny();
    eTree->clearSelection();
    // Goes from the end of the selection and stops at the first element that has a row, so
    // selected elements other than listed plants do not get in the way. The beep means that none
    // had one.
    for (int i = Projekt->Vyber.Count() - 1; i >= 0; --i) {
        const int id = Projekt->Vyber[i]->IdPrvku();
        for (int t = 0; t < eTree->topLevelItemCount(); ++t) {
            QTreeWidgetItem* rodic = eTree->topLevelItem(t);
            for (int c = 0; c < rodic->childCount(); ++c)
                if (rodic->child(c)->data(0, kRoleId).toInt() == id) {
                    eTree->setCurrentItem(rodic->child(c));
                    eTree->scrollToItem(rodic->child(c), QAbstractItemView::PositionAtCenter);
                    return;
                }
        }
    }
    ErrorBeep();
}

void TfrPodkladyProRozpocetFrame::aKopirovatExecute() {
    const tWaitCursor kurzor;
    tPolozkyPodkladu podklady;
    // The options are taken from the controls at the moment of output, so they count even though
    // the project gets them only when the window closes.
    ZiskejParametry(PracNastaveni);
    podklady.Nastav(Projekt, PracNastaveni);
    Clipboard().SetText(podklady.GetAsString());
}

void TfrPodkladyProRozpocetFrame::aTiskFRExecute() {
    tPolozkyPodkladu podklady;
    {
        // The block ends the wait cursor before the printing starts; only the preparation runs
        // under it.
        const tWaitCursor kurzor;
        ZiskejParametry(PracNastaveni);
        podklady.Nastav(Projekt, PracNastaveni);
        podklady.Priprav();
    }
    TiskPodkladuProRozpocet(podklady);
}

void TfrPodkladyProRozpocetFrame::aExcelExecute(const QString& aSoubor) {
    const tWaitCursor kurzor;
    tPolozkyPodkladu podklady;
    ZiskejParametry(PracNastaveni);
    podklady.Nastav(Projekt, PracNastaveni);
    podklady.Priprav();
    ExportPodkladuDoExcelu(podklady, aSoubor);
}

// ---------------------------------------------------------------- the window

TPodkladyProRozpocetForm::TPodkladyProRozpocetForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TPodkladyProRozpocetForm"));
    setWindowTitle(U("Podklady pro rozpočet"));
    // Closing destroys the window, so a pointer to it must not be kept; OknoPodkladuProjektu finds
    // it when needed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    frPodklady = new TfrPodkladyProRozpocetFrame(this);
    l->addWidget(frPodklady);
    resize(820, 560);
    // Esc closes the window wherever its focus is (the tree keeps no Esc to
    // itself then); docked in the main window it stays
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        if (!Dokovani.Dokovan()) close();
    });
    connect(frPodklady->aDock, &QAction::triggered, this, [this] { aDockExecute(); });
    // Runs on the frame's own timer, so stopping that timer also stops updating the dock action.
    Dokovani.PripojAkci(frPodklady->aDock, frPodklady->findChild<QPushButton*>(QStringLiteral("btnPanel")));
    // the dock action is offered while docked or while the panel is empty
    connect(frPodklady->Timer, &QTimer::timeout, this,
            [this] { frPodklady->aDock->setEnabled(Dokovani.LzePrepnout()); });
}

void TPodkladyProRozpocetForm::aDockExecute() {
    // Docks with the present height but at most 240: a window 560 high asks for 240. The margins
    // come after the switch, because NastavOkraje asks for the new state.
    Dokovani.Prepni(std::min(height(), 240));
    NastavOkraje();
    frPodklady->eTree->setFocus();
}

void TPodkladyProRozpocetForm::NastavOkraje() {
    const bool dokovan = Dokovani.Dokovan();
    const int okraj = dokovan ? 0 : 8;
    layout()->setContentsMargins(okraj, okraj, okraj, okraj);
    for (QHBoxLayout* t : {frPodklady->fTlacitka1, frPodklady->fTlacitka2}) {
        QMargins m = t->contentsMargins();
        m.setTop(dokovan ? 0 : 16);
        t->setContentsMargins(m);
    }
}

TPodkladyProRozpocetForm::~TPodkladyProRozpocetForm() {
    // Runs while the QPointer still points to this window, so the comparison finds it; entries
    // already null go too. erase returns the next entry, hence the step forward only when nothing
    // was erased.
    for (auto it = OknaPodkladu().begin(); it != OknaPodkladu().end();)
        it = it.value() == this || it.value().isNull() ? OknaPodkladu().erase(it) : std::next(it);
}

void TPodkladyProRozpocetForm::Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno) {
    frPodklady->Nastav(aProjekt, aOkno);
    setWindowTitle(U("Podklady pro rozpočet") + U(" - ") + (aProjekt ? aProjekt->NazevSouboru : QString()));
}

void TPodkladyProRozpocetForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    NastavOkraje();
    // Nastav fills only the controls, so it has to be called before show for the tree to have a
    // project to list.
    frPodklady->SestavStrom();
    frPodklady->eTree->setFocus();
}

void TPodkladyProRozpocetForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && !Dokovani.Dokovan()) {  // a docked window stays with Esc
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TPodkladyProRozpocetForm::closeEvent(QCloseEvent* e) {
    Dokovani.Uvolni(false);
    if (tProjekt* p = frPodklady->Projekt) {
        // the options go with the project file: closing the project asks to save them
        const QByteArray pred = BajtyNastaveni(p->PodkladyRozpoctu);
        // Comparing the options' bytes before and after keeps a window that was merely opened and
        // closed from marking the project as changed.
        frPodklady->ZiskejParametry(p->PodkladyRozpoctu);
        if (BajtyNastaveni(p->PodkladyRozpoctu) != pred) p->SetZmeneno(true);
    }
    QWidget::closeEvent(e);
}

TPodkladyProRozpocetForm* OknoPodkladuProjektu(const tProjekt* aProjekt) {
    const auto it = OknaPodkladu().constFind(aProjekt);
    // Null both when no window was opened and when the entry's window is already gone.
    return it == OknaPodkladu().constEnd() ? nullptr : it.value().data();
}

void ZavriOknoPodkladu(const tProjekt* aProjekt) {
    if (TPodkladyProRozpocetForm* f = OknoPodkladuProjektu(aProjekt)) {
        f->frPodklady->Timer->stop();
        // the project is going: nothing to keep in it
        f->frPodklady->Projekt = nullptr;
        // Must precede close, because closeEvent writes the options into whatever project is still
        // set.
        f->close();
        // WA_DeleteOnClose deletes only once control returns to the event loop, when the project
        // may be gone; this destroys the window at once, and Qt drops the postponed deletion with
        // it.
        delete f;
    }
}

void tDialogyRozpoctuUi::OknoPodkladu(tProjekt& aProjekt, iOknoProjektu* aOkno) const {
    // An open window is only brought forward and keeps the view it was opened with; aOkno is not
    // used then.
    if (TPodkladyProRozpocetForm* f = OknoPodkladuProjektu(&aProjekt)) {
        f->raise();
        f->activateWindow();
        return;
    }
    auto* f = new TPodkladyProRozpocetForm(fHlavni);
    try {
        const tWaitCursor kurzor;
        f->Nastav(&aProjekt, aOkno);
        // Entered before the window is shown. If show throws, deleting f takes the entry out again
        // through the destructor.
        OknaPodkladu().insert(&aProjekt, f);
        f->show();
    } catch (...) {
        delete f;
        throw;
    }
}

void tDialogyRozpoctuUi::SeznamZavlah(tProjekt& aProjekt) const {
    // Unlike the budget window, this one and the next two are modal: they live on the stack and
    // end with exec, so no registry is needed.
    TrZavlahyRep okno(fHlavni);
    okno.Nastav(&aProjekt);
    okno.exec();
}

bool tDialogyRozpoctuUi::OznaceniZavlah(tProjekt& aProjekt) const {
    TZavlahyOznaceniForm d(fHlavni);
    d.Nastav(&aProjekt);
    return d.exec() == QDialog::Accepted;
}

void tDialogyRozpoctuUi::PrehledKveteni(tProjekt& aProjekt) const {
    TPrehledKveteniForm okno(fHlavni);
    okno.Nastav(&aProjekt);
    okno.exec();
}
