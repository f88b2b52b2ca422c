#pragma once
// The base of every element property dialog: the dialog is bound to a
// selection of elements of one kind and to the window they belong to, fills
// its controls from all of them (a control stays empty, unselected, grayed
// or without colour where the elements differ) and on OK writes back to
// every selected element only what the user filled in.
//
// The write-back is all or nothing: every control is read and checked before
// any element changes, the elements are copied before the first write, and
// a failure on any element puts every element back as it was, shows the
// message and keeps the dialog open. The opener's undo step (tUndoKrok)
// covers the whole confirmation, so one Undo reverts it.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/element_list.h"

class QPushButton;
class QVBoxLayout;
class QWidget;
class iOknoProjektu;
class iProjektDialoguPrvku;
class tObjektQv;
class tPrvky;
class tProjekt;
class tProjektZaklad;
struct tDalsiParametryPrvku;

/// A modal property dialog of one element kind.
class TVecForm : public QDialog {
    Q_OBJECT
public:
    explicit TVecForm(QWidget* parent = nullptr);
    ~TVecForm() override;

    /// Binds the dialog to the selection (not owned), the window and the
    /// new-element flag; puts the element count into the caption when
    /// several are edited. Each dialog calls this first, then fills its
    /// controls. Called by the openers (OtevriDialogPrvku).
    virtual void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy);
    /// Binds the dialog to the elements' project (not owned; nil: none, as in
    /// some tests): the dialog sees it as its elements do (Projekt) and
    /// through what a dialog asks beyond that (ProjektDialogu). Called by the
    /// openers before Nastav; the only way to set the project, so the three
    /// views of it below always show the same one.
    void NastavProjekt(tProjekt* aProjekt);
    /// Its project as the elements see it (nil: none).
    tProjektZaklad* Projekt() const;
    /// The same project for what the dialog asks beyond that; nil with Projekt.
    iProjektDialoguPrvku* ProjektDialogu() const { return fProjektDialogu.get(); }
    /// The whole project, for the dialogs of the folders above the elements
    /// (terrain, irrigation, layouts, views ...), which may see it; the element
    /// dialogs see it only as Projekt and ProjektDialogu.
    tProjekt* CelyProjekt() const { return fCelyProjekt; }
    /// The extra insertion parameters of a new element (not owned; may be nil).
    virtual void NastavDalsiParametryPrvku(tDalsiParametryPrvku* aDalsiParametryPrvku);

    /// Tells every selected element that its properties changed.
    void Zmenil();
    /// Tells every selected element that it is about to change.
    void ZacinaMenit();
    /// Removes a " [n]" count from the caption.
    void RemoveCountFromCaption();

    /// The confirmation: reads and checks every control, then writes into
    /// every element; ends the dialog with OK only when all of it worked.
    void OKClick();

    tPrvky* v = nullptr;                                   ///< the selection being edited
    iOknoProjektu* Okno = nullptr;                         ///< its window
    bool Novy = false;                                     ///< opened for a newly inserted element
    bool NovyAkce = false;                                 ///< one-shot copy of Novy for the first showing
    tDalsiParametryPrvku* DalsiParametryPrvku = nullptr;  ///< not owned

    QWidget* pHlavni = nullptr;   ///< the dialog's own controls
    QWidget* OKPanel = nullptr;   ///< the bottom band with OK and Storno
    QPushButton* OK = nullptr;
    QPushButton* Storno = nullptr;

protected:
    /// Reads every control into the dialog's working values and checks them;
    /// a bad value focuses its control and throws tQuvError with the message.
    /// Runs before any element is written.
    virtual void PrectiOvladace() {}
    /// Writes what the user filled in into one selected element (its index
    /// in the selection). May throw: the confirmation then restores every element.
    virtual void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) {}
    /// After every element was written (before the dialog closes).
    virtual void PoZapisu() {}
    /// True when several elements are edited.
    bool VicePrvku() const;

    QVBoxLayout* fHlavniLayout = nullptr;

private:
    tProjekt* fCelyProjekt = nullptr;
    std::unique_ptr<iProjektDialoguPrvku> fProjektDialogu;
};

/// True when the text holds something other than blanks: an edit or list
/// holding only blanks is not filled in.
bool Vyplneno(const QString& aText);

/// The elements of the kind T in the selection, in order (none for nil).
template <class T>
std::vector<T*> PrvkyDruhu(tPrvky* v) {
    std::vector<T*> t;
    if (!v) return t;
    for (tObjektQv* p : *v)
        if (auto* x = dynamic_cast<T*>(p)) t.push_back(x);
    return t;
}

/// True when every element has the first one's value of the field: the
/// control of the field shows it, otherwise it stays empty.
template <class T, class F>
bool VsechnyShodne(const std::vector<T*>& t, F pole) {
    for (const T* x : t)
        if (!(pole(*x) == pole(*t.front()))) return false;
    return true;
}

/// Opens the property dialog of the code for the elements: Nastav, the
/// extra parameters, then the modal dialog. 1 on OK, 0 when cancelled, -1
/// when the code has no dialog.
int OtevriDialogPrvku(tProjekt* aProjekt, iOknoProjektu* aOkno, uint16_t aKod, tPrvky& aPrvky, bool aNovy,
                      tDalsiParametryPrvku* aParametry, QWidget* aRodic = nullptr);
