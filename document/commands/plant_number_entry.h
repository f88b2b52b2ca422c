#pragma once
// The menu command that asks for a fixed plan number of a plant: the plant
// of the last selected element (or one chosen in the dialog) gets the typed
// number in the user's own numbers, and numbering continues above it.
class tProjekt;
class iOknoProjektu;

void PrvekRucneZadatCislo(tProjekt& P, iOknoProjektu* AktOkno);
