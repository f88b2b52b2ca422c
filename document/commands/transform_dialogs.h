#pragma once
// The menu commands that resize, move, rotate or reshape the selected
// elements with values from a dialog. Each records one undo step before its
// first change; a cancelled dialog changes nothing.
class tProjekt;
class iOknoProjektu;

/// Resizes by a percentage, positions kept.
void ZmenVelikostPrvku(tProjekt& P, iOknoProjektu* okno);
/// Resizes by a factor with the positions, and optionally underlays and terrains.
void ZmenaVelikostiPrvku(tProjekt& P, iOknoProjektu* Okno);
void PosunPrvku(tProjekt& P, iOknoProjektu* Okno);
void OtoceniPrvku(tProjekt& P, iOknoProjektu* Okno);
/// Replaces outlines by a regular shape from its dialog.
void MnohoUhelnik(tProjekt& P, iOknoProjektu* okno);
