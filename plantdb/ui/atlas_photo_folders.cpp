/*
 * Shows the photo folders in a table and edits them on the working copy Adresare, so that
 * cancelling leaves the caller's list as it was. Nastav copies the list in and must run before
 * exec(); the edit commands change Adresare and call Obnov to refill the table; OK copies it back
 * through OrigAdresare. Table row r stands for entry r of Adresare.Polozky. UpravAdresareAtlasu
 * runs this cycle for the atlas and refreshes its photos after an OK.
 */
#include "plantdb/ui/atlas_photo_folders.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ui/grid_cell_delegate.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/ui/atlas_folder_prefix_change.h"
#include "plantdb/ui/atlas_photo_folder.h"

namespace {
bool JeOddelovac(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }
}  // namespace

QString ZacatekCestyFotek(const QString& aCesta) {
    // Leading delimiters are skipped first, so "\\server\foto\" gives "\\server\" and not a lone
    // backslash. A text such as "foto" without a later delimiter gives an empty result.
    qsizetype i = 0;
    while (i < aCesta.size() && JeOddelovac(aCesta[i])) ++i;  // the root of an absolute path
    for (; i < aCesta.size(); ++i)
        if (JeOddelovac(aCesta[i])) return aCesta.left(i + 1);
    return {};
}

void ZamenZacatkyCest(tAdresareFotek& aAdresare, const QString& aPuvodni, const QString& aNovy) {
    // Both sides are compared in upper case, but the rest of the path keeps its own letters:
    // replacing "E:\" by "F:\" turns "e:\Foto\" into "F:\Foto\". An empty aPuvodni equals the
    // beginning of every path, so aNovy is then put in front of them all.
    const QString stary = aPuvodni.toUpper();
    for (tAdresarFotekObj& a : aAdresare.Polozky)
        if (a.Cesta.left(stary.size()).toUpper() == stary) a.Cesta = aNovy + a.Cesta.mid(stary.size());
}

TAdresareFotekForm::TAdresareFotekForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Složky s fotografiemi rostlin"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    Grid = new QTableWidget(0, 3, pHlavni);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels(
        {QString(), QString::fromUtf8("Složka s fotografiemi"), QStringLiteral("Obsah")});
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColumnWidth(0, 30);
    Grid->setColumnWidth(1, 265);
    Grid->setColumnWidth(2, 139);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setItemDelegate(new tBunkyMrizky(Grid, false));
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    Grid->setMinimumSize(460, 240);
    l->addWidget(Grid);

    aUpravit = new QAction(QString::fromUtf8("&Upravit..."), this);
    aZmenitSlozky = new QAction(QString::fromUtf8("Z&měnit všechny složky..."), this);
    aOK = new QAction(QStringLiteral("&OK"), this);
    aStorno = new QAction(QStringLiteral("Storno"), this);
    connect(aUpravit, &QAction::triggered, this, [this] { aUpravitExecute(); });
    connect(aZmenitSlozky, &QAction::triggered, this, [this] { aZmenitSlozkyExecute(); });
    connect(aOK, &QAction::triggered, this, [this] {
        if (OrigAdresare) OrigAdresare->CopyFrom(&Adresare);
        accept();
    });
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { aUpravit->trigger(); });
    // For a scroll area Qt reports the position in viewport coordinates, so it is mapped from the
    // viewport and not from Grid, whose header would shift the menu.
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(aUpravit);
        m.addSeparator();
        m.addAction(aZmenitSlozky);
        m.exec(Grid->viewport()->mapToGlobal(p));
    });

    auto* upravit = new QPushButton(aUpravit->text(), pDolni);
    auto* zmenit = new QPushButton(aZmenitSlozky->text(), pDolni);
    connect(upravit, &QPushButton::clicked, aUpravit, &QAction::trigger);
    connect(zmenit, &QPushButton::clicked, aZmenitSlozky, &QAction::trigger);
    fDolniLayout->insertWidget(0, upravit);
    fDolniLayout->insertWidget(1, zmenit);
    btnOk->setText(aOK->text());
    // The base's direct accept and reject are cut so that both buttons go through the actions; OK
    // then copies the list back before the dialog closes.
    disconnect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    disconnect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, aOK, &QAction::trigger);
    connect(btnStorno, &QPushButton::clicked, aStorno, &QAction::trigger);
}

void TAdresareFotekForm::Nastav(tAdresareFotek* aAdresare) {
    // The pointer is kept for the write on OK, so the caller's list must outlive the dialog.
    OrigAdresare = aAdresare;
    Adresare.CopyFrom(aAdresare);
    Obnov();
    // A current row is needed by both edit commands, which do nothing without one.
    if (!Adresare.Polozky.empty()) Grid->selectRow(0);
}

void TAdresareFotekForm::Obnov() {
    Grid->setRowCount(int(Adresare.Polozky.size()));
    for (int r = 0; r < Grid->rowCount(); ++r) {
        const tAdresarFotekObj& a = Adresare.Polozky[size_t(r)];
        auto* cislo = new QTableWidgetItem(QString::number(r + 1));
        cislo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table owns its items and deletes the one it replaces, so a repeated refill leaks
        // nothing.
        Grid->setItem(r, 0, cislo);
        Grid->setItem(r, 1, new QTableWidgetItem(a.Cesta));
        Grid->setItem(r, 2, new QTableWidgetItem(NazevTypuFotky(tTypyFotek(a.Typ))));
    }
}

int TAdresareFotekForm::VybranyAdresar() const {
    const int r = Grid->currentRow();
    return r >= 0 && r < int(Adresare.Polozky.size()) ? r : -1;
}

void TAdresareFotekForm::aUpravitExecute() {
    const int r = VybranyAdresar();
    if (r < 0) return;
    TAdresarFotekForm f(this);
    // The editor writes straight into this element of the working copy. Polozky must not grow or
    // shrink while it is open, or the pointer would dangle.
    f.Nastav(&Adresare.Polozky[size_t(r)]);
    if (f.exec() == QDialog::Accepted) Obnov();
}

void TAdresareFotekForm::aZmenitSlozkyExecute() {
    const int r = VybranyAdresar();
    if (r < 0) return;
    TAdresareFotekZamenaForm f(this);
    // The selected row only supplies the suggested beginning; the replacement then runs over every
    // folder in the list.
    const QString zacatek = ZacatekCestyFotek(Adresare.Polozky[size_t(r)].Cesta);
    f.Puvodni->setText(zacatek);
    f.Novy->setText(zacatek);
    if (f.exec() != QDialog::Accepted) return;
    ZamenZacatkyCest(Adresare, f.Puvodni->text(), f.Novy->text());
    Obnov();
}

void UpravAdresareAtlasu(QWidget* aRodic) {
    tZdrojeFotek& z = ZdrojeFotek();
    tCursorHandle kurzor = BeginWaitCursor();
    TAdresareFotekForm f(aRodic);
    f.Nastav(&z.Atlas.Adresare);
    // The cursor is restored before exec(), which returns only when the dialog closes; otherwise
    // the hour-glass would stay over the open dialog.
    RestoreCursor(kurzor);
    if (f.exec() != QDialog::Accepted) return;
    // The list has already been copied back by the OK action at this point, so the collection is
    // refilled from the new paths.
    z.Atlas.Zmeneno = true;
    z.Atlas.NaplnSbirku(z.Jehlicnany);
}
