/*
 * Builds the rows of property dialogs and handles radio groups that may have nothing chosen. The
 * form functions create a control under the widget that carries the form, add it as a row and
 * return it, so that a dialog can bind a field to it. The form must therefore already sit on a
 * widget, as NovyFormularBezOkraju arranges. SetItemIndex falls back on ZrusVolbu to clear a
 * choice.
 */
#include "elements/built/ui/dialog_field_bindings.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

tSkupinaVoleb::tSkupinaVoleb(const QString& aTitulek, const QStringList& aPolozky, QWidget* aRodic)
    : QGroupBox(aTitulek, aRodic), Tlacitka(new QButtonGroup(this)) {
    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < aPolozky.size(); ++i) {
        auto* r = new QRadioButton(aPolozky[i], this);
        // The id equals the position in aPolozky, so checkedId is already the item index, and it
        // is -1 when no button is checked.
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

void ZrusVolbu(const QList<QRadioButton*>& aTlacitka) {
    for (QRadioButton* r : aTlacitka) {
        QButtonGroup* g = r->group();
        // Qt ignores setChecked(false) on the checked button of an exclusive group, so both kinds
        // of exclusivity are lifted for the call and then put back as they were. They are saved
        // per button, because a button may have a group or none.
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
    // The form is a layout inside its own widget, so that widget is what goes into the dialog's
    // layout.
    aLayout->addWidget(f->parentWidget());
    return f;
}

QLineEdit* PridejEditDoFormulare(QFormLayout* aFormular, const char* aPopisek, const char* aNapoveda) {
    QWidget* rodic = aFormular->parentWidget();
    auto* e = new QLineEdit(rodic);
    auto* l = new QLabel(QString::fromUtf8(aPopisek), rodic);
    // The buddy lets the & shortcut in the label move the focus to the edit.
    l->setBuddy(e);
    if (aNapoveda) {
        e->setToolTip(QString::fromUtf8(aNapoveda));
        l->setToolTip(e->toolTip());
    }
    aFormular->addRow(l, e);
    return e;
}

TfrMaterialUkazkaFrame* PridejMaterialDoFormulare(QFormLayout* aFormular, const char* aTlacitko) {
    auto* m = new TfrMaterialUkazkaFrame(aFormular->parentWidget());
    m->Button1->setText(QString::fromUtf8(aTlacitko));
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
