#pragma once
// What the property dialogs of the buildings with walls share (the
// building, the other building and the gazebo): their fields bound as every
// element dialog's are (document/ui/element_field_bindings.h), and the
// working copy of the one selected element's wall objects, edited in the
// windows-and-doors dialog through its action and button and written into
// the element only when the property dialog is confirmed.
#include <QAction>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "document/ui/element_dialog_base.h"
#include "document/ui/element_field_bindings.h"
#include "elements/built/wall_objects.h"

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

/// The property dialog of an element kind T with wall objects (T has ObjektyNaZdi).
template <class T>
class tFormularSObjektyNaZdi : public tFormularVazanychPoli<T> {
public:
    explicit tFormularSObjektyNaZdi(QWidget* parent = nullptr)
        : tFormularVazanychPoli<T>(parent), PracObjektyNaZdi(std::make_unique<tObjektyNaZdi>()) {}

    /// Opens the windows-and-doors dialog on the working list (one element only).
    void aOknaExecute() {
        const std::vector<T*> s = PrvkyDruhu<T>(this->v);
        if (!aOkna->isEnabled() || s.size() != 1) return;
        double vyska = 0, snizena = 0;
        VyskyStran(vyska, snizena);
        stavby_ui::UpravObjektyNaZdi(*this, *s.front(), *PracObjektyNaZdi, vyska, snizena);
    }

    QAction* aOkna = nullptr;
    QPushButton* bOkna = nullptr;
    /// The working copy of the one selected element's wall objects.
    std::unique_ptr<tObjektyNaZdi> PracObjektyNaZdi;

protected:
    /// The windows-and-doors action with the caption and its button, placed by the dialog.
    void VytvorAkciOkna(const char* aPopisek) {
        aOkna = stavby_ui::VytvorAkciOkna(*this, QString::fromUtf8(aPopisek), bOkna);
        QObject::connect(aOkna, &QAction::triggered, this, [this] { aOknaExecute(); });
    }
    /// The side heights the windows-and-doors dialog places the objects by,
    /// from what the edits hold now.
    virtual void VyskyStran(double& aVyska, double& aSnizenaVyska) const = 0;
    /// The working list of the one selected element, the action enabled for one only.
    void PoNastaveni() override {
        const std::vector<T*> s = PrvkyDruhu<T>(this->v);
        PracObjektyNaZdi = std::make_unique<tObjektyNaZdi>();
        if (s.size() == 1) PracObjektyNaZdi->KopirujOd(*s.front()->ObjektyNaZdi);
        aOkna->setEnabled(s.size() == 1);
    }
    /// The edited wall objects (one element only).
    void ZapisNavic(T& x) override {
        if (this->v && this->v->Count() == 1) x.ObjektyNaZdi->KopirujOd(*PracObjektyNaZdi);
    }
};
