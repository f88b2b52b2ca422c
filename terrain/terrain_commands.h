#pragma once
// The terrain window's commands over many points at once: auxiliary points
// made valid, the bulk height change and the move and rotation of the whole
// terrain. Each is one undo step; a failure puts the network back as it was.
class iOknoProjektu;
class tProjekt;
class tTeren;

/// Asks, then turns every auxiliary point into a valid one; false when
/// nothing was changed.
bool PomocneBodyNaPlatne(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren);
/// Adds dz to the height of every point of the terrain (aVsechny) or of the
/// selected terrain points; false when no point changed.
bool HromadnaZmenaVysky(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren, bool aVsechny, double dz);
/// Rotates every point about the centre by the angle in degrees.
bool OtocCelyTeren(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren, double aStredX, double aStredY,
                   double aUhelStupne);
/// Moves every point by the offsets.
bool PosunCelyTeren(tProjekt& aProjekt, iOknoProjektu* aOkno, tTeren& aTeren, double dx, double dy);
