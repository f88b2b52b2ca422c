#pragma once
// Stepping the shown date (the age of the planting and the month) and the
// time of day of the shadows. Both are stored in the project file, so a
// change marks the project modified.
#include <cstdint>

class tProjekt;

/// Steps the age by aZmRok years and the month by aZmMesic months.
void ZmenDatum(tProjekt& P, int32_t aZmRok, int32_t aZmMesic);
/// Steps the time of day by aZmMin minutes.
void ZmenCas(tProjekt& P, int32_t aZmMin);
