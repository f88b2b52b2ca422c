/*
 * Shows the inventory rows of one project in a read-only grid and offers copying and export. The
 * form owns the row table and the grid's model reads it by reference, so both must be refreshed
 * together, which Obnov does. Nastav binds the project, loads its two settings into the lower
 * controls and calls Obnov. A user's change in those controls is written straight to the project's
 * settings and followed by the same Obnov.
 */
#include "inventory/ui/inventory_table_form.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/grid_cell_delegate.h"
#include "document/project.h"
#include "inventory/inventory_table.h"
#include "platform/clipboard.h"
#include "platform/user_interaction.h"

/// The table's cells for the grid: at least one (empty) row below the header.
class tModelInventarizace : public QAbstractTableModel {
public:
    explicit tModelInventarizace(const tRadkyInventarizace& aTabulka) : fTabulka(aTabulka) {}
    // With no rows the grid still gets one line, so data() then asks the table for row 0 although
    // Count() is 0.
    int rowCount(const QModelIndex& = {}) const override { return std::max(fTabulka.Count(), 1); }
    int columnCount(const QModelIndex& = {}) const override { return fTabulka.DejPocetSloupcu(); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return fTabulka.DejHodnotu(i.row(), i.column());
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        // Row -1 is the header row in DejHodnotu's numbering; data rows start at 0. The width loop
        // in the form's Obnov relies on the same numbering.
        return fTabulka.DejHodnotu(-1, s);
    }
    // A full reset makes the grid ask again for both counts and the headers, which may differ
    // after a rebuild. It also drops the selected row.
    void Obnov() {
        beginResetModel();
        endResetModel();
    }

private:
    // A reference, so the table must outlive the model. The form declares fTabulka before fModel,
    // hence it is built first and destroyed last.
    const tRadkyInventarizace& fTabulka;
};

TInventarizaceZobrazForm::TInventarizaceZobrazForm(QWidget* parent)
    : TVzorBezPaneluForm(parent), fTabulka(std::make_unique<tRadkyInventarizace>()),
      fModel(std::make_unique<tModelInventarizace>(*fTabulka)) {
    setObjectName(QStringLiteral("InventarizaceZobrazForm"));
    setWindowTitle(QStringLiteral("Inventarizace"));
    setMinimumSize(350, 200);
    resize(900, 480);
    auto* l = new QVBoxLayout(pHlavni);
    auto* uvod = new QLabel(QString::fromUtf8("V tabulce jsou uvedeny rostliny s údaji, které se týkají inventarizace. "
                                              "Údaje můžete zatím jen zkopírovat do schránky či exportovat do Excelu."),
                            pHlavni);
    uvod->setWordWrap(true);
    l->addWidget(uvod);
    Grid = new QTableView(pHlavni);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(fModel.get());
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(18);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->setItemDelegate(new tBunkyMrizky(Grid, false));
    l->addWidget(Grid, 1);

    auto akce = [this](const char* text, const char* tip) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setToolTip(QString::fromUtf8(tip));
        addAction(a);
        return a;
    };
    aKopirovat = akce("&Kopírovat", "Kopírovat inventarizační seznam do schránky");
    aExcel = akce("&Excel", "Exportovat inventarizační seznam do Excelu (vyžaduje nainstalovaný Excel 97 nebo novější)");
    aZavrit = akce("&Zavřít", "");
    connect(aKopirovat, &QAction::triggered, this, [this] { KopirovatExecute(); });
    connect(aExcel, &QAction::triggered, this, [this] { ExcelExecute(); });
    connect(aZavrit, &QAction::triggered, this, &QDialog::accept);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the point arrives in viewport coordinates, so it is mapped through the
    // viewport; mapping through Grid would shift the menu by the header's height.
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(aKopirovat);
        m.addAction(aExcel);
        m.exec(Grid->viewport()->mapToGlobal(p));
    });

    fDolniLayout->addWidget(new QLabel(QString::fromUtf8("Řazení položek:"), pDolni));
    eRazeni = new QComboBox(pDolni);
    eRazeni->setObjectName(QStringLiteral("eRazeni"));
    eRazeni->addItems({QString::fromUtf8("podle názvu"), QString::fromUtf8("podle kódu")});
    fDolniLayout->addWidget(eRazeni);
    eVcetneNoveVysadby = new QCheckBox(QString::fromUtf8("Včetně nových výsadeb"), pDolni);
    eVcetneNoveVysadby->setObjectName(QStringLiteral("eVcetneNoveVysadby"));
    eVcetneNoveVysadby->setToolTip(QString::fromUtf8(
        "Zapněte, pokud chcete v inventarizačním seznamu mít i nové výsadby (standardně jsou zahrnuty jen "
        "stávající rostliny)"));
    fDolniLayout->addWidget(eVcetneNoveVysadby);
    fDolniLayout->addStretch(1);
    // The button takes text and tooltip once, at creation, while the enabled state follows the
    // action through its changed signal. A click goes through the action, so button and context
    // menu share one path.
    auto tlacitko = [this](QAction* a) {
        auto* b = new QPushButton(a->text(), pDolni);
        b->setToolTip(a->toolTip());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        fDolniLayout->addWidget(b);
        return b;
    };
    bKopirovat = tlacitko(aKopirovat);
    bExcel = tlacitko(aExcel);
    bZavrit = tlacitko(aZavrit);

    connect(eRazeni, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Programove is set while Nastav fills the controls; without this test each control set
        // there could write back to the project and rebuild the table.
        if (Programove || !fProjekt) return;
        fProjekt->InventarizaceNastaveni.Razeni = i;
        Obnov();
    });
    connect(eVcetneNoveVysadby, &QCheckBox::toggled, this, [this](bool b) {
        if (Programove || !fProjekt) return;
        fProjekt->InventarizaceNastaveni.VcetneNoveVysadby = b;
        Obnov();
    });
}

// The grid is a child widget, deleted by the base destructor after fModel is already gone, so the
// model is detached first.
TInventarizaceZobrazForm::~TInventarizaceZobrazForm() { Grid->setModel(nullptr); }

void TInventarizaceZobrazForm::Nastav(tProjekt* aProjekt) {
    fProjekt = aProjekt;
    if (!fProjekt) return;
    Programove = true;
    eVcetneNoveVysadby->setChecked(fProjekt->InventarizaceNastaveni.VcetneNoveVysadby);
    // A stored order other than 1 is shown as the first choice. Programove keeps that from
    // changing the project: a stored 5 displays index 0 and stays 5.
    eRazeni->setCurrentIndex(fProjekt->InventarizaceNastaveni.Razeni == 1 ? 1 : 0);
    Programove = false;
    Obnov();
}

// Needs a bound project; Nastav and both control handlers test for null before calling. The table
// is rebuilt first because the model, the widths and the enabled states are all read from it.
void TInventarizaceZobrazForm::Obnov() {
    fTabulka->SestavInventarizaci(*fProjekt);
    fModel->Obnov();
    const QFontMetrics fm(Grid->font());
    const int mezera = Grid->showGrid() ? 1 : 0;
    for (int s = 0; s < fTabulka->DejPocetSloupcu(); ++s) {
        int w = 16;
        for (int r = -1; r < fTabulka->Count(); ++r) w = std::max(w, fm.horizontalAdvance(fTabulka->DejHodnotu(r, s)));
        // Width is the widest text, header included, but at least 16. A widest text of 50 pixels
        // with grid lines shown gives 50 + 1 + 4 + 8 = 63; an empty column gives 29.
        Grid->setColumnWidth(s, w + mezera + 4 + 8);  // the cell's own margins besides
    }
    // The single line shown for an empty table does not count here, so copying and export are then
    // disabled. Both Execute methods test the same action state.
    const bool radky = fTabulka->Count() > 0;
    aKopirovat->setEnabled(radky);
    aExcel->setEnabled(radky);
    bKopirovat->setEnabled(radky);
    bExcel->setEnabled(radky);
    Grid->viewport()->update();
}

void TInventarizaceZobrazForm::KopirovatExecute() {
    if (!aKopirovat->isEnabled()) return;
    tWaitCursor kurzor;
    Clipboard().SetText(fTabulka->DejText(true));
}

void TInventarizaceZobrazForm::ExcelExecute() {
    if (!aExcel->isEnabled()) return;
    fTabulka->ExportXls(QString());
}
