/*
 * Lets the user edit the name, address and note of a WMS server. Nastav puts the values into the
 * edits, PoZmene keeps the confirmation enabled only while both name and address are filled, and
 * Potvrd stores the trimmed texts in the fvyb_ fields and accepts. The caller reads those fields
 * after the dialog was accepted.
 */
#include "geodata/ui/wms_server_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TWmsServerDetForm::TWmsServerDetForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("WMS server"));
    setSizeGripEnabled(false);
    auto* l = new QVBoxLayout(pHlavni);
    auto* Label1 = new QLabel(QStringLiteral("&Název serveru:"), pHlavni);
    eNazev = new QLineEdit(pHlavni);
    Label1->setBuddy(eNazev);
    auto* Label4 = new QLabel(QStringLiteral("Název můžete zadat libovolný - bude se zobrazovat v nabídce WMS serverů."), pHlavni);
    auto* Label2 = new QLabel(QStringLiteral("&Adresa:"), pHlavni);
    eAdresa = new QLineEdit(pHlavni);
    Label2->setBuddy(eAdresa);
    auto* Label5 = new QLabel(
        QStringLiteral("Adresu je třeba zadat přesně, obvykle ji najdete na webových stránkách provozovatele."), pHlavni);
    auto* Label3 = new QLabel(QStringLiteral("&Poznámka:"), pHlavni);
    ePoznamka = new QPlainTextEdit(pHlavni);
    Label3->setBuddy(ePoznamka);
    // The order of this list is the order of the widgets from top to bottom.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, eNazev, Label4, Label2, eAdresa, Label5, Label3, ePoznamka})
        l->addWidget(w);
    Label4->setWordWrap(true);
    Label5->setWordWrap(true);
    eNazev->setObjectName(QStringLiteral("eNazev"));
    eAdresa->setObjectName(QStringLiteral("eAdresa"));
    ePoznamka->setObjectName(QStringLiteral("ePoznamka"));
    // PoZmene dereferences aOk, so the action has to exist before the edits are connected below.
    aOk = NastavPotvrzeni([this] { Potvrd(); });
    connect(eNazev, &QLineEdit::textChanged, this, [this] { PoZmene(); });
    connect(eAdresa, &QLineEdit::textChanged, this, [this] { PoZmene(); });
    connect(ePoznamka, &QPlainTextEdit::textChanged, this, [this] { PoZmene(); });
    resize(480, 320);
}

void TWmsServerDetForm::Nastav(const QString& aNazev, const QString& aAdresa, const QString& aPoznamka) {
    fvyb_Nazev = aNazev;
    fvyb_Adresa = aAdresa;
    fvyb_Poznamka = aPoznamka;
    // textChanged is emitted for setText as well as for typing; the flag makes PoZmene ignore the
    // half-filled state between these calls.
    Programove = true;
    eNazev->setText(aNazev);
    eAdresa->setText(aAdresa);
    ePoznamka->setPlainText(aPoznamka);
    Programove = false;
}

void TWmsServerDetForm::PoZmene() {
    if (Programove) return;
    // Blanks alone count as empty, the same as in Potvrd; the note may stay empty.
    const bool ok = !eNazev->text().trimmed().isEmpty() && !eAdresa->text().trimmed().isEmpty();
    aOk->setEnabled(ok);
    btnOk->setEnabled(ok);
}

void TWmsServerDetForm::Potvrd() {
    fvyb_Nazev = eNazev->text().trimmed();
    fvyb_Adresa = eAdresa->text().trimmed();
    fvyb_Poznamka = ePoznamka->toPlainText().trimmed();
    // With an empty name or address the dialog stays open. The fields above are already
    // overwritten by then, so they count as a result only after accept.
    if (!fvyb_Nazev.isEmpty() && !fvyb_Adresa.isEmpty()) accept();
}
