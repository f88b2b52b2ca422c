#include "elements/built/ui/wall_owner_dialog_support.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/expression.h"
#include "document/project.h"
#include "elements/built/ui/wall_object_dialog.h"
#include "elements/built/wall_objects.h"

namespace stavby_ui {

QLineEdit* PridejEdit(QFormLayout* f, QWidget* rodic, const char* popisek, const char* napoveda) {
    auto* e = new QLineEdit(rodic);
    auto* l = new QLabel(QString::fromUtf8(popisek), rodic);
    l->setBuddy(e);
    if (napoveda) {
        e->setToolTip(QString::fromUtf8(napoveda));
        l->setToolTip(e->toolTip());
    }
    f->addRow(l, e);
    return e;
}

TfrMaterialUkazkaFrame* PridejMaterial(QFormLayout* f, QWidget* rodic, const char* tlacitko, const char* napoveda) {
    auto* m = new TfrMaterialUkazkaFrame(rodic);
    m->Button1->setText(QString::fromUtf8(tlacitko));
    if (napoveda) m->Button1->setToolTip(QString::fromUtf8(napoveda));
    f->addRow(m);
    return m;
}

tVolby::tVolby(QWidget* rodic, const char* titulek, const QStringList& polozky) {
    Skupina = new QGroupBox(QString::fromUtf8(titulek), rodic);
    Tlacitka = new QButtonGroup(Skupina);
    auto* l = new QVBoxLayout(Skupina);
    for (int i = 0; i < polozky.size(); ++i) {
        auto* r = new QRadioButton(polozky[i], Skupina);
        Tlacitka->addButton(r, i);
        l->addWidget(r);
    }
}

void tVolby::Vyber(int i) {
    // an exclusive group cannot uncheck its checked button
    Tlacitka->setExclusive(false);
    for (QAbstractButton* b : Tlacitka->buttons()) b->setChecked(Tlacitka->id(b) == i);
    Tlacitka->setExclusive(true);
}

int tVolby::Index() const { return Tlacitka->checkedId(); }

std::unique_ptr<tMaterial> SloucenyMaterial(const std::vector<const tMaterial*>& aMaterialy) {
    auto m = std::make_unique<tMaterial>();
    if (aMaterialy.empty() || !aMaterialy.front()) return m;
    m->Assign(aMaterialy.front());
    for (size_t i = 1; i < aMaterialy.size(); ++i) m->Kombinuj(aMaterialy[i]);
    return m;
}

void ZapisMaterial(const tMaterial& aPracovni, std::unique_ptr<tMaterial>& aCil) {
    if (aPracovni.Typ == tTypMaterialu::tmNezadany) return;  // mixed: each element keeps its own
    if (!aCil) aCil = std::make_unique<tMaterial>();
    aCil->Assign(&aPracovni);
}

double VyskaZEditu(const QLineEdit* aEdit, double aNahradni) {
    try {
        return EvaluateExpression(aEdit->text().trimmed());
    } catch (const std::exception&) {
        return aNahradni;
    }
}

void UpravObjektyNaZdi(TVecForm& aRodic, tObjektQv& aPrvek, tObjektyNaZdi& aPracovni, double aVyskaStran,
                       double aSnizenaVyskaStran) {
    const double hloubka = aRodic.Projekt ? -aRodic.Projekt->NejhlubsiTeren() : 0;
    TObjektNaZdiForm d(&aRodic);
    d.Nastav2(aRodic.Projekt, &aPrvek, &aPracovni, aVyskaStran, aSnizenaVyskaStran, hloubka);
    d.exec();
}

QAction* VytvorAkciOkna(TVecForm& aForm, const QString& aPopisek, QPushButton*& aTlacitko) {
    auto* a = new QAction(aPopisek, &aForm);
    a->setToolTip(QString::fromUtf8("Nastavení oken, dveří apod."));
    a->setShortcut(QKeySequence(Qt::Key_F8));
    aForm.addAction(a);
    aTlacitko = new QPushButton(aPopisek, aForm.pHlavni);
    aTlacitko->setObjectName(QStringLiteral("bOkna"));
    aTlacitko->setToolTip(a->toolTip());
    QObject::connect(aTlacitko, &QPushButton::clicked, a, &QAction::trigger);
    QPushButton* b = aTlacitko;
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    return a;
}

}  // namespace stavby_ui
