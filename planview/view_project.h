#pragma once
// What a view window asks of the project it shows: the selection, the undo
// steps around an edit, adding and deleting elements, the grid, the guide
// lines and the snapping settings, the end-of-operation step. The project
// document implements it; the tests of the view use a small fake, so the
// editing, the handlers and the commands run without the whole document.
#include <QString>
#include <cstdint>

#include "canvas/drawing_target.h"
#include "core/shared_types.h"

class tObjektQv;
class tPrvky;
class tVyber;
class tProjektZaklad;
class tRastrObj;
class tVodiciCary;
class tPrichytavaniProjektu;
class tPohled;
class tProjekt;

class iProjektPohledu {
public:
    virtual ~iProjektPohledu() = default;

    /// The project as the elements see it (layers, the active vertex).
    virtual tProjektZaklad* Zaklad() = 0;
    /// The project's file name, for the window caption.
    virtual QString NazevSouboru() const = 0;
    /// The project document that draws the window; nullptr: nothing to draw.
    virtual tProjekt* Dokument() { return nullptr; }

    // ---- selection ----
    virtual tVyber& Vyber() = 0;
    /// The one place that changes an element's selection state.
    virtual void Select(tObjektQv* aPrvek, tPohled* aOkno, bool aSelect) = 0;
    /// Unselects every element of the window's list and clears the forced action.
    virtual void Deselect(tPohled* aOkno) = 0;
    /// The action forced for the next press (aNic: none).
    virtual tTypAkce VynutitTypAkce() const = 0;
    virtual void SetVynutitTypAkce(tTypAkce a) = 0;
    /// Where the last click selected an element.
    virtual void NastavOznacil(double x, double y) = 0;

    // ---- undo ----
    /// Opens an undo step with copies of the elements (nullptr: none).
    virtual void Backup(tPohled& aOkno, const tPrvky* aPrvky, bool aDoplnitPoOperaci) = 0;
    virtual void Backup1(tPohled& aOkno, tObjektQv* aPrvek) = 0;
    virtual void BACKUP_DOPLNJEDEN(const tObjektQv* aPrvek) = 0;
    virtual void BACKUP_CANCEL() = 0;
    virtual void Undo(tPohled& aOkno) = 0;
    virtual void Redo(tPohled& aOkno) = 0;

    // ---- elements ----
    /// Adds an element with a new id; false when the list refused it.
    virtual bool PridejPrvek(tPrvky* aPrvky, tObjektQv* aPrvek) = 0;
    /// Tells the element chMazani, removes it from the list and the selection, frees it.
    virtual void Delete(tObjektQv* aPrvek, tPohled& aOkno) = 0;

    // ---- the file ----
    /// Saves (with a new name when asked); false when the user cancelled.
    virtual bool Uloz(bool aSaveAs) = 0;
    /// Closes the project (asks to save first; a refusal is a silent abort).
    virtual void Zavri() = 0;

    // ---- state ----
    virtual void SetZmeneno(bool a) = 0;
    /// Counts one operation and lets the main window refresh its menus.
    virtual void EndOp() = 0;
    virtual int32_t CisloPosledniOperace() const = 0;
    /// Every window of the project redraws from the part.
    virtual void VyvolejPrekresleniVsech(tCastiObrazu aOd) = 0;

    // ---- snapping sources ----
    virtual const tRastrObj& Rastr() const = 0;
    /// The guide lines of the window's sheet in a print layout window, else the project's.
    virtual tVodiciCary* VodiciCary(tPohled& aOkno) = 0;
    /// The project's snapping settings and its searches of the selection's
    /// grip points and of the window's other elements.
    virtual const tPrichytavaniProjektu& Prichytavani() const = 0;
};
