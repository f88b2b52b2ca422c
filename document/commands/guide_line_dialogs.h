#pragma once
// The menu command that adds a guide line through its edit form.
class tProjekt;
class iOknoProjektu;

/// A new guide line of the kind (0-3) at the current position, through its
/// edit form; without Shift the oldest lines of the kind beyond the
/// configured maximum go.
void PridejVodiciCaru(tProjekt& P, iOknoProjektu* AktOkno, int DruhCary);
