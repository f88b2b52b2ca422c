#pragma once
// The outlines of the regular shape command: a regular polygon, a rectangle,
// a circle or an ellipse approximated by vertices, or an Archimedean or a
// logarithmic spiral, in the element's own coordinates around its insertion
// point. The values are those of the dialog's pages as numbers.
#include <cstdint>

#include "document/project_command_services.h"

/// The shape's kind, as the dialog's pages follow each other.
enum class tDruhTvaru { Mnohouhelnik, Obdelnik, Kruh, Elipsa, Spirala };

struct tZadaniTvaru {
    tDruhTvaru Druh = tDruhTvaru::Mnohouhelnik;
    int32_t PocetVrcholu = 0;           ///< polygon, circle and ellipse
    double Polomer = 0;                 ///< polygon, circle; the spiral's maximum radius
    bool Vepsane = false;               ///< the polygon's radius is that of the inscribed circle
    double Sirka = 0, Delka = 0;        ///< rectangle
    double Poloosa1 = 0, Poloosa2 = 0;  ///< ellipse
    bool Logaritmicka = false;          ///< spiral kind
    double SpiralaPocetVrcholu = 0;     ///< vertices per turn
    double PrirustekPolomeru = 0;       ///< Archimedean spiral
    double VzdalenostOdPolu = 0;        ///< logarithmic spiral
    double KoeficientStoupani = 0;      ///< logarithmic spiral
    uint8_t TypVrcholu = 0;             ///< 0 straight sides, 1 arcs
};

/// The text of every refusal.
inline constexpr const char* kTvarNelzeVytvorit = "Prosím opravte hodnoty - se zadanými hodnotami nelze tvar vytvořit.";

/// The closed and the open vertex lists (the angle is left alone); false
/// when the values give no shape.
bool VytvorPravidelnyTvar(const tZadaniTvaru& aZadani, tPravidelnyTvarHodnoty& aTvar);
