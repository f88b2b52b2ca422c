#pragma once
// What the small built elements placed by a point share (waste bin, lamp,
// bench, play equipment, clothes dryer, parasol, picture in 3D): the ground
// under them in 3D, the drawing-limits test of their plan symbols, their
// info-text numbers and the older forms of their records.
#include <QString>
#include <cstdint>
#include <vector>

#include "canvas/gl_drawing_routines.h"
#include "core/shared_types.h"
#include "document/terrain_height_cache.h"

class tPlatno;
class tStream;
class tMaterial;
struct tImportInfo;

/// The ground a point element stands on in 3D, kept in aTr.Vyska: the
/// terrain height under (x, y) plus 0.01 with a terrain (false when the
/// point lies on no triangle), 0 without one.
bool ZemPodBodem3D(const tPlatno& Kde, double x, double y, tTrCache& aTr);
/// The square (ax +- a, ay +- a) lies completely outside the target's drawing limits.
bool MimoLimityKresleni(const tPlatno& Kde, double ax, double ay, double a);
/// The squared plan distance of two points.
double CtverecVzdalenosti(double ax, double ay, double x, double y);
/// A number of an info text: two decimal places in the current locale.
QString CisloInfa(double v, int aDesetin = 2);
/// The material record when the file being read has at least the version
/// code aOdVerze, else one palette byte applied with SetBarva(index, 0, 0).
void CtiMaterialNeboBarvu(tStream& s, tMaterial& m, uint16_t aOdVerze);
/// A length of the oldest project format: a 16-bit value times the import's factor.
double StaraDelka(tStream& s, const tImportInfo& ii);
/// An angle of the oldest project format: 16-bit degrees stored with the opposite sign.
double StaryUhel(tStream& s);

/// A closed horizontal tube of radius r from the current GL origin along +x.
void VodorovnaTrubka3D(const tPlatno& Kde, double r, double aDelka, int32_t aDilu);

class tUniCanvas;

/// The side faces of DrawPrism, no top or bottom.
inline constexpr int32_t kBokyHranolu = kHranolStrana12 | kHranolStrana23 | kHranolStrana34 | kHranolStrana41;
/// The w x l rectangle about (cx, cy) turned by the angle, closed.
std::vector<tVectorD2> ObdelnikKolem(double cx, double cy, double w, double l, double uhel);
/// The circle of radius r about (x, y) with the canvas's pen and brush.
void KruhNaPlatne(tUniCanvas& cv, double x, double y, double r);
/// The palette colour in 3D, not in the wire-outline mode.
void PaletovaBarva3D(const tPlatno& Kde, uint8_t aBarva);
