#pragma once
// "Seznam rostlin": the printed plant list of a project's legend: per plant
// its number or abbreviation, its names, the new, existing and total counts
// and the user's own note and a strip of its photos, grouped by plant
// category with group sums when the numbering is by groups, and a grand total.
#include <vector>

#include "canvas/report_bands.h"

class tProjekt;
class tLegenda;
struct tDrevina;
struct tFotka;

/// The photos of a legend row's plant that may be printed: from the sources
/// the legend allows, without the photos it blocks, of the allowed kinds,
/// whose files exist; at most aLimit of them (0: all).
std::vector<const tFotka*> DejFotkyRostliny(const tDrevina& aRostlina, int16_t aRost, const tLegenda& aLeg,
                                            int aLimit);
/// The strip of a row's photos: pictures of the legend's photo height, each
/// with a grey shadow, in rows across the width of the note column, within
/// the legend's photo or row limit. No photo placed: a band of height 0.
tPasSestavy PasFotek(const tLegenda& aLeg, const std::vector<const tFotka*>& aFotky);

/// The report of the legend's rows as they are.
tSestava SestavaSeznamuRostlin(const tProjekt& aPr, const tLegenda& aLeg);
/// The report shown in the preview, from which the user prints it or saves it as PDF.
void TiskSeznamuRostlin(tProjekt& aPr, const tLegenda& aLeg);
