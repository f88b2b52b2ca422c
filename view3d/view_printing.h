#pragma once
// Printing the current view of a 3D window on one sheet of paper: the size
// and the place of the print on the paper and, for an axonometry, its
// scale; and the sums of the print dialog (the size that fits the printable
// area, the scale that follows the width, the centring on the paper).
#include <cstdint>
#include <functional>

class iTiskovaUloha;
class tPar3D0Obj;
class tProjekt;
struct tInfoOStrance;

/// What is printed where: whole millimetres from the paper's edges.
struct tTiskPohledu {
    int32_t SirkaMm = 0, VyskaMm = 0;
    int32_t VlevoMm = 0, NahoreMm = 0;
    /// The axonometry's scale denominator (a perspective ignores it).
    double Meritko = 100;
    bool BezPozadi = true;
    bool Perspektiva = false;
};

/// The print of a view shown aSirkaMm x aVyskaMm on the screen on a
/// printable area: the screen size when it fits, else the largest size of the
/// same proportions that does (whole millimetres).
void VelikostTisku(double aSirkaMm, double aVyskaMm, double aPotiskSirkaMm, double aPotiskVyskaMm, int32_t& aSirka,
                   int32_t& aVyska);
/// The scale 1 : s of a print aSirkaTiskuMm wide of a view shown aOrigSirkaMm
/// wide at 1 : aOrigMeritko.
double MeritkoTisku(double aOrigMeritko, double aOrigSirkaMm, double aSirkaTiskuMm);
/// The offset that centres a print of that size on paper of that size.
int32_t Centruj(double aPapirMm, int32_t aTiskMm);

/// Renders the view onto one page of the job: the paper of the page record,
/// the print at its place, at the printer's resolution (at most 4000 pixels
/// rendered along the longer side, enlarged beyond that). Throws the job's
/// or the rendering's error; the job is then dropped.
void Vytiskni_GL(tProjekt& aProjekt, iTiskovaUloha& aUloha, const tInfoOStrance& aStranka, const tPar3D0Obj& aPar3D,
                 const tTiskPohledu& aTisk, const std::function<void(int, int)>& aKrok = {});
