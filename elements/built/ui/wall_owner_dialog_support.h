#pragma once
// What the property dialogs of the buildings with walls share (the
// building, the other building and the gazebo): the height typed into an
// edit, and the hand-over of the wall objects to the windows-and-doors
// dialog with its action and button. Their fields are bound as every
// element dialog's are (document/ui/element_field_bindings.h).
#include <QString>

#include "document/ui/element_dialog_base.h"

class QAction;
class QLineEdit;
class QPushButton;
class tObjektQv;
class tObjektyNaZdi;

namespace stavby_ui {

/// The height typed into an edit, evaluated; aNahradni when it cannot be.
double VyskaZEditu(const QLineEdit* aEdit, double aNahradni);

/// Opens the windows-and-doors dialog over the working list of the one
/// selected element (owned by aRodic for its showing); on its OK the list
/// holds the edited objects, on Storno it is as it was.
void UpravObjektyNaZdi(TVecForm& aRodic, tObjektQv& aPrvek, tObjektyNaZdi& aPracovni, double aVyskaStran,
                       double aSnizenaVyskaStran);

/// The action "Nastavení oken, dveří apod." (F8) and its button, placed by the dialog.
QAction* VytvorAkciOkna(TVecForm& aForm, const QString& aPopisek, QPushButton*& aTlacitko);

}  // namespace stavby_ui
