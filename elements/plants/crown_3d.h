#pragma once
// The simple 3D form of plants: a tree or shrub as a solid of revolution
// whose outline follows the crown shape of its databank record, with a
// trunk below it, and a perennial as a small sphere; the level of detail
// follows the crown's size on the screen. The plant stands on the origin of
// the current modelview frame, y up, units metres.
#include <cstdint>
#include <vector>

#include "core/colour_conversions.h"
#include "core/vectors_matrices.h"

class tPlatno;
struct tDrevina;
struct tTvar;

/// The palette's BGRA colour of a code; 0 for codes 0 and 255 (no colour).
TAlphaColor BarvaZPalety(uint8_t aIndex);
/// Dark, mid, base and light shades of a colour (winter whitens the light
/// one, and for black foliage the base one too, raising the share by 10).
void OdstinyBarvy(TAlphaColor aBarva, bool aZima, TAlphaColor& aTmava, TAlphaColor& aStredni, TAlphaColor& aZakladni,
                  TAlphaColor& aSvetla, int32_t& aPodil);
/// The crown's outline from the top on the axis down to its bottom on the
/// axis: (distance from the axis, height, 0).
std::vector<TVector3f> ProfilKoruny(const tTvar& aTvar, float aPolomer, float aVyska, int32_t aDeleni);
/// The crown's size on the screen in pixels with the current matrices.
double PromitnutaVelikostKoruny(double aPolomer, double aVyska);
/// Crown and trunk of a woody plant in the month (1..12).
void KresliKorunu3D(tPlatno& Kde, const tTvar& aTvar, int aMesic, double aPolomer, double aVyska, bool aTexturovat,
                    const tDrevina& aDrevina, bool aZima);
