#pragma once
// The commands that search the texts of the elements and that write a text
// next to each selected element.
class tProjekt;
class iOknoProjektu;

/// "Najít text": the next visible, unlocked element after the last hit that
/// matches is selected; at the end of the list the search may start again.
void NajitText(tProjekt& P, iOknoProjektu* aOkno);
/// A free text over each selected element (which is deselected), the new
/// texts selected, one undo step for them.
void TextKPrvkum(tProjekt& P, iOknoProjektu* aOkno);
