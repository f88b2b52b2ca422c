/*
 * Leads from a property dialog to the windows-and-doors dialog: button and shortcut both fire one
 * action, whose handler the caller connects, and the edited objects come back through the caller's
 * working list.
 */
#include "elements/built/ui/wall_owner_dialog_support.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "core/expression.h"
#include "document/ui/element_dialog_project.h"
#include "elements/built/ui/wall_object_dialog.h"
#include "elements/built/wall_objects.h"

namespace stavby_ui {

double VyskaZEditu(const QLineEdit* aEdit, double aNahradni) {
    try {
        return EvaluateExpression(aEdit->text().trimmed());
    } catch (const std::exception&) {
        return aNahradni;
    }
}

void UpravObjektyNaZdi(TVecForm& aRodic, tObjektQv& aPrvek, tObjektyNaZdi& aPracovni, double aVyskaStran,
                       double aSnizenaVyskaStran) {
    // The sign is turned so that terrain lying at -1.5 gives a depth of 1.5; a dialog without a
    // project gets 0.
    const double hloubka = aRodic.ProjektDialogu() ? -aRodic.ProjektDialogu()->NejhlubsiTeren() : 0;
    TObjektNaZdiForm d(&aRodic);
    d.Nastav2(aRodic.Projekt(), &aPrvek, &aPracovni, aVyskaStran, aSnizenaVyskaStran, hloubka);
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
    // The button follows the action's enabled state through this signal only, so callers enable or
    // disable the action and never the button itself.
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    return a;
}

}  // namespace stavby_ui
