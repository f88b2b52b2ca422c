#pragma once
// The menu commands that open one of the project's settings dialogs: saved
// views, layers, category lines, value sets, protection zones, the grid,
// plant numbering, the drawing settings, standard symbols, shadows, the
// terrain and the project's information. Each opens its dialog through the
// installed command dialogs and, on OK, redraws the windows and marks the
// project modified as the dialog needs.
class tProjekt;
class iOknoProjektu;

/// A settings dialog of the project (the command code names it); true on OK.
bool OtevriDialogNastaveni(tProjekt& P, iOknoProjektu* aOkno, int aKodPrikazu);
/// The same; aAktualizovatPrvky tells whether every element must be brought
/// up to date after the change.
bool OtevriDialogNastaveni(tProjekt& P, iOknoProjektu* aOkno, int aKodPrikazu, bool& aAktualizovatPrvky);

void ZmenPohledy(tProjekt& P, iOknoProjektu* AktOkno, int aKodPrikazu);
void ZmenVrstvy(tProjekt& P, iOknoProjektu* AktOkno, int aKodPrikazu);
void ZmenBarvyCary(tProjekt& P, int aKodPrikazu);
void ZmenSadHodnoty(tProjekt& P, int aKodPrikazu);
void ZmenOchrannaPasma(tProjekt& P, int aKodPrikazu);
void ZmenRastr(tProjekt& P, int aKodPrikazu);
void NastavCislovani(tProjekt& P, int aKodPrikazu);
/// The drawing settings (vc: the command code, which names the page).
void ZmenNastaveni(tProjekt& P, int vc, iOknoProjektu* okno);
void NastavStdZnacky(tProjekt& P, int aKodPrikazu);
void NastavStiny(tProjekt& P, int aKodPrikazu);
void NASTAVTEREN(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu);
/// The properties dialog of the window's terrain (or the active one); OK
/// marks the project modified, redraws the window and ends the operation.
void Edit_Teren(tProjekt& P, iOknoProjektu* okno, int aKodPrikazu);
void InfoOProjektu(tProjekt& P, int aKodPrikazu);
/// The list of all elements; the list's own settings are stored with the
/// project, so a changed choice marks it modified.
void ZobrazSeznamVsechPrvku(tProjekt& P, int aKodPrikazu);
