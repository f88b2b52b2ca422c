/*
 * Lets the user tick autosave copies to reopen or delete single ones. The list of offers belongs
 * to the caller and must outlive the dialog; row i of the list widget stands for element i of that
 * list, and deletion has to keep the two in step. Ticks live in the widgets until the user
 * confirms, and then go back into the offers before the dialog accepts. Nastav must run before the
 * dialog is of use, because the commands do nothing without a source.
 */
#include "shell/ui/auto_load_form.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/partial_read_mark.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "shell/folders.h"

TAutoLoadForm::TAutoLoadForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Obnova souborů automatického ukládání"));
    setMinimumWidth(550);
    auto* l = new QVBoxLayout(this);
    auto* vysvetleni = new QLabel(QString::fromUtf8(
        "Program nebyl v poslední době správně ukončen. Nyní byly nalezeny následující soubory automatického "
        "ukládání. Prosím vyberte, které z nich se mají otevřít. Soubory poté nezapomeňte uložit!"));
    vysvetleni->setWordWrap(true);
    l->addWidget(vysvetleni);
    auto* r = new QHBoxLayout;
    r->addWidget(new QLabel(QString::fromUtf8("Složka automatického ukládání:")));
    eSlozka = new QLabel(Slozky().AutoSave);
    r->addWidget(eSlozka, 1);
    l->addLayout(r);
    eSeznam = new QListWidget;
    eSeznam->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(eSeznam, 1);
    auto* b = new QHBoxLayout;
    btPokracovat = new QPushButton(QString::fromUtf8("Pokračovat - otevřít zvolené soubory"));
    btVymazat = new QPushButton(QString::fromUtf8("Označený soubor vymazat"));
    btStorno = new QPushButton(QStringLiteral("Storno"));
    b->addWidget(btPokracovat);
    b->addWidget(btVymazat);
    b->addStretch();
    b->addWidget(btStorno);
    l->addLayout(b);
    btPokracovat->setDefault(true);

    // The commands run inside Guarded because Qt does not support exceptions that leave a slot.
    connect(btPokracovat, &QPushButton::clicked, this, Guarded([this] { aPokracovatExecute(); }));
    connect(btVymazat, &QPushButton::clicked, this, Guarded([this] { aVymazatExecute(); }));
    connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
    // This signal also comes while Nastav fills the list, so ObnovStav may see a half-filled list;
    // it reads just the widgets and copes with that.
    connect(eSeznam, &QListWidget::itemChanged, this, [this] { ObnovStav(); });
    connect(eSeznam, &QListWidget::currentRowChanged, this, [this] { ObnovStav(); });
    // The menu is built anew for each click and copies the text and state of the delete button, so
    // the two cannot disagree. The position arrives in viewport coordinates.
    connect(eSeznam, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m;
        QAction* a = m.addAction(btVymazat->text());
        a->setEnabled(btVymazat->isEnabled());
        connect(a, &QAction::triggered, this, Guarded([this] { aVymazatExecute(); }));
        m.exec(eSeznam->viewport()->mapToGlobal(p));
    });
}

// A null source leaves an empty list with both commands disabled.
void TAutoLoadForm::Nastav(tNabidkyObnovy* aZdroj) {
    Zdroj = aZdroj;
    eSeznam->clear();
    if (Zdroj)
        for (const tNabidkaObnovy& n : *Zdroj) {
            auto* i = new QListWidgetItem(n.Text, eSeznam);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(n.Zvoleno ? Qt::Checked : Qt::Unchecked);
        }
    // Needed for an empty list, where no item has sent a signal to refresh the buttons.
    ObnovStav();
}

void TAutoLoadForm::ObnovStav() {
    int zaskrtnuto = 0;
    for (int i = 0; i < eSeznam->count(); ++i) zaskrtnuto += eSeznam->item(i)->checkState() == Qt::Checked;
    btPokracovat->setEnabled(zaskrtnuto > 0);
    btVymazat->setEnabled(eSeznam->currentRow() >= 0);
}

void TAutoLoadForm::aPokracovatExecute() {
    int zaskrtnuto = 0;
    for (int i = 0; i < eSeznam->count(); ++i) zaskrtnuto += eSeznam->item(i)->checkState() == Qt::Checked;
    if (zaskrtnuto == 0 || !Zdroj) return;
    // With an answer other than 1 the dialog stays open and the offers keep their old marks.
    if (AskYesNoCancel(QString::fromUtf8("Chcete nyní všechny označené soubory (celkem %1) načíst?").arg(zaskrtnuto)) != 1)
        return;
    // Unticked rows are written too, so an offer that came in as chosen can be turned off.
    for (int i = 0; i < eSeznam->count() && i < int(Zdroj->size()); ++i)
        (*Zdroj)[size_t(i)].Zvoleno = eSeznam->item(i)->checkState() == Qt::Checked;
    accept();
}

void TAutoLoadForm::aVymazatExecute() {
    const int i = eSeznam->currentRow();
    if (i < 0 || !Zdroj || i >= int(Zdroj->size())) return;
    // Copied now, because the item is gone by the time the command ends and the file name is
    // derived from this text.
    const QString text = eSeznam->item(i)->text();
    if (AskYesNoCancel(QString::fromUtf8("Opravdu chcete odstranit soubor %1? Případná obnova projektu, který je v "
                                         "něm uložen, nebude možná.\n\nPokud byl projekt již dříve uložen, zůstane "
                                         "vám zachována tehdejší verze, pokud však uložen nebyl, bude nenávratně "
                                         "ztracen.")
                           .arg(text)) != 1)
        return;
    SmazKopiiAutoUlozeni(SouborNabidky(text));  // a failure is not reported
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete eSeznam->takeItem(i);
    // The same index leaves both lists: after row 1 of three goes, the former row 2 is row 1 in
    // each.
    Zdroj->erase(Zdroj->begin() + i);
    ObnovStav();
}
