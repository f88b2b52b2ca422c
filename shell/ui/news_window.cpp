/*
 * Builds the news dialog and fills it from a text file that is read once, in the constructor, into
 * Data. Each showing and each toggle of the check box runs Napln, which makes the text from Data
 * and Videl. Videl is read only at those moments, so a change made while the dialog is open
 * appears at the next one.
 */
#include "shell/ui/news_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/error_causes.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "shell/folders.h"
#include "shell/news.h"

QString SouborNovinek() { return QDir(Slozky().Zakladni).filePath(QStringLiteral("Novinky.txt")); }

TNovinkyForm::TNovinkyForm(const QString& aSoubor, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NovinkyForm"));
    setWindowTitle(QString::fromUtf8("Novinky v Florvane"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumWidth(500);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QString::fromUtf8("Změny v programu Florvane:"), this));
    eVse = new QCheckBox(QString::fromUtf8("Zobrazit &všechny změny"), this);
    v->addWidget(eVse);
    Info = new QPlainTextEdit(this);
    Info->setReadOnly(true);
    Info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(Info, 1);
    auto* pozn = new QLabel(
        QString::fromUtf8("Znaménkem + jsou označeny nové funkce programu, znaménkem - opravy."), this);
    pozn->setWordWrap(true);
    v->addWidget(pozn);
    btnZavrit = new QPushButton(QString::fromUtf8("&Zavřít"), this);
    connect(btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(btnZavrit);
    v->addLayout(dole);
    connect(eVse, &QCheckBox::toggled, this, Guarded([this] { Napln(); }));
    resize(600, 480);

    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly))
        ShowWarning(
            QString::fromUtf8("Při načítání novinek v programu došlo k chybě (%1).").arg(PricinaChybySouboru(f)));
    else
        Data = f.readAll();
}

void TNovinkyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // With no version seen there is nothing to filter by, so the choice is not offered.
    eVse->setVisible(Videl > 0);
    Napln();
    Info->setFocus();
}

void TNovinkyForm::Napln() {
    tWaitCursor kurzor;
    // With Videl = 0 the state of the hidden box does not count; with Videl = 5 only a ticked box
    // gives all the changes.
    const bool vse = Videl <= 0 || eVse->isChecked();
    Info->setUpdatesEnabled(false);
    Info->clear();
    QString text;
    // Painting is off at this point; a failure that left it off would leave a box that no longer
    // repaints. The old text is already cleared, so the box then stays empty.
    try {
        text = TextNovinek(Data, Videl, vse);
    } catch (...) {
        Info->setUpdatesEnabled(true);
        throw;
    }
    Info->setPlainText(text);
    Info->moveCursor(QTextCursor::Start);
    Info->setUpdatesEnabled(true);
}
