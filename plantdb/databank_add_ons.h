#pragma once
// The add-on files delivered in the base folder that bring new content into
// a user's older bank when it is opened: "Dreviny2.dat" adds the plants the
// bank lacks, "Dreviny3.dat" gives plants the number of their new raster
// drawing. Both go through the bank's record writer, so the user's own
// records and changes stay.
#include <QString>
#include <functional>

#include "plantdb/plant_databank.h"

/// Where the message log line of the drawing numbers goes.
using tZapisDoHlaseni = std::function<void(const QString&)>;

/// Asks whether to add the plants of "Dreviny2.dat" in the base folder
/// (when it exists) and adds them on Yes, reporting the counts.
void NabidniDreviny2(tDreviny& bank, const QString& baseFolder);
/// Takes the drawing numbers of "Dreviny3.dat" in the base folder (when it
/// exists) into the plants that have none; a damaged file raises its error.
void CislaKreseb3(tDreviny& bank, const QString& baseFolder, const tZapisDoHlaseni& log);

/// The bank's upgrade steps wired to the add-on files of a base folder; no
/// steps without a folder.
tDoplnkyDatabanky DoplnkyZeSlozky(const QString& baseFolder, tZapisDoHlaseni log);
