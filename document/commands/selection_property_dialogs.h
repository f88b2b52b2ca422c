#pragma once
// The menu commands that change properties of the selected elements through
// a dialog or a question: the property dialog of one kind of element, the
// line style, the comment, the layer, the angle and the hatching by flower
// colour. Without a selection each warns and does nothing; a cancelled
// dialog leaves no undo step.
#include <cstdint>

class tProjekt;
class tPrvky;
class iOknoProjektu;

/// The property dialog of the selected elements of one kind (asks which
/// kind when the selection holds several).
void EDIT(tProjekt& P, iOknoProjektu* aOkno);
/// The property dialog step: an undo step of the elements, completed on OK
/// and dropped otherwise (also when the dialog fails).
void SpustDialogPrvku(tProjekt& P, iOknoProjektu* okno, uint16_t aKod, tPrvky& aPrvky);
/// Line colour, width and type of the selection.
void EditBarvaCara(tProjekt& P, iOknoProjektu* okno);
void EditKomentar(tProjekt& P, iOknoProjektu* aOkno);
/// The layers dialog in choosing mode; OK moves the selection there.
void EditVrstva(tProjekt& P, iOknoProjektu* okno);
/// The angle of the selection, typed in degrees (an expression).
void EditUhel(tProjekt& P, iOknoProjektu* aOkno);
void SrafovaniPodleBarvyKvetu(tProjekt& P, iOknoProjektu* aOkno);
