#pragma once
// Copy, cut, paste and duplication of a project's elements, owned by the
// project (tProjekt::SchrankaProjektu). Elements travel as the element-list
// record in the program's private clipboard format; pasted and duplicated
// copies get ids that are free in the list they go to.
class tProjekt;
class tPrvky;
class iOknoProjektu;

/// The project's clipboard commands: the selection to the clipboard, the
/// clipboard's elements into a window's list, and copies of the selection
/// or of a layer beside the originals. Each change is one undo step.
class tSchrankaProjektu {
public:
    explicit tSchrankaProjektu(tProjekt& aProjekt) : fP(aProjekt) {}
    tSchrankaProjektu(const tSchrankaProjektu&) = delete;
    tSchrankaProjektu& operator=(const tSchrankaProjektu&) = delete;

    /// Puts the selection on the clipboard in the private element format
    /// (derived elements left out); an empty selection leaves it alone.
    void CopyToClipboard();
    /// Copy, an undo step with the selection, then the delete command.
    void CutToClipboard(iOknoProjektu* aOkno);
    /// Appends the clipboard's elements to the window's list with new ids
    /// (references between them follow) and selects them. A damaged payload
    /// adds nothing and raises its error.
    void PasteFromClipboard(iOknoProjektu* okno);
    /// Copies of the selection beside the originals, selected.
    void Duplikovat(iOknoProjektu* okno);
    /// Copies the elements of a layer into another layer, in place.
    void DuplikovatPrvkyVeVrstve(iOknoProjektu* Okno, tPrvky* aPrvky, int aPuvodniVrstva, int aNovaVrstva);

private:
    tProjekt& fP;
};
