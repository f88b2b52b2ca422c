/*
 * Shows the six colours of a scheme as swatches and copies them to and from a tConfigBarvy as BGRA
 * values. The swatches are the frame's sole store of colours, so edits reach a configuration when
 * the owner calls Ziskej. The factory button goes through Nastav as well and changes just the
 * swatches.
 */
#include "shell/ui/colour_scheme_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/ui/colour_swatch.h"
#include "platform/exception_boundary.h"
#include "shell/config.h"

TfrBarevneSchemaFrame::TfrBarevneSchemaFrame(const QString& aTitulek, QWidget* parent) : QGroupBox(aTitulek, parent) {
    auto* mrizka = new QGridLayout(this);
    // Each entry pairs the address of a swatch field with its label, so the loop can create the
    // swatch and store it in the field. The order here is the order of the rows.
    const std::pair<tBarva**, const char*> radky[] = {
        {&eBarvaPlochy, "&Barva pracovní plochy"},       {&eBarvaVybranych, "Barva &vybraných prvků"},
        {&eBarvaBodu, "Barva normálních bodů"},          {&eBarvaAktBodu, "Barva vybraného bodu"},
        {&eBarvaBodu1, "Barva bodů určených jen pro přesun"}, {&eBarvaVodicichCar, "&Barva vodicích čar"}};
    int r = 0;
    for (const auto& [pole, text] : radky) {
        auto* b = new tBarva(this);
        // Done at creation, before Nastav or Ziskej exchange BGRA values with the swatch.
        b->PrepniDoBgra();
        b->setFixedSize(48, 20);
        auto* popis = new QLabel(QString::fromUtf8(text), this);
        // The buddy makes the letter after & in the label move the focus to the swatch.
        popis->setBuddy(b);
        mrizka->addWidget(b, r, 0);
        mrizka->addWidget(popis, r, 1);
        *pole = b;
        ++r;
    }
    btnTovarniNastaveni = new QPushButton(QString::fromUtf8("Obnovit výchozí hodnoty"), this);
    btnTovarniNastaveni->setToolTip(QString::fromUtf8("Obnovit výchozí hodnoty všech barev"));
    // After the loop r is 6, the first free row; the button spans both columns.
    mrizka->addWidget(btnTovarniNastaveni, r, 0, 1, 2, Qt::AlignLeft);
    mrizka->setColumnStretch(1, 1);
    connect(btnTovarniNastaveni, &QPushButton::clicked, this, Guarded([this] { aTovarniNastaveniExecute(); }));
}

void TfrBarevneSchemaFrame::Nastav(const tConfigBarvy& aBarvy) {
    eBarvaPlochy->SetBarvaBgra(aBarvy.BarvaPlochyBgra);
    eBarvaVybranych->SetBarvaBgra(aBarvy.BarvaVybranychBgra);
    eBarvaBodu->SetBarvaBgra(aBarvy.BarvaBoduBgra);
    eBarvaAktBodu->SetBarvaBgra(aBarvy.BarvaAktBoduBgra);
    eBarvaBodu1->SetBarvaBgra(aBarvy.BarvaBodu1Bgra);
    eBarvaVodicichCar->SetBarvaBgra(aBarvy.BarvaVodicichCarBgra);
}

// Mirrors Nastav field by field; a new colour needs a line in both and an entry in the
// constructor's table.
void TfrBarevneSchemaFrame::Ziskej(tConfigBarvy& aBarvy) const {
    aBarvy.BarvaPlochyBgra = eBarvaPlochy->BarvaBgra();
    aBarvy.BarvaVybranychBgra = eBarvaVybranych->BarvaBgra();
    aBarvy.BarvaBoduBgra = eBarvaBodu->BarvaBgra();
    aBarvy.BarvaAktBoduBgra = eBarvaAktBodu->BarvaBgra();
    aBarvy.BarvaBodu1Bgra = eBarvaBodu1->BarvaBgra();
    aBarvy.BarvaVodicichCarBgra = eBarvaVodicichCar->BarvaBgra();
}

// The flag starts as false, the dark variant, so the owner of a light frame must call
// NastavVychoziSchema(true) first.
void TfrBarevneSchemaFrame::aTovarniNastaveniExecute() {
    tConfigBarvy b;
    NulujBarvy(b, fVychoziSchemaSvetle);
    Nastav(b);
}
