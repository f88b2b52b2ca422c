/*
 * Lets the user edit a list of plant names as plain text, one per line, and append names picked
 * from the databank. The button, the F4 key and the memo's context menu trigger one shared action,
 * which ends in PridejTaxon. The caller fills the memo with Nastav before exec and reads
 * vyb_Taxony, which is set only when the dialog is accepted.
 */
#include "plantdb/ui/recognition_test_taxa.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/plant_databank_browser.h"

namespace {
// Kept for the run of the program and shared by all openings of the dialog, so the next choice is
// given the last plant; -1 before the first choice.
int PosledniVybrana = -1;  // the plant chosen from the databank last time
}

TZkouseniTaxonyForm::TZkouseniTaxonyForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Zkoušení - zadané taxony"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* popis = new QLabel(
        QString::fromUtf8("Zadejte taxony, které chcete zkoušet nebo se je učit, každý na samostatný řádek. Zadat "
                          "můžete přesný vědecký název, nebo jeho začátek zakončený hvězdičkou (např. Picea* vybere "
                          "všechny smrky)."),
        pHlavni);
    popis->setWordWrap(true);
    l->addWidget(popis);
    eTaxony = new QPlainTextEdit(pHlavni);
    eTaxony->setObjectName(QStringLiteral("eTaxony"));
    eTaxony->setMinimumSize(420, 260);
    l->addWidget(eTaxony);
    aPridatZDatabanky = new QAction(QString::fromUtf8("Vybrat z databanky..."), this);
    aPridatZDatabanky->setShortcut(Qt::Key_F4);
    aPridatZDatabanky->setToolTip(QString::fromUtf8("Přidat taxon výběrem z databanky"));
    addAction(aPridatZDatabanky);
    connect(aPridatZDatabanky, &QAction::triggered, this, [this] {
        const int r = VyberRostlinu(nullptr, PosledniVybrana, true, true);
        TDbfDrevinyForm* b = DbfDrevinyForm();
        // A cancelled choice leaves the remembered plant as it was.
        if (r < 0 || !b) return;
        PosledniVybrana = r;
        if (const tDrevina* d = b->Banka()->RStrom_P(r)) PridejTaxon(DrevinaLatinName(*d));
    });
    eTaxony->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(eTaxony, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The standard menu is created anew for each request and belongs to the caller, hence the
        // unique_ptr.
        std::unique_ptr<QMenu> m(eTaxony->createStandardContextMenu());
        m->addSeparator();
        m->addAction(aPridatZDatabanky);
        m->exec(eTaxony->viewport()->mapToGlobal(p));
    });
    auto* vybrat = new QPushButton(aPridatZDatabanky->text(), pDolni);
    vybrat->setToolTip(aPridatZDatabanky->toolTip());
    connect(vybrat, &QPushButton::clicked, aPridatZDatabanky, &QAction::trigger);
    fDolniLayout->insertWidget(0, vybrat);
    // Blank lines are kept here, so an empty memo gives a list with one empty string.
    connect(this, &QDialog::accepted, this, [this] { vyb_Taxony = eTaxony->toPlainText().split(QLatin1Char('\n')); });
}

void TZkouseniTaxonyForm::Nastav(const QStringList& aSeznamTaxonu) {
    eTaxony->setPlainText(aSeznamTaxonu.join(QLatin1Char('\n')));
    eTaxony->moveCursor(QTextCursor::End);
}

void TZkouseniTaxonyForm::PridejTaxon(const QString& aNazev) {
    // Blank lines are dropped before the name is added. The comparison is of whole lines and
    // case-sensitive, so a line "Picea*" does not keep out "Picea abies".
    QStringList radky = eTaxony->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (aNazev.isEmpty() || radky.contains(aNazev)) return;
    radky << aNazev;
    Nastav(radky);
}
