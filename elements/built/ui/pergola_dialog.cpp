#include "elements/built/ui/pergola_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "core/ui/colour_swatch.h"
#include "document/ui/element_dialogs.h"

namespace {

/// A swatch that may show no colour (a selection whose colours differ).
tBarva* PridejBarvuPergoly(QFormLayout* f, const char* popisek) {
    tBarva* b = PridejBarvuDoFormulare(f, popisek, false, true);
    b->SetBarva(0);
    b->setMinimumSize(160, 24);
    return b;
}

}  // namespace

TPergolaForm::TPergolaForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setWindowTitle(QStringLiteral("Pergola"));
    setProperty("HelpContext", 101);
    auto* g = new QGroupBox(QString::fromUtf8("Pergola:"), pHlavni);
    auto* f = new QFormLayout(g);
    eVyska = PridejEditDoFormulare(f, "&Výška pergoly:");
    eBarvaKonstrukce = PridejBarvuPergoly(f, "&Barva konstrukce");
    eBarvaStrechy = PridejBarvuPergoly(f, "Barva &střechy");
    eBase = PridejEditDoFormulare(f, "&Relativní výška základny:");
    eBase->setText(QStringLiteral("0"));
    fHlavniLayout->addWidget(g);
    fHlavniLayout->addStretch(1);
    // a differing colour shows as no colour, which confirming leaves alone
    fVazby.Realne(eVyska, &tPergola::Vyska);
    fVazby.Paleta(eBarvaKonstrukce, &tPergola::BarvaKonstrukce);
    fVazby.Paleta(eBarvaStrechy, &tPergola::BarvaStrechy);
    fVazby.Realne(eBase, &tPergola::Base, vazby_poli::kVyskaPrvku);
}

void InstalujDialogPergoly() {
    RegisterElementDialog(kKodPergola, []() -> QDialog* { return new TPergolaForm(); });
}
