#pragma once
// The shared per-triangle drawing routines of a terrain (colour transition,
// grid, contour lines) and the plan drawing of its elements.
#include <cstdint>
#include <functional>
#include <vector>

#include "terrain/terrain_elements.h"

class tPlatno;

/// Fills the triangle with the target's gradient brush; third values are texture coordinates 0..1.
void KresliTrojuhelnikPrechodem(tPlatno& Kde, const tTriBodyTrojuhelnikaD& aTroj, float aOpacity);
/// Grid lines at the multiples of the active terrain's grid step.
void KresliMrizkuTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& aTroj);
/// The most lines of one kind a triangle gives: a step that would give more
/// (a hostile file's) gives every k-th line of the step, as few as fit.
inline constexpr int32_t kNejviceCarTrojuhelniku = 100000;
/// How many lines of one kind across the triangle the target shows apart
/// (two pixels or more between them, see tPlatno::ViditelnychCar).
int32_t ViditelnychCarTrojuhelniku(const tPlatno& Kde, const tTriBodyTrojuhelnikaD& aTroj);
/// The grid lines of a triangle at the multiples of the step: f(x1, y1, x2, y2) per line;
/// at most nejvice lines an axis (every k-th multiple when the step gives more).
void ProjdiMrizkuTrojuhelniku(const tTriBodyTrojuhelnikaD& aTroj, double krok,
                              const std::function<void(double x1, double y1, double x2, double y2)>& f,
                              int32_t nejvice = kNejviceCarTrojuhelniku);
/// The triangle's vertices with their heights as third values.
tTriBodyTrojuhelnikaD VrcholyTrojuhelniku(const tTrojuhelnikTerenu& tr);
/// Contour lines (third values heights) or lines of equal height change (aVykopy).
void KresliVrstevniceTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& aTroj, double s, bool aVykopy, int32_t n);
/// The contour pieces of a triangle: f(level, x1, y1, x2, y2) per level,
/// the first end on the short side, the second on the long side.
/// At most nejvice levels (every k-th multiple of s when s gives more).
void ProjdiVrstevniceTrojuhelniku(const tTriBodyTrojuhelnikaD& aTroj, double s,
                                  const std::function<void(double m, double x1, double y1, double x2, double y2)>& f,
                                  int32_t nejvice = kNejviceCarTrojuhelniku);
/// The contour pieces of a triangle as point pairs with the level as third value.
void PridejVrstevniceTrojuhelniku(const tTeren& t, const tTrojuhelnikTerenu& tr, std::vector<tBod3>& aCil);

/// The 3D normal (GL axes) of the vertex tr.Body[i]: the normals of the
/// triangles of its fan of smoothing edges, weighted by their plan angles
/// at the vertex; the triangle's own normal without such edges.
tVektorF NormalaVrcholu(tTrojuhelnikTerenu& tr, int i);

/// The plan drawing of the active terrain's elements.
void ZobrazBodVPudoryse(tPlatno& Kde, tBodTerenu& b);
void ZobrazUseckuVPudoryse(tPlatno& Kde, tUseckaTerenu& u);
void ZobrazTrojuhelnikVPudoryse(tPlatno& Kde, tTrojuhelnikTerenu& tr);
