#pragma once
// Changes of a project's layer list that reach its elements: deleting a
// layer (its elements moved into another layer or deleted, the later layers
// renumbered in every element list) as one undo step.
class tProjekt;
class iOknoProjektu;

/// Every element of the layer aOd and above gets aPosun added to its layer
/// number, in the plan, the print layouts and the terrains.
void PrecislujVrstvyOd(tProjekt& P, int aOd, int aPosun);

/// Deletes the layer aVrstva (never the first one) in one undo step of the
/// plan: its elements go into aNahraditCim when aNahradit, else they are
/// deleted; the later layers move one down, and the working layer follows
/// (none when it was the deleted one). Undo puts the layer, its elements and
/// the numbers back. False when the layer cannot be deleted.
bool OdstranVrstvu(tProjekt& P, int aVrstva, bool aNahradit, int aNahraditCim);
