#include "elements/built/ui/pergola_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "core/palette.h"
#include "core/ui/colour_swatch.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/pergola.h"
#include "elements/built/ui/wall_owner_dialog_support.h"

using namespace stavby_ui;

namespace {

tBarva* PridejBarvu(QFormLayout* f, QWidget* rodic, const char* popisek) {
    auto* b = new tBarva(rodic);
    b->SetCaption(QString::fromUtf8(popisek));
    b->SetSmiBezBarvy(true);
    b->SetBarva(0);
    b->setMinimumSize(160, 24);
    f->addRow(b);
    return b;
}

}  // namespace

TPergolaForm::TPergolaForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(QStringLiteral("Pergola"));
    setProperty("helpContext", 101);
    auto* g = new QGroupBox(QString::fromUtf8("Pergola:"), pHlavni);
    auto* f = new QFormLayout(g);
    eVyska = PridejEdit(f, g, "&Výška pergoly:");
    eBarvaKonstrukce = PridejBarvu(f, g, "&Barva konstrukce");
    eBarvaStrechy = PridejBarvu(f, g, "Barva &střechy");
    eBase = PridejEdit(f, g, "&Relativní výška základny:");
    eBase->setText(QStringLiteral("0"));
    fHlavniLayout->addWidget(g);
    fHlavniLayout->addStretch(1);
}

void TPergolaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tPergola*> p = PrvkyDruhu<tPergola>(v);
    if (p.empty()) return;
    const tPergola& a = *p.front();
    eVyska->setText(VsechnyShodne(p, [](const tPergola& x) { return x.Vyska; }) ? FloatToStr(a.Vyska) : QString());
    eBase->setText(VsechnyShodne(p, [](const tPergola& x) { return x.Base; }) ? FloatToStr(a.Base) : QString());
    // a differing colour shows as no colour, which confirming leaves alone
    eBarvaKonstrukce->SetBarva(VsechnyShodne(p, [](const tPergola& x) { return x.BarvaKonstrukce; }) ? a.BarvaKonstrukce
                                                                                                     : kBezBarvy);
    eBarvaStrechy->SetBarva(VsechnyShodne(p, [](const tPergola& x) { return x.BarvaStrechy; }) ? a.BarvaStrechy
                                                                                               : kBezBarvy);
}

void TPergolaForm::PrectiOvladace() {
    fVyska = EditFloatOrZero(eVyska);
    fBase = EditFloatOrZero(eBase);
}

void TPergolaForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* p = dynamic_cast<tPergola*>(&aPrvek);
    if (!p) return;
    if (Vyplneno(eVyska->text())) p->Vyska = fVyska;
    if (Vyplneno(eBase->text())) p->Base = fBase;
    if (eBarvaKonstrukce->Barva() != kBezBarvy) p->BarvaKonstrukce = eBarvaKonstrukce->Barva();
    if (eBarvaStrechy->Barva() != kBezBarvy) p->BarvaStrechy = eBarvaStrechy->Barva();
}

void RegisterPergolaDialog() {
    RegisterElementDialog(kKodPergola, []() -> QDialog* { return new TPergolaForm(); });
}
