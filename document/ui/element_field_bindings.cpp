/*
 * Builds the labelled controls of the bound property dialogs and holds what their bindings lean
 * on: the reach check, a radio choice that can be empty and the working materials. The helpers
 * that fill a form make each control a child of the form's own widget, so the form layout must
 * already be set on one. Working materials belong to tFormularVazanychPoliZaklad, while frames and
 * bindings use them through plain pointers.
 */
#include "document/ui/element_field_bindings.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/number_input.h"
#include "core/ui/focus_and_keys.h"
#include "platform/errors.h"

// Bounds 0 to infinity with a reach of 1000 refuse 1500 and name the range 0 to 1000; exactly 1000
// passes. A value that only breaks the bounds is not refused here: -5 passes, and Realne then
// clamps it to 0.
void vazby_poli::OverDosah(QLineEdit* e, double x, double aMin, double aMax, double aDosah) {
    if (std::fabs(x) <= aDosah) return;
    SafeSetFocus(e);
    e->selectAll();
    RaiseError(FloatRangeMessage(x, std::max(aMin, -aDosah), std::min(aMax, aDosah)));
}

tSkupinaVoleb::tSkupinaVoleb(const QString& aTitulek, const QStringList& aPolozky, QWidget* aRodic)
    : QGroupBox(aTitulek, aRodic), Tlacitka(new QButtonGroup(this)) {
    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < aPolozky.size(); ++i) {
        auto* r = new QRadioButton(aPolozky[i], this);
        // The button's id is its item index, so checkedId answers ItemIndex directly, with -1 when
        // none is checked.
        Tlacitka->addButton(r, i);
        Volby << r;
        l->addWidget(r);
    }
}

int tSkupinaVoleb::ItemIndex() const { return Tlacitka->checkedId(); }

void tSkupinaVoleb::SetItemIndex(int aIndex) {
    if (aIndex >= 0 && aIndex < Volby.size()) {
        Volby[aIndex]->setChecked(true);
        return;
    }
    ZrusVolbu(Volby);
}

// Qt does not let the checked button of an exclusive set be unchecked, so both kinds of
// exclusivity are lifted for the moment and then restored to what they were. setChecked sends
// toggled but not clicked, so handlers on clicked stay silent.
void ZrusVolbu(const QList<QRadioButton*>& aTlacitka) {
    for (QRadioButton* r : aTlacitka) {
        QButtonGroup* g = r->group();
        const bool vylucne = r->autoExclusive();
        const bool skupinaVylucna = g && g->exclusive();
        r->setAutoExclusive(false);
        if (g) g->setExclusive(false);
        r->setChecked(false);
        if (g) g->setExclusive(skupinaVylucna);
        r->setAutoExclusive(vylucne);
    }
}

QFormLayout* NovyFormularBezOkraju(QWidget* aRodic) {
    auto* w = new QWidget(aRodic);
    auto* f = new QFormLayout(w);
    f->setContentsMargins(0, 0, 0, 0);
    return f;
}

QFormLayout* PridejFormularDoDialogu(TVecForm& aDialog, QBoxLayout* aLayout) {
    QFormLayout* f = NovyFormularBezOkraju(aDialog.pHlavni);
    aLayout->addWidget(f->parentWidget());
    return f;
}

QLineEdit* PridejEditDoFormulare(QFormLayout* aFormular, const char* aPopisek, const char* aNapoveda) {
    QWidget* rodic = aFormular->parentWidget();
    auto* e = new QLineEdit(rodic);
    auto* l = new QLabel(QString::fromUtf8(aPopisek), rodic);
    // With the buddy set, an "&" shortcut in the caption moves the focus to the edit.
    l->setBuddy(e);
    if (aNapoveda) {
        e->setToolTip(QString::fromUtf8(aNapoveda));
        l->setToolTip(e->toolTip());
    }
    aFormular->addRow(l, e);
    return e;
}

TfrMaterialUkazkaFrame* PridejMaterialDoFormulare(QFormLayout* aFormular, const char* aTlacitko, tSirkaMaterialu aSirka,
                                                  const char* aNapoveda) {
    auto* m = new TfrMaterialUkazkaFrame(aFormular->parentWidget());
    m->Button1->setText(QString::fromUtf8(aTlacitko));
    if (aNapoveda) m->Button1->setToolTip(QString::fromUtf8(aNapoveda));
    // The size hint depends on the caption, so the text has to be set before this measurement.
    if (aSirka == tSirkaMaterialu::Tlacitko)
        m->Button1->setMinimumWidth(m->Button1->sizeHint().width());
    else if (aSirka == tSirkaMaterialu::Ukazka)
        m->Ukazka->setMinimumWidth(120);  // the sample never shrinks away in a narrow column
    aFormular->addRow(m);
    return m;
}

tBarva* PridejBarvuDoFormulare(QFormLayout* aFormular, const char* aPopisek, bool aBgra, bool aSmiBezBarvy) {
    auto* b = new tBarva(aFormular->parentWidget());
    b->SetCaption(QString::fromUtf8(aPopisek));
    b->SetSmiBezBarvy(aSmiBezBarvy);
    if (aBgra) b->PrepniDoBgra();
    b->setMinimumHeight(24);
    aFormular->addRow(b);
    return b;
}

QCheckBox* PridejZaskrtnutiDoFormulare(QFormLayout* aFormular, const char* aPopisek, const char* aNapoveda) {
    auto* c = new QCheckBox(QString::fromUtf8(aPopisek), aFormular->parentWidget());
    if (aNapoveda) c->setToolTip(QString::fromUtf8(aNapoveda));
    aFormular->addRow(c);
    return c;
}

TfrSrafovaniFrame* PridejSrafovaniDoFormulare(QFormLayout* aFormular, const char* aPopisek) {
    auto* f = new TfrSrafovaniFrame(aFormular->parentWidget());
    if (f->gSrafovani) f->gSrafovani->setTitle(QString::fromUtf8(aPopisek));
    aFormular->addRow(f);
    return f;
}

// The order of the items matters: tVazbyPoli::Seznam stores the item index in the field, so an
// item inserted in the middle shifts the values of those after it.
QComboBox* PridejSeznamDoFormulare(QFormLayout* aFormular, const char* aPopisek,
                                   const std::vector<const char*>& aPolozky) {
    QWidget* rodic = aFormular->parentWidget();
    auto* c = new QComboBox(rodic);
    for (const char* p : aPolozky) c->addItem(QString::fromUtf8(p));
    auto* l = new QLabel(QString::fromUtf8(aPopisek), rodic);
    l->setBuddy(c);
    aFormular->addRow(l, c);
    return c;
}

tSkupinaVoleb* PridejVolbyDoFormulare(QFormLayout* aFormular, const char* aTitulek,
                                      const std::vector<const char*>& aPolozky) {
    QStringList polozky;
    for (const char* p : aPolozky) polozky << QString::fromUtf8(p);
    auto* g = new tSkupinaVoleb(QString::fromUtf8(aTitulek), polozky, aFormular->parentWidget());
    aFormular->addRow(g);
    return g;
}

// The widget starts without a parent; the grid hands it to the widget it lays out. Without a title
// the margins are dropped, as there is no frame to keep clear of.
QFormLayout* NovaSkupina(QGridLayout* g, const char* titulek, int radek, int sloupec, int radku, int sloupcu) {
    QWidget* w = titulek ? new QGroupBox(QString::fromUtf8(titulek)) : new QWidget;
    auto* f = new QFormLayout(w);
    if (!titulek) f->setContentsMargins(0, 0, 0, 0);
    g->addWidget(w, radek, sloupec, radku, sloupcu);
    return f;
}

tFormularVazanychPoliZaklad::tFormularVazanychPoliZaklad(QWidget* parent) : TVecForm(parent) {}

tFormularVazanychPoliZaklad::~tFormularVazanychPoliZaklad() = default;

tMaterial* tFormularVazanychPoliZaklad::PracovniMaterial(const TfrMaterialUkazkaFrame* aFrame) const {
    for (const auto& [frame, material] : fPracovni)
        if (frame == aFrame) return material.get();
    return nullptr;
}

// Replaces the whole caption, so it has to run before Nastav, which appends the element count to
// it.
void tFormularVazanychPoliZaklad::NastavFormular(const char* titulek, int napoveda, QWidget* aPrvniOvladac) {
    setWindowTitle(QString::fromUtf8(titulek));
    setProperty("HelpContext", napoveda);
    fPrvniOvladac = aPrvniOvladac;
}

QGridLayout* tFormularVazanychPoliZaklad::NovaMrizka() {
    auto* g = new QGridLayout;
    fHlavniLayout->addLayout(g);
    return g;
}

void tFormularVazanychPoliZaklad::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    // Set on every showing, after the base class has handled the event; without a chosen control
    // the focus is left to Qt.
    if (fPrvniOvladac) fPrvniOvladac->setFocus(Qt::OtherFocusReason);
}

// Each material is allocated on its own, so its address holds when the vector grows. That is what
// lets the frame and the Material binding keep the plain pointer as long as the dialog lives.
tMaterial* tFormularVazanychPoliZaklad::NovyPracovniMaterial(TfrMaterialUkazkaFrame* aFrame) {
    fPracovni.emplace_back(aFrame, std::make_unique<tMaterial>());
    tMaterial* m = fPracovni.back().second.get();
    aFrame->Nastav(m);
    return m;
}
