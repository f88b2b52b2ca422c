#pragma once
// The menu commands that open the dialogs of the project's underlays: the
// attached drawings, the GIS layers, the map services and the cadastre
// import. A confirmed dialog redraws every window of the project.
class tProjekt;
class iOknoProjektu;

void EditPodkladyDxf(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu);
void EditPodkladyGis(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu);
/// Redraws every window after the dialog, confirmed or not.
void EditPodkladyWms(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu);
void ImportovatPodkladyRuian(tProjekt& P, iOknoProjektu* Okno, int aKodPrikazu);
