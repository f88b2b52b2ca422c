#include "plantsurvey/ui/interventions_frame.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "plantsurvey/inventory_code_lists.h"
#include "plantsurvey/ui/intervention_dialog.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

QTableWidgetItem* Bunka(const QString& text, bool naStred = false) {
    auto* i = new QTableWidgetItem(text);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    i->setTextAlignment((naStred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return i;
}

}  // namespace

TfrZasahyFrame::TfrZasahyFrame(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frZasahy"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* nadpis = new QLabel(U("Navrhované zásahy a ošetření:"), this);
    l->addWidget(nadpis);
    grZasahy = new QTableWidget(0, 4, this);
    grZasahy->setObjectName(QStringLiteral("grZasahy"));
    grZasahy->setHorizontalHeaderLabels({U("Kód"), U("Naléhavost"), U("Název technologie"), U("Poznámka")});
    grZasahy->verticalHeader()->hide();
    grZasahy->verticalHeader()->setDefaultSectionSize(20);
    grZasahy->setSelectionBehavior(QAbstractItemView::SelectRows);
    grZasahy->setSelectionMode(QAbstractItemView::SingleSelection);
    grZasahy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the name column wider than the classic layout: catalogue names are long
    const int sirky[4] = {64, 31, 300, 159};
    const QFontMetrics fm(grZasahy->horizontalHeader()->font());
    for (int i = 0; i < 4; ++i)
        grZasahy->setColumnWidth(
            i, std::max(sirky[i], fm.horizontalAdvance(grZasahy->horizontalHeaderItem(i)->text()) + 20));
    grZasahy->horizontalHeader()->setStretchLastSection(true);
    nadpis->setBuddy(grZasahy);
    l->addWidget(grZasahy, 1);

    auto akce = [this](const char* jmeno, const char* text, const char* hint, QKeySequence klavesa) {
        auto* a = new QAction(U(text), this);
        a->setObjectName(QString::fromLatin1(jmeno));
        if (hint) a->setToolTip(U(hint));
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    aPridat = akce("aPridat", "&Přidat", nullptr, QKeySequence(Qt::Key_Insert));
    aUpravit = akce("aUpravit", "&Upravit", "Upravit položku", QKeySequence(Qt::CTRL | Qt::Key_Return));
    aOdstranit = akce("aOdstranit", "O&dstranit", "Odstranit položku", QKeySequence(Qt::Key_Delete));
    connect(aPridat, &QAction::triggered, this, Guarded([this] { Pridej(); }));
    connect(aUpravit, &QAction::triggered, this, Guarded([this] { Uprav(); }));
    connect(aOdstranit, &QAction::triggered, this, Guarded([this] { Odstran(); }));
    auto* tlacitka = new QHBoxLayout;
    auto tlacitko = [&](QAction* a) {
        auto* b = new QPushButton(a->text(), this);
        b->setToolTip(a->toolTip());
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        tlacitka->addWidget(b);
        return b;
    };
    bPridat = tlacitko(aPridat);
    bUpravit = tlacitko(aUpravit);
    bOdstranit = tlacitko(aOdstranit);
    tlacitka->addStretch(1);
    l->addLayout(tlacitka);
    grZasahy->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grZasahy, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addActions({aPridat, aUpravit, aOdstranit});
        m.exec(grZasahy->viewport()->mapToGlobal(p));
    });
    connect(grZasahy, &QTableWidget::cellDoubleClicked, this, [this] {
        if (aUpravit->isEnabled()) aUpravit->trigger();
    });
    Zobraz();
}

TfrZasahyFrame::~TfrZasahyFrame() = default;

TInventarizaceZasahDetForm* TfrZasahyFrame::Dialog() {
    if (!fDialog) fDialog = std::make_unique<TInventarizaceZasahDetForm>(this);
    return fDialog.get();
}

void TfrZasahyFrame::Nastav(const tRostlinaInventarizaceZasahy* aZdroj) {
    ZasahyPracovni.Assign(aZdroj);
    if (!aZdroj) ZasahyPracovni.Clear();
    Zobraz();
}

void TfrZasahyFrame::DejData(tRostlinaInventarizaceZasahy* aCil) const {
    if (aCil) aCil->Assign(&ZasahyPracovni);
}

void TfrZasahyFrame::Zobraz() {
    const int n = ZasahyPracovni.Count();
    // an empty list still shows one empty row under the header
    grZasahy->setRowCount(std::max(n, 1));
    for (int r = 0; r < std::max(n, 1); ++r) {
        QString zkratka, nazev, poznamka, nalehavost, vlastni;
        if (r < n) {
            const tRostlinaInventarizaceZasah* z = ZasahyPracovni.GetItem(r);
            TdmInventarizace::PodrobnostiOZasahu(z->ZasahKod, zkratka, nazev, poznamka);
            nalehavost = TdmInventarizace::DejZkratku(tInvStupnice::NalehavostZasahu, z->NalehavostZasahuKod);
            vlastni = z->Poznamka;
        }
        grZasahy->setItem(r, 0, Bunka(zkratka));
        grZasahy->setItem(r, 1, Bunka(nalehavost, true));
        grZasahy->setItem(r, 2, Bunka(nazev));
        grZasahy->setItem(r, 3, Bunka(vlastni));
    }
    AktualizujAkce();
}

void TfrZasahyFrame::AktualizujAkce() {
    const bool neprazdny = ZasahyPracovni.Count() > 0;
    aUpravit->setEnabled(neprazdny);
    aOdstranit->setEnabled(neprazdny);
}

int TfrZasahyFrame::VybranyIndex() const {
    const int r = grZasahy->currentRow();
    return r >= 0 && r < ZasahyPracovni.Count() ? r : -1;
}

void TfrZasahyFrame::Vyber(int aIndex) {
    if (aIndex >= 0 && aIndex < ZasahyPracovni.Count()) grZasahy->selectRow(aIndex);
}

void TfrZasahyFrame::Pridej() {
    TInventarizaceZasahDetForm* d = nullptr;
    {
        const tWaitCursor kurzor;
        d = Dialog();
        d->Nastav(-1, -1, QString());
    }
    if (d->exec() == QDialog::Accepted) {
        auto z = std::make_unique<tRostlinaInventarizaceZasah>();
        z->ZasahKod = int16_t(d->vyb_Zasah);
        z->NalehavostZasahuKod = uint8_t(d->vyb_NalehavostZasahu & 0xFF);  // none is stored as 255
        z->Poznamka = d->vyb_PoznamkaKZasahu;
        ZasahyPracovni.Add(std::move(z));
        Zobraz();
        Vyber(ZasahyPracovni.Count() - 1);
    }
    AktualizujAkce();
}

void TfrZasahyFrame::Uprav() {
    const int i = VybranyIndex();
    if (i < 0) return;
    tRostlinaInventarizaceZasah* z = ZasahyPracovni.GetItem(i);
    TInventarizaceZasahDetForm* d = nullptr;
    {
        const tWaitCursor kurzor;
        d = Dialog();
        d->Nastav(z->ZasahKod, z->NalehavostZasahuKod, z->Poznamka);
    }
    if (d->exec() == QDialog::Accepted) {
        z->ZasahKod = int16_t(d->vyb_Zasah);
        z->NalehavostZasahuKod = uint8_t(d->vyb_NalehavostZasahu & 0xFF);
        z->Poznamka = d->vyb_PoznamkaKZasahu;
        Zobraz();
        Vyber(i);
    }
    AktualizujAkce();
}

void TfrZasahyFrame::Odstran() {
    const int i = VybranyIndex();
    if (i < 0) return;
    if (AskYesNoCancel(U("Opravdu chcete odstranit označený zásah?")) != 1) return;
    ZasahyPracovni.Delete(i);
    Zobraz();
}
