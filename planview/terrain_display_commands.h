#pragma once
// The display switches of a terrain that the terrain tool bar turns on and
// off: each terrain has one set for terrain windows and one for the other
// windows; a switch changes the set of the window's kind and the window
// redraws. The drawing setting "terrain in 3D" is the project's, not the
// terrain's.
#include <cstdint>

struct tPrikazVOkne;
class tPohled;
class tTeren;
struct tTerenZobrazit;

/// The terrain a window's display switches belong to: the terrain of a
/// terrain window, the project's active terrain in the other windows.
tTeren* TerenZobrazeniOkna(tPohled& aOkno);
/// The switch set of the window's kind (2D for terrain windows); nullptr without a terrain.
tTerenZobrazit* SadaZobrazeniOkna(tPohled& aOkno);
/// True for the codes of the terrain display switches (1056..1071, 1079,
/// 1080, 1111, 1112, 1143..1146).
bool JePrepinacZobrazeniTerenu(uint32_t aKod);
/// The switch of the code on (the higher code of a pair) or off, then the
/// redraw; nothing without a terrain (the 3D terrain setting needs none).
void PrepniZobrazeniTerenu(tPrikazVOkne& c);
