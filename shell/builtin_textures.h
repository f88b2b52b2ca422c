#pragma once
// The textures built into the program, registered in the texture catalogue
// at their fixed indices at start: the rows of the embedded table
// "VESTAVENETEXTURY" (resources/textures/builtin_textures.tsv), in its
// order. A row names its kind: a texture of the textures folder, a leaf
// sheet, bark, a paving product by its article number, or a supplier's
// texture container.
#include <QByteArray>
#include <QString>

class tTexturyVyrobce;

/// Registers every row of a table of that form (UTF-8, tab-separated, "#"
/// comments, a header line) in the program-wide catalogue, the products from
/// aVyrobce. A product code missing there raises "Chybějící textura výrobce
/// ..." and ends the filling; a row the program cannot read raises a message
/// naming the line.
void NaplnVestaveneTextury(const tTexturyVyrobce& aVyrobce, const QByteArray& aTabulka);
/// The same with the embedded table and the program-wide paving list.
void NaplnVestaveneTextury();
