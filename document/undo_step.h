#pragma once
// One step of a project's undo history, held for the scope of an operation:
//
//   tUndoKrok krok(projekt, okno);   // opens the step
//   krok.Zaloha(vyber);              // copies of the elements before the change
//   ... change the elements ...
//   krok.Potvrd();                   // without this, the destructor cancels
//
// Opening and closing always pair: an early return or an exception between
// them drops the step again, so a failed or cancelled operation leaves no
// record behind.
#include <functional>
#include <vector>

#include "document/project_undo.h"

class iOknoProjektu;
class tObjektQv;
class tPrvky;
class tProjekt;

/// An operation's undo step. The constructor opens the step (a new record
/// in the project's history), Zaloha backs up elements before they change,
/// Potvrd closes it; the destructor cancels an unconfirmed step on every
/// other way out of the scope, exceptions included.
class tUndoKrok {
public:
    /// Opens a step for an operation in aOkno (nil: the plan). With
    /// aZaznamenat false nothing is recorded and every call does nothing
    /// (an operation that is not the user's own, such as a part of another).
    tUndoKrok(tProjekt& aProjekt, iOknoProjektu* aOkno, bool aZaznamenat = true);
    ~tUndoKrok();
    tUndoKrok(const tUndoKrok&) = delete;
    tUndoKrok& operator=(const tUndoKrok&) = delete;

    /// Backs up copies of the elements, with their places in the window's
    /// list, before the operation changes them.
    void Zaloha(const tPrvky& aPrvky);
    /// Closes the step: the backed-up elements are the state after the operation.
    void Potvrd();
    /// Closes the step: the backed-up elements and the new ones are the
    /// state after the operation.
    void Potvrd(const std::vector<tObjektQv*>& aNove);
    /// What the operation changes outside the window's list, as the way to
    /// undo it and to redo it; both run with the step's undo and redo.
    void PridejDalsi(std::function<void()> aZpet, std::function<void()> aZnovu);
    /// Drops the step now (as the destructor would).
    void Zrus();

    /// The step is open: neither confirmed nor cancelled yet.
    bool Otevreny() const { return fZaznam != nullptr; }

private:
    bool JeNejnovejsi() const;
    /// The step's record while it is still in the history.
    tUndoZaznam* ZaznamKroku() const;

    tProjekt& fP;
    tStavOknaUndo fOkno;
    /// The record this step opened (nil once closed, or when nothing is recorded).
    tUndoZaznam* fZaznam = nullptr;
    /// The serial number of that record, which tells it from a later one at the same address.
    uint64_t fPoradiZaznamu = 0;
};
