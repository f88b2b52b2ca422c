#pragma once
// The undo history of a project: before an operation changes elements the
// project records copies of them, after it the ids of the elements the
// operation left; undo and redo run one exchange on a record, which then
// holds the opposite state. A record also keeps where each stored element
// stood in the drawing order, so that an exchange puts every element back
// at its place instead of on top of the drawing. The project owns one
// tUndoProjektu (tProjekt::UndoProjektu), which holds the history and runs
// the backup, undo and redo operations on it.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/shared_types.h"
#include "document/element_ids.h"
#include "document/element_list.h"
#include "document/project_windows.h"

class tProjekt;

/// What an undo record remembers of the view window of its operation, and
/// what the project needs of the window an undo runs in.
struct tStavOknaUndo {
    /// What the window shows.
    tInfoOknaObj Info;
    /// Name of the layout or terrain shown (for the window kind in words).
    QString NazevZobrazeneho;
    /// The element list the window shows (not owned; not kept in records).
    tPrvky* Prvky = nullptr;

    /// Same kind, and for layouts and terrains the same one.
    bool JeStejne(const tStavOknaUndo& aJine) const;
    /// The kind in words: "půdorys", "rozvržení" or "terén" (with the name
    /// of the one shown), "axonometrie", "perspektiva".
    QString DejTypOknaSlovne() const;
};

/// One step of the history.
class tUndoZaznam {
public:
    explicit tUndoZaznam(tProjektZaklad* aProjekt);
    ~tUndoZaznam();
    tUndoZaznam(const tUndoZaznam&) = delete;
    tUndoZaznam& operator=(const tUndoZaznam&) = delete;

    tStavOknaUndo InfoOknaObj;
    /// Copies of the elements before the operation (owned with their elements).
    tPrvky PredOperaci;
    /// For each copy of PredOperaci, its index in the window's list when it
    /// was recorded (-1: unknown, the copy goes to the end).
    std::vector<int32_t> PoradiPredOperaci;
    /// Ids of the elements the operation left in the window's list.
    tSeznamIDs PoOperaci;
    /// What the operation changed outside the window's list (underlays,
    /// terrains, layers): undone before the elements come back, redone after
    /// them.
    std::function<void()> DalsiZpet, DalsiZnovu;
    bool DalsiProvedeno = true;
    /// Unique in the run: a step knows its record by it, since a record
    /// made after the history was cleared may take a freed one's address.
    const uint64_t Poradi;
};

/// The history: an owning list of records with the current position.
class tUndoZaznamy {
public:
    tUndoZaznamy(tProjektZaklad* aProjekt, int32_t aMaxPocet);

    /// Adds a record for an operation about to start: drops the redo tail and
    /// the oldest record at the maximum, copies the elements (with their
    /// indices in aOkno's list), copies the ids (empty for nullptr) or, with
    /// DoplnitPoOperaci and no ids, takes the ids of the elements given.
    void Pridej(const tStavOknaUndo& aOkno, const tPrvky* aPredOperaci, const tSeznamIDs* aPoOperaci,
                bool DoplnitPoOperaci);
    /// The newest record's ids := a copy of aPoOperaci; with DoplnitPoOperaci
    /// and no list, the ids of its stored elements are added.
    void DoplnPoOperaci(const tSeznamIDs* aPoOperaci, bool DoplnitPoOperaci);
    /// Adds the ids of the list's elements from OdPozice on to the newest record.
    void DoplnPoOperaciZVyberu(const tPrvky* Vyber, int OdPozice);
    /// Adds one element's id to the newest record.
    void DoplnPoOperaciPrvek(const tObjektQv* Obj);
    /// Removes the newest record (the index is not used).
    void Odstran(int Index);
    /// Removes the records at AktPozice and above.
    void OdstranZbytecne();
    /// At the maximum, removes the oldest record.
    void UvolniMisto();
    void Clear();

    int Count() const { return int(fZaznamy.size()); }
    tUndoZaznam* Get(int Index) const { return fZaznamy[size_t(Index)].get(); }
    int32_t MaxPocet() const { return fMaxPocet; }

    int32_t AktPozice = 0;

private:
    int32_t fMaxPocet;
    tProjektZaklad* fProjekt;
    std::vector<std::unique_ptr<tUndoZaznam>> fZaznamy;
};

/// The project's undo history and the operations over it: the backups an
/// operation makes before and after it changes elements, and the undo and
/// redo of a window. Owned by the project (tProjekt::UndoProjektu); the
/// scoped step (tUndoKrok, document/undo_step.h) opens and closes records
/// through it.
class tUndoProjektu {
public:
    /// At most this many undo steps.
    static constexpr int32_t kPocetKrokuUndo = 50;

    explicit tUndoProjektu(tProjekt& aProjekt);
    tUndoProjektu(const tUndoProjektu&) = delete;
    tUndoProjektu& operator=(const tUndoProjektu&) = delete;

    void Backup(const tStavOknaUndo& okno, const tPrvky* Vyber2, const tSeznamIDs* PoOperaci, bool DoplnitPoOperaci);
    void Backup1(const tStavOknaUndo& okno, tObjektQv* Prvek);
    void BACKUP_DOPLNAUTO();
    void BACKUP_DOPLNJEDEN(const tObjektQv* Obj);
    void BACKUP_CANCEL();
    /// The operation of the newest record turned the project's north from
    /// aPred to aPo (degrees): its undo turns it back and its redo again. A
    /// north arrow's dialog turns the whole project, which the elements the
    /// record keeps do not hold. Called by the openers of element dialogs
    /// while their step is the newest record; nothing when the north stayed.
    void ZaznamenejSever(double aPred, double aPo);
    void VymazUndoRedo();
    /// The layout or terrain the window shows has a new name: the steps
    /// done in its windows name it so.
    void PojmenujZobrazene(const tInfoOknaObj& aInfo, const QString& aNazev);
    /// Undoes the step below the current position in the window (error beep
    /// when there is none).
    void Undo(const tStavOknaUndo& okno);
    void Redo(const tStavOknaUndo& okno);
    /// The exchange shared by undo and redo; a step of another window shows
    /// its message and ends with a silent abort.
    void VymenZaznamUndo(tUndoZaznam& zaznam, const tStavOknaUndo& okno);

    /// The records with the current position.
    tUndoZaznamy Zaznamy;

private:
    tProjekt& fP;
};

/// The layout or terrain that aInfo names has a new name: the steps done in
/// its windows and the titles of the project's windows name it so.
void PojmenovanoZobrazene(tProjekt& aProjekt, const tInfoOknaObj& aInfo, const QString& aNazev);
