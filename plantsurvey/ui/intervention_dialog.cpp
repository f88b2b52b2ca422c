#include "plantsurvey/ui/intervention_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "plantsurvey/inventory_code_lists.h"
#include "plantsurvey/ui/inventory_choosers.h"

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

void PripravZasahyTreeView(QTreeWidget* aStrom) {
    aStrom->clear();
    aStrom->setColumnCount(2);
    QTreeWidgetItem* skupina = nullptr;
    for (const tInvZasahKatalogu& z : TdmInventarizace::Katalog()) {
        if (z.Cislo < 1) {
            skupina = new QTreeWidgetItem(aStrom, {z.Nazev});
            skupina->setData(0, Qt::UserRole, -1);
            skupina->setFirstColumnSpanned(true);
            QFont f = skupina->font(0);
            f.setBold(true);
            skupina->setFont(0, f);
            continue;
        }
        auto* u = skupina ? new QTreeWidgetItem(skupina, {z.Zkratka, z.Nazev}) : new QTreeWidgetItem(aStrom, {z.Zkratka, z.Nazev});
        u->setData(0, Qt::UserRole, z.Cislo);
        if (!z.Poznamka.isEmpty()) u->setToolTip(1, z.Poznamka);
    }
}

int CisloZasahuUzlu(const QTreeWidgetItem* aUzel) { return aUzel ? aUzel->data(0, Qt::UserRole).toInt() : -1; }

TInventarizaceZasahDetForm::TInventarizaceZasahDetForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("TInventarizaceZasahDetForm"));
    setWindowTitle(U("Zásah - podrobnosti"));
    setMinimumSize(500, 350);
    resize(640, 480);
    auto* l = new QVBoxLayout(pHlavni);
    auto* nadpis = new QLabel(U("&Zásah:"), pHlavni);
    l->addWidget(nadpis);
    tvZasahy = new QTreeWidget(pHlavni);
    tvZasahy->setObjectName(QStringLiteral("tvZasahy"));
    tvZasahy->setHeaderHidden(true);
    tvZasahy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvZasahy->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvZasahy->setAllColumnsShowFocus(true);
    nadpis->setBuddy(tvZasahy);
    PripravZasahyTreeView(tvZasahy);
    tvZasahy->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    l->addWidget(tvZasahy, 1);
    ePoznamka = new QLabel(pHlavni);
    ePoznamka->setObjectName(QStringLiteral("ePoznamka"));
    ePoznamka->setWordWrap(true);
    QFont tucne = ePoznamka->font();
    tucne.setBold(true);
    ePoznamka->setFont(tucne);
    l->addWidget(ePoznamka);
    auto* radek = new QHBoxLayout;
    auto* lNalehavost = new QLabel(U("&Naléhavost zásahu:"), pHlavni);
    eNalehavostZasahu = VyberStupnice(pHlavni, "eNalehavostZasahu", tInvStupnice::NalehavostZasahu);
    lNalehavost->setBuddy(eNalehavostZasahu);
    radek->addWidget(lNalehavost);
    radek->addWidget(eNalehavostZasahu, 1);
    l->addLayout(radek);
    auto* lPoznamka = new QLabel(U("Poznámka k zásahu:"), pHlavni);
    ePoznamkaKZasahu = new QLineEdit(pHlavni);
    ePoznamkaKZasahu->setObjectName(QStringLiteral("ePoznamkaKZasahu"));
    lPoznamka->setBuddy(ePoznamkaKZasahu);
    l->addWidget(lPoznamka);
    l->addWidget(ePoznamkaKZasahu);
    NastavPotvrzeni([this] { Potvrd(); });
    connect(tvZasahy, &QTreeWidget::currentItemChanged, this, [this] { Aktualizuj(); });
    connect(tvZasahy, &QTreeWidget::itemClicked, this, [this] { Aktualizuj(); });
    connect(tvZasahy, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* u) {
        if (CisloZasahuUzlu(u) >= 1) Potvrd();
    });
    Aktualizuj();
}

void TInventarizaceZasahDetForm::Nastav(int aZasah, int aNalehavostZasahu, const QString& aPoznamkaKZasahu) {
    tvZasahy->clearSelection();
    tvZasahy->setCurrentItem(nullptr);
    tvZasahy->collapseAll();
    for (QTreeWidgetItemIterator it(tvZasahy); *it; ++it)
        if (CisloZasahuUzlu(*it) == aZasah && aZasah >= 1) {
            tvZasahy->setCurrentItem(*it);  // opens its group
            tvZasahy->scrollToItem(*it);
            break;
        }
    NastavVyberStupnice(eNalehavostZasahu, aNalehavostZasahu);
    ePoznamkaKZasahu->setText(aPoznamkaKZasahu);
    Aktualizuj();
}

void TInventarizaceZasahDetForm::Aktualizuj() {
    QTreeWidgetItem* u = tvZasahy->currentItem();
    const int cislo = u && u->isSelected() ? CisloZasahuUzlu(u) : -1;
    btnOk->setEnabled(cislo >= 1);
    QString zkratka, nazev, poznamka;
    if (cislo >= 1) TdmInventarizace::PodrobnostiOZasahu(cislo, zkratka, nazev, poznamka);
    ePoznamka->setText(poznamka);
}

void TInventarizaceZasahDetForm::Potvrd() {
    QTreeWidgetItem* u = tvZasahy->currentItem();
    const int cislo = u && u->isSelected() ? CisloZasahuUzlu(u) : -1;
    if (cislo < 1) return;
    vyb_Zasah = cislo;
    vyb_NalehavostZasahu = eNalehavostZasahu->currentIndex();
    vyb_PoznamkaKZasahu = ePoznamkaKZasahu->text();
    accept();
}

void TInventarizaceZasahDetForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    Aktualizuj();
    tvZasahy->setFocus();
}
