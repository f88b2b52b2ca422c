#pragma once
// "Seznam rostlin": the printed plant list of a project's legend: per plant
// its number or abbreviation, its names, the new, existing and total counts
// and the user's own note, grouped by plant category with group sums when
// the numbering is by groups, and a grand total.
#include "canvas/report_bands.h"

class tProjekt;
class tLegenda;

/// The report of the legend's rows as they are.
tSestava SestavaSeznamuRostlin(const tProjekt& aPr, const tLegenda& aLeg);
/// The report shown in the preview, from which the user prints it or saves it as PDF.
void TiskSeznamuRostlin(tProjekt& aPr, const tLegenda& aLeg);
