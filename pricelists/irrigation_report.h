#pragma once
// "Seznam prvků závlah": the printed irrigation summaries of a project, the
// sprinklers, the pipes and the sections, each a table with its totals and
// the section's colour box.
#include "canvas/report_bands.h"
#include "irrigation/irrigation_summaries.h"

class tOznaceniZavlah;

/// The three summaries of a project's elements (sections merged when aPodleSekci is off).
struct tSouhrnyZavlah {
    tZavlahySouhrnPostrikovacu Postrikovace;
    tZavlahySouhrnVsechPotrubi Potrubi;
    tZavlahySouhrnVsechSekci Sekce;
    void Sestav(const tPrvky& aPrvky, tViditelnostPrvkuSouhrnu aRozsah, bool aPodleSekci);
};

/// The report; section colours from aOznaceni (none without it). The
/// sprinkler and pipe headings are Slovak when the report language is.
tSestava SestavaZavlah(const tSouhrnyZavlah& aSouhrny, const tOznaceniZavlah* aOznaceni);
