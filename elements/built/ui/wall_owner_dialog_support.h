#pragma once
// What the property dialogs of the buildings share (the building, the other
// building, the gazebo and the pergola): labelled edits and material frames
// in form rows, a radio group that may show no choice, the real fields of
// an element kind as a table of edits (shown where the selected elements
// agree, read before anything is written, written where filled in), the
// working materials, and the hand-over of the wall objects to the
// windows-and-doors dialog.
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/ui/element_dialog_base.h"

class QAction;
class QButtonGroup;
class QFormLayout;
class QGroupBox;
class QPushButton;
class QWidget;
class TfrMaterialUkazkaFrame;
class tMaterial;
class tObjektQv;
class tObjektyNaZdi;

namespace stavby_ui {

/// A labelled edit with its hint on the label and the edit.
QLineEdit* PridejEdit(QFormLayout* f, QWidget* rodic, const char* popisek, const char* napoveda = nullptr);
/// A material frame with its button caption and hint.
TfrMaterialUkazkaFrame* PridejMaterial(QFormLayout* f, QWidget* rodic, const char* tlacitko,
                                       const char* napoveda = nullptr);

/// A group of radio buttons that can also show no choice (the elements differ).
class tVolby {
public:
    tVolby(QWidget* rodic, const char* titulek, const QStringList& polozky);
    /// Checks the item; -1 (or an index out of range) leaves none checked.
    void Vyber(int i);
    /// The checked item, -1 for none.
    int Index() const;
    QGroupBox* Skupina = nullptr;
    QButtonGroup* Tlacitka = nullptr;
};

/// The first material merged with the others (mixed, of no kind, where they differ).
std::unique_ptr<tMaterial> SloucenyMaterial(const std::vector<const tMaterial*>& aMaterialy);
/// SloucenyMaterial of one material field of every element.
template <class T>
std::unique_ptr<tMaterial> SloucenyMaterial(const std::vector<T*>& aPrvky, std::unique_ptr<tMaterial> T::*aPole) {
    std::vector<const tMaterial*> v;
    for (const T* x : aPrvky) v.push_back((x->*aPole).get());
    return SloucenyMaterial(v);
}
/// Assigns the working material unless it is mixed.
void ZapisMaterial(const tMaterial& aPracovni, std::unique_ptr<tMaterial>& aCil);

/// One real field of an element kind and its edit.
template <class T>
struct tPoleReal {
    QLineEdit* Edit;
    double T::*Pole;
};

/// Shows each field where all elements agree, else leaves its edit empty.
template <class T>
void ZobrazPole(const std::vector<tPoleReal<T>>& aPole, const std::vector<T*>& aPrvky) {
    if (aPrvky.empty()) return;
    for (const tPoleReal<T>& p : aPole) {
        const auto pole = p.Pole;
        p.Edit->setText(VsechnyShodne(aPrvky, [pole](const T& x) { return x.*pole; })
                            ? FloatToStr(aPrvky.front()->*pole)
                            : QString());
    }
}

/// Reads every edit (EditFloatOrZero) in table order, before anything is written.
template <class T>
std::vector<double> PrectiPole(const std::vector<tPoleReal<T>>& aPole) {
    std::vector<double> v;
    for (const tPoleReal<T>& p : aPole) v.push_back(EditFloatOrZero(p.Edit));
    return v;
}

/// Writes the values read into the element where the edit is filled in.
template <class T>
void ZapisPole(const std::vector<tPoleReal<T>>& aPole, const std::vector<double>& aHodnoty, T& aPrvek) {
    for (size_t i = 0; i < aPole.size() && i < aHodnoty.size(); ++i)
        if (Vyplneno(aPole[i].Edit->text())) aPrvek.*(aPole[i].Pole) = aHodnoty[i];
}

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
